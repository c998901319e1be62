/*
 * Checks the guild's daily ritual, from the server's records and the chest table up to the screens
 * that show them. The usual case builds a GuildWindowWorld, joins a guild, feeds in a record with
 * w.Ritual, then reads the proxy or opens the view and taps it. The world keeps the requests that
 * were sent, and the test answers them itself by delivering a reply or a new record. The first
 * five arguments of w.Ritual are progress, held offering, days, seven-day flag and chest bits.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Format.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "social/guild/GuildRitual.h"
#include "social/guild/GuildRitualBoxData.h"
#include "social/guild/GuildRitualChestTemplate.h"
#include "social/guild/GuildRitualInfo.h"
#include "social/guild/GuildRitualRewardView.h"
#include "social/guild/GuildRitualView.h"
#include "tests/social/guild/GuildWindowWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/component/GameResUtil.h"

namespace GuildTest {
namespace {

using Zel::Guild::Controller::GuildRitual;
using Zel::Guild::Model::GuildRitualBoxData;
using Zel::Guild::Model::GuildRitualInfo;
using Zel::Guild::View::GuildRitualChestTemplate;
using Zel::Guild::View::GuildRitualRewardView;
using Zel::Guild::View::GuildRitualView;
constexpr const char* kView = GuildRitualView::PATH;

TEST(GuildRitualInfoTest, ChestBitsAndTheSevenDayFlagReadAsTheServerWritesThem) {
    P::ClientGuildRitual d;
    d.set_rate(0);
    // 5 is binary 101, so bits 0 and 2 are set and those two chests count as taken. The index here
    // starts at 0, while a claim request numbers the same chests from 1.
    d.set_ratereward(5);
    d.set_rewardgot(2);
    d.set_days(3);
    const GuildRitualInfo info(d);
    EXPECT_TRUE(info.HasReceivedChest(0));
    EXPECT_FALSE(info.HasReceivedChest(1));
    EXPECT_TRUE(info.HasReceivedChest(2));
    EXPECT_FALSE(info.HasReceivedChest(3));
    EXPECT_FALSE(info.HasReceivedChest(4)) << "past the four chests";
    EXPECT_FALSE(info.hasReceivedSevenDayReward) << "only 1 means taken";
    EXPECT_EQ(info.myRitualDays, 3u);
}

TEST(GuildRitualBoxDataTest, LevelsOutsideTheTableTakeTheNearestRowAndBadPiecesReadZero) {
    GuildWindowWorld w;
    // The score text 10:x::40:100 splits into five pieces. Keeping x as 0 and dropping the empty
    // piece leaves four scores in step with the four rewards; dropping x as well would move 40
    // onto the second chest.
    w.tables->Put("config/guildritualbox",
                  "Guildlevel,maxscore,score,GuildRitualreward\n"
                  "1,100,10:x::40:100,1:103:1|1:103:2|1:103:3|1:103:4\n"
                  "2,200,20:50:90:200,1:103:5|1:103:6|1:103:7|1:103:8\n");
    auto first = GuildRitualBoxData::GetData(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->guildLevel, 1u);
    EXPECT_EQ(first->scores, (std::vector<uint32_t>{10, 0, 40, 100}))
        << "\"x\" reads 0, the empty piece goes";
    ASSERT_EQ(first->rewards.size(), 4u);
    EXPECT_EQ(first->rewards[3].front().count, 4u);
    EXPECT_EQ(GuildRitualBoxData::GetData(9)->guildLevel, 2u);
    EXPECT_EQ(GuildRitualBoxData::MaxConfigLevel(), 2u);

    // Reloaded content brings a higher level: the kept highest level is found again.
    w.tables->Put("config/guildritualbox",
                  "Guildlevel,maxscore,score,GuildRitualreward\n"
                  "1,100,10:20:40:100,1:103:1|1:103:2|1:103:3|1:103:4\n"
                  "3,300,30:60:90:300,1:103:5|1:103:6|1:103:7|1:103:8\n");
    // Rows and the highest level are kept after the first read, and both must go here: with a
    // stale maximum of 2, the lookup for level 9 would stop short of the new row for level 3.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(GuildRitualBoxData::MaxConfigLevel(), 3u);
    EXPECT_EQ(GuildRitualBoxData::GetData(9)->guildLevel, 3u);
}

TEST(GuildRitualChestTest, ChestsSitAtTheirScoreAlongTheBar) {
    struct Case {
        const char* name;
        int32_t width;
        uint32_t score, max;
        float x;
    };
    // The position is measured from the middle of the bar: width * score / max, less half the
    // width, both in whole numbers. For width 801, score 1 and max 3 that is 267 - 400 = -133. A
    // max of 0 must not reach the division and gives the start of the bar.
    const Case cases[] = {
        {"score 0 at the start", 800, 0, 200, -400},
        {"full score at the end", 801, 200, 200, 801 - 400},
        {"halves truncate", 801, 1, 3, 267 - 400},
        {"no full score puts every chest at the start", 800, 150, 0, -400},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GuildRitualChestTemplate::ChestX(c.width, c.score, c.max), c.x) << c.name;
}

TEST(GuildRitualModel, ANoticeWithoutTodaysOptionKeepsTheHeldOneUntilTheDayChanges) {
    GuildWindowWorld w;
    w.JoinAs(4, 1);
    w.Ritual(0, 2, 1, 0, 0, 1);
    ASSERT_EQ(w.proxy->MyRitualInfo()->ritualIndex, 2u);
    // An option of 0 in a notice means that it carries no offering, not that the held one is
    // undone. Taken literally, it would light the red dot again for an offering already made.
    w.Ritual(30, 0, 1, 0, 0, 1);
    EXPECT_EQ(w.proxy->MyRitualInfo()->ritualIndex, 2u);
    EXPECT_EQ(w.proxy->MyGuildInfo()->todayRitualProgress, 30u) << "the guild's progress follows the notice";
    w.guild->DailyRefresh();
    EXPECT_EQ(w.proxy->MyRitualInfo()->ritualIndex, 0u);
    EXPECT_EQ(w.proxy->MyGuildInfo()->todayRitualProgress, 0u);
}

TEST(GuildRitualModel, TheRedDotFollowsChestsTheDaysOfferingAndTheSevenDayReward) {
    // The dot is lit when one of three things waits: no offering held, a reached chest whose bit
    // is unset, or seven or more days with the reward not taken. The chests column is a bit mask,
    // so 15 marks all four chests as taken and leaves the seven-day reward to decide the last
    // three rows.
    struct Case {
        const char* name;
        uint32_t rate, held, days, sevenGot, chests;
        bool dot;
    };
    // Level 1 chests open at 30, 80, 140 and 200.
    const Case cases[] = {
        {"no offering today", 0, 0, 1, 0, 0, true},
        {"offered, no chest reached", 29, 1, 1, 0, 0, false},
        {"progress equal to a chest's score", 30, 1, 1, 0, 0, true},
        {"the reached chest taken", 30, 1, 1, 0, 1, false},
        {"seventh day, reward waiting", 200, 1, 7, 0, 15, true},
        {"eighth day, reward still waiting", 200, 1, 8, 0, 15, true},
        {"seven days, reward taken", 200, 1, 7, 1, 15, false},
    };
    for (const Case& c : cases) {
        // Each case gets a world of its own, because a record with offering 0 keeps the offering
        // held before it.
        GuildWindowWorld w;
        w.JoinAs(4, 1);
        w.Ritual(c.rate, c.held, c.days, c.sevenGot, c.chests, 1);
        EXPECT_EQ(w.proxy->ShowRitualReminder(), c.dot) << c.name;
    }
    GuildWindowWorld w;
    EXPECT_FALSE(w.proxy->ShowRitualReminder()) << "no ritual record yet";
}

TEST(GuildRitualScreen, AnOfferingIsPaidOnceADay) {
    GuildWindowWorld w;
    w.JoinAs(4, 1);
    w.Ritual(0, 0, 1, 0, 0, 1);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 1000);
    w.Open(kView);
    auto* view = w.ui->Get<GuildRitualView>(kView);
    ASSERT_TRUE(view);
    ASSERT_TRUE(w.Tap(kView, "core/option1"));
    auto* confirm = w.ui->Get<Zel::UI::SelectView>(Zel::UI::SelectView::PATH);
    ASSERT_TRUE(confirm) << "the offering asks first";
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GuildRitual_Req>().empty());
    // Tapping only opens the question; the request leaves on Confirm. RitualIndex then holds the
    // offering asked for, numbered from 1, until the reply sets it back to 0.
    confirm->Confirm();
    w.Step();
    auto asked = w.Sent<P::CLIENT2LOBBY_GuildRitual_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->type(), 1u);
    EXPECT_EQ(GuildRitual::Current()->RitualIndex, 1u);

    P::LOBBY2CLIENT_GuildRitual_Ret ret;
    ret.set_ret(0);
    ret.set_devote(10);
    ret.set_exp(20);
    ret.set_ritual(10);
    ret.set_rate(1);
    w.Deliver(P::LOBBY2CLIENT_GUILDRITUAL_RET, ret);
    EXPECT_EQ(GuildRitual::Current()->RitualIndex, 0u);
    // This record names the first offering as held in its second argument, so the marks are
    // checked after it and not straight after the reply.
    w.Ritual(10, 1, 2, 0, 0, 1);
    w.Step();
    EXPECT_TRUE(w.Shown(kView, "core/option1/lbDone")) << "the done mark sits on the held offering";
    EXPECT_FALSE(w.Shown(kView, "core/option1/cost"));
    EXPECT_TRUE(w.Shown(kView, "core/option2/cost"));

    w.ClearSent();
    // ClickRitual counts from 0, so this picks the second offering. The one already held blocks it
    // too, and the refusal comes before a confirm dialog opens.
    view->ClickRitual(1);
    w.Step();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GuildRitual_Req>().empty());
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14409911));
    EXPECT_FALSE(w.ui->IsOpen(Zel::UI::SelectView::PATH));

    // No record follows the refresh, so the open view has to redraw from the cleared model alone.
    w.guild->DailyRefresh();
    w.Step();
    EXPECT_TRUE(w.Shown(kView, "core/option1/cost")) << "a new day shows every cost again";
    EXPECT_FALSE(w.Shown(kView, "core/option1/lbDone"));
}

TEST(GuildRitualScreen, EachOfferingShowsItsGainsItsPictureAndItsOwnCost) {
    GuildWindowWorld w;
    w.JoinAs(4, 1);
    w.Ritual(0, 0, 1, 0, 0, 1);
    w.Open(kView);
    ASSERT_TRUE(w.ui->Get<GuildRitualView>(kView));
    const auto& options = Zel::Game::GameData::GetGameData().GuildRitualDataList;
    ASSERT_EQ(options.size(), GuildRitualView::OPTIONS);
    // With equal costs, a view that drew the first cost on both rows would still pass the loop.
    ASSERT_NE(options[0].cost, options[1].cost) << "the fixture tells the offerings apart by their costs";
    EXPECT_EQ(w.Label(kView, "core/lbTitle"), w.Word(14401004));
    EXPECT_EQ(w.Label(kView, "core/btnSevenDay/lbReceive"), w.Word(14409304));
    for (size_t i = 0; i < options.size(); ++i) {
        const auto& r = options[i];
        const std::string option = "core/option" + std::to_string(i + 1);
        EXPECT_EQ(w.Label(kView, option + "/lbGain"),
                  GameBase::Language::Language::GetLanguageById(14401200, r.contribution, r.guildExp,
                                                                r.ritualProgress))
            << i;
        EXPECT_EQ(w.Label(kView, option + "/cost/lbCost"), std::to_string(r.cost)) << i;
        auto* picture = w.In(kView, option)->GetComponent<Engine::UISprite>();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->spriteName(), "juntuan_jisi_" + std::to_string(i + 1));
        auto* icon = w.In(kView, option + "/cost/spIcon")->GetComponent<Engine::UISprite>();
        ASSERT_TRUE(icon);
        const Zel::Game::GameResData one(static_cast<Zel::Game::EGameResType>(r.resType), r.costType, 1);
        EXPECT_EQ(icon->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(one)) << i;
    }
}

TEST(GuildRitualModel, ALuckyRitualWrapsItsGainInTheRateWord) {
    // A rate of 0 or 1 shows the plain gain. From 2 on, the finished gain text is set into a
    // second word that takes the rate first and the gain after it.
    struct Case {
        uint32_t rate;
        bool wrapped;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        GuildWindowWorld w;
        w.JoinAs(4, 1);
        P::LOBBY2CLIENT_GuildRitual_Ret ret;
        ret.set_ret(0);
        ret.set_devote(10);
        ret.set_exp(20);
        ret.set_ritual(30);
        ret.set_rate(c.rate);
        w.Deliver(P::LOBBY2CLIENT_GUILDRITUAL_RET, ret);
        w.Step();
        const std::string gain = Zel::Format(w.Word(14401205), 10, 20, 30);
        ASSERT_FALSE(w.FlyTexts().empty()) << c.rate;
        EXPECT_EQ(w.FlyTexts().back(), c.wrapped ? Zel::Format(w.Word(14401206), c.rate, gain) : gain)
            << c.rate;
    }
}

TEST(GuildRitualScreen, ACostOneUnitShortShowsTheTipsAndSendsNothing) {
    GuildWindowWorld w;
    w.JoinAs(4, 1);
    w.Ritual(0, 0, 1, 0, 0, 1);
    // The first offering costs 1000, so 999 is the nearest amount that must fail. The check comes
    // before the dialog, so the player is not asked to confirm something that cannot be paid.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 999);
    w.Open(kView);
    w.ui->Get<GuildRitualView>(kView)->ClickRitual(0);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(Zel::UI::SelectView::PATH));
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_GuildRitual_Req>().empty());
}

TEST(GuildRitualScreen, ChestsBecomeClaimableAtTheirThresholds) {
    GuildWindowWorld w;
    w.JoinAs(4, 1);
    // Progress 80 with chest bits 1 gives three states at once: chest 1 taken, chest 2 reached
    // exactly, chests 3 and 4 still ahead at 140 and 200.
    w.Ritual(80, 1, 1, 0, 1, 1);
    w.Open(kView);
    auto* view = w.ui->Get<GuildRitualView>(kView);
    ASSERT_EQ(view->Chests().size(), 4u);
    auto glow = [&](size_t k) { return view->Chests()[k]->gameObject()->Find("goCanClaim")->activeSelf(); };
    auto sprite = [&](size_t k) {
        return view->Chests()[k]
            ->gameObject()
            ->Find("spChest")
            ->GetComponent<Engine::UISprite>()
            ->spriteName();
    };
    EXPECT_EQ(sprite(0), GuildRitualChestTemplate::OPEN_SPRITE) << "chest 1 taken";
    EXPECT_FALSE(glow(0));
    EXPECT_TRUE(glow(1)) << "80 reaches the second chest's 80";
    EXPECT_FALSE(glow(2));
    EXPECT_EQ(sprite(2), GuildRitualChestTemplate::CLOSED_SPRITE);

    ASSERT_TRUE(w.Tap(kView, "core/progress/chest2"));
    auto* reward = w.ui->Get<GuildRitualRewardView>(GuildRitualRewardView::PATH);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->ChestIndex(), 2u);
    auto* receive = w.In(GuildRitualRewardView::PATH, "core/btnReceive")->GetComponent<Engine::UIButton>();
    EXPECT_TRUE(receive->isEnabled());
    // The widgets are members bound to their layout objects.
    EXPECT_EQ(reward->btnReceive.get(), receive);
    ASSERT_TRUE(reward->lbPrompt && reward->lbReceive && reward->grid);
    EXPECT_EQ(reward->lbReceive->text(), w.Word(14409928));
    const GuildRitualChestTemplate* second = view->Chests()[1].get();
    EXPECT_EQ(second->goCanClaim.get(), second->gameObject()->Find("goCanClaim"));
    ASSERT_TRUE(second->lbScore && second->spChest);
    EXPECT_EQ(second->lbScore->text(), "80");
    receive->onClick.Invoke();
    auto claims = w.Sent<P::CLIENT2LOBBY_GetGuildRitualRateReward_Req>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->boxindex(), 2u);
    P::LOBBY2CLIENT_GetGuildRitualRateReward_Ret ok;
    ok.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_GETGUILDRITUALRATEREWARD_RET, ok);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(GuildRitualRewardView::PATH)) << "a taken chest closes its view";

    // Opened directly and given its chest through SetData, the view must work out the state
    // itself: chest 3 needs 140 and the progress is 80, so the button stays off.
    w.ui->Open(GuildRitualRewardView::PATH);
    w.ui->Get<GuildRitualRewardView>(GuildRitualRewardView::PATH)->SetData(3);
    EXPECT_FALSE(
        w.In(GuildRitualRewardView::PATH, "core/btnReceive")->GetComponent<Engine::UIButton>()->isEnabled())
        << "140 not reached";
}

TEST(GuildRitualScreen, TheSevenDayButtonShowsFromTheSeventhDayUntilTaken) {
    GuildWindowWorld w;
    w.JoinAs(4, 1);
    w.Ritual(0, 0, 6, 0, 0, 1);
    w.Open(kView);
    EXPECT_FALSE(w.Shown(kView, "core/btnSevenDay"));
    // The view is already open, so the new record itself must redraw it; the button is checked
    // without a step in between.
    w.Ritual(0, 0, 7, 0, 0, 1);
    EXPECT_TRUE(w.Shown(kView, "core/btnSevenDay"));
    ASSERT_TRUE(w.Tap(kView, "core/btnSevenDay"));
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetGuildRitual7DayReward_Req>().size(), 1u);
    w.Ritual(0, 0, 7, 1, 0, 1);
    EXPECT_FALSE(w.Shown(kView, "core/btnSevenDay"));
    EXPECT_EQ(w.Label(kView, "core/lbGotSevenDay"), w.Word(14401207));
}

TEST(GuildRitualScreen, LeavingTheGuildClosesTheRitualScreens) {
    GuildWindowWorld w;
    w.JoinAs(4, 1);
    w.Ritual(0, 0, 1, 0, 0, 1);
    w.Open(kView);
    w.Open(GuildRitualRewardView::PATH);
    // A result of 0 completes the leave. The proxy gives up its ritual record, so a ritual screen
    // left open would have nothing to draw from.
    w.Reply<P::LOBBY2CLIENT_QuitGuild_Ret>(P::LOBBY2CLIENT_QUITGUILD_RET, 0);
    w.Step();
    EXPECT_FALSE(w.ui->IsOpen(kView));
    EXPECT_FALSE(w.ui->IsOpen(GuildRitualRewardView::PATH));
    EXPECT_EQ(w.proxy->MyRitualInfo(), nullptr);
}

}  // namespace
}  // namespace GuildTest
