#pragma once

#include <string>
#include <vector>

namespace Zel::Game {

// The config tables the game cannot run without (heroes, skills, ...), named by whoever composes the client.
// A bad row only costs that row, but a table that is missing, has no title row or lacks its key column, or
// keeps no row at all, leaves the game without the data: the start-up checks them and stops with a message
// instead of running on into battles without heroes.
class EssentialTables {
public:
    static void Require(std::string path, std::string keyColumn);
    // The required tables that cannot be used, each with the reason; empty when all are fine.
    static std::vector<std::string> Refused();
    static void Clear();
};

}  // namespace Zel::Game
