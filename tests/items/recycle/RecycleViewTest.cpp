// The recycle screen: its tabs and parts, the selection list, the preview and the resolve.
#include <gtest/gtest.h>

#include "economy/lottery/RecruitPreviewView.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "hero/model/HeroData.h"
#include "heroscreens/view/ClickModelEvent.h"
#include "heroscreens/view/ModelBehavior.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/itembag/SelectNumView.h"
#include "items/recycle/RecycleGetRewardView.h"
#include "items/recycle/RecycleResBase.h"
#include "items/recycle/RecycleResViewHeroAndRecruitToken.h"
#include "items/recycle/RecycleResViewRebirthView.h"
#include "items/recycle/RecycleView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"
#include "items/recycle/SoltTempletView.h"
#include "items/rewards/GetAwardView.h"
#include "tests/items/recycle/RecycleWorld.h"

namespace {

using namespace RecycleTest;
using Zel::Game::ERecycleType;
using Zel::Game::FunctionType;
using Zel::Recycle::Model::RecycleProxy;
using Zel::Recycle::View::RecycleGetRewardView;
using Zel::Recycle::View::RecycleView;
using Zel::Recycle::View::SelectItemView;

// The prefab path is also the key under which the tests find a view, its objects and its texts
// while it is open.
constexpr const char* View = RecycleView::PrefabPath;
constexpr const char* List = SelectItemView::PrefabPath;
constexpr const char* Preview = RecycleGetRewardView::PrefabPath;

// Collects the tab indexes that the screen announces. A notification whose body is not an int32_t
// is passed over.
struct Seen {
    std::vector<int32_t> tabs;
    bool On(Observers::INotification* n) {
        if (auto index = n->Body().As<int32_t>())
            tabs.push_back(*index);
        return true;
    }
};

struct RecycleScreen : ::testing::Test {
    RecycleWorld world;
    Seen seen;

