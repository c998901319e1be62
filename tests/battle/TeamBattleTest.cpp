// A raid battle headless: the boss takes the raid's boss hp, members take and free seats, the boss bar
// follows the raid's clock, a restart notice pays the defeated boss and drops a box that opens when its
// effect has played out and pays the oldest box; and the raid screen's taps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "BattleTestWorld.h"
#include "battle/SoldierHeadView.h"
#include "battle/team/TeamBattleController.h"
#include "battle/team/TeamBattleInstance.h"
#include "battle/team/TeamBattleProxy.h"
#include "battle/team/TeamBattleView.h"
#include "engine/ComponentRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/MotionComponents.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/MonsterData.h"
#include "heroscreens/view/StarView.h"
#include "items/rewards/templateAward.h"
#include "tests/battle/BattleViewWorld.h"
#include "tests/support/SourcePaths.h"
#include "ui/widgets/KeyboardMover.h"

namespace {

using namespace BattleTest;
using Zel::TeamBattle::TeamBattleInstance;
using Zel::TeamBattle::Controller::TeamBattleController;
using Zel::TeamBattle::Model::TeamBattlePlayerInfo;
using Zel::TeamBattle::Model::TeamBattleProxy;
using Zel::TeamBattle::View::Battle::TeamBattleRewardAlertView;
using Zel::TeamBattle::View::Battle::TeamBattleRewardView;
using Zel::TeamBattle::View::Battle::TeamBattleView;
namespace P = Zel::Protocol;

constexpr uint64_t Me = 900;

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The hero table and hero formulas the members' portrait heroes need, and a box whose drop effect plays 1 s.
class RaidAssets final : public Engine::ResourceProvider {
public:
    std::optional<Asset> Find(std::string_view path) const override {
        const std::filesystem::path fixtures(ZEL_FIXTURES);
        if (path == "config/hero")
            return Asset{ReadFile(fixtures / "battle/camera/config/hero.csv"), ".csv"};
        if (path == "i18n_default/config/lua/heroutil")
            return Asset{ReadFile(fixtures / "hero/stats/i18n_default/config/lua/heroutil.lua"), ".lua"};
        if (path == "eff/treasure_down")
            return Asset{R"({"kind": "effect", "duration": 1.0,
                            "particles": [{"name": "fall", "duration": 1.0, "loop": false}]})",
                         ".json"};
        return std::nullopt;
    }
};

P::ClientRaidTeamInfo Member(uint64_t id, uint32_t photo) {
    P::ClientRaidTeamInfo m;
    m.set_charid(id);
    m.set_charname("m" + std::to_string(id));
    m.set_photo(photo);
    auto* hero = m.add_hero();
    hero->set_heroindex(photo);
    hero->set_evolutionlevel(2);
    return m;
}

P::ClientRaidTeamArmy Army(uint32_t boss, uint32_t hp, uint32_t seconds, uint32_t count) {
    P::ClientRaidTeamArmy a;
    a.set_leaderid(Me);
    a.set_index(1);
    a.set_status(P::RTS_BATTLEING);
    a.set_monsterindex(boss);
    a.set_maxhealth(hp);
    a.set_needtime(seconds);
    a.set_count(count);
    return a;
}

P::ClientSource Source(uint32_t type, uint32_t id, uint32_t num) {
    P::ClientSource s;
    s.set_sourcetype(type);
    s.set_sourceid(id);
    s.set_sourcenum(num);
    return s;
}

// The raid model and controller beside a battle world, the hub and the player (character 900) on server time.
struct RaidWorld {
    BattleWorld world;
    std::shared_ptr<BattleViewTest::ContentUiProvider> layouts = [] {
        auto l = std::make_shared<BattleViewTest::ContentUiProvider>();
        Engine::Resources::Get().AddProvider(l);
        Engine::UILayout::Install();
        return l;
    }();
    std::shared_ptr<RaidAssets> assets = [] {
        auto a = std::make_shared<RaidAssets>();
        Engine::Resources::Get().AddProvider(a);
        Engine::InstallMotionLoaders();
        // The hero formulas came with the assets: read the scripts again.
        GameBase::Core::LuaMgr::instance->ReLoadLuaFiles();
        return a;
    }();
    TeamBattleProxy* raid = nullptr;
    TeamBattleController* controller = nullptr;
    std::vector<std::string> requests;
    std::optional<Zel::Game::SendSeam> sendSeam;  // every request sent, recorded instead
    std::vector<std::string> chat;

