#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The project's render and physics layers by name: the engine's built-in ones ("Default" 0, "TransparentFX"
// 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and the game's ("BlackExcept" 8, "SoldierHeadView" 9; "NGUI", the
// layer the UI camera draws, is another name of "UI").
// Layers 8..31 can be named by code at start-up. A mask has bit n set for layer n.
class LayerMask {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a user layer (8..31) for this thread's client; false (logged) for a built-in or out-of-range
    // index.
    static bool Define(int layer, std::string name);
};

}  // namespace Engine
