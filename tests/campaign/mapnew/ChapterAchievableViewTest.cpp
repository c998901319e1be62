#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterAchievableSelectTemplate.h"
#include "campaign/mapnew/ChapterAchievableSelectView.h"
#include "campaign/mapnew/ChapterAchievableTemplate.h"
#include "campaign/mapnew/ChapterAchievableView.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/ClearMapView.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/support/Restore.h"
#include "ui/BaseView.h"
#include "ui/alert/SelectView.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Store = Zel::MapNew::Controller::ChapterAchievableController;
using Zel::Game::EGuaJiORChongZhi;
using Zel::Game::EMapSubType;
using Zel::MapNew::View::ChapterAchievableSelectTemplate;
using Zel::MapNew::View::ChapterAchievableSelectView;
using Zel::MapNew::View::ChapterAchievableTemplate;
using Zel::MapNew::View::ChapterAchievableView;

constexpr const char* VIEW = ChapterAchievableView::PrefabPath;
constexpr const char* PICKER = ChapterAchievableSelectView::PrefabPath;
constexpr const char* ALERT = "ui/treasure/treasure_alert_view";

// Chapters 1 to 6 have all their stars; chapters 2 and 5 have every chest taken as well. Chapter 7 is open.
struct AchievableWorld : CampaignViewWorld {
    ChapterAchievableView* view = nullptr;

    AchievableWorld() {
        Store::DropInstance();
        NewPlayer(4242);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 10);
        game->SetBaseRes(Zel::Game::EBaseResType::TiLi, 200);
        std::vector<Record> records;
        for (uint32_t c = 1; c <= 6; ++c)
            for (uint32_t k = 1; k <= 3; ++k) records.push_back({c * 100 + k, 3, k == 3 ? 5u : 0u});
        Progress(records);
        for (uint32_t c : {2u, 5u}) {
            auto chapter = maps->GetChapterById(c);
            for (int i = 0; i < 3; ++i) chapter->SetChapterChestGot(EMapSubType::Normal, i, true);
            chapter->SetMapChestGotList(EMapSubType::Normal, {true});
        }
        mapController->SetCurrentMapType(EMapSubType::Normal);
    }
    ~AchievableWorld() { Store::DropInstance(); }

    void Open() {
        ui->Open(VIEW);
        Step();
        view = ui->Get<ChapterAchievableView>(VIEW);
        ASSERT_NE(view, nullptr);
    }
    ChapterAchievableTemplate* Row(uint32_t chapterId) const {
        Engine::SceneObject* o = FindInView(VIEW, "core/sv/wraproot/" + std::to_string(chapterId));
        return o ? o->GetComponent<ChapterAchievableTemplate>() : nullptr;
    }
    void Tab(int index) {
        Tap(FindInView(VIEW, "core/tags/tab" + std::to_string(index)));
        Step();
    }
};

TEST(ChapterAchievableViewTest, ChaptersToWorkOnComeFirstThenTheFinishedOnes) {
    AchievableWorld w;
    w.Open();
    EXPECT_EQ(w.view->AllMapId(), (std::vector<uint32_t>{1, 3, 4, 6, 7, 2, 5}));
    EXPECT_EQ(w.view->Perfect(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
    // The rows are copies of the hidden template row the screen holds.
    ChapterAchievableTemplate* prototype = w.view->templateObj.get();
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->gameObject(), w.FindInView(VIEW, "core/template"));
    EXPECT_FALSE(prototype->gameObject()->activeSelf());
    // Only the first eight rows exist; with more than four chapters the list recycles them.
    EXPECT_NE(w.FindInView(VIEW, "core/sv/wraproot")->GetComponent<Engine::UICustomWrapContent>(), nullptr);
    ChapterAchievableTemplate* finished = w.Row(2);
    ASSERT_NE(finished, nullptr);
    EXPECT_FALSE(finished->goBtn->activeSelf());  // nothing left to do in chapter 2
    EXPECT_TRUE(w.Row(1)->goBtn->activeSelf());
    EXPECT_EQ(w.Text(w.Row(1)->go->gameObject()), "Collect");
    EXPECT_EQ(w.Text(w.Row(7)->go->gameObject()), "Go");
    // The go button of a chapter in the plain list opens it and closes the screen.
    ASSERT_TRUE(w.Tap(w.Row(3)->goBtn.get()));
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(VIEW));
    EXPECT_EQ(w.mapController->DefaultChapterId(), 3u);
}