    RaidWorld() {
        Zel::Battle::View::RegisterBattleViews();
        // The head views' star rows.
        Engine::ComponentRegistry::Register<Zel::Hero::View::StarView>();
        world.managers->AddComponent<Observers::Facade>();
        auto* game = world.managers->AddComponent<Zel::Game::GameProxy>();
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = Me;
        game->SetPlayerInfo(std::move(info));
        game->SetServerTime(1'700'000'000);
        raid = world.managers->AddComponent<TeamBattleProxy>();
        controller = world.managers->AddComponent<TeamBattleController>();
        sendSeam.emplace([this](const google::protobuf::Message& m) {
            requests.push_back(m.GetTypeName() + " " + m.ShortDebugString());
        });
        raid->addTeamChatHandler.Add(this, [this](std::string text, bool) { chat.push_back(text); });
        world.Step(1.0 / 30);
    }
    ~RaidWorld() {
        Engine::Resources::Get().RemoveProvider(assets.get());
        Engine::Resources::Get().RemoveProvider(layouts.get());
    }

    void Join(uint64_t id, uint32_t photo = 101) {
        auto member = TeamBattlePlayerInfo::From(Member(id, photo));
        ASSERT_TRUE(member);
        raid->AddMemberToRoom(id, *member);
    }

    // The room fighting boss 3001 (`hp` hit points for `seconds`), the player in it, and the battle opened
    // with the player's fighter against the boss.
    void Open(uint32_t hp, uint32_t seconds) {
        P::ClientRaidTeamArmy army = Army(3001, hp, seconds, 3);
        raid->SetMyTeamRoomInfo(army);
        raid->SetKillBossNT(army, false);
        raid->SetTempTime();
        Join(Me);
        auto info = BattleWorld::StartInfo(107, 9);
        ASSERT_NE(info, nullptr);
        // The player's own fighter attacks (the fixture's portrait heroes have no skills), so the boss is
        // hit.
        auto record = HeroRecord(Hero("blade", {}, {1001}, Attributes(1500, 110, 40)), 0);
        record->playerCharId = Me;
        Zel::Game::PropertyData none;
        info->mySoldierInfoList = {record};
        auto boss = Zel::Hero::Model::MonsterData::GetMonsterData(3001);
        ASSERT_NE(boss, nullptr);
        info->enemySoldierInfoList = {std::make_shared<BattleSoldierInfo>(boss, none, none, 0, true)};
        world.Open(info);
        world.Step(1.0 / 30, 3);
    }
    SoldierInstance* Boss() const {
        auto& enemies = world.battle->EnemySoldierList();
        return enemies.empty() ? nullptr : enemies.front();
    }
    std::vector<uint64_t> Fighters() const {
        std::vector<uint64_t> ids;
        for (SoldierInstance* s : world.battle->MySoldierList())
            ids.push_back(s->BattleSoldierInfo()->playerCharId);
        return ids;
    }
};

TEST(TeamBattle, TheBossTakesTheRaidsHpAndMembersTakeAndFreeSeats) {
    RaidWorld w;
    w.Open(450, 30);
    ASSERT_NE(TeamBattleInstance::instance, nullptr);
    EXPECT_TRUE(w.world.battle->IsFighting());  // from the start, without a stage release
    ASSERT_NE(w.Boss(), nullptr);
    EXPECT_FLOAT_EQ(w.Boss()->BattleSoldierInfo()->Hp(), 450);  // the raid's boss hp, not the row's 600
    EXPECT_EQ(w.Fighters(), (std::vector<uint64_t>{Me}));

    w.Join(901);
    w.Join(902);
    EXPECT_EQ(w.Fighters(), (std::vector<uint64_t>{Me, 901, 902}));
    EXPECT_EQ(TeamBattleInstance::instance->Seats()[2], 902u);

    // A member who leaves loses fighter and seat; the next to join takes that seat.
    w.raid->RemoveMemberFromRoom(901);
    EXPECT_EQ(w.Fighters(), (std::vector<uint64_t>{Me, 902}));
    EXPECT_EQ(TeamBattleInstance::instance->Seats()[1], 0u);
    w.Join(903);
    EXPECT_EQ(TeamBattleInstance::instance->Seats()[1], 903u);

    // Six seats: a seventh member gets no fighter.
    for (uint64_t id : {904, 905, 906}) w.Join(id);
    EXPECT_EQ(TeamBattleInstance::instance->GetEmptySeat(), -1);
    w.Join(907);
    EXPECT_EQ(w.Fighters().size(), 6u);
    EXPECT_EQ(std::count(TeamBattleInstance::instance->Seats().begin(),
                         TeamBattleInstance::instance->Seats().end(), 907u),
              0);

    // Hits never kill in a raid: after a minute of fighting everybody stands at full hp.
    w.world.Step(1.0 / 30, 30 * 60);
    EXPECT_EQ(w.Fighters().size(), 6u);
    for (SoldierInstance* s : w.world.battle->MySoldierList())
        EXPECT_FLOAT_EQ(s->BattleSoldierInfo()->Hp(), s->BattleSoldierInfo()->propertyData.hpMax);
    EXPECT_FALSE(w.world.battle->ExecutedBattleEndHandler());
    EXPECT_TRUE(w.world.sent.empty());  // a raid battle reports nothing
}

TEST(TeamBattle, TheBarFollowsTheClockAndARestartPaysTheBossAndDropsABox) {
    RaidWorld w;
    w.Open(450, 10);
    SoldierInstance* first = w.Boss();
    ASSERT_NE(first, nullptr);
    auto bar = [&](SoldierInstance* s) {
        auto* head = s->SoldierHeadView();
        return head && head->hpBar ? head->hpBar->value() : -1.0f;
    };
    w.world.Step(1.0 / 30, 30);
    const float before = bar(first);
    w.world.Step(1.0 / 30, 30 * 3);
    // Boss hits move the bar with the clock: 3 of the boss's 10 s take 30 % of the bar (hits come about once
    // a second, so the bar may lag by one).
    EXPECT_GT(before, 0.0f);
    EXPECT_NEAR(before - bar(first), 0.3f, 0.12f);
    const size_t linesBefore = w.chat.size();
    const Engine::Vector3 bossAt = first->Position();

    P::LOBBY2CLIENTRaidTeamNtf notice;
    *notice.mutable_team() = Army(3002, 500, 10, 4);
    notice.set_attackcount(1);
    *notice.add_sources() = Source(2, 500, 3);  // the boxed part, also listed among the boss's rewards
    *notice.add_sources() = Source(1, 103, 100);
    *notice.add_boxes() = Source(2, 500, 3);
    w.controller->KeepBattleRestart(notice);
    // The notice waits while the old boss's bar still runs.
    w.world.Step(1.0 / 30, 30 * 3);
    EXPECT_EQ(w.Boss(), first);
    EXPECT_TRUE(w.controller->CanSetNextBattleData());
    EXPECT_EQ(w.raid->GetRewardDic().size(), 0u);

    // The bar runs out; the next hit applies the notice: plain rewards paid, the box queued and dropped.
    for (int i = 0; i < 30 * 8 && w.controller->CanSetNextBattleData(); ++i) w.world.Step(1.0 / 30);
    EXPECT_FALSE(w.controller->CanSetNextBattleData());
    ASSERT_EQ(w.raid->GetRewardDic().size(), 1u);  // the boxed entry is not paid twice
    EXPECT_EQ(w.raid->GetRewardDic().begin()->second.count, 100u);
    EXPECT_EQ(w.raid->GetBoxRewardNumber(), 1u);
    ASSERT_EQ(w.world.battle->BoxDownEffects().size(), 1u);
    Engine::SceneObject* box = w.world.battle->BoxDownEffects().front();
    EXPECT_LE(std::abs(box->position().x - bossAt.x), 3.0f);
    EXPECT_LE(std::abs(box->position().z - bossAt.z), 3.0f);
    EXPECT_EQ(w.chat.size(), linesBefore + 2);  // the heading and the reward line

    // The old boss dies; 2.8 s later the new boss stands and fights with the bar shown again.
    w.world.Step(1.0 / 30, 30 * 3);
    ASSERT_NE(w.Boss(), nullptr);
    EXPECT_EQ(w.Boss()->BattleSoldierInfo()->xmlId, 3002u);
    EXPECT_TRUE(w.raid->ShowHpBar());
    for (SoldierInstance* s : w.world.battle->MySoldierList()) EXPECT_FALSE(s->IsWaiting());

    // The box's drop effect has played out: it opened by itself and, a second later, paid the box.
    EXPECT_TRUE(w.world.battle->BoxDownEffects().empty());
    w.world.Step(1.0 / 30, 40);
    EXPECT_EQ(w.raid->GetBoxRewardNumber(), 0u);
    ASSERT_EQ(w.raid->GetRewardDic().size(), 2u);
    EXPECT_EQ(w.chat.size(), linesBefore + 4);
}

TEST(TeamBattle, RewardsAndBoxesAsTheModelKeepsThem) {
    RaidWorld w;
    // Two kinds with one id are two tally entries; one kind and id adds up.
    w.raid->AddRewardToDic({Source(2, 7, 1), Source(1, 7, 10), Source(2, 7, 2)});
    ASSERT_EQ(w.raid->GetRewardDic().size(), 2u);
    EXPECT_EQ(w.raid->GetRewardDic().at({Zel::Game::EGameResType::ITEM, 7}).count, 3u);
    // An empty list writes nothing.
    EXPECT_FALSE(w.raid->SetTeamBattleReward({}, TeamBattleProxy::WordBossRewards));
    EXPECT_TRUE(w.chat.empty());
    // Boxes pay in queue order, one per opening; none waiting pays nothing.
    w.raid->AddRewardToList({Source(2, 1, 1)});
    w.raid->AddRewardToList({Source(2, 2, 1)});
    EXPECT_EQ(w.raid->GetShowBoxRewardList()->front().subId, 1u);
    w.raid->ShowBoxReward();
    EXPECT_EQ(w.raid->GetShowBoxRewardList()->front().subId, 2u);
    w.raid->ShowBoxReward();
    EXPECT_FALSE(w.raid->GetShowBoxRewardList());
    w.raid->ShowBoxReward();
    EXPECT_EQ(w.raid->GetRewardDic().size(), 4u);
    // A new raid battle starts with an empty tally and no box left from the last one.
    w.raid->AddRewardToList({Source(2, 3, 1)});
    w.raid->ResetRewardData();
    EXPECT_TRUE(w.raid->GetRewardDic().empty());
    EXPECT_EQ(w.raid->GetBoxRewardNumber(), 0u);
}

TEST(TeamBattle, TwentyWaitingBoxesDropNoMoreAndPayTheBoxedPartPlainly) {
    RaidWorld w;
    for (int i = 0; i < 20; ++i) w.raid->AddRewardToList({Source(2, 1, 1)});
    P::LOBBY2CLIENTRaidTeamNtf notice;
    *notice.mutable_team() = Army(3002, 500, 10, 4);
    *notice.add_sources() = Source(2, 500, 3);
    *notice.add_boxes() = Source(2, 500, 3);
    w.controller->KeepBattleRestart(notice);
    w.controller->SetTeamBattleReward();
    EXPECT_FALSE(w.raid->ShowBox());
    EXPECT_EQ(w.raid->GetBoxRewardNumber(), 20u);
    EXPECT_EQ(w.raid->GetRewardDic().at({Zel::Game::EGameResType::ITEM, 500}).count, 3u);
}

TEST(TeamBattle, EveryBoxedEntryLeavesThePlainRewardsOnce) {
    RaidWorld w;
    P::LOBBY2CLIENTRaidTeamNtf notice;
    *notice.mutable_team() = Army(3002, 500, 10, 4);
    *notice.add_sources() = Source(2, 500, 3);
    *notice.add_sources() = Source(2, 600, 1);
    *notice.add_sources() = Source(1, 103, 100);
    *notice.add_boxes() = Source(2, 500, 3);
    *notice.add_boxes() = Source(2, 600, 1);
    w.controller->KeepBattleRestart(notice);
    w.controller->SetTeamBattleReward();
    ASSERT_TRUE(w.raid->ShowBox());
    // Only the unboxed gold is paid now; both boxed items wait for the box.
    ASSERT_EQ(w.raid->GetRewardDic().size(), 1u);
    EXPECT_EQ(w.raid->GetRewardDic().begin()->second.subId, 103u);
    ASSERT_TRUE(w.raid->GetShowBoxRewardList());
    EXPECT_EQ(w.raid->GetShowBoxRewardList()->size(), 2u);
    w.raid->ShowBoxReward();
    EXPECT_EQ(w.raid->GetRewardDic().at({Zel::Game::EGameResType::ITEM, 500}).count, 3u);
    EXPECT_EQ(w.raid->GetRewardDic().at({Zel::Game::EGameResType::ITEM, 600}).count, 1u);
}

TEST(TeamBattle, ABossClockReadsFullWhileHiddenAndEmptyWhenRunOut) {
    RaidWorld w;
    P::ClientRaidTeamArmy army = Army(3001, 100, 10, 0);
    w.raid->SetKillBossNT(army, false);
    w.raid->SetTempTime();
    w.raid->ShowHpBar(true);
    EXPECT_FLOAT_EQ(w.raid->GetBossHpScale(), 1.0f);
    w.world.Step(1.0, 5);
    EXPECT_NEAR(w.raid->GetBossHpScale(), 0.5f, 0.01f);
    w.world.Step(1.0, 6);
    EXPECT_FLOAT_EQ(w.raid->GetBossHpScale(), 0.0f);
    w.raid->RemoveHeroHpBar();
    EXPECT_FLOAT_EQ(w.raid->GetBossHpScale(), 1.0f);
    // With the server offset the bar ends at the server's end time, here 4 s from now.
    army.set_endtime(static_cast<uint32_t>(Zel::Game::GameProxy::Instance()->ServerTimeTicksSEC() + 4));
    w.raid->SetKillBossNT(army, true);
    w.raid->SetTempTime();
    w.raid->ShowHpBar(true);
    EXPECT_NEAR(w.raid->GetBossHpScale(), 0.4f, 0.02f);
}

// --- the raid screen

struct RaidScreenWorld {
    BattleViewTest::ScreensWorld screens;
    TeamBattleProxy* raid = nullptr;
    TeamBattleController* controller = nullptr;
    std::vector<std::string> requests;
    std::optional<Zel::Game::SendSeam> sendSeam;  // every request sent, recorded instead

