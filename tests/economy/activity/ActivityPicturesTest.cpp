// The pictures the activity pages and windows set (hero body pictures, the girls, the weapon, the
// backgrounds) and the pulse of the recharge windows' button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/activity/ActivityArenaBonusView.h"
#include "economy/activity/ActivityChallangeView.h"
#include "economy/activity/ActivityEverDayBuyView.h"
#include "economy/activity/ActivityEverDayLevelView.h"
#include "economy/activity/ActivityEveryDayRechargeRewardView.h"
#include "economy/activity/ActivityFirstPayView.h"
#include "economy/activity/ActivityNewFirstRechargeRewardView.h"
#include "economy/activity/ActivityShareView.h"
#include "economy/activity/ActivityView.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "tests/economy/activity/ActivityWorld.h"
#include "tests/support/TestProviders.h"

namespace ActivityTest {
namespace {

using namespace Zel::Activity::View;

// These three pages are opened by path alone through the untyped Open and get no record of their
// own, unlike the pages below that are filled through SetData.
constexpr const char* GiftPage = "ui/activity/gift_view";
constexpr const char* PasswordPage = "ui/activity/password_view";
constexpr const char* RecommendPage = "ui/activity/recommand_view";

// The body pictures of heroes 15, 21, 33, 34, 40 and 41 and the windows' textures, as the bundles would hold
// them.
struct PictureWorld : ActivityWorld {
    // Held for the life of the world, because the destructor needs the same pointer to take the
    // provider out again.
    std::shared_ptr<ZelTest::MemoryProvider> assets = std::make_shared<ZelTest::MemoryProvider>();
    // Passing false still supplies the hero table and leaves out just the picture files, so a page
    // can work out which picture it wants and then fail to load it. That is the failure the tests
    // look at, not a missing hero.
    explicit PictureWorld(bool withPictures = true) {
        // HalfBody is the folder name in the picture path: hero 15 has h15, so its material is
        // looked up as texture_hero/h15/b0_m. A hero that a page shows needs a row here as well as
        // an entry in the list below, or its material stays empty even with pictures on.
        assets->Put(
            "config/hero",
            "HeroID,NameUIWordsID,HalfBody,ShowHalfBody\n15,9101,h15,1\n21,9101,h21,1\n34,9101,h34,1\n"
            "41,9101,h41,1\n33,9101,h33,1\n40,9101,h40,1\n22,9101,h22,1\n101,9101,h101,1\n102,9101,h102,1\n"
            "10,9101,h10,1\n5,9101,h5,1\n");
        if (withPictures) {
            // Hero pictures are stored as .mat and the window textures as .png, which matches the
            // two columns the first test checks: material for heroes, mainTexture for the rest.
            for (const char* hero :
                 {"h15", "h21", "h33", "h34", "h40", "h41", "h22", "h101", "h102", "h10", "h5"})
                assets->Put(std::string("texture_hero/") + hero + "/b0_m", "mat", ".mat");
            for (const char* texture :
                 {"texture/meiri_chognzhi_tu", "texture/ghost_bg1", "texture/huodongbeijing",
                  "texture/huodong_bg_baowu", "texture/shouci_chognzhi_renwu_tu",
                  "texture/shouci_chognzhi_wuqi_tu", "texture/bg_welfare", "texture/bg_huodongdi"})
                assets->Put(texture, "png", ".png");
        }
        // The provider goes in before the config cache is cleared, so a hero table read after this
        // point comes from it and not from what was cached earlier.
        Engine::Resources::Get().AddProvider(assets);
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    // The resource registry is shared by the whole process. Without this removal a pass without
    // pictures would still find those of the pass before it.
    ~PictureWorld() { Engine::Resources::Get().RemoveProvider(assets.get()); }
    // Gives null both when the object is not there and when it carries no UITexture, so callers
    // assert the result before reading it.
    const Engine::UITexture* Texture(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        return o ? o->GetComponent<Engine::UITexture>() : nullptr;
    }
};

// Builds a record with three tiers at 60, 300 and 980 and rewards of 10, 20 and 30. value is the
// amount recharged, and got holds one claimed mark per tier: value 300 with {1, 0, 0} means tier 0
// is claimed, tier 1 is reached and open, and tier 2 is 680 short.
P::ClientActivity Tiers(uint32_t id, uint32_t type, uint32_t value, std::vector<uint32_t> got) {
    P::ClientActivity a = Act(id, type);
    Rows(a, {60, 300, 980}, got);
    a.set_value(value);
    for (int i = 0; i < 3; ++i) *a.add_rewards()->add_source() = Source(1, 104, 10 * (i + 1));
    return a;
}

TEST(ActivityPictures, EachPageShowsThePicturesItNames) {
    // Both columns are checked for each row. A null one demands an empty slot, so a picture put in
    // mainTexture instead of material fails on both checks.
    struct Picture {
        const char* view;
        const char* path;
        const char* texture;   // the main texture, or null
        const char* material;  // the material, or null
    };
    const Picture pictures[] = {
        {ActivityArenaBonusView::PrefabPath, "heroTexture", nullptr, "texture_hero/h15/b0_m"},
        {ActivityChallangeView::PrefabPath, "texture_bg", "texture/huodongbeijing", nullptr},
        {ActivityChallangeView::PrefabPath, "texture_character", nullptr, "texture_hero/h34/b0_m"},
        {ActivityChallangeView::PrefabPath, "texture_left", nullptr, "texture_hero/h41/b0_m"},
        {ActivityFirstPayView::PrefabPath, "m_rightTexture", nullptr, "texture_hero/h21/b0_m"},
        {ActivityEveryDayRechargeRewardView::PrefabPath, "core/girlTexture", "texture/meiri_chognzhi_tu",
         nullptr},
        {ActivityEveryDayRechargeRewardView::PrefabPath, "core/bgTexture", "texture/ghost_bg1", nullptr},
        {ActivityNewFirstRechargeRewardView::PrefabPath, "core/girlTexture",
         "texture/shouci_chognzhi_renwu_tu", nullptr},
        {ActivityNewFirstRechargeRewardView::PrefabPath, "core/weaponTexture",
         "texture/shouci_chognzhi_wuqi_tu", nullptr},
        {ActivityNewFirstRechargeRewardView::PrefabPath, "core/bgTexture", "texture/ghost_bg1", nullptr},
        {ActivityEverDayLevelView::PrefabPath, "texture_bg", "texture/huodongbeijing", nullptr},
        {ActivityEverDayLevelView::PrefabPath, "texture_activity", "texture/huodong_bg_baowu", nullptr},
        {ActivityEverDayLevelView::PrefabPath, "m_heroTexture", nullptr, "texture_hero/h40/b0_m"},
        {ActivityEverDayBuyView::PrefabPath, "texture_bg", "texture/huodongbeijing", nullptr},
        {ActivityEverDayBuyView::PrefabPath, "texture_activity", "texture/huodong_bg_baowu", nullptr},
        {ActivityEverDayBuyView::PrefabPath, "m_heroTexture", nullptr, "texture_hero/h33/b0_m"},
        {GiftPage, "bg", "texture/huodongbeijing", nullptr},
        {GiftPage, "texture_hero0", nullptr, "texture_hero/h40/b0_m"},
        {GiftPage, "texture_hero1", nullptr, "texture_hero/h22/b0_m"},
        {PasswordPage, "bg", "texture/huodongbeijing", nullptr},
        {PasswordPage, "texture_hero0", nullptr, "texture_hero/h101/b0_m"},
        {PasswordPage, "texture_hero1", nullptr, "texture_hero/h102/b0_m"},
        {RecommendPage, "bg", "texture/huodongbeijing", nullptr},
        {RecommendPage, "texture_hero", nullptr, "texture_hero/h10/b0_m"},
        {ActivityShareView::m_strPrefabPath, "bg", "texture/huodongbeijing", nullptr},
        {ActivityShareView::m_strPrefabPath, "texture_hero", nullptr, "texture_hero/h5/b0_m"},
    };
    for (bool withPictures : {true, false}) {
        PictureWorld w(withPictures);
        // The two recharge windows opened below get no SetData, so their records, types 50 and 51,
        // are delivered in the list first.
        w.List({Tiers(50, 50, 0, {0, 0, 0}), Tiers(51, 51, 0, {0, 0, 0})});
        w.ui->Open<ActivityArenaBonusView>(ActivityArenaBonusView::PrefabPath);
        w.ui->Open<ActivityChallangeView>(ActivityChallangeView::PrefabPath);
        auto* pay = w.ui->Open<ActivityFirstPayView>(ActivityFirstPayView::PrefabPath);
        ASSERT_NE(pay, nullptr);
        // This record is not in the list; the page gets it straight through SetData, with one
        // reward to show.
        P::ClientActivity first = Act(70001, 7);
        *first.add_rewards()->add_source() = Source(1, 104, 1);
        pay->SetData(std::make_shared<P::ClientActivity>(first), false);
        w.ui->Open<ActivityEveryDayRechargeRewardView>(ActivityEveryDayRechargeRewardView::PrefabPath);
        w.ui->Open<ActivityNewFirstRechargeRewardView>(ActivityNewFirstRechargeRewardView::PrefabPath);
        for (const char* page : {GiftPage, PasswordPage, RecommendPage, ActivityShareView::m_strPrefabPath})
            w.ui->Open(page);
        // One VIP record serves both daily pages, and make_shared gives each page its own copy.
        P::ClientActivity vip = Act(24, 24);
        vip.add_values(0);
        auto* level = w.ui->Open<ActivityEverDayLevelView>(ActivityEverDayLevelView::PrefabPath);
        auto* buy = w.ui->Open<ActivityEverDayBuyView>(ActivityEverDayBuyView::PrefabPath);
        ASSERT_TRUE(level && buy);
        level->SetData(std::make_shared<P::ClientActivity>(vip), false);
        buy->SetData(std::make_shared<P::ClientActivity>(vip), false);
        w.Step();
        for (const Picture& p : pictures) {
            const Engine::UITexture* t = w.Texture(p.view, p.path);
            // Stops here on a wrong path, since the next checks read through the pointer.
            ASSERT_NE(t, nullptr) << p.view << " " << p.path;
            // A picture the bundles lack leaves the texture empty.
            EXPECT_EQ(t->mainTexture(), withPictures && p.texture ? p.texture : "")
                << p.view << " " << p.path;
            // The && binds tighter than the ?:, so a null column yields the empty string and is
            // never turned into a string itself.
            EXPECT_EQ(t->material(), withPictures && p.material ? p.material : "") << p.view << " " << p.path;
        }
    }
}

// The recharge button pulses while its tier can be claimed or needs a recharge, and rests at scale one
// once the tier is claimed.
TEST(ActivityPictures, TheRechargeButtonPulsesUntilTheTierIsClaimed) {
    struct Window {
        const char* view;
        uint32_t type;
    };
    // The type is also used as the record's id below.
    for (const Window& window : {Window{ActivityEveryDayRechargeRewardView::PrefabPath, 50},
                                 Window{ActivityNewFirstRechargeRewardView::PrefabPath, 51}}) {
        PictureWorld w;
        // Exactly 300 recharged puts tier 1 right on its limit, so the pulse checked for it also
        // shows that the limit is inclusive.
        w.List({Tiers(window.type, window.type, 300, {1, 0, 0})});
        // No tab is chosen here: the checks that follow rely on the window opening on tier 0.
        w.ui->Open(window.view);
        w.Step();
        Engine::SceneObject* button = w.In(window.view, "core/rechargeSprite");
        ASSERT_NE(button, nullptr);
        auto* tween = button->GetComponent<Engine::TweenScale>();
        ASSERT_NE(tween, nullptr);
        // Tier 0 is claimed: no pulse, scale one.
        EXPECT_FALSE(tween->isPlaying()) << window.view;
        EXPECT_EQ(button->localScale(), Engine::Vector3::one()) << window.view;
        // Tier 1 is reached and not claimed: the button pulses.
        Engine::SceneObject* tabs = w.In(window.view, "core/gdTabs");
        ASSERT_TRUE(tabs && tabs->childCount() == 3) << window.view;
        // Turning the toggle off first makes the switch to on a real change, even for a tab that
        // is on already.
        auto choose = [&](int tab) {
            auto* toggle = tabs->GetChild(tab)->GetComponent<Engine::UIToggle>();
            toggle->value(false);
            toggle->value(true);
        };
        choose(1);
        w.Step();
        EXPECT_TRUE(tween->isPlaying()) << window.view;
        // The tween can be playing while the scale is still one, so some time has to pass before
        // the button can be seen away from it.
        w.Step(0.3);
        EXPECT_NE(button->localScale(), Engine::Vector3::one()) << window.view;
        // Back on the claimed tier: the pulse stops at scale one.
        choose(0);
        // The pulse is broken off part way, so stopping the tween is not enough: the scale has to
        // be put back to one as well.
        w.Step();
        EXPECT_FALSE(tween->isPlaying()) << window.view;
        EXPECT_EQ(button->localScale(), Engine::Vector3::one()) << window.view;
    }
}

// The activity window's background follows its kind and comes through the language loader: a picture the
// bundles lack leaves it empty. The welfare kind alone shows the top and bottom strips.
TEST(ActivityPictures, TheActivityWindowsBackgroundFollowsItsKind) {
    struct Case {
        Zel::Game::EActivityViewType kind;
        const char* texture;
        bool strips;
    };
    // JiJin shares the Activity background and has no strips, so Welfare is the one row that
    // differs in both.
    const Case cases[] = {
        {Zel::Game::EActivityViewType::Activity, "texture/bg_huodongdi", false},
        {Zel::Game::EActivityViewType::Welfare, "texture/bg_welfare", true},
        {Zel::Game::EActivityViewType::JiJin, "texture/bg_huodongdi", false},
    };
    for (bool withPictures : {true, false})
        for (const Case& c : cases) {
            // A new world for each of the six combinations, so a window left open for one kind
            // cannot answer for the next.
            PictureWorld w(withPictures);
            w.List({Act(1, 1)});
            // The kind is set before the window opens, so the window finds it when it is first
            // built.
            w.proxy->ActivityViewType(c.kind);
            ASSERT_NE(w.ui->Open<ActivityView>(ActivityView::PrefabPath), nullptr);
            w.Step();
            w.Step();
            const Engine::UITexture* bg = w.Texture(ActivityView::PrefabPath, "bg");
            ASSERT_NE(bg, nullptr);
            EXPECT_EQ(bg->mainTexture(), withPictures ? c.texture : "") << c.texture << " " << withPictures;
            // The strips are expected to follow the kind in both passes, whether or not the
            // background was found.
            EXPECT_EQ(w.In(ActivityView::PrefabPath, "spriteTop")->activeSelf(), c.strips) << c.texture;
            EXPECT_EQ(w.In(ActivityView::PrefabPath, "spriteBottom")->activeSelf(), c.strips) << c.texture;
        }
}

}  // namespace
}  // namespace ActivityTest
