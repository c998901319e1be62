/*
 * Runs the guild's controller and proxy inside a GuildWorld: server messages go in through Joined,
 * Deliver, Reply or a direct handler call, and the tests read back proxy state, reminder dots, fly
 * texts and open screens. The player must have joined a guild before most of the checked state
 * exists, so Joined comes early. The feature factories and the counters of FakeFeature are static
 * and outlive a world, which is why the first test resets the counters and puts the factories
 * back.
 */
#include <gtest/gtest.h>

#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "protocol/proto/login.pb.h"
#include "social/guild/GuildFeature.h"
#include "social/guild/GuildInfoView.h"
#include "tests/social/guild/GuildWorld.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace GuildTest {
namespace {

using Zel::Guild::Controller::GuildFeature;
using Zel::Guild::View::GuildInfoView;

// A feature of a later slot, as the raid or the war join the controller.
struct FakeFeature final : GuildFeature {
    // Static, because the controller builds the feature through a factory and the counts are still
    // read once the world, and the controller with it, is gone.
    static inline int registered = 0, removed = 0, days = 0, cleared = 0;
    static inline bool reminder = false;
    static inline uint32_t prizeKind = 0;
    void RegisterProtocol() override { ++registered; }
    void RemoveProtocol() override { ++removed; }
    void DailyRefresh() override { ++days; }
    void ClearGuildRecords() override { ++cleared; }
    bool ShowMainReminder() const override { return reminder; }
    // Accepts choice 3 alone. Another choice returns false and leaves prizeKind as it was, so a
    // prizeKind of 3 proves that this message arrived here.
    bool OnGuildPrize(const P::LOBBY2CLIENTGetPrizeRet& msg) override {
        if (msg.choose() != static_cast<P::ePrizeGet>(3))
            return false;
        prizeKind = static_cast<uint32_t>(msg.choose());
        return true;
    }
    // The statics keep their values from one test to the next. A reminder left at true would light
    // the dot before the test asks for it.
    static void Reset() { registered = removed = days = cleared = 0, reminder = false, prizeKind = 0; }
};

TEST(GuildFeatures, AnInstalledFeatureLivesWithTheControllerAndAnswersItsCalls) {
    FakeFeature::Reset();
    // The tests after this one meet the raid and the war as the client installed them.
    struct KeepFactories {
        // Copied when keep is constructed, so keep has to stand before the InstallFeature call
        // that replaces the raid's factory.
        GuildController::FeatureFactory copy =
            GuildController::InstalledFeatureFactory(GuildController::EFeature::Copy);
        GuildController::FeatureFactory war =
            GuildController::InstalledFeatureFactory(GuildController::EFeature::War);
        // A destructor puts the factories back even when an ASSERT leaves the test early. As keep
        // lies outside the inner block, the world is destroyed before the factories change.
        ~KeepFactories() {
            GuildController::InstallFeature(GuildController::EFeature::Copy, copy);
            GuildController::InstallFeature(GuildController::EFeature::War, war);
        }
    } keep;
    GuildController::InstallFeature(GuildController::EFeature::Copy,
                                    [] { return std::make_unique<FakeFeature>(); });
    {
        // The world installs the guild's own features; the war's slot is left without a factory here.
        GuildWorld w([] { GuildController::RemoveFeatureFactory(GuildController::EFeature::War); });
        ASSERT_NE(w.guild->FeatureAs<FakeFeature>(GuildController::EFeature::Copy), nullptr);
        EXPECT_EQ(w.guild->Feature(GuildController::EFeature::War), nullptr);
        EXPECT_EQ(FakeFeature::registered, 1);
        w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 4));
        auto& feed = Zel::UI::ReminderFeed::Get();
        const std::string dot = Zel::UI::Reminder::GuildProxy::ShowMainReminder;
        // Dark although the player is in a guild, because the feature's reminder is still false
        // after Reset.
        EXPECT_FALSE(feed.Test(dot));
        // No message is sent between the two checks, so the feed has to ask the feature again
        // instead of keeping its first answer.
        FakeFeature::reminder = true;
        EXPECT_TRUE(feed.Test(dot)) << "the feature's share lights the guild's dot";

        P::LOBBY2CLIENTGetPrizeRet prize;
        prize.set_ret(0);
        prize.set_choose(static_cast<P::ePrizeGet>(3));
        w.controller()->guildPrizeRetHandler.Invoke(prize);
        EXPECT_EQ(FakeFeature::prizeKind, 3u);

        int daily = 0;
        w.guild->dailyRefreshHandler.Add(&daily, [&] { ++daily; });
        w.controller()->newDayModelsHandler.Invoke(P::LOBBY2CLIENT_NewDayUpdate_Ntf());
        // One new-day message reaches the feature and the guild's own subscribers once each.
        EXPECT_EQ(FakeFeature::days, 1);
        EXPECT_EQ(daily, 1);

