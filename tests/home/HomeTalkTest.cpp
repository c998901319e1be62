// The town's random chatter of the other players and the authoring aid that lists a scene's random places.
#include <gtest/gtest.h>

#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "home/HomePlayers.h"
#include "home/HomeProxy.h"
#include "home/HomeRandomPosCreater.h"
#include "home/HomeSoldierInstance.h"
#include "protocol/proto/login.pb.h"
#include "tests/game/GameTestWorld.h"
#include "tests/home/HomeTestWorld.h"

namespace {

using HomeTest::HomeWorld;
using Zel::Home::Model::HomeProxy;

// The bubbles of the other players that show one of the chatter's texts.
int Chattering(const HomeProxy& home) {
    int count = 0;
    for (const auto& [id, walker] : home.PlayerDic()) {
        auto* body = walker ? walker->GetComponent<Zel::Battle::Soldier::SoldierInstance>() : nullptr;
        auto* head = body ? body->SoldierHeadView() : nullptr;
        Engine::UILabel* label = head ? head->talkLabel.get() : nullptr;
        // A hidden bubble may still hold its last text, so it must be active to count. Searching
        // backwards from position 0 makes this a test of the prefix only.
        if (label && label->gameObject()->activeSelf() && label->text().rfind("shit", 0) == 0)
            ++count;
    }
    return count;
}

TEST(HomeTown, PlayersChatterEveryTenSecondsForThreeSeconds) {
    HomeWorld world;
    Engine::PlayerPrefs::DeleteAll();
    world.game->SetBaseRes(Zel::Game::EBaseResType::AvatarId, 101);
    Zel::Home::BuildHomeTownScene();
    world.Step(2);
    Zel::Protocol::LOBBY2CLIENT_GetNearbyPlayers_Ret msg;
    for (uint64_t id : {2001u, 2002u}) {
        auto* p = msg.add_players();
        p->set_charid(id);
        p->set_name("P" + std::to_string(id));
        p->set_photo(101);
    }
    world.Notify(Zel::Home::Model::HomePlayers::NEARBY_PLAYERS_RET, msg);
    world.Step(2);
    HomeProxy* home = HomeProxy::Instance();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->PlayerDic().size(), 2u);
    // Started by hand, so the times below count from here.
    home->StartCoroutine(home->PlayerRandomTalk(), "PlayerRandomTalk");
    // Checks after 9, 11 and 14 seconds: before the first chatter at 10, during it, and after its
    // bubbles went at 13 but before the next round.
    world.Step(9 * 30);
    EXPECT_EQ(Chattering(*home), 0);
    world.Step(2 * 30);
    const int talking = Chattering(*home);
    // The number of speakers is random, so the check takes a range: at least one, at most the two
    // players present.
    EXPECT_GE(talking, 1);
    EXPECT_LE(talking, 2);
    world.Step(3 * 30);
    EXPECT_EQ(Chattering(*home), 0) << "the bubbles go after three seconds";
}

TEST(HomeTown, TheRandomPlaceAidLogsItsChildrensPlaces) {
    HomeWorld world;
    GameTest::LogCapture log;
    Engine::SceneObject* aid = Engine::SceneObject::Create("randomPos");
    // Kept inactive while the children are added, so the places are logged on activation, when the
    // list is complete.
    aid->SetActive(false);
    Engine::SceneObject::Create("a", aid)->localPosition({-15, 0, 0});
    Engine::SceneObject::Create("b", aid)->localPosition({5, 0.5f, -4});
    auto* creater = aid->AddComponent<Zel::Home::HomeRandomPosCreater>();
    // One x:y:z entry per child in the order of creation, each closed by a semicolon, the last
    // included; 0.5 is written without padding zeros.
    EXPECT_EQ(creater->PositionsText(), "-15:0:0;5:0.5:-4;");
    aid->SetActive(true);
    world.Step();
    EXPECT_TRUE(log.Contains("-15:0:0;5:0.5:-4;"));
    Engine::SceneObject::Destroy(aid);
}

}  // namespace
