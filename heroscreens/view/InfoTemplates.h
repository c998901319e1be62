#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "heroscreens/view/TemplateView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Hero::Model {
class FateData;
class HeroData;
class HeroInfo;
}  // namespace Zel::Hero::Model
namespace Zel::Game {
struct GameResData;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::View {

class SkillDescribe;

// The info tab's base block: the half-body picture, the attribute values, the three skill icons with their
// description pop-ups (0 normal, 1 unique, 2 combo) and four attribute description pop-ups. Parts: "root",
// "props/prop<i>", "skillIcon<i>", "skillDesc<i>" (SkillDescribe), "combine", "propertyDesc<i>" with a
// "label", "objProperty".
class BaseInfoTemplateView final : public TemplateView {
    ZEL_COMPONENT(BaseInfoTemplateView)

public:
    static constexpr uint32_t WordPercent = 10100590;
    static constexpr uint32_t WordHpDesc = 10013004;
    static constexpr uint32_t WordPaDesc = 10013005;
    static constexpr uint32_t WordPdDesc = 10013007;
    static constexpr uint32_t WordMdDesc = 10013008;
    static constexpr int HalfBodyHeight = 160;
    static constexpr int HalfBodyDepth = 2;

    using TemplateView::SetInfo;
    void SetInfo(const std::shared_ptr<Model::HeroInfo>& hero, bool isIllustrated);
    void SetSkillInfo(const std::shared_ptr<Model::HeroInfo>& hero);
    void SetPropertyDesc();
    void HideSkillDesc();
    void HidePropertyDesc();
    void ShowObjPeoperty();
    // Hides every pop-up, then shows skill pop-up `index` (0..2) or attribute pop-up `index` (0..3).
    void ShowSkillDesc(int index);
    void ShowPropertyDesc(int index);

    std::vector<Engine::Ref<Engine::UILabel>> heroPropertyList;
    Engine::Ref<Engine::SceneObject> root;
    std::vector<Engine::Ref<SkillDescribe>> skillDescList;
    std::vector<Engine::Ref<Engine::UISprite>> skillIconList;
    Engine::Ref<Engine::SceneObject> combineObj, objProperty;
    std::vector<Engine::Ref<Engine::SceneObject>> propertyDescList;
    std::vector<Engine::Ref<Engine::UILabel>> propertyLabelList;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// The break skills of a hero, each marked unlocked once the hero's strengthen level reaches the skill's.
// Parts: "title", "content".
class BreakTemplateView final : public TemplateView {
    ZEL_COMPONENT(BreakTemplateView)

public:
    static constexpr uint32_t WordTitle = 10100554;
    static constexpr uint32_t WordCondition = 10100557;  // strengthen level
    static constexpr uint32_t WordEntry = 10100571;      // description, condition
    static constexpr uint32_t WordActive = 10100563;
    static constexpr uint32_t WordInactive = 10100562;

    using TemplateView::SetInfo;
    void SetInfo(const std::vector<uint32_t>& skillIds, const std::shared_ptr<Model::HeroInfo>& hero);

    Engine::Ref<Engine::UILabel> content, title;
    // Whether the last entry written was unlocked.
    bool isActivate = false;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// A combo skill: its name and description. Parts: "skillName", "describe".
class CombSkillView final : public TemplateView {
    ZEL_COMPONENT(CombSkillView)

public:
    void SetInfo(uint32_t comboId, std::shared_ptr<Model::HeroInfo> hero) override;

    Engine::Ref<Engine::UILabel> skillName;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// Every fate of a hero as text, each marked active or not; or, given a fate id with the hero, that one fate's
// line (the fates-and-combos tab's rows). Parts: "title", "describe".
class FateView final : public TemplateView {
    ZEL_COMPONENT(FateView)

public:
    static constexpr uint32_t WordTitle = 13380009;

    void SetInfo(const std::shared_ptr<Model::HeroInfo>& hero);
    void SetInfo(uint32_t fateId, std::shared_ptr<Model::HeroInfo> hero) override;

    Engine::Ref<Engine::UILabel> title;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// A fate row button: the icon of what the fate needs, the fate's description and the go label; its click
// reaches the fate button block above it. Parts: "iconRoot" (the big icon's parent), "iconSprite" and
// "iconBg" (the awakening fate's icon), "chemistryDescriptionLabel", "goLabel".
class ChemistryDetailButton final : public Engine::Component {
    ZEL_COMPONENT(ChemistryDetailButton)

public:
    static constexpr uint32_t WordGo = 139000301;
    static constexpr float ICON_SIZE = 60;

    void SetData(std::shared_ptr<const Model::FateData> fate);
    // A fate shown for a hero: the icon is the fate's first hero for a hero fate, else the given hero.
    void SetData(std::shared_ptr<const Model::FateData> fate, std::shared_ptr<const Model::HeroData> hero);
    const std::shared_ptr<const Model::FateData>& FateData() const { return _fateData; }
    void FateData(std::shared_ptr<const Model::FateData> fate) { _fateData = std::move(fate); }
    const std::shared_ptr<const Model::HeroData>& HeroData() const { return _heroData; }
    void Click();

    Engine::Ref<Engine::UILabel> chemistryDescriptionLabel, goLabel;
    Engine::Ref<Engine::UISprite> iconSprite, iconBg;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;

protected:
    void Awake() override;

private:
    void Bind();
    void SetTexts();
    // Binds the big icon to the resource, creating it under iconRoot when missing.
    void ShowIcon(const Game::GameResData& res);
    std::shared_ptr<const Model::FateData> _fateData;
    std::shared_ptr<const Model::HeroData> _heroData;
    bool m_bound = false;
};

// One button a fate of the hero; a click opens the ways of getting the fate's partner. Parts: "title",
// "grid" (UIGrid) holding the button template "grid/fateBtn".
class HeroViewInfoFateBtnTemplate final : public TemplateView {
    ZEL_COMPONENT(HeroViewInfoFateBtnTemplate)

public:
    static constexpr uint32_t WordTitle = 13380009;
    static constexpr uint32_t WordAccessTitle = 136000001;

    using TemplateView::SetInfo;
    void SetInfo(const std::vector<uint32_t>& fateIds);
    void ClickChemistryDetailButton(ChemistryDetailButton* button);

    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<ChemistryDetailButton> fateBtn;
    Engine::Ref<Engine::UIGrid> grid;
    std::vector<Engine::Ref<ChemistryDetailButton>> buttons;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// A hero's shown attributes as lines of name and value. Parts: "title", "content", "bg".
class PropertyTemplateView final : public TemplateView {
    ZEL_COMPONENT(PropertyTemplateView)

public:
    static constexpr uint32_t WordTitle = 10100553;
    static constexpr uint32_t WordLevelLine = 10100549;  // name, value (the rating attributes)
    static constexpr uint32_t WordLine = 10100522;       // name, value

    using TemplateView::SetInfo;
    void SetInfo(const std::shared_ptr<Model::HeroInfo>& hero);

    Engine::Ref<Engine::UILabel> content, title;
    Engine::Ref<Engine::UISprite> bg;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

// A hero's full name in its star colour and its fates. Parts: "labelTitle", "labelFateDetail".
class FateDetailTemplate final : public Engine::Component {
    ZEL_COMPONENT(FateDetailTemplate)

public:
    void setInfo(const std::shared_ptr<Model::HeroInfo>& hero);

    Engine::Ref<Engine::UILabel> labelTitle, labelFateDetail;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
