#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/ClearMapView.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/hero.pb.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/SelectView.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Store = Zel::MapNew::Controller::ChapterAchievableController;
using Zel::Game::EBaseResType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::MapNew::View::ClearMapView;

constexpr const char* VIEW = ClearMapView::PrefabPath;

// Chapters 1 to 3 cleared with three stars; every stage allows 5 sweeps a day at 6 stamina each.
struct SweepWorld : CampaignViewWorld {
    ClearMapView* view = nullptr;

    explicit SweepWorld(uint32_t stamina = 120) {
        Store::DropInstance();
        NewPlayer();
        game->SetBaseRes(EBaseResType::Level, 10);
        game->SetBaseRes(EBaseResType::TiLi, stamina);
        std::vector<Record> records;
        for (uint32_t c = 1; c <= 3; ++c)
            for (uint32_t k = 1; k <= 3; ++k) records.push_back({c * 100 + k, 3});
        Progress(records);
    }
    ~SweepWorld() { Store::DropInstance(); }

    std::shared_ptr<Zel::MapNew::Model::MapInfo> Stage(uint32_t mapId) {
        return maps->GetMapInfo(mapId, false);
    }
    // What the campaign controller does for a sweep from the stage screen.
    void SingleSweep(uint32_t mapId, uint32_t touch) {
        ui->Open(VIEW);
        view = ui->Get<ClearMapView>(VIEW);
        ASSERT_NE(view, nullptr);
        view->touchTimes = touch;
        auto stage = Stage(mapId);
        view->SetBaseData(stage, mapController->GetDisplayCanChallengeTimes(*stage));
    }
    void AutoSweep(bool autoUseBuns = false) {
        ui->Open(VIEW);
        view = ui->Get<ClearMapView>(VIEW);
        ASSERT_NE(view, nullptr);
        view->StartGuaJI(autoUseBuns);
    }
    // The sweep requests sent: stage and sweep count.
    std::vector<std::pair<uint32_t, uint32_t>> Sweeps() const {
        std::vector<std::pair<uint32_t, uint32_t>> sweeps;
        for (const auto& m : sent)
            if (auto* req = dynamic_cast<const Zel::Protocol::CLIENT2LOBBY_ChallengeInstanceReq*>(m.get()))
                sweeps.emplace_back(req->instanceid(), req->sweeptimes());
        return sweeps;
    }
    // The server's answer to the last sweep: one reward list per sweep, the stage's times used up by them.
    void Reply(uint32_t mapId, uint32_t sweeps) {
        std::vector<std::vector<GameResData>> rewards;
        for (uint32_t i = 0; i < sweeps; ++i)
            rewards.push_back(
                {{EGameResType::RES, 101, 20}, {EGameResType::RES, 103, 50}, {EGameResType::ITEM, 3001, 1}});
        auto stage = Stage(mapId);
        stage->m_uiChallengeTimes += sweeps;
        game->SetBaseRes(EBaseResType::TiLi, game->GetBaseRes(EBaseResType::TiLi) - 6 * sweeps);
        mapController->onClearMapRetDelegate.Invoke({}, rewards);
        mapController->onClearMapResDelegate.Invoke(mapId);
    }
    size_t Rows() const { return FindInView(VIEW, "core/sv/grid")->childCount(); }
    bool FinishShown() const { return FindInView(VIEW, "core/btnFinish")->activeSelf(); }
    std::string FinishCaption() const { return Text(FindInView(VIEW, "core/btnFinish/lbClearFinish")); }
};

