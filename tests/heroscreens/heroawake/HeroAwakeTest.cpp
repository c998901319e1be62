// Hero unlocking: the unlock order, the requirement rule, the request and its reply, and the unlock screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UITexture.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/heroawake/HeroAwakeController.h"
#include "heroscreens/heroawake/HeroAwakeData.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "heroscreens/heroawake/HeroAwakeView.h"
#include "heroscreens/heroawake/RegisterHeroAwakeComponents.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/hero/model/HeroTestWorld.h"
#include "tests/heroscreens/BonusTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/MaskView.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using BonusTest::BonusWorld;
using GameBase::Language::Language;
using Zel::Game::EBaseResType;
using Zel::HeroAwake::Controller::HeroAwakeController;
using Zel::HeroAwake::Model::HeroAwakeData;
using Zel::HeroAwake::Model::HeroAwakeProxy;
using Zel::HeroAwake::View::HeroAwakeView;
namespace P = Zel::Protocol;

// Row 1 needs heroes 101 (strengthened 3) and 102 (2); row 2 a level of 60 and no heroes; row 3 three
// heroes; row 4 a VIP level and nothing else.
const char* kTable =
    "id,AwakeHeroId,WordsID,limit,AwakeLimit\n"
    "1,105,0,1:20,101:3;102:2\n"
    "2,106,0,1:60,\n"
    "3,107,0,,101:1;103:1;104:1\n"
    "4,104,0,3:2,\n";

struct AwakeWorld : BonusWorld {
    TestSupport::Restore<decltype(HeroAwakeProxy::showObtainedHero)> keepShownHero{
        HeroAwakeProxy::showObtainedHero};
    AwakeWorld() {
        Zel::HeroAwake::RegisterHeroAwakeComponents();
        Table(HeroAwakeData::PATH, kTable);
        Zel::HeroAwake::AddHeroAwakeComponents(root);
        Step(0.0);
        proxy = HeroAwakeProxy::Instance();
        HeroAwakeProxy::showObtainedHero = [this](uint32_t id) { shownHeroes.push_back(id); };
    }
    ~AwakeWorld() {}
    void Own(const std::vector<std::pair<uint32_t, uint32_t>>& heroesAndStrengthen) {
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        for (auto [id, s] : heroesAndStrengthen) *bag.Add() = HeroTest::HeroRecord(id, 1, s);
        heroes->InitHeroList(bag);
    }
    void Reply(uint32_t ret, uint32_t row, const std::vector<std::array<uint32_t, 3>>& sources) {
        P::LOBBY2CLIENT_HeroAwake_Ret r;
        r.set_ret(ret);
        r.set_templateid(row);
        for (const auto& s : sources) {
            P::ClientSource* c = r.add_sources();
            c->set_sourcetype(s[0]);
            c->set_sourceid(s[1]);
            c->set_sourcenum(s[2]);
        }
        Deliver(P::LOBBY2CLIENT_HERO_AWAKE_RET, r);
    }
    HeroAwakeProxy* proxy = nullptr;
    std::vector<uint32_t> shownHeroes;
};

using Ids = std::vector<uint32_t>;

TEST(HeroAwakeProxy, TheDisplayOrderIsLockedRowsThenUnlockedOnesInTheOrderTheyCame) {
    AwakeWorld world;
    world.proxy->Init({});
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{1, 2, 3, 4}));
    EXPECT_TRUE(world.proxy->awakedHeroList.empty());

    // The login list keeps its own order; the model holds a copy of it.
    P::LOBBY2CLIENT_CharInfo login;
    login.add_awakeheroes(4);
    login.add_awakeheroes(2);
    world.controller->charInfoModelsHandler.Invoke(login);
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{1, 3, 4, 2}));
    EXPECT_EQ(login.awakeheroes_size(), 2);

    std::vector<uint32_t> raised;
    world.proxy->setAwakeHeroHandler.Add(&raised, [&](uint32_t id) { raised.push_back(id); });
    // A single hero source shows the hero; an item, or a hero with another source, the reward pop-up.
    world.Reply(0, 3, {{3, 107, 1}});
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{1, 4, 2, 3}));
    EXPECT_EQ(world.shownHeroes, (Ids{107}));
    EXPECT_TRUE(world.awards.empty());
    world.Reply(0, 3, {{3, 107, 1}, {2, 5001, 2}});
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{1, 4, 2, 3}));
    ASSERT_EQ(world.awards.size(), 1u);
    EXPECT_EQ(world.awards[0].size(), 2u);
    world.Reply(0, 1, {{2, 5001, 1}});
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{4, 2, 3, 1}));
    EXPECT_EQ(world.awards.size(), 2u);
    EXPECT_EQ(raised, (Ids{3, 3, 1}));
    EXPECT_TRUE(world.proxy->IsAwaked(1));

    // A refusal: the word flies, nothing changes. The request blocks no input: the server's answer decides.
    HeroAwakeController::Instance()->DoHeroAwake(4);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_HeroAwake_Req>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_HeroAwake_Req>()[0]->templateid(), 4u);
    world.Step();
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::MaskView::PATH));
    world.Reply(10610026, 4, {});
    world.Step();
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{BonusWorld::Word(10610026)}));
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{4, 2, 3, 1}));
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_FALSE(world.ui->IsOpen(Zel::UI::MaskView::PATH));

    // Row 4, unlocked at login, confirmed again with nothing to bring: no second entry, told again, and no
    // empty reward pop-up.
    world.Reply(0, 4, {});
    EXPECT_TRUE(world.proxy->IsAwaked(4));
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{4, 2, 3, 1}));
    EXPECT_EQ(raised, (Ids{3, 3, 1, 4}));
    EXPECT_EQ(world.awards.size(), 2u);
    EXPECT_EQ(world.shownHeroes, (Ids{107}));
}

