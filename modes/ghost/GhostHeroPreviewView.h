#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Zel::Ghost::View {

// The ghost preview ("ui/ghost/ghost_hero_preview_view"): a tab per camp listing the preview item of every
// ghost opponent of that camp.
class GhostHeroPreviewView final : public Engine::Component {
    ZEL_COMPONENT(GhostHeroPreviewView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_hero_preview_view";
    static constexpr uint32_t WordTitle = 13920412, WordFirstCamp = 100100501;

    void ClickToggleHandler(int32_t tab);
    void CreateList(uint32_t camp);
    void ClickCloseHandler();
    void RealClose();
    uint32_t ShownCamp() const { return m_camp; }
    size_t RowCount() const;
    const std::vector<Engine::Ref<Engine::UILabel>>& LabelNames() const { return labelNames; }

protected:
    void Awake() override;

private:
    uint32_t m_camp = 0;
    std::vector<Engine::Ref<Engine::UIToggle>> toggles;
    std::vector<Engine::Ref<Engine::UILabel>> labelNames;  // the tabs' captions, one per tab
    Engine::Ref<Engine::SceneObject> core, gridHero, tempItem;
    Engine::Ref<Engine::UIScrollView> scrollViewHero;
    Engine::Ref<Engine::UILabel> labelTitle;
};

}  // namespace Zel::Ghost::View
