// The guide's view for the screens below it, as the client wires it (this program's main runs the client's
// installers): the chapter map's finger, which leaves the map usable and goes with the map, and the level-up
// alert's one-time finger from the alert over the chapter map to the stage's sweep button.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapTemplate.h"
#include "engine/device/PlayerPrefs.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/NewHandView.h"
#include "guide/newhand/RegisterNewHandComponents.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "tests/campaign/mapnew/CampaignViewWorld.h"

namespace {

using Zel::Game::EMapSubType;
using Zel::MapNew::View::ChapterInfoDetailView;
using Zel::MapNew::View::ChapterInfoView;
using Zel::NewHand::Controller::NewHandController;
using Zel::NewHand::Model::NewHandProxy;
using Zel::NewHand::View::NewHandView;
using Zel::Tips::View::LevelUpAlertTipsView;

constexpr const char* KEY = "4242NewHandTips";

// The campaign fixtures with the guide, its main line over; chapters up to `cleared` won with three stars.
struct GuideWorld : CampaignViewTest::CampaignViewWorld {
    NewHandController* guide = nullptr;

    explicit GuideWorld(uint32_t cleared) {
        NewPlayer();
        std::vector<Record> records;
        for (uint32_t c = 1; c <= cleared; ++c)
            for (uint32_t k = 1; k <= 3; ++k) records.push_back({c * 100 + k, 3});
        Progress(records);
        Zel::NewHand::RegisterNewHandComponents();
        guide = Zel::NewHand::AddNewHandComponents(root)->GetComponent<NewHandController>();
        Step();
        NewHandProxy::instance->CurrentStep(NewHandProxy::FINISHED);
        LevelUpAlertTipsView::isLevelUPNewHand = false;
    }
    ~GuideWorld() { Zel::NewHand::UninstallNewHandLinks(); }

    NewHandView* Guide() const { return guide->GetNewHandView(); }
    // The one object the guide leaves touchable, null without the guide's view or a highlight.
    Engine::SceneObject* Highlighted() const {
        NewHandView* view = Guide();
        return view && view->_exceptGameObjectList.size() == 1 ? view->_exceptGameObjectList[0].get()
                                                               : nullptr;
    }
    ChapterInfoView* Map() const { return ui->Get<ChapterInfoView>(ChapterInfoView::PrefabPath); }
    ChapterInfoDetailView* Detail() const {
        return ui->Get<ChapterInfoDetailView>(ChapterInfoDetailView::m_strPrefabPath);
    }
};

// With nothing to page to the map points at its newest stage: the guide's arrow only, no mask, so the map
// stays usable; closing the map takes the arrow away. While a guide runs the map points at nothing.
TEST(GuideLinks, TheChapterMapsFingerIsTheGuidesArrowAndGoesWithTheMap) {
    {
        GuideWorld w(0);
        w.mapController->OpenChapter(EMapSubType::Normal, 1, 0);
        w.Step(0.5, 4);
        ChapterInfoView* map = w.Map();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->_newestMapOne.get(), nullptr);
        EXPECT_EQ(map->FingerTarget(), map->_newestMapOne.get());
        NewHandView* arrow = w.Guide();
        ASSERT_NE(arrow, nullptr) << "the finger opens the guide's view";
        ASSERT_TRUE(arrow->arrowObj);
        EXPECT_EQ(arrow->arrowObj->TargetGo(), map->_newestMapOne.get());
        ASSERT_TRUE(arrow->maskObj);
        EXPECT_FALSE(arrow->maskObj->activeSelf()) << "a finger masks nothing";
        w.ui->Close(ChapterInfoView::PrefabPath, true);
        w.Step(1.0 / 30, 2);
        EXPECT_FALSE(w.ui->IsOpen(NewHandView::PrefabPath)) << "the finger goes with the map";
    }
    {
        GuideWorld w(0);
        NewHandProxy::instance->CurrentFunctionOpenName("FUNCTION_ELITE");
        w.mapController->OpenChapter(EMapSubType::Normal, 1, 0);
        w.Step(0.5, 4);
        ASSERT_NE(w.Map(), nullptr);
        EXPECT_EQ(w.Map()->FingerTarget(), nullptr);
    }
}

