#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierBTLib.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/UILabel.h"
#include "home/HomeProxy.h"
#include "home/HomeSoldierInstance.h"
#include "home/NpcData.h"
#include "home/ai/HomeActions.h"
#include "protocol/proto/login.pb.h"
#include "tests/home/HomeTestWorld.h"

using Zel::Battle::Soldier::SoldierInstance;
using Zel::Home::HomeSoldierInstance;
using Zel::Home::Model::HomeProxy;
using Zel::Home::Model::NpcData;
namespace Home = Zel::Battle::Soldier::AI::Home;
using GameBase::BT::ENodeStatus;

namespace {

// The home town with the fixture NPCs (1, 2, 5, 7) and, when asked, nearby players walking in it.
struct Town : HomeTest::HomeWorld {
    explicit Town(std::initializer_list<uint64_t> nearby = {}) {
        Engine::PlayerPrefs::DeleteAll();
        Zel::Home::BuildHomeTownScene();
        Step(2);
        if (nearby.size() == 0)
            return;
        Zel::Protocol::LOBBY2CLIENT_GetNearbyPlayers_Ret msg;
        for (uint64_t id : nearby) {
            auto* p = msg.add_players();
            p->set_charid(id);
            p->set_name("P" + std::to_string(id));
            p->set_photo(1);
        }
        Notify(Zel::Home::Model::HomePlayers::NEARBY_PLAYERS_RET, msg);
        Step(2);
    }
    ~Town() { Home::AdjustPosHome::BODY_SIZE = 1.0f; }

    // The main player's figure with a body for the tree actions to drive.
    SoldierInstance* Body() {
        HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
        SoldierInstance* body = main->GetComponent<SoldierInstance>();
        return body ? body : main->gameObject()->AddComponent<SoldierInstance>();
    }

    // Ticks a node as its tree would until it leaves Running; the last status.
    ENodeStatus Run(GameBase::BT::Node<SoldierInstance*>& node, int maxFrames = 30 * 60) {
        ENodeStatus status = node.Update(0);
        for (int i = 0; i < maxFrames && status == ENodeStatus::Running; ++i) {
            Step();
            status = node.Update(1.0f / 30);
        }
        return status;
    }
};

}  // namespace

// Strolling: the figure really walks (on the navigation stand-in) to an NPC or a free-roam point and the
// action succeeds on arrival; two NPC walks in a row never go to the same NPC.
TEST(HomeAction, MoveToRandomWalksAndNeverRepeatsTheLastNpc) {
    Town town;
    Engine::Random::InitState(2024);
    SoldierInstance* body = town.Body();
    HomeSoldierInstance* walker = body->GetComponent<HomeSoldierInstance>();
    Home::MoveToRandom action;
    action.Context(body);
    Engine::Vector3 lastNpc;
    int npcWalks = 0, repeats = 0;
    for (int walk = 0; walk < 12; ++walk) {
        Engine::Vector3 from = body->gameObject()->localPosition();
        ASSERT_EQ(town.Run(action), ENodeStatus::Success) << "walk " << walk;
        Engine::Vector3 npc = walker->moveToTargetNpcPos;
        Engine::Vector3 at = body->gameObject()->localPosition();
        if (!(npc == Engine::Vector3::zero())) {
            ++npcWalks;
            if (npc == lastNpc)
                ++repeats;
            lastNpc = npc;
            float dx = at.x - npc.x, dz = at.z - npc.z;
            EXPECT_LE(std::sqrt(dx * dx + dz * dz), 5.0f + 0.5f);  // stopped within the NPC's span
        } else {
            lastNpc = {};
        }
        EXPECT_GT(Engine::Vector3::Distance(from, at), 0.0f);
        action.Reset();
    }
    EXPECT_GT(npcWalks, 3);
    EXPECT_EQ(repeats, 0);
}

// The stroll draws from every row of the NPC table, the same list each time it is asked.
TEST(HomeAction, MoveToRandomKeepsEveryNpcRowOfTheTable) {
    Town town;
    const auto& list = Home::MoveToRandom::NpcDataList();
    ASSERT_EQ(list.size(), NpcData::GetNpcDataDic().size());
    ASSERT_FALSE(list.empty());
    for (const auto& [id, row] : NpcData::GetNpcDataDic())
        EXPECT_NE(std::find(list.begin(), list.end(), row), list.end()) << id;
    EXPECT_EQ(&Home::MoveToRandom::NpcDataList(), &list);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(std::find(list.begin(), list.end(), Home::MoveToRandom::GetRandomNpc()), list.end());
}

