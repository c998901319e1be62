#include <gtest/gtest.h>

#include "economy/activity/ActivityProxy.h"
#include "features/SacrificeLinks.h"
#include "game/EActivityType.h"
#include "protocol/proto/activity.pb.h"
#include "tests/modes/officialrank/SideEventWorld.h"

namespace {

using namespace SideEventTest;
using Zel::Activity::Model::ActivityProxy;

// A sacrifice activity of the activity list sets the screen's multiplier and its end; a value below one
// hundredth leaves the rewards as they are.
TEST(SacrificeLinks, ASacrificeActivitySetsTheMultiplierAndItsEnd) {
    SideEventWorld w;
    auto* activities = w.root->AddComponent<ActivityProxy>();
    Zel::Features::LinkSacrifice();
    struct Case {
        uint32_t value, mul;
    } cases[] = {{300, 3}, {50, 1}};
    for (const Case& c : cases) {
        P::ClientActivity record;
        record.set_id(7);
        record.set_actype(static_cast<uint32_t>(Zel::Game::EActivityType::Sacrifice));
        record.add_everyvalues(c.value);
        record.set_showendtime(1'800'000'600);
        activities->SetClientActivity(std::vector<P::ClientActivity>{record});
        EXPECT_EQ(w.sacrifice->activityMul, c.mul) << c.value;
        EXPECT_EQ(w.sacrifice->activityTime, 1'800'000'600) << c.value;
    }
}

// A sacrifice activity that arrives as a one-record update sets the multiplier too; a later update that
// carries only its changed fields keeps the multiplier of the held record.
TEST(SacrificeLinks, AOneRecordUpdateSetsTheMultiplierAndAPartialOneKeepsIt) {
    SideEventWorld w;
    auto* activities = w.root->AddComponent<ActivityProxy>();
    Zel::Features::LinkSacrifice();
    P::ClientActivity record;
    record.set_id(8);
    record.set_actype(static_cast<uint32_t>(Zel::Game::EActivityType::Sacrifice));
    record.add_everyvalues(200);
    record.set_showbegintime(0);
    record.set_showendtime(1'900'000'000);
    record.set_playerlev(0);
    activities->SetClientActivity(record);
    EXPECT_EQ(w.sacrifice->activityMul, 2u);
    EXPECT_EQ(w.sacrifice->activityTime, 1'900'000'000);
    ASSERT_TRUE(activities->GetClientActivityById(8)) << "the new activity is held";
    P::ClientActivity update;
    update.set_id(8);
    update.set_value(5);
    activities->SetClientActivity(update);
    EXPECT_EQ(w.sacrifice->activityMul, 2u);
    EXPECT_EQ(w.sacrifice->activityTime, 1'900'000'000);
}

}  // namespace
