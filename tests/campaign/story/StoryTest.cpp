#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/soldier/SoldierInstance.h"
#include "campaign/story/StoryData.h"
#include "campaign/story/StoryView.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/CSVUtil.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/game/GameTestWorld.h"
#include "tests/support/SourcePaths.h"
#include "ui/util/UIUtil.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Zel::Story::StoryView;

// The tint of a picture without its alpha (the slide-in fades the alpha).
bool Tinted(const Engine::UITexture* texture, const Engine::Color& tint) {
    const Engine::Color c = texture->color();
    return c.r == tint.r && c.g == tint.g && c.b == tint.b;
}

struct StoryWorld : CampaignViewWorld {
    int finished = 0;
    StoryView* view = nullptr;

    StoryWorld() {
        NewPlayer();
        game->SetBaseRes(Zel::Game::EBaseResType::PlayerGender, 1);
        // No voices unless a test gives one a length.
        Engine::AudioSink::Get().lengthLookup([this](std::string_view name) -> std::optional<double> {
            auto it = voices.find(std::string(name));
            return it == voices.end() ? 0.0 : it->second;
        });
    }
    ~StoryWorld() { Engine::AudioSink::Get().lengthLookup(nullptr); }

    void Play(uint32_t id) {
        view = stories->PlayStory(id, [this] { ++finished; });
        ASSERT_NE(view, nullptr);
    }
    bool Open() const { return ui->IsOpening(StoryView::PrefabPath); }
    std::string Shown() const {
        auto* label =
            ui->Get(StoryView::PrefabPath)->Find("core/labelContent")->GetComponent<Engine::UILabel>();
        return label->text();
    }
    void TapScreen() {
        Engine::SceneObject* screen = ui->Get(StoryView::PrefabPath)->Find("screen");
        driver.TapScreen(driver.ScreenPointOf(screen));
    }
    std::map<std::string, double> voices;
};

TEST(StoryDataTest, DialogCellsParseAndBadCellsRefuseTheTable) {
    struct Case {
        std::string cell;
        size_t lines;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"110:1:500001", 1, true},
        {"110:1:500001;;120:2:500002;", 2, true},
        {"", 0, true},
        {"110:1", 0, false},
        {"110:x:500001", 0, false},
        {"110:1:500001:9", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        if (!c.valid) {
            EXPECT_THROW(Zel::Game::CSVUtil::ParesDialogData(c.cell), std::invalid_argument);
            continue;
        }
        EXPECT_EQ(Zel::Game::CSVUtil::ParesDialogData(c.cell).size(), c.lines);
    }
    const auto lines = Zel::Game::CSVUtil::ParesDialogData("999999999:2:500004");
    EXPECT_EQ(lines[0].uiHeroID, Zel::Story::StoryDialog::MAIN_HERO_ID);
    EXPECT_EQ(lines[0].eDirection, Zel::Story::EStoryDirection::Right);
    EXPECT_EQ(lines[0].uiLanguageID, 500004u);
}

TEST(StoryTest, AStoryPlaysToItsEndAndRunsTheActionOnce) {
    StoryWorld w;
    w.Play(2);
    w.Step();
    EXPECT_TRUE(w.Open());
    // Line 1 by Guan Yu on the left; the right side (nobody yet) stays empty.
    EXPECT_EQ(w.Text(w.FindInView(StoryView::PrefabPath, "core/leftName")), "Guan Yu");
    EXPECT_EQ(w.view->ModelIdLeft(), 110u);
    ASSERT_TRUE(w.StepUntil([&] { return w.view->ShowDialogFinish(); }, 5));
    EXPECT_EQ(w.Shown(), "Who goes");
    // Four lines, each shown and then followed after SpaceTime (1 s), the last closing after EndTime (2 s).
    ASSERT_TRUE(w.StepUntil([&] { return !w.Open(); }, 30));
    EXPECT_EQ(w.finished, 1);
    w.Step(1.0, 5);
    EXPECT_EQ(w.finished, 1);
}

