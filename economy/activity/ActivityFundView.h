#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/Vector.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

class ActivityFundTemplate;

// The fund page: bought once for diamonds (ClickBuy, confirmed), then the open-server rows (by level) and
// the everyone-welfare rows (by the server's buyer count) can be claimed. Parts "tab0", "tab1" (toggles with
// "red"), "btnBuy", "lbBought", "fundPart", "lbEveryOne", "lbReward", "digits" (digit labels, last digit
// first), "lbClaimed", "lbUnclaimed", "m_scrollView" with "m_grid" and the hidden "m_template", "btnCharge".
class ActivityFundView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityFundView)

public:
    static constexpr uint32_t WordNoDiamonds = 136000008;
    static constexpr uint32_t WordConfirm = 135000025;

    std::vector<Engine::Ref<Engine::UIToggle>> tabs;
    std::vector<Engine::Ref<Engine::UILabel>> digits;
    Engine::Ref<Engine::SceneObject> btnBuy, lbBought, fundPart, lbEveryOne, lbReward, m_template, red0, red1;
    Engine::Ref<Engine::UILabel> lbClaimed, lbUnclaimed;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    int32_t DefaultTabSelectedIndex = 0;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickTabToggleHandler(Engine::UIToggle* toggle);
    void ClickBuy();
    void ClickCharge();
    Model::ActivityFundType currentType() const { return currentType_; }
    // The rows shown, in order.
    std::vector<ActivityFundTemplate*> Rows() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildList(Model::ActivityFundType type, bool isResetPosition);

    Model::ActivityFundType currentType_ = Model::ActivityFundType::OpenServer;
    // The type of the list last built; none before the first.
    std::optional<Model::ActivityFundType> tempType;
    int32_t currentTabSelectedIndex = -1;
    bool hasChosenDefaultTab = false;
    // Where the player left the list (scroll view position and clip offset), kept across refreshes of one
    // tab; none until a list was built, and again after a tab change.
    std::optional<std::pair<Engine::Vector3, Engine::Vector2>> m_listPosition;
};

}  // namespace Zel::Activity::View