TEST(ClearMapViewTest, ASingleSweepSendsOneRequestForTheChosenCountAndShowsItsRows) {
    SweepWorld w;
    w.SingleSweep(101, 3);
    w.Step(0.1);
    ASSERT_EQ(w.Sweeps(), (std::vector<std::pair<uint32_t, uint32_t>>{{101, 3}}));
    EXPECT_EQ(w.SentNames().back(), "CLIENT2LOBBY_ChallengeResult");
    EXPECT_TRUE(w.FindInView(VIEW, "core/mask")->activeSelf());
    w.Reply(101, 3);
    w.Step(0.1, 10);
    EXPECT_EQ(w.Rows(), 3u);
    EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/sv/grid/row_3/timesLabel")), "Sweep 3");
    EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/sv/grid/row_1/rewardBaseResTable/expNode/expValueLabel")),
              "20");
    EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/sv/grid/row_1/rewardBaseResTable/goldNode/goldValueLabel")),
              "50");
    EXPECT_TRUE(w.FinishShown());
    EXPECT_FALSE(w.FindInView(VIEW, "core/mask")->activeSelf());
    EXPECT_EQ(w.Sweeps().size(), 1u);
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnFinish")));
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(VIEW));
}

// Stopping mid-sweep gives the finish button back and lifts the mask, without waiting for the reply.
TEST(ClearMapViewTest, StoppingTheSweepShowsTheFinishButtonAndLiftsTheMask) {
    SweepWorld w;
    w.SingleSweep(101, 3);
    w.Step(0.1);
    ASSERT_TRUE(w.FindInView(VIEW, "core/mask")->activeSelf());
    ASSERT_FALSE(w.FinishShown());
    w.view->StopClear();
    EXPECT_TRUE(w.FinishShown());
    EXPECT_FALSE(w.FindInView(VIEW, "core/mask")->activeSelf());
}

// With the guild's technology share the row's exp shows as base plus bonus.
TEST(ClearMapViewTest, ARowsExpShowsTheGuildsShare) {
    SweepWorld w;
    TestSupport::Restore keep(Zel::MapNew::MapNewUtil::splitExp);
    Zel::MapNew::MapNewUtil::splitExp = [](uint32_t total, uint32_t& base, uint32_t& add) {
        base = total - total / 4;
        add = total / 4;
    };
    w.SingleSweep(101, 1);
    w.Step(0.1);
    w.Reply(101, 1);
    w.Step(0.1, 10);
    Zel::MapNew::MapNewUtil::splitExp = nullptr;
    EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/sv/grid/row_1/rewardBaseResTable/expNode/expValueLabel")),
              GameBase::Language::Language::GetLanguageById(10310005, 15u, 5u));
}

// Resuming a single sweep after its level-up view closed used to send the sweep again, spending stamina the
// player never meant to spend.
TEST(ClearMapViewTest, ALevelUpDuringASingleSweepDoesNotSendASecondSweep) {
    SweepWorld w;
    w.SingleSweep(101, 3);
    w.Step(0.1);
    ASSERT_EQ(w.Sweeps().size(), 1u);
    w.game->SetBaseRes(EBaseResType::Level, 11);  // the sweep's exp lifts the player a level
    EXPECT_TRUE(w.view->TryTriggerLevelUpView());
    w.Reply(101, 3);
    ASSERT_TRUE(w.game->LevelUpCloseAction());
    w.game->LevelUpCloseAction()();
    EXPECT_FALSE(w.view->TryTriggerLevelUpView());
    w.Step(0.1, 20);
    EXPECT_EQ(w.Sweeps(), (std::vector<std::pair<uint32_t, uint32_t>>{{101, 3}}));
    EXPECT_EQ(w.game->GetBaseRes(EBaseResType::TiLi), 120u - 18u);
}

TEST(ClearMapViewTest, TheAutoSweepWalksTheChoiceSkippingStagesWithoutTimes) {
    SweepWorld w;
    w.Stage(102)->m_uiChallengeTimes = 5;  // used up today
    Store& store = Store::getInstance();
    store.curr_type = Zel::Game::EGuaJiORChongZhi::GuaJi;
    store.addChapterOneMaps(1, 101);
    store.addChapterOneMaps(1, 102);
    store.getMapsInChapter(2);  // an empty entry
    store.addChapterOneMaps(3, 301);
    w.AutoSweep();
    w.Step(0.1, 2);
    EXPECT_EQ(w.FinishCaption(), "Stop");
    ASSERT_EQ(w.Sweeps(), (std::vector<std::pair<uint32_t, uint32_t>>{{101, 5}}));
    w.Reply(101, 5);
    w.Step(0.1, 5);
    ASSERT_EQ(w.Sweeps(), (std::vector<std::pair<uint32_t, uint32_t>>{{101, 5}, {301, 5}}));
    w.Reply(301, 5);
    w.Step(0.1, 5);
    EXPECT_EQ(w.Sweeps().size(), 2u);
    EXPECT_EQ(w.Rows(), 10u);
    EXPECT_TRUE(w.FinishShown());
    EXPECT_EQ(w.FinishCaption(), "Finished");
}