    // Registered before any test opens the screen, so the index announced for the first tab is
    // recorded too.
    RecycleScreen() {
        world.hub->RegisterObserver(RecycleView::NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE,
                                    Observers::NotifyCallback(&seen, &Seen::On));
    }
    // Opens the screen the way the game does, through a function type, and lets one step pass
    // before looking it up.
    RecycleView* OpenBy(FunctionType type) {
        world.game->OpenFunctionWindow(type, 0);
        world.Step();
        return world.ui->Get<RecycleView>(View);
    }
    // Ends in a slash so that a child's path can be appended directly.
    std::string Part(int i) const { return "core/contents/part" + std::to_string(i) + "/"; }
    // A part that cannot be found counts as not shown.
    bool Shown(int part) const {
        Engine::SceneObject* o = world.In(View, "core/contents/part" + std::to_string(part));
        return o && o->activeSelf();
    }
    // Gives one guid per slot in slot order, with 0 for an empty slot. {11, 0, 13, 0, 0} thus
    // means pieces in slots 0 and 2 out of five.
    std::vector<uint64_t> Slots(ERecycleType kind) const {
        std::vector<uint64_t> out;
        for (const auto& [slot, record] : *world.recycle->GetResDic(kind))
            out.push_back(record ? record->guid : 0);
        return out;
    }
    // Makes a record for a single piece: the group of identical pieces holds just its own guid,
    // and one of them is to be recycled.
    static RecycleProxy::Record Piece(uint32_t id, uint64_t guid) {
        auto r = std::make_shared<Zel::Game::RecycleResData>(Zel::Game::EGameResType::EQUIP, id, 1);
        r->guid = guid;
        r->sameResCount = {guid};
        r->recycleCount = 1;
        return r;
    }
    // Writes straight into the model, bypassing the selection list. Slots not named are emptied,
    // so a second call for the same kind replaces the first.
    void Place(ERecycleType kind, std::vector<std::pair<uint32_t, RecycleProxy::Record>> slots) {
        RecycleProxy::SlotMap map;
        for (auto& [slot, record] : slots) map.emplace(slot, record);
        world.recycle->UpdateResolveRes(kind, map, Zel::Game::RecycleSlotCount(kind));
    }
    // Searches the open list by cell id and returns null when the list is closed or offers no such
    // cell. Tests use that null to show that something is not offered.
    Zel::Recycle::View::SelectItemTempletView* Cell(uint64_t id) const {
        auto* list = world.ui->Get<SelectItemView>(List);
        if (!list)
            return nullptr;
        for (const auto& c : list->templetList)
            if (c && c->templetID == id)
                return c.get();
        return nullptr;
    }
    // The fatal check leaves only this helper, not the calling test, which goes on with its next
    // line. Picking a record that is already chosen takes the choice back.
    void Pick(uint64_t id) {
        auto* list = world.ui->Get<SelectItemView>(List);
        ASSERT_TRUE(list) << "no selection list to pick " << id << " from";
        list->SelectHandler(id);
        world.Step();
    }
    // Plays the server's answer to a look request. Each tuple is type, id and count; a ret other
    // than 0 makes it a refusal.
    void Look(std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> sources, uint32_t ret = 0) {
        P::LOBBY2CLIENT_ResolveLook_Ret msg;
        msg.set_ret(ret);
        for (auto [t, id, n] : sources) {
            P::ClientSource* s = msg.add_sources();
            s->set_sourcetype(t);
            s->set_sourceid(id);
            s->set_sourcenum(n);
        }
        world.Deliver(P::LOBBY2CLIENT_RESOLVELOOK_RET, msg);
        world.Step();
    }
    // Plays the server's answer to a resolve request. Only an accepted one brings a reward.
    void Resolved(uint32_t ret) {
        P::LOBBY2CLIENT_ResolveRet msg;
        msg.set_ret(ret);
        if (ret == 0) {
            P::ClientSource* s = msg.add_sources();
            s->set_sourcetype(2);
            s->set_sourceid(5001);
            s->set_sourcenum(6);
        }
        world.Deliver(P::LOBBY2CLIENT_RESOLVERET, msg);
        world.Step();
    }
    // Unworn pieces of the demo: blue 3101, green 3102, purple 3001, a treasure and one that cannot be
    // recycled.
    void Equipment() {
        // The second number of each piece is its guid. Slots, cells and equipment requests refer
        // to pieces by these values, 11 to 16, and not by template id.
        world.Login({}, {},
                    {RecycleWorld::PieceRecord(3101, 11), RecycleWorld::PieceRecord(3102, 12),
                     RecycleWorld::PieceRecord(3001, 13), RecycleWorld::PieceRecord(3103, 14),
                     RecycleWorld::PieceRecord(3104, 15), RecycleWorld::PieceRecord(3003, 16)});
    }
};

// Two function types may lead to the same tab: Recycle and RecruitmentOrderResolve both open tab
// 0.
TEST_F(RecycleScreen, TheFunctionWindowChoosesTheTab) {
    struct Case {
        FunctionType type;
        int tab;
    };
    for (const Case& c : {Case{FunctionType::Recycle, 0}, Case{FunctionType::EquipResolve, 1},
                          Case{FunctionType::RecruitmentOrderResolve, 0}, Case{FunctionType::HeroReborn, 2},
                          Case{FunctionType::Equip_New_Rebirth, 3}}) {
        // Cleared for each case, so the check below also proves that one opening announces its tab
        // exactly once.
        seen.tabs.clear();
        ASSERT_TRUE(OpenBy(c.type)) << static_cast<int>(c.type);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown(i), i == c.tab) << static_cast<int>(c.type) << " part " << i;
        EXPECT_EQ(seen.tabs, std::vector<int32_t>{c.tab});
        // Tabs 2 and 3 share the rebirth look. HeroReborn gives tab 2, so the second background is
        // on, the fire is off and the button reads 10710014; EquipResolve gives tab 1 and the
        // reverse, with 10710004.
        const bool rebirth = c.tab >= 2;
        EXPECT_EQ(world.In(View, "core/bgTexture2")->activeSelf(), rebirth);
        EXPECT_EQ(world.In(View, "core/fireEffect")->activeSelf(), !rebirth);
        EXPECT_EQ(world.Text(View, Part(c.tab) + "btnResolve"),
                  RecycleWorld::Word(rebirth ? 10710014 : 10710004));
        // Closing makes the next case go through a full opening instead of meeting a screen that
        // already shows another tab.
        world.ui->Close(View, true);
        world.Step();
    }
}

// Slots 0 and 3 are filled beforehand. The one candidate, 12, goes into slot 1, the first empty
// one, and neither filled slot is touched.
TEST_F(RecycleScreen, AutoAddTakesTheLastCandidatesAndKeepsFilledSlots) {
    Equipment();
    OpenBy(FunctionType::EquipResolve);
    Place(ERecycleType::EquipNew, {{0, Piece(3101, 11)}, {3, Piece(3001, 13)}});
    EXPECT_TRUE(world.Press(View, Part(1) + "btnAutoAdd"));
    // Below purple and not yet chosen: only the green piece; treasures and pieces that cannot be recycled
    // are no candidates.
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{11, 12, 0, 13, 0}));
    // A filled slot shows its remove mark; an empty one does not.
    EXPECT_TRUE(world.In(View, Part(1) + "slots/slot1/close")->activeSelf());
    EXPECT_FALSE(world.In(View, Part(1) + "slots/slot2/close")->activeSelf());
    // Two slots are still empty, but 12 is now in use and no candidate is left. The message
    // therefore depends on the candidates, not on free slots.
    world.Press(View, Part(1) + "btnAutoAdd");
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{RecycleWorld::Word(10710027)});
}

