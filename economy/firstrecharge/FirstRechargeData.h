#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::FirstRecharge::Model {

// A row of "config/firstrecharge": one camp's combo skill and the rewards of its first four payment steps.
class FirstRechargeData {
public:
    static constexpr const char* PATH = "config/firstrecharge";
    static constexpr const char* KEY = "id";

    // The row of a camp number (1 Wei, 2 Shu, 3 Wu, 4 Qun), or null.
    static std::shared_ptr<const FirstRechargeData> GetFirstRechargeByInfluence(uint32_t camp);
    static void Clear();
    static const Game::CSVBindings<FirstRechargeData>& Bindings();

    // The rewards of payment step 1..4; null for another step.
    const std::vector<Game::GameResData>* GetRewardsByPayCount(uint32_t step) const;

    uint32_t id = 0;
    uint32_t comboskill = 0;
    std::vector<Game::GameResData> racharge_1;
    std::vector<Game::GameResData> racharge_2;
    std::vector<Game::GameResData> racharge_3;
    std::vector<Game::GameResData> racharge_4;
    std::vector<uint32_t> firstPaySum;
    // Pay step 1..4 to its rewards column; built on first use (members, so a copied row reads its own).
    mutable std::map<uint32_t, std::vector<Game::GameResData> FirstRechargeData::*> RewardsDic;
};

}  // namespace Zel::FirstRecharge::Model
