// The recycle model, its rules and its server dialogue.
#include <gtest/gtest.h>

#include "items/recycle/RecycleController.h"
#include "items/recycle/RecycleProxy.h"
#include "items/recycle/RecycleUtil.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace RecycleTest;
using Zel::Game::ERecycleType;
using Zel::Recycle::RecycleUtil;
using Zel::Recycle::Model::RecycleProxy;

// Each test builds a new RecycleWorld and notes the kind of every reset and preview event in the
// order raised, so a test can check both which kinds were announced and how often.
struct RecycleModel : ::testing::Test {
    RecycleWorld world;
    std::vector<ERecycleType> resets;
    std::vector<ERecycleType> previews;

    // The handlers are registered under the fixture's address, the key by which TearDown takes
    // them out again.
    void SetUp() override {
        world.recycle->resetRecycleResHandler.Add(
            this, [this](ERecycleType t, const RecycleProxy::SlotMap&) { resets.push_back(t); });
        world.recycle->recyclePreviewResHandler.Add(
            this,
            [this](ERecycleType t, const std::vector<Zel::Game::GameResData>&) { previews.push_back(t); });
    }
    // The lambdas capture this, so they must be gone before the fixture is destroyed. The world
    // member is still alive here, as members are destroyed only after TearDown.
    void TearDown() override {
        world.recycle->resetRecycleResHandler.RemoveAll(this);
        world.recycle->recyclePreviewResHandler.RemoveAll(this);
    }
    // The guid repeats the template id, which is enough to tell records apart in these tests.
    static RecycleProxy::Record Record(uint32_t id) {
        auto r = std::make_shared<Zel::Game::RecycleResData>(Zel::Game::EGameResType::ITEM, id, 1);
        r->guid = id;
        return r;
    }
    // Keeps the order of the list, so comparing the result with a vector checks the sorting as
    // well as the choice of heroes.
    std::vector<uint32_t> Heroes(const std::vector<RecycleUtil::HeroPtr>& list) {
        std::vector<uint32_t> out;
        for (const auto& h : list) out.push_back(h->TemplateId());
        return out;
    }
};

// Two views of the same slots are compared: the value list leaves empty slots out, while the map
// keeps a key for each. EquipNew therefore has an empty list but five map entries.
TEST_F(RecycleModel, EveryKindStartsWithItsEmptySlots) {
    for (ERecycleType kind : {ERecycleType::Null, ERecycleType::EquipNew, ERecycleType::HeroRebirth}) {
        auto list = world.recycle->GetResDicValueList(kind);
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->empty());
    }
    EXPECT_EQ(world.recycle->GetResDic(ERecycleType::EquipNew)->size(), 5u);
    EXPECT_EQ(world.recycle->GetResDic(ERecycleType::HeroRebirth)->size(), 1u);
    EXPECT_TRUE(world.recycle->GetResDic(ERecycleType::Null)->empty());
    // A kind the model does not know yields a null list, unlike Null, whose list exists and is
    // empty. A caller has to test the pointer before using it.
    EXPECT_FALSE(world.recycle->GetResDicValueList(static_cast<ERecycleType>(9)));
}

// An update replaces the whole set of slots and does not merge. After the second call slots 0 and
// 3 are empty again, although the first call filled them and the second never mentions them.
TEST_F(RecycleModel, AnUpdateEmptiesTheSlotsItDoesNotName) {
    RecycleProxy::SlotMap first;
    first.emplace(0, Record(1));
    first.emplace(3, Record(4));
    world.recycle->UpdateResolveRes(ERecycleType::EquipNew, first, 5);
    RecycleProxy::SlotMap second;
    second.emplace(2, Record(3));
    world.recycle->UpdateResolveRes(ERecycleType::EquipNew, second, 5);
    const RecycleProxy::SlotMap& slots = *world.recycle->GetResDic(ERecycleType::EquipNew);
    ASSERT_EQ(slots.size(), 5u);
    uint32_t key = 0;
    // The running key demands slots 0 to 4 in rising order without a gap; only slot 2 may hold a
    // record.
    for (const auto& [slot, record] : slots) {
        EXPECT_EQ(slot, key++) << "slot 0 is enumerated first";
        EXPECT_EQ(record != nullptr, slot == 2) << slot;
    }
    // One event per update, even though the first one wrote into slots that were all empty.
    EXPECT_EQ(resets, (std::vector<ERecycleType>{ERecycleType::EquipNew, ERecycleType::EquipNew}));
}