TEST(ClearMapViewTest, AnEmptyChoiceEndsAtOnceAndMoreThanTwentyRowsKeepTheNewest) {
    SweepWorld w;
    w.AutoSweep();
    w.Step(0.1, 3);
    EXPECT_TRUE(w.sent.empty());
    EXPECT_TRUE(w.FinishShown());
    EXPECT_EQ(w.FinishCaption(), "Finished");
    std::vector<std::vector<GameResData>> rewards(25, {{EGameResType::ITEM, 3001, 1}});
    w.mapController->onClearMapRetDelegate.Invoke({}, rewards);
    w.Step();
    EXPECT_EQ(w.Rows(), ClearMapView::MAX_ROWS);
    EXPECT_EQ(w.FindInView(VIEW, "core/sv/grid")->GetChild(0)->name(), "row_6");
    EXPECT_LT(w.FindInView(VIEW, "core/sv/grid/row_25")->localPosition().y,
              w.FindInView(VIEW, "core/sv/grid/row_24")->localPosition().y);
}

// From the third row on, adding a row drags the list to its end and puts it back at its rest place; the new
// rows' first frame then takes a full list to its end.
TEST(ClearMapViewTest, ARowAfterTheSecondResetsTheListAndTheNewRowsTakeItToTheEnd) {
    SweepWorld w;
    w.AutoSweep();
    w.Step(0.1, 3);
    Engine::SceneObject* sv = w.FindInView(VIEW, "core/sv");
    auto* scroll = sv->GetComponent<Engine::UIScrollView>();
    ASSERT_NE(scroll, nullptr);
    // Five rows shown (the list at its end), then a sixth.
    std::vector<std::vector<GameResData>> rewards(5, {{EGameResType::ITEM, 3001, 1}});
    w.mapController->onClearMapRetDelegate.Invoke({}, rewards);
    w.Step();
    w.mapController->onClearMapRetDelegate.Invoke({}, {{{EGameResType::ITEM, 3001, 1}}});
    const Engine::Vector3 added = sv->localPosition();
    scroll->ResetPosition();
    EXPECT_NEAR(sv->localPosition().y, added.y, 0.01f) << "the list rests where a reset puts it";
    w.Step();
    const Engine::Vector3 settled = sv->localPosition();
    EXPECT_GT(std::abs(settled.y - added.y), 1.0f);
    scroll->SetDragAmount(0, 1, false);
    EXPECT_NEAR(sv->localPosition().y, settled.y, 0.01f) << "the rows' first frame shows the list's end";
}

TEST(ClearMapViewTest, WithoutStaminaNothingIsSentAndTheRunEnds) {
    SweepWorld w(5);  // one sweep costs 6
    Store& store = Store::getInstance();
    store.curr_type = Zel::Game::EGuaJiORChongZhi::GuaJi;
    store.addChapterOneMaps(1, 101);
    w.AutoSweep();
    w.Step(0.1, 3);
    EXPECT_TRUE(w.Sweeps().empty());
    EXPECT_TRUE(w.FinishShown());
    EXPECT_TRUE(w.ui->IsOpening(Zel::UI::SelectView::PATH));
}

