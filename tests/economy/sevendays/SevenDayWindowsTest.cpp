// The help, preview and ranking-help windows of the seven-day window, opened from its buttons on the real
// layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/sevendays/RankTempView.h"
#include "economy/sevendays/SevenDayHelpView.h"
#include "economy/sevendays/SevenDayPreviewView.h"
#include "economy/sevendays/SevenDayRankHelpView.h"
#include "economy/sevendays/SevenDayRankingController.h"
#include "economy/sevendays/SevenDayRankingView.h"
#include "economy/sevendays/SevendaysAwardRankView.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "hero/model/HeroData.h"
#include "tests/economy/sevendays/SevendaysWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace SevendaysTest;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::SevendaysAward::View::SevenDayHelpView;
using Zel::SevendaysAward::View::SevenDayPreviewView;
using Zel::SevendaysAward::View::SevenDayRankHelpView;
using Zel::SevendaysAward::View::SevendaysAwardView;

constexpr const char* Window = SevendaysAwardView::PATH;
constexpr const char* HelpPath = SevenDayHelpView::PATH;
constexpr const char* PreviewPath = SevenDayPreviewView::PATH;
// Spelled out here while the other paths come from their classes, so the ranking help is looked up
// under this literal.
constexpr const char* RankHelpPath = "ui/sevendays_award/seven_day_rank_help_view";

// The seven-day window of `kind` opened on its first day.
struct Opened {
    SevendaysWorld world;
    // A personal kind needs an open window before login: item 7 runs from 0 to 604800 seconds
    // after the character's creation, and the character is 10 seconds old. Both must be set before
    // OpenServerTime, which lists the personal windows. The server kind needs neither.
    explicit Opened(SevenDayType kind = SevenDayType::Server) {
        if (kind != SevenDayType::Server) {
            SevendaysWorld::Windows("7:0:604800");
            world.Created(SevendaysWorld::ServerNow - 10);
        }
        // 100 seconds after the opening is day 1, so every later day is still to come.
        world.proxy->OpenServerTime(100);
        SevendaysAwardController::OpenSevendaysWindow(kind);
        // Two frames of zero length let the window build and fill itself without moving the clock.
        world.Step(0.0, 2);
    }
    // Works the control directly, with no regard to what lies over it, so a button of the main
    // window can be pressed while another window is open. The ASSERT leaves this helper and not
    // the calling test, which goes on after the failure is recorded.
    void Press(const std::string& view, const std::string& path) {
        Engine::SceneObject* o = world.In(view, path);
        ASSERT_NE(o, nullptr) << path;
        // A day or tab is a toggle: a tap switches it.
        if (auto* t = o->GetComponent<Engine::UIToggle>())
            t->OnClick();
        else
            o->GetComponent<Engine::UIButton>()->onClick.Invoke();
        // What the press opens or refills is ready for reading after these frames.
        world.Step(0.0, 2);
    }
    // A missing object and an object without a label both give a text that names the path, so a
    // comparison fails with a readable message instead of a null access.
    std::string Label(const std::string& view, const std::string& path) {
        Engine::SceneObject* o = world.In(view, path);
        auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return l ? l->text() : "<missing " + path + ">";
    }
    // Collects the data of the icons directly under the grid, in child order. A grid that is not
    // found gives the same empty list as a grid without icons.
    std::vector<GameResData> Icons(const std::string& view, const std::string& grid) {
        std::vector<GameResData> out;
        if (Engine::SceneObject* g = world.In(view, grid))
            for (const auto& child : g->children())
                if (auto* icon = child->GetComponent<Zel::UI::GameResBigView>())
                    out.push_back(icon->GameResData());
        return out;
    }
    // Reads the labels directly under the table and leaves out children that are switched off.
    // Just the child's own flag counts, so a hidden parent does not empty the list.
    std::vector<std::string> Lines(const std::string& view, const std::string& table) {
        std::vector<std::string> out;
        if (Engine::SceneObject* t = world.In(view, table))
            for (const auto& child : t->children())
                if (auto* l = child->GetComponent<Engine::UILabel>(); l && child->activeSelf())
                    out.push_back(l->text());
        return out;
    }
};

