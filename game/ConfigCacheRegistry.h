#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zel::Game {

// Every config cache (a table read on first use and kept) registers here when it fills, and entering the game
// server clears them all, so that the tables of a new resource version are read again. Per client thread.
class ConfigCacheRegistry {
public:
    // Registers a cache once per owner; a second call with the same owner is ignored.
    static void Register(const void* owner, std::string name, std::function<void()> clear);
    // Clears every registered cache; they fill again on their next use.
    static void ClearAll();
    static bool IsRegistered(const void* owner);
    static std::vector<std::string> Names();

private:
    struct Entry {
        const void* owner;
        std::string name;
        std::function<void()> clear;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Zel::Game