TEST(StoryTest, SpeakersAreGreyedAndNotRebuiltAndTheMainHeroShowsThePlayersName) {
    StoryWorld w;
    w.Play(2);
    w.Step();
    auto* left = w.ui->Get(StoryView::PrefabPath)->Find("core/goLeft");
    auto* right = w.ui->Get(StoryView::PrefabPath)->Find("core/goRight");
    auto lineDone = [&] { return w.view->ShowDialogFinish(); };
    ASSERT_TRUE(w.StepUntil(lineDone, 5));
    w.TapScreen();  // line 2: Zhang Fei on the right
    w.Step();
    EXPECT_EQ(w.Text(w.FindInView(StoryView::PrefabPath, "core/leftName")), "Zhang Fei");
    auto* rightPicture = right->GetComponentInChildren<Engine::UITexture>();
    auto* leftPicture = left->GetComponentInChildren<Engine::UITexture>();
    ASSERT_NE(rightPicture, nullptr);
    ASSERT_NE(leftPicture, nullptr);
    EXPECT_EQ(rightPicture->mainTexture(), "texture_hero/zhang/b1");
    EXPECT_TRUE(Tinted(leftPicture, Zel::UI::UIUtil::GrayColor));
    EXPECT_TRUE(Tinted(rightPicture, Zel::UI::UIUtil::NormalColor));
    ASSERT_TRUE(w.StepUntil(lineDone, 5));
    w.TapScreen();  // line 3: Guan Yu again on the left: not rebuilt, only lit again
    w.Step();
    EXPECT_EQ(w.view->LeftBuilds(), 1);
    EXPECT_TRUE(Tinted(left->GetComponentInChildren<Engine::UITexture>(), Zel::UI::UIUtil::NormalColor));
    EXPECT_TRUE(Tinted(rightPicture, Zel::UI::UIUtil::GrayColor));
    ASSERT_TRUE(w.StepUntil(lineDone, 5));
    w.TapScreen();  // line 4: the player's main hero (900 for a male player) with the player's name
    w.Step();
    EXPECT_EQ(w.view->ModelIdRight(), 900u);
    EXPECT_EQ(w.view->RightBuilds(), 2);
    EXPECT_EQ(w.Text(w.FindInView(StoryView::PrefabPath, "core/leftName")), "Liu Bei");
}

TEST(StoryTest, ATapSpeedsTheTextUpAndASecondTapMovesOn) {
    StoryWorld w;
    w.Play(2);
    w.Step();
    w.Step(0.05, 2);  // at 10 characters a second the line is far from shown
    EXPECT_FALSE(w.view->ShowDialogFinish());
    w.TapScreen();
    EXPECT_EQ(w.view->CurrentSpeed(), 100.0f);
    EXPECT_EQ(w.Text(w.FindInView(StoryView::PrefabPath, "core/leftName")),
              "Guan Yu");  // still the first line
    ASSERT_TRUE(w.StepUntil([&] { return w.view->ShowDialogFinish(); }, 0.5));
    Engine::AudioSink::Get().ClearRecord();
    w.TapScreen();
    w.Step();
    EXPECT_EQ(w.Text(w.FindInView(StoryView::PrefabPath, "core/leftName")), "Zhang Fei");
    EXPECT_EQ(w.view->CurrentSpeed(), 10.0f);
    // Moving on plays the settings' click sound (the fixtures name their own).
    bool clicked = false;
    for (const auto& entry : Engine::AudioSink::Get().record())
        clicked = clicked || entry.name.find("/ui/story_tap") != std::string::npos;
    EXPECT_TRUE(clicked);
}

TEST(StoryTest, ALineWaitsForItsVoiceThenMovesOnAfterAShortDelay) {
    StoryWorld w;
    w.voices["sound/story/story_500001"] = 3.0;
    w.Play(1);
    w.Step();
    ASSERT_TRUE(w.StepUntil([&] { return w.view->ShowDialogFinish(); }, 2));
    // Typed in under a second, the voice goes on to 3 s; the close follows 0.2 s after it, not EndTime (2 s).
    EXPECT_FALSE(w.StepUntil([&] { return !w.Open(); }, 1.5));
    EXPECT_TRUE(w.StepUntil([&] { return !w.Open(); }, 1.8));
    EXPECT_EQ(w.finished, 1);
}

