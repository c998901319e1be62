/*
 * Follows the challenge letter from opening to closing: the scroll's pictures, the clear stamp,
 * the close button and the call that tells the chapter page the letter is gone. LetterWorld
 * listens on the map controller's showChallengeLetterDelegate and counts those calls. The tests
 * open a chapter first where the letter is to stay up, since without that page it closes by
 * itself. The guide test goes through TryShowChallengeLetter, while the others open the view
 * directly and hand it a chapter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleScreenLinks.h"
#include "campaign/mapnew/ChapterChallengeLetterView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "engine/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UITexture.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"

namespace {

using CampaignViewTest::CampaignViewWorld;
using Zel::Game::EMapSubType;
using Zel::MapNew::View::ChapterChallengeLetterView;
using Zel::MapNew::View::ChapterInfoView;
using ZelTest::Pictures;

constexpr const char* LETTER = ChapterChallengeLetterView::PrefabPath;
constexpr const char* ROLLER = "texture/tiaozhanshu_juanzhou";
constexpr const char* PAPER = "texture/tiaozhanshu_zhizhang";

// The delegate is given a pointer to this world, so the destructor must take it off again. The
// destructor's body runs before the base class is torn down, so mapController can still be used
// there.
struct LetterWorld : CampaignViewWorld {
    int refreshed = 0;
    void Refreshed() { ++refreshed; }
    LetterWorld() {
        NewPlayer();
        mapController->showChallengeLetterDelegate.Add(this, &LetterWorld::Refreshed);
    }
    ~LetterWorld() { mapController->showChallengeLetterDelegate.Remove(this, &LetterWorld::Refreshed); }
    // SetData follows the opening at once, with no step between, so the view has its chapter
    // before the first frame runs.
    ChapterChallengeLetterView* OpenLetter(uint32_t chapterId) {
        ui->Open(LETTER);
        auto* letter = ui->Get<ChapterChallengeLetterView>(LETTER);
        letter->SetData(maps->GetChapterById(chapterId));
        return letter;
    }
};

// Stage 103 with two stars counts as cleared and gets the stamp; with no record for it the letter
// opens the same way but unstamped. Closing is possible only after the opening animation, and the
// page is told once, on closing.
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
        Pictures pictures;
        pictures.Put(ROLLER, 64, 512);
        pictures.Put(PAPER, 512, 512);
        w.Progress(c.progress);
        // The chapter page has to be there before the letter opens, otherwise the letter would
        // close on its first step.
        w.mapController->OpenChapter(EMapSubType::Normal, 1, 0);
        w.Step();
        auto chapter = w.maps->GetChapterById(1);
        // The chapter's row is copied and the copy put in its place, so the challenger's model is
        // changed for this chapter object without writing to the row it pointed to. This must come
        // before the letter opens, as the figure is built from it.
        auto row = std::make_shared<Zel::MapNew::Model::ChapterData>(*chapter->data);
        row->challengeBodyModel = "hero_challenger";
        chapter->data = row;
        ChapterChallengeLetterView* letter = w.OpenLetter(1);
        w.Step();
        EXPECT_EQ(w.Text(w.FindInView(LETTER, "core/lbTitle")), "Letter");
        // The challenger's half-body picture stands under the model node, on the UI layer, at depth 5.
        Engine::SceneObject* modelNode = w.FindInView(LETTER, "core/modelNode");
        ASSERT_NE(modelNode, nullptr);
        ASSERT_EQ(modelNode->childCount(), 1);
        auto* figure = modelNode->GetChild(0)->GetComponentInChildren<Engine::UITexture>(true);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->mainTexture(), "texture_hero/hero_challenger/b1");
        EXPECT_EQ(figure->depth(), 5);
        EXPECT_EQ(modelNode->GetChild(0)->layer(), Engine::LayerMask::NameToLayer("UI"));
        for (const auto& [node, picture] :
             {std::pair{"core/scroll/textureBgL", ROLLER}, std::pair{"core/scroll/textureBgR", ROLLER},
              std::pair{"core/scroll/clip/textureContent", PAPER}}) {
            Engine::SceneObject* o = w.FindInView(LETTER, node);
            ASSERT_NE(o, nullptr) << node;
            ASSERT_NE(o->GetComponent<Engine::UITexture>(), nullptr) << node;
            EXPECT_EQ(o->GetComponent<Engine::UITexture>()->mainTexture(), picture) << node;
        }
        // The call must leave no trace: the letter is still open a step later, its close button is
        // hidden, and the delegate count is still 0 once the animation has ended.
        letter->ClickClose();  // still flying: ignored
        w.Step(0.1);
        EXPECT_TRUE(w.ui->IsOpening(LETTER));
        EXPECT_FALSE(w.FindInView(LETTER, "core/goCloseBtn")->activeSelf());
        // Waits for the view's own signal instead of a fixed time, so a change in the animation's
        // length does not break the test while it stays within the limit.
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

// The scroll's pictures come from the language folders first, as an edition may draw its own; a picture
// the content lacks leaves its widget empty and is logged.
TEST(ChapterChallengeLetterViewTest, TheScrollPicturesComeFromTheLanguageFoldersFirst) {
    struct Picture {
        std::string path;
        uint32_t width, height;
    };
    struct Case {
        const char* name;
        std::vector<Picture> offered;
        // The size tells which picture was loaded, because the widget reports the same plain path
        // for both: a roller of 80 by 600 is the edition's, one of 64 by 512 the plain one.
        std::pair<int, int> roller, paper;  // sizes the widgets take; (0, 0) with no picture at all
        bool paperShipped;
    };
    const std::string i18n = "i18n_default/";
    const std::vector<Case> cases = {
        {"plain pictures", {{ROLLER, 64, 512}, {PAPER, 512, 512}}, {64, 512}, {512, 512}, true},
        {"the edition's own over the plain ones",
         {{ROLLER, 64, 512}, {PAPER, 512, 512}, {i18n + ROLLER, 80, 600}, {i18n + PAPER, 600, 600}},
         {80, 600},
         {600, 600},
         true},
        {"no paper", {{i18n + ROLLER, 80, 600}}, {80, 600}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LetterWorld w;
        Pictures pictures;
        for (const Picture& p : c.offered) pictures.Put(p.path, p.width, p.height);
        w.mapController->OpenChapter(EMapSubType::Normal, 1, 0);
        w.Step();
        // Capture starts right before the letter opens, so messages from building the world and
        // opening the chapter do not count.
        ZelTest::LogCapture logs;
        w.OpenLetter(1);
        for (const auto& [node, path, size, shipped] :
             {std::tuple{"core/scroll/textureBgL", ROLLER, c.roller, true},
              std::tuple{"core/scroll/textureBgR", ROLLER, c.roller, true},
              std::tuple{"core/scroll/clip/textureContent", PAPER, c.paper, c.paperShipped}}) {
            SCOPED_TRACE(node);
            auto* texture = w.FindInView(LETTER, node)->GetComponent<Engine::UITexture>();
            ASSERT_NE(texture, nullptr);
            // The expected name has no language folder even when the edition's picture was used.
            // In the last case only the edition's roller exists, and the plain name is still
            // reported for it.
            EXPECT_EQ(texture->mainTexture(), shipped ? std::string(path) : std::string());
            EXPECT_EQ(texture->textureWidth(), size.first);
            EXPECT_EQ(texture->textureHeight(), size.second);
        }
        // The message is expected exactly when the paper is absent; the roller is on offer in each
        // case.
        EXPECT_EQ(logs.Contains(std::string("no texture ") + PAPER), !c.paperShipped);
    }
}

// The letter of a reached challenge shows on the Normal track, but not over a running guide.
TEST(ChapterChallengeLetterViewTest, NoLetterShowsWhileAGuideRuns) {
    // Answers the two questions about a running guide with values the test sets. Each guide case
    // switches on just one of them, so either alone must be enough to hold the letter back.
    struct Guide : Zel::Battle::View::BattleScreenLinks {
        bool newHand = false;
        std::string functionOpen;
        bool InNewHand() override { return newHand; }
        std::string CurrentFunctionOpenName() override { return functionOpen; }
    };
    struct Case {
        const char* name;
        bool newHand;
        const char* functionOpen;
        bool shown;
    };
    // The installed links are shared beyond a single world, so they are kept here and put back in
    // each pass. No ASSERT stands between the two Set calls, as its early return would leave the
    // fake guide installed for later tests.
    const auto client = Zel::Battle::View::BattleScreenLinks::Installed();
    for (const Case& c : {Case{"no guide", false, "", true}, Case{"main-line tutorial", true, "", false},
                          Case{"function-open guide", false, "Arena", false}}) {
        SCOPED_TRACE(c.name);
        LetterWorld w;
        // The same progress is used in all three cases and the first one does show the letter, so
        // in the other two only the guide can be what stops it.
        w.Progress({{101, 3}, {102, 3}, {103, 2}});
        w.mapController->OpenChapter(EMapSubType::Normal, 1, 0);
        w.Step();
        auto guide = std::make_shared<Guide>();
        guide->newHand = c.newHand;
        guide->functionOpen = c.functionOpen;
        Zel::Battle::View::BattleScreenLinks::Set(guide);
        w.mapController->TryShowChallengeLetter(1, false);
        w.Step();
        Zel::Battle::View::BattleScreenLinks::Set(client);
        EXPECT_EQ(w.ui->IsOpening(LETTER), c.shown);
    }
}

// No chapter is opened here. The letter is gone after one step, without its animation or a tap,
// and the delegate must still fire exactly once so that a listener waiting for the letter to end
// is not left hanging.
TEST(ChapterChallengeLetterViewTest, WithoutTheChapterPageTheLetterClosesAtOnceAndStillTellsThePage) {
    LetterWorld w;
    w.OpenLetter(1);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(LETTER));
    EXPECT_EQ(w.refreshed, 1);
}

}  // namespace
