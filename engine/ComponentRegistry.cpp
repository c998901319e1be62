/*
 * Keeps a table from class name to factory behind one mutex, which the methods lock while they
 * touch it.
 */
#include "engine/ComponentRegistry.h"

#include <map>
#include <mutex>

#include "engine/Component.h"

namespace Engine {

namespace {
struct Table {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
};
Table& Get() {
    // Built on first use, so registration doesn't depend on the order in which static objects are
    // set up.
    static Table t;
    return t;
}
}  // namespace

void ComponentRegistry::Register(std::string className, Factory factory) {
    Table& t = Get();
    std::lock_guard lock(t.mutex);
    t.factories[std::move(className)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view className) {
    // The factory is copied under the lock but runs after its release, so a constructor may use
    // the registry without deadlocking.
    Factory f;
    {
        Table& t = Get();
        std::lock_guard lock(t.mutex);
        auto it = t.factories.find(className);
        if (it == t.factories.end())
            return nullptr;
        f = it->second;
    }
    return f();
}

bool ComponentRegistry::Has(std::string_view className) {
    Table& t = Get();
    std::lock_guard lock(t.mutex);
    return t.factories.find(className) != t.factories.end();
}

std::vector<std::string> ComponentRegistry::Names() {
    Table& t = Get();
    std::lock_guard lock(t.mutex);
    std::vector<std::string> out;
    for (auto& [k, v] : t.factories) out.push_back(k);
    return out;
}

}  // namespace Engine