TEST(StoryTest, AStoryWithoutARowLogsAndATapClosesIt) {
    GameTest::LogCapture log;
    StoryWorld w;
    w.Play(99);
    w.Step();
    EXPECT_TRUE(log.Contains("StoryView::Initialize is Failed... ID: = 99"));
    w.Step(1.0, 5);
    EXPECT_TRUE(w.Open());
    EXPECT_EQ(w.finished, 0);
    w.TapScreen();
    w.Step();
    EXPECT_FALSE(w.Open());
    EXPECT_EQ(w.finished, 1);
}

TEST(StoryTest, ALineWhoseHeroHasNoRowShowsItsTextWithoutASpeaker) {
    StoryWorld w;
    w.Play(3);
    w.Step();
    ASSERT_TRUE(w.StepUntil([&] { return w.view->ShowDialogFinish(); }, 5));
    EXPECT_EQ(w.Shown(), "Who goes");
    EXPECT_EQ(w.view->ModelIdLeft(), 0u);
    EXPECT_EQ(w.Text(w.FindInView(StoryView::PrefabPath, "core/leftName")), "");
}

// A speed of 0 ("DefaultSpeed" missing) would never show a character: the story would never end and its
// caller (the battle entry) would wait for ever.
TEST(StoryTest, AStoryWhoseSpeedIsZeroStillCloses) {
    StoryWorld w;
    // The settings of this folder come before the fixture's.
    auto override =
        std::make_shared<UITest::FolderProvider>(std::string(ZEL_FIXTURES) + "/campaign_ui/zero_speed");
    Engine::Resources::Get().AddProvider(override);
    w.Play(2);
    w.Step();
    EXPECT_EQ(w.view->fShowDialogDefaultSpeed, 0);
    EXPECT_TRUE(w.StepUntil([&] { return !w.Open(); }, 30));
    EXPECT_EQ(w.finished, 1);
    Engine::Resources::Get().RemoveProvider(override.get());
}

// "StoryHeroType" not 0: each speaker is a 3D figure, turned towards the middle, the silent one grey.
TEST(StoryTest, InModelModeTheSpeakersAreFiguresAndTheSilentOneIsGrey) {
    StoryWorld w;
    auto override =
        std::make_shared<UITest::FolderProvider>(std::string(ZEL_FIXTURES) + "/campaign_ui/model_speakers");
    Engine::Resources::Get().AddProvider(override);
    w.Play(2);
    w.Step();
    auto* left = w.ui->Get(StoryView::PrefabPath)->Find("core/goLeft");
    auto* right = w.ui->Get(StoryView::PrefabPath)->Find("core/goRight");
    using Zel::Battle::Soldier::SoldierInstance;
    auto figureOf = [](Engine::SceneObject* side) { return side->GetComponentInChildren<SoldierInstance>(); };
    SoldierInstance* guan = figureOf(left);
    ASSERT_NE(guan, nullptr);
    EXPECT_EQ(left->GetComponentInChildren<Engine::UITexture>(), nullptr);
    EXPECT_EQ(guan->gameObject()->localPosition(), (Engine::Vector3{0, -200, 0}));
    EXPECT_EQ(guan->gameObject()->localScale(), (Engine::Vector3{150, 150, 150}));
    EXPECT_NEAR(guan->gameObject()->localEulerAngles().y, 160.0f, 0.01f);
    EXPECT_EQ(guan->gameObject()->layer(), 5);
    EXPECT_FALSE(guan->Gray());
    auto lineDone = [&] { return w.view->ShowDialogFinish(); };
    ASSERT_TRUE(w.StepUntil(lineDone, 5));
    w.TapScreen();  // line 2: Zhang Fei on the right
    w.Step();
    SoldierInstance* zhang = figureOf(right);
    ASSERT_NE(zhang, nullptr);
    EXPECT_NEAR(zhang->gameObject()->localEulerAngles().y, 200.0f, 0.01f);
    EXPECT_FALSE(zhang->Gray());
    EXPECT_TRUE(guan->Gray());
    ASSERT_TRUE(w.StepUntil(lineDone, 5));
    w.TapScreen();  // line 3: Guan Yu again: the same figure, lit again
    w.Step();
    EXPECT_EQ(figureOf(left), guan);
    EXPECT_EQ(w.view->LeftBuilds(), 1);
    EXPECT_FALSE(guan->Gray());
    EXPECT_TRUE(zhang->Gray());
    Engine::Resources::Get().RemoveProvider(override.get());
}

}  // namespace
