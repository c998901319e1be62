#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "game/CSVElementAttribute.h"

namespace Zel::ServerGuild::Model {

// A row of "config/serverguild": the bars and the member limit of one cross-server guild level.
class ServerGuildData {
public:
    static constexpr const char* PATH = "config/serverguild";
    static constexpr const char* KEY = "ServerGuildLv";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const ServerGuildData>>& GetServerGuildDataDic();
    static std::shared_ptr<const ServerGuildData> GetServerGuildData(uint32_t level);
    static void Clear();
    static const Game::CSVBindings<ServerGuildData>& Bindings();

    uint32_t level = 0;
    uint32_t exp = 0;
    uint32_t numLimit = 0;
    uint32_t gold = 0;
};

}  // namespace Zel::ServerGuild::Model
