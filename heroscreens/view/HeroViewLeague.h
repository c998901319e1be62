#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIPanel;
class UITable;
}  // namespace Engine

namespace Zel::Hero::View {

class CombSkillView;
class FateView;
class TemplateView;
class TitleView;

// The fates-and-combos tab: a title and a row per combo skill, then a title and a row per fate of the hero,
// rebuilt on every hero set and laid out on the next update.
class HeroViewLeague final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewLeague)

public:
    static constexpr float TableX = 150, TableY = 10;
    static constexpr float RootX = -150, RootY = 208;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void SetInfo() { SetFateAndCombosInfo(); }
    void SetReposition();
    void ResetPanel();
    const std::vector<Engine::Ref<TemplateView>>& Rows() const { return tempList; }
    // An active copy of a template under `parent` (TemplateView's placement).
    static Engine::SceneObject* CreateTemplate(const Engine::SceneObject* original,
                                               Engine::SceneObject* parent);

    Engine::Ref<Engine::UIPanel> root;
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Ref<Engine::UITable> table;
    Engine::Ref<CombSkillView> combTemplate;
    Engine::Ref<FateView> fateTemplate;
    Engine::Ref<TitleView> titleTemplate;

protected:
    void Awake() override;

private:
    void Bind();
    void SetFateAndCombosInfo();

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    std::vector<Engine::Ref<TemplateView>> tempList;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
