#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace TestSupport {

// The scene object a view's member refers to: the object itself, or the one its component sits on.
inline Engine::SceneObject* BoundObject(const Engine::RefBase& member) {
    Engine::Object* o = member.object();
    if (auto* so = dynamic_cast<Engine::SceneObject*>(o))
        return so;
    auto* c = dynamic_cast<Engine::Component*>(o);
    return c ? c->gameObject() : nullptr;
}

using BoundMember = std::pair<const Engine::RefBase*, const char*>;

// Each member refers to the object at its path below `root`, which exists. Call it under
// ASSERT_NO_FATAL_FAILURE to stop the test at a missing object.
template <std::size_t N>
void ExpectBoundAt(Engine::SceneObject* root, const BoundMember (&members)[N]) {
    for (const auto& [member, path] : members) {
        SCOPED_TRACE(path);
        ASSERT_NE(root->Find(path), nullptr);
        EXPECT_EQ(BoundObject(*member), root->Find(path));
    }
}

}  // namespace TestSupport
