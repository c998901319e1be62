// The nationality flag: hidden without a nationality or a row, the player's own flag follows the player's
// changes with one subscription however often it is set, and another player's flag follows nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/UISprite.h"
#include "game/ConfigCacheRegistry.h"
#include "tests/support/TestProviders.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace {

using Zel::PlayerInfoMsg::View::NationalSpriteTemp;

constexpr const char* kFlagLayout =
    "<layout><object name=\"flag\"><UISprite sprite=\"\" width=\"27\" height=\"18\"/><NationalSpriteTemp/>"
    "</object></layout>";

// Serves a small nationality table and flag atlas from memory, so the expected sprites do not
// depend on shipped data.
class NationalFlag : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    std::shared_ptr<ZelTest::MemoryProvider> memory = std::make_shared<ZelTest::MemoryProvider>();

    void SetUp() override {
        // ID and order differ on purpose in the first two rows: a lookup by order would give
        // flag_a for nationality 2 instead of flag_b. The third row's flag_c has no sprite in the
        // atlas below, so id 3 serves only where the picture is not checked.
        memory->Put(
            "config/playernationality",
            "ID,order,Icon,CollectiveDrawings\n1,2,flag_a,flags\n2,1,flag_b,flags\n3,3,flag_c,flags\n");
        memory->Put("uiatlas/flags",
                    "<atlas><sprite name=\"flag_a\" width=\"27\" height=\"18\"/>"
                    "<sprite name=\"flag_b\" width=\"27\" height=\"18\"/></atlas>",
                    ".xml");
        Engine::Resources::Get().AddProvider(memory);
        // Drops tables cached by earlier tests, so the next read goes to the provider just added.
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    void TearDown() override {
        // The provider is registered globally and has to be taken out again. Clearing the cache as
        // well keeps these three rows from reaching later tests.
        Engine::Resources::Get().RemoveProvider(memory.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    // Builds a new widget on each call, so a test can hold several flags side by side. Gives null
    // if the layout fails to build, which the callers assert on.
    NationalSpriteTemp* Flag() {
        Engine::SceneObject* built = world.Build(kFlagLayout);
        return built ? built->GetComponent<NationalSpriteTemp>() : nullptr;
    }
};

TEST_F(NationalFlag, ShowsTheRowsFlagAndHidesNoNationalityAndUnknownIds) {
    struct Case {
        uint32_t id;
        bool shown;
        // Rows 2 and 1 exist; 0 stands for no nationality and 9 has no row, and both must hide the
        // flag.
        const char* sprite;
    } cases[] = {{2, true, "flag_b"}, {1, true, "flag_a"}, {0, false, ""}, {9, false, ""}};
    for (const Case& c : cases) {
        NationalSpriteTemp* flag = Flag();
        ASSERT_NE(flag, nullptr);
        flag->setInfo(c.id, false);
        EXPECT_EQ(flag->gameObject()->activeSelf(), c.shown) << c.id;
        // The id is kept even when the flag is hidden, so a hidden flag still tells which
        // nationality it was given.
        EXPECT_EQ(flag->nationalID, c.id) << c.id;
        if (c.shown) {
            EXPECT_EQ(flag->sprite->spriteName(), c.sprite) << c.id;
            ASSERT_NE(flag->sprite->atlas(), nullptr) << c.id;
            EXPECT_EQ(flag->sprite->atlas()->name(), "flags") << c.id;
        }
    }
}

TEST_F(NationalFlag, TheOwnFlagFollowsThePlayerAndAnotherPlayersFlagDoesNot) {
    NationalSpriteTemp* own = Flag();
    NationalSpriteTemp* other = Flag();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    // Both flags start from nationality 1, so the second argument alone decides which of them
    // follows.
    own->setInfo(1, true);
    other->setInfo(1, false);
    // No step comes between the change and the checks: the flag is updated within the SetNational
    // call.
    world.game->SetNational(2);
    EXPECT_EQ(own->sprite->spriteName(), "flag_b");
    EXPECT_EQ(own->nationalID, 2u);
    EXPECT_EQ(other->sprite->spriteName(), "flag_a") << "another player's flag never follows";
    EXPECT_EQ(other->nationalID, 1u);
    world.game->SetNational(0);
    EXPECT_FALSE(own->gameObject()->activeSelf()) << "no nationality: no flag";
    EXPECT_TRUE(other->gameObject()->activeSelf());
    // A hidden own flag still follows and shows again.
    world.game->SetNational(1);
    // Hiding the object must not end its subscription, or the flag could never come back after a
    // nationality of 0.
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_EQ(own->sprite->spriteName(), "flag_a");
}

TEST_F(NationalFlag, OneSubscriptionEachHoweverOftenTheOwnFlagIsSet) {
    auto& changes = world.game->setNationalHendler;
    // Other listeners may already be registered, so the checks below compare with this number and
    // not with zero.
    const size_t before = changes.Count();
    NationalSpriteTemp* flag = Flag();
    ASSERT_NE(flag, nullptr);
    // Three calls in a row may add one subscription in all. A second one would run the update
    // twice per change and could outlast the switch to another player.
    for (uint32_t id : {1u, 2u, 1u}) flag->setInfo(id, true);
    EXPECT_EQ(changes.Count(), before + 1) << "a row set again keeps one subscription";
    EXPECT_TRUE(flag->IsFollowing());

    // The same widget reused for another player stops following.
    flag->setInfo(3, false);
    EXPECT_EQ(changes.Count(), before);
    EXPECT_FALSE(flag->IsFollowing());
    // Nationality 2 would replace the 3 if any subscription were left over from the calls above.
    world.game->SetNational(2);
    EXPECT_EQ(flag->nationalID, 3u) << "a flag of another player keeps that player's nationality";

    // Destroyed while following: the subscription goes with it.
    flag->setInfo(1, true);
    EXPECT_EQ(changes.Count(), before + 1);
    Engine::SceneObject::Destroy(flag->gameObject());
    // A step of zero time lets the destruction take effect without advancing anything else.
    world.Step(0.0);
    EXPECT_EQ(changes.Count(), before);
    world.game->SetNational(1);  // nothing left to call
}

}  // namespace
