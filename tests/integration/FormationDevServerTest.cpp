/*
 * Checks the formation screen and the battle hub of a real client world against a dev server in
 * the same process, joined by a local connection. The fixture's Start brings up the server, logs
 * the client in and opens the formation screen, so a test calls it before touching any seat. Taps
 * and drags then travel to the server as requests, and the replies change the client's formation;
 * tests step the world until that has happened. What the client sent is read back from the frames
 * the server recorded. One test needs none of this and calls the server's judging of a formation
 * directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/HubViews.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "devserver/DevServer.h"
#include "devserver/features/FormationFeature.h"
#include "engine/ui/UILabel.h"
#include "framework/hub/MessageOf.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/net/CommandName.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "protocol/Codec.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "tests/campaign/map/FormationWorld.h"
#include "ui/alert/FlyWord.h"

namespace {

using namespace std::chrono_literals;
using FormationTest::FormationWorld;
using Zel::Map::View::ArrangeHeroMainView;
using List = std::vector<uint32_t>;
namespace P = Zel::Protocol;

constexpr uint32_t kAccount = 1001;  // the dev server's first account

// The formation screen of a client logged in to the dev server, whose account owns heroes 101 to 105 and
// starts with all five in its formation.
class FormationAgainstDevServer : public ::testing::Test {
protected:
    FormationWorld world;
    // Empty until Start creates it. Changes reads the server's frames, so it may only be called
    // after Start.
    std::unique_ptr<Zel::DevServer::DevServer> server;

    // The extra settings replace whole top-level keys and are not merged deeper. Passing
    // "formation" adds a section beside the account, while passing "accounts" would drop the five
    // heroes that the wait below counts on.
    void Start(const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json data = {{"heartbeatSeconds", 0},
                               {"accounts",
                                {{"local",
                                  {{"name", "Ann"},
                                   {"level", 20},
                                   {"heroes",
                                    {{{"templateId", 101}, {"level", 20}},
                                     {{"templateId", 102}, {"level", 18}},
                                     {{"templateId", 103}, {"level", 16}},
                                     {{"templateId", 104}, {"level", 14}},
                                     {{"templateId", 105}, {"level", 12}}}}}}}}};
        data.update(extra);
        Zel::DevServer::DevServer::Options options;
        options.data = Zel::DevServer::DevServerData::FromJson(data);
        server = std::make_unique<Zel::DevServer::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        // The port is read from the started server, so no fixed number is needed here. Connecting
        // takes some steps of the world, and the login is sent only once the connection stands.
        world.net->Connect("127.0.0.1", server->GamePort());
        ASSERT_TRUE(world.StepUntil([&] { return world.net->Connected(); }));
        P::CLIENT2LOBBY_Auth2Req auth;
        auth.set_charid(kAccount);
        auth.set_devicename("linux");
        auth.set_devicetype("test");
        auth.set_deviceuid("uid");
        world.net->SendProtocol(auth);
        // The login data reaches the client over several steps. The screen is opened only when the
        // player, the five heroes and the formation of five are there, since the tests start from
        // a full list.
        ASSERT_TRUE(world.StepUntil([&] {
            return world.game->playerInfo() && world.heroes->Count() == 5 &&
                   world.game->GetFormation()->size() == 5;
        }));
        ASSERT_NE(world.OpenFormation(), nullptr);
    }
    void TearDown() override {
        world.Step(5);
        // A test that never got as far as creating the server still comes through here, so the
        // pointer is checked.
        if (server)
            server->Stop();
    }

    // Every formation change the server received, in order.
    std::vector<P::CLIENT2LOBBY_ChangeFormation_Req> Changes() const {
        // Built anew from the server's frames at each call, so a test can poll it until a request
        // has arrived, as the closing of the screen does below.
        std::vector<P::CLIENT2LOBBY_ChangeFormation_Req> out;
        for (const auto& f : server->game().Frames()) {
            if (f.id != 100005)
                continue;
            P::CLIENT2LOBBY_ChangeFormation_Req req;
            EXPECT_TRUE(P::Decode(&req, f.body.data(), f.body.size()));
            out.push_back(req);
        }
        return out;
    }
    // Copies the protobuf field into a plain vector, so that it can be compared with a List
    // written out in a test.
    static List Ids(const google::protobuf::RepeatedField<uint32_t>& r) { return List(r.begin(), r.end()); }
    Engine::SceneObject* Part(const std::string& p) {
        return world.ViewPart(ArrangeHeroMainView::PREFAB_PATH, p);
    }
    // Seats count from 0: seat 2 is the third one and holds hero 103 after Start.
    Engine::SceneObject* Seat(int i) { return Part("core/objSortie/seats/seat" + std::to_string(i)); }
};

TEST(FormationDevFeature, JudgesChangesByTheAccountsHeroes) {
    using F = Zel::DevServer::FormationFeature;
    Zel::DevServer::DevAccount account;
    // The account owns 101 to 103 only, which makes 999 the hero that is not owned.
    for (uint32_t id : {101u, 102u, 103u}) account.character.heroes.push_back({id, 10, 0});
    // A word of 0 means the change is accepted; any other is the reason for the refusal.
    struct Case {
        List sortie, support;
        uint32_t word;
    };
    // A 0 is an empty seat, so a sortie of nothing but zeros is as empty as one with no entries.
    // Owning the heroes is not enough: a hero may not stand in both lists. Length counts as well:
    // a seventh sortie place or a thirteenth support place is refused with WordRepeated, even
    // though no hero occurs twice there.
    const std::vector<Case> cases = {
        {{101, 0, 102}, {0, 103}, 0},
        {{0, 0, 0}, {101}, F::WordEmptySortie},
        {{}, {}, F::WordEmptySortie},
        {{101, 999}, {}, F::WordNotOwned},
        {{101}, {101}, F::WordRepeated},
        {{101, 102, 0, 0, 0, 0, 103}, {}, F::WordRepeated},
        // The hero list sends the support list padded to twelve places.
        {{101, 102, 0, 0, 0, 0}, {103, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {{101}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, F::WordRepeated},
    };
    for (const Case& c : cases)
        EXPECT_EQ(F::Judge(account, c.sortie, c.support), c.word)
            << ::testing::PrintToString(c.sortie) << " / " << ::testing::PrintToString(c.support);
}

TEST_F(FormationAgainstDevServer, ADraggedHeroIsSentWithItsEmptySeatsAndTheReplyBecomesTheFormation) {
    Start();
    world.Tap(Seat(2)->Find("btnRemove"));
    // The emptied seat stays in the list as a 0 and the heroes behind it keep their places.
    // Waiting for this also means that the server's reply has come back.
    ASSERT_TRUE(world.StepUntil([&] { return *world.game->GetFormation() == List{101, 102, 0, 104, 105}; }));
    Engine::SceneObject* button = Part("core/heroList/grid/hero103");
    // Hero 103 can be dragged from the list only after the removal has made its button visible.
    ASSERT_TRUE(world.StepUntil([&] { return button->activeSelf(); }));

    // Seat 5 is the sixth place, one past the end of the present list. The formation therefore
    // grows to six entries, with the gap at seat 2 still sent as 0.
    world.DragTo(button->Find("container/dragItem"), Seat(5)->Find("heroDragDropContainer"));
    ASSERT_TRUE(
        world.StepUntil([&] { return *world.game->GetFormation() == List{101, 102, 0, 104, 105, 103}; }));
    const auto changes = Changes();
    // One request for the removal and one for the drop; the drag itself sends nothing more.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(Ids(changes[1].formation()), (List{101, 102, 0, 104, 105, 103}));
    EXPECT_EQ(changes[1].type(), P::ChangeFormationType_Copy);
    // A hero placed in a seat leaves the list again, so its button is hidden.
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(Seat(5)->GetComponent<Zel::Map::View::ArrangeHeroItemView>()->HeroId(), 103u);

    // Closing sends the whole formation once more.
    world.Tap(Part("core/btnClose"));
    ASSERT_TRUE(world.StepUntil([&] { return Changes().size() == 3; }));
    EXPECT_EQ(Ids(Changes()[2].formation()), (List{101, 102, 0, 104, 105, 103}));
}

// The server holds the changed formation: the arena's answer, which the client takes as its formation,
// carries the change and not the formation the account started with.
TEST_F(FormationAgainstDevServer, TheArenasAnswerCarriesTheChangedFormation) {
    Start();
    world.Tap(Seat(2)->Find("btnRemove"));
    ASSERT_TRUE(world.StepUntil([&] { return *world.game->GetFormation() == List{101, 102, 0, 104, 105}; }));
    List answered;
    bool got = false;
    // The callback writes into this test's local variables by reference, so it must not stay
    // registered after they are gone.
    const Observers::NotifyCallback capture(&got, [&](Observers::INotification* n) {
        if (auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetArenaInfo_Ret>(n)) {
            answered = Ids(msg->formation());
            got = true;
        }
        return true;
    });
    const std::string name = Zel::Net::CommandName(P::LOBBY2CLIENT_GET_ARENAINFO_RET);
    // Registered before the request is sent, so the answer cannot pass unseen.
    world.hub->RegisterObserver(name, capture);
    world.net->SendProtocol(P::CLIENT2LOBBY_GetArenaInfo_Req{});
    const bool arrived = world.StepUntil([&] { return got; });
    // The observer is removed before the result is asserted. A failed ASSERT_TRUE leaves the test
    // at once, and the hub would then keep a callback into variables that no longer exist.
    world.hub->RemoveObserver(name, capture);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(answered, (List{101, 102, 0, 104, 105}));
}

TEST_F(FormationAgainstDevServer, ARefusedChangeShowsItsWordAndThePlayersFormationStays) {
    // With a refuseWord set, the server answers the change with that word, even though the account
    // owns the heroes concerned.
    Start({{"formation", {{"refuseWord", 10170060}}}});
    world.Tap(Seat(2)->Find("btnRemove"));
    auto flown = [&] { return world.root->GetComponentsInChildren<Zel::UI::FlyWord>(); };
    // The flying word is the sign that the refusal has arrived. Checking the formation before that
    // would prove nothing, as it has not changed yet at that point either.
    ASSERT_TRUE(world.StepUntil([&] { return !flown().empty(); }));
    EXPECT_EQ(flown()[0]->text, "You don't own that hero");
    EXPECT_EQ(*world.game->GetFormation(), (List{101, 102, 103, 104, 105}));
    // The request did reach the server once, so the unchanged formation comes from the refusal and
    // not from a tap that sent nothing.
    EXPECT_EQ(Changes().size(), 1u);
    // The hero stays out of the list: only a confirmed change moves it.
    EXPECT_FALSE(Part("core/heroList/grid/hero103")->activeSelf());
}

TEST_F(FormationAgainstDevServer, TheHubListsTheModesAndTheStageDetailOpensAFight) {
    // The map's proxy and controller are added before Start, so they are in place when the login
    // data arrives.
    world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    world.root->AddComponent<Zel::MapNew::Controller::MapController>();
    // The flag is static and outlives the view, so it is cleared here and again at the end to keep
    // this test apart from others in the same process.
    Zel::MapNew::View::ChapterInfoDetailView::hasClickedFight = false;
    Start();
    // Start leaves the formation screen open; it is closed so that the hub does not open over it.
    world.ui->Close(ArrangeHeroMainView::PREFAB_PATH, true);
    Zel::MapNew::RegisterHubViews();
    // The content's hub: campaign, arena, daily stages, crusade, world boss, farm, team raid, territory, team
    // war, city war, dragon search, uncharted floors, country war, treasure rob; the account is at level 20
    // (the world boss opens at 10).
    auto* hub = world.ui->Open<Zel::MapNew::View::SelectBattleTypeView>(
        Zel::MapNew::View::SelectBattleTypeView::PREFAB_PATH);
    world.Step(2);
    ASSERT_NE(hub, nullptr);
    std::vector<std::pair<std::string, bool>> cards;
    for (const auto& card : hub->battleTypes)
        cards.emplace_back(card->lbTypeName->text(), card->IsOpenLook());
    // The order of the cards is checked along with their look. Farm is the one closed card, since
    // it opens at level 28 and the account is at 20.
    EXPECT_EQ(cards, (std::vector<std::pair<std::string, bool>>{{"Campaign", true},
                                                                {"Arena", true},
                                                                {"Daily stages", true},
                                                                {"Crusade", true},
                                                                {"World boss", true},
                                                                {"Farm", false},
                                                                {"Team raid", true},
                                                                {"Territory", true},
                                                                {"Team war", true},
                                                                {"City war", true},
                                                                {"Dragon search", true},
                                                                {"Uncharted Floors", true},
                                                                {"Country war", true},
                                                                {"Treasure rob", true}}));
    world.ui->Close(Zel::MapNew::View::SelectBattleTypeView::PREFAB_PATH, true);
    world.Step();

    // The stage is built by hand and unlocked, so the test needs no campaign progress from the
    // server.
    auto stage = std::make_shared<Zel::MapNew::Model::MapInfo>(101);
    stage->m_bLock = false;
    auto* detail = world.ui->Open<Zel::MapNew::View::ChapterInfoDetailView>(
        Zel::MapNew::View::ChapterInfoDetailView::m_strPrefabPath);
    ASSERT_NE(detail, nullptr);
    detail->SetMapInfo(stage);
    world.Step(2);
    world.Tap(detail->gameObject()->Find("core/right/buttons/m_FightBtn"));
    auto challengeSent = [&] {
        for (const auto& f : server->game().Frames())
            if (f.id == 100500)
                return true;
        return false;
    };
    // This wait ends at the first challenge. The loop after it goes through the recorded frames
    // again to check the stage's id and that the tap sent exactly one request.
    ASSERT_TRUE(world.StepUntil(challengeSent));
    size_t challenges = 0;
    for (const auto& f : server->game().Frames()) {
        if (f.id != 100500)
            continue;
        P::CLIENT2LOBBY_ChallengeInstanceReq req;
        ASSERT_TRUE(P::Decode(&req, f.body.data(), f.body.size()));
        EXPECT_EQ(req.instanceid(), 101u);
        ++challenges;
    }
    EXPECT_EQ(challenges, 1u);
    Zel::MapNew::View::ChapterInfoDetailView::hasClickedFight = false;
}

}  // namespace