    RaidScreenWorld() {
        const std::string words =
            "id,zh_cn,zh_tw,en_us\n14500301,{0},{0},Bosses beaten {0}\n10100567,{0},{0},Lv.{0}\n"
            "10310101,x,x,Leave the raid?\n10161001,x,x,Send\n10161002,x,x,Say "
            "something\n14500306,x,x,Agree\n"
            "14500307,x,x,Refuse\n";
        for (const char* path : {"i18n_default/config/words", "i18n_en_us/config/words", "config/words"})
            screens.content->texts[path] = words;
        GameBase::Language::Language::instance->InitPreCompileLanguage("3");
        raid = screens.root->AddComponent<TeamBattleProxy>();
        controller = screens.root->AddComponent<TeamBattleController>();
        screens.game->playerInfo()->charId = Me;
        P::ClientRaidTeamArmy army = Army(3002, 450, 30, 6);
        raid->SetMyTeamRoomInfo(army);
        raid->SetKillBossNT(army, false);
        raid->SetTempTime();
        auto info = BattleWorld::StartInfo(107, 4);
        auto boss = Zel::Hero::Model::MonsterData::GetMonsterData(3002);
        Zel::Game::PropertyData none;
        info->enemySoldierInfoList = {std::make_shared<BattleSoldierInfo>(boss, none, none, 0, true)};
        info->mySoldierInfoList = {HeroRecord(Hero("blade", {}, {1001}, Attributes(1500, 110, 40)), 0)};
        screens.battle.Open(info);
        // After the battle's own seam, so that the raid's requests come here.
        sendSeam.emplace([this](const google::protobuf::Message& m) {
            requests.push_back(m.GetTypeName() + " " + m.ShortDebugString());
        });
        screens.Step(3);
    }
    TeamBattleView* View() const { return screens.ui->Get<TeamBattleView>(TeamBattleView::PrefabPath); }
};

TEST(TeamBattleScreen, OpensInPlaceOfTheHudWithTheBossAndASpeedOneAndAHalfTimes) {
    RaidScreenWorld w;
    TeamBattleView* view = w.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(w.screens.Hud(), nullptr);
    EXPECT_FLOAT_EQ(w.screens.battle.battle->CurrentSpeed(), 1.5f);
    // The layout's objects, bound once, with their words.
    Engine::SceneObject* root = view->gameObject();
    EXPECT_EQ(view->core.get(), root);
    ASSERT_NE(view->chatRootMover.get(), nullptr);
    EXPECT_EQ(view->chatRootMover.get(), root->Find("chat"));
    EXPECT_NE(view->chatRootMover->GetComponent<Zel::UI::KeyboardMover>(), nullptr);
    auto label = [&](const char* path) { return root->Find(path)->GetComponent<Engine::UILabel>(); };
    ASSERT_NE(view->labelSend.get(), nullptr);
    EXPECT_EQ(view->labelSend.get(), label("chat/btnSend/label"));
    EXPECT_EQ(view->labelSend->text(), "Send");
    ASSERT_NE(view->m_lbContent.get(), nullptr);
    EXPECT_EQ(view->m_lbContent.get(), label("chat/input/label"));
    EXPECT_EQ(view->m_lbContent->text(), "Say something");
    ASSERT_NE(view->m_lbAgree.get(), nullptr);
    EXPECT_EQ(view->m_lbAgree.get(), label("requests/template/btnAgree/label"));
    EXPECT_EQ(view->m_lbAgree->text(), "Agree");
    ASSERT_NE(view->m_lbRefuse.get(), nullptr);
    EXPECT_EQ(view->m_lbRefuse.get(), label("requests/template/btnRefuse/label"));
    EXPECT_EQ(view->m_lbRefuse->text(), "Refuse");
    ASSERT_NE(view->m_lbKillCount.get(), nullptr);
    EXPECT_EQ(view->m_lbKillCount->text(), "Bosses beaten 6");
    EXPECT_EQ(view->m_lbLevel->text(), "Lv.8");  // monster 3002 is level 8
    // The next boss's labels come with the boss change.
    w.raid->ResetBattleData(Army(3001, 450, 30, 7));
    EXPECT_EQ(view->m_lbKillCount->text(), "Bosses beaten 7");
    EXPECT_EQ(view->m_lbLevel->text(), "Lv.5");
    // The bar follows the clock on boss hits, never showing empty for a living boss.
    w.screens.Step(30 * 5);
    EXPECT_LT(view->m_sliderHp->value(), 1.0f);
    EXPECT_GT(view->m_sliderHp->value(), 0.0f);
    w.raid->RemoveHeroHpBar();
    EXPECT_FALSE(view->m_sliderHp->gameObject()->activeSelf());
    // The raid's lines reach its chat, at most 30 kept.
    w.raid->addTeamChatHandler.Invoke("a line", false);
    EXPECT_EQ(view->ChatLines(), (std::vector<std::string>{"a line"}));
    for (int i = 0; i < 35; ++i) w.raid->addTeamChatHandler.Invoke("line " + std::to_string(i), false);
    ASSERT_EQ(view->ChatLines().size(), 30u);
    EXPECT_EQ(view->ChatLines().front(), "line 5");
}

TEST(TeamBattleScreen, TheRewardButtonOpensTheTallyAndItGrowsWithNewRewards) {
    RaidScreenWorld w;
    ASSERT_NE(w.View(), nullptr);
    w.raid->AddRewardToDic({Source(1, 103, 50)});
    w.screens.Tap(w.View()->gameObject()->Find("btnReward"));
    w.screens.Step(2);
    auto* tally = w.screens.ui->Get<TeamBattleRewardView>(TeamBattleView::RewardViewPath);
    ASSERT_NE(tally, nullptr);
    ASSERT_EQ(tally->Shown().size(), 1u);
    w.raid->AddRewardToDic({Source(1, 103, 25), Source(2, 7, 1)});
    ASSERT_EQ(tally->Shown().size(), 2u);
    EXPECT_EQ(tally->Shown()[0].count, 75u);
    // The new kind's cell is laid out beside the first one, not left at the grid's origin, and drags
    // scroll the list.
    Engine::SceneObject* grid = tally->gameObject()->Find("core/scroll/grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->children().size(), 2u);
    // Each cell is a copy of the layout's reward cell, which stays hidden, and shows the sum of its kind.
    ASSERT_NE(tally->awardItemPrefab.get(), nullptr);
    EXPECT_FALSE(tally->awardItemPrefab->activeSelf());
    std::vector<std::pair<uint32_t, uint32_t>> cells;
    for (const auto& cell : grid->children()) {
        EXPECT_EQ(cell->name(), "awardItemPrefab(Clone)");
        EXPECT_TRUE(cell->activeSelf());
        auto* award = cell->GetComponent<Zel::GetAward::View::templateAward>();
        ASSERT_NE(award, nullptr);
        cells.emplace_back(award->GetResData().subId, award->GetResData().count);
    }
    EXPECT_EQ(cells, (std::vector<std::pair<uint32_t, uint32_t>>{{103, 75}, {7, 1}}));
    EXPECT_FLOAT_EQ(grid->children()[1]->localPosition().x - grid->children()[0]->localPosition().x, 110.0f);
    for (const auto& cell : grid->children()) {
        auto* drag = cell->GetComponent<Engine::UIDragScrollView>();
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->target(), tally->scrollView.get());
    }
    // Closing plays the full-screen close animation first.
    w.screens.Tap(tally->gameObject()->Find("core/btnClose"));
    w.screens.Step(2);
    ASSERT_NE(w.screens.ui->Get<TeamBattleRewardView>(TeamBattleView::RewardViewPath), nullptr);
    EXPECT_LT(tally->core->localScale().x, 1.0f);
    w.screens.Step(10);
    EXPECT_EQ(w.screens.ui->Get<TeamBattleRewardView>(TeamBattleView::RewardViewPath), nullptr);
}

TEST(TeamBattleScreen, TheRewardAlertShowsOneFilledCellPerRewardAndClosesAfterItsAnimation) {
    RaidScreenWorld w;
    auto* alert = w.screens.ui->Open<TeamBattleRewardAlertView>(TeamBattleRewardAlertView::PrefabPath);
    ASSERT_NE(alert, nullptr);
    w.screens.Step(2);
    alert->SetTexts("Rewards", "Beat the boss to earn them");
    EXPECT_EQ(alert->titleLabel->text(), "Rewards");
    EXPECT_EQ(alert->promptLabel->text(), "Beat the boss to earn them");
    alert->CloneRewardResItem(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 500));
    alert->CloneRewardResItem(Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 7, 2));
    ASSERT_EQ(alert->CellCount(), 2u);
    EXPECT_FALSE(alert->awardItemPrefab->activeSelf());
    const auto& cells = alert->rewardResGrid->children();
    auto* second = cells[1]->GetComponent<Zel::GetAward::View::templateAward>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetResData().subId, 7u);
    EXPECT_EQ(second->GetResData().count, 2u);
    // The grid lays the second cell out beside the first.
    EXPECT_FLOAT_EQ(cells[1]->localPosition().x - cells[0]->localPosition().x, 110.0f);
    w.screens.Tap(alert->gameObject()->Find("core/btnClose"));
    w.screens.Step(2);
    EXPECT_TRUE(w.screens.ui->IsOpen(TeamBattleRewardAlertView::PrefabPath));
    w.screens.Step(10);
    EXPECT_FALSE(w.screens.ui->IsOpen(TeamBattleRewardAlertView::PrefabPath));
}

