#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crossserver/godslist/CompareData.h"
#include "crossserver/godslist/GodRankInfo.h"
#include "crossserver/godslist/LobbyGodRankInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Protocol {
class Lobby2Client_GodRank_Ret;
class Lobby2Client_GetGodRankTaskReward_Ret;
}  // namespace Zel::Protocol

namespace Zel::GodList::Model {

// The server's god lists as the player sees them: the server's state, the task groups of today's task
// competitions, the running and the last ranked competition with the last ranking, the red dot of the
// god-list button, and the local estimates that light it between two reports. A singleton component of the
// start scene.
class CompareProxy final : public Engine::Component {
    ZEL_COMPONENT(CompareProxy)

public:
    static thread_local CompareProxy* instance;
    static CompareProxy* Instance() { return instance; }

    static constexpr uint32_t RechargePointItem = 125021510;
    using RankLists = std::vector<Protocol::ClientRankList>;
    using Rewards = std::vector<Game::GameResData>;
    using GroupMap = tsl::ordered_map<CompareData::Ptr, std::shared_ptr<GodRankInfo>>;

    using RefreshGodRankTaskRewardDelegate =
        Engine::Event<const Protocol::Lobby2Client_GetGodRankTaskReward_Ret&, const Rewards&>;
    RefreshGodRankTaskRewardDelegate RefreshGodRankTaskRewardHandle;
    using RefreshGodRankRewardDelegate = Engine::Event<const Rewards&>;
    RefreshGodRankRewardDelegate RefreshGodRankRewardHandle;
    using GodsListRewardViewDelegate = Engine::Event<const RankLists&>;
    GodsListRewardViewDelegate CreateGodsListRewardViewHandle;
    using RefreshGodRankTaskListDelegate = Engine::Event<Engine::SceneObject*>;
    RefreshGodRankTaskListDelegate RefreshGodRankTaskListHandle;
    using RefreshIconReminderDelegate = Engine::Event<bool>;
    RefreshIconReminderDelegate RefreshIconReminderHandle;

    bool IsSgowReminder = false;
    bool IsSgowRankReminder = false;
    bool IsGetingTaskReward = false;
    CompareData::Ptr FirstCompare, ThisCompare, LastCompare, OpenCompare;
    bool notOpen = false;
    int32_t nowDay = 0;
    uint32_t LoopNum = 0;
    bool isTheLastLoopDay = false;
    RankLists LastClientRankList;
    bool isGotLastRankReward = false;
    bool IsFirstTimeGetGodRank = true;
    uint64_t LastPlayerEffect = 0;
    uint32_t LastRechargePoint = 0;
    uint32_t LastGotStars = 0;
    GodList::Model::LobbyGodRankInfo lobbyGodRankInfo;
    GroupMap GodRankinfoDic;
    std::vector<int32_t> ERankTypes;
    std::vector<uint32_t> TagStrings;
    uint32_t oldExp = 0, oldLevel = 0, NewExp = 0, NewLevel = 0;

    void SetGodRankInfo(const Protocol::Lobby2Client_GodRank_Ret& msg);
    void CreateGodRankinfoDic();
    std::shared_ptr<GodRankInfo> GetGodRankInfo(const CompareData::Ptr& row) const;
    bool GetRemind(const CompareData::Ptr& row) const;
    void RefreshTaskRemind(const CompareTaskData::Ptr& task);
    std::shared_ptr<GodRankInfo> GetGodRankInfoByERankType(int32_t type) const;
    void FreshReminder();
    void FreshRankRewardReminder();
    void FigureExpAndLevel();
    // A stage's stars rose from `oldStars` to `newStars`.
    void FigureStars(uint32_t oldStars, uint32_t newStars);
    int32_t ThisRankType() const;
    uint32_t LoopTime() const;
    const GodList::Model::LobbyGodRankInfo& LobbyGodRankInfo() const { return lobbyGodRankInfo; }
    uint32_t GetTaskValue(size_t index) const;
    // Raises RefreshIconReminderHandle and tells the main screen's red-dot feed.
    void RaiseIconReminder(bool show);
    bool IconReminder() const { return m_iconReminder; }

    static int32_t ChangeGodRankType(uint32_t godRankType);
    static std::string GetIconSpriteName(uint32_t godRankType);
    static std::string GetResIcon(uint32_t godRankType);
    static std::string GetRankListTexture(int32_t rankType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_iconReminder = false;
};

}  // namespace Zel::GodList::Model
