#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "ui/widgets/CenterOnClick.h"

namespace Engine {
class SceneObject;
class UICenterOnChild;
class UILabel;
class UIPanel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Ghost::View {

class GhostAchievementTemplate;

// The achievement line ("ui/ghost/ghost_achievement_view"): a node per achievement riding a path in a
// horizontal scroll panel; the node in the middle is selected and shows its threshold, its own share of the
// bonus and the activate button.
class GhostAchievementView final : public Engine::Component, public UI::ICenterOnClickLine {
    ZEL_COMPONENT(GhostAchievementView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_achievement_view";
    static constexpr const char* PropertyViewPath = "ui/ghost/ghost_achieve_property_view";
    static constexpr uint32_t WordTitle = 13920500, WordValue = 13920110, WordPropertyBtn = 13921017,
                              WordThreshold = 13921020, WordPropertyHint = 13921021,
                              WordDiagramHint = 13921022, WordActivate = 13921008, WordActivated = 13921016;

    std::vector<Engine::Ref<GhostAchievementTemplate>> gatList;
    Engine::Ref<Engine::SceneObject> selectObject;

    void ClickActivateHandler();
    void ClickPropertyAddHandler();
    void ClickClose();
    void RealClose();
    void OnCenterHandler(Engine::SceneObject* node);
    void UpdateGhostCoin(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void UpdataAchievementHandler(uint32_t id);
    int DefaultIndex() const { return _defaultIndex; }
    bool ActivateButtonEnabled() const;

    int LineNodeCount() const override { return static_cast<int>(gatList.size()); }
    Engine::SceneObject* LineNode(int index) const override;
    int SelectedLineIndex() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CentreOnDefault();
    Engine::Task CentreAfterStart();

    int _defaultIndex = -1;
    Engine::Ref<Engine::SceneObject> core, uigrid, templ, activateBtnGo, activatedGo, guides;
    Engine::Ref<Engine::UICenterOnChild> centerChild;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UIPanel> panel;  // the scroll view's own panel, which the nodes read
    Engine::Ref<Engine::UILabel> titleLabel, diagramValueLabel, propertyBtnLabel, currDiagramLabel,
        propertyLabel, propertyHint, diagramHint, activateBtnLabel, activateLabel;
    Engine::Ref<Engine::UITexture> bg;
    bool m_gameHooked = false, m_proxyHooked = false;
};

}  // namespace Zel::Ghost::View