TEST(TeamBattleScreen, LeavingAsksFirstAndThenSendsTheCancelWithTheRoomLeader) {
    RaidScreenWorld w;
    ASSERT_NE(w.View(), nullptr);
    w.screens.Tap(w.View()->gameObject()->Find("btnClose"));
    w.screens.Step(2);
    EXPECT_TRUE(w.requests.empty());  // nothing before the confirmation
    Engine::SceneObject* dialog = w.screens.ui->Get("ui/alert/select_view");
    ASSERT_NE(dialog, nullptr);
    w.screens.Tap(dialog->Find("core/btnConfirm"));
    w.screens.Step(2);
    ASSERT_EQ(w.requests.size(), 1u);
    EXPECT_NE(w.requests[0].find("CLIENT2LOBBYOptRaidTeamReq"), std::string::npos);
    EXPECT_NE(w.requests[0].find("opt: RTO_CANCEL"), std::string::npos);
    EXPECT_NE(w.requests[0].find("leaderId: 900"), std::string::npos);
    EXPECT_NE(w.requests[0].find("charId: 900"), std::string::npos);
}

}  // namespace

namespace {

TEST(TeamBattleScreen, AnOpenedBoxRaisesItsRewardsForASecond) {
    RaidScreenWorld w;
    ASSERT_NE(w.View(), nullptr);
    w.raid->AddRewardToList({Source(2, 7, 1), Source(1, 103, 20)});
    Engine::SceneObject* node = Engine::SceneObject::Create("node");
    node->position({2, 0, 3});
    w.screens.battle.battle->ShowBoxOpen(node);
    ASSERT_EQ(w.View()->RewardIcons().size(), 2u);
    Engine::SceneObject* icon = w.View()->RewardIcons().front().get();
    ASSERT_NE(icon, nullptr);
    Engine::SceneObject* newest = w.View()->NewestRewardIcon();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest, w.View()->RewardIcons().back().get());
    EXPECT_EQ(icon->layer(), Engine::LayerMask::NameToLayer("SoldierHeadView"));
    w.screens.Step(12);
    EXPECT_GT(icon->position().y, 0.5f);  // rising
    w.screens.Step(45);
    EXPECT_TRUE(w.View()->RewardIcons().empty());
    EXPECT_EQ(w.View()->NewestRewardIcon(), nullptr);
    EXPECT_EQ(w.raid->GetBoxRewardNumber(), 0u);  // and the box was paid
    EXPECT_EQ(w.raid->GetRewardDic().size(), 2u);
}

