#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIScrollView;
class UITable;
}  // namespace Engine

namespace Zel::Hero::View {

class BaseInfoTemplateView;
class BreakTemplateView;
class FateView;
class HeroViewInfoFateBtnTemplate;
class PropertyTemplateView;
class SkillTemplateView;
class TemplateView;

// The info tab: one hero as a column of blocks cloned from the layout's templates — the base block (picture,
// attributes, skill icons and their pop-ups), the break skills, the fate text and the fate buttons; or, in
// skill mode, the skill list and the break skills. The layout's flags pick the blocks. Parts: "scrollView",
// "scrollView/table" (the blocks' parent), "BaseInfoParent", "templates/<bitv|btv|fvTemplate|hvifbt|stv|
// ptv|nullTemplate>".
class HeroViewInfo final : public AbstractHeroView, public Engine::UILayoutTarget {
    ZEL_COMPONENT(HeroViewInfo)

public:
    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void Reload() override;

    void ClickNormalSkillDesc() { ShowSkill(0); }
    void ClickUniqueSkillDesc() { ShowSkill(1); }
    void ClickComboSkillDesc() { ShowSkill(2); }
    void ClickHPDesc() { ShowProperty(0); }
    void ClickPADesc() { ShowProperty(1); }
    void ClickPDDesc() { ShowProperty(2); }
    void ClickMDDesc() { ShowProperty(3); }
    void HideSkillDesc();

    BaseInfoTemplateView* BaseView() const;
    // An active copy of a template under `parent` (TemplateView's placement); null without either.
    static Engine::SceneObject* CreateTemplate(const Engine::SceneObject* original,
                                               Engine::SceneObject* parent);
    const std::vector<Engine::Ref<TemplateView>>& Blocks() const { return tempList; }

    bool isShowFate = false, isShowSkill = false, isShowBreakSkill = false, isNewBaseInfo = false;
    bool isShowFateBtn = true;
    bool isIllustrated = false;
    Engine::Ref<Engine::SceneObject> BaseInfoParent, parent;
    Engine::Ref<Engine::UITable> table;
    std::vector<Engine::Ref<TemplateView>> tempList;
    Engine::Ref<PropertyTemplateView> ptv;
    Engine::Ref<BaseInfoTemplateView> bitv;
    Engine::Ref<FateView> fvTemplate;
    Engine::Ref<SkillTemplateView> stv;
    Engine::Ref<BreakTemplateView> btv;
    Engine::Ref<HeroViewInfoFateBtnTemplate> hvifbt;
    // An empty spacer object.
    Engine::Ref<Engine::SceneObject> nullTemplate;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<BaseInfoTemplateView> baseView;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Bind();
    void SetInfo();
    void AddBreakBlock();
    void ShowSkill(int index);
    void ShowProperty(int index);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
