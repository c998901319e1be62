#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "crossserver/serverwar/ServerWarUtil.h"
#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::ServerWar::Model {

// A row of "config/serverwarrank": the rewards of a rank (or of the last rank of a range) of one kind of the
// country war's rankings. The table is kept as a list in file order: rows need no unique key.
class ServerWarRankData {
public:
    using Ptr = std::shared_ptr<const ServerWarRankData>;
    static constexpr const char* PATH = "config/serverwarrank";

    static const std::vector<Ptr>& GetServerWarRankDataList();
    // The rows of that kind, in table order.
    static std::vector<Ptr> GetServerWarRankData(EServerWarRankType type);
    // The row whose range holds that rank among the rows of that kind (the first whose rank is not below it),
    // none past the last row or for rank 0.
    static Ptr GetServerWarRankDataByRank(EServerWarRankType type, uint32_t rank);
    static void Clear();
    static const Game::CSVBindings<ServerWarRankData>& Bindings();

    uint32_t id = 0;
    uint32_t rank = 0;
    EServerWarRankType type = EServerWarRankType::Jifen;
    std::vector<Game::GameResData> rewards;
    // Writes the "onlineprize" cell into rewards.
    void onlineprizeString(std::string_view cell);
};

}  // namespace Zel::ServerWar::Model
