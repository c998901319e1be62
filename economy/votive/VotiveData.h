#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Votive {

// A row of "config/xuyuan": one wish level (1 to 3) with its base reward, the recharge goods that pays for
// it (one for editions paying in the home currency, one for the others) and the luck rates it can draw.
class VotiveData {
public:
    static constexpr const char* PATH = "config/xuyuan";
    static constexpr const char* KEY = "id";
    static const Game::CSVBindings<VotiveData>& Bindings();
    static std::shared_ptr<const VotiveData> GetVotiveData(uint32_t id);
    static void Clear();

    uint32_t votiveID = 0;
    Game::GameResData votiveAward;
    uint32_t GoodsIDOnes = 0;
    uint32_t GoodsIDTwos = 0;
    std::vector<double> votiveEnums;  // luck rates, to one decimal
};

// A row of "config/xuyuanbox": a chest of the server-wide wish count.
class VotiveBoxData {
public:
    static constexpr const char* PATH = "config/xuyuanbox";
    static constexpr const char* KEY = "id";
    static constexpr uint32_t Boxes = 3;
    static const Game::CSVBindings<VotiveBoxData>& Bindings();
    static std::shared_ptr<const VotiveBoxData> GetVotiveBoxData(uint32_t id);
    static void Clear();

    uint32_t votiveBoxID = 0;
    uint32_t votiveNums = 0;
    std::vector<Game::GameResData> BoxRewards;
};

}  // namespace Zel::Votive