TEST(TeamBattle, AnOpenedBoxPaysOnlyOnceItsOpenEffectHasGone) {
    RaidWorld w;
    w.Open(450, 30);
    w.raid->AddRewardToList({Source(1, 103, 20)});
    Engine::SceneObject* root = w.world.battle->effectRoot.get();
    ASSERT_NE(root, nullptr);
    auto openEffectShown = [root] {
        for (const auto& child : root->children())
            if (child->name() == "eff/treasure_open" && child->activeSelf())
                return true;
        return false;
    };
    std::vector<bool> shownAtPayout;
    w.raid->addTeamChatHandler.Add(&shownAtPayout,
                                   [&](std::string, bool) { shownAtPayout.push_back(openEffectShown()); });
    Engine::SceneObject* node = Engine::SceneObject::Create("node", root);
    w.world.battle->ShowBoxOpen(node);
    EXPECT_TRUE(openEffectShown());
    EXPECT_TRUE(shownAtPayout.empty());
    w.world.Step(0.1, 12);
    ASSERT_EQ(shownAtPayout.size(), 2u);  // heading and reward line
    EXPECT_EQ(shownAtPayout, (std::vector<bool>{false, false}));
    w.raid->addTeamChatHandler.Remove(&shownAtPayout);
}

TEST(TeamBattle, TheRoomGoneEndsTheRaidBattlesCompanion) {
    RaidWorld w;
    w.Open(450, 30);
    ASSERT_NE(TeamBattleInstance::instance, nullptr);
    w.world.battle->ShowBoxDown(w.world.battle->MySoldierList().front()->gameObject());
    ASSERT_EQ(w.world.battle->BoxDownEffects().size(), 1u);
    w.raid->TeamCancel();
    w.world.Step(1.0 / 30, 2);
    EXPECT_EQ(TeamBattleInstance::instance, nullptr);
    EXPECT_TRUE(w.world.battle->BoxDownEffects().empty());  // the battle forgets the boxes on the field
    EXPECT_FALSE(w.raid->MyTeamRoomInfo());
}