// ResetRecycleResByType and Clear both empty slots, but only the first announces it. Code that
// relies on the reset event to redraw will not hear of a Clear.
TEST_F(RecycleModel, ResetEmptiesTheRebirthSlotOnceAndClearRaisesNothing) {
    RecycleProxy::SlotMap one;
    one.emplace(0, Record(7));
    world.recycle->UpdateResolveRes(ERecycleType::HeroRebirth, one, 1);
    // Drops the event raised by filling the slot, so that the next check counts the reset alone.
    resets.clear();
    world.recycle->ResetRecycleResByType(ERecycleType::HeroRebirth, 1);
    EXPECT_EQ(resets, std::vector<ERecycleType>{ERecycleType::HeroRebirth});
    EXPECT_TRUE(world.recycle->GetResDicValueList(ERecycleType::HeroRebirth)->empty());
    // Gives Clear a filled slot to empty. Afterwards the value list is empty but the five keys
    // remain, so slots can still be enumerated.
    world.recycle->UpdateResolveRes(ERecycleType::EquipNew, one, 5);
    resets.clear();
    world.recycle->Clear();
    EXPECT_TRUE(resets.empty());
    EXPECT_TRUE(world.recycle->GetResDicValueList(ERecycleType::EquipNew)->empty());
    EXPECT_EQ(world.recycle->GetResDic(ERecycleType::EquipNew)->size(), 5u);
}

// The unlit cases follow the lit ones on purpose: they hold only if each Login replaces the
// earlier items, since a leftover 141000100 would keep the point lit.
TEST_F(RecycleModel, TheRedPointFollowsGreenAndBlueRecruitTokens) {
    struct Case {
        uint32_t token;
        bool lit;
    };
    for (const Case& c : {Case{141000100, true}, Case{141000200, true}, Case{141000300, false},
                          Case{141000500, false}, Case{5001, false}}) {
        world.Login({{c.token, 1}});
        // The rule is asked directly and then through the reminder feed under its registered name;
        // both must give the same answer.
        EXPECT_EQ(RecycleUtil::CheckRecycleReminder(), c.lit) << c.token;
        EXPECT_EQ(Zel::UI::ReminderFeed::Get().Test(Zel::UI::Reminder::RecycleUtil::CheckRecycleReminder),
                  c.lit)
            << c.token;
    }
}

// A place in a formation bars a hero from decomposition but not from rebirth, so 102 and 103
// appear in the second list only. 104 is in both, and the main heroes are in neither, however far
// they have grown: 101 is left out just as 105 is.
TEST_F(RecycleModel, DecomposableAndRebornHeroes) {
    // 101 and 105 are the main heroes; 102 sorties, 103 supports, 104 is strengthened.
    world.Login({}, {{101, 20}, {102, 5}, {103, 3}, {104, 1, 2}, {105, 1}});
    world.game->SetFormation({102});
    world.game->SetSupportFormation({103});
    const auto all = world.heroes->GetHeroesList();
    EXPECT_EQ(Heroes(RecycleUtil::GetTargetHeroInfoList(all)), (std::vector<uint32_t>{104}));
    EXPECT_EQ(Heroes(RecycleUtil::GetRebirthHeroInfoList(all)), (std::vector<uint32_t>{102, 103, 104}));
}

