#pragma once

#include <cstdint>
#include <functional>

#include "battle/EBattleEndType.h"
#include "engine/Component.h"
#include "framework/Hook.h"
#include "game/EMapSubType.h"

namespace Zel::Battle::View {

// The battle screens of one battle, beside its BattleProxy on the battle object: opens the HUD when the
// battle starts, the result view (empty) when it ends and fills it when the mode's reply has given the
// outcome. Team raids and the first tutorial battle show no result view; a friend duel fills it at once.
class BattleScreens final : public Engine::Component {
    ZEL_COMPONENT(BattleScreens)
public:
    // Closes the HUD of a battle of that kind when it ends (the campaign's views know which; it installs
    // this).
    ZEL_HOOK static inline thread_local std::function<void(Game::EMapSubType type)> closeBattleView;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BattleEnd(Model::EBattleEndType type, uint8_t starNum);
    void RewardsSet();
    void Fill();
    bool _subscribed = false;
    uint32_t _cachedLevel = 0;
    uint32_t _cachedExp = 0;
};

// Registers the battle screens' component classes for layouts to name. Call once at start-up.
void RegisterBattleViews();

}  // namespace Zel::Battle::View
