/*
 * Checks the campaign's chapter screen from the outside: a test sets up a player's progress, opens
 * a chapter, taps buttons or nodes, lets frames run and then reads pages, labels, pictures and
 * sent messages. MapWorld supplies the progress and the opening, and the view it returns is the
 * object the checks work on. No server answers: a test that needs a reply builds the protobuf
 * message and sends it through the hub under the reply's command name. Resource providers, guide
 * links, the static BaseView members and the controller singleton outlive a single world, so tests
 * that change them also put them back or drop them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleScreenLinks.h"
#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "campaign/mapnew/ChapterChestSubNode.h"
#include "campaign/mapnew/ChapterChestSubView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapChestNode.h"
#include "campaign/mapnew/MapStageNode.h"
#include "campaign/mapnew/MapTemplate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/hero.pb.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/Restore.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "ui/BaseView.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/SelectView.h"
#include "ui/util/UIUtil.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Zel::Game::EMapSubType;
using Zel::MapNew::View::ChapterInfoView;
using Zel::MapNew::View::MapTemplate;

constexpr const char* VIEW = ChapterInfoView::PrefabPath;

// Chapters 1 to 8 of three stages (c01..c03) are configured; stages are cleared with three stars up to the
// given chapter, so the next chapter is the highest one unlocked.
struct MapWorld : CampaignViewWorld {
    // Stage ids are chapter * 100 + number, so clearedChapters = 1 records 101, 102 and 103 and
    // leaves 201 as the newest stage. With 0 the record list is empty and chapter 1 is the highest
    // unlocked; with 7, chapter 8 is open too.
    explicit MapWorld(uint32_t clearedChapters) {
        NewPlayer();
        std::vector<Record> records;
        for (uint32_t c = 1; c <= clearedChapters; ++c)
            for (uint32_t k = 1; k <= 3; ++k) records.push_back({c * 100 + k, 3});
        Progress(records);
    }
    // Runs two frames between the request and the lookup, so callers read the screen after its
    // first updates and not in the middle of opening. The result can be null when the view did not
    // open, which is why the tests assert on it before using it.
    ChapterInfoView* Open(uint32_t chapter) {
        mapController->OpenChapter(EMapSubType::Normal, chapter, 0);
        Step();
        Step();
        return ui->Get<ChapterInfoView>(VIEW);
    }
    // Lists the chapter ids in page order. A page without a template or without chapter info
    // counts as 0, which no configured chapter uses, so a gap shows up in the comparison and does
    // not shorten the list.
    std::vector<uint32_t> Pages(const ChapterInfoView& view) const {
        std::vector<uint32_t> ids;
        for (const auto& page : view.Templates())
            ids.push_back(page && page->ChapterInfo() ? page->ChapterInfo()->ChapterId() : 0);
        return ids;
    }
    // Judges a button by its tint, since greying is how the screen shows that a button leads
    // nowhere. The colour must equal the constant exactly, and the button must carry a UISprite
    // under "core/", because neither lookup is checked here.
    bool Disabled(const char* button) const {
        auto* sprite = FindInView(VIEW, std::string("core/") + button)->GetComponent<Engine::UISprite>();
        return sprite->color() == Zel::UI::UIUtil::BTN_DISABLE_COLOR;
    }
};

// The opened chapter sits in the middle of three pages unless that would reach past an end, where
// the window is shifted inwards. Chapter 5 gives 4, 5, 6 with index 1; chapter 1 gives 1, 2, 3
// with index 0; chapter 8 gives 6, 7, 8 with index 2.
TEST(ChapterInfoViewTest, OpeningBuildsThreePagesAroundTheDefaultChapter) {
    struct Case {
        uint32_t chapter;
        std::vector<uint32_t> pages;
        int32_t current;
    };
    const std::vector<Case> cases = {
        {1, {1, 2, 3}, 0},
        {5, {4, 5, 6}, 1},
        {8, {6, 7, 8}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // A new world for each case keeps the pages of the previous opening out of the result.
        // Seven cleared chapters unlock the eighth, so all three cases can be opened.
        MapWorld w(7);
        ChapterInfoView* view = w.Open(c.chapter);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetCurrentChapterViewId(), c.chapter);
        EXPECT_EQ(view->CurrentIndex(), c.current);
        EXPECT_EQ(w.Pages(*view), c.pages);
        // Chapter ids start at 1, so the first entry is a filler that lets the id itself serve as
        // the index.
        const std::vector<std::string> names = {"",           "Peach Garden", "Yellow Turbans",
                                                "Hulao Pass", "Xuzhou",       "Guandu",
                                                "Red Cliffs", "Jingzhou",     "Yizhou"};
        EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/lbChapterName")),
                  "Chapter " + std::to_string(c.chapter) + " " + names[c.chapter]);
        EXPECT_EQ(w.Disabled("btnLeft"), c.chapter == 1);
        EXPECT_EQ(w.Disabled("btnRight"), c.chapter == 8);
    }
}

// With fewer than two chapters the first page was chapter "max - 2", which wraps below 0: no page at all.
// The campaign track's function link (the hub's card, shortcuts): 0 or a stage still locked opens the default
// chapter, an unlocked stage its own chapter and its detail.
// A page's background comes through the language folders: the chapter's own picture when the edition ships
// it, else the default background; a missing picture is logged and leaves the widget empty.
TEST(ChapterInfoViewTest, APagesBackgroundIsTheChaptersOwnOrTheDefaultThroughTheLanguageFolders) {
    const std::string fallback = MapTemplate::DEFAULT_BG;
    for (const bool defaultShipped : {true, false}) {
        SCOPED_TRACE(defaultShipped);
        MapWorld w(7);
        ZelTest::Pictures pictures;
        // Chapter 1 gets its own picture and chapter 2 gets none, so one opening shows both
        // outcomes side by side. Pictures and log capture have to be in place before Open, because
        // the pages look up their backgrounds while they are built.
        pictures.Put("i18n_default/texture/bg1", 96, 48);
        if (defaultShipped)
            pictures.Put("i18n_default/" + fallback, 64, 32);
        ZelTest::LogCapture logs;
        ChapterInfoView* view = w.Open(1);
        ASSERT_NE(view, nullptr);
        ASSERT_GE(view->Templates().size(), 2u);
        MapTemplate* first = view->Templates()[0].get();
        MapTemplate* second = view->Templates()[1].get();
        ASSERT_TRUE(first && first->texBg && second && second->texBg);
        EXPECT_EQ(first->texBg->mainTexture(), "texture/bg1");
        EXPECT_EQ(second->texBg->mainTexture(), defaultShipped ? fallback : std::string());
        // Chapter 2's own picture is looked for first, so its absence is logged in both passes.
        // The default's absence is logged just in the pass that does not ship it.
        EXPECT_TRUE(logs.Contains("no texture texture/bg2"));
        EXPECT_EQ(logs.Contains("no texture " + fallback), !defaultShipped);
    }
}

// Three cleared chapters make 4 the default. 202 is a cleared stage and 401 the newest one, so
// both open their chapter with the detail; 702 is still locked and falls back to chapter 4. The
// last value does not fit in 32 bits and must fall back as well, not be taken for a stage.
TEST(ChapterInfoViewTest, TheCampaignFunctionLinkOpensTheStagesChapterOrTheDefault) {
    struct Case {
        uint64_t value;
        uint32_t chapter;
        bool detail;
    };
    const Case cases[] = {
        {0, 4, false}, {202, 2, true}, {401, 4, true}, {702, 4, false}, {0xffffffffffull, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        MapWorld w(3);
        w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);  // the campaign opens at level 1
        w.game->OpenFunctionWindow(Zel::Game::FunctionType::NormalCopymap, c.value);
        w.Step();
        w.Step();
        auto* view = w.ui->Get<ChapterInfoView>(VIEW);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetCurrentChapterViewId(), c.chapter);
        EXPECT_EQ(w.ui->IsOpening("ui/map_new/chapter_info_detail_view"), c.detail);
    }
}

TEST(ChapterInfoViewTest, ACampaignOfOneChapterStillShowsIt) {
    MapWorld w(0);
    auto settings =
        std::make_shared<UITest::FolderProvider>(std::string(ZEL_FIXTURES) + "/campaign_ui/one_chapter");
    // The provider has to be registered before the settings are dropped, or the next read would
    // bring back the eight-chapter configuration. It is removed at the end because Resources is
    // shared with the tests that follow.
    Engine::Resources::Get().AddProvider(settings);
    Zel::Game::GameData::SetGameData(nullptr);  // read the one-chapter settings
    w.Progress({{101, 3}, {102, 3}, {103, 3}});
    ChapterInfoView* view = w.Open(1);
    ASSERT_NE(view, nullptr);
    // The window shrinks to the chapters that exist and is not padded to three pages.
    EXPECT_EQ(w.Pages(*view), (std::vector<uint32_t>{1}));
    EXPECT_EQ(view->GetCurrentChapterViewId(), 1u);
    // All of chapter 1 is cleared, which would normally unlock the next chapter; the button is
    // grey because there is no next chapter.
    EXPECT_TRUE(w.Disabled("btnRight"));
    Engine::Resources::Get().RemoveProvider(settings.get());
}

// Starts with pages 1, 2, 3 and taps right six times, which ends at chapter 7 with pages 4 to 8.
// Pages 1 to 3 have by then been dropped from the front, so the current index has to move along
// with each removal or the view would report the wrong chapter.
TEST(ChapterInfoViewTest, PagingRightKeepsAtMostFivePagesAndFollowsTheChapter) {
    MapWorld w(7);
    ChapterInfoView* view = w.Open(1);
    ASSERT_NE(view, nullptr);
    for (uint32_t n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnRight")));
        // Thirty frames of 1/30 s make one second, which lets the page change finish before its
        // result is read and before the next tap.
        w.Step(1.0 / 30, 30);
        EXPECT_EQ(view->GetCurrentChapterViewId(), 1 + n);
        EXPECT_LE(view->Templates().size(), ChapterInfoView::MAX_PAGES);
        // Only the current page and its neighbours are shown.
        for (size_t i = 0; i < view->Templates().size(); ++i) {
            // The index is cast to signed before subtracting. For pages left of the current one
            // the unsigned difference would wrap to a huge number instead of giving -1 or -2.
            const int32_t distance = static_cast<int32_t>(i) - view->CurrentIndex();
            if (distance < -1 || distance > 1) {
                EXPECT_FALSE(view->Templates()[i]->gameObject()->activeSelf()) << i;
            }
        }
    }
    EXPECT_EQ(w.Pages(*view), (std::vector<uint32_t>{4, 5, 6, 7, 8}));
    // Chapter 7 is current and clearing it has unlocked chapter 8, so there is still one page to
    // go to.
    EXPECT_FALSE(w.Disabled("btnRight"));
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnRight")));
    w.Step(1.0 / 30, 30);
    EXPECT_EQ(view->GetCurrentChapterViewId(), 8u);
    EXPECT_TRUE(w.Disabled("btnRight"));  // chapter 8 is the last one
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnLeft")));
    w.Step(1.0 / 30, 30);
    EXPECT_EQ(view->GetCurrentChapterViewId(), 7u);
}

// Here the limit is progress, not configuration: chapter 3 exists but chapter 2 is not cleared.
// The same button is therefore usable on chapter 1 and grey on chapter 2.
TEST(ChapterInfoViewTest, TheRightButtonStopsAtTheHighestUnlockedChapter) {
    MapWorld w(1);  // chapter 2 is the highest unlocked
    ChapterInfoView* view = w.Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(w.Disabled("btnRight"));
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnRight")));
    w.Step(1.0 / 30, 30);
    EXPECT_EQ(view->GetCurrentChapterViewId(), 2u);
    EXPECT_TRUE(w.Disabled("btnRight"));
    // Tap is still expected to return true on the grey button, so the refusal shows in the chapter
    // staying at 2 and not in a failed tap.
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnRight")));  // disabled: nothing happens
    w.Step(1.0 / 30, 30);
    EXPECT_EQ(view->GetCurrentChapterViewId(), 2u);
}

TEST(ChapterInfoViewTest, StageNodesShowStarsLocksAndTheNewestStage) {
    MapWorld w(0);
    w.Progress({{101, 3}, {102, 2}});  // stage 103 is the newest
    ChapterInfoView* view = w.Open(1);
    ASSERT_NE(view, nullptr);
    MapTemplate* page = view->CurrentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Maps().size(), 3u);
    struct Case {
        size_t index;
        int32_t style;
        int stars;
        bool disabled, newest;
    };
    // Stage 101 has three stars, 102 has two, and 103 has none but is open, so it is the newest
    // and not disabled. The style number selects the node's child "style0", "style1" or "style2",
    // which is why the star paths below are built from it.
    const std::vector<Case> cases = {
        {0, 0, 3, false, false}, {1, 1, 2, false, false}, {2, 2, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* node = page->Maps()[c.index].get();
        EXPECT_EQ(node->Style(), c.style);
        EXPECT_EQ(node->DisplayAsDisabled(), c.disabled);
        EXPECT_EQ(node->IsNewest(), c.newest);
        // Counts the star objects that are switched on; activeSelf adds 0 or 1. This checks the
        // drawn stars and not just the stored rating.
        int shown = 0;
        for (int j = 1; j <= 3; ++j)
            shown += node->gameObject()
                         ->Find("style" + std::to_string(c.style) + "/star" + std::to_string(j))
                         ->activeSelf();
        EXPECT_EQ(shown, c.stars);
    }
    EXPECT_EQ(view->GetNewestMap(EMapSubType::Normal), page->Maps()[2]->gameObject());
    // Index 3 is one past the last of the three stages and must give null, not an access outside
    // the list.
    EXPECT_EQ(view->GetMapAtIndex(3), nullptr);
    EXPECT_EQ(w.Text(page->Maps()[0]->gameObject()->Find("style0/name")), "First");
}

// While a guide runs, the newest node's border does not move and the node does not become the finger's
// target; its bubble still blinks.
TEST(ChapterInfoViewTest, DuringAGuideTheNewestNodeNeitherMovesNorOffersItselfToTheFinger) {
    // Stands in for the links to the battle screen and answers the two questions that decide
    // whether a guide runs. Either answer is enough: a main-line guide, or a non-empty
    // function-open name.
    struct Guide : Zel::Battle::View::BattleScreenLinks {
        bool newHand = false;
        std::string functionOpen;
        bool InNewHand() override { return newHand; }
        std::string CurrentFunctionOpenName() override { return functionOpen; }
    };
    struct Case {
        const char* name;
        bool newHand;
        std::string functionOpen;
        bool guided;
    };
    const std::vector<Case> cases = {{"no guide", false, "", false},
                                     {"main-line guide", true, "", true},
                                     {"function-open guide", false, "Shop", true}};
    const auto client = Zel::Battle::View::BattleScreenLinks::Installed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto guide = std::make_shared<Guide>();
        guide->newHand = c.newHand;
        guide->functionOpen = c.functionOpen;
        // The guide must be installed before the chapter opens, since the border and the finger's
        // target are settled while the nodes are set up. The links are global, so the previous
        // ones are put back at the end of each pass.
        Zel::Battle::View::BattleScreenLinks::Set(guide);
        MapWorld w(0);
        w.Progress({{101, 3}});  // stage 102 is the newest
        ChapterInfoView* view = w.Open(1);
        ASSERT_NE(view, nullptr);
        auto* newest = view->CurrentPage()->Maps()[1].get();
        ASSERT_TRUE(newest->IsNewest());
        auto* tween = newest->spBorder[newest->Style()]->gameObject()->GetComponent<Engine::TweenPosition>();
        ASSERT_NE(tween, nullptr);
        // The tween component is there in both situations; a guide leaves it on the border but
        // disabled.
        EXPECT_EQ(tween->enabled(), !c.guided);
        EXPECT_EQ(view->_newestMapOne.get() == nullptr, c.guided);
        // The bubble blinks, so a single frame might catch it hidden. Stepping until it is seen,
        // within a limit, avoids depending on the phase.
        EXPECT_TRUE(w.StepUntil([&] { return newest->goBubble->activeSelf(); }, 3));
        Zel::Battle::View::BattleScreenLinks::Set(client);
    }
}

// With chapter 1 cleared, 201 is open and 202 is not. A locked node stays on the page, but it is
// grey, has an empty name and cannot be entered, while its open neighbour is drawn normally.
TEST(ChapterInfoViewTest, StagesAboveTheHighestUnlockedOneAreDrawnDisabledWithoutAName) {
    MapWorld w(1);  // chapter 2 is open at its first stage
    ChapterInfoView* view = w.Open(2);
    ASSERT_NE(view, nullptr);
    auto* second = view->CurrentPage()->Maps()[1].get();
    EXPECT_TRUE(second->DisplayAsDisabled());
    EXPECT_FALSE(second->CanEnterStage());
    EXPECT_EQ(w.Text(second->gameObject()->Find("style1/name")), "");
    EXPECT_FALSE(view->CurrentPage()->Maps()[0]->DisplayAsDisabled());
}

// A chest tap leads away from what a guide points at: the guide view closes, unless a guide still runs.
TEST(ChapterInfoViewTest, AChestTapClosesTheGuideViewOutsideAGuide) {
    struct Guide : Zel::Battle::View::BattleScreenLinks {
        bool newHand = false;
        bool InNewHand() override { return newHand; }
    };
    // The hook set below captures a counter local to the loop by reference, so it must not remain
    // installed after the test.
    TestSupport::Restore keep(Zel::UI::BaseView::closeGuideView);
    const auto client = Zel::Battle::View::BattleScreenLinks::Installed();
    for (bool newHand : {false, true}) {
        SCOPED_TRACE(newHand ? "in the tutorial" : "outside a guide");
        MapWorld w(0);
        w.Progress({{101, 3}, {102, 3}, {103, 1}});
        ChapterInfoView* view = w.Open(1);
        ASSERT_NE(view, nullptr);
        int closed = 0;
        // Installed after Open, so that a close during the opening itself is not counted as the
        // tap's doing.
        Zel::UI::BaseView::closeGuideView = [&closed] { ++closed; };
        auto guide = std::make_shared<Guide>();
        guide->newHand = newHand;
        Zel::Battle::View::BattleScreenLinks::Set(guide);
        // The progress gives 3 + 3 + 1 = 7 of 9 stars, which is too few for the chest at index 2.
        // The preview opens in both passes; what the tutorial changes is whether the guide view is
        // closed.
        view->ClickChapterChest(2);  // a chest without its stars: its preview
        Zel::Battle::View::BattleScreenLinks::Set(client);
        EXPECT_EQ(closed, newHand ? 0 : 1);
        EXPECT_TRUE(w.ui->IsOpening(Zel::MapNew::View::ChapterChestPreviewView::PrefabPath));
    }
}

TEST(ChapterInfoViewTest, AStarChestIsClaimedOnceItsStarsAreReached) {
    MapWorld w(0);
    w.Progress({{101, 3}, {102, 3}, {103, 1}});  // 7 of 9 stars: copper (3) and silver (6) reached
    ChapterInfoView* view = w.Open(1);
    ASSERT_NE(view, nullptr);
    auto chest = [&](int i) { return view->chestNode->chestSubViews[i].get(); };
    EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/chestNode/lbTotalStar")), "7/9");
    // Stat runs from 0, short of stars, through 1, ready to claim, to 2, claimed. With 7 stars the
    // copper chest is at 1 and the gold chest at 0.
    EXPECT_EQ(chest(0)->Stat(), 1);
    EXPECT_EQ(chest(2)->Stat(), 0);
    // The gold chest has a sub view, as the line above shows, yet this lookup gives null for it
    // while its stars are missing. Callers must expect null for an index that exists.
    EXPECT_EQ(view->GetChapterChestAtIndex(2), nullptr);

    // The gold chest lacks stars: its preview opens and nothing is sent.
    ASSERT_TRUE(w.Tap(chest(2)->gameObject()));
    w.Step();
    EXPECT_TRUE(w.ui->IsOpening(Zel::MapNew::View::ChapterChestPreviewView::PrefabPath));
    EXPECT_TRUE(w.sent.empty());
    // The preview is closed first, so that the next tap meets the chapter screen and not the
    // pop-up above it.
    w.ui->Close(Zel::MapNew::View::ChapterChestPreviewView::PrefabPath, true);

    // The copper chest is claimed.
    ASSERT_TRUE(w.Tap(chest(0)->gameObject()));
    ASSERT_EQ(w.SentNames(), (std::vector<std::string>{"CLIENT2LOBBY_GetChapterReward_Req"}));
    // The cast is unchecked; it relies on the assertion just above, which stops the test unless
    // the one sent message has this name.
    const auto& req = static_cast<const Zel::Protocol::CLIENT2LOBBY_GetChapterReward_Req&>(*w.sent[0]);
    EXPECT_EQ(req.chapterid(), 1u);
    EXPECT_EQ(req.boxindex(), 0u);
    EXPECT_EQ(req.boxtype(), 0u);
    // The reply names the chest by chapter, track, box index and box type, and a ret of 0 stands
    // for success. Box type 0 is a star chest, while the chests standing on the map use 1, so both
    // kinds share one command.
    Zel::Protocol::LOBBY2CLIENT_GetChapterReward_Ret ret;
    ret.set_ret(0);
    ret.set_chapterid(1);
    ret.set_copytype(static_cast<uint32_t>(EMapSubType::Normal));
    ret.set_boxindex(0);
    ret.set_boxtype(0);
    w.hub->SendNotification(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_CHAPTERREWARD_RET),
                            Observers::NotificationBody(std::make_shared<decltype(ret)>(ret)));
    w.Step();
    EXPECT_EQ(chest(0)->Stat(), 2);
    EXPECT_EQ(chest(0)->chestPic->spriteName(), "icon_baoxiang_kai1");
    // The silver chest is ready too but was not claimed, so the reply must leave its picture
    // alone.
    EXPECT_EQ(chest(1)->chestPic->spriteName(), "icon_baoxiang_guan2");
}

TEST(ChapterInfoViewTest, AnInMapChestIsSentOnceUntilItsReplyAndALockedOneShowsItsPreview) {
    MapWorld w(0);
    w.Progress({{101, 3}});  // the chest stands after stage index 1: openable once stage 0 is cleared
    ChapterInfoView* view = w.Open(1);
    ASSERT_NE(view, nullptr);
    auto* node = view->CurrentPage()->MapChests()[0].get();
    ASSERT_TRUE(node->CanOpen());
    ASSERT_TRUE(w.Tap(node->gameObject()));
    // The second tap comes before any reply, when the chest still looks claimable. It must send
    // nothing, or the same reward would be requested twice.
    ASSERT_TRUE(w.Tap(node->gameObject()));
    EXPECT_EQ(w.SentNames(), (std::vector<std::string>{"CLIENT2LOBBY_GetChapterReward_Req"}));
    Zel::Protocol::LOBBY2CLIENT_GetChapterReward_Ret ret;
    ret.set_ret(0);
    ret.set_chapterid(1);
    ret.set_copytype(static_cast<uint32_t>(EMapSubType::Normal));
    ret.set_boxindex(0);
    // With 1 here the reply belongs to the chest on the map. With 0 it would mean the star chest
    // of the same index.
    ret.set_boxtype(1);
    w.hub->SendNotification(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_CHAPTERREWARD_RET),
                            Observers::NotificationBody(std::make_shared<decltype(ret)>(ret)));
    w.Step();
    EXPECT_EQ(node->spChest->spriteName(), "icon_baoxiang_kai1");
    EXPECT_FALSE(node->CanOpen());
}

TEST(ChapterInfoViewTest, AClosedInMapChestShowsItsRewardsInstead) {
    MapWorld w(0);  // no stage cleared: the chest is closed
    ChapterInfoView* view = w.Open(1);
    ASSERT_NE(view, nullptr);
    auto* closed = view->CurrentPage()->MapChests()[0].get();
    EXPECT_FALSE(closed->CanOpen());
    ASSERT_TRUE(w.Tap(closed->gameObject()));
    w.Step();
    EXPECT_TRUE(w.sent.empty());
    EXPECT_TRUE(w.ui->IsOpening(Zel::MapNew::View::ChapterChestPreviewView::PrefabPath));
    // The title tells the kinds apart: a map chest is a "Stage chest", whereas a star chest is
    // named after its metal, such as "Copper chest".
    EXPECT_EQ(w.Text(w.FindInView(Zel::MapNew::View::ChapterChestPreviewView::PrefabPath, "core/titleLabel")),
              "Stage chest");
}

// A stage whose unlock effect waits but which its chapter's page has no place for: only its own node could
// end the wait, so without the skip the guide would wait behind its mask for good.
TEST(ChapterInfoViewTest, AWaitingStageThePageHasNoPlaceForIsSkippedAndTheGuideToldTheChapterIsReady) {
    MapWorld w(0);
    auto twoPlaces = std::make_shared<ZelTest::MemoryProvider>();
    // Replaces chapter 1's layout with one that has two stage points for its three stages, so 103
    // gets no node. It must be registered before the chapter opens, because the page is built from
    // this data.
    twoPlaces->Put("config/stage_data/1",
                   R"({"routePoints":[[0,0,0]],"stagePoints":[[-300,0,0],[0,0,0]],"chestPoints":[],)"
                   R"("specialStagePoints":[]})",
                   ".json");
    Engine::Resources::Get().AddProvider(twoPlaces);
    w.Progress({{101, 3}});
    // Both passes share one world and their order matters: the win on 102 unlocks 103 for good, so
    // the pass without a waiting effect has to come first.
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        // Winning 101 again unlocks nothing; winning 102 leaves 103's unlock effect waiting.
        Zel::Protocol::LOBBY2CLIENT_ChallengeResult result;
        result.set_instanceid(waiting ? 102 : 101);
        result.set_iswin(true);
        auto* e = result.mutable_evaluation();
        e->set_instanceid(waiting ? 102 : 101);
        e->set_evaluation(3);
        e->set_challengetimes(1);
        w.maps->UpdateMapInfo(result, true);
        ASSERT_EQ(w.maps->UnlockedEffStageId(), waiting ? 103u : 0u);
        UITest::Seen ready;
        // Observed from before the opening, because the ready event is sent while the chapter
        // opens. It is expected in both passes, with or without a skipped stage.
        w.hub->RegisterObserver(ChapterInfoView::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
                                Observers::NotifyCallback(&ready, &UITest::Seen::On));
        ZelTest::LogCapture logs;
        ChapterInfoView* view = w.Open(1);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->CurrentPage()->Maps().size(), 2u);
        // In the second pass this was 103 before the opening, so the 0 shows that the view itself
        // ended the wait.
        EXPECT_EQ(w.maps->UnlockedEffStageId(), 0u);
        EXPECT_EQ(logs.Contains("stage 103 has no place on its chapter's page"), waiting);
        EXPECT_FALSE(ready.events.empty());
        // The callback holds the address of a variable local to this pass, so it must be
        // unregistered before that variable goes out of scope.
        w.hub->RemoveObserver(ChapterInfoView::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
                              Observers::NotifyCallback(&ready, &UITest::Seen::On));
        w.ui->Close(VIEW);
        w.Step();
    }
    Engine::Resources::Get().RemoveProvider(twoPlaces.get());
}

TEST(ChapterInfoViewTest, ATrackSwitchRebuildsThePagesOnlyWhenTheTrackChanges) {
    MapWorld w(2);
    ChapterInfoView* view = w.Open(2);
    ASSERT_NE(view, nullptr);
    UITest::Seen seen;
    w.hub->RegisterObserver(ChapterInfoView::NEW_HAND_SWITCHED_MODE,
                            Observers::NotifyCallback(&seen, &UITest::Seen::On));
    // A copy, not a reference, so it still holds the old list after a rebuild. Pages are compared
    // by identity: equal lists mean that the very same page objects were kept.
    const auto before = view->Templates();
    view->SetMapSubType(EMapSubType::Normal);
    EXPECT_EQ(view->Templates(), before);
    EXPECT_TRUE(seen.events.empty());
    view->SetMapSubType(EMapSubType::Hard);
    EXPECT_EQ(w.mapController->DefaultMapType(), EMapSubType::Hard);
    EXPECT_EQ(seen.events.size(), 1u);
    EXPECT_NE(view->Templates(), before);
    EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/lbCurrentSubType")), "Hard");
}

TEST(ChapterInfoViewTest, AutoAdvanceNeedsItsLevelOrVipAndThenFightsTheNewestStage) {
    MapWorld w(1);  // stage 201 is the newest
    // Formation and stamina are supplied first, so that the refusal of the first tap can be put
    // down to the level and VIP condition alone.
    w.game->SetFormation({110, 0, 0, 0, 0, 0});
    w.game->SetBaseRes(Zel::Game::EBaseResType::TiLi, 60);
    ChapterInfoView* view = w.Open(2);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnAutoCarry")));
    w.Step();
    auto words = w.root->GetComponentsInChildren<Zel::UI::FlyWord>();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->text, "Level 30 or VIP 5");
    EXPECT_FALSE(w.ui->IsOpening(Zel::UI::SelectView::PATH));

    // VIP 5 is enough by itself; the player's level is not touched between the two taps.
    w.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, 5);
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnAutoCarry")));
    w.Step(0.5, 2);  // the alert's opening
    // The treasure alert asks, with its tick for stamina buns; cancelling does nothing.
    constexpr const char* ALERT = "ui/treasure/treasure_alert_view";
    ASSERT_TRUE(w.ui->IsOpening(ALERT));
    EXPECT_EQ(w.Text(w.FindInView(ALERT, "core/content")), "Advance automatically?");
    EXPECT_EQ(w.Text(w.FindInView(ALERT, "core/autoUse/Label")), "Use stamina buns automatically");
    ASSERT_TRUE(w.Tap(w.FindInView(ALERT, "core/btnCancel")));
    w.Step(0.5, 2);
    EXPECT_TRUE(w.sent.empty());
    // Cancelling closed the alert without starting anything, so the button has to be tapped again
    // to reach the confirm path.
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnAutoCarry")));
    w.Step(0.5, 2);
    ASSERT_TRUE(w.Tap(w.FindInView(ALERT, "core/btnConfirm")));
    w.Step();
    ASSERT_FALSE(w.sent.empty());
    const auto& req = static_cast<const Zel::Protocol::CLIENT2LOBBY_ChallengeInstanceReq&>(*w.sent[0]);
    EXPECT_EQ(req.instanceid(), 201u);
    // Auto-advance is marked as running when confirmed. Using buns stays off because the tick was
    // not tapped.
    EXPECT_TRUE(w.maps->isAutoCarry);
    EXPECT_FALSE(w.maps->isAutoUse);
}

// Without stamina for the newest stage, the bun tick makes auto-advance use one bun and fight when its
// stamina arrives; the bun's reward pop-up is hidden.
TEST(ChapterInfoViewTest, AutoAdvanceWithTheBunTickEatsABunAndFightsWhenItsStaminaArrives) {
    MapWorld w(1);
    w.game->SetFormation({110, 0, 0, 0, 0, 0});
    w.game->SetBaseRes(Zel::Game::EBaseResType::VipLevel, 5);
    w.game->SetBaseRes(Zel::Game::EBaseResType::TiLi, 0);
    w.Items({{121000060, 3}});
    // The controller is a singleton, so the flag is cleared beforehand; finding it true later then
    // proves that this run set it.
    Zel::MapNew::Controller::ChapterAchievableController::getInstance().is_hide_baozi_reward = false;
    ASSERT_NE(w.Open(2), nullptr);
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnAutoCarry")));
    w.Step(0.5, 2);  // the alert's opening
    constexpr const char* ALERT = "ui/treasure/treasure_alert_view";
    ASSERT_TRUE(w.Tap(w.FindInView(ALERT, "core/autoUse")));
    ASSERT_TRUE(w.Tap(w.FindInView(ALERT, "core/btnConfirm")));
    w.Step();
    EXPECT_TRUE(w.maps->isAutoUse);
    // With 0 stamina the bun request goes out alone. The fight is held back, because it could not
    // be paid for yet.
    ASSERT_EQ(w.SentNames(), std::vector<std::string>{"CLIENT2LOBBY_SynItemReq"});
    const auto& use = static_cast<const Zel::Protocol::CLIENT2LOBBY_SynItemReq&>(*w.sent[0]);
    EXPECT_EQ(use.itemid(), 121000060u);
    EXPECT_EQ(use.composetype(), 2u);
    EXPECT_EQ(use.itemnum(), 1u);
    EXPECT_TRUE(Zel::MapNew::Controller::ChapterAchievableController::getInstance().is_hide_baozi_reward);
    // No reply to the bun request is played in. The change in stamina is what releases the waiting
    // fight, which then appears as the second message.
    w.game->SetBaseRes(Zel::Game::EBaseResType::TiLi, 60);  // the bun's stamina
    w.Step();
    ASSERT_EQ(w.SentNames().size(), 2u);
    const auto& req = static_cast<const Zel::Protocol::CLIENT2LOBBY_ChallengeInstanceReq&>(*w.sent[1]);
    EXPECT_EQ(req.instanceid(), 201u);
    EXPECT_TRUE(w.maps->isAutoCarry);
    Zel::MapNew::Controller::ChapterAchievableController::DropInstance();
}

TEST(ChapterInfoViewTest, ThePreviewFillsItsKindsAndTakesOnlyChapterChests) {
    MapWorld w(1);
    using Zel::MapNew::View::ChapterChestPreviewView;
    constexpr const char* PREVIEW = ChapterChestPreviewView::PrefabPath;
    // Closes and reopens the preview so that nothing from the previous kind is left over. The
    // pointer from an earlier call must not be used afterwards, so callers take the newly returned
    // one.
    auto open = [&] {
        w.ui->Close(PREVIEW, true);
        w.ui->Open(PREVIEW);
        return w.ui->Get<ChapterChestPreviewView>(PREVIEW);
    };
    // A sacrifice box numbered 5 keeps the layout's title and shows its one reward without a prompt.
    ChapterChestPreviewView* preview = open();
    // A known title is written first, so that the check can tell "left alone" from "set to
    // something else".
    preview->titleLabel->text("layout title");
    preview->SetSacrificeBox({Zel::Game::EGameResType::ITEM, 3001, 2}, 5);
    EXPECT_EQ(w.Text(w.FindInView(PREVIEW, "core/titleLabel")), "layout title");
    EXPECT_EQ(w.Text(w.FindInView(PREVIEW, "core/promptLabel")), "");
    EXPECT_EQ(w.FindInView(PREVIEW, "core/rewardResGrid")->childCount(), 1);
    // Receiving has no effect for a sacrifice box: nothing is sent and the preview stays open,
    // unlike for the chapter chest below.
    preview->ClickReceive();
    w.Step(0.5, 2);
    EXPECT_TRUE(w.sent.empty());
    EXPECT_TRUE(w.ui->IsOpening(PREVIEW));
    // A chapter's copper chest: its title, the three copper rewards; take sends the claim and closes.
    preview = open();
    preview->SetInfo(w.maps->GetChapterById(2), 0, EMapSubType::Normal, 0);
    EXPECT_EQ(w.Text(w.FindInView(PREVIEW, "core/titleLabel")), "Copper chest");
    EXPECT_EQ(w.FindInView(PREVIEW, "core/rewardResGrid")->childCount(), 1);
    preview->ClickReceive();
    w.Step(0.5, 2);
    EXPECT_EQ(w.SentNames(), (std::vector<std::string>{"CLIENT2LOBBY_GetChapterReward_Req"}));
    EXPECT_FALSE(w.ui->IsOpening(PREVIEW));
}

}  // namespace

namespace {

// The guide finger: with no further chapter to page to it points at the newest stage after 1 s; with one,
// at the right page button after 10 s without input; a blocking view keeps it away.
TEST(ChapterInfoViewTest, TheFingerPointsAtTheNewestStageOrAtTheRightPageButton) {
    TestSupport::Restore keepFlag(Zel::UI::BaseView::shouldShowFinger);
    Zel::UI::BaseView::shouldShowFinger = false;
    {
        MapWorld w(0);  // chapter 1 is the highest unlocked: nothing to page to
        ChapterInfoView* view = w.Open(1);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(w.Disabled("btnRight"));
        // Checked before the comparison below, which would otherwise also hold if both the target
        // and the newest node were null.
        ASSERT_NE(view->_newestMapOne.get(), nullptr);
        // Three frames of 0.5 s make 1.5 s, just past the 1 s delay.
        w.Step(0.5, 3);
        EXPECT_EQ(view->FingerTarget(), view->_newestMapOne.get());
        EXPECT_TRUE(Zel::UI::BaseView::shouldShowFinger);
    }
    {
        MapWorld w(1);  // chapter 2 unlocked: the right button leads on
        ChapterInfoView* view = w.Open(1);
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(w.Disabled("btnRight"));
        // Two seconds are enough for the newest-stage delay but not for the page button's. The
        // null target shows that the finger does not fall back to the stage while there is a page
        // to turn to.
        w.Step(0.5, 4);
        EXPECT_EQ(view->FingerTarget(), nullptr) << "not before 10 s";
        // Another 9 s bring the total to 11 s, past the 10 s limit, with no tap in between that
        // would count as input.
        w.Step(0.5, 18);
        EXPECT_EQ(view->FingerTarget(), view->spRightBtn->gameObject());
    }
    {
        MapWorld w(0);
        ChapterInfoView* view = w.Open(1);
        ASSERT_NE(view, nullptr);
        // The same progress as in the first block, and 2 s is longer than its delay, so the finger
        // would appear if this view were not open.
        w.ui->Open(ChapterInfoView::ACHIEVABLE_VIEW);
        w.Step(0.5, 4);
        EXPECT_EQ(view->FingerTarget(), nullptr) << "a blocking view is open";
    }
}

}  // namespace
