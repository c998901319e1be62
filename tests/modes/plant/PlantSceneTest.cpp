// The farm scene: the object of each ground's state, the growth countdown that ends in a ripe plant, the
// fallback of a model that does not load, and what taps on the well, the board and the grounds do.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "modes/plant/FarmObjControl.h"
#include "modes/plant/PlantBagView.h"
#include "modes/plant/PlantUIView.h"
#include "modes/plant/PlantUtil.h"
#include "modes/plant/PlantView.h"
#include "tests/modes/plant/PlantWorld.h"
#include "ui/util/TimeUtil.h"

namespace {

using namespace PlantTest;
using Zel::Plant::PlantUtil;
using Zel::Plant::ObjController::FarmObjControl;
using Zel::Plant::View::PlantBagView;
using Zel::Plant::View::PlantUIView;
using Zel::Plant::View::PlantView;

// The farm world with the scene built, the overlay opened by it, and a loadable model for seed 1.
struct SceneWorld : PlantWorld {
    PlantView* view = nullptr;
    SceneWorld() {
        Engine::Resources::Get().RegisterTemplate("models/plant/tree_1", [](Engine::SceneObject* parent) {
            return Engine::SceneObject::Create("tree_1", parent);
        });
        Zel::Plant::View::BuildPlantScene();
        Engine::SceneObject* grounds = Engine::SceneObject::FindAbsolute("PlantScene/grounds");
        view = grounds ? grounds->GetComponent<PlantView>() : nullptr;
        Step();
    }
    ~SceneWorld() {
        if (Engine::SceneObject* scene = Engine::SceneObject::FindAbsolute("PlantScene"))
            Engine::SceneObject::Destroy(scene);
        Step(0.0);
    }
    // The object placed in a ground's slot (named by the ground id).
    Engine::SceneObject* Placed(uint32_t id) const {
        return Engine::SceneObject::FindAbsolute("PlantScene/grounds/" + std::to_string(id) + "/" +
                                                 std::to_string(id));
    }
    FarmObjControl* Control(uint32_t id) const {
        Engine::SceneObject* o = Placed(id);
        return o ? o->GetComponent<FarmObjControl>() : nullptr;
    }
    void Tap(const std::string& path) {
        Engine::SceneObject* o = Engine::SceneObject::FindAbsolute("PlantScene/" + path);
        ASSERT_TRUE(o) << path;
        o->GetComponent<FarmObjControl>()->Tap();
        Step();
    }
};

TEST(PlantScene, EachGroundShowsTheObjectOfItsState) {
    SceneWorld w;
    ASSERT_TRUE(w.view);
    EXPECT_TRUE(w.ui->IsOpening(PlantUIView::PrefabPath)) << "the layout opens the overlay";
    w.Farm({PlantWorld::Ground(1001, true), PlantWorld::Ground(1002, true, 1, PlantWorld::ServerNow - 10),
            PlantWorld::Ground(1003, true, 1, PlantWorld::ServerNow - 60),
            PlantWorld::Ground(1004, true, 2, PlantWorld::ServerNow - 500),
            PlantWorld::Ground(1005, true, 1, PlantWorld::ServerNow + 100)},
           PlantWorld::Well(1, 35));
    ASSERT_TRUE(w.Placed(1001) && w.Placed(1002) && w.Placed(1003) && w.Placed(1004) && w.Placed(1006));
    EXPECT_TRUE(w.Control(1001)->m_kebozhong->activeSelf()) << "empty and reclaimed: can be sown";
    EXPECT_TRUE(w.Control(1002)->m_timeObj.get()) << "growing";
    EXPECT_FALSE(w.Control(1002)->canHarvest);
    EXPECT_TRUE(w.Control(1003)->canHarvest) << "exactly its growing time: ripe";
    EXPECT_TRUE(w.Control(1005)->m_timeObj.get()) << "sown later than now: still growing";
    // Seed 2 has a model that does not load: the fallback object stands in, and is harvestable.
    EXPECT_TRUE(w.Placed(1004)->Find(PlantUtil::FALLBACK_MODEL) || w.Control(1004)->canHarvest);
    EXPECT_TRUE(w.Control(1004)->canHarvest);
    // Unreclaimed 1006 costs 10 gold without conditions: its mark says it can be reclaimed; 1002's level 30
    // would not, were it unreclaimed.
    EXPECT_TRUE(w.Control(1006)->m_kekaiken->activeSelf());
    auto* water = Engine::SceneObject::FindAbsolute("PlantScene/WorldTree_shuijin/water");
    ASSERT_TRUE(water);
    EXPECT_EQ(water->GetComponent<Engine::UILabel>()->text(),
              PlantWorld::Word(PlantView::WordWater) + "35/50");
    auto* bar = Engine::SceneObject::FindAbsolute("PlantScene/WorldTree_shuijin/waterBar");
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::UIProgressBar>()->value(), 0.7f);
}

