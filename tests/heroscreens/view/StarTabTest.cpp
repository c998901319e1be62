/*
 * Checks the star tab of the hero screen from its displayed costs and attributes to a star-up
 * answered by a test server. Each test fills a StarWorld with soul items, gold and heroes, opens
 * the screen on one hero, then reads the labels or triggers a click. A star-up travels from the
 * tab to the server, the reply changes the hero model, and the model's change redraws the tab; the
 * success view is opened by the tests themselves. Item counts, heroes and the server's answer have
 * to be set before the action that uses them. The last test covers the strengthen effect and the
 * view it opens.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "heroscreens/view/HeroStrengthenResView.h"
#include "heroscreens/view/StrengthenEffects.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "tests/heroscreens/view/StarTestWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/util/GameUtil.h"

namespace {

using namespace std::chrono_literals;
using StarTest::StarWorld;
using Zel::Game::EGameResType;
using Zel::Game::ResTipsType;
using Zel::Hero::View::HeroView;
using Zel::Hero::View::HeroViewStar;
using Zel::Hero::View::StarSuccessView;
using Zel::UI::GameUtil;
using Zel::UI::UIUtil;

namespace P = Zel::Protocol;

// The largest 32-bit unsigned value, expected as the price at star 0, where the cost index points
// past the end of the list. No smaller amount of gold or souls covers it.
constexpr uint32_t kNoCost = 4294967295u;

using LogLines = ZelTest::LogCapture;

// The length is tested first because the subtraction is unsigned and would wrap for a tail longer
// than the text. Callers pass tails such as " 115" with the leading space, so that a value of 1115
// does not match.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(StarCostIndex, NextStarIsCappedAtSixAndStarZeroReadsPastTheEnd) {
    const std::vector<std::pair<uint32_t, uint32_t>> next = {{0, 1}, {1, 2}, {5, 6},
                                                             {6, 6}, {7, 6}, {255, 6}};
    for (auto [star, n] : next) EXPECT_EQ(HeroViewStar::NextStar(star), n) << star;
    // The pairs fit a star capped at 5 first and then lowered by one in eight bits: 9 becomes 5
    // and gives 4, while 0 wraps to 255. Capping after the subtraction would turn that 255 into 4
    // and give star 0 a real price.
    const std::vector<std::pair<uint32_t, uint32_t>> index = {{0, 255}, {1, 0}, {3, 2},
                                                              {5, 4},   {6, 4}, {9, 4}};
    for (auto [star, i] : index) EXPECT_EQ(HeroViewStar::StarCostIndex(star), i) << star;
}

// What the tab shows for a hero at a star, with the player's gold and soul items.
TEST(StarTab, ShowsBothSidesAndTheCostOfTheNextStar) {
    struct Case {
        const char* name;
        uint32_t hero, star, gold, souls;
        // Each row has six marks, a star for a lit one and an o for an unlit one, so "***ooo" is
        // star 3.
        std::string currRow, nextRow;
        std::string shownName;  // both sides
        std::string forceGrow, nextForceGrow;
        // The costs are used only below the maximum star; the case at the maximum leaves them at 0
        // because its cost line is hidden.
        uint32_t goldCost, soulCost;  // of the next star
        bool atMax;
    };
    // The maximum is star 7 but a row has six marks, so stars 6 and 7 look the same in the grid
    // and differ in maxStar and the hidden cost. NextStar(7) is 6, which is why the last case
    // expects growth 1 on the left and 1.6 on the right.
    const std::vector<Case> cases = {
        {"main hero at 3", 101, 3, 1000, 10, "***ooo", "****oo", "Ann", "Strength growth 1.3",
         "Strength growth 1.4", 300, 3, false},
        {"another hero, short of both", 102, 3, 299, 2, "***ooo", "****oo", "Zhang Fei",
         "Strength growth 1.3", "Strength growth 1.4", 300, 3, false},
        {"star 5 reads the last cost", 102, 5, 500, 5, "*****o", "******", "Zhang Fei", "Strength growth 1.5",
         "Strength growth 1.6", 500, 5, false},
        {"star 6 below a maximum of 7", 102, 6, 900, 9, "******", "******", "Zhang Fei",
         "Strength growth 1.6", "Strength growth 1.6", 500, 5, false},
        {"star 0 shows no growth and a cost nobody has", 102, 0, 1000, 10, "oooooo", "*ooooo", "Zhang Fei",
         "Strength growth 0", "Strength growth 1.1", kNoCost, kNoCost, false},
        {"the maximum star", 102, 7, 1000, 10, "******", "******", "Zhang Fei", "Strength growth 1",
         "Strength growth 1.6", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarWorld w;
        // A hero's soul item has the id 131000 plus the hero's id, so hero 102 uses item 131102.
        w.items->counts[131000 + c.hero] = c.souls;
        w.Own(c.gold, {{c.hero, c.star}});
        ASSERT_NE(w.Open(c.hero), nullptr);
        EXPECT_EQ(w.TabRow("curr/currStarGrid"), c.currRow);
        EXPECT_EQ(w.TabRow("next/nextStarGrid"), c.nextRow);
        EXPECT_EQ(w.Tab("curr/currHeroName"), c.shownName);
        EXPECT_EQ(w.Tab("next/futureHeroName"), c.shownName);
        EXPECT_EQ(w.Tab("curr/currForceGrow"), c.forceGrow);
        EXPECT_EQ(w.Tab("next/nextForceGrow"), c.nextForceGrow);
        EXPECT_EQ(w.Tab("starTitle"), StarWorld::Word(HeroViewStar::WordTitle));
        EXPECT_EQ(w.Tab("upgradeStarBtn/btnLabel"), StarWorld::Word(HeroViewStar::WordButton));
        EXPECT_EQ(w.TabShows("maxStar"), c.atMax);
        EXPECT_EQ(w.TabShows("upgradeStarBtn"), !c.atMax);
        EXPECT_EQ(w.TabShows("currencyCount"), !c.atMax);
        EXPECT_EQ(w.TabShows("grid/itemRes0"), !c.atMax);
        auto* name = w.Part(HeroView::PrefabPath, std::string(StarWorld::kStarTab) + "curr/currHeroName")
                         ->GetComponent<Engine::UILabel>();
        EXPECT_EQ(name->color(), GameUtil::GetColorByHeroStar(c.star));
        auto* future = w.Part(HeroView::PrefabPath, std::string(StarWorld::kStarTab) + "next/futureHeroName")
                           ->GetComponent<Engine::UILabel>();
        // The right-hand name takes the colour of the capped next star: for star 7 that is the
        // colour of star 6.
        EXPECT_EQ(future->color(), GameUtil::GetColorByHeroStar(HeroViewStar::NextStar(c.star)));
        if (c.atMax) {
            EXPECT_EQ(w.Tab("maxStar"), StarWorld::Word(HeroViewStar::WordMaxStar));
            continue;
        }
        // Gold the player lacks is shown white in its lacking form; otherwise the layout's colour.
        const bool goldShort = c.goldCost > c.gold;
        EXPECT_EQ(w.Tab("currencyCount"), goldShort ? StarWorld::Word(HeroViewStar::WordLackCount, c.goldCost)
                                                    : std::to_string(c.goldCost));
        auto* count = w.Part(HeroView::PrefabPath, std::string(StarWorld::kStarTab) + "currencyCount")
                          ->GetComponent<Engine::UILabel>();
        // Comparing two booleans checks both directions: the label is white when gold is short and
        // must not be white otherwise.
        EXPECT_EQ(count->color() == Engine::Color(1, 1, 1, 1), goldShort);
        // Both words take the owned and the needed amount; only the word changes. With 2 souls
        // against 3 it is 10100538, with 10 against 3 it is 10100537.
        EXPECT_EQ(w.Tab("grid/itemRes0/resCount"),
                  StarWorld::Word(c.souls < c.soulCost ? 10100538 : 10100537, c.souls, c.soulCost));
    }
}

TEST(StarTab, BaseAttributesOfBothSidesComeFromTheFormulas) {
    StarWorld w;
    w.items->counts[131102] = 10;
    w.Own(1000, {{102, 3}});
    ASSERT_NE(w.Open(102), nullptr);
    // Level 10 at star 3 and, on the right, at star 4.
    EXPECT_TRUE(EndsWith(w.Tab("curr/currForce"), " 115")) << w.Tab("curr/currForce");
    // One more star adds a different amount to each attribute: 5 to force (115 to 120), 2.5 to
    // command (307.5 to 310) and 1 to intelligence (203 to 204).
    EXPECT_TRUE(EndsWith(w.Tab("curr/currCommand"), " 307.5")) << w.Tab("curr/currCommand");
    EXPECT_TRUE(EndsWith(w.Tab("curr/currIntelligence"), " 203")) << w.Tab("curr/currIntelligence");
    EXPECT_TRUE(EndsWith(w.Tab("next/nextForce"), " 120")) << w.Tab("next/nextForce");
    EXPECT_TRUE(EndsWith(w.Tab("next/nextCommand"), " 310")) << w.Tab("next/nextCommand");
    EXPECT_TRUE(EndsWith(w.Tab("next/nextIntelligence"), " 204")) << w.Tab("next/nextIntelligence");
    // rfind with position 0 can match only at the start of the text, so this asks whether the line
    // begins with the property's name. The name comes from the game's own lookup and not from a
    // literal.
    EXPECT_EQ(
        w.Tab("curr/currForce").rfind(UIUtil::GetPropertyNameByType(Zel::Game::EPropertyType::Force), 0), 0u);
    // The hero itself keeps its star: only the copy on the right has one more.
    EXPECT_EQ(w.world.heroes->GetHero(102)->StarLevel(), 3);
}

TEST(StarTab, AStarUpIsSentAndItsReplyRefreshesTheTabWhileTheSuccessViewComparesBothStars) {
    StarWorld w;
    w.items->counts[131102] = 10;
    w.Own(1000, {{102, 3}});
    // The first argument of Reply is the result code, where 0 means accepted, followed by the hero
    // and its new star. The answer is in place before the tap that triggers it.
    w.answer = [](uint32_t id) { return StarWorld::Reply(0, id, 4); };
    ASSERT_NE(w.Open(102), nullptr);
    w.world.Tap(w.Part(HeroView::PrefabPath, std::string(StarWorld::kStarTab) + "upgradeStarBtn"));
    ASSERT_TRUE(w.WaitStarUps(1));
    EXPECT_EQ(w.StarUps(), (std::vector<uint32_t>{102}));
    // The server having received the request does not mean the client has handled the reply, so
    // the model's star is awaited separately.
    ASSERT_TRUE(w.world.StepUntil([&] { return w.world.heroes->GetHero(102)->StarLevel() == 4; }));
    w.Settle();
    // The hero screens only refresh on a star rise: the pop-up is the official-rank screen's to open.
    EXPECT_EQ(w.world.ui->Get(StarSuccessView::PrefabPath), nullptr);
    auto* host = w.world.ui->Get<HeroView>(HeroView::PrefabPath);
    ASSERT_NE(host, nullptr);
    // By now the model's hero is already at star 4. The view's oldHeroInfo keeps the hero as it
    // was before the rise, and the left side of the pop-up takes its star 3 figures, such as 1930
    // power, from it.
    ASSERT_NE(host->oldHeroInfo, nullptr);
    const std::string popup = StarSuccessView::PrefabPath;
    auto* shown = w.world.ui->Open<StarSuccessView>(popup);
    ASSERT_NE(shown, nullptr);
    shown->SetInfo(w.world.heroes->GetHero(102), 3, 4, host->oldHeroInfo);
    w.Settle();

    auto row = [&](const char* path) {
        return StarWorld::Look(w.Part(popup, path)->GetComponent<Zel::Hero::View::StarView>());
    };
    EXPECT_EQ(row("core/curr/currStar"), "****oo");
    EXPECT_EQ(row("core/prev/prevStar"), "***ooo");
    EXPECT_EQ(w.Text(popup, "core/curr/currName"), "Zhang Fei");
    EXPECT_EQ(w.Text(popup, "core/prev/prevName"), "Zhang Fei");
    EXPECT_EQ(w.Text(popup, "core/title/label"), StarWorld::Word(StarSuccessView::WordTitle));
    EXPECT_EQ(w.Text(popup, "core/title/shadow"), StarWorld::Word(StarSuccessView::WordTitle));
    EXPECT_EQ(w.Text(popup, "core/hint"), StarWorld::Word(StarSuccessView::WordHint));
    // Power and attack rise by the star's 10 attack; hit points stay.
    EXPECT_EQ(w.Text(popup, "core/curr/currForceGrow"), StarWorld::Word(StarSuccessView::WordPower, "1940"));
    EXPECT_EQ(w.Text(popup, "core/prev/prevForceGrow"), StarWorld::Word(StarSuccessView::WordPower, "1930"));
    EXPECT_TRUE(EndsWith(w.Text(popup, "core/curr/currCommandGrow"), " 940"));
    EXPECT_TRUE(EndsWith(w.Text(popup, "core/prev/prevCommandGrow"), " 930"));
    EXPECT_TRUE(EndsWith(w.Text(popup, "core/curr/currIntelligenceGrow"), " 9000"));
    EXPECT_TRUE(EndsWith(w.Text(popup, "core/prev/prevIntelligenceGrow"), " 9000"));

    // The tab shows the hero again at its new star, with the next star's cost.
    EXPECT_EQ(w.TabRow("curr/currStarGrid"), "****oo");
    EXPECT_EQ(w.TabRow("next/nextStarGrid"), "*****o");
    EXPECT_EQ(w.Tab("currencyCount"), "400");

    // The first tap on the pop-up plays its close; a second one during it changes nothing; then it is gone.
    auto* view = w.world.ui->Get<StarSuccessView>(popup);
    view->CloseHandler();
    EXPECT_TRUE(view->isClose);
    view->CloseHandler();
    w.world.runtime.Step(0.5, 2);
    EXPECT_EQ(w.world.ui->Get(popup), nullptr);
}

TEST(StarTab, TooLittleGoldOrTooFewSoulsOrTheMaximumStarSendNothing) {
    struct Case {
        const char* name;
        uint32_t star, gold, souls;
        // A tip names the whole amount required, not the part that is missing: with 299 gold
        // against 300 it carries 300.
        std::vector<std::pair<Zel::Game::GameResData, ResTipsType>> tips;
        std::vector<uint32_t> flown;
    };
    using R = Zel::Game::GameResData;
    // At star 0 gold and souls are both short, yet one tip is expected, for gold. The gold check
    // therefore comes first and ends the attempt, and the souls case needs exactly enough gold,
    // 300, to get past it.
    const std::vector<Case> cases = {
        {"gold short", 3, 299, 10, {{R(EGameResType::RES, 103, 300), ResTipsType::Lack}}, {}},
        {"souls short", 3, 300, 2, {{R(EGameResType::ITEM, 131102, 3), ResTipsType::Lack}}, {}},
        {"star 0 costs more than anyone has",
         0,
         100000,
         100000,
         {{R(EGameResType::RES, 103, kNoCost), ResTipsType::Lack}},
         {}},
        {"at the maximum", 7, 100000, 100000, {}, {HeroViewStar::WordAtMaxStar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarWorld w;
        w.items->counts[131102] = c.souls;
        w.Own(c.gold, {{102, c.star}});
        // The server is ready to grant a star, so a request sent by mistake from star 3 or star 0
        // would also show up as a changed hero.
        w.answer = [](uint32_t id) { return StarWorld::Reply(0, id, 9); };
        HeroView* view = w.Open(102);
        ASSERT_NE(view, nullptr);
        // At the maximum the button is hidden; a click that still arrives goes to the handler.
        StarWorld::Star(view)->ClickStarHandler();
        // Settling comes before the checks for absence; without it a request still on its way
        // would go unnoticed.
        w.Settle();
        EXPECT_TRUE(w.StarUps().empty());
        EXPECT_EQ(w.tips, c.tips);
        std::vector<std::string> flown;
        for (uint32_t id : c.flown) flown.push_back(StarWorld::Word(id));
        EXPECT_EQ(w.FlyTexts(), flown);
        EXPECT_EQ(w.world.heroes->GetHero(102)->StarLevel(), c.star);
        EXPECT_EQ(w.world.ui->Get(StarSuccessView::PrefabPath), nullptr);
    }
}

TEST(StarTab, TheSoulCellTellsWhereToGetMoreWhenTapped) {
    StarWorld w;
    w.items->counts[131102] = 10;
    w.Own(1000, {{102, 3}});
    ASSERT_NE(w.Open(102), nullptr);
    // The player has 10 souls and needs 3, so the tap has to bring up the tip even when nothing is
    // lacking. The amount in the tip is the cost, 3, not the number owned.
    w.world.Tap(w.Part(HeroView::PrefabPath, std::string(StarWorld::kStarTab) + "grid/itemRes0"));
    ASSERT_EQ(w.tips.size(), 1u);
    EXPECT_EQ(w.tips[0].first, Zel::Game::GameResData(EGameResType::ITEM, 131102, 3));
}

TEST(StarTab, RepliesThatRefuseOrNameAnotherHeroChangeNothing) {
    struct Case {
        const char* name;
        P::LOBBY2CLIENT_HeroEvolution_Ret reply;
        std::vector<uint32_t> flown;
        // Null means that no log line is expected; both uses below test for it before passing it
        // on.
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"refused", StarWorld::Reply(10100515, 102, 4), {10100515}, nullptr},
        {"a hero not owned", StarWorld::Reply(0, 999, 5), {}, "hero 999 is not owned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarWorld w;
        // The capture is created inside the loop and before the frame is sent, so it sees this
        // case's lines from the start.
        LogLines log;
        w.items->counts[131102] = 10;
        w.Own(1000, {{102, 3}});
        ASSERT_NE(w.Open(102), nullptr);
        std::string body;
        P::Encode(c.reply, &body);
        // The frame is pushed without a preceding star-up request, so the client has to judge the
        // reply by its contents alone.
        ASSERT_TRUE(w.server.SendFrame(200101, body));
        w.Settle();
        // This waits up to two seconds for the text or log line the case should produce. The
        // result is ignored on purpose: if neither appears, the comparisons below report which one
        // is missing.
        w.world.StepUntil([&] { return !w.FlyTexts().empty() || (c.logged && log.Contains(c.logged)); }, 2s);
        std::vector<std::string> flown;
        for (uint32_t id : c.flown) flown.push_back(StarWorld::Word(id));
        EXPECT_EQ(w.FlyTexts(), flown);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // The hero named in the reply must not be added to the collection, so the count stays at
        // the one hero owned.
        EXPECT_EQ(w.world.heroes->Count(), 1u);
        EXPECT_EQ(w.world.heroes->GetHero(102)->StarLevel(), 3);
        EXPECT_EQ(w.TabRow("curr/currStarGrid"), "***ooo");
        EXPECT_EQ(w.world.ui->Get(StarSuccessView::PrefabPath), nullptr);
    }
}

TEST(StarTab, AStarRiseOfAnotherHeroLeavesTheTabAlone) {
    StarWorld w;
    w.items->counts[131102] = 10;
    w.Own(1000, {{101, 3}, {102, 3}});
    ASSERT_NE(w.Open(102), nullptr);
    // The star is changed directly in the model, without a server reply, so what is tested is how
    // the open tab reacts to a change of a hero it is not showing.
    w.world.heroes->SetStarLevel(101, 4);
    w.world.Step();
    EXPECT_EQ(w.world.ui->Get(StarSuccessView::PrefabPath), nullptr);
    EXPECT_EQ(w.TabRow("curr/currStarGrid"), "***ooo");
    // Gold the player earns redraws the cost line.
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    EXPECT_EQ(w.Tab("currencyCount"), StarWorld::Word(HeroViewStar::WordLackCount, 300u));
}

TEST(StarTab, WithoutAHeroItDrawsNothingAndSendsNothing) {
    StarWorld w;
    w.Own(1000, {});
    HeroView* view = w.Open(102);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(StarWorld::Star(view), nullptr);
    EXPECT_EQ(w.Tab("curr/currHeroName"), "");
    EXPECT_EQ(w.Tab("currencyCount"), "");
    // The tab's handler and the screen's own UpgradeStar are two ways into a star-up, and each has
    // to stop by itself when there is no hero.
    StarWorld::Star(view)->ClickStarHandler();
    view->UpgradeStar();
    w.Settle();
    EXPECT_TRUE(w.StarUps().empty());
    EXPECT_TRUE(w.tips.empty());
    // The hero model's star rises reach it without a hero to show.
    w.world.heroes->SetStarLevel(102, 4);
    EXPECT_EQ(w.world.ui->Get(StarSuccessView::PrefabPath), nullptr);
}

TEST(StarTab, AStarBeyondTheMaximumFromTheServerIsShownAsTheMaximum) {
    StarWorld w;
    w.items->counts[131102] = 10;
    w.Own(1000, {{102, 3}});
    w.answer = [](uint32_t id) { return StarWorld::Reply(0, id, 200); };
    HeroView* view = w.Open(102);
    ASSERT_NE(view, nullptr);
    StarWorld::Star(view)->ClickStarHandler();
    // The wait ends on any star other than 3 and not on 7, so a wrongly limited value is reported
    // by the comparison below and not as a timeout.
    ASSERT_TRUE(w.world.StepUntil([&] { return w.world.heroes->GetHero(102)->StarLevel() != 3; }));
    w.Settle();
    EXPECT_EQ(w.world.heroes->GetHero(102)->StarLevel(), 7);
    EXPECT_TRUE(w.TabShows("maxStar"));
    EXPECT_FALSE(w.TabShows("upgradeStarBtn"));
    auto* popup = w.world.ui->Open<StarSuccessView>(StarSuccessView::PrefabPath);
    ASSERT_NE(popup, nullptr);
    // The star passed on is the one the model kept, 7, not the 200 from the reply; the row then
    // lights all six of its marks.
    popup->SetInfo(w.world.heroes->GetHero(102), 3, w.world.heroes->GetHero(102)->StarLevel(),
                   view->oldHeroInfo);
    w.Settle();
    EXPECT_EQ(StarWorld::Look(popup->currStar.get()), "******");
    EXPECT_EQ(StarWorld::Look(popup->prevStar.get()), "***ooo");
}

}  // namespace

namespace {

// The strengthen effect in the classic screen's layout holds that screen and calls it back when its glow
// ends: a quality step opens the quality show, any other step the strengthen success pop-up.
TEST(StrengthenEffectOnTheClassicScreen, CallsItsScreenBackByTheKindOfStep) {
    using Zel::Hero::View::HeroQualityEffect;
    using Zel::Hero::View::StrengthenEffect;
    using Zel::Hero::View::StrengthenSuccessView;
    // The flag is handed to Begin and decides which view follows: false leads to the strengthen
    // success pop-up, true to the quality show.
    const struct {
        bool open;
        const char* opened;
    } cases[] = {{false, StrengthenSuccessView::PrefabPath}, {true, HeroQualityEffect::PrefabPath}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        StarWorld w;
        w.Own(1000, {{101, 3}});
        HeroView* view = w.Open(101);
        ASSERT_NE(view, nullptr);
        Engine::SceneObject* holder = view->gameObject()->FindDeep("strengthenEffect");
        ASSERT_NE(holder, nullptr);
        auto* effect = holder->GetComponent<StrengthenEffect>();
        ASSERT_NE(effect, nullptr);
        // The effect has to point back at this very screen, since that is the object it calls when
        // the glow ends.
        EXPECT_EQ(effect->hv.get(), view);
        holder->SetActive(true);
        effect->Begin(c.open);
        // Twenty steps of 0.1 s reach 2.0 s, before the 2.6 s mark; the eight steps after the
        // check bring it to 2.8 s, just past it.
        w.world.runtime.Step(0.1, 20);
        EXPECT_EQ(w.world.ui->Get(c.opened), nullptr) << "not before 2.6 s";
        w.world.runtime.Step(0.1, 8);
        w.world.Step();
        EXPECT_NE(w.world.ui->Get(c.opened), nullptr);
    }
}

}  // namespace