// Follows one resolve from button to reward: look request, preview, confirmation, resolve request,
// then two delays before the award view appears.
TEST_F(RecycleScreen, AResolveLooksPreviewsAndSendsTheSameListOnConfirm) {
    Equipment();
    OpenBy(FunctionType::EquipResolve);
    Place(ERecycleType::EquipNew, {{0, Piece(3101, 11)}, {2, Piece(3001, 13)}});
    world.Press(View, Part(1) + "btnResolve");
    // The mask stays up from the request until its reply, which keeps the player from pressing on
    // in between.
    EXPECT_TRUE(world.Masked());
    auto looks = world.Sent<P::CLIENT2LOBBY_ResolveLook_Req>();
    ASSERT_EQ(looks.size(), 1u);
    // Empty slots are left out of the request: slots 0 and 2 become items 0 and 1. The id sent is
    // the guid, 11, and not the template id, 3101.
    ASSERT_EQ(looks[0]->items_size(), 2);
    EXPECT_EQ(looks[0]->items(0).type(), P::EResolveType_Equip);
    EXPECT_EQ(looks[0]->items(0).id(), 11u);
    EXPECT_EQ(looks[0]->items(1).id(), 13u);

    // Of the three sources one has count 0, so the preview builds two entries.
    Look({{2, 5001, 4}, {1, 103, 0}, {1, 103, 90}});
    EXPECT_FALSE(world.Masked());
    ASSERT_TRUE(world.Open(Preview));
    auto* preview = world.ui->Get<RecycleGetRewardView>(Preview);
    EXPECT_EQ(preview->templateList.size(), 2u) << "entries of count 0 are not shown";
    EXPECT_EQ(world.Text(Preview, "core/hint"), RecycleWorld::Word(10710019)) << "a purple piece is chosen";
    EXPECT_TRUE(world.In(Preview, "core/hint")->activeSelf());

    // Confirming sends the list that was previewed, closes the preview and raises the mask again,
    // now for the resolve reply.
    EXPECT_TRUE(world.Press(Preview, "core/btnConfirm"));
    auto resolves = world.Sent<P::CLIENT2LOBBY_ResolveReq>();
    ASSERT_EQ(resolves.size(), 1u);
    ASSERT_EQ(resolves[0]->items_size(), 2);
    EXPECT_EQ(resolves[0]->items(1).id(), 13u);
    EXPECT_FALSE(world.Open(Preview));
    EXPECT_TRUE(world.Masked());

    // An accepted reply does not empty the slots at once. They still hold 11 and 13 after the step
    // inside Resolved and are cleared once 0.2 s have passed.
    Resolved(0);
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{11, 0, 13, 0, 0})) << "not before 0.2 s";
    world.Step(0.21);
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{0, 0, 0, 0, 0}));
    // Emptying the slots and showing the reward are separate stages. The award view is still
    // closed here and opens only after a further 0.21 s and one more step.
    EXPECT_FALSE(world.Open(Zel::GetAward::View::GetAwardView::PrefabPath));
    world.Step(0.21);
    world.Step();
    EXPECT_TRUE(world.Open(Zel::GetAward::View::GetAwardView::PrefabPath));
}

// The look request is only a question, so cancelling after it must leave both the server and the
// slots as they were.
TEST_F(RecycleScreen, CancelSendsNothingAndKeepsTheSlots) {
    Equipment();
    OpenBy(FunctionType::EquipResolve);
    Place(ERecycleType::EquipNew, {{0, Piece(3101, 11)}});
    world.Press(View, Part(1) + "btnResolve");
    Look({{2, 5001, 2}});
    EXPECT_FALSE(world.In(Preview, "core/hint")->activeSelf()) << "a blue piece is no warning";
    world.Press(Preview, "core/btnCancel");
    // A whole second is longer than the delay after an accepted resolve, so a late emptying or
    // request would show up below.
    world.Step(1.0);
    EXPECT_FALSE(world.Open(Preview));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ResolveReq>().empty());
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{11, 0, 0, 0, 0}));
    // Sent returns everything sent so far: the first look and this one make two. A cancelled
    // preview does not block the button.
    world.Press(View, Part(1) + "btnResolve");
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ResolveLook_Req>().size(), 2u);
}