// The tip joins one such piece per hero, each ending in the full-width comma, so the expected text
// ends with a comma too. The hero must exist in the hero table, as its data is used unchecked.
std::string HeroText(uint32_t heroId, const std::string& country) {
    return country + Zel::Hero::Model::HeroData::GetHeroData(heroId)->NameWithColor() + "，";
}

TEST(SevenDayHelpView, TheHelpButtonShowsDaySevensHeroesAndTheSaleLines) {
    // A personal kind is used because the server event has no hero choice on day 7, and so would
    // list no free heroes.
    Opened w(SevenDayType::IndividualityOne);
    ASSERT_TRUE(w.world.In(Window, "core/helpBtn")->activeSelf());
    w.Press(Window, "core/helpBtn");
    auto* help = w.world.ui->Get<SevenDayHelpView>(HelpPath);
    ASSERT_NE(help, nullptr);
    // The item stands for the hero it combines into (102), the hero entry for itself; base resources add
    // nothing.
    const std::vector<GameResData> heroes{{EGameResType::HERO, 102, 0}, {EGameResType::HERO, 104, 0}};
    EXPECT_EQ(help->FreeRewards(), heroes);
    // The icons are compared with the same list as the view's own data, which checks both the
    // entries and their order on screen.
    EXPECT_EQ(w.Icons(HelpPath, "core/scrollView/gridFreeReward"), heroes);
    EXPECT_EQ(w.Label(HelpPath, "core/labelTips"),
              "On the event's day 7 pick one hero: " + HeroText(102, "Shu") + HeroText(104, "Wei"));
    EXPECT_EQ(w.Label(HelpPath, "core/labelTitle"), "About the event");
    EXPECT_EQ(w.Label(HelpPath, "core/labelFreeTitle"), "Free to claim");
    // One sale line for each of the seven days.
    EXPECT_EQ(w.Lines(HelpPath, "core/scrollView/tableSaleReward").size(), 7u);
    EXPECT_FALSE(w.world.In(HelpPath, "core/tempLabel")->activeSelf());

    // Hero icons carry the illustration as their click action, and no tips of their own.
    for (const auto& child : w.world.In(HelpPath, "core/scrollView/gridFreeReward")->children()) {
        auto* icon = child->GetComponent<Zel::UI::GameResBigView>();
        // Set by the view on each icon. The preview window's icons are the other way round: tips
        // on and no click action.
        EXPECT_TRUE(icon->onClickAction1);
        EXPECT_FALSE(icon->isShowTip);
    }
}

// Here the window is opened by its path and not through the help button, so the test has to hand
// it the kind itself with SetData.
TEST(SevenDayHelpView, WithoutAChoiceRowTheServerEventShowsItsSevenSaleLinesOnly) {
    Opened w;
    auto* help = w.world.ui->Open<SevenDayHelpView>(HelpPath);
    ASSERT_NE(help, nullptr);
    // Plants a text of its own, so the check below can tell a label left alone from one that was
    // cleared or filled again.
    w.world.In(HelpPath, "core/labelTips")->GetComponent<Engine::UILabel>()->text("as laid out");
    help->SetData(SevenDayType::Server);
    w.world.Step(0.0, 2);
    EXPECT_TRUE(help->FreeRewards().empty());
    EXPECT_TRUE(w.Icons(HelpPath, "core/scrollView/gridFreeReward").empty());
    // With no heroes to name, SetData must not touch the tip.
    EXPECT_EQ(w.Label(HelpPath, "core/labelTips"), "as laid out");
    std::vector<std::string> days;
    // The days in the text count from 1, and the order of the lines matters as well as their
    // wording.
    for (int d = 1; d <= 7; ++d) days.push_back("Day " + std::to_string(d) + ": half-price item");
    EXPECT_EQ(w.Lines(HelpPath, "core/scrollView/tableSaleReward"), days);
    // Filling again replaces the lines instead of adding seven more.
    help->SetData(SevenDayType::Server);
    w.world.Step(0.0);
    // Fourteen here would mean that the first seven lines survived the second fill.
    EXPECT_EQ(w.Lines(HelpPath, "core/scrollView/tableSaleReward").size(), 7u);
}