TEST(ChapterAchievableViewTest, ResetModeSortsChaptersWithResettableStagesFirst) {
    AchievableWorld w;
    w.Open();
    w.Tab(5);
    EXPECT_EQ(w.view->CurrType(), EGuaJiORChongZhi::ChongZhi);
    // A stage whose times are used up and that can still be reset decides the first group; each group by id.
    std::vector<uint32_t> expected;
    std::vector<uint32_t> rest;
    for (uint32_t id : {1u, 3u, 4u, 6u, 7u, 2u, 5u})
        (Store::getInstance().getCanSelectCount(id) == 1 ? expected : rest).push_back(id);
    std::sort(expected.begin(), expected.end());
    std::sort(rest.begin(), rest.end());
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(w.view->AllMapId(), expected);
    w.Tab(0);  // back to the plain list, in build order, without building it again
    EXPECT_EQ(w.view->CurrType(), EGuaJiORChongZhi::None);
    EXPECT_EQ(w.view->AllMapId(), (std::vector<uint32_t>{1, 3, 4, 6, 7, 2, 5}));
}

TEST(ChapterAchievableViewTest, AutoSweepTicksAChapterAndStartsWithTheChoiceStored) {
    AchievableWorld w;
    w.Open();
    w.Tab(4);
    ASSERT_EQ(w.view->CurrType(), EGuaJiORChongZhi::GuaJi);
    ChapterAchievableTemplate* row = w.Row(3);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->sp_select->activeSelf());
    EXPECT_EQ(w.Text(row->chapterStar->gameObject()), "0/3");
    ASSERT_TRUE(w.Tap(row->sp_select.get()));
    // Stage 303 has no times left today: two of the three stages with a daily limit are chosen.
    EXPECT_EQ(Store::getInstance().all.at(3), (std::vector<uint32_t>{301, 302}));
    EXPECT_EQ(w.Text(row->chapterStar->gameObject()), "2/3");
    // A chapter with stars missing cannot be ticked.
    ChapterAchievableTemplate* open = w.Row(7);
    ASSERT_TRUE(w.Tap(open->sp_select.get()));
    EXPECT_FALSE(Store::getInstance().all.contains(7));

    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/panel_right/btn_start")));
    w.Step(0.5, 2);  // the alert's opening
    // The treasure alert asks, its first tick offered for stamina buns.
    ASSERT_TRUE(w.ui->IsOpening(ALERT));
    EXPECT_EQ(w.Text(w.FindInView(ALERT, "core/content")), "Start the sweep");
    EXPECT_EQ(w.Text(w.FindInView(ALERT, "core/autoUse/Label")), "Use stamina buns automatically");
    // Outside a guide the sweep's start closes the guide view.
    TestSupport::Restore keep(Zel::UI::BaseView::closeGuideView);
    int guideClosed = 0;
    Zel::UI::BaseView::closeGuideView = [&guideClosed] { ++guideClosed; };
    ASSERT_TRUE(w.Tap(w.FindInView(ALERT, "core/btnConfirm")));
    w.Step(0.1, 2);
    EXPECT_EQ(guideClosed, 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("4242"), R"({"3":[301,302]})");
    ASSERT_TRUE(w.ui->IsOpening(Zel::MapNew::View::ClearMapView::PrefabPath));
    EXPECT_FALSE(w.ui->Get<Zel::MapNew::View::ClearMapView>(Zel::MapNew::View::ClearMapView::PrefabPath)
                     ->autoUseBaoZi);
    EXPECT_EQ(w.SentNames().front(), "CLIENT2LOBBY_ChallengeInstanceReq");
}

