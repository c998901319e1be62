/*
 * Tests three star widgets without waiting in real time: the flight played on a star rise, the
 * success pop-up with its two sides, and the automatic close of a star row. Each test makes its
 * own StarWorld, changes the hero model or the widget directly, steps the runtime by fixed amounts
 * and then reads the widgets' public members. The flight and the row are put together by hand from
 * scene objects, parts first and component last. The pop-up is opened from its prefab through the
 * UI manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "campaign/mapnew/MapProxy.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/motion/UITweener.h"
#include "engine/ui/UISprite.h"
#include "heroscreens/view/UpgradeStarEffect.h"
#include "tests/heroscreens/view/StarTestWorld.h"
#include "ui/util/GameUtil.h"

namespace {

using StarTest::StarWorld;
using Zel::Hero::View::HeroView;
using Zel::Hero::View::StarSuccessView;
using Zel::Hero::View::StarView;
using Zel::Hero::View::UpgradeStarEffect;

// Compares each axis with a tolerance of 0.01, since positions that went through parent transforms
// and tweens rarely match to the last bit.
bool Near(Engine::Vector3 a, Engine::Vector3 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
}

// Counts over the whole sound record, which is not cleared here, so callers compare with a count
// taken earlier.
int BoomsPlayed() {
    int n = 0;
    for (const auto& e : Engine::AudioSink::Get().record())
        if (e.kind == Engine::AudioSink::Kind::Effect && e.name == "sound/ui/upboom")
            ++n;
    return n;
}

// The star flight as a screen layout carries it, here on the classic hero screen: its parts under one object,
// the screen to refresh as `hv`.
UpgradeStarEffect* FlightOn(HeroView* view) {
    Engine::SceneObject* root =
        Engine::SceneObject::Create("upgradeStarEffect", view->gameObject()->Find("core"));
    Engine::SceneObject::Create("from", root)->localPosition({-250, 145, 0});
    Engine::SceneObject::Create("target", root)->localPosition({250, 145, 0});
    Engine::SceneObject* glow = Engine::SceneObject::Create("glow", root);
    glow->AddComponent<Engine::UISprite>();
    auto* fade = glow->AddComponent<Engine::TweenAlpha>();
    fade->from = 0;
    // Two steps of 0.25 s reach 0.5 s, just past this fade, which is how the test tells the glow
    // phase from the flight.
    fade->duration = 0.4f;
    Engine::SceneObject::Create("star", root)->AddComponent<Engine::UISprite>();
    Engine::SceneObject::Create("effect", root)->localPosition({250, 145, 0});
    Engine::SceneObject::Create("spark", Engine::SceneObject::Create("effects", root));
    // Added after all the parts, so they exist when the component comes to life; `hv` is set
    // before the caller steps the first frame.
    auto* effect = root->AddComponent<UpgradeStarEffect>();
    effect->hv = view;
    return effect;
}

// A star rise on the star tab: the flight plays in its steps, ends where it began and refreshes the screen.
TEST(StarFlight, GlowsFliesBurstsAndRefreshesTheScreenThenReturnsToItsStart) {
    StarWorld w;
    // 131102 is the soul item that the hero table names for hero 102.
    w.items->counts[131102] = 10;
    w.Own(1000, {{102, 3}});
    HeroView* view = w.Open(102);
    ASSERT_NE(view, nullptr);
    w.world.runtime.Step(0.25, 2);  // the screen's open animation on its core is over
    UpgradeStarEffect* effect = FlightOn(view);
    w.world.Step();
    Engine::SceneObject* glow = effect->fr->gameObject();
    // The star waits at the `from` marker, moved by -5 along z. This is a world position, as is
    // the one it is compared with.
    const Engine::Vector3 start = effect->from->position() + Engine::Vector3{0, 0, -5};
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FALSE(effect->star->activeSelf());
    EXPECT_TRUE(Near(effect->star->position(), start));
    for (const auto& spark : effect->effects) EXPECT_FALSE(spark->activeSelf());

    // Baseline for the burst: the sound must be absent half-way and have played exactly once more
    // at the end of the flight.
    const int booms = BoomsPlayed();
    // The model is raised directly, without a server reply, so the refresh at the end has a new
    // star to show.
    w.world.heroes->SetStarLevel(102, 4);
    effect->Begin(4);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(effect->fr->enabled());
    EXPECT_FALSE(effect->star->activeSelf());
    w.world.runtime.Step(0.25, 2);  // the glow's 0.4 s are over
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(effect->star->activeSelf());
    w.world.runtime.Step(0.25, 2);  // half-way through the flight
    EXPECT_FALSE(Near(effect->star->position(), start));
    EXPECT_EQ(BoomsPlayed(), booms);
    w.world.runtime.Step(0.25, 2);  // the flight's second is over: the burst
    // Local positions can be compared here because star and target have the same parent.
    EXPECT_TRUE(Near(effect->star->localPosition(), effect->target->localPosition()));
    EXPECT_EQ(BoomsPlayed(), booms + 1);
    EXPECT_TRUE(effect->effect->activeSelf());
    // Something drew over the tab meanwhile; the end of the flight shows the hero again.
    StarWorld::Star(view)->currencyCount->text("scribbled");
    w.world.runtime.Step(0.25, 4);
    // The hero is at star 4 by now, and the fourth entry of its gold costs 100;200;300;400;500 is
    // 400. Finding it in place of the scribble proves that the refresh ran.
    EXPECT_EQ(w.Tab("currencyCount"), "400");
    EXPECT_FALSE(effect->star->activeSelf());
    EXPECT_FALSE(effect->effect->activeSelf());
    EXPECT_TRUE(Near(effect->star->position(), start));

    // It can run again, and does nothing while its object is hidden.
    effect->gameObject()->SetActive(false);
    effect->Begin();
    EXPECT_FALSE(glow->activeSelf());
    effect->gameObject()->SetActive(true);
    effect->Begin();
    EXPECT_TRUE(glow->activeSelf());
}

TEST(StarSuccessPopup, SameHeroBeforeAndAfterShowsTheSameValuesAndCountsDecideColours) {
    StarWorld w;
    w.Own(1000, {{102, 3}});
    Zel::UI::UIMgr* ui = w.world.ui;
    for (bool withOld : {true, false}) {
        SCOPED_TRACE(withOld);
        auto hero = w.world.heroes->GetHero(102);
        auto* popup = ui->Open<StarSuccessView>(StarSuccessView::PrefabPath);
        ASSERT_NE(popup, nullptr);
        // Star 2 is the old count and 3 the new one. The hero is the same on both sides, given
        // once as a copy and once as null, so the attribute texts must be equal in both passes.
        popup->SetInfo(hero, 2, 3, withOld ? hero->Copy() : nullptr);
        w.world.Step();
        const std::string path = StarSuccessView::PrefabPath;
        for (auto [curr, prev] : std::vector<std::pair<const char*, const char*>>{
                 {"core/curr/currForceGrow", "core/prev/prevForceGrow"},
                 {"core/curr/currCommandGrow", "core/prev/prevCommandGrow"},
                 {"core/curr/currIntelligenceGrow", "core/prev/prevIntelligenceGrow"},
                 {"core/curr/currForce", "core/prev/prevForce"},
                 {"core/curr/currCommand", "core/prev/prevCommand"}}) {
            // Two empty labels would compare equal, so emptiness is ruled out first. Missing
            // labels fail the comparison, since each marker holds its own path.
            EXPECT_FALSE(w.Text(path, curr).empty()) << curr;
            EXPECT_EQ(w.Text(path, curr), w.Text(path, prev)) << curr;
        }
        EXPECT_EQ(StarWorld::Look(popup->currStar.get()), "***ooo");
        EXPECT_EQ(StarWorld::Look(popup->prevStar.get()), "**oooo");
        // The colour is looked up with the star count plus one: 3 stars take the colour for 4, and
        // 2 stars the colour for 3.
        EXPECT_EQ(popup->currName->color(), Zel::UI::GameUtil::GetColorByHeroStar(4));
        EXPECT_EQ(popup->prevName->color(), Zel::UI::GameUtil::GetColorByHeroStar(3));
        // The pop-up's mask closes it, once.
        w.world.Tap(w.Part(path, "mask"));
        w.world.runtime.Step(0.5, 2);
        // The second pass opens the same path, so the pop-up has to be gone by then or old state
        // would leak into it.
        EXPECT_EQ(ui->Get(path), nullptr);
    }
}

// During the campaign's auto-advance, redrawing a row must not stack the automatic close on the last star.
TEST(StarRowAutoClose, RedrawingTheRowFiresTheCloseOnce) {
    StarWorld w;
    auto* campaign = w.world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    // A frame for the campaign model to start before the row is built, as the auto-advance flag is
    // set on it below.
    w.world.Step();
    Engine::SceneObject* row = Engine::SceneObject::Create("stars", w.world.root);
    std::vector<Engine::UITweener*> tweens;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* star = Engine::SceneObject::Create("star" + std::to_string(i), row);
        star->AddComponent<Engine::UISprite>();
        auto* tween = star->AddComponent<Engine::TweenAlpha>();
        tween->from = 0;
        tween->to = 1;
        tween->duration = 0.2f;
        // Off at first, so that no star animates before StarNum is called.
        tween->enabled(false);
        tweens.push_back(tween);
    }
    auto* view = row->AddComponent<StarView>();
    int closed = 0;
    view->closeAction = [&] { ++closed; };
    campaign->isAutoCarry = true;
    // Three draws with no frame between them. If each hung its own close on the last star,
    // `closed` would end at 3 instead of 1.
    view->StarNum(3);
    view->StarNum(3);
    view->StarNum(3);
    w.world.runtime.Step(0.3, 2);
    // After 0.6 s for the tweens, two more seconds give a late or second close the time to show
    // up.
    w.world.runtime.Step(0.5, 4);
    EXPECT_EQ(closed, 1);
}

}  // namespace
