#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace Engine {

namespace {
using Table = std::array<std::string, 32>;

Table MakeTable() {
    Table t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    t[8] = "BlackExcept";
    t[9] = "SoldierHeadView";
    return t;
}

// Per client thread, like the rest of a client's process-wide state.
Table& Layers() {
    thread_local Table t = MakeTable();
    return t;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty())
        return -1;
    // The game calls the layer its UI camera draws "NGUI"; the widgets live on the engine's UI layer.
    if (name == "NGUI")
        return 5;
    const Table& t = Layers();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32)
        return {};
    return Layers()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int l = NameToLayer(n);
        if (l >= 0)
            mask |= 1u << l;
    }
    return static_cast<int>(mask);
}

bool LayerMask::Define(int layer, std::string name) {
    if (layer < 8 || layer >= 32 || name.empty()) {
        Log::Warning("layer " + std::to_string(layer) + " cannot be named \"" + name + "\"");
        return false;
    }
    Layers()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace Engine
