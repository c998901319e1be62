#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleScreenLinks.h"
#include "campaign/mapnew/ChapterChallengeLetterView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UITexture.h"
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
        auto chapter = w.maps->GetChapterById(1);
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
             {std::pair{"core/scroll/textureBgL", "texture/tiaozhanshu_juanzhou"},
              std::pair{"core/scroll/textureBgR", "texture/tiaozhanshu_juanzhou"},
              std::pair{"core/scroll/clip/textureContent", "texture/tiaozhanshu_zhizhang"}}) {
            Engine::SceneObject* o = w.FindInView(LETTER, node);
            ASSERT_NE(o, nullptr) << node;
            ASSERT_NE(o->GetComponent<Engine::UITexture>(), nullptr) << node;
            EXPECT_EQ(o->GetComponent<Engine::UITexture>()->mainTexture(), picture) << node;
        }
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

// The letter of a reached challenge shows on the Normal track, but not over a running guide.
TEST(ChapterChallengeLetterViewTest, NoLetterShowsWhileAGuideRuns) {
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
    const auto client = Zel::Battle::View::BattleScreenLinks::Installed();
    for (const Case& c : {Case{"no guide", false, "", true}, Case{"main-line tutorial", true, "", false},
                          Case{"function-open guide", false, "Arena", false}}) {
        SCOPED_TRACE(c.name);
        LetterWorld w;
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

TEST(ChapterChallengeLetterViewTest, WithoutTheChapterPageTheLetterClosesAtOnceAndStillTellsThePage) {
    LetterWorld w;
    w.OpenLetter(1);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpening(LETTER));
    EXPECT_EQ(w.refreshed, 1);
}

}  // namespace
