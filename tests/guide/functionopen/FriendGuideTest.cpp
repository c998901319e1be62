#include <gtest/gtest.h>

#include <vector>

#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/functionopen/StepFriend.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendView.h"
#include "tests/social/friend/FriendWorld.h"

namespace {

using FriendTest::FriendWorld;
using Zel::Friend::View::FriendInfoTemplate;
using Zel::Friend::View::FriendView;
using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::Controller::StepFriend;
using Zel::NewHand::View::NewHandView;

// The friends' world with the guide's object and the function-open guides.
struct FriendGuideWorld : FriendWorld {
    Engine::SceneObject* guide = nullptr;
    NewHandController* newhand = nullptr;
    FriendGuideWorld() {
        Zel::NewHand::RegisterNewHandComponents();
        Zel::NewHand::RegisterFunctionOpenComponents();
        guide = Zel::NewHand::AddNewHandComponents(root);
        newhand = guide->GetComponent<NewHandController>();
        Step(0.0);
    }
    ~FriendGuideWorld() { Zel::NewHand::UninstallNewHandLinks(); }
    NewHandView* Overlay() const { return ui->Get<NewHandView>(NewHandView::PrefabPath); }
    // The real object behind the overlay's latest copy.
    Engine::SceneObject* Highlighted() const {
        NewHandView* v = Overlay();
        return v && !v->_exceptGameObjectList.empty() ? v->_exceptGameObjectList.back().get() : nullptr;
    }
    bool Running() const {
        auto* step = guide->GetComponent<StepFriend>();
        return step && !step->gameObject()->destroying();
    }
};

// The friend view's add tab is pointed at; the tab then points at the first recommended player's add
// button, or ends the guide when nobody is recommended; a request sent from any row ends it.
TEST(FriendGuide, TheAddTabLeadsToTheFirstRecommendedPlayerOrEndsWithoutOne) {
    for (const bool anyone : {false, true}) {
        SCOPED_TRACE(anyone);
        FriendGuideWorld w;
        std::vector<Zel::Protocol::ClientFriendInfo> recommended;
        if (anyone)
            recommended = {FriendWorld::Player(7, "Ada"), FriendWorld::Player(8, "Bo")};
        w.Lists({}, {}, {}, recommended);
        w.guide->AddComponent<StepFriend>();
        w.Step();
        w.newhand->OpenNewHandView();
        w.Step();
        auto* view = w.ui->Open<FriendView>(FriendView::m_strPrefabPath);
        w.Step();
        w.Step();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->m_button(StepFriend::ADD_TAB), nullptr);
        EXPECT_EQ(w.Highlighted(), view->m_button(StepFriend::ADD_TAB));
        EXPECT_EQ(view->m_button(4), nullptr);
        view->HandleMessage("AddFriendClick", {});
        w.Step();
        w.Step();
        EXPECT_EQ(w.Running(), anyone);
        if (!anyone)
            continue;
        ASSERT_EQ(view->m_gameObjectsDict.size(), 2u);
        auto* first = view->m_gameObjectsDict[0].second->GetComponent<FriendInfoTemplate>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(w.Highlighted(), first->m_addBtn.get());
        // The second player's own button also ends it.
        view->m_gameObjectsDict[1].second->GetComponent<FriendInfoTemplate>()->ClickAdd();
        w.Step();
        w.Step();
        EXPECT_FALSE(w.Running());
        EXPECT_EQ(w.Overlay(), nullptr);
    }
}

}  // namespace
