#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Vector.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UITable;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

class ActivityTurnTablePrizeTemplate;
class ActivityTurnTableResView;
class TrunTableMoveTemplate;

// The prize wheel (activity type 28): 1, 10 or 100 paid spins, drawn by the server and shown as a highlight
// running lap after lap around the slots, landing on each prize, flying its icon to the tally and stopping
// on a prize of the last lap. The stop slot stays in the activity model for the next spin.
class ActivityTurnTableView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityTurnTableView)

public:
    static constexpr const char* PATH = "ui/activity/turn_table_view";
    static constexpr const char* PrefabPath = PATH;
    static constexpr const char* TEXTURE_BG = "huodongbeijing";
    static constexpr const char* DecorationEffect = "ui_activity_zhuanpan";
    static constexpr const char* AnimationTask = "ActivityTurnTableView.Switch";
    static constexpr int SoundCopies = 5;
    static constexpr uint32_t WordRecharge = 137000133, WordOne = 137000200, WordTen = 137000201,
                              WordHundred = 137000202, WordTickets = 137000203, WordToday = 137000204,
                              WordTotal = 137000205;

    Engine::Ref<Engine::UILabel> oneTime, tenTime, hundredTime;
    Engine::Ref<Engine::UILabel> ownTicketCount;
    Engine::Ref<Engine::UILabel> todayCount, totalCount;
    Engine::Ref<Engine::UITable> table;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<ActivityTurnTablePrizeTemplate> awards;
    Engine::Ref<TrunTableMoveTemplate> moveEffectTemplate;
    Engine::Ref<Engine::UILabel> labelRecharge;
    std::vector<Engine::Ref<ActivityTurnTableResView>> resList;
    Engine::Ref<Engine::UITexture> texture_character;
    Engine::Ref<Engine::UITexture> texture_bg;
    std::optional<Protocol::ClientSource> cs;
    Engine::Ref<Engine::SceneObject> effectParent;
    Engine::Ref<Engine::SceneObject> targetTransForm;
    float durationUp = 0.1f;
    float durationDown = 0.2f;
    float oneSwitchTime = 0.2f;
    float tenSwitchTime = 0.05f;
    float hundredSwitchTime = 0.01f;
    float effectMoveDuration = 1.0f;
    Engine::Ref<Engine::SceneObject> effectNode;
    Model::ConstClientActivityPtr currData;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void UpdateTurnTablePrizeInfos(uint32_t actid, uint32_t trunNum,
                                   const std::vector<Protocol::ClientSource>& awardList, uint32_t todayNum,
                                   uint32_t totalNum);
    void UpdateTicketCount();
    // The slot numbers of the drawn prizes, one per prize (its first matching slot); none for an empty
    // result.
    std::optional<std::vector<uint32_t>> GetAwardIDList(
        const std::vector<Protocol::ClientSource>& awardList) const;
    Engine::Task TurnTableSwitch(uint32_t turnCount, std::optional<std::vector<uint32_t>> awardIDList);
    static void GetResDic(uint32_t onceCount, uint32_t startIndex, const std::vector<uint32_t>& awardIDList,
                          std::map<uint32_t, uint32_t>& selectResIndexDic);
    void UpdateReward(int32_t index, uint32_t times, int32_t rewardShowLeft, bool isLast);
    void CloneMoveEffect(const Game::GameResData& res, Engine::Vector3 start, Engine::Vector3 end);

    void ClickTrunOneTimeHandler() { Confirm(1, WordOne, 0); }
    void ClickTrunTenTimeHandler() { Confirm(10, WordTen, 1); }
    void ClickTrunHundredTimeHandler() { Confirm(100, WordHundred, 2); }
    void ClickRecharge();
    void TrunOneTime() { Spin(0); }
    void TrunTenTime() { Spin(1); }
    void TrunHundredTime() { Spin(2); }

    // Whether a spin is being shown (the screen is locked until it stops).
    bool IsSpinning() const { return m_spinning; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Confirm(uint32_t factor, uint32_t word, uint32_t value);
    void Spin(uint32_t value);
    // The end of a spin: the stop slot is kept and the screen unlocked; a landing stops every playing effect,
    // an end without a stop only the wheel's own loop.
    void Finish(int32_t stopSlot, bool landed = false);
    void StopSpin();
    void Reposition();

    Engine::TaskHandle m_switch;
    bool m_spinning = false;
};

}  // namespace Zel::Activity::View