TEST(TeamBattle, NoStageClockEndsARaidBattle) {
    RaidWorld w;
    w.Open(450, 300);  // the map's stage clock is 90 s
    int ended = 0;
    w.world.battle->battleEndHandler.Add(&ended,
                                         [&](Zel::Battle::Model::EBattleEndType, uint8_t) { ++ended; });
    w.world.Step(0.1, 1000);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(w.world.battle->IsFighting());
    w.world.battle->battleEndHandler.Remove(&ended);
}

TEST(TeamBattleScreen, TheSpeedIsSetNotMultipliedWhenTheScreenOpensAgain) {
    RaidScreenWorld w;
    ASSERT_NE(w.View(), nullptr);
    w.screens.ui->Close(TeamBattleView::PrefabPath, true);
    w.screens.Step(1);
    w.screens.ui->Open(TeamBattleView::PrefabPath);
    w.screens.Step(2);
    EXPECT_FLOAT_EQ(w.screens.battle.battle->CurrentSpeed(), TeamBattleView::RaidSpeed);
}

TEST(TeamBattleScreen, TheLeaderSeesOneRequestAtATimeAndAnswersIt) {
    RaidScreenWorld w;
    TeamBattleView* view = w.View();
    ASSERT_NE(view, nullptr);
    w.screens.content->texts["config/raid"] =
        "id,name,needlv,team,bossid,loot,icon,explain,mapid\n1,1,1,3,0,0,0,0,0\n";
    w.raid->RoomId(1);  // three places, the player's own taken
    w.raid->AddMemberToRoom(Me, *TeamBattlePlayerInfo::From(Member(Me, 101)));
    auto team = Army(3002, 450, 30, 6);
    team.set_index(1);
    *team.add_applyplayer() = Member(950, 101);
    *team.add_applyplayer() = Member(951, 101);
    // The row stands upright whatever the template's turn.
    view->gameObject()->Find("requests/template")->localEulerAngles({0, 0, 30});
    w.raid->AddNewRequests(team);
    w.screens.Step(1);
    EXPECT_EQ(view->ShownRequest(), 950u);
    EXPECT_EQ(view->gameObject()->Find("requests/node")->children()[0]->localRotation(),
              Engine::Quaternion::identity());
    {  // the row drags the clipped request list
        Engine::SceneObject* requests = view->gameObject()->Find("requests");
        auto* drag = requests->Find("node")->children()[0]->GetComponent<Engine::UIDragScrollView>();
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->target(), requests->GetComponent<Engine::UIScrollView>());
        EXPECT_TRUE(requests->GetComponent<Engine::UIPanel>()->hasClipping());
    }
    view->ClickAgreeBtn(950);
    ASSERT_EQ(w.requests.size(), 1u);
    EXPECT_NE(w.requests[0].find("opt: RTO_AGREE"), std::string::npos);
    EXPECT_NE(w.requests[0].find("charId: 950"), std::string::npos);
    EXPECT_EQ(view->ShownRequest(), 950u);  // half a second before the row goes
    w.screens.Step(20);
    EXPECT_EQ(view->ShownRequest(), 951u);
    view->ClickRefuseBtn(951);
    w.screens.Step(20);
    EXPECT_NE(w.requests.back().find("opt: RTO_REFUSE"), std::string::npos);
    EXPECT_EQ(view->ShownRequest(), 0u);
    // A member who does not lead sees none.
    w.raid->SetMyTeamRoomInfo([] {
        auto other = Army(3002, 450, 30, 6);
        other.set_leaderid(7);
        return other;
    }());
    w.raid->AddNewRequests(team);
    w.screens.Step(1);
    EXPECT_EQ(view->ShownRequest(), 0u);
}