// The server may refuse at either stage, the look or the resolve. In both cases the piece stays in
// its slot and the player can act again.
TEST_F(RecycleScreen, RefusedRepliesKeepTheSlotsAndLiftTheMask) {
    Equipment();
    OpenBy(FunctionType::EquipResolve);
    Place(ERecycleType::EquipNew, {{0, Piece(3101, 11)}});
    world.Press(View, Part(1) + "btnResolve");
    Look({}, 10710025);
    EXPECT_FALSE(world.Masked());
    EXPECT_FALSE(world.Open(Preview));
    // The second press also shows that a refused look leaves the button usable; without a new
    // request there would be no preview to confirm.
    world.Press(View, Part(1) + "btnResolve");
    Look({{2, 5001, 2}});
    world.Press(Preview, "core/btnConfirm");
    Resolved(10710025);
    // Waits well past the 0.2 s after which an accepted resolve empties the slots, so the checks
    // below cover delayed effects too.
    world.Step(1.0);
    EXPECT_FALSE(world.Masked());
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{11, 0, 0, 0, 0}));
    EXPECT_FALSE(world.Open(Zel::GetAward::View::GetAwardView::PrefabPath));
}

// Choices do not outlive the tab they were made on. Otherwise pieces the player no longer sees
// could be carried into a later resolve.
TEST_F(RecycleScreen, LeavingATabEmptiesItsSlotsAndClosingEmptiesAll) {
    Equipment();
    auto* view = OpenBy(FunctionType::EquipResolve);
    Place(ERecycleType::EquipNew, {{0, Piece(3101, 11)}, {1, Piece(3102, 12)}, {2, Piece(3001, 13)}});
    // Filled while its own tab is not shown, and checked only after the screen is closed.
    Place(ERecycleType::EquipNewRebirth, {{0, Piece(3101, 11)}});
    view->toggleList[0]->value(true);
    world.Step();
    EXPECT_EQ(seen.tabs, (std::vector<int32_t>{1, 0}));
    // Coming back to tab 1 shows the result of having left it: five empty slots, with the plus
    // mark in place of the remove mark.
    view->toggleList[1]->value(true);
    world.Step();
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(world.In(View, Part(1) + "slots/slot0/close")->activeSelf());
    EXPECT_TRUE(world.In(View, Part(1) + "slots/slot0/plus")->activeSelf());
    // The slot's plus and remove marks are the layout's two sprites.
    const auto* slot = view->contentsList[1]->soltList[0].get();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->plus.get(),
              world.In(View, Part(1) + "slots/slot0/plus")->GetComponent<Engine::UISprite>());
    EXPECT_EQ(slot->close.get(),
              world.In(View, Part(1) + "slots/slot0/close")->GetComponent<Engine::UISprite>());
    world.ui->Close(View, true);
    world.Step();
    EXPECT_TRUE(world.recycle->GetResDicValueList(ERecycleType::EquipNewRebirth)->empty());
}

// The list is applied as a whole when it closes: records still chosen keep their slots, unchosen
// ones are taken out, and new ones fill the gaps starting at the tapped slot.
TEST_F(RecycleScreen, ChosenRecordsFillEmptySlotsFromTheTappedOneAndUnchosenOnesLeave) {
    Equipment();
    OpenBy(FunctionType::EquipResolve);
    Place(ERecycleType::EquipNew, {{0, Piece(3101, 11)}, {2, Piece(3102, 12)}});
    // The tapped slot decides where filling starts. The slots now read 11, 0, 12, 0, 0.
    EXPECT_TRUE(world.Press(View, Part(1) + "slots/slot1/plus"));
    ASSERT_TRUE(world.Open(List));
    ASSERT_TRUE(Cell(11) && Cell(12) && Cell(13) && Cell(16));
    EXPECT_TRUE(Cell(11)->IsSelected()) << "what the slots hold is shown as chosen";
    ASSERT_TRUE(Cell(11)->selectIcon);
    EXPECT_EQ(Cell(11)->selectIcon->gameObject(), Cell(11)->gameObject()->Find("selectIcon"))
        << "the mark is the cell's own sprite";
    EXPECT_FALSE(Cell(13)->selectIcon->gameObject()->activeSelf());
    Pick(13);
    Pick(16);
    // From slot 1 on, 13 takes slot 1; slot 2 is held by 12, so 16 goes on to slot 3. Slots 0 and
    // 2 do not move.
    world.Press(List, "core/btnConfirm");
    world.Step(1.0);
    EXPECT_FALSE(world.Open(List));
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{11, 13, 12, 16, 0}));

    // From slot 4, a record no longer chosen leaves its slot and new ones wrap round.
    world.Press(View, Part(1) + "slots/slot4/plus");
    // 11 is already chosen, so this pick removes the choice. The others stay where they are and do
    // not close up over the empty slot 0.
    Pick(11);
    // Closing the list directly applies the choice just as its confirm button does; it is not a
    // cancel.
    world.ui->Get<SelectItemView>(List)->RealClose();
    world.Step();
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{0, 13, 12, 16, 0}));
}

