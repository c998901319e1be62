// The hero bar: ten avatars at once and the rest later, the start selection, heroes gained and lost, and
// the avatars' red dots.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EGender.h"
#include "game/FunctionType.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroAvatarView.h"
#include "heroscreens/view/HeroBarView.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "tests/campaign/map/FormationWorld.h"
#include "ui/component/GameResBigView.h"

namespace {

using Zel::Hero::View::HeroAvatarView;
using Zel::Hero::View::HeroBarView;
namespace P = Zel::Protocol;

// Twelve heroes; 101 is the male main hero.
std::string HeroTable() {
    // The rows differ in nothing but the id, so the levels each test hands out are what set the
    // owned heroes apart.
    std::string t = "HeroID,NameUIWordsID,BaseStar,HeroMod,Property\n";
    for (uint32_t id = 101; id <= 112; ++id)
        t += std::to_string(id) + ",9101,3,models/hero/guanyu/a,4:1000;5:100;7:20\n";
    return t;
}

// GoogleTest builds a new fixture for each test, so no world or report carries over between tests.
// Within one test the order is Own, then Make, then changes to the heroes followed by a Step.
struct Bar : ::testing::Test {
    FormationTest::FormationWorld world;
    // One (hero id, on) pair for each call of a bar's selection handler, in call order. All bars
    // made in a test write here, so tests clear it before the action they watch.
    std::vector<std::pair<uint32_t, bool>> reports;

    void SetUp() override {
        Zel::Hero::View::RegisterHeroViews();
        world.overrides->Put("config/hero", HeroTable());
        // Clearing comes after the Put, so a hero table cached earlier cannot stand in for this
        // one.
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    // Owned heroes (id, level); the formations are given.
    void Own(const std::vector<std::pair<uint32_t, uint32_t>>& heroes,
             const std::vector<uint32_t>& sortie = {}, const std::vector<uint32_t>& support = {}) {
        world.Player(20, heroes, sortie, support);
        world.game->SetBaseRes(Zel::Game::EBaseResType::PlayerGender,
                               static_cast<uint32_t>(Zel::Game::EGender::Male));
    }
    // Call Own first: both the list and the start hero are read from the world's heroes here. A
    // select of 0 passes no start hero.
    HeroBarView* Make(bool multi, uint32_t select = 0) {
        HeroBarView* bar = HeroBarView::Create(world.ui->Root());
        if (!bar)
            return nullptr;
        // Added before InitHeroes, because avatars report their starting toggle state; a later
        // handler could miss those first reports.
        bar->selectedHeroAvatarHandler.Add(
            this, [this](HeroBarView::Hero hero, bool on) { reports.emplace_back(hero->TemplateId(), on); });
        bar->InitHeroes(world.heroes->GetHeroesList(), multi,
                        select ? world.heroes->GetHero(select) : nullptr);
        // These two frames are short enough that an eleventh avatar is still absent afterwards,
        // which the first test counts on.
        world.Step(2);
        return bar;
    }
    // An avatar that is null or has no hero gives 0, so the result keeps one entry per avatar and
    // positions stay comparable.
    static std::vector<uint32_t> Shown(const HeroBarView* bar) {
        std::vector<uint32_t> ids;
        for (const auto& a : bar->HeroAvatarViewList())
            ids.push_back(a && a->HeroInfo() ? a->HeroInfo()->TemplateId() : 0);
        return ids;
    }
    // Reads the toggle itself, not the bar's record of the selection, so tests can check that the
    // two agree.
    static bool On(const HeroAvatarView* avatar) {
        return avatar->gameObject()->GetComponent<Engine::UIToggle>()->value();
    }
    void Gain(uint32_t id, uint32_t level) {
        P::ClientHeroInfo r;
        r.set_templateid(id);
        // The instance id repeats the template id, which lets the tests name a hero by one number.
        r.set_instanceid(id);
        r.set_level(level);
        r.set_evolutionlevel(3);
        world.heroes->UpdateHeroInfo(r);
    }
};

TEST_F(Bar, TenAvatarsAtOnceAndTheEleventhLaterOneCellFurtherOn) {
    const struct {
        uint32_t heroes;
        size_t first, later;
    } cases[] = {{10, 10, 10}, {11, 10, 11}};
    for (const auto& c : cases) {
        std::vector<std::pair<uint32_t, uint32_t>> owned;
        for (uint32_t i = 0; i < c.heroes; ++i) owned.emplace_back(101 + i, 10 + i);
        Own(owned);
        HeroBarView* bar = Make(false);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->HeroAvatarViewList().size(), c.first) << c.heroes;
        // Moves time on far enough for the eleventh avatar to be added; with ten heroes the count
        // must stay at 10.
        world.runtime.Step(0.7);
        world.Step();
        ASSERT_EQ(bar->HeroAvatarViewList().size(), c.later) << c.heroes;
        if (c.later == 11) {
            // Index 10 sits ten cell widths from the start, so the late avatar continues the row
            // without a gap or overlap.
            EXPECT_FLOAT_EQ(bar->HeroAvatarViewList()[10]->gameObject()->localPosition().x,
                            10 * bar->grid->cellWidth);
        }
        // Both cases share one world, so the first bar must be gone before Own changes the heroes
        // for the second.
        Engine::SceneObject::Destroy(bar->gameObject());
        world.Step();
    }
}

// Higher levels come first: 104 has level 50 - 3 = 47 and lands at index 3, while 112 has level 39
// and lands at index 11, beyond the ten avatars built at once.
TEST_F(Bar, TheOpenersHeroStartsSelectedUnlessItSortsPastTheFirstTen) {
    std::vector<std::pair<uint32_t, uint32_t>> owned;
    for (uint32_t i = 0; i < 12; ++i) owned.emplace_back(101 + i, 50 - i);  // 101 first, 112 last
    Own(owned);
    HeroBarView* bar = Make(false, 104);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Shown(bar)[3], 104u);
    EXPECT_TRUE(On(bar->HeroAvatarViewList()[3].get()));
    EXPECT_EQ(bar->SelectedGuid(), 104u);
    // Every avatar reports its toggle's start; only 104 reports on.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), std::pair<uint32_t, bool>{104, true}), 1);
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const auto& r) { return r.second; }), 1);

    reports.clear();
    HeroBarView* other = Make(false, 112);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(On(other->HeroAvatarViewList()[0].get()))
        << "the 12th hero is not found; the first starts on";
    EXPECT_EQ(other->SelectedGuid(), 101u);
}

