#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

// Creates components by class name, for layouts that name the classes to attach. The table is filled by code
// at start-up (not by static initialisers, which a static library may drop) and only read afterwards.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string className, Factory factory);
    template <class T>
    static void Register() {
        Register(std::string(T::kClassName), [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(std::string_view className);
    static bool Has(std::string_view className);
    static std::vector<std::string> Names();
};

}  // namespace Engine
