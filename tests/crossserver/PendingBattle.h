#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/IBattleEntry.h"

namespace CrossServerTest {

// A battle preload that never completes: the client stays about to enter the battle.
struct PendingBattle final : Zel::Game::IBattleEntry {
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>&,
                    std::function<void()>) override {}
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle_map";
    }
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo&) const override {
        return Zel::Game::EMapSubType::ServerJiFenWar;
    }
};

}  // namespace CrossServerTest