        w.Reply<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET, 0);
        EXPECT_EQ(FakeFeature::cleared, 1);
        // The fake's reminder is still true here, so the dot goes dark for want of a guild and not
        // because the feature withdrew its share.
        EXPECT_FALSE(feed.Test(dot)) << "no guild, no dot";
    }
    // Checked after the inner block, since it is the end of the world that removes the feature's
    // protocol.
    EXPECT_EQ(FakeFeature::removed, 1);
}

TEST(GuildState, TheDayChangeEmptiesTheRitualProgress) {
    GuildWorld w;
    auto g = GuildWorld::Guild(4, 2, 5, 20);
    g.mutable_info()->set_ritual(40);
    w.Joined(g);
    // Asserted first, so that the 0 below is a change from 40 and not a value that was never
    // filled.
    ASSERT_EQ(w.proxy->MyGuildInfo()->todayRitualProgress, 40u);
    w.guild->DailyRefresh();
    EXPECT_EQ(w.proxy->MyGuildInfo()->todayRitualProgress, 0u);
}

TEST(GuildState, ApplicantsLightTheDotOnlyForLeadersAndDeputies) {
    GuildWorld w;
    // The last argument is the player's position: 2 is a deputy, 3 an elite.
    w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 2));
    P::LOBBY2CLIENT_GetGuildApplyList_Ret list;
    list.set_ret(0);
    auto* a = list.add_member();
    a->set_charid(5), a->set_name("A"), a->set_photo(1), a->set_level(1), a->set_vip(0), a->set_effect(0);
    w.Deliver(P::LOBBY2CLIENT_GETGUILDAPPLYLIST_RET, list);
    EXPECT_TRUE(w.proxy->ShowApprovalReminder());
    int position = 0;
    w.guild->refreshMyPositionHandler.Add(&position, [&] { ++position; });
    w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 3));
    // The handler was added after the first Joined, so the count of 1 belongs to the change from 2
    // to 3.
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(w.proxy->ShowApprovalReminder()) << "a deputy demoted to elite loses the dot";
    // Accepting the applicant removes it from the list.
    w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 1));
    w.guild->SendApprovalRequest(5, 1);
    // The request for character 5 must go out before its reply. Result 0 then empties the list,
    // which held that single applicant.
    w.Reply<P::LOBBY2CLIENT_ApplyGuildRespond_Ret>(P::LOBBY2CLIENT_APPLYGUILDRESPOND_RET, 0);
    EXPECT_TRUE(w.proxy->GuildApprovalList()->empty());
    auto texts = w.FlyTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), GuildWorld::Word(14409921)), texts.end());
}

TEST(GuildNews, NoticesBeforeAnyFetchMakeTheListAndTheScreenShowsItWithoutAsking) {
    GuildWorld w;
    w.game->playerInfo()->charId = 1;
    w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 1));
    P::LOBBY2CLIENT_GuildState_Ntf ntf;
    auto* s = ntf.add_item();
    s->set_job(4), s->set_name("[ff0000]Bo"), s->set_type(P::eGuildStateType(2)), s->set_value(0);
    w.Deliver(P::LOBBY2CLIENT_GUILDSTATE_NTF, ntf);
    // The list is an optional that stays empty until something fills it; here a notice has to
    // create it without a fetch.
    ASSERT_TRUE(w.proxy->GuildNewsList().has_value());
    ASSERT_EQ(w.proxy->GuildNewsList()->size(), 1u);
    EXPECT_EQ(w.proxy->GuildNewsList()->front().find("[ff0000]"), std::string::npos) << "the name is escaped";
    w.guild->OpenGuildInfo();
    w.Step();
    auto* view = w.ui->Get<GuildInfoView>(GuildController::GUILD_INFO_VIEW);
    ASSERT_NE(view, nullptr);
    view->ClickNews();
    // The list already exists, so opening the news tab sends no request for it.
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GetGuildState_Req>().empty());
    EXPECT_EQ(view->Rows(view->newsGrid.get()), 1u);
    w.Deliver(P::LOBBY2CLIENT_GUILDSTATE_NTF, ntf);
    EXPECT_EQ(view->Rows(view->newsGrid.get()), 2u) << "a notice while open adds its line";
}

TEST(GuildEntry, TheGuildButtonOpensTheListWithoutAGuildAndTheGuildsScreenWithOne) {
    GuildWorld w;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Guild);
    w.Step();
    EXPECT_TRUE(w.ui->IsOpen(GuildController::GUILD_LIST_VIEW));
    // Closed first, so that finding it closed further down shows that the second press did not
    // open it again.
    w.ui->Close(GuildController::GUILD_LIST_VIEW, true);
    w.Joined(GuildWorld::Guild(4, 2, 5, 20, "G", 0, 4));
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Guild);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildController::GUILD_LIST_VIEW));
    EXPECT_TRUE(w.ui->IsOpen(GuildController::GUILD_VIEW));
}

}  // namespace
}  // namespace GuildTest