// An empty choice is a valid result and is applied like any other. Slot 3 loses its piece although
// the list was opened from slot 0.
TEST_F(RecycleScreen, ClosingTheListWithNothingChosenEmptiesTheSlots) {
    Equipment();
    OpenBy(FunctionType::EquipResolve);
    Place(ERecycleType::EquipNew, {{3, Piece(3101, 11)}});
    world.Press(View, Part(1) + "slots/slot0/plus");
    Pick(11);
    world.ui->Get<SelectItemView>(List)->RealClose();
    world.Step();
    EXPECT_EQ(Slots(ERecycleType::EquipNew), (std::vector<uint64_t>{0, 0, 0, 0, 0}));
}

// Pieces 21, 22 and 23 are alike and share one cell. 24 has the same template but is strengthened,
// so it must not be merged, or it could be given up by number without the player noticing.
TEST_F(RecycleScreen, IdenticalUnworkedPiecesFormOneGroupDecomposedByTheNumberPicked) {
    world.Login({}, {},
                {RecycleWorld::PieceRecord(3101, 21), RecycleWorld::PieceRecord(3101, 22),
                 RecycleWorld::PieceRecord(3101, 23), RecycleWorld::PieceRecord(3101, 24, 2)});
    OpenBy(FunctionType::EquipResolve);
    world.Press(View, Part(1) + "slots/slot0/plus");
    auto* list = world.ui->Get<SelectItemView>(List);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->templetList.size(), 2u);
    EXPECT_EQ(list->templetList[0]->CurrRes()->guid, 24u) << "the strengthened piece stands alone, first";
    EXPECT_EQ(list->templetList[0]->CurrRes()->sameResCount.size(), 1u);
    // The group's id is read from its cell, so the test does not depend on which id a group is
    // given.
    const uint64_t group = list->templetList[1]->templetID;
    EXPECT_EQ(list->templetList[1]->CurrRes()->sameResCount.size(), 3u);
    Pick(group);
    auto* picker =
        world.ui->Get<Zel::Item::View::ItemMultiUseView>(Zel::Item::View::ItemMultiUseView::PrefabPath);
    ASSERT_TRUE(picker) << "a group asks for the number";
    ASSERT_TRUE(picker->selectNum);
    // The number that can be picked is capped by the size of the group, here three.
    EXPECT_EQ(picker->selectNum->maxLimit, 3);
    // Sets the number as the player would and then confirms it. The group becomes chosen only
    // through this second view.
    picker->selectNum->resultNum = 2;
    picker->ClickUseMulti();
    world.Step();
    EXPECT_EQ(list->templetList[1]->CurrRes()->recycleCount, 2u);
    EXPECT_TRUE(list->templetList[1]->IsSelected());
    list->RealClose();
    world.Step();
    world.Press(View, Part(1) + "btnResolve");
    auto looks = world.Sent<P::CLIENT2LOBBY_ResolveLook_Req>();
    ASSERT_EQ(looks.size(), 1u);
    // One slot produces several items here: a group of three with a recycle count of 2 is sent as
    // two separate pieces, each typed as equipment.
    ASSERT_EQ(looks[0]->items_size(), 2);
    for (const auto& item : looks[0]->items()) EXPECT_EQ(item.type(), P::EResolveType_Equip);
}