TEST(SevenDayPreviewView, ALaterDayShowsItsRowsRewardsAndADayWithoutARowShowsNone) {
    Opened w;
    // The nodes count from 0, so day1 is day 2. The server is 100 seconds old, which is why the
    // press leads to the preview.
    w.Press(Window, "core/days/day1");  // day 2 has not come yet
    ASSERT_NE(w.world.ui->Get<SevenDayPreviewView>(PreviewPath), nullptr);
    // The two grids hold different rewards, so filling one from the other's list would show.
    EXPECT_EQ(w.Icons(PreviewPath, "core/gridLoginReward"),
              (std::vector<GameResData>{{EGameResType::RES, 104, 10}}));
    EXPECT_EQ(w.Icons(PreviewPath, "core/gridTaskReward"),
              (std::vector<GameResData>{{EGameResType::ITEM, 125000101, 1}}));
    // The front child stands for the grid, which holds a single icon.
    auto* icon = w.world.In(PreviewPath, "core/gridTaskReward")
                     ->children()
                     .front()
                     ->GetComponent<Zel::UI::GameResBigView>();
    // A preview icon explains itself with a tip; the hero icons of the help window open the
    // illustration instead.
    EXPECT_TRUE(icon->isShowTip);
    EXPECT_FALSE(icon->onClickAction1);
    EXPECT_EQ(w.Label(PreviewPath, "core/labelTitle"), "Reward preview");
    EXPECT_EQ(w.Label(PreviewPath, "core/labelTips"), "Claimable once the day opens");
    // Day 3 has no preview row: the open window drops day 2's rewards.
    w.Press(Window, "core/days/day2");
    EXPECT_TRUE(w.Icons(PreviewPath, "core/gridLoginReward").empty());
    EXPECT_TRUE(w.Icons(PreviewPath, "core/gridTaskReward").empty());
    w.Press(PreviewPath, "core/closeBtn");
    // Unlike the zero-length frames elsewhere, these three steps of one second give the closing
    // window time to go.
    w.world.Step(1.0, 3);
    // The manager forgets a closed window, so looking it up gives null.
    EXPECT_EQ(w.world.ui->Get(PreviewPath), nullptr);
}

TEST(SevenDayRankHelpView, TheRankingHelpShowsTheSelectedDaysRulesAndTopThreeRewards) {
    Opened w;
    w.Press(Window, "core/rankHelpBtn");
    auto* help = w.world.ui->Get<SevenDayRankHelpView>(RankHelpPath);
    ASSERT_NE(help, nullptr);
    // No day was picked after opening, so the help takes the window's first day.
    EXPECT_EQ(help->Day(), 1u);
    EXPECT_EQ(w.Label(RankHelpPath, "core/m_lbTitle"), "Ranking rewards");
    // The fixed prefix and the day's own rule text share one label.
    EXPECT_EQ(w.Label(RankHelpPath, "core/m_lbDetil"), "Ranking rules: Ranked by level");
    EXPECT_EQ(w.Label(RankHelpPath, "core/closeBtn/m_lbCloseBtn"), "OK");
    Engine::SceneObject* grid = w.world.In(RankHelpPath, "core/m_rewardGrid");
    ASSERT_EQ(grid->children().size(), 3u);
    // The three ranks pay the same resource and differ in the amount alone, so a block filled from
    // the wrong rank shows up in its count.
    const uint32_t counts[] = {300, 200, 100};
    for (size_t r = 0; r < 3; ++r) {
        Engine::SceneObject* block = grid->children()[r].get();
        EXPECT_TRUE(block->activeSelf());
        // The path is looked up below this block, as all three blocks have children of the same
        // names.
        EXPECT_EQ(block->Find("label")->GetComponent<Engine::UILabel>()->text(),
                  "Rank " + std::to_string(r + 1));
        // Comparing the whole list also catches an icon too many, not just a wrong amount.
        std::vector<GameResData> icons;
        for (const auto& child : block->Find("grid")->children())
            icons.push_back(child->GetComponent<Zel::UI::GameResBigView>()->GameResData());
        EXPECT_EQ(icons, (std::vector<GameResData>{{EGameResType::RES, 104, counts[r]}})) << r;
    }
    w.Press(RankHelpPath, "core/closeBtn");
    w.world.Step(1.0, 3);
    EXPECT_EQ(w.world.ui->Get(RankHelpPath), nullptr);
}