TEST(HeroAwakeProxy, TheUnlockDotNeedsTheFunctionTheRestrictionsAndEveryStrengthenedHero) {
    AwakeWorld world;
    auto& feed = Zel::UI::ReminderFeed::Get();
    const std::string dot = Zel::UI::Reminder::HeroUtil::CheckAllHeroCanAwake;
    world.proxy->Init({3, 4});
    world.Own({{101, 3}, {102, 1}});
    struct Case {
        const char* name;
        uint32_t level;
        std::vector<std::pair<uint32_t, uint32_t>> owned;
        bool expected;
    } cases[] = {
        {"the function opens at 10", 9, {{101, 3}, {102, 2}}, false},
        {"hero 102 short of its level", 50, {{101, 3}, {102, 1}}, false},
        {"both heroes strengthened exactly far enough", 50, {{101, 3}, {102, 2}}, true},
        {"a hero missing", 50, {{101, 9}}, false},
    };
    for (const Case& c : cases) {
        world.Res(EBaseResType::Level, c.level);
        world.Own(c.owned);
        EXPECT_EQ(Zel::Hero::Model::HeroUtil::CheckAllHeroCanAwake(), c.expected) << c.name;
        EXPECT_EQ(feed.Test(dot), c.expected) << c.name;
    }
    // A row without strengthen requirements depends on its restrictions alone.
    auto free = HeroAwakeData::GetHeroAwakeData(2);
    world.Res(EBaseResType::Level, 59);
    EXPECT_FALSE(free->RequirementsMet());
    world.Res(EBaseResType::Level, 60);
    EXPECT_TRUE(free->RequirementsMet());
    // The restriction text: a failing VIP restriction.
    bool pass = true;
    std::string text;
    HeroAwakeData::GetHeroAwakeData(4)->CheckRestric(pass, text);
    EXPECT_FALSE(pass);
    EXPECT_EQ(text, Language::GetLanguageById(10140048, 2));
}