TEST_F(RecycleModel, RepliesReachTheModelAndRefusalsLiftTheMask) {
    P::LOBBY2CLIENT_ResolveLook_Ret refused;
    refused.set_ret(10710025);
    // The mask is raised by hand because no request is sent in this test; what is checked is that
    // the reply takes it down.
    Zel::UI::Alert::ShowMaskView();
    world.Deliver(P::LOBBY2CLIENT_RESOLVELOOK_RET, refused);
    world.Step();
    EXPECT_FALSE(world.Masked());
    // A ret other than 0 doubles as the id of the text shown to the player, and the preview event
    // is not raised.
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{RecycleWorld::Word(10710025)});
    EXPECT_TRUE(previews.empty());

    // The reply filled in below names no kind. The model has to be told beforehand which kind is
    // being handled, and the preview event then carries that kind.
    world.recycle->RecycleType(ERecycleType::EquipNew);
    P::LOBBY2CLIENT_ResolveLook_Ret look;
    look.set_ret(0);
    P::ClientSource* s = look.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(70);
    Zel::UI::Alert::ShowMaskView();
    world.Deliver(P::LOBBY2CLIENT_RESOLVELOOK_RET, look);
    world.Step();
    EXPECT_FALSE(world.Masked());
    EXPECT_EQ(previews, std::vector<ERecycleType>{ERecycleType::EquipNew});

    // The lambda holds a reference to this local, and TearDown does not clear this handler, so it
    // is removed by hand before the test ends.
    std::vector<uint32_t> got;
    world.recycle->updateRecycleGetItemHandler.Add(
        this, [&got](ERecycleType, const std::vector<Zel::Game::GameResData>& list) {
            for (const auto& r : list) got.push_back(r.count);
        });
    P::LOBBY2CLIENT_ResolveRet done;
    // The resolve reply carries the same source as the look reply, so its count of 70 must arrive
    // unchanged.
    done.set_ret(0);
    *done.add_sources() = *s;
    world.Deliver(P::LOBBY2CLIENT_RESOLVERET, done);
    world.recycle->updateRecycleGetItemHandler.RemoveAll(this);
    EXPECT_EQ(got, std::vector<uint32_t>{70});
}

// The same two items go out once as a look request and once as a resolve request. Their types, ids
// and counts must keep the order of the vector.
TEST_F(RecycleModel, TheControllerSendsTheItemsInOrder) {
    std::vector<P::ResolveItem> items(2);
    items[0].set_type(P::EResolveType_Equip);
    items[0].set_id(900001);
    items[0].set_num(1);
    items[1].set_type(P::EResolveType_HeroCard);
    items[1].set_id(31010201);
    items[1].set_num(4);
    Zel::Recycle::Controller::RecycleController::Instance()->DoPreview(items);
    Zel::Recycle::Controller::RecycleController::Instance()->DoRecycle(items);
    auto looks = world.Sent<P::CLIENT2LOBBY_ResolveLook_Req>();
    auto resolves = world.Sent<P::CLIENT2LOBBY_ResolveReq>();
    ASSERT_EQ(looks.size(), 1u);
    ASSERT_EQ(resolves.size(), 1u);
    // Fatal checks on the sizes come first because the lines below index into the messages.
    ASSERT_EQ(resolves[0]->items_size(), 2);
    EXPECT_EQ(looks[0]->items(1).id(), 31010201u);
    EXPECT_EQ(resolves[0]->items(0).type(), P::EResolveType_Equip);
    EXPECT_EQ(resolves[0]->items(1).num(), 4u);
}

// The world already holds one proxy and one controller, so adding another component of either
// class must throw.
TEST(RecycleSingletons, ASecondInstanceIsRefused) {
    RecycleWorld world;
    // Only std::logic_error is caught, and its text must match exactly. If add returns normally,
    // the failure is recorded and the next class is still tried.
    auto expectRefused = [](auto add, const char* text) {
        try {
            add();
            ADD_FAILURE() << "a second one was accepted: " << text;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    };
    expectRefused([] { Engine::SceneObject::Create("a")->AddComponent<RecycleProxy>(); },
                  "RecycleProxy must be singleton");
    expectRefused(
        [] { Engine::SceneObject::Create("b")->AddComponent<Zel::Recycle::Controller::RecycleController>(); },
        "RecycleController must be singleton");
}

}  // namespace