// A stack of soul stones is chosen by a tap, with no number picker, and decomposed whole.
TEST_F(RecycleScreen, TheTokenPartOffersTokensAndDecomposesAWholeSoulStack) {
    // The stack of 12 is the amount that has to reach the request in full. Hero 102 is put in the
    // formation next, so that one hero is barred and 104 is not.
    world.Login({{31010201, 12}, {141000100, 3}, {141000500, 1}}, {{102, 1}, {104, 3}});
    world.game->SetFormation({102});
    OpenBy(FunctionType::Recycle);
    world.Press(View, Part(0) + "slots/slot0/plus");
    ASSERT_TRUE(world.Open(List));
    // One list mixes heroes and items. Heroes are found by template id and items by item id.
    EXPECT_TRUE(Cell(104)) << "a hero outside the formations";
    EXPECT_FALSE(Cell(102)) << "a hero of the formation";
    EXPECT_TRUE(Cell(141000100)) << "recruit tokens, as the auto-add takes them";
    Pick(31010201);
    world.Step();
    EXPECT_FALSE(world.ui->Get(Zel::Item::View::ItemMultiUseView::PrefabPath)) << "no number picker";
    EXPECT_FALSE(world.Masked());
    // Chosen after the soul stones, so it takes the next slot and comes second in the request.
    Pick(104);
    world.ui->Get<SelectItemView>(List)->RealClose();
    world.Step();
    world.Press(View, Part(0) + "btnResolve");
    auto looks = world.Sent<P::CLIENT2LOBBY_ResolveLook_Req>();
    ASSERT_EQ(looks.size(), 1u);
    ASSERT_EQ(looks[0]->items_size(), 2);
    // Each record gets its own resolve type: soul stones go out as HeroCard with the size of the
    // stack, a hero as HeroDel with the number 1.
    EXPECT_EQ(looks[0]->items(0).type(), P::EResolveType_HeroCard);
    EXPECT_EQ(looks[0]->items(0).id(), 31010201u);
    EXPECT_EQ(looks[0]->items(0).num(), 12u) << "the whole stack";
    EXPECT_EQ(looks[0]->items(1).type(), P::EResolveType_HeroDel);
    EXPECT_EQ(looks[0]->items(1).id(), 104u);
    EXPECT_EQ(looks[0]->items(1).num(), 1u);
}

// Each kind of token takes one slot whatever its count: three of 141000100 and two of 141000200
// fill two slots, and three stay empty.
TEST_F(RecycleScreen, TokenAutoAddSkipsOrangeTokensAndTokensInASlot) {
    world.Login({{141000100, 3}, {141000200, 2}, {141000500, 1}});
    OpenBy(FunctionType::Recycle);
    world.Press(View, Part(0) + "btnAutoAdd");
    std::vector<uint64_t> slots = Slots(ERecycleType::HeroAndRecruitToken);
    // Sorted because the test does not fix which slot each token lands in.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<uint64_t>{0, 0, 0, 141000100, 141000200}));
    // Nothing new is left to add, since 141000500 is skipped and the other two are in slots. This
    // tab has its own message, 10710028, not the 10710027 of the equipment tab.
    world.Press(View, Part(0) + "btnAutoAdd");
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{RecycleWorld::Word(10710028)});
}

TEST_F(RecycleScreen, ARebirthNeedsItsDiamondItems) {
    // 30 diamond items: enough for an equipment rebirth (20), not for a hero's (50).
    world.Login({{125021510, 30}}, {{104, 5}}, {RecycleWorld::PieceRecord(3101, 31, 4)});
    OpenBy(FunctionType::HeroReborn);
    // The price is shown before a hero has been chosen.
    EXPECT_EQ(world.Text(View, Part(2) + "cost/needResCount"), "50");
    EXPECT_TRUE(world.In(View, Part(2) + "addButton")->activeSelf());
    world.Press(View, Part(2) + "addButton");
    auto* list = world.ui->Get<SelectItemView>(List);
    ASSERT_TRUE(list);
    Pick(104);
    // With one slot there is nothing more to choose, so the pick itself applies and closes the
    // list; no confirmation follows.
    EXPECT_FALSE(world.Open(List)) << "a single slot closes the list once chosen";
    auto* part =
        world.In(View, "core/contents/part2")->GetComponent<Zel::Recycle::View::RecycleResViewRebirthView>();
    ASSERT_TRUE(part->Hero());
    EXPECT_EQ(part->Hero()->TemplateId(), 104u);
    EXPECT_FALSE(world.In(View, Part(2) + "addButton")->activeSelf());
    EXPECT_FALSE(world.In(View, Part(2) + "modelContianer")->children().empty());
    // The 5 is the second number of hero 104 in the login; the remaining values are 0 as nothing
    // else was given.
    EXPECT_EQ(world.Text(View, Part(2) + "infoBg/heroBaseInfo"),
              GameBase::Language::Language::GetLanguageById(10710023, 5u, 0u, 0u));
    // 30 items do not cover the price of 50, so the part stops before asking the server at all.
    world.Press(View, Part(2) + "btnResolve");
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ResolveLook_Req>().empty());
    // The lack of diamond items is routed to its tips, which cover the screen until closed.
    const std::vector<std::string> covering = world.ui->OpenViews();
    EXPECT_GT(covering.size(), 1u);
    for (const std::string& path : covering)
        if (path != View)
            world.ui->Close(path, true);
    world.Step();

    // The same 30 items now meet a price of 20. The one look request found below is therefore the
    // equipment's, which also confirms that the hero's was never sent.
    world.ui->Get<RecycleView>(View)->toggleList[3]->value(true);
    world.Step();
    world.Press(View, Part(3) + "slots/slot0/plus");
    Pick(31);
    world.Press(View, Part(3) + "btnResolve");
    auto looks = world.Sent<P::CLIENT2LOBBY_ResolveLook_Req>();
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0]->items(0).type(), P::EResolveType_EquipReset);
    EXPECT_EQ(world.Text(View, Part(3) + "infoBg/equipNewBaseInfo"),
              GameBase::Language::Language::GetLanguageById(10710065, 4u, 0u));
}