TEST(TeamBattleScreen, ChatTabsKeepTheirLinesAndTheGuildTabNeedsAGuild) {
    RaidScreenWorld w;
    TeamBattleView* view = w.View();
    ASSERT_NE(view, nullptr);
    auto line = [](uint32_t type, std::string name, std::string text) {
        auto m = std::make_shared<P::ClientChatInfo>();
        m->set_chattype(type);
        m->set_srcname(std::move(name));
        m->set_chattxt(std::move(text));
        return std::shared_ptr<const P::ClientChatInfo>(m);
    };
    view->AddChatListHandler(line(TeamBattleView::ChatWorld, "Bea", "hi"));
    view->AddChatListHandler(line(TeamBattleView::ChatPrivate, "Cid", "psst"));  // private: not here
    w.raid->addTeamChatHandler.Invoke("Cid joined", false);
    EXPECT_EQ(view->ChatLines(), (std::vector<std::string>{"Cid joined"}));
    EXPECT_EQ(view->TabMessageCount(2), 1u);
    // The tabs are one toggle group with the shown tab on.
    auto tab = [&](int i) {
        return view->gameObject()
            ->Find("chat/tabs/tab" + std::to_string(i))
            ->GetComponent<Engine::UIToggle>();
    };
    auto on = [&] { return std::vector<bool>{tab(0)->value(), tab(1)->value(), tab(2)->value()}; };
    ASSERT_TRUE(tab(0) && tab(1) && tab(2));
    EXPECT_NE(tab(0)->group, 0);
    EXPECT_EQ(tab(1)->group, tab(0)->group);
    EXPECT_EQ(tab(2)->group, tab(0)->group);
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));
    w.screens.Tap(tab(2)->gameObject());
    w.screens.Step(1);
    EXPECT_EQ(view->CurrentTab(), 2);
    EXPECT_EQ(view->ChatLines(), (std::vector<std::string>{"Bea:hi"}));
    EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
    w.screens.Tap(tab(1)->gameObject());  // no guild: the shown tab is switched back on
    w.screens.Step(1);
    EXPECT_EQ(view->CurrentTab(), 2);
    EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
    w.screens.Tap(tab(0)->gameObject());
    w.screens.Step(1);
    EXPECT_EQ(view->ChatLines(), (std::vector<std::string>{"Cid joined"}));
    // The lines sit in a clipped list that drags from any line.
    Engine::SceneObject* scroll = view->gameObject()->Find("chat/scroll");
    ASSERT_NE(scroll, nullptr);
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasClipping());
    Engine::SceneObject* table = scroll->Find("table");
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->children().empty());
    auto* drag = table->children()[0]->GetComponent<Engine::UIDragScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->target(), scroll->GetComponent<Engine::UIScrollView>());
    // A one-line row takes taps on its background, centred 20 below the row; a row of several lines on a
    // background grown to all of them.
    auto rowArea = [&](size_t i) {
        Engine::SceneObject* row = table->children()[i].get();
        auto* collider = row->GetComponent<Engine::UIBoxCollider>();
        auto* bg = row->Find("bg")->GetComponent<Engine::UISprite>();
        EXPECT_FLOAT_EQ(collider->size.x, static_cast<float>(bg->width()));
        EXPECT_FLOAT_EQ(collider->size.y, static_cast<float>(bg->height()));
        return std::pair<float, int>{collider->center.y, bg->height()};
    };
    EXPECT_EQ(rowArea(0), (std::pair<float, int>{-20, 40}));
    w.raid->addTeamChatHandler.Invoke(std::string(300, 'w'), false);
    ASSERT_EQ(table->children().size(), 2u);
    Engine::SceneObject* bubble = table->children()[1]->Find("chatItemView/back");
    ASSERT_NE(bubble, nullptr);
    auto* rows = bubble->GetComponent<Engine::UISprite>();
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(rows->height(), 24) << "the bubble holds several rows";
    const auto [centre, height] = rowArea(1);
    EXPECT_GE(height, rows->height() + TeamBattleView::RowTextMargin);
    EXPECT_FLOAT_EQ(centre, -height / 2.0f);
}

