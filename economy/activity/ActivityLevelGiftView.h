#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/LevelGiftWheel.h"
#include "engine/Vector.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Shop::Model {
class GoodsInfo;
}
namespace Zel::Activity::Model {
class LevelPackData;
}
namespace Zel::Lottery::View::Astrology {
class LotteryDragController;
}

namespace Zel::Activity::View {

class ActivityLevelGiftItemView;
class ActivityLevelPackGoodsItem;

// The level-gift page: the level packs on a wheel the player turns; the pack in front shows its goods of the
// activity shop until its deadline (counted down each second), or why it is closed. Parts "itemRoot" with the
// hidden wheel item "itemVIew", "dragArea" (the wheel's drag input), "labelTimer", "labelExpired",
// "spriteLevelInsufficient" (with "labelDesc" and the campaign button "btnGo/labelGo"), "scrollView" with
// "grid" and the hidden row "levelPackGoodsItem". The campaign button binds ClickGoHandler.
// The wheel's fields (rotationAngle, tempAngle, curAngle, curIndex, needMoveAngle, beginValue, targetValue,
// moveSpeed, CanDrag) are the page's own, from its state base; LevelGiftWheel does the arithmetic over them.
class ActivityLevelGiftView final : public ActivityBaseView, public Model::LevelGiftWheelState {
    ZEL_COMPONENT(ActivityLevelGiftView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/activity_level_gift_view";
    static constexpr const char* BuySuccessPath = "ui/alert/buy_success_tips_view";
    static constexpr const char* TimerName = "ShowTimer";
    static constexpr uint32_t WordExpired = 137001104;
    static constexpr uint32_t WordGoCampaign = 137001105;
    static constexpr uint32_t WordOpensAt = 137001106;
    static constexpr uint32_t WordTimeLeft = 137001107;

    Engine::Ref<Engine::SceneObject> itemVIew, itemRoot, spriteLevelInsufficient, levelPackGoodsItem;
    Engine::Ref<Lottery::View::Astrology::LotteryDragController> dragController;
    Engine::Ref<Engine::UILabel> labelTimer, labelExpired, labelDesc, labelGo;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UIGrid> grid;
    std::map<int32_t, Engine::Ref<ActivityLevelGiftItemView>> viewDic;
    Engine::Vector3 tempPositon;
    Engine::Vector2 tempOffset;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickGoHandler();
    // The wheel's drag input.
    void OnDragBegin();
    void OnDrag(float amount);
    void OnDragEnd();
    // Turns the wheel by d degrees and lays the items out again; nothing outside the wheel's range.
    void SetAngle(double d);
    void RefreshShopHandler();

    // The activity shown.
    Model::ConstClientActivityPtr clientData;
    ActivityLevelGiftItemView* ItemOf(int32_t k) const;
    std::vector<ActivityLevelPackGoodsItem*> GoodsRows() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LayoutItems();
    bool ReminderAllowed(int32_t k) const;
    void RefreshReminders();
    void CreateList(const Model::LevelPackData& pack);
    void ShowTimer();
    int64_t Deadline() const;
    void PurchaseDone(const Shop::Model::GoodsInfo& goods, const std::vector<Game::GameResData>& rewards);

    Model::LevelGiftWheel Wheel() { return Model::LevelGiftWheel(*this); }
    bool m_listening = false;
};

}  // namespace Zel::Activity::View
