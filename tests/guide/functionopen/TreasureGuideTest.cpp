/*
 * Drives the StepTreasure guide over the treasure list screen, in a world that adds the guide
 * components to TreasureWorld. Target lists go in through the proxy, the list view turns them into
 * rows, and the guide's highlight is read back from the overlay's list of copies. Robbing is
 * checked at the far end, by the request sent. The steps build on each other: the guide and its
 * overlay are up before the list opens, and frames are run between actions.
 */
#include <gtest/gtest.h>

#include "features/FeatureGuideLinks.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/functionopen/RegisterFunctionOpenComponents.h"
#include "guide/functionopen/StepTreasure.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "modes/treasure/TreasureListView.h"
#include "modes/treasure/TreasurePlayerTempletView.h"
#include "tests/modes/treasure/TreasureWorld.h"

namespace {

using namespace TreasureTest;
using Zel::NewHand::Controller::FeatureGuideLinks;
using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::Controller::StepTreasure;
using Zel::NewHand::View::NewHandView;
using Zel::Treasure::View::TreasureListView;
using Zel::Treasure::View::TreasurePlayerTempletView;

struct TreasureGuideWorld : TreasureWorld {
    // Copied before the constructor body runs, so it holds the links as they were before
    // LinkFeatureGuides; the destructor puts them back because the table outlives this world.
    FeatureGuideLinks saved = FeatureGuideLinks::Get();
    Engine::SceneObject* guide = nullptr;
    NewHandController* newhand = nullptr;
    TreasureGuideWorld() {
        Zel::NewHand::RegisterNewHandComponents();
        Zel::NewHand::RegisterFunctionOpenComponents();
        Zel::Features::LinkFeatureGuides();
        guide = Zel::NewHand::AddNewHandComponents(root);
        newhand = guide->GetComponent<NewHandController>();
        runtime.Step(1.0 / 30);
    }
    ~TreasureGuideWorld() {
        Zel::NewHand::UninstallNewHandLinks();
        FeatureGuideLinks::Get() = saved;
    }
    NewHandView* Overlay() const { return ui->Get<NewHandView>(NewHandView::PrefabPath); }
    // The order of the ids is the order of the rows: {9, 7} puts player 9 first. Each player is a
    // robot with one hero.
    void Targets(std::initializer_list<uint64_t> ids) {
        google::protobuf::RepeatedPtrField<P::ClientBattlePlayer> players;
        for (uint64_t id : ids) {
            P::ClientBattlePlayer* p = players.Add();
            p->set_charid(id);
            p->set_charname("P" + std::to_string(id));
            p->set_isrobot(1);
            p->add_hero()->set_templateid(101);
        }
        proxy->SetHasDebrisPlayerList(players);
    }
};

// Over the real target list: each refill leaves one copy, of the new first row; the copy offers only the
// single rob, which robs the row's player; the real rows keep both buttons; a battle ends the guide.
TEST(TreasureGuide, TheFirstTargetsCopyRobsItsPlayerOnceAndARefillReplacesIt) {
    TreasureGuideWorld w;
    w.guide->AddComponent<StepTreasure>();
    w.runtime.Step(1.0 / 30);
    w.newhand->OpenNewHandView();
    w.runtime.Step(1.0 / 30);
    auto* list = w.ui->Open<TreasureListView>(TreasureListView::PrefabPath);
    list->debrisId(21);
    w.runtime.Step(1.0 / 30, 2);
    w.Targets({7, 8});
    // Player 7 drops from first to second here, so a copy left from the first fill would show as a
    // second entry or as charId 7 instead of 9.
    w.Targets({9, 7});
    w.runtime.Step(1.0 / 30);
    NewHandView* overlay = w.Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->_exceptCloneGameObjectList.size(), 1u);
    auto* copy = overlay->_exceptCloneGameObjectList[0]->GetComponent<TreasurePlayerTempletView>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->charId, 9u);
    ASSERT_NE(copy->FiveWarButton(), nullptr);
    EXPECT_FALSE(copy->FiveWarButton()->activeSelf());
    // The list's own first row is checked as well, since hiding the button there would also
    // satisfy the check on the copy.
    ASSERT_NE(list->TutorialFirstTarget(), nullptr);
    EXPECT_TRUE(list->TutorialFirstTarget()->FiveWarButton()->activeSelf());
    copy->ClickOneWar();
    w.runtime.Step(0.3, 2);
    // Counted only after two long frames, so a repeated request sent in that time would fail the
    // size check.
    const auto robs = w.Sent<P::CLIENT2LOBBYRobTreasureBattleStartReq>();
    ASSERT_EQ(robs.size(), 1u);
    EXPECT_EQ(robs[0]->charid(), 9u);
    w.gc->enterBattleHandler.Invoke();
    w.runtime.Step(1.0 / 30);
    EXPECT_EQ(w.guide->GetComponent<StepTreasure>(), nullptr);
    EXPECT_EQ(w.Overlay(), nullptr);
    // The guide's subscription went with it: a later fill makes no copy.
    w.newhand->OpenNewHandView();
    // The guide's end closed the overlay, so it is opened by hand; the empty list of copies then
    // means that no copy was made, not that there was nowhere to put one.
    w.runtime.Step(1.0 / 30);
    auto* again = w.ui->Open<TreasureListView>(TreasureListView::PrefabPath);
    again->debrisId(21);
    w.runtime.Step(1.0 / 30, 2);
    w.Targets({5});
    w.runtime.Step(1.0 / 30);
    ASSERT_NE(w.Overlay(), nullptr);
    EXPECT_TRUE(w.Overlay()->_exceptCloneGameObjectList.empty());
}

}  // namespace
