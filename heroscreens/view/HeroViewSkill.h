#pragma once

#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "hero/model/SkillInfo.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Hero::View {

// The skills tab: it keeps the hero it is given and shows nothing of its own.
class HeroViewSkill final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewSkill)

public:
    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override { _heroInfo = std::move(hero); }

private:
    std::shared_ptr<Model::HeroInfo> _heroInfo;
};

// The rune tab: like the skills tab, only the hero it is given.
class HeroViewRune final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewRune)

public:
    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override { _heroInfo = std::move(hero); }

private:
    std::shared_ptr<Model::HeroInfo> _heroInfo;
};

// One skill row: the skill's level and the gold of its next level, or, while the hero's strengthen level is
// below the skill's, the quality that unlocks it. Holding the row's button shows the skill's tip.
class HeroViewSkillItem final : public Engine::Component {
    ZEL_COMPONENT(HeroViewSkillItem)

public:
    static constexpr const char* TipsPath = "ui/tips/tips_view";
    static constexpr uint32_t WordLevel = 10100101;   // level
    static constexpr uint32_t WordLocked = 10100103;  // colour code, colour name

    std::shared_ptr<Model::HeroInfo> HeroInfo() const { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) { _heroInfo = std::move(hero); }
    const Model::SkillInfo& SkillInfo() const { return _skillInfo; }
    // Fills the row; throws std::logic_error "please set heroInfo first" without a hero.
    void SkillInfo(const Model::SkillInfo& skill);
    void OpenCloseTip();
    bool TipOpen() const { return static_cast<bool>(m_TipsView); }

    Engine::Ref<Engine::UILabel> skillLevelLabel, costLabel, descLabel;
    Engine::Ref<Engine::UISprite> costIcon;
    Engine::Ref<Engine::SceneObject> plusButton, enableGo, disableGo, m_tranTipsPos, m_TipsView;
    Engine::Ref<Engine::UIButton> m_btn;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void CloseTip();

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    Model::SkillInfo _skillInfo;
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
