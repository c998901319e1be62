#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "ui/BaseView.h"
#include "ui/UIMgr.h"

namespace TestSupport {

// A pop-up's close button plays the close of a normal view: its core swells a little and springs back (a
// full-screen view's shrinks away), then the view is gone.
template <class World>
void ExpectClosesAsANormalView(World& w, Zel::UI::BaseView* view, const std::string& path) {
    ASSERT_NE(view, nullptr) << path;
    Engine::SceneObject* core = view->core.get();
    ASSERT_NE(core, nullptr) << path;
    w.Step(0.25, 4);  // the opening has played
    const float rest = core->localScale().x;
    view->ClickClose();
    w.Step(Zel::UI::UIUtil::VIEW_ANI_SECONDS / 2);
    EXPECT_GT(core->localScale().x, rest) << path << " swells as it closes";
    w.Step(0.25, 2);
    EXPECT_EQ(w.ui->Get(path), nullptr) << path << " is closed";
}

// A close handler plays the body's close before the view goes; a view without a body goes at once.
template <class World, class Close>
void ExpectClosesAtOnceOnlyWithoutABody(World& w, Zel::UI::BaseView* view, const std::string& path,
                                        bool withCore, Close close) {
    ASSERT_NE(view, nullptr) << path;
    w.Step(0.25, 4);  // the opening has played
    if (!withCore)
        view->core = nullptr;
    close();
    w.Step(0.0);
    EXPECT_EQ(w.ui->Get(path) != nullptr, withCore)
        << path << (withCore ? " waits for its close" : " stays open");
    w.Step(0.25, 2);
    EXPECT_EQ(w.ui->Get(path), nullptr) << path << " is closed";
}

}  // namespace TestSupport
