#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EMapSubType.h"
#include "game/GameResData.h"

namespace Engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Battle::View {

// The first-clear rewards of a stage ("ui/battle/battle_pass_view"), shown when the last wave of a stage
// fought for the first time has fallen; it stays until the battle scene is left.
class BattlePassView final : public Engine::Component {
    ZEL_COMPONENT(BattlePassView)
public:
    static constexpr const char* PATH = "ui/battle/battle_pass_view";

    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::UIGrid> rewardParent;
    Engine::Ref<Engine::UISprite> bgSprite;

    // The rewards as shown (counts multiplied where the campaign's settings say so).
    const std::vector<Game::GameResData>& Shown() const { return _shown; }
    // The reward as the icon shows it in a battle of that sub-type at the player's level.
    static Game::GameResData Displayed(const Game::GameResData& reward, Game::EMapSubType type,
                                       uint32_t playerLevel);

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Game::GameResData> _shown;
};

}  // namespace Zel::Battle::View
