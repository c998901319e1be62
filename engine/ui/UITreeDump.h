#pragma once

#include <optional>
#include <string>

namespace Engine {

class SceneObject;

// A text picture of the UI tree for the console and for failing tests: one line per object,
//     <path>  <component classes>  text="..."  active|inactive  enabled|disabled
// An inactive object is listed, but not what lies under it.
class UITreeDump {
public:
    static std::string Dump(const SceneObject* root);
    // Every root of the current client.
    static std::string DumpAll();
    // The component classes of an object joined by ',', or "-".
    static std::string Kind(const SceneObject* object);
    // What the object shows as text: its label, input value or labelled sprite; none otherwise.
    static std::optional<std::string> TextOf(const SceneObject* object);
    // Whether the object's control takes input: a button's enabled state, else its widget's or collider's.
    static bool IsEnabled(const SceneObject* object);
};

}  // namespace Engine