// A figure that arrives where no other player stands is done at once; one that stands inside another
// player steps aside on the circle around the NPC until it stands free, facing the NPC.
TEST(HomeAction, AdjustPosHomeStepsAsideOnlyWhenCrowded) {
    Town town({5001});
    SoldierInstance* body = town.Body();
    HomeSoldierInstance* walker = body->GetComponent<HomeSoldierInstance>();
    HomeSoldierInstance* other = HomeProxy::Instance()->PlayerDic().begin()->second.get();
    ASSERT_NE(other, nullptr);
    const Engine::Vector3 npc = HomeProxy::Instance()->GetNpcById(5)->gameObject()->localPosition();
    walker->moveToTargetNpcPos = npc;
    Engine::Vector3 spot{npc.x, 0, npc.z - 3.5f};
    body->gameObject()->localPosition(spot);
    other->gameObject()->localPosition({40, 0, 40});
    {
        Home::AdjustPosHome free;
        free.Context(body);
        EXPECT_EQ(free.Update(0), ENodeStatus::Success);
        EXPECT_EQ(body->gameObject()->localPosition(), spot);
        EXPECT_FALSE(body->isAdjustingPos);
    }
    other->EnableNavMeshAgent(false);
    other->gameObject()->localPosition({spot.x + 0.2f, 0, spot.z});
    Home::AdjustPosHome crowded;
    crowded.Context(body);
    EXPECT_EQ(crowded.Update(0), ENodeStatus::Running);
    EXPECT_TRUE(body->isAdjustingPos);
    ASSERT_EQ(town.Run(crowded, 30 * 30), ENodeStatus::Success);
    Engine::Vector3 at = body->gameObject()->localPosition();
    EXPECT_FALSE(body->isAdjustingPos);
    EXPECT_GE(Engine::Vector3::Distance(at, other->gameObject()->localPosition()),
              Home::AdjustPosHome::BODY_SIZE);
    EXPECT_NEAR(Engine::Vector3::Distance(at, npc), 3.5f, 0.05f);  // still on the circle round the NPC
}

// Talking: an empty content hides the bubble; an NPC says one of its words.
TEST(HomeAction, TalkShowsTheNpcWordsOrHidesTheBubble) {
    Town town;
    Engine::SceneObject* npcFigure = HomeProxy::Instance()->GetNpcById(1)->gameObject();
    SoldierInstance* body = npcFigure->GetComponent<SoldierInstance>();
    if (!body)
        body = npcFigure->AddComponent<SoldierInstance>();
    Engine::ComponentRegistry::Register<Zel::Battle::View::SoldierHeadView>();
    auto* head = body->SoldierHeadView()
                     ? body->SoldierHeadView()
                     : Zel::Battle::View::SoldierHeadView::GetSoldierHeadView(body, npcFigure);
    ASSERT_NE(head, nullptr);
    town.Step();
    Home::Talk talk("hello");
    talk.Context(body);
    EXPECT_EQ(talk.Update(0), ENodeStatus::Success);
    ASSERT_TRUE(head->talkLabel);
    std::string said = head->talkLabel->text();
    EXPECT_TRUE(said == GameBase::Language::Language::GetLanguageById(9601) ||
                said == GameBase::Language::Language::GetLanguageById(9602))
        << said;
    EXPECT_FALSE(said.empty());
    Home::Talk quiet("");
    quiet.Context(body);
    EXPECT_EQ(quiet.Update(0), ENodeStatus::Success);
    EXPECT_FALSE(head->talkLabel->gameObject()->activeInHierarchy());
}

// The tree library knows the three tags once the home installs them (again and again, as every client does);
// "talk" takes its content.
TEST(HomeAction, TreesWithTheHomeTagsAreRead) {
    Zel::Home::InstallHomeActions();
    Zel::Home::InstallHomeActions();
    const char* xml =
        R"(<bt><root><sequence><move_to_random/><adjust_pos_home/><talk talk_content="hi"/></sequence></root></bt>)";
    auto root = Zel::Battle::Soldier::SoldierBTLib::Instance().ParseBehaviourTreeFromXML(xml);
    ASSERT_NE(root, nullptr);
}
