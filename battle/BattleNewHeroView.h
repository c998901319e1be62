#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}
namespace Zel::Hero::Model {
class HeroData;
}

namespace Zel::Battle::View {

// The pop-up of a hero joining the player's side in the last stage of a campaign map
// ("ui/battle/battle_new_hero_view"). Blocks input with the mask until 0.3 s after its opening animation;
// with auto-advance on it then closes itself. Closing runs `closeAction` (the battle's continuation).
class BattleNewHeroView final : public Engine::Component {
    ZEL_COMPONENT(BattleNewHeroView)
public:
    static constexpr const char* PATH = "ui/battle/battle_new_hero_view";
    static constexpr float OPEN_ANI_SECONDS = 0.2f;
    static constexpr float LATER_CLOSE_SECONDS = 0.3f;

    Engine::Ref<Engine::SceneObject> core, avatarRoot, comboBlock;
    Engine::Ref<Engine::UILabel> labelCountry, labelNameContent, labelZiZhi, labelZiZhiValue,
        labelHeroTypeTitle, labelHeroTypeContent, labelDaZhaoTitle, labelDaZhaoTitleValue, labelDaZhaoContent,
        labelComboTitle, labelComboTitleValue, labelComboContent, clickDescLabel;
    std::vector<Engine::Ref<Engine::UILabel>> propertyLabelList;
    std::function<void()> closeAction;

    const std::shared_ptr<const Hero::Model::HeroData>& HeroData() const { return _heroData; }
    void HeroData(std::shared_ptr<const Hero::Model::HeroData> row);
    bool CanClose() const { return _canClose; }

    void AniComplate();
    void LaterCanClose();
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task OpenAnimation();
    std::shared_ptr<const Hero::Model::HeroData> _heroData;
    bool _canClose = false;
    bool _closing = false;
};

}  // namespace Zel::Battle::View
