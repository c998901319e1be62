#include "game/ConfigCacheRegistry.h"

#include "framework/log/MDebug.h"

namespace Zel::Game {

std::vector<ConfigCacheRegistry::Entry>& ConfigCacheRegistry::Entries() {
    static thread_local std::vector<Entry> entries;
    return entries;
}

void ConfigCacheRegistry::Register(const void* owner, std::string name, std::function<void()> clear) {
    if (IsRegistered(owner))
        return;
    Entries().push_back({owner, std::move(name), std::move(clear)});
}

bool ConfigCacheRegistry::IsRegistered(const void* owner) {
    for (const Entry& e : Entries())
        if (e.owner == owner)
            return true;
    return false;
}

void ConfigCacheRegistry::ClearAll() {
    // A copy: a clear function may register another cache.
    std::vector<Entry> entries = Entries();
    for (const Entry& e : entries) e.clear();
    GameBase::MDebug::Log("config caches cleared: " + std::to_string(entries.size()));
}

std::vector<std::string> ConfigCacheRegistry::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}

}  // namespace Zel::Game