// Short of stamina the sweep starts only with the bun tick on and a bun held; without buns the player is
// told so and nothing runs.
TEST(ChapterAchievableViewTest, ShortOfStaminaTheSweepRunsOnBunsWhenTheTickIsOn) {
    struct Case {
        bool autoUse;
        uint32_t buns;
        bool runs;
        const char* told;  // the close-only dialog's text when nothing runs
    };
    for (const Case c : {Case{false, 3, false, "Not enough stamina"}, Case{true, 0, false, "BunNot enough"},
                         Case{true, 3, true, ""}}) {
        SCOPED_TRACE(std::to_string(c.autoUse) + " " + std::to_string(c.buns));
        AchievableWorld w;
        w.game->SetBaseRes(Zel::Game::EBaseResType::TiLi, 2);  // a sweep costs 6
        w.Items({{121000060, c.buns}});
        w.Open();
        w.Tab(4);
        ASSERT_TRUE(w.Tap(w.Row(3)->sp_select.get()));
        ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/panel_right/btn_start")));
        w.Step(0.5, 2);
        if (c.autoUse) {
            ASSERT_TRUE(w.Tap(w.FindInView(ALERT, "core/autoUse")));
        }
        ASSERT_TRUE(w.Tap(w.FindInView(ALERT, "core/btnConfirm")));
        w.Step(0.1, 2);
        auto* runner =
            w.ui->Get<Zel::MapNew::View::ClearMapView>(Zel::MapNew::View::ClearMapView::PrefabPath);
        EXPECT_EQ(runner != nullptr, c.runs);
        if (runner) {
            EXPECT_TRUE(runner->autoUseBaoZi);
            // A sweep that buns pay for leaves the stored selection alone.
            EXPECT_EQ(Engine::PlayerPrefs::GetString("4242"), "");
        } else {
            EXPECT_EQ(w.Text(w.FindInView(Zel::UI::SelectView::PATH, "core/content")), c.told);
        }
    }
}

TEST(ChapterAchievableViewTest, StartingWithNothingTickedIsRefused) {
    AchievableWorld w;
    w.Open();
    w.Tab(4);
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/panel_right/btn_start")));
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(Zel::UI::SelectView::PATH));
    EXPECT_FALSE(w.ui->IsOpening(Zel::MapNew::View::ClearMapView::PrefabPath));
    EXPECT_TRUE(w.sent.empty());
}

TEST(ChapterAchievableViewTest, ThePickerEditsSingleStagesAndTellsTheRowOnClosing) {
    AchievableWorld w;
    w.Open();
    w.Tab(4);
    ChapterAchievableTemplate* row = w.Row(4);
    ASSERT_TRUE(w.Tap(row->sp_select.get()));
    ASSERT_EQ(Store::getInstance().all.at(4), (std::vector<uint32_t>{401, 402}));
    EXPECT_EQ(w.Text(row->go->gameObject()), "Choose");
    ASSERT_TRUE(w.Tap(row->goBtn.get()));
    w.Step();
    ASSERT_TRUE(w.ui->IsOpening(PICKER));
    Engine::SceneObject* grid = w.FindInView(PICKER, "core/sv/grid");
    ASSERT_EQ(grid->childCount(), 3);
    auto* picker = w.ui->Get(PICKER)->GetComponent<ChapterAchievableSelectView>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->scrollView.get(),
              w.FindInView(PICKER, "core/sv")->GetComponent<Engine::UIScrollView>());
    EXPECT_NE(picker->scrollView.get(), nullptr);
    EXPECT_EQ(&picker->maps(), &Store::getInstance().all.at(4));
    auto stage = [&](uint32_t id) {
        return grid->Find(std::to_string(id))->GetComponent<ChapterAchievableSelectTemplate>();
    };
    EXPECT_TRUE(stage(401)->Ticked());
    EXPECT_FALSE(stage(403)->CanSelect());  // no times left
    ASSERT_TRUE(w.Tap(stage(403)->gameObject()));
    EXPECT_FALSE(stage(403)->Ticked());
    ASSERT_TRUE(w.Tap(stage(401)->gameObject()));
    ASSERT_TRUE(w.Tap(stage(402)->gameObject()));
    EXPECT_TRUE(Store::getInstance().all.at(4).empty());
    ASSERT_TRUE(w.Tap(w.FindInView(PICKER, "core/Btn_Close")));
    w.Step(0.5, 3);
    EXPECT_FALSE(w.ui->IsOpening(PICKER));
    EXPECT_FALSE(row->Ticked());
    EXPECT_FALSE(row->is_select_all);
    EXPECT_EQ(w.Text(row->chapterStar->gameObject()), "0/3");
    EXPECT_TRUE(Store::getInstance().all.contains(4));  // an empty entry stays
}

}  // namespace