TEST(HeroAwakeView, ListsRowsShowsRequirementsAndUnlocksTheSelectedRow) {
    AwakeWorld world;
    world.Res(EBaseResType::Level, 40);
    world.proxy->Init({});
    world.Own({{101, 3}, {103, 1}});
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::HeroAwake);
    world.Step();
    auto* o = world.ui->Get(HeroAwakeView::PrefabPath);
    ASSERT_TRUE(o);
    auto* view = o->GetComponent<HeroAwakeView>();
    auto label = [&](uint32_t id, const char* part) {
        auto* l = view->Entry(id)->gameObject()->Find(part)->GetComponent<Engine::UILabel>();
        return l->text();
    };
    auto red = [&](uint32_t id) { return view->Entry(id)->gameObject()->Find("redPoint")->activeSelf(); };
    EXPECT_EQ(world.Text(HeroAwakeView::PrefabPath, "core/title"), Language::GetLanguageById(17850008, 0, 4));
    ASSERT_TRUE(view->Selected());
    EXPECT_EQ(view->Selected()->id, 1u);
    EXPECT_EQ(view->ShownHero()->id, 105u);
    EXPECT_EQ(world.Text(HeroAwakeView::PrefabPath, "core/btnAwake/Label"), BonusWorld::Word(17850004));
    EXPECT_EQ(label(1, "progressDesc"), Language::GetLanguageById(17850002, 1, 2));
    EXPECT_FALSE(red(1));
    // Row 2 fails its level: the restriction text, and its red point still (no heroes needed).
    EXPECT_EQ(label(2, "progressDesc"), Language::GetLanguageById(10140046, 60));
    EXPECT_TRUE(red(2));
    // Row 3 needs three heroes; the entry counts all of them, the screen has two cells.
    EXPECT_EQ(label(3, "progressDesc"), Language::GetLanguageById(17850002, 2, 3));

    // Row 1's cells: hero 101 met exactly (mask, met word), hero 102 not owned (grey, no taps, level 0).
    const auto& cells = view->NeedCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->gameObject()->Find("mask")->activeSelf());
    EXPECT_EQ(cells[0]->OwnStrengLevel(), 3u);
    EXPECT_FALSE(cells[1]->gameObject()->Find("mask")->activeSelf());
    EXPECT_EQ(cells[1]->OwnStrengLevel(), 0u);
    EXPECT_TRUE(cells[1]->BigView()->IsGray());
    EXPECT_FALSE(cells[1]->BigView()->isEnabledCollider);

    // Selecting row 2 flies its restriction and keeps hero 105 on show; the button now sends row 2.
    view->ClickHeroHandler(2);
    world.Step();
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{Language::GetLanguageById(10140046, 60)}));
    EXPECT_EQ(view->ShownHero()->id, 105u);
    EXPECT_EQ(view->Selected()->id, 2u);
    view->ClickHeroHandler(3);
    EXPECT_EQ(view->ShownHero()->id, 107u);
    EXPECT_TRUE(cells[0]->gameObject()->activeSelf() && cells[1]->gameObject()->activeSelf());

    view->ClickAwake();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_HeroAwake_Req>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_HeroAwake_Req>()[0]->templateid(), 3u);
    world.Reply(0, 3, {{3, 107, 1}});
    EXPECT_EQ(world.shownHeroes, (Ids{107}));
    EXPECT_EQ(label(3, "progressDesc"), BonusWorld::Word(17850006));
    EXPECT_FALSE(red(3));
    EXPECT_EQ(world.Text(HeroAwakeView::PrefabPath, "core/btnAwake/Label"), BonusWorld::Word(17850006));
    EXPECT_EQ(world.Text(HeroAwakeView::PrefabPath, "core/title"), Language::GetLanguageById(17850008, 1, 4));

    // A strengthen level reached while open redraws the entries and the cells.
    view->ClickHeroHandler(1);
    world.heroes->SetStrengthenLevel(101, 2);
    EXPECT_EQ(label(1, "progressDesc"), Language::GetLanguageById(17850002, 0, 2));
    EXPECT_EQ(cells[0]->OwnStrengLevel(), 2u);
    EXPECT_FALSE(cells[0]->gameObject()->Find("mask")->activeSelf());
}

TEST(HeroAwakeView, TheFigureIsTheSelectedHerosBodyAndAHeroWithoutOneClearsIt) {
    AwakeWorld world;
    // Hero 101 shows a half body; hero 102's row shows none.
    world.Table(HeroAwakeData::PATH, "id,AwakeHeroId,WordsID,limit,AwakeLimit\n1,101,0,,\n2,102,0,,\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    world.proxy->Init({});
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::HeroAwake);
    world.Step();
    auto* view = world.ui->Get(HeroAwakeView::PrefabPath)->GetComponent<HeroAwakeView>();
    auto* figure = view->gameObject()->Find("core/heroTexture")->GetComponent<Engine::UITexture>();
    ASSERT_TRUE(figure);
    // The picture is named even where this edition does not ship it.
    EXPECT_EQ(figure->material(), "texture_hero/gy/b0_m");
    view->ClickHeroHandler(2);
    EXPECT_EQ(view->ShownHero()->id, 102u);
    EXPECT_EQ(figure->material(), "");
}

TEST(HeroAwakeData, EnteringTheGameServerDropsTheTableAndAnEmptyTableSelectsNothing) {
    AwakeWorld world;
    ASSERT_EQ(HeroAwakeData::GetHeroAwakeDataDic().size(), 4u);
    world.Table(HeroAwakeData::PATH, "id,AwakeHeroId,WordsID,limit,AwakeLimit\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_TRUE(HeroAwakeData::GetHeroAwakeDataDic().empty());
    world.proxy->Init({7});
    EXPECT_EQ(world.proxy->awakeHeroList, (Ids{7}));
    EXPECT_TRUE(world.proxy->unAwakeHeroList.empty());
    world.proxy->Init({});
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::HeroAwake);
    world.Step();
    auto* view = world.ui->Get(HeroAwakeView::PrefabPath)->GetComponent<HeroAwakeView>();
    EXPECT_FALSE(view->Selected());
    view->ClickAwake();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_HeroAwake_Req>().empty());
}

}  // namespace
