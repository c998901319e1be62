#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Stronger::View {

class StrongerItemView;

// The becoming-stronger window ("ui/stronger/stronger_new_view"): one tab per kind of growth, each listing
// its ways with a recommendation and a button to the feature, and a button to the recommended line-ups.
class StrongerView final : public Engine::Component {
    ZEL_COMPONENT(StrongerView)

public:
    static constexpr const char* PATH = "ui/stronger/stronger_new_view";
    static constexpr uint32_t WordTitle = 10020021, WordRecommend = 10110800, WordTabBase = 14300024;
    static constexpr float TAB_STEP = 60;

    void Init();
    void show_data(uint32_t tab);
    void click_toggle(Engine::SceneObject* tab);
    void click_tuijian();
    void CloseHandler();
    void RealClose();

    // The tab buttons and the rows of the shown tab, in order.
    std::vector<Engine::SceneObject*> Tabs() const;
    std::vector<StrongerItemView*> Rows() const;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> core, tuijianBtn, toggle_left, template_toggle, template_;
    Engine::Ref<Engine::UILabel> titleLabel, tuijianLabel;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
};

}  // namespace Zel::Stronger::View
