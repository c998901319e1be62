#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/EMapSubType.h"

namespace Zel::Battle::Model {
class BattleStartInfo;
}

namespace Zel::Game {

// What the main controller needs of the battle to enter one: the resource preload with its completion, the
// scene a set-up plays in, and its kind. The battle installs it (GameController::SetBattleEntry) when it
// starts.
class IBattleEntry {
public:
    virtual ~IBattleEntry() = default;
    // Preloads the battle's resources and calls `done` once when they are ready.
    virtual void PreLoadRes(const std::shared_ptr<Battle::Model::BattleStartInfo>& info,
                            std::function<void()> done) = 0;
    // The scene name of the set-up's map (the map row's mapRes).
    virtual std::string BattleSceneName(const Battle::Model::BattleStartInfo& info) const = 0;
    virtual EMapSubType MapSubType(const Battle::Model::BattleStartInfo& info) const = 0;
    // Called when the home scene is up again: releases what the last battle left behind.
    virtual void ClearBattle() {}
};

}  // namespace Zel::Game
