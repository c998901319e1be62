#include <gtest/gtest.h>

#include "campaign/mapnew/ChapterChallengeLetterView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Zel::Game::EMapSubType;
using Zel::MapNew::View::ChapterChallengeLetterView;
using Zel::MapNew::View::ChapterInfoView;

constexpr const char* LETTER = ChapterChallengeLetterView::PrefabPath;

struct LetterWorld : CampaignViewWorld {
    int refreshed = 0;
    void Refreshed() { ++refreshed; }
    LetterWorld() {
        NewPlayer();
        mapController->showChallengeLetterDelegate.Add(this, &LetterWorld::Refreshed);
    }
    ~LetterWorld() { mapController->showChallengeLetterDelegate.Remove(this, &LetterWorld::Refreshed); }
    ChapterChallengeLetterView* OpenLetter(uint32_t chapterId) {
        ui->Open(LETTER);
        auto* letter = ui->Get<ChapterChallengeLetterView>(LETTER);
        letter->SetData(maps->GetChapterById(chapterId));
        return letter;
    }
};

TEST(ChapterChallengeLetterViewTest, TheLetterUnrollsStampsAClearedChallengeAndOnlyThenCloses) {
    struct Case {
        std::vector<CampaignViewWorld::Record> progress;
        bool stamped;
    };
    // The challenge is stage index 2 (stage 103) of chapter 1.
    const std::vector<Case> cases = {{{{101, 3}, {102, 3}, {103, 2}}, true}, {{{101, 3}, {102, 3}}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamped);
        LetterWorld w;
        w.Progress(c.progress);
        w.mapController->OpenChapter(EMapSubType::Normal, 1, 0);
        w.Step();
        ChapterChallengeLetterView* letter = w.OpenLetter(1);
        w.Step();
        EXPECT_EQ(w.Text(w.FindInView(LETTER, "core/lbTitle")), "Letter");
        letter->ClickClose();  // still flying: ignored
        w.Step(0.1);
        EXPECT_TRUE(w.ui->IsOpening(LETTER));
        EXPECT_FALSE(w.FindInView(LETTER, "core/goCloseBtn")->activeSelf());
        ASSERT_TRUE(w.StepUntil([&] { return letter->CanClose(); }, 3));
        EXPECT_EQ(w.FindInView(LETTER, "core/goClearMark")->activeSelf(), c.stamped);
        EXPECT_TRUE(w.FindInView(LETTER, "core/goCloseBtn")->activeSelf());
        EXPECT_EQ(w.refreshed, 0);
        ASSERT_TRUE(w.Tap(w.FindInView(LETTER, "core/goCloseBtn")));
        w.Step(0.1, 5);
        EXPECT_FALSE(w.ui->IsOpening(LETTER));
        EXPECT_EQ(w.refreshed, 1);
    }
}

TEST(ChapterChallengeLetterViewTest, WithoutTheChapterPageTheLetterClosesAtOnceAndStillTellsThePage) {
    LetterWorld w;
    w.OpenLetter(1);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(LETTER));
    EXPECT_EQ(w.refreshed, 1);
}

}  // namespace