// The chosen hero's figure reports taps to the part's hero action; a figure made before the action was set
// runs nothing.
TEST_F(RecycleScreen, TheRebirthFigureTakesTapsAndRunsTheHeroAction) {
    world.Login({}, {{104, 5}}, {});
    OpenBy(FunctionType::HeroReborn);
    auto* part =
        world.In(View, "core/contents/part2")->GetComponent<Zel::Recycle::View::RecycleResViewRebirthView>();
    ASSERT_TRUE(part);
    // Looks the figure up anew on each call, because taking the hero out removes the figure and
    // choosing one again makes another. A pointer kept across that would no longer be valid.
    const auto figure = [&]() -> Zel::Hero::ModelBehavior* {
        Engine::SceneObject* stand = world.In(View, Part(2) + "modelContianer");
        return stand ? stand->GetComponentInChildren<Zel::Hero::ModelBehavior>(true) : nullptr;
    };
    world.Press(View, Part(2) + "addButton");
    Pick(104);
    ASSERT_NE(figure(), nullptr);
    ASSERT_NE(dynamic_cast<Zel::Hero::ClickModelEvent*>(figure()), nullptr);
    figure()->ClickBehavior();  // no action set: nothing to run, nothing breaks

    int taps = 0;
    // Set after the first figure was made, so the hero has to be removed and chosen again to get a
    // figure that knows the action.
    part->heroEvent = [&] { ++taps; };
    // Slot 0 is the only slot of this part. Once it is empty, both the hero and its figure must be
    // gone.
    part->ClickRemoveHandler(0);
    world.Step();
    ASSERT_FALSE(part->Hero());
    EXPECT_EQ(figure(), nullptr);
    world.Press(View, Part(2) + "addButton");
    Pick(104);
    ASSERT_TRUE(part->Hero());
    ASSERT_NE(figure(), nullptr);
    // The tap reaches the figure as the hero input delivers it: through the figure behaviour.
    figure()->ClickBehavior();
    // Taps are not merged or used up: two taps run the action twice.
    figure()->ClickBehavior();
    EXPECT_EQ(taps, 2);
}

// HintWord goes through the records in order and each hit replaces the one before, except that the
// soul of a hero on sortie ends the search. Reordering the records can therefore change the
// warning.
TEST_F(RecycleScreen, TheWarningNamesTheLastHitUntilAStoppingOne) {
    // The records built below carry no stars and no formation, so the six stars of 103 and the
    // sortie of 102 come from this set-up.
    world.Login({{141000300, 1}, {31010201, 1}}, {{103, 1, 0, 6}, {105, 1}});
    world.game->SetFormation({102});
    auto item = [](uint32_t id) {
        auto r = std::make_shared<Zel::Game::RecycleResData>(Zel::Game::EGameResType::ITEM, id, 1);
        r->guid = id;
        return r;
    };
    auto hero = [](uint32_t id) {
        auto r = std::make_shared<Zel::Game::RecycleResData>(Zel::Game::EGameResType::HERO, id, 1);
        r->guid = id;
        return r;
    };
    struct Case {
        const char* name;
        ERecycleType kind;
        std::vector<RecycleProxy::Record> records;
        uint32_t word;
    };
    // The token alone would give 10710020 and the six-star hero 10710055; whichever comes last is
    // named. With the soul stone first the answer stays 10710021 although hero 103 follows.
    // Rebirth goes by base star instead, so 103 gives 10710022 there.
    const Case cases[] = {
        {"token then six-star hero",
         ERecycleType::HeroAndRecruitToken,
         {item(141000300), hero(103)},
         10710055},
        {"six-star hero then token",
         ERecycleType::HeroAndRecruitToken,
         {hero(103), item(141000300)},
         10710020},
        {"soul of a sortie hero stops",
         ERecycleType::HeroAndRecruitToken,
         {item(31010201), hero(103)},
         10710021},
        {"plain hero", ERecycleType::HeroAndRecruitToken, {hero(105)}, 0},
        {"rebirth of base star 3", ERecycleType::HeroRebirth, {hero(105)}, 0},
        {"rebirth of base star 5", ERecycleType::HeroRebirth, {hero(103)}, 10710022},
    };
    // A word of 0 means that there is nothing to warn about.
    for (const Case& c : cases)
        EXPECT_EQ(RecycleGetRewardView::HintWord(c.kind, c.records), c.word) << c.name;
}

}  // namespace

