#pragma once

#include <optional>
#include <string>

namespace Engine {

class SceneObject;

// A text picture of the UI tree for the console and for failing tests: one line per object,
//     <path>  <component classes>  text="..."  active|inactive  enabled|disabled  <looks>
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
    // How the object is drawn, each part led by two spaces, "" when it draws nothing of these:
    //     sprite=ATLAS/NAME (ATLAS "-" without one)  texture=PATH  material=PATH  font=SIZE  colour=#rrggbbaa
    //     scroll=X,Y
    // The colour is a widget's own, left out when it is opaque white; the font is a label's size; the scroll
    // is a scroll view's content position.
    static std::string LooksOf(const SceneObject* object);
};

}  // namespace Engine
