#pragma once

#include "game/IBattleEntry.h"

namespace Zel::Battle {

// The battle's side of entering a battle, for the main controller: the preload through the resource cache,
// the scene of the map row and the sub-type. The resource cache installs it when it wakes.
class BattleEntry final : public Game::IBattleEntry {
public:
    void PreLoadRes(const std::shared_ptr<Model::BattleStartInfo>& info, std::function<void()> done) override;
    std::string BattleSceneName(const Model::BattleStartInfo& info) const override;
    Game::EMapSubType MapSubType(const Model::BattleStartInfo& info) const override;
    void ClearBattle() override;
};

}  // namespace Zel::Battle