// Once per character: the alert's stage entry, then on the chapter map the stage to replay (the last
// three-starred stage of the highest chapter holding one), then on its detail the sweep button; the sweep
// ends it. No idle finger of the map's own meanwhile.
TEST(GuideLinks, TheLevelUpFingerLeadsFromTheAlertOverTheMapToTheSweep) {
    GuideWorld w(2);  // chapter 3 is the highest unlocked, chapter 2 holds the stages to replay
    LevelUpAlertTipsView* alert = LevelUpAlertTipsView::Open(40);
    ASSERT_NE(alert, nullptr);
    w.Step();
    ASSERT_TRUE(LevelUpAlertTipsView::isLevelUPNewHand);
    EXPECT_EQ(w.Highlighted(), alert->newHandBtn.get());
    ASSERT_TRUE(w.Guide()->maskObj);
    EXPECT_TRUE(w.Guide()->maskObj->activeSelf()) << "the highlight leaves only the entry touchable";

    alert->ClickGotoBossBattle();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY), 1);
    EXPECT_EQ(LevelUpAlertTipsView::newHandMapID, 203u);
    w.Step(1.0 / 30, 3);
    ChapterInfoView* map = w.Map();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetCurrentChapterViewId(), 2u);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY), 2);
    ASSERT_NE(map->CurrentPage(), nullptr);
    Engine::SceneObject* stage = map->CurrentPage()->GetLevelUpNewHandMap(203);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(w.Highlighted(), stage);
    w.Step(0.5, 4);
    EXPECT_EQ(map->FingerTarget(), nullptr) << "the map's own finger waits";
    EXPECT_EQ(w.Highlighted(), stage);

    w.mapController->OpenMapInfo(w.maps->GetMapInfo(203, false));
    w.Step(1.0 / 30, 2);
    ChapterInfoDetailView* detail = w.Detail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->newHandObj && detail->newHandObj->activeSelf()) << "three stars: the sweep is shown";
    EXPECT_EQ(w.Highlighted(), detail->newHandObj.get());

    detail->ClickClearMap();
    w.Step();
    EXPECT_FALSE(LevelUpAlertTipsView::isLevelUPNewHand);
    EXPECT_FALSE(w.ui->IsOpen(NewHandView::PrefabPath));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(KEY), 2) << "the mark stays: never again on this device";

    w.ui->Close(ChapterInfoDetailView::m_strPrefabPath, true);
    w.Step();
    LevelUpAlertTipsView::Open(40);
    w.Step();
    EXPECT_FALSE(LevelUpAlertTipsView::isLevelUPNewHand);
    EXPECT_EQ(w.Highlighted(), nullptr);
}

// Without a stage to replay the alert opens the default chapter; a highlight of no stage would leave the
// guide's mask over the map, so the finger ends there and the map stays usable.
TEST(GuideLinks, WithoutAStageToReplayTheFingerEndsOnTheMap) {
    GuideWorld w(0);
    LevelUpAlertTipsView* alert = LevelUpAlertTipsView::Open(40);
    ASSERT_NE(alert, nullptr);
    w.Step();
    ASSERT_EQ(w.Highlighted(), alert->newHandBtn.get());
    alert->ClickGotoBossBattle();
    w.Step(1.0 / 30, 3);
    ASSERT_NE(w.Map(), nullptr);
    EXPECT_FALSE(LevelUpAlertTipsView::isLevelUPNewHand);
    EXPECT_EQ(w.Highlighted(), nullptr);
    NewHandView* view = w.Guide();
    EXPECT_TRUE(!view || !view->maskObj || !view->maskObj->activeSelf()) << "no mask left over the map";
}

}  // namespace
