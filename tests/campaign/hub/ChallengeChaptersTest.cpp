#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/hub/HubViews.h"
#include "campaign/hub/SelectChallengeChapterView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/RegisterCampaignViews.h"
#include "engine/ui/UIToggle.h"
#include "tests/campaign/map/FormationWorld.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Game::EMapSubType;
using Zel::MapNew::View::SelectChallengeChapterView;
using Ids = std::vector<uint32_t>;

TEST(ChallengeChapters, PagesAndTabsListTheirChaptersInIdOrder) {
    FormationWorld world;
    world.overrides->Put(
        "config/festivity",
        "FestivityID,EnterCount,FesDes,FunctionId,Country,MapList,OpenDay\n"
        "52,1,0,87,1,101,1;2;3;4;5;6;7\n2,2,0,31,0,102,1;2;3;4;5;6;7\n1,2,0,30,0,101,1;2;3;4;5;6;7\n"
        "50,1,0,87,1,101,1;2;3;4;5;6;7\n51,1,0,87,2,102,1;2;3;4;5;6;7\n");
    auto* chapters = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    auto* campaign = world.root->AddComponent<Zel::MapNew::Controller::MapController>();
    world.Player(30, {{101, 10}});
    world.Step();
    chapters->FixPlayerAllActivityMapInfo(nullptr, false);
    Zel::MapNew::RegisterHubViews();
    Zel::MapNew::View::RegisterCampaignViews();
    auto* view = world.ui->Open<SelectChallengeChapterView>(SelectChallengeChapterView::PREFAB_PATH);
    ASSERT_NE(view, nullptr);
    view->SwitchMapType(EMapSubType::Activity);
    world.Step(2);
    EXPECT_EQ(view->ShownChapters(), (Ids{1, 2}));
    view->ClickGoActivityChapter();  // the page already shown
    EXPECT_EQ(view->ShownChapters(), (Ids{1, 2}));

    view->ClickGoGodChallengeChapter();
    world.Step(2);
    EXPECT_EQ(view->CurrentMapSubType(), EMapSubType::GodChallenge);
    EXPECT_EQ(view->godChallengeCurrentIndex(), 1);
    EXPECT_EQ(view->ShownChapters(), (Ids{50, 52}));
    world.Tap(view->gameObject()->Find("core/godChallenge/tabs/tab2"));
    EXPECT_EQ(view->ShownChapters(), (Ids{51}));
    // The chosen tab is remembered for the next visit.
    EXPECT_EQ(campaign->NearestGodChallenge, 2);
    view->SwitchMapType(EMapSubType::GodChallenge);
    EXPECT_EQ(view->godChallengeCurrentIndex(), 2);
}

}  // namespace
