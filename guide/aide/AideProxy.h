#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "framework/Hook.h"
#include "game/FunctionType.h"
#include "guide/aide/AideData.h"

namespace Zel::Aide::Model {

// The advice: walks "config/aide" by order, asks each feature's test whether there is something to do there
// and keeps the first hit as the suggestion; after the last row it waits a minute and starts again from the
// top. A singleton component of the start scene; the advice's entry on the main screen starts the search.
class AideProxy final : public Engine::Component {
    ZEL_COMPONENT(AideProxy)

public:
    using ChangeAideBtnHandler = Engine::Event<>;
    using CanShowTest = std::function<bool()>;
    using TestDic = tsl::ordered_map<Game::FunctionType, CanShowTest>;

    static constexpr uint32_t HIDE_DELAY = 60;
    static constexpr int64_t NeverHidden = std::numeric_limits<int64_t>::min();
    static constexpr const char* RepeatTask = "DelayRepeatNextRound";

    static thread_local AideProxy* instance;
    static AideProxy* Instance() { return instance; }

    // What the tests read of features that may not be included from here; installed by the features' links.
    ZEL_HOOK static thread_local std::function<uint32_t()> crusadeTodayResetCount;
    ZEL_HOOK static thread_local std::function<bool()> officialRankReminder;

    // Registers the fifteen tests once; a table already filled is kept.
    void SetTotalCanShowAideDic();
    // The search from the current position; true when a suggestion was found (then held).
    bool CanShowAideBtn();
    // The held suggestion, else a search from the top.
    std::shared_ptr<const AideData> GetCurAideData();
    // Never hidden, or hidden at least HIDE_DELAY seconds of server time ago.
    bool DelayDone() const;
    // One wait at a time: after a minute of game time the next search starts from the top again.
    void DelayRepeatNextRound();

    int32_t CurIndex() const { return curIndex; }
    void CurIndex(int32_t value) { curIndex = value; }
    const std::shared_ptr<const AideData>& NextAideData() const { return mNextAideData; }
    bool OnRepeating() const { return mOnRepeating; }

    // The fifteen tests, in registration order.
    static bool CanStrengthenOrRefineEquip();
    static bool CanStrengthenTalent();
    static bool HasTreasureEnergy();
    static bool HasEliteBattle();
    static bool HasCrusadeReset();
    static bool HasGodChallengeBattle();
    static bool HasEpicBattle();
    static bool CanWing();
    static bool CanChangeGod();
    static bool CanAwake();
    static bool CanTrain();
    static bool CanBreak();
    static bool HasUnusedHeroAndSlot();
    static bool CanRaiseOfficialRank();
    static bool HasGodWeaponReminder();

    ChangeAideBtnHandler changeAideBtnHandler;
    int64_t hideBtnServerTime = NeverHidden;
    TestDic totalCanShowAideDic;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task WaitNextRound();

    int32_t curIndex = 0;
    std::shared_ptr<const AideData> mNextAideData;
    bool mOnRepeating = false;
};

}  // namespace Zel::Aide::Model