TEST_F(Bar, AHeroLostAfterOneWasGainedTakesItsOwnAvatarAway) {
    Own({{102, 10}, {103, 20}});
    HeroBarView* bar = Make(false);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(Shown(bar), (std::vector<uint32_t>{103, 102}));
    // The list becomes 104, 103, 102 while the avatars stay 103, 102, so from here on an index
    // into one no longer fits the other. No frame is stepped before the checks: the list must
    // change at once.
    Gain(104, 30);
    EXPECT_EQ(Shown(bar), (std::vector<uint32_t>{103, 102})) << "a gained hero gets no avatar";
    ASSERT_EQ(bar->HeroList().size(), 3u);
    EXPECT_EQ(bar->HeroList()[0]->TemplateId(), 104u);
    // 103 now stands second in the list; the avatar at that place shows 102, which must stay.
    ASSERT_TRUE(world.heroes->RemoveHero(103));
    world.Step();
    // Frames have passed since 104 was gained, so this also shows that it gets no avatar later.
    EXPECT_EQ(Shown(bar), (std::vector<uint32_t>{102}));
    // A hero lost that no avatar shows changes only the list.
    ASSERT_TRUE(world.heroes->RemoveHero(104));
    world.Step();
    EXPECT_EQ(Shown(bar), (std::vector<uint32_t>{102}));
    EXPECT_EQ(bar->HeroList().size(), 1u);
}

TEST_F(Bar, LosingTheSelectedHeroSelectsTheFirstOnlyInSingleSelectMode) {
    Own({{102, 10}, {103, 20}, {104, 30}});
    HeroBarView* single = Make(false, 103);
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(single->SelectedGuid(), 103u);
    reports.clear();
    ASSERT_TRUE(world.heroes->RemoveHero(103));
    world.Step();
    EXPECT_EQ(Shown(single), (std::vector<uint32_t>{104, 102}));
    EXPECT_TRUE(On(single->HeroAvatarViewList()[0].get()));
    EXPECT_EQ(single->SelectedGuid(), 104u);
    // Guards the next line, since back() on an empty vector is undefined.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), (std::pair<uint32_t, bool>{104, true}));

    // Losing a hero that is not selected keeps the selection.
    reports.clear();
    ASSERT_TRUE(world.heroes->RemoveHero(102));
    world.Step();
    EXPECT_EQ(single->SelectedGuid(), 104u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Bar, MultiSelectModeSelectsNothingAnewWhenAHeroIsLost) {
    Own({{102, 10}, {103, 20}});
    HeroBarView* multi = Make(true);
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->ToggleGroupIndex(), 0);
    const uint64_t before = multi->SelectedGuid();
    reports.clear();
    // The selected guid serves as the hero id here, which works because the two are equal in this
    // world.
    ASSERT_TRUE(world.heroes->RemoveHero(before));
    world.Step();
    EXPECT_EQ(Shown(multi).size(), 1u);
    // In single-select mode the same loss would report the remaining hero as on.
    EXPECT_TRUE(reports.empty());
}

TEST_F(Bar, OnlyASortieHeroShowsARedDot) {
    Own({{102, 10}, {103, 20}}, {102});
    HeroBarView* bar = Make(false);
    ASSERT_NE(bar, nullptr);
    for (const auto& avatar : bar->HeroAvatarViewList()) {
        ASSERT_NE(avatar->ResView(), nullptr);
        const bool seated = avatar->HeroInfo()->TemplateId() == 102;
        // For 103 the expected value is false without CheckHeroRedPoint being called; for 102 the
        // avatar must agree with that check, whichever way it answers.
        EXPECT_EQ(avatar->RedPointShown(),
                  seated && Zel::Hero::Model::HeroUtil::CheckHeroRedPoint(avatar->HeroInfo().get(),
                                                                          Zel::Game::FunctionType::Null));
        EXPECT_FLOAT_EQ(avatar->ResView()->Scale(), HeroAvatarView::IconScale);
    }
}

}  // namespace