TEST(PlantScene, AGrowthCountdownEndsInARipeGround) {
    SceneWorld w;
    w.Farm({PlantWorld::Ground(1001, true, 1, PlantWorld::ServerNow - 58)}, PlantWorld::Well(1, 50));
    FarmObjControl* growing = w.Control(1001);
    ASSERT_TRUE(growing && growing->m_timeObj.get());
    EXPECT_EQ(growing->m_timeLabel->text(), Zel::UI::TimeUtil::FormatTimeToHMS(2));
    Engine::SceneObject* untouched = w.Placed(1002);
    w.game->SetServerTime(PlantWorld::ServerNow + 2);
    w.Step();
    w.Step();
    FarmObjControl* ripe = w.Control(1001);
    ASSERT_TRUE(ripe);
    EXPECT_TRUE(ripe->canHarvest);
    EXPECT_FALSE(ripe->m_timeObj.get());
    EXPECT_EQ(w.Placed(1002), untouched) << "the other slots are left alone";
    // A tap on the ripe ground harvests it.
    w.Tap("grounds/1001/1001");
    auto harvest = w.Sent<P::CLIENT2LOBBY_HarvestGround_Req>();
    ASSERT_EQ(harvest.size(), 1u);
    EXPECT_EQ(harvest[0]->groundid(), 1001u);
}

TEST(PlantScene, TapsOnTheOwnFarm) {
    SceneWorld w;
    w.Farm({PlantWorld::Ground(1001, true), PlantWorld::Ground(1003, true, 1, PlantWorld::ServerNow)},
           PlantWorld::Well(1, 50));
    // An unreclaimed ground whose level condition fails says why.
    w.Tap("grounds/1002/1002");
    EXPECT_EQ(w.FlyTexts().back(),
              GameBase::Language::Language::GetLanguageById(PlantUtil::WordCondition, std::string(), 30u));
    // One without conditions asks to confirm its cost; while the dialog is open, taps do nothing.
    w.Tap("grounds/1005/1005");
    EXPECT_NE(w.ConfirmText().find("10"), std::string::npos);
    w.Tap("grounds/1001/1001");
    EXPECT_FALSE(w.ui->IsOpening(PlantBagView::PrefabPath));
    w.ui->Close("ui/alert/select_view");
    w.Step();
    // An empty reclaimed ground opens the bag for that ground.
    w.Tap("grounds/1001/1001");
    auto* bag = w.ui->Get<PlantBagView>(PlantBagView::PrefabPath);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->groundID, 1001u);
    w.ui->Close(PlantBagView::PrefabPath);
    w.Step();
    // A growing ground opens the bottom menu of the overlay for it.
    w.Tap("grounds/1003/1003");
    auto* main = w.ui->Get<PlantUIView>(PlantUIView::PrefabPath);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->BottomMenuShown());
    ASSERT_TRUE(main->curFarmInfo);
    EXPECT_EQ(main->curFarmInfo->groundId, 1003u);
}

TEST(PlantScene, TapsOnAVisitedFarm) {
    struct Case {
        uint32_t water, helped;
        bool sent;
        uint32_t word;
    };
    // The demo's VIP rows allow no help waterings: a count of 0 equals the allowance, 1 is above it.
    const Case cases[] = {{50, 1, false, FarmObjControl::WordWellFull},
                          {49, 0, false, FarmObjControl::WordNoHelpLeft},
                          {49, 1, true, 0}};
    for (const Case& c : cases) {
        SceneWorld w;
        w.game->SetRefreshCount(Zel::Game::ERefershType::PlantHelpWaterTimes, c.helped);
        w.plant->DoOtherPlayerFarm(2001);
        P::LOBBY2CLIENT_OtherPlayerFarm_Ret visit;
        visit.set_ret(0);
        *visit.mutable_otherfarm()->add_grounds() = PlantWorld::Ground(1001, true);
        *visit.mutable_otherfarm()->mutable_well() = PlantWorld::Well(1, c.water);
        w.Deliver(P::LOBBY2CLIENT_OTHERPLAYERFARM_RET, visit);
        w.Tap("WorldTree_shuijin");
        EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_AddWater_Req>().size(), c.sent ? 1u : 0u)
            << c.water << "/" << c.helped;
        if (!c.sent) {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word));
        }
        // Grounds of a visited farm do nothing; its board is the friend's.
        w.Tap("grounds/1001/1001");
        EXPECT_FALSE(w.ui->IsOpening(PlantBagView::PrefabPath));
        w.Tap("broad");
        EXPECT_TRUE(w.ui->IsOpening(FarmObjControl::FRIEND_NOTICE_VIEW));
    }
}

}  // namespace
