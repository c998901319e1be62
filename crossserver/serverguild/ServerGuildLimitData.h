#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "game/CSVElementAttribute.h"

namespace Zel::ServerGuild::Model {

// A row of "config/serverguildlimit": the rights of one job level of a cross-server guild. The largest key
// is the leader's job.
class ServerGuildLimitData {
public:
    static constexpr const char* PATH = "config/serverguildlimit";
    static constexpr const char* KEY = "ServerGuildClass";

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const ServerGuildLimitData>>&
    GetServerGuildLimitDataDic();
    static std::shared_ptr<const ServerGuildLimitData> GetServerGuildData(uint32_t jobLevel);
    static void Clear();
    static const Game::CSVBindings<ServerGuildLimitData>& Bindings();
    // The leader's job level: the largest key of the table, 0 without rows.
    static uint32_t TopJobLevel();

    uint32_t level = 0;
    bool serverGuildInvite = false;
    bool serverGuildPost = false;
    bool serverGuildNotice = false;
    uint32_t numlimit = 0;
    uint32_t serverGuildPromote_1 = 0;
    bool serverGuildPromote_2 = false;
    uint32_t nameWords = 0;
};

}  // namespace Zel::ServerGuild::Model
