#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZelApp {

// What a console command changed, as a player sees it: views opened and closed, base resources and item
// stacks gained or spent, and the flying texts that came up.
class ConsoleChanges {
public:
    // The state before the command.
    static ConsoleChanges Take();
    // One line naming what changed since `before` ("changes: none" when nothing did).
    std::string Since(const ConsoleChanges& before) const;

private:
    std::vector<std::string> m_views;
    std::map<uint32_t, uint32_t> m_resources;       // by EBaseResType
    std::map<uint32_t, uint32_t> m_items;           // count by item id
    std::map<const void*, std::string> m_flyWords;  // text by flying-text component
};

}  // namespace ZelApp