namespace {

// The red point must follow the bag while the screen stays open, without a change of tab or a new
// opening.
TEST_F(RecycleScreen, TheTokenTabsRedPointFollowsTheTokensWhileOpen) {
    world.Login({{141000100, 1}});
    OpenBy(FunctionType::Recycle);
    EXPECT_TRUE(world.In(View, "core/tabs/tab0/tip")->activeSelf());
    P::LOBBY2CLIENT_ReduceThings used;
    P::ItemInfo* r = used.add_items();
    r->set_templateid(141000100);
    // This is the amount that remains, not the amount taken away. With 0 left the tab has nothing
    // to point at.
    r->set_totalnum(0);
    world.Deliver(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, used);
    world.Step();
    EXPECT_FALSE(world.In(View, "core/tabs/tab0/tip")->activeSelf());
}

// Clicks of the interface sound so far.
size_t Clicks() {
    // Both the sound kind and the name must match; each comparison adds 0 or 1 to the count.
    size_t n = 0;
    for (const auto& e : Engine::AudioSink::Get().record())
        n += e.kind == Engine::AudioSink::Kind::UI && e.name == "sound/ui/on";
    return n;
}

TEST_F(RecycleScreen, TheFirstTabIsChosenSilentlyAndEachLaterSwitchClicks) {
    RecycleView* view = OpenBy(FunctionType::Recycle);
    ASSERT_NE(view, nullptr);
    // Taken after opening as the baseline, so the later checks measure only what each switch adds.
    const size_t opened = Clicks();
    EXPECT_EQ(seen.tabs, std::vector<int32_t>{0});
    ASSERT_EQ(view->toggleList.size(), 4u);
    // A switch turns one toggle on and another off, yet the count may rise by one only: the toggle
    // being turned off must stay silent.
    view->toggleList[2]->value(true);
    world.Step();
    EXPECT_EQ(Clicks(), opened + 1) << "a switch of the player's clicks";
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(0));
    view->toggleList[1]->value(true);
    world.Step();
    EXPECT_EQ(Clicks(), opened + 2);
    // Each switch is announced once and in order, beginning with the tab chosen at opening.
    EXPECT_EQ(seen.tabs, (std::vector<int32_t>{0, 2, 1}));
}

// The preview borrows the recruit screen's view, so what matters is the list handed to it: which
// heroes are in it and in what order.
TEST_F(RecycleScreen, TheHeroPreviewShowsTheTeamHeroesStrongestFirstInTheRecruitPreview) {
    ASSERT_TRUE(OpenBy(FunctionType::Recycle));
    auto* part = world.In(View, "core/contents/part0")
                     ->GetComponent<Zel::Recycle::View::RecycleResViewHeroAndRecruitToken>();
    ASSERT_NE(part, nullptr);
    part->ClickHeroPreviewHandler();
    world.Step();
    auto* preview = world.ui->Get<Zel::Lottery::View::RecruitPreviewView>(
        Zel::Lottery::View::RecruitPreviewView::PrefabPath);
    ASSERT_NE(preview, nullptr);
    const auto& heroes = preview->HeroDataList();
    // Counts the expected heroes from the hero table itself, passing over empty rows, and the
    // check below pins that number to 4 so that an empty table cannot pass.
    size_t team = 0;
    for (const auto& [id, row] : Zel::Hero::Model::HeroData::GetHeroDataDic())
        team += row && row->isShowInTeam;
    ASSERT_EQ(team, 4u) << "the fixture shows four of its five heroes in teams";
    EXPECT_EQ(heroes.size(), team) << "every hero shown in teams, and only those";
    for (const auto& h : heroes) EXPECT_TRUE(h->isShowInTeam) << h->id;
    // Without a difference in stars the order check below would hold for any arrangement.
    EXPECT_NE(heroes.front()->baseStar, heroes.back()->baseStar) << "the demo heroes differ in stars";
    // Compares each hero with the one before it. Equal stars are allowed, so the order among
    // heroes of the same rank is left open.
    for (size_t i = 1; i < heroes.size(); ++i)
        EXPECT_GE(heroes[i - 1]->baseStar, heroes[i]->baseStar) << "at " << i;
}

}  // namespace
