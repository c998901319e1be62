#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipNewData;
}

namespace Zel::Recycle::View {

class EquipNewButtonView;

// The equipment catalogue ("ui/recycle/recruit_preview_equip_new_view"): a button for every open treasure
// and suit piece of the equipment table, highest quality first, with quality tabs; owned pieces in colour.
class RecruitPreviewEquipNewView final : public Engine::Component {
    ZEL_COMPONENT(RecruitPreviewEquipNewView)

public:
    static constexpr const char* PrefabPath = "ui/recycle/recruit_preview_equip_new_view";
    // Tab order: All, Orange, Purple, Blue, DarkGold, Red, Golden, Pink.
    static constexpr uint32_t TabQualities[8] = {0, 5, 4, 3, 9, 7, 6, 8};

    std::vector<std::shared_ptr<const Hero::Model::EquipNewData>> _equipNewDataList;
    std::vector<Engine::Ref<EquipNewButtonView>> _equipNewButtonViewList;
    Engine::Ref<Engine::SceneObject> equipNewButtonView, core;
    Engine::Ref<Engine::UIGrid> gridHeroButtons;
    Engine::Ref<Engine::UIScrollView> scrollviewHeroButtons;
    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    Engine::Ref<Engine::UILabel> labelAll, labelOrange, labelPurple, labelBlue, labelDarkGold, lableRed,
        labelGolden, labelPink;
    bool _hasChosenDefaultTab = false;

    // The quality tabs, bound in the layout: each switches to its quality when its toggle turns on.
    void ClickToggleAllHandler(Engine::UIToggle* toggle);
    void ClickToggleOrangeHandler(Engine::UIToggle* toggle);
    void ClickTogglePurpleHandler(Engine::UIToggle* toggle);
    void ClickToggleBlueHandler(Engine::UIToggle* toggle);
    void ClickToggleDarkGoldHandler(Engine::UIToggle* toggle);
    void ClickToggleRedHandler(Engine::UIToggle* toggle);
    void ClickToggleGoldenHandler(Engine::UIToggle* toggle);
    void ClickTogglePinkHandler(Engine::UIToggle* toggle);
    void SwitchTo(uint32_t quality);
    void ClickEquipNewHandler(EquipNewButtonView* button);
    void ClickClose();
    void RealClose();
    // The catalogue rows: open treasure pieces in table order, then the open pieces of the suits from the
    // last suit to the first, without repeats, highest quality first.
    static std::vector<std::shared_ptr<const Hero::Model::EquipNewData>> CatalogueRows();

protected:
    void Awake() override;
    void Start() override;

private:
    void SwitchOn(Engine::UIToggle* toggle, uint32_t quality);
};

}  // namespace Zel::Recycle::View