TEST(TeamBattleScreen, TheChatShowsTheLastThirtyMessagesTakenWhenTheScreenOpens) {
    auto saved = TeamBattleView::chatLink.received;
    std::vector<std::shared_ptr<const P::ClientChatInfo>> received;
    for (int i = 0; i < 35; ++i) {
        auto m = std::make_shared<P::ClientChatInfo>();
        m->set_chattype(TeamBattleView::ChatTeam);
        m->set_chattxt("m " + std::to_string(i));
        received.push_back(m);
    }
    TeamBattleView::chatLink.received = [&] { return received; };
    RaidScreenWorld w;
    TeamBattleView::chatLink.received = saved;
    TeamBattleView* view = w.View();
    ASSERT_NE(view, nullptr);
    received.clear();  // taken once, when the screen was made
    ASSERT_EQ(view->ShowChatList().size(), 30u);
    EXPECT_EQ(view->ShowChatList().front()->chattxt(), "m 5");
    EXPECT_EQ(view->ShowChatList().back()->chattxt(), "m 34");
    EXPECT_EQ(view->TabMessageCount(0), 30u);
}

TEST(TeamBattleScreen, SendingGoesToTheShownTabsChannelAndTheTeamLineToTheRoomLeader) {
    RaidScreenWorld w;
    TeamBattleView* view = w.View();
    ASSERT_NE(view, nullptr);
    auto saved = TeamBattleView::chatLink.send;
    std::vector<std::string> sent;
    TeamBattleView::chatLink.send = [&](uint32_t type, const std::string& text, uint64_t target) {
        sent.push_back(std::to_string(type) + " " + text + " " + std::to_string(target));
    };
    auto* input = view->gameObject()->Find("chat/input")->GetComponent<Engine::UIInput>();
    ASSERT_NE(input, nullptr);
    input->value("go");
    view->ClickSendHandler();
    EXPECT_EQ(input->value(), "");
    view->ClickToggleHandler(2);
    input->value("hi all");
    view->ClickSendHandler();
    EXPECT_EQ(sent, (std::vector<std::string>{"4 go 900", "1 hi all 0"}));
    TeamBattleView::chatLink.send = saved;
}

}  // namespace