TEST(SevenDayRankHelpView, ADayWithoutRulesShowsTheTitleAndNoBlocks) {
    Opened w;
    auto* help = w.world.ui->Open<SevenDayRankHelpView>(RankHelpPath);
    ASSERT_NE(help, nullptr);
    // Day 6 has no rules in the test data. The setter is called on the open window and the parts
    // are read after two more frames.
    help->Day(6);
    w.world.Step(0.0, 2);
    EXPECT_EQ(w.Label(RankHelpPath, "core/m_lbTitle"), "Ranking rewards");
    // The detail label must become empty, in contrast to the tip of the help window, which keeps
    // its text when there is nothing to say.
    EXPECT_EQ(w.Label(RankHelpPath, "core/m_lbDetil"), "");
    EXPECT_TRUE(w.world.In(RankHelpPath, "core/m_rewardGrid")->children().empty());
}

}  // namespace

namespace {

TEST(SevenDayRankingView, ShowsItsFixedCaptions) {
    // A bare world without any merge set up: the captions must not depend on a contest being
    // there.
    SevendaysWorld world;
    using Zel::SevenDayRanking::View::SevenDayRankingView;
    ASSERT_NE(world.ui->Open<SevenDayRankingView>(SevenDayRankingView::PATH), nullptr);
    world.Step(0.0, 2);
    // Pairs of a node path and the text it must show. Both "Not ranked" and "The event has ended"
    // are checked by text alone, whether they are visible or not.
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"core/ranking1Word", "First place"},     {"core/timeRangeWord", "Event time"},
        {"core/myRankingWord", "My rank"},        {"core/notRanked", "Not ranked"},
        {"core/eventEnd", "The event has ended"},
    };
    for (const auto& [path, text] : captions) {
        Engine::SceneObject* o = world.In(SevenDayRankingView::PATH, path);
        // Stops at the first path that is absent, because the next line uses the object.
        ASSERT_NE(o, nullptr) << path;
        EXPECT_EQ(o->GetComponent<Engine::UILabel>()->text(), text) << path;
    }
}

// As a view of the shared base, the window follows the contest and sets its fixed parts when it is created,
// before its first frame, and stops following the contest when it goes.
TEST(SevenDayRankingView, SetsItsFixedPartsWhenCreated) {
    SevendaysWorld world;
    using Zel::SevenDayRanking::View::SevenDayRankingView;
    auto* view = world.ui->Open<SevenDayRankingView>(SevenDayRankingView::PATH);
    ASSERT_NE(view, nullptr);
    // Read before any Step, so a view that filled its captions in its first frame would fail here.
    EXPECT_EQ(
        world.In(SevenDayRankingView::PATH, "core/ranking1Word")->GetComponent<Engine::UILabel>()->text(),
        "First place");
    EXPECT_EQ(view->CurrentTabIndex(), 0) << "the default tab is chosen at once";
    // The frames after closing let the window go before the delegates are fired.
    world.ui->Close(SevenDayRankingView::PATH);
    world.Step(0.0, 2);
    if (auto* c = Zel::SevenDayRanking::Controller::SevenDayRankingController::Instance()) {
        // There is nothing to expect afterwards: a listener still registered would be called for a
        // view that is gone, and the test passes by getting through both calls.
        c->refreshDayInfoDelegate.Invoke();
        c->refreshRewardsDelegate.Invoke(1);
    }
}

}  // namespace

