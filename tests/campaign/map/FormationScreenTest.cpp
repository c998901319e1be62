/*
 * Runs the formation screen, its dialogs and panels and the model cache in a simulated world. Taps
 * and drags go in through the layout's objects; the tests read back the seats, the hero list, the
 * temporary lists and the messages sent. A placement changes the controller's temporary list
 * first, and an accepted reply then updates the saved formation and the hero list. The fixture's
 * Open sets up the player before the screen, and Confirm plays the server's part. Tests outside
 * the fixture build their own FormationWorld, with a new one per row where memory size or pictures
 * vary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleScreenLinks.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/ArrangeHeroUtil.h"
#include "campaign/map/ArrangeHeroView.h"
#include "campaign/map/ArrangeSupportHeroView.h"
#include "campaign/map/ChangeFormationItem.h"
#include "campaign/map/ChangeFormationView.h"
#include "campaign/map/CheerData.h"
#include "campaign/map/FormationPanel.h"
#include "campaign/map/HeroDragDropBtnItem.h"
#include "campaign/map/HeroDragDropItem.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "campaign/map/SupportAssistantTemplate.h"
#include "campaign/map/SupportAssistantView.h"
#include "engine/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "features/CampaignLinks.h"
#include "features/HeroScreenSeams.h"
#include "features/ItemLinks.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/SendSeam.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/proto/battle.pb.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "ui/alert/TodayAlertView.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Map::View::ArrangeHeroMainView;
using List = std::vector<uint32_t>;
namespace P = Zel::Protocol;

// The path is also the screen's key: the same string opens it, finds its parts and tells whether
// it is still open.
const std::string kMain = ArrangeHeroMainView::PREFAB_PATH;

class FormationScreen : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so seats, temporary lists and open dialogs
    // don't carry over from one test to the next.
    FormationWorld world;

    // The player comes first because the screen fills its seats and list from the player's state.
    // A failed open is reported with EXPECT, as ASSERT can't be used in a function that returns a
    // value, so the caller may still receive null.
    ArrangeHeroMainView* Open(uint32_t level, const List& formation) {
        world.Player(level, {{101, 30}, {102, 20}, {103, 10}}, formation);
        ArrangeHeroMainView* view = world.OpenFormation();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // The object is looked up by its path on every call. After a drag has moved items about, the
    // same path can lead to a different object.
    Engine::SceneObject* Part(const std::string& part) { return world.ViewPart(kMain, part); }
    // Seats count from 0. Both sides use the same layout below their own root, so "objSupport" as
    // the side reaches the support seats.
    Engine::SceneObject* Seat(int i, const char* side = "objSortie") {
        return Part(std::string("core/") + side + "/seats/seat" + std::to_string(i));
    }
    // Reads straight through the result of Seat, so the index must name a seat of the layout.
    Zel::Map::View::ArrangeHeroItemView* SeatView(int i, const char* side = "objSortie") {
        return Seat(i, side)->GetComponent<Zel::Map::View::ArrangeHeroItemView>();
    }
    // The list names each button after its hero's id, so hero 102 is found at
    // "core/heroList/grid/hero102". The button stays there, inactive, while its hero is seated.
    Engine::SceneObject* HeroButton(uint32_t id) {
        return Part("core/heroList/grid/hero" + std::to_string(id));
    }
    // Delivers an accepted reply (ret 0) and steps once so that the screen has followed it on
    // return. A support list left out is sent as empty, and that empties the player's saved
    // support list, so a test that relies on support heroes must pass them.
    void Confirm(const List& formation, const List& support = {}) {
        P::LOBBY2CLIENT_ChangeFormation_Ret ret;
        ret.set_ret(0);
        for (uint32_t id : formation) ret.add_formation(id);
        for (uint32_t id : support) ret.add_assistformation(id);
        world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHANGE_FORMATION_RET), ret);
        world.Step();
    }
};

// Level 5 opens seats 0 to 2. Seat 1 is therefore open and empty, reports hero 0 and shows the
// hint for a free seat, while seat 3 shows the level it waits for.
TEST_F(FormationScreen, OpensWithTheSeatedHeroesOutOfTheList) {
    Open(5, {101, 0, 0, 0, 0, 0});
    EXPECT_EQ(SeatView(0)->HeroId(), 101u);
    EXPECT_EQ(SeatView(1)->HeroId(), 0u);
    EXPECT_EQ(SeatView(1)->tipLabelNoHero->text(), FormationWorld::Word(10170075));
    // Seat 3 opens at level 10: locked, with its level.
    EXPECT_FALSE(SeatView(3)->IsOpen());
    EXPECT_EQ(SeatView(3)->tipLabel->text(), "Opens at level 10");
    EXPECT_FALSE(HeroButton(101)->activeSelf());
    EXPECT_TRUE(HeroButton(102)->activeSelf());
    EXPECT_TRUE(HeroButton(103)->activeSelf());
    // The last sortie hero can't be removed.
    EXPECT_FALSE(Seat(0)->Find("btnRemove")->activeSelf());
}

// Three things move at different times. The temporary list and the seat change with the drop, the
// saved formation and the list button only with the reply.
TEST_F(FormationScreen, AHeroDraggedOntoASeatWaitsForTheServerToLeaveTheList) {
    Open(5, {101, 0, 0, 0, 0, 0});
    // The drag starts at the item inside the button and ends on the seat's container, the two
    // objects that take part in drag and drop; the button and the seat themselves are only their
    // parents.
    world.DragTo(HeroButton(102)->Find("container/dragItem"), Seat(2)->Find("heroDragDropContainer"));
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 0, 102, 0, 0, 0}));
    EXPECT_EQ(*world.game->GetFormation(), (List{101, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SeatView(2)->HeroId(), 102u);
    EXPECT_TRUE(HeroButton(102)->activeSelf());  // until the reply
    Confirm({101, 0, 102, 0, 0, 0});
    EXPECT_FALSE(HeroButton(102)->activeSelf());
    // Two heroes are seated now, so neither is the last one and both can be removed.
    EXPECT_TRUE(Seat(0)->Find("btnRemove")->activeSelf());
    EXPECT_TRUE(Seat(2)->Find("btnRemove")->activeSelf());
}

TEST_F(FormationScreen, DropsThatChangeNothing) {
    Open(5, {101, 0, 0, 0, 0, 0});
    struct Case {
        const char* name;
        // Paths below the screen's root, resolved only when the case runs.
        std::string from, to;
    };
    // Seat 4 opens at level 15 and is locked at level 5. The third case drags the item of an open
    // seat that holds nobody, so there is no hero to move even though the target is open too.
    const std::vector<Case> cases = {
        {"list hero on a locked empty seat", "core/heroList/grid/hero102/container/dragItem",
         "core/objSortie/seats/seat4/heroDragDropContainer"},
        {"list hero back on the list", "core/heroList/grid/hero102/container/dragItem",
         "core/heroList/grid/hero103/container"},
        {"empty seat", "core/objSortie/seats/seat1/heroDragDropContainer/heroDragDropItem",
         "core/objSortie/seats/seat2/heroDragDropContainer"},
    };
    // One screen serves all the cases. That works because each drop must leave everything as it
    // was; if one fails, the later rows start from its leftovers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.DragTo(Part(c.from), Part(c.to));
        EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 0, 0, 0, 0, 0}));
        EXPECT_EQ(SeatView(0)->HeroId(), 101u);
        // The dragged object must be found at its old path again, which shows that the refused
        // drop put it back under its old parent.
        EXPECT_NE(Part(c.from), nullptr);
    }
}

TEST_F(FormationScreen, ASeatsModelSwapsSeatsOrReturnsFromTheRemoveArea) {
    Open(5, {101, 102, 0, 0, 0, 0});
    // The remove area shows only during a drag; a drop there returns the model.
    Engine::SceneObject* remove = Part("core/removeArea");
    // The area is hidden until a drag runs, so it is shown by hand before DragTo is given it as a
    // target. The end of the drag hides it again, as checked below.
    remove->SetActive(true);
    world.DragTo(Seat(0)->Find("heroDragDropContainer/heroDragDropItem"), remove);
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 102, 0, 0, 0, 0}));
    EXPECT_FALSE(remove->activeSelf());
    EXPECT_EQ(SeatView(0)->HeroId(), 101u);

    world.DragTo(Seat(0)->Find("heroDragDropContainer/heroDragDropItem"),
                 Seat(2)->Find("heroDragDropContainer"));
    // The swap takes the empty seat along: seat 0 gets the 0 of seat 2, and 102 in between stays
    // put. No reply is needed for the seats to show it.
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{0, 102, 101, 0, 0, 0}));
    EXPECT_EQ(SeatView(2)->HeroId(), 101u);
    EXPECT_EQ(SeatView(0)->HeroId(), 0u);
    ASSERT_NE(SeatView(2)->SoldierInstance(), nullptr);
    // The id alone could be right with the model still standing at the old seat, so the model's
    // place in the object tree is checked too.
    EXPECT_TRUE(SeatView(2)->SoldierInstance()->gameObject()->IsChildOf(Seat(2)));
}

// A seat's hero dropped outside the seats: the sortie panel keeps it, the support panel takes it out and
// sends the formation.
TEST_F(FormationScreen, ADropOutsideTheSeatsTakesOutOnlyASupportHero) {
    // Declared before the seam, whose callback writes into it, so that it is destroyed after the
    // seam.
    std::vector<P::CLIENT2LOBBY_ChangeFormation_Req> sent;
    // The seam hands every outgoing message to the callback; the cast keeps the formation requests
    // and drops other kinds.
    Zel::Game::SendSeam seam([&](const google::protobuf::Message& m) {
        if (auto* req = dynamic_cast<const P::CLIENT2LOBBY_ChangeFormation_Req*>(&m))
            sent.push_back(*req);
    });
    world.Player(30, {{101, 30}, {102, 20}, {103, 10}}, {101, 102, 0, 0, 0, 0}, {103, 0, 0, 0, 0, 0});
    ArrangeHeroMainView* main = world.OpenFormation();
    ASSERT_NE(main, nullptr);
    // Seat 1 holds 102. The sortie panel must leave it seated and send nothing, so the single
    // request counted below can only come from the support panel.
    main->arrangeHeroView->RemoveHeroSeat(1);
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 102, 0, 0, 0, 0}));
    EXPECT_TRUE(sent.empty());
    main->arrangeSupportHeroView->RemoveHeroSeat(0);
    EXPECT_EQ(world.support->GetTempSupportHeroIDList()->at(0), 0u);
    ASSERT_EQ(sent.size(), 1u);
    // An empty list and a list led by 0 both say that nobody sits in support seat 0, so either is
    // accepted.
    EXPECT_EQ(sent[0].assistformation_size() > 0 ? sent[0].assistformation(0) : 0u, 0u);
}

// Each seat holds its draggable item as a member; after two seats exchange their items each holds the one now
// under it.
TEST_F(FormationScreen, EachSeatHoldsTheDragItemUnderIt) {
    using Zel::Map::View::ArrangeHelper::HeroDragDropItem;
    Open(5, {101, 102, 0, 0, 0, 0});
    // Finds the item through the object tree, independently of the members under test, and gives
    // null if the seat has none.
    auto itemUnder = [&](int i) {
        Engine::SceneObject* o = Seat(i)->Find("heroDragDropContainer/heroDragDropItem");
        return o ? o->GetComponent<HeroDragDropItem>() : nullptr;
    };
    // Locked and empty seats are included: each of the six has an item, whether or not a hero
    // stands on it.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(itemUnder(i), nullptr);
        EXPECT_EQ(SeatView(i)->dragItem.get(), itemUnder(i));
    }
    // Both items are fetched before the drag, because afterwards the same paths lead to the other
    // one.
    HeroDragDropItem* first = itemUnder(0);
    HeroDragDropItem* second = itemUnder(1);
    world.DragTo(first->gameObject(), Seat(1)->Find("heroDragDropContainer"));
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{102, 101, 0, 0, 0, 0}));
    // The items themselves change parents. Updating only the heroes shown would leave the first
    // item under seat 0 and fail here.
    EXPECT_EQ(itemUnder(0), second);
    EXPECT_EQ(itemUnder(1), first);
    EXPECT_EQ(SeatView(0)->dragItem.get(), second);
    EXPECT_EQ(SeatView(1)->dragItem.get(), first);
    // And each item its seat.
    EXPECT_EQ(first->btnTemplate.get(), SeatView(1));
    EXPECT_EQ(second->btnTemplate.get(), SeatView(0));
    // Seat 2 took no part in the exchange and must keep its own link.
    EXPECT_EQ(itemUnder(2)->btnTemplate.get(), SeatView(2));
    // The list's buttons hold theirs too.
    auto* button = HeroButton(103)->GetComponent<Zel::Map::View::ArrangeHeroBtnTemplate>();
    ASSERT_NE(button->dragItem.get(), nullptr);
    EXPECT_EQ(button->dragItem->gameObject(), HeroButton(103)->Find("container/dragItem"));
}

TEST_F(FormationScreen, ReplacingASameCostHeroAsksFirstAndTheModelFollowsTheReply) {
    // Heroes 101 and 102 share cost type 1 and 103 has type 2, which decides below whether the
    // player is asked. The table is replaced before Open so that the player's heroes are created
    // from it.
    world.overrides->Put(
        "config/hero",
        "HeroID,NameUIWordsID,BaseStar,HeroMod,costtype\n101,9101,5,hero/a,1\n102,9102,4,hero/b,1\n"
        "103,9103,5,hero/c,2\n");
    Open(5, {101, 0, 0, 0, 0, 0});
    world.DragTo(HeroButton(102)->Find("container/dragItem"), Seat(0)->Find("heroDragDropContainer"));
    auto* dialog = world.ui->Get<Zel::UI::TodayAlertView>(Zel::UI::TodayAlertView::PATH);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Content2(), FormationWorld::Word(10100441));
    // Nothing is changed while the question is open, so turning it down would have nothing to
    // undo.
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 0, 0, 0, 0, 0}));
    dialog->Confirm();
    world.Step();
    // Between the answer and the reply the two disagree: the temporary list already names 102,
    // while the seat shows nobody, neither the old hero nor the new.
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{102, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SeatView(0)->HeroId(), 0u);  // shown only once the server agrees
    Confirm({102, 0, 0, 0, 0, 0});
    EXPECT_EQ(SeatView(0)->HeroId(), 102u);
    // A different cost kind swaps at once.
    world.DragTo(HeroButton(103)->Find("container/dragItem"), Seat(0)->Find("heroDragDropContainer"));
    // Type 2 against the seated type 1: the list holds 103 straight after the drop, with no dialog
    // to confirm in between.
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{103, 0, 0, 0, 0, 0}));
}

TEST_F(FormationScreen, TheSeatDialogPlacesThePickedHeroAndShowsSeatsInBattleOrder) {
    Open(5, {101, 0, 0, 0, 0, 0});
    // A tap on the same object that starts a drag opens the dialog instead, with the tapped hero
    // as the one to place.
    world.Tap(HeroButton(103)->Find("container/dragItem"));
    auto* dialog =
        world.ui->Get<Zel::Map::View::ChangeFormationView>(Zel::Map::View::ChangeFormationView::PREFAB_PATH);
    ASSERT_NE(dialog, nullptr);
    // Item 4 shows seat 0 (hero 101); item 5 shows seat 3, locked below level 10.
    EXPECT_EQ(dialog->Item(4)->HeroId(), 101u);
    EXPECT_FALSE(dialog->Item(5)->IsOpen());
    EXPECT_TRUE(dialog->Item(5)->m_lockObj->activeSelf());
    EXPECT_TRUE(dialog->Item(3)->m_nullObj->activeSelf());  // seat 1, open and empty
    // The empty-seat marker is the tap target. It stands for seat 1, so 103 must land at index 1
    // of the list, not at index 3 of the dialog's items.
    world.Tap(dialog->Item(3)->m_nullObj.get());
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 103, 0, 0, 0, 0}));
    // Gives the dialog time to close by itself after the pick; the test doesn't close it.
    world.Step(10);
    EXPECT_EQ(world.ui->Get(Zel::Map::View::ChangeFormationView::PREFAB_PATH), nullptr);
}

// Each hero the player puts into a seat, by the seat dialog or by a drag, is announced once for the guides; a
// drop that places nobody announces nothing.
TEST_F(FormationScreen, EachHeroPutIntoASeatIsAnnouncedOnce) {
    // The count goes 0, 0, 1, 2: a drop on the list and the opening of the dialog add nothing, the
    // pick and the drop on a seat add one each.
    Open(5, {101, 0, 0, 0, 0, 0});
    int placed = 0;
    // The address given first identifies the observer. The same callback object is used again to
    // remove it at the end.
    Observers::NotifyCallback count(&placed, [&placed](Observers::INotification*) {
        ++placed;
        return true;
    });
    world.hub->RegisterObserver(Zel::Map::View::FormationPanel::NEW_HAND_ARRANGE_ONE_HERO, count);
    world.DragTo(HeroButton(102)->Find("container/dragItem"), Part("core/heroList/grid/hero103/container"));
    EXPECT_EQ(placed, 0) << "dropped back on the list";
    world.Tap(HeroButton(103)->Find("container/dragItem"));
    auto* dialog =
        world.ui->Get<Zel::Map::View::ChangeFormationView>(Zel::Map::View::ChangeFormationView::PREFAB_PATH);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(placed, 0) << "the dialog only offers the seats";
    world.Tap(dialog->Item(3)->m_nullObj.get());
    EXPECT_EQ(placed, 1);
    // No reply is delivered in this test, so the announcement comes with the placement and does
    // not wait for the server.
    world.DragTo(HeroButton(102)->Find("container/dragItem"), Seat(2)->Find("heroDragDropContainer"));
    EXPECT_EQ(placed, 2);
    // The callback refers to a local variable and the hub belongs to the fixture, which outlives
    // it, so the observer must be gone before the test returns.
    world.hub->RemoveObserver(Zel::Map::View::FormationPanel::NEW_HAND_ARRANGE_ONE_HERO, count);
}

// Each hero button shows its hero's icon, grey for a hero not owned and while the button is dragged; the seat
// dialog shows the seated hero's icon.
TEST_F(FormationScreen, TheHeroButtonsAndTheSeatDialogShowTheHeroesIcons) {
    Open(5, {101, 0, 0, 0, 0, 0});
    auto* owned = HeroButton(102)->GetComponent<Zel::Map::View::ArrangeHeroBtnTemplate>();
    ASSERT_TRUE(owned && owned->resView);
    // The icon must hang directly under the button's icon root, so a change to the layout that
    // moves this root moves the icon as well.
    EXPECT_EQ(owned->resView->gameObject()->parent(), owned->iconRoot.get());
    EXPECT_EQ(owned->resView->GameResData().eGameResType, Zel::Game::EGameResType::HERO);
    EXPECT_EQ(owned->resView->GameResData().subId, 102u);
    EXPECT_EQ(owned->resView->GameResData().count, 1u);
    EXPECT_TRUE(owned->resView->IsShowDetail);
    EXPECT_EQ(owned->resView->gameObject()->GetComponent<Engine::UIBoxCollider>(), nullptr)
        << "the button's drag item takes the taps";
    EXPECT_FALSE(owned->resView->IsGray());
    // Together these two calls are what a drag does to the button: the first greys the icon and
    // puts one copy under the model root, the second takes both back. Calling them directly lets
    // the state in between be checked.
    owned->AddHeroModel();
    EXPECT_TRUE(owned->resView->IsGray()) << "grey while dragged";
    EXPECT_EQ(owned->m_modelRoot->childCount(), 1) << "the see-through copy";
    owned->RemoveHeroModel();
    EXPECT_FALSE(owned->resView->IsGray());
    // A hero that no longer has a seat model gets no copy to drag.
    ASSERT_TRUE(world.heroes->RemoveHero(102));
    owned->AddHeroModel();
    EXPECT_EQ(owned->m_modelRoot->childCount(), 0);
    // Called with no copy in place, which it has to put up with.
    owned->RemoveHeroModel();
    Engine::SceneObject* grid = Part("core/heroList/grid");
    int notOwned = 0;
    for (int i = 0; i < grid->childCount(); ++i) {
        Engine::SceneObject* button = grid->GetChild(i);
        auto* hero = button->GetComponent<Zel::Map::View::ArrangeHeroBtnTemplate>();
        // Leaves out children that are not hero buttons, buttons that are hidden and heroes the
        // player owns. What remains must have a grey icon.
        if (!hero || !button->activeSelf() || hero->IsHave())
            continue;
        ++notOwned;
        ASSERT_TRUE(hero->resView) << button->name();
        EXPECT_TRUE(hero->resView->IsGray()) << button->name();
    }
    // Without this the loop could skip every button and the test would pass with nothing checked.
    EXPECT_GT(notOwned, 0) << "the list shows heroes not owned yet";
    // A tap on a copy of a button (as the guide raises one) reaches its drag item, not the icon.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(HeroButton(103), Part("core"));
    // Moved to its parent's origin, away from the place it copied, so that the tap lands on the
    // copy and not on the original button.
    copy->localPosition({0, 0, 0});
    world.Step();
    world.Tap(copy);
    auto* dialog =
        world.ui->Get<Zel::Map::View::ChangeFormationView>(Zel::Map::View::ChangeFormationView::PREFAB_PATH);
    ASSERT_NE(dialog, nullptr);
    Zel::Map::View::ChangeFormationItem* seated = dialog->Item(4);  // seat 0, hero 101
    // The icon is asserted before it is read, as the next two lines go through it.
    ASSERT_TRUE(seated->resView);
    EXPECT_EQ(seated->resView->gameObject()->parent(), seated->m_iconRoot.get());
    EXPECT_EQ(seated->resView->GameResData().subId, 101u);
    EXPECT_FALSE(dialog->Item(3)->resView) << "an empty seat shows no icon";
}

// The guide raises a copy of a hero button above its mask; a tap on the copy opens the seat dialog like one
// on the button.
TEST_F(FormationScreen, ACopyOfAHeroButtonOpensTheSeatDialogForItsHero) {
    ArrangeHeroMainView* view = Open(5, {101, 0, 0, 0, 0, 0});
    ASSERT_NE(view, nullptr);
    // The copy sits directly under the screen, outside the hero grid, so it can't depend on the
    // list it was taken from.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(HeroButton(103), view->gameObject());
    world.Step();
    ASSERT_NE(copy, nullptr);
    // The message is sent to the copy's root object, and the result says whether something there
    // received it.
    EXPECT_TRUE(copy->SendMessage("Click"));
    ASSERT_NE(world.ui->Get(Zel::Map::View::ChangeFormationView::PREFAB_PATH), nullptr);
    // The dialog opens in the same way for any hero; this field shows that the copy still knew
    // which one it stands for.
    EXPECT_EQ(view->clickHeroID, 103u);
}

// The guide clears its copies when the seat dialog opens, which destroys the very copy being tapped: the tap
// must be done with the button before the dialog opens.
TEST_F(FormationScreen, ACopyDestroyedWhenTheSeatDialogOpensStillPicksItsHero) {
    ArrangeHeroMainView* view = Open(5, {101, 0, 0, 0, 0, 0});
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(HeroButton(103), view->gameObject());
    world.Step();
    ASSERT_NE(copy, nullptr);
    // Turns false when the object is destroyed, which a plain pointer would not show.
    Engine::Ref<Engine::SceneObject> tapped(copy);
    int opened = 0;
    // Only its address is used, to identify the observer.
    const int key = 0;
    Observers::NotifyCallback clearCopies(&key, [&](Observers::INotification* note) {
        // The dialog's path also names its notifications, so the type picks out the opening. The
        // check of the reference keeps the copy from being destroyed twice if another opening is
        // announced.
        if (note->Type().value_or("") == "open" && tapped) {
            ++opened;
            Engine::SceneObject::Destroy(tapped.get());
        }
        return true;
    });
    world.hub->RegisterObserver(Zel::Map::View::ChangeFormationView::PREFAB_PATH, clearCopies);
    // Everything happens inside this call: the dialog opens, the observer destroys the copy, and
    // control returns through the button's own code. The observer is removed right after with no
    // step in between, so an opening announced later would leave the count at 0.
    copy->SendMessage("Click");
    world.hub->RemoveObserver(Zel::Map::View::ChangeFormationView::PREFAB_PATH, clearCopies);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(tapped);
    ASSERT_NE(world.ui->Get(Zel::Map::View::ChangeFormationView::PREFAB_PATH), nullptr);
    // The id must have been taken from the button before the dialog opened, since the button no
    // longer exists.
    EXPECT_EQ(view->clickHeroID, 103u);
}

TEST_F(FormationScreen, TabsSwitchTheSideAndTheHint) {
    // Level 30 opens the first three support seats (20, 25, 30), so the drop on support seat 1
    // below meets an open seat.
    Open(30, {101});
    world.Tap(Part("core/tabs/tabSupport"));
    // The controller's flag tells which side is shown, so it must change with the tab and change
    // back.
    EXPECT_FALSE(world.sortie->isSortie);
    EXPECT_TRUE(Part("core/objSupport")->activeSelf());
    EXPECT_EQ(Part("core/lbTips")->GetComponent<Engine::UILabel>()->text(), FormationWorld::Word(10170074));
    world.DragTo(HeroButton(102)->Find("container/dragItem"),
                 Seat(1, "objSupport")->Find("heroDragDropContainer"));
    // The drop goes to the support list at the seat it was aimed at: seat 0 stays 0 and the hero
    // is not moved up.
    EXPECT_EQ(*world.support->GetTempSupportHeroIDList(), (List{0, 102, 0, 0, 0, 0}));
    world.Tap(Part("core/tabs/tabSortie"));
    EXPECT_TRUE(world.sortie->isSortie);
    EXPECT_EQ(Part("core/lbTips")->GetComponent<Engine::UILabel>()->text(), "");
}

TEST_F(FormationScreen, ClosingParksTheLastingModels) {
    Open(5, {101, 102, 0, 0, 0, 0});
    // The reference tells whether the model still exists after its seat is gone.
    Engine::Ref<Zel::Battle::Soldier::SoldierInstance> model = SeatView(0)->SoldierInstance();
    ASSERT_TRUE(model);
    world.Tap(Part("core/btnClose"));
    // Closing takes a while; the screen is checked only after these steps.
    world.Step(15);
    EXPECT_EQ(world.ui->Get(kMain), nullptr);
    ASSERT_TRUE(model);  // survived the screen
    // The model was a child of the seat and would be destroyed with the screen. It survives
    // because it is moved under the cache's own root first.
    EXPECT_EQ(model->gameObject()->parent(), world.cache->cacheRoot.get());
    // The next screen reuses it.
    world.OpenFormation();
    // Compares the instance and not the hero's id, since a newly built model of 101 would have the
    // same id.
    EXPECT_EQ(SeatView(0)->SoldierInstance(), model.get());
}

// The screen's background, the seats' halo and the support bonus dialog's background come through the
// language folders: an edition's own picture wins over the plain one, and a missing one is logged and leaves
// its widget empty.
TEST(FormationPictures, ComeFromTheLanguageFoldersAndAMissingOneIsLogged) {
    using Zel::Map::View::ArrangeHeroItemView;
    using Zel::Map::View::SupportAssistantView;
    // Folder put in front of a picture's path to give the edition's own copy of it.
    const std::string own = "i18n_default/";
    const std::string bg = ArrangeHeroMainView::BG_TEXTURE, halo = ArrangeHeroItemView::HALO_TEXTURE;
    struct Case {
        const char* name;
        bool plain, edition;  // which copies of both pictures the content has
        int width;            // the width each widget takes; 0 with no picture
    };
    // The two copies differ in width on purpose, 64 for the plain one and 96 for the edition's,
    // because both are reported under the same path.
    for (const Case& c : {Case{"none", false, false, 0}, Case{"plain", true, false, 64},
                          Case{"the edition's own over the plain one", true, true, 96}}) {
        SCOPED_TRACE(c.name);
        FormationWorld world;
        ZelTest::Pictures pictures;
        for (const std::string& path : {bg, halo}) {
            // The pictures are in place before the screen opens, as this is when the widgets ask
            // for them.
            if (c.plain)
                pictures.Put(path, 64, 32);
            if (c.edition)
                pictures.Put(own + path, 96, 48);
        }
        // Starts listening before the screen opens, so that the message about a missing picture is
        // caught.
        ZelTest::LogCapture logs;
        world.Player(5, {{101, 30}}, {101, 0, 0, 0, 0, 0});
        ArrangeHeroMainView* main = world.OpenFormation();
        ASSERT_NE(main, nullptr);
        world.Step();
        // The screen holds its background as a member bound to the layout's texture.
        EXPECT_EQ(main->bg.get(), world.ViewPart(kMain, "bg")->GetComponent<Engine::UITexture>());
        auto* view = world.ui->Open<SupportAssistantView>(SupportAssistantView::PrefabPath);
        ASSERT_NE(view, nullptr);
        world.Step();
        // The screen and the bonus dialog use the same background path, so two of the three
        // widgets expect the same picture and only the halo differs.
        for (const auto& [texture, path] :
             {std::pair{world.ViewPart(kMain, "bg")->GetComponent<Engine::UITexture>(), bg},
              std::pair{world.ViewPart(kMain, "core/objSortie/seats/seat0")
                            ->GetComponent<ArrangeHeroItemView>()
                            ->haloTexture.get(),
                        halo},
              std::pair{view->gameObject()->Find("core/texBg")->GetComponent<Engine::UITexture>(), bg}}) {
            SCOPED_TRACE(path);
            ASSERT_NE(texture, nullptr);
            // The texture keeps the plain path even when the edition's copy is used, so the width
            // on the next line is what tells them apart.
            EXPECT_EQ(texture->mainTexture(), c.width ? path : std::string());
            EXPECT_EQ(texture->textureWidth(), c.width);
        }
        // The message must be there in the case without pictures and absent in the other two, so a
        // picture that was found may not be logged as well.
        EXPECT_EQ(logs.Contains("no texture " + bg), c.width == 0);
        EXPECT_EQ(logs.Contains("no texture " + halo), c.width == 0);
    }
}

// A panel's hero button: a hero icon under its icon root, at the panel's size, grey exactly while the button
// is greyed.
TEST(PanelHeroButton, ShowsTheHerosIconGreyOrNormal) {
    FormationWorld world;
    world.Player(5, {{101, 30}}, {});
    Engine::SceneObject* button = Engine::SceneObject::Create("button");
    // The root is created before the view is added, because the view looks for its parts below its
    // own object and puts the icon there.
    Engine::SceneObject* root = Engine::SceneObject::Create("iconRoot", button);
    auto* view = button->AddComponent<Zel::Map::View::SelectHeroBtnView>();
    view->SetTempletValue(world.heroes->GetHero(101), Zel::Game::EArrangeHeroType::Support);
    ASSERT_NE(view->resView.get(), nullptr);
    Zel::UI::GameResBigView* icon = view->resView.get();
    EXPECT_TRUE(icon->gameObject()->IsChildOf(root));
    EXPECT_EQ(icon->GameResData().eGameResType, Zel::Game::EGameResType::HERO);
    EXPECT_EQ(icon->GameResData().subId, 101u);
    EXPECT_EQ(icon->Scale(), Zel::Map::View::SelectHeroBtnView::IconScale);
    EXPECT_FALSE(icon->IsGray());
    // The second argument is the one that greys the button; the first stays false in both calls,
    // so the change of colour comes from the second alone.
    view->Refresh(false, true);
    EXPECT_TRUE(icon->IsGray());
    view->Refresh(false, false);
    EXPECT_FALSE(icon->IsGray());
    // The button was created without a parent and is not destroyed with the world, so the test
    // removes it.
    Engine::SceneObject::Destroy(button);
}

// The support panel's close sends the whole formation as a copy and shrinks the panel away; the panels order
// their hero buttons by their own lists, the sortie panel by the fourth-seat guide's order while it runs.
TEST(FormationPanels, TheSupportCloseSendsTheFormationAndTheComparersFollowTheirLists) {
    FormationWorld world;
    std::vector<P::CLIENT2LOBBY_ChangeFormation_Req> sent;
    Zel::Game::SendSeam seam([&](const google::protobuf::Message& m) {
        if (auto* req = dynamic_cast<const P::CLIENT2LOBBY_ChangeFormation_Req*>(&m))
            sent.push_back(*req);
    });
    // The support list has a gap in front of 24. The request sent later must keep it, with 24 at
    // index 1.
    world.Player(5, {{101, 30}, {24, 1}}, {101}, {0, 24});
    ArrangeHeroMainView* screen = world.OpenFormation();
    ASSERT_NE(screen, nullptr);
    auto* sortie = screen->arrangeHeroView.get();
    auto* support = screen->arrangeSupportHeroView.get();
    ASSERT_NE(sortie, nullptr);
    ASSERT_NE(support, nullptr);
    std::vector<Engine::SceneObject*> buttons;
    for (uint32_t id : {101u, 24u}) {
        Engine::SceneObject* b = Engine::SceneObject::Create("button" + std::to_string(id));
        b->AddComponent<Zel::Map::View::SelectHeroBtnView>()->SetTempletValue(
            world.heroes->GetHero(id), Zel::Game::EArrangeHeroType::Sortie);
        buttons.push_back(b);
    }
    // 101 is in the sortie list, 24 in the support list.
    EXPECT_EQ(sortie->sortHeroes(buttons[0], buttons[0]), 0);
    // A negative result puts the first button in front. The sortie panel leads with 101 from its
    // own list, while the support panel, given the same pair, leads with 24.
    EXPECT_LT(sortie->sortHeroes(buttons[0], buttons[1]), 0);
    EXPECT_GT(support->compareSupportHeroes(buttons[0], buttons[1]), 0);
    // An object that is missing counts as equal and is not read.
    EXPECT_EQ(sortie->sortHeroes(buttons[0], nullptr), 0);
    // Reports that the guide for the fourth seat is running, which is all the sortie panel's
    // comparer needs to change its order.
    struct Guide : Zel::Battle::View::BattleScreenLinks {
        std::string CurrentFunctionOpenName() override { return "FUNCTION_OPEN_HERO_LINEUP_SLOT4"; }
    };
    // The installed links are shared by the whole program, so the former ones are kept and put
    // back below. Between the two only EXPECT is used: a failed ASSERT would leave the test early
    // with the guide still installed.
    const auto client = Zel::Battle::View::BattleScreenLinks::Installed();
    Zel::Battle::View::BattleScreenLinks::Set(std::make_shared<Guide>());
    EXPECT_GT(sortie->sortHeroes(buttons[0], buttons[1]), 0);  // the guide's hero first
    Zel::Battle::View::BattleScreenLinks::Set(client);
    for (Engine::SceneObject* b : buttons) Engine::SceneObject::Destroy(b);

    world.Tap(world.ViewPart(kMain, "core/tabs/tabSupport"));
    // Drops whatever opening the screen and changing tabs may have sent, so that the count below
    // belongs to the close.
    sent.clear();
    support->ClickClose();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type(), P::ChangeFormationType_Copy);
    // The size is asserted before the entry is read, because reading past the end of a repeated
    // field is not allowed.
    ASSERT_GE(sent[0].formation_size(), 1);
    EXPECT_EQ(sent[0].formation(0), 101u);
    ASSERT_GE(sent[0].assistformation_size(), 2);
    EXPECT_EQ(sent[0].assistformation(1), 24u);
    // Both references are taken before time passes, so the checks below can tell a panel that has
    // shrunk from one that was destroyed.
    Engine::Ref<Engine::SceneObject> core = support->m_goCore;
    Engine::Ref<ArrangeHeroMainView> still(screen);
    world.runtime.Step(0.1, 5);
    ASSERT_NE(core.get(), nullptr);
    // The panel ends at scale 0 but still exists, and the screen around it stays open: closing the
    // panel doesn't close the screen.
    EXPECT_EQ(core->localScale().x, 0.0f);
    EXPECT_NE(still.get(), nullptr);
}

// A model is kept for reuse only with type 0 and enough memory. Type 1, or 999 MB in place of
// 2048, gives a temporary one, and a second request then returns another instance.
TEST(ModelCache, LastingAndTemporaryModels) {
    struct Case {
        int memory;
        uint32_t type;
        bool same;
        // How many models of each kind the cache holds after two requests for the same hero.
        size_t lasting, temporary;
    };
    for (const Case& c :
         std::vector<Case>{{2048, 0, true, 1, 0}, {2048, 1, false, 0, 1}, {999, 0, false, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.memory) + " MB, type " + std::to_string(c.type));
        FormationWorld world(c.memory);
        world.Player(5, {{101, 30}});
        auto* first = world.cache->GetHero(101, c.type);
        auto* second = world.cache->GetHero(101, c.type);
        ASSERT_NE(first, nullptr);
        // The pointers are only compared. In the temporary cases the first model may be gone by
        // now and must not be read.
        EXPECT_EQ(first == second, c.same);
        EXPECT_EQ(world.cache->LastingCount(), c.lasting);
        // Two requests leave one temporary model and not two, so the second request gives up the
        // first one's place.
        EXPECT_EQ(world.cache->TemporaryCount(), c.temporary);
        EXPECT_EQ(Zel::Hero::View::HeroFigure::HeroId(second), 101u);
        // The recall clears the temporary models in every case, also when there were none.
        world.cache->RecallAllHeros();
        EXPECT_EQ(world.cache->TemporaryCount(), 0u);
    }
}

TEST(ModelCache, RemovingAModelDestroysItAndUnknownHeroesGetNone) {
    FormationWorld world;
    world.Player(5, {{101, 30}});
    Engine::Ref<Zel::Battle::Soldier::SoldierInstance> model = world.cache->GetHero(101, 0);
    world.cache->RecallAllHeros();
    // The recall must leave a lasting model alive; otherwise the removal below would have nothing
    // to destroy and would prove nothing.
    ASSERT_TRUE(model);
    world.cache->RemoveHeroModel(101);
    EXPECT_FALSE(model);
    EXPECT_EQ(world.cache->GetHero(555, 0), nullptr);
    // Nothing to compare: the test passes if removing a hero without a model returns quietly.
    world.cache->RemoveHeroModel(555);
}

}  // namespace

namespace {

TEST(SupportBonusView, ShowsTheSavedSupportHeroesAndTheTiers) {
    FormationTest::FormationWorld world;
    // The content's tiers: 1 hero at 30, 2 at 40, 4 at 60, then the end mark.
    struct Case {
        // Hero ids with their levels, in the order in which the rows are expected.
        std::vector<std::pair<uint32_t, uint32_t>> heroes;
        uint32_t next;
        std::string now, later;
    };
    // Levels 20 and 10 don't reach the first tier, so the next one is 1. Four heroes at 70 satisfy
    // the third tier, four at 60, and the next one is 4, the end mark, which is shown as the
    // highest tier reached.
    const std::vector<Case> cases = {
        {{{101, 20}, {102, 10}}, 1, "No bonus yet", "1 support heroes at level 30"},
        {{{101, 70}, {102, 70}, {103, 70}, {104, 70}},
         4,
         "4 support heroes at level 60",
         "Highest tier reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        std::vector<uint32_t> support;
        // Puts an empty seat before every hero, giving {0, 101, 0, 102} for the first case. The
        // view must skip the zeros: it shows two rows, not four.
        for (auto [id, level] : c.heroes) support.insert(support.end(), {0u, id});
        world.Player(30, c.heroes, {101}, support);
        auto* view = world.ui->Open<Zel::Map::View::SupportAssistantView>(
            Zel::Map::View::SupportAssistantView::PrefabPath);
        ASSERT_NE(view, nullptr);
        world.Step();
        ASSERT_NE(view->NextTier(), nullptr);
        EXPECT_EQ(view->NextTier()->id, c.next);
        ASSERT_EQ(view->Rows().size(), c.heroes.size());
        for (size_t i = 0; i < c.heroes.size(); ++i) EXPECT_EQ(view->Rows()[i]->HeroId(), c.heroes[i].first);
        // A tier has two labels, one for a plain hint and one for the requirement, and either may
        // be the one filled. This returns the first that has text.
        auto text = [&](const char* a, const char* b) {
            const std::string t = view->gameObject()->Find(a)->GetComponent<Engine::UILabel>()->text();
            return t.empty() ? view->gameObject()->Find(b)->GetComponent<Engine::UILabel>()->text() : t;
        };
        EXPECT_EQ(text("core/tier1/lbNoDetailHint1", "core/tier1/lbRequireLevel1"), c.now);
        EXPECT_EQ(text("core/tier2/lbNoDetailHint2", "core/tier2/lbRequireLevel2"), c.later);
        // Each tier shown names its bonus; no tier, no bonus text.
        auto effect = [&](const char* path) {
            return view->gameObject()->Find(path)->GetComponent<Engine::UILabel>()->text();
        };
        // Builds the expected text from the tier's own row, with the same helper and switches, and
        // gives an empty string for an id without a row.
        auto bonus = [](uint32_t id) {
            auto row = Zel::Map::Model::CheerData::GetDataById(id);
            return row ? Zel::UI::UIUtil::GetPropertyDataDescribe(&row->pdBaseValue, &row->pdBasePercent,
                                                                  false, false, {}, false, true)
                       : std::string();
        };
        // The last row is the end mark, so a next tier equal to the count means there is no
        // further bonus to name.
        const uint32_t n = Zel::Map::Model::CheerData::GetCount();
        EXPECT_EQ(effect("core/tier1/lbEffect1"), c.next == 1 ? "" : bonus(c.next - 1));
        EXPECT_EQ(effect("core/tier2/lbEffect2"), c.next == n ? "" : bonus(c.next));
        // If the table's bonuses were empty, the two checks above would compare empty strings and
        // pass without testing anything.
        EXPECT_FALSE((c.next == 1 ? bonus(c.next) : bonus(c.next - 1)).empty()) << "the tiers carry bonuses";
        // The dialog is closed so that the next case opens it anew for its own heroes.
        world.ui->Close(Zel::Map::View::SupportAssistantView::PrefabPath, true);
        world.Step();
    }
}

// A support row shows its hero's half body by the hero's body name.
TEST(SupportBonusView, ARowShowsItsHerosHalfBodyByItsBodyName) {
    FormationTest::FormationWorld world;
    auto row = Zel::Hero::Model::HeroData::GetHeroData(101);
    ASSERT_NE(row, nullptr);
    // If the body name were the id itself, the test could not tell which of the two the row uses.
    ASSERT_NE(row->halfBody, "101");
    const std::string material = "texture_hero/" + row->halfBody + "/b0_m";
    ZelTest::Pictures pictures;
    // Only the picture under the body name exists, and it is put in place before the view is
    // opened.
    pictures.Put(material, 64, 64);
    world.Player(30, {{101, 20}}, {}, {101});
    auto* view = world.ui->Open<Zel::Map::View::SupportAssistantView>(
        Zel::Map::View::SupportAssistantView::PrefabPath);
    ASSERT_NE(view, nullptr);
    world.Step();
    ASSERT_EQ(view->Rows().size(), 1u);
    Engine::SceneObject* picture = view->Rows()[0]->gameObject()->Find("texHeroModel");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<Engine::UITexture>()->material(), material);
}

// Rebuilding the bonus view's hero list scrolls it back to its first row.
TEST(SupportBonusView, ARebuiltHeroListStartsAtItsFirstRow) {
    FormationTest::FormationWorld world;
    world.Player(30, {{101, 20}, {102, 10}, {103, 10}}, {101}, {102, 103});
    auto* view = world.ui->Open<Zel::Map::View::SupportAssistantView>(
        Zel::Map::View::SupportAssistantView::PrefabPath);
    ASSERT_NE(view, nullptr);
    world.Step();
    Engine::SceneObject* list = view->gameObject()->Find("core/svHeroes");
    auto* sv = list->GetComponent<Engine::UIScrollView>();
    ASSERT_NE(sv, nullptr);
    sv->ResetPosition();
    // The place the list must return to, read after a reset so that it doesn't depend on how the
    // view left it when it opened.
    const Engine::Vector3 start = list->localPosition();
    sv->MoveRelative({-300, 0, 0});
    // Makes sure the list really moved; otherwise the final comparison would hold without any
    // scrolling back.
    ASSERT_NE(list->localPosition().x, start.x);
    view->RefreshHeroList();
    // Shows that the rebuild gave both rows again and did not return to the start merely because
    // the list was empty.
    ASSERT_EQ(view->Rows().size(), 2u);
    EXPECT_FLOAT_EQ(list->localPosition().x, start.x);
}

}  // namespace

// A panel's hero button shows what seating its hero would gain with the heroes being arranged.
TEST_F(FormationScreen, APanelHeroButtonCountsTheCombinationsAndFatesItsHeroWouldAdd) {
    Open(20, {101});
    struct Case {
        uint32_t hero;
        Zel::Game::EArrangeHeroType type;
        // The expected increments, not totals: what is added to the combinations and fates by
        // seating this one hero.
        int32_t combos, fates;
        bool comboShown, fateShown;
    };
    using T = Zel::Game::EArrangeHeroType;
    // With 101 seated: 102 completes 801 and is named by the idle fates 701 and 702; 103 completes 803 and
    // its own 804 and is named by 702; 101 is seated already; a support button counts no combinations.
    for (const Case& c :
         {Case{102, T::Sortie, 1, 2, true, true}, Case{103, T::Sortie, 2, 1, true, true},
          Case{101, T::Sortie, 0, 0, false, false}, Case{102, T::Support, 0, 2, false, true}}) {
        SCOPED_TRACE(std::to_string(c.hero) + (c.type == T::Support ? " support" : " sortie"));
        Engine::SceneObject* button = Engine::SceneObject::Create("button");
        // The labels are created before the view is added, so that they are there when it looks
        // for its parts.
        for (const char* name : {"m_lbHeroName", "m_lbActivatedComboSkill", "m_lbActivatedFate"})
            Engine::SceneObject::Create(name, button)->AddComponent<Engine::UILabel>();
        auto* view = button->AddComponent<Zel::Map::View::SelectHeroBtnView>();
        view->SetTempletValue(world.heroes->GetHero(c.hero), c.type);
        EXPECT_EQ(view->m_lbHeroName->text(), world.heroes->GetHero(c.hero)->FullName());
        // A value no count can have, so that afterwards it shows whether Refresh wrote the field.
        // It is set for every case because hero 102 appears twice and would keep the count of its
        // first turn.
        world.heroes->GetHero(c.hero)->sortingFateCount = -1;
        view->Refresh(false, false);
        EXPECT_EQ(view->CachedComboSkillIncrement(), c.combos);
        EXPECT_EQ(view->CachedFateIncrement(), c.fates);
        // The list sorts by the count the button found; a hero already seated is not counted at all.
        EXPECT_EQ(world.heroes->GetHero(c.hero)->sortingFateCount, c.hero == 101 ? -1 : c.fates);
        EXPECT_EQ(view->m_lbActivatedComboSkill->gameObject()->activeSelf(), c.comboShown);
        EXPECT_EQ(view->m_lbActivatedFate->gameObject()->activeSelf(), c.fateShown);
        Engine::SceneObject::Destroy(button);
    }
}

namespace {

// A hero not owned shows the soul stones held; its tap opens the ways of getting them, and the count follows
// every item gain while they are shown.
TEST_F(FormationScreen, AHeroNotOwnedShowsItsSoulStonesAndItsWaysOfGettingThem) {
    Zel::Item::RegisterItemViews();
    Zel::Features::LinkCampaign();
    Zel::Features::LinkHeroScreens();
    // The proxy holds the items and is added before the controller; the step then lets both start
    // before the first item arrives.
    auto* items = world.root->AddComponent<Zel::Item::Model::ItemProxy>();
    world.root->AddComponent<Zel::Item::Controller::ItemController>();
    world.Step();
    // Sends an item record as the server would. The number is the new total, not an amount to add:
    // 3 followed by 5 shows 5, not 8.
    auto give = [&](uint32_t id, uint32_t count) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> records;
        P::ItemInfo* r = records.Add();
        r->set_templateid(id);
        r->set_totalnum(count);
        items->AddItem(records);
    };
    give(130002400, 3);  // the soul stones of hero 24
    // Opened after the stones were given, so the first text already comes from a count held before
    // the button existed.
    Open(10, {101, 0, 0, 0, 0, 0});
    Engine::SceneObject* button = HeroButton(24);
    ASSERT_NE(button, nullptr);
    auto* hero = button->GetComponent<Zel::Map::View::ArrangeHeroBtnTemplate>();
    ASSERT_FALSE(hero->IsHave());
    // The number needed is read from the hero's data, so the test doesn't break when the content
    // changes it.
    const auto needed = std::to_string(hero->HeroInfo()->data->heroSoulResData.count);
    EXPECT_EQ(hero->lbChip->text(), "3/" + needed);
    world.Tap(button);
    world.Step(2);
    const std::string ways = "ui/access_way/access_way_view";
    ASSERT_TRUE(world.ui->IsOpening(ways));
    auto* title = world.ViewPart(ways, "core/m_titleLabel")->GetComponent<Engine::UILabel>();
    EXPECT_EQ(title->text(), GameBase::Language::Language::GetLanguageById(136000001));
    // No step follows before the label is read, so the button must take the new count while the
    // item is being added.
    give(130002400, 5);
    EXPECT_EQ(hero->lbChip->text(), "5/" + needed);
    // These links are shared by the whole program. They are cleared first and then linked again;
    // the other way round the clearing would undo the new links.
    Zel::Hero::View::HeroScreenLinks::ResetAll();  // back to the client's start-up wiring
    Zel::Features::LinkHeroScreens();
    Zel::Features::LinkItems();
    Zel::Features::LinkCampaign();  // the client's own links again, for the tests after this one
}

}  // namespace
