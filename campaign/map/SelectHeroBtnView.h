#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EArrangeHeroType.h"

namespace Engine {
class UILabel;
class UISlider;
class UISprite;
}  // namespace Engine
namespace Zel::Hero::Model {
class HeroInfo;
}
namespace Zel::EquipNew {
class EquipNewEffect;
class EquipNewEffectManager;
}  // namespace Zel::EquipNew
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Map::View {

// A hero button inside a formation panel: its name, job and selection, and what seating the hero would gain
// (the combination skills it completes and the fates it activates with the heroes being arranged).
class SelectHeroBtnView final : public Engine::Component {
    ZEL_COMPONENT(SelectHeroBtnView)

public:
    static constexpr uint32_t WordComboSkillCount = 13380203;
    static constexpr uint32_t WordFateCount = 13380204;
    static constexpr float IconScale = 80;

    void SetTempletValue(std::shared_ptr<Hero::Model::HeroInfo> hi, Game::EArrangeHeroType type);
    void Refresh(bool selected, bool shouldBeGray);
    // The combination skills of the arranged sortie heroes plus this one that name this hero; 0 when it is
    // already arranged.
    int32_t GetComboSkillIncrement() const;
    // The hero fates of the arranged heroes not active yet that name this hero; 0 when it is already arranged
    // in the list of its type.
    int32_t GetFateIncrement() const;
    void Blink();
    void CloneSetValue(int32_t skillCount, int32_t fateCount);
    bool InSortie() const;
    bool InSupport() const;
    void Reset() {}

    int32_t CachedComboSkillIncrement() const { return m_cachedComboSkillIncrement; }
    int32_t CachedFateIncrement() const { return m_cachedFateIncrement; }
    bool IsGray() const { return m_gray; }
    const std::shared_ptr<Hero::Model::HeroInfo>& HeroInfo() const { return m_HeroInfo; }

    Engine::Ref<Engine::UILabel> m_lbHeroName, m_lbActivatedComboSkill, m_lbActivatedFate;
    Engine::Ref<Engine::UISlider> m_sldHpBar, m_sldMpBar;
    Engine::Ref<Engine::UISprite> m_spSelected, jobSprite;
    // The hero's icon under iconRoot, grey when the button is greyed.
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resView;
    // The two labels take turns fading while both have something to tell (found on the button and on the
    // labels).
    Engine::Ref<EquipNew::EquipNewEffectManager> effectManager;
    Engine::Ref<EquipNew::EquipNewEffect> effectCombinSkill, effectFate;

protected:
    void Awake() override;

private:
    void Bind();

    std::shared_ptr<Hero::Model::HeroInfo> m_HeroInfo;
    Game::EArrangeHeroType _arrangeHeroType = Game::EArrangeHeroType::Null;
    int32_t m_cachedComboSkillIncrement = 0;
    int32_t m_cachedFateIncrement = 0;
    bool m_gray = false;
    bool m_bound = false;
};

}  // namespace Zel::Map::View