namespace {

// A ranking row of each display kind, as the ranking tab clones and fills it.
TEST(RankTempView, GuildAndVipRowsShowTheirOwnParts) {
    // Type 4 is a guild ranking and type 7 a vip ranking. In each row the first number is the
    // rank, the fourth the value shown as a level, and the fifth the icon number, which a guild
    // row uses as its sprite name. A null guildSprite means that the sprite is not compared.
    struct Case {
        uint32_t type;
        Zel::SevendaysAward::Model::SevenDayRankElement row;
        bool head, guildIcon, level, vip;
        const char *rankSprite, *guildSprite, *decade, *unit;
        bool unitShown;
    };
    // The value is split into digit sprites: 12 gives vip_1 and vip_2, 40 gives vip_4 and vip_0.
    // The single digit 0 goes into the decade sprite and the unit is switched off. The guild row
    // gets its digits as well, though its vip part is hidden.
    for (const Case& c : std::vector<Case>{{4,
                                            {2, 9, "Wolves", 40, 17, 1},
                                            false,
                                            true,
                                            true,
                                            false,
                                            "paihangbang_no2_icon",
                                            "17",
                                            "vip_4",
                                            "vip_0",
                                            true},
                                           {7,
                                            {1, 9, "Ann", 12, 101, 60},
                                            true,
                                            false,
                                            false,
                                            true,
                                            "paihangbang_no1_icon",
                                            nullptr,
                                            "vip_1",
                                            "vip_2",
                                            true},
                                           {7,
                                            {3, 9, "Bea", 0, 101, 60},
                                            true,
                                            false,
                                            false,
                                            false,
                                            "paihangbang_no3_icon",
                                            nullptr,
                                            "vip_0",
                                            "",
                                            false}}) {
        Opened w;
        // Switched on for every case, so the hidden vip part of the third one comes from its level
        // 0 and not from this setting.
        w.world.game->ShowVip(true);
        // The demo content ships no guild atlas: the rows find one here.
        auto atlases = std::make_shared<ZelTest::MemoryProvider>();
        // The sprite name 17 matches the icon number of the guild row above.
        atlases->Put("uiatlas/guild_icon", "<atlas><sprite name=\"17\" width=\"50\" height=\"50\"/></atlas>",
                     ".xml");
        Engine::Resources::Get().AddProvider(atlases);
        // Removes the provider at the end of each pass, also when an ASSERT leaves the test early.
        // It is declared after atlases, so the pointer is still valid when the destructor runs.
        struct Drop {
            ZelTest::MemoryProvider* p;
            ~Drop() { Engine::Resources::Get().RemoveProvider(p); }
        } drop{atlases.get()};
        Engine::SceneObject* tab = w.world.In(Window, "core/rank");
        ASSERT_NE(tab, nullptr);
        tab->SetActive(true);  // the window shows the tab before it fills it
        auto* rankView = tab->GetComponent<Zel::SevendaysAward::View::SevendaysAwardRankView>();
        ASSERT_NE(rankView, nullptr);
        Zel::SevendaysAward::Model::SevenDaysRankData data;
        // The type in the ranking data, not anything in the row, decides which parts are shown.
        data.type = c.type;
        data.desId = 135000311;
        // Handed over by address, so it has to outlive the SetData call.
        const std::vector<Zel::SevendaysAward::Model::SevenDayRankElement> list{c.row};
        rankView->SetData(&list, data, 1);
        Engine::SceneObject* grid = w.world.In(Window, "core/rank/rankGrid");
        // One element makes one row. The template lies beside the grid, not in it, and so does not
        // add to the count.
        ASSERT_EQ(grid->childCount(), 1) << c.type;
        Engine::SceneObject* row = grid->GetChild(0);
        auto sprite = [row](const char* path) { return row->Find(path)->GetComponent<Engine::UISprite>(); };
        EXPECT_EQ(row->Find("head")->activeSelf(), c.head) << c.type;
        EXPECT_EQ(row->Find("guildIcon")->activeSelf(), c.guildIcon) << c.type;
        EXPECT_EQ(row->Find("level")->activeSelf(), c.level) << c.type;
        EXPECT_EQ(row->Find("vip")->activeSelf(), c.vip) << c.type << " " << c.row.value;
        EXPECT_EQ(sprite("rank")->spriteName(), c.rankSprite);
        // The vip rows hide their guild icon, so there is no sprite name to compare for them.
        if (c.guildSprite) {
            EXPECT_EQ(sprite("guildIcon")->spriteName(), c.guildSprite);
        }
        // Every row's guild icon draws from the guild atlas, whatever the ranking kind.
        ASSERT_NE(sprite("guildIcon")->atlas(), nullptr) << c.type;
        EXPECT_EQ(sprite("guildIcon")->atlas()->name(), "guild_icon") << c.type;
        EXPECT_EQ(row->Find("name")->GetComponent<Engine::UILabel>()->text(), c.row.name);
        // The level text is filled in for every kind, including the vip rows where the label is
        // hidden.
        EXPECT_EQ(row->Find("level")->GetComponent<Engine::UILabel>()->text(),
                  "Level " + std::to_string(c.row.value));
        EXPECT_EQ(sprite("vip/decade")->spriteName(), c.decade) << c.row.value;
        EXPECT_EQ(row->Find("vip/unit")->activeSelf(), c.unitShown) << c.row.value;
        // A hidden unit has no digit to show, so its sprite name is left unchecked.
        if (c.unitShown) {
            EXPECT_EQ(sprite("vip/unit")->spriteName(), c.unit);
        }
    }
}

// A row filled before it woke (a clone under a hidden parent) shows its data once it is shown.
TEST(RankTempView, ARowFilledBeforeItWokeKeepsItsData) {
    Opened w;
    Engine::SceneObject* temp = w.world.In(Window, "core/rank/rankTemp");
    ASSERT_NE(temp, nullptr);
    // Cloned next to the template, which puts the copy under the ranking tab while that tab is
    // still switched off.
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(temp, temp->parent());
    row->SetActive(true);
    // The precondition of the test: the row's own flag is on but its parent keeps it asleep. If it
    // were awake already, the rest would prove nothing about waking.
    ASSERT_FALSE(row->activeInHierarchy());  // the ranking tab is hidden
    auto* view = row->GetComponent<Zel::SevendaysAward::View::RankTempView>();
    ASSERT_NE(view, nullptr);
    Zel::SevendaysAward::Model::SevenDaysRankData guild;
    guild.type = 4;
    view->SetData({2, 9, "Wolves", 40, 17, 1}, 0, guild);
    // The data must take effect at once, on a row that has not woken yet.
    EXPECT_TRUE(row->Find("guildIcon")->activeSelf());
    EXPECT_EQ(row->Find("guildIcon")->GetComponent<Engine::UISprite>()->spriteName(), "17");
    EXPECT_FALSE(row->Find("head")->activeSelf());
    // Now the row wakes. Any initial state it sets on waking must not replace the guild look it
    // was given.
    w.world.In(Window, "core/rank")->SetActive(true);
    w.world.Step(0.0);
    // The same parts again after a frame: falling back to the template's look would bring the head
    // back or drop the guild icon.
    EXPECT_TRUE(row->Find("guildIcon")->activeSelf());
    EXPECT_FALSE(row->Find("head")->activeSelf());
}

}  // namespace
