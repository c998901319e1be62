// A VIP level drawn as two digit sprites keeps its tens digit past 19.
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "ui/util/UIUtil.h"
#include "ui/util/VipLevelDigits.h"

namespace {

using Zel::UI::VipLevelDigits;

// The same two sprites go through all cases and both drawing modes, so each draw must also undo
// what the one before left visible or hidden.
TEST(VipLevelDigits, EachLevelShowsItsOwnTensAndUnitsDigit) {
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("vip");
    auto* tens = Engine::SceneObject::Create("tens", root)->AddComponent<Engine::UISprite>();
    auto* units = Engine::SceneObject::Create("units", root)->AddComponent<Engine::UISprite>();
    struct Case {
        uint32_t level;
        const char* tens;  // null: hidden
        const char* units;
        // A level below 10 drawn on the tens sprite (the player cards, the main screen): its one digit.
        const char* tensOnly;
    };
    // Level 29 splits into tens 2 and units 9. Level 150 would need a tens value of 15, so both
    // sprites stay at vip_9.
    const Case cases[] = {
        {9, nullptr, "vip_9", "vip_9"},   {10, "vip_1", "vip_0", nullptr}, {19, "vip_1", "vip_9", nullptr},
        {20, "vip_2", "vip_0", nullptr},  {29, "vip_2", "vip_9", nullptr}, {0, nullptr, "vip_0", "vip_0"},
        {150, "vip_9", "vip_9", nullptr},  // past what two sprites can draw
    };
    for (const Case& c : cases) {
        // In this mode a single digit sits on the units sprite: level 9 hides tens and shows vip_9
        // on units, and level 0 still shows vip_0.
        VipLevelDigits::Draw(c.level, tens, units, VipLevelDigits::OneDigitOn::Units);
        EXPECT_EQ(tens->gameObject()->activeSelf(), c.tens != nullptr) << c.level;
        // The name of a hidden tens sprite is left unchecked, since it is not on screen.
        if (c.tens) {
            EXPECT_EQ(tens->spriteName(), c.tens) << c.level;
        }
        EXPECT_TRUE(units->gameObject()->activeSelf()) << c.level;
        EXPECT_EQ(units->spriteName(), c.units) << c.level;

        // The guild rows' utility draws the same way.
        tens->spriteName("");
        // With both names blanked, the checks below pass only if the utility writes the names
        // itself, not on what Draw left behind.
        units->spriteName("");
        Zel::UI::UIUtil::SetVIPLevelSprite(c.level, tens, units);
        EXPECT_EQ(tens->gameObject()->activeSelf(), c.tens != nullptr) << c.level;
        if (c.tens) {
            EXPECT_EQ(tens->spriteName(), c.tens) << c.level;
        }
        EXPECT_EQ(units->spriteName(), c.units) << c.level;

        // Here a single digit moves to the tens sprite and units is hidden, so level 9 reads vip_9
        // on tens. From 10 on, the result is the same as in the other mode.
        VipLevelDigits::Draw(c.level, tens, units, VipLevelDigits::OneDigitOn::Tens);
        EXPECT_TRUE(tens->gameObject()->activeSelf()) << c.level;
        if (c.tensOnly) {
            EXPECT_EQ(tens->spriteName(), c.tensOnly) << c.level;
            EXPECT_FALSE(units->gameObject()->activeSelf()) << c.level;
        } else {
            EXPECT_EQ(tens->spriteName(), c.tens) << c.level;
            EXPECT_TRUE(units->gameObject()->activeSelf()) << c.level;
            EXPECT_EQ(units->spriteName(), c.units) << c.level;
        }
    }
    Engine::SceneObject::Destroy(root);
    runtime.Step(0.0);
}

}  // namespace
