#pragma once

#include "engine/SceneObject.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Treasure::View {

// The treasure screens' widget helpers: the shared view parts, and children removed at once.
using UI::ViewParts::Label;
using UI::ViewParts::Show;
inline void ClearChildren(Engine::SceneObject* node) {
    UI::TransformUtil::ClearChildren(node, true);
}

}  // namespace Zel::Treasure::View