// Out of stamina with the bun tick on, the auto-sweep uses up to four buns at once and goes on when their
// stamina arrives; without a bun it tells the player and ends.
TEST(ClearMapViewTest, OutOfStaminaTheAutoSweepEatsUpToFourBunsAndGoesOn) {
    struct Case {
        uint32_t buns, eaten;
    };
    for (const Case c : {Case{6, 4}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.buns);
        SweepWorld w(5);  // one sweep costs 6
        w.Items({{ClearMapView::baozi_id, c.buns}});
        Store& store = Store::getInstance();
        store.curr_type = Zel::Game::EGuaJiORChongZhi::GuaJi;
        store.is_hide_baozi_reward = false;
        store.addChapterOneMaps(1, 101);
        w.AutoSweep(true);
        w.Step(0.1, 3);
        EXPECT_TRUE(w.Sweeps().empty());
        if (c.eaten == 0) {
            EXPECT_TRUE(w.FinishShown());
            EXPECT_EQ(w.Text(w.FindInView(Zel::UI::SelectView::PATH, "core/content")), "BunNot enough");
            EXPECT_TRUE(w.sent.empty());
            continue;
        }
        ASSERT_EQ(w.SentNames(), std::vector<std::string>{"CLIENT2LOBBY_SynItemReq"});
        const auto& use = static_cast<const Zel::Protocol::CLIENT2LOBBY_SynItemReq&>(*w.sent[0]);
        EXPECT_EQ(use.itemid(), ClearMapView::baozi_id);
        EXPECT_EQ(use.composetype(), 2u);
        EXPECT_EQ(use.itemnum(), c.eaten);
        EXPECT_TRUE(store.is_hide_baozi_reward);
        EXPECT_EQ(w.FinishCaption(), "Stop");  // still running
        // The buns' stamina arrives: the run picks up the same stage.
        w.Items({{ClearMapView::baozi_id, c.buns - c.eaten}});
        w.game->SetBaseRes(EBaseResType::TiLi, 5 + 60 * c.eaten);
        w.Step(0.1, 3);
        EXPECT_EQ(w.Sweeps(), (std::vector<std::pair<uint32_t, uint32_t>>{{101, 5}}));
        EXPECT_EQ(w.Text(w.FindInView(VIEW, "core/baozi/Label_num")), std::to_string(c.buns - c.eaten));
    }
}

TEST(ClearMapViewTest, TheStopButtonHaltsAnAutoSweepAndASecondTapCloses) {
    SweepWorld w;
    Store& store = Store::getInstance();
    store.curr_type = Zel::Game::EGuaJiORChongZhi::GuaJi;
    store.addChapterOneMaps(1, 101);
    store.addChapterOneMaps(1, 102);
    w.AutoSweep();
    w.Step();  // the first request is scheduled, not sent yet
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnFinish")));
    w.Step(0.1, 5);
    EXPECT_TRUE(w.Sweeps().empty());
    EXPECT_EQ(w.FinishCaption(), "Finished");
    EXPECT_TRUE(w.ui->IsOpening(VIEW));
    ASSERT_TRUE(w.Tap(w.FindInView(VIEW, "core/btnFinish")));
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(VIEW));
}

}  // namespace

namespace {

// The world boss's side of the seam, as a recording stand-in: a found boss is shown once and the sweep
// screen waits for it.
TEST(ClearMapViewTest, AFinishedSweepShowsAFoundBossAndWaitsForItsPopUp) {
    SweepWorld w;
    using Zel::MapNew::Controller::MapController;
    int shown = 0;
    std::function<void()> resume;
    TestSupport::Restore keep(MapController::foundWorldBoss);
    MapController::foundWorldBoss.show = [&](std::function<void()> close) {
        ++shown;
        resume = std::move(close);
        return true;
    };
    w.SingleSweep(101, 1);
    w.Step(0.1);
    w.Reply(101, 1);
    w.Step(0.1, 3);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w.view->TryTriggerLevelUpView()) << "paused until the pop-up closes";
    ASSERT_TRUE(resume);
    resume();
    EXPECT_FALSE(w.view->TryTriggerLevelUpView());
    MapController::foundWorldBoss = {};
}

}  // namespace
