#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector.h"

namespace Engine {

class SceneObject;

// Drives the UI as a player would, by object path ("ui_root/select_view/core/btnConfirm", with or without a
// leading '/'; inactive objects are found too). Touches go through the real hit test at the object's screen
// point, so whatever covers the object takes them instead; the touch calls say whether the object got them.
class UIDriver {
public:
    SceneObject* Find(std::string_view path) const;
    // As Find; throws std::runtime_error naming the path when it is missing.
    SceneObject* Require(std::string_view path) const;
    // The screen point of an object: the centre of its collider, else of its widget, else its position.
    Vector2 ScreenPointOf(const SceneObject* object) const;

    // Tap (press and release) at the object; true when the press reached it or an object under it.
    bool Tap(std::string_view path);
    bool Press(std::string_view path);
    bool Release(std::string_view path);
    // Drags from the object by a screen offset in `steps` moves; true when the press reached it.
    bool Drag(std::string_view path, Vector2 screenDelta, int steps = 5);
    bool DragTo(std::string_view path, std::string_view targetPath, int steps = 5);
    void TapScreen(Vector2 screen);

    // Types into an input: selects it (as a tap would) and appends the text. Throws when it is no input.
    void Type(std::string_view path, std::string_view text);
    void Submit(std::string_view path);

    // The text the object shows: its own label, else the first active label under it ("" when none).
    std::string Text(std::string_view path) const;
    // Paths of the widgets a player could see: active, enabled, not transparent and inside their clipping.
    std::vector<std::string> Visible() const;
    std::string Dump() const;

private:
    bool Reached(const SceneObject* target, Vector2 screen) const;
};

}  // namespace Engine
