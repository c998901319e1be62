#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/MaskView.h"
#include "ui/alert/SelectView.h"
#include "ui/alert/WaitingView.h"

namespace {

using Zel::UI::Alert;
using Zel::UI::EUILayer;
using Zel::UI::SelectView;
using Zel::UI::UIMgr;

struct Seen {
    std::vector<std::string> events;
    bool On(Observers::INotification* n) {
        events.push_back(n->Name() + ":" + n->Type().value_or("null"));
        return true;
    }
};

class Views : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("UIRoot");
    Observers::Facade* hub = root->AddComponent<Observers::Facade>();
    UIMgr* ui = root->AddComponent<UIMgr>();
    Seen seen;

    void Watch(const std::string& path) {
        Observers::Facade::Instance()->RegisterObserver(path, Observers::NotifyCallback(&seen, &Seen::On));
    }
};

TEST_F(Views, ConfirmOpensOneDialogWhoseButtonRunsTheAction) {
    Watch(SelectView::PATH);
    int ran = 0;
    SelectView* first = Alert::Confirm("", "first", [&] { ++ran; });
    SelectView* second = Alert::Confirm("T", "second", [&] { ran += 10; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);  // one view per path, refilled
    EXPECT_EQ(ui->OpenViews(), (std::vector<std::string>{SelectView::PATH}));
    EXPECT_EQ(ui->LayerOf(SelectView::PATH), EUILayer::Dialog);
    EXPECT_EQ(second->content, "second");
    EXPECT_FALSE(second->HasCancel());
    EXPECT_FALSE(second->HasClose());
    second->Confirm();
    EXPECT_EQ(ran, 10);
    EXPECT_FALSE(ui->IsOpen(SelectView::PATH));
    EXPECT_EQ(seen.events, (std::vector<std::string>{std::string(SelectView::PATH) + ":open",
                                                     std::string(SelectView::PATH) + ":close"}));
}

TEST_F(Views, WaitingAndMaskViewsOpenInTheLoadingLayer) {
    Watch(Zel::UI::WaitingView::PATH);
    Alert::HideWaitingView();  // not open: nothing, no notification
    EXPECT_TRUE(seen.events.empty());
    ASSERT_NE(Alert::ShowWaitingView(), nullptr);
    ASSERT_NE(Alert::ShowMaskView(), nullptr);
    EXPECT_EQ(ui->LayerOf(Zel::UI::WaitingView::PATH), EUILayer::Loading);
    EXPECT_EQ(ui->LayerOf(Zel::UI::MaskView::PATH), EUILayer::Loading);
    Alert::HideWaitingView();
    EXPECT_FALSE(ui->IsOpen(Zel::UI::WaitingView::PATH));
    EXPECT_TRUE(ui->IsOpen(Zel::UI::MaskView::PATH));  // stays until something closes it
    Alert::HideMaskView();
    EXPECT_TRUE(ui->OpenViews().empty());
    EXPECT_EQ(seen.events.size(), 2u);
}

TEST_F(Views, DialogDrawsBelowTheLoadingLayer) {
    Alert::ShowWaitingView();
    Alert::Confirm("", "text", [] {});
    EXPECT_LT(ui->GetView(SelectView::PATH)->GetSiblingIndex(),
              ui->GetView(Zel::UI::WaitingView::PATH)->GetSiblingIndex());
}

TEST_F(Views, FlyWordErrShowsWhiteTextForAWhile) {
    Alert::FlyWordErr("not enough gold");
    auto words = root->GetComponentsInChildren<Zel::UI::FlyWord>();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->text, "not enough gold");
    EXPECT_EQ(words[0]->colour, "white");
    runtime.Step(Zel::UI::FlyWord::LIFETIME + 0.1);
    EXPECT_TRUE(root->GetComponentsInChildren<Zel::UI::FlyWord>().empty());
}

TEST(ViewsWithoutManager, AlertsAreRefusedNotCrashed) {
    Engine::Runtime runtime;
    EXPECT_EQ(Alert::Confirm("", "x", [] {}), nullptr);
    EXPECT_EQ(Alert::ShowWaitingView(), nullptr);
    EXPECT_NO_THROW(Alert::HideWaitingView());
    EXPECT_NO_THROW(Alert::FlyWordErr("x"));
}

}  // namespace
