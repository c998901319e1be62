/*
 * Checks how a row of five stars is lit, greyed or hidden, how its automatic close is timed, and
 * how a soldier figure answers taps and drags. Every test builds its own FormationWorld and hangs
 * its objects under world.root. Time moves on only when a test steps the world, so delays are
 * exact and need no waiting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/map/MapProxy.h"
#include "engine/ui/UISprite.h"
#include "hero/view/HeroFigure.h"
#include "hero/view/HeroPlayAniAndRotate.h"
#include "hero/view/StarView.h"
#include "tests/features/formation/FormationWorld.h"
#include "ui/util/UIUtil.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Hero::View::StarView;

// A row of five star icons.
StarView* MakeRow(Engine::SceneObject* parent, bool grey) {
    Engine::SceneObject* row = Engine::SceneObject::Create("stars", parent);
    for (int i = 0; i < 5; ++i) Engine::SceneObject::Create("star" + std::to_string(i), row)->AddComponent<Engine::UISprite>();
    auto* view = row->AddComponent<StarView>();
    view->disableWithGrayColor = grey;
    return view;
}

// Turns the row into one letter per star. Activity is tested first, so a hidden star gives '-'
// whatever its colour; any red value other than exactly 1 counts as grey.
std::string Look(StarView* view) {
    std::string s;
    for (const auto& star : view->starIconArr) {
        if (!star->gameObject()->activeSelf())
            s += '-';
        else
            s += star->color().r == 1.0f ? '*' : 'o';
    }
    return s;
}

TEST(StarRow, LightsGreysAndHidesStars) {
    FormationWorld world;
    struct Case {
        bool grey;
        uint32_t stars;
        std::string look;
    };
    for (const Case& c : std::vector<Case>{{true, 7, "*****"}, {true, 0, "ooooo"}, {true, 3, "***oo"}, {false, 2, "**---"}}) {
        StarView* view = MakeRow(world.root, c.grey);
        view->StarNum(c.stars);
        EXPECT_EQ(Look(view), c.look) << c.stars << (c.grey ? " grey" : " hide");
        // The getter returns the number as it was set: 7 lights all five icons and still reads
        // back as 7.
        EXPECT_EQ(view->StarNum(), c.stars);
    }
    StarView* result = MakeRow(world.root, true);
    result->StarNum(3);
    result->SetStarNumForBattleResultView(2, 1);
    // The third star stays lit from StarNum(3); the call takes away only the star at index 1.
    EXPECT_EQ(Look(result), "*-*oo");
}

TEST(StarRow, TheAutomaticCloseWaitsOneSecondAndChecksAutoAdvanceAgain) {
    FormationWorld world;
    auto* campaign = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    world.Step();
    for (bool stillOn : {true, false}) {
        StarView* view = MakeRow(world.root, true);
        int closed = 0;
        view->closeAction = [&] { ++closed; };
        campaign->isAutoCarry = true;
        view->SetStarNumForBattleResultView(2, 0);
        world.runtime.Step(0.5);
        // Switched halfway through the wait, at 0.5 s of the 1.1 s stepped, so the result depends
        // on the flag's value when the second is up.
        campaign->isAutoCarry = stillOn;
        world.runtime.Step(0.6);
        EXPECT_EQ(closed, stillOn ? 1 : 0);
        EXPECT_EQ(campaign->isUserClose, !stillOn);
    }
}

TEST(HeroFigureTap, CallbacksDecideWhetherTheFigureAnimates) {
    FormationWorld world;
    world.Player(5, {{101, 10}});
    auto* si = Zel::Hero::View::HeroFigure::CreateSoldierInstance(world.heroes->GetHero(101), "show", world.root);
    auto* tap = si->gameObject()->AddComponent<Zel::Hero::View::HeroPlayAniAndRotate>();
    world.Step();
    EXPECT_EQ(tap->AniSound().size(), 4u);
    int handled = 0;
    std::vector<uint32_t> ids;
    tap->clickModelActionHandler = [&] { ++handled; };
    tap->clickModelAction = [&](uint32_t id) { ids.push_back(id); };
    tap->ClickBehavior();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(ids.empty());
    // While the handler was set it took the tap alone. With it cleared, the same tap reaches the
    // callback that receives the hero's id.
    tap->clickModelActionHandler = nullptr;
    tap->ClickBehavior();
    EXPECT_EQ(ids, (std::vector<uint32_t>{101}));
    // A drag turns the figure only when dragging is allowed, and a touch over UI only a UI figure.
    tap->isDrag = false;
    tap->Rotate(10);
    EXPECT_FLOAT_EQ(si->gameObject()->localRotation().eulerAngles().y, 0.0f);
    tap->isDrag = true;
    tap->isUI = false;
    tap->Rotate(10, true);
    EXPECT_FLOAT_EQ(si->gameObject()->localRotation().eulerAngles().y, 0.0f);
}

}  // namespace
