#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class TuiJianData;
}

namespace Zel::Hero::View {

// One recommended line-up: its name, description and hero icons (owned heroes in colour); an icon opens the
// hero's illustration.
class RecommendHeroTemplate final : public Engine::Component {
    ZEL_COMPONENT(RecommendHeroTemplate)

public:
    void SetInfo(const Model::TuiJianData& row);
    void ClickHeroHandler(UI::GameResBigView* icon);
    std::vector<UI::GameResBigView*> Icons() const;

    Engine::Ref<Engine::UILabel> formationTitle, formationDesc;
    Engine::Ref<Engine::UIGrid> grid;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// The recommended line-ups ("ui/hero/recommend_hero_view"), one country at a time by its toggle.
class RecommendHeroView final : public Engine::Component {
    ZEL_COMPONENT(RecommendHeroView)

public:
    static constexpr const char* PrefabPath = "ui/hero/recommend_hero_view";
    static constexpr uint32_t WordTitle = 10110800;
    static constexpr int Countries = 4;
    static constexpr size_t FirstTemplates = 3;

    void ClickToggleHandler(Engine::UIToggle* toggle);
    void FormationInfo(uint32_t country);
    // The templates that show a line-up now, in order.
    std::vector<RecommendHeroTemplate*> ShownTemplates() const;
    void CloseHandler();
    void RealClose();

    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::UILabel>> toggleLableList;
    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::SceneObject> core, rowTemplate;
    std::vector<Engine::Ref<RecommendHeroTemplate>> templateList;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    RecommendHeroTemplate* AddTemplate();
    void ResetLayout();
};

}  // namespace Zel::Hero::View
