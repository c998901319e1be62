// The recruitment model: prices, discounts, labels, cooldowns on the worker timer, the lucky feed, the
// astrology ring and the draw being presented.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Random.h"
#include "hero/model/HeroData.h"
#include "items/tips/TipsAlerts.h"
#include "protocol/proto/login.pb.h"
#include "tests/economy/lottery/LotteryWorld.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace {

using namespace LotteryTest;
using D = Zel::Lottery::Model::ELotteryDiscountType;

// The label functions take these family numbers. The discount and base price functions use another
// set of ids: 100 for copper, 101 for hero and 102 for astrology. The two must not be mixed in a
// call.
constexpr int32_t Easy = static_cast<int32_t>(eLotteryType::Easy);
constexpr int32_t Normal = static_cast<int32_t>(eLotteryType::Normal);
constexpr int32_t Astrology = static_cast<int32_t>(eLotteryType::Astrology);

struct DiscountCase {
    uint32_t discount;
    const char* word;
};

// A discount counts in ten-thousandths of the price and is shown in tenths, cut and not rounded,
// so 8550 gives "8.5". A discount of whole tenths has no decimal point, as 9000 gives "9". With a
// rest the first decimal is shown even when it is zero: 8099 gives "8.0".
TEST(LotteryProxy, TheDiscountWordShowsWholeTenthsOnly) {
    for (const DiscountCase& c : std::vector<DiscountCase>{
             {9000, "9"}, {8550, "8.5"}, {8500, "8.5"}, {10000, "10"}, {500, "0.5"}, {8099, "8.0"}})
        EXPECT_EQ(LotteryProxy::GetDiscountWord(c.discount), c.word) << c.discount;
}

// The price is the base times the discount over 10000, so 100 at 9000 is 90 and 300 at 8500 is
// 255. A discount still counts 30 seconds after its end and no longer counts after 61.
TEST(LotteryProxy, AnActivityDiscountCutsThePriceAndCountsAMinutePastItsEnd) {
    LotteryWorld world;
    auto& d = Zel::Game::GameData::GetGameData();
    d.normalLotteryOnePriceCostRes.count = 100;
    world.lottery->AddActivityDiscountData(101, 9000, LotteryWorld::ServerNow - 30);
    EXPECT_EQ(world.lottery->GetBaseLotteryPrice(101, 1), 90u);
    // A second entry for 101 takes the place of the first, whose minute would not be over yet.
    // That is why the discount now reads 0 and the price is the full 100.
    world.lottery->AddActivityDiscountData(101, 8500, LotteryWorld::ServerNow - 61);
    EXPECT_EQ(world.lottery->GetActivityDiscountData(101), 0u);
    EXPECT_EQ(world.lottery->GetBaseLotteryPrice(101, 1), 100u);
    d.astrologyOneCostRes.count = 300;
    world.lottery->AddActivityDiscountData(102, 8500, LotteryWorld::ServerNow + 100);
    EXPECT_EQ(world.lottery->GetBaseLotteryPrice(102, 1), 255u);
    EXPECT_EQ(world.lottery->GetDiscoutsByType(102), LotteryWorld::Word(10151103, "8.5"));
    // Without an entry the price returns to its base and the discount text is empty, not a text
    // that says "10".
    world.lottery->RemoveAllActivityDiscountData();
    EXPECT_EQ(world.lottery->GetBaseLotteryPrice(102, 1), 300u);
    EXPECT_EQ(world.lottery->GetDiscoutsByType(102), "");
}

// With mode 0 the copper prices are numbers of tokens. The discount of 5000 for 100 would halve a
// normal cost, but the labels still have to read 1 and 10.
TEST(LotteryProxy, TokenModeChargesCopperDrawsOneAndTenWhateverTheCosts) {
    LotteryWorld world;
    Zel::Game::GameData::GetGameData().lotteryMode = 0;
    world.lottery->AddActivityDiscountData(100, 5000, LotteryWorld::ServerNow + 100);
    world.lottery->SetLotteryPrice();
    EXPECT_EQ(world.lottery->easyOnePrice, "1");
    EXPECT_EQ(world.lottery->easyTenPrice, "10");
}

// SetLotteryPrice fills the price fields from the state at the time of the call, so the test calls
// it again after the tokens have changed. With ten tokens the prices become 1 and 10, the tokens a
// draw takes, in place of 300 and 2800 diamonds.
TEST(LotteryProxy, TokensHeldChangeTheHeroPriceToTheTokenCount) {
    LotteryWorld world;
    world.lottery->SetLotteryPrice();
    EXPECT_EQ(world.lottery->normalOnePrice, "300");
    EXPECT_EQ(world.lottery->normalTenPrice, "2800");
    world.Hold(HeroToken, 10);
    world.lottery->SetLotteryPrice();
    EXPECT_EQ(world.lottery->normalOnePrice, "1");
    EXPECT_EQ(world.lottery->normalTenPrice, "10");
}

// The steps switch one condition at a time. Two draws left with no cooldown show the free text, no
// draws left show the price, and two draws left with 30 seconds to wait show the price again.
TEST(LotteryProxy, TheCopperOneLabelIsFreeOnlyWithTheCooldownOverAndFreeDrawsLeft) {
    LotteryWorld world;
    world.lottery->SetLotteryPrice();
    world.lottery->EasyLotteryTimes(2);
    EXPECT_EQ(world.lottery->GetOnePriceStrByType(Easy), LotteryWorld::Word(10130010));
    world.lottery->EasyLotteryTimes(0);
    EXPECT_EQ(world.lottery->GetOnePriceStrByType(Easy), "10000");
    world.lottery->EasyLotteryTimes(2);
    world.lottery->RecoverTime({30, 0, 0, 0});
    EXPECT_EQ(world.lottery->GetOnePriceStrByType(Easy), "10000");
    // With copper tokens held, the label of the paid draw adds their number to the price, even
    // though the game is not in token mode here.
    world.Hold(CopperToken, 3);
    EXPECT_EQ(world.lottery->GetOnePriceStrByType(Easy), LotteryWorld::Word(139006008, "10000", 3));
}

// The ten label has three forms for the hero family: the plain price, the price with the tokens
// held, and the price with the discount. The last one wins when both could apply.
TEST(LotteryProxy, TheTenLabelPutsTheDiscountBeforeTheTokensHeld) {
    LotteryWorld world;
    world.Hold(HeroToken, 4);
    world.lottery->SetLotteryPrice();
    // Four tokens are short of ten: the ten draw costs diamonds.
    EXPECT_EQ(world.lottery->GetTenPriceStrByType(Normal), "2800");
    // Hold sets the number of tokens and does not add to it: after 4 and then 10 the label says
    // 10, not 14.
    world.Hold(HeroToken, 10);
    world.lottery->SetLotteryPrice();
    EXPECT_EQ(world.lottery->GetTenPriceStrByType(Normal), LotteryWorld::Word(139006008, "10", 10));
    world.lottery->AddActivityDiscountData(101, 9000, LotteryWorld::ServerNow + 100);
    world.lottery->SetLotteryPrice();
    // The first 9 is the price, ten tokens at 9000, and the second is the discount word for 9000.
    // They are equal by chance of the numbers.
    EXPECT_EQ(world.lottery->GetTenPriceStrByType(Normal), LotteryWorld::Word(139001005, "9", "9"));
    // The discount for 101 belongs to the hero family, so the astrology price does not move.
    EXPECT_EQ(world.lottery->GetTenPriceStrByType(Astrology), "1800");
}

// The cooldown array has four places while the family numbers run to 5, so a family must be turned
// into its place before it is used as an index. Families without a place of their own, 2 and 3,
// fall back to place 0, which is copper's.
TEST(LotteryProxy, TheFamiliesMapToTheirCooldownSlots) {
    EXPECT_EQ(LotteryProxy::TypeReplace(0), 0);
    EXPECT_EQ(LotteryProxy::TypeReplace(1), 1);
    EXPECT_EQ(LotteryProxy::TypeReplace(4), 2);
    EXPECT_EQ(LotteryProxy::TypeReplace(5), 3);
    EXPECT_EQ(LotteryProxy::TypeReplace(2), 0);
    EXPECT_EQ(LotteryProxy::TypeReplace(3), 0);
}

// One tick takes a second from each running cooldown. Two ticks turn {2, 0, 1, 5} into {0, 0, 0,
// 3}: a value that is already zero stays there, where an unsigned decrement would wrap to a huge
// wait.
TEST(LotteryProxy, CooldownsTickDownToZeroAndAreRaisedEveryThreeSeconds) {
    LotteryWorld world;
    int raised = 0;
    world.lottery->changeRecoverTimeHandler.Add(&raised, [&] { ++raised; });
    // Setting the cooldowns raises the change event at once, without waiting for the next regular
    // one.
    world.lottery->RecoverTime({2, 0, 1, 5});
    EXPECT_EQ(raised, 1);
    world.lottery->TickCooldowns();
    world.lottery->TickCooldowns();
    EXPECT_EQ(world.lottery->RecoverTime(), (LotteryProxy::Cooldowns{0, 0, 0, 3}));
    world.Step(0.1);
    // The count is taken after a short step, so that the three seconds that follow are measured on
    // their own and must bring exactly one more event.
    const int before = raised;
    world.Step(1.0, 3);
    EXPECT_EQ(raised, before + 1);
    // This getter takes a place in the array, not a family. A place outside the four gives 0 and
    // no read past the end.
    EXPECT_EQ(world.lottery->GetCDTimerByType(7), 0u);
}

// The worker timer and the main thread share the cooldowns: a free draw comes once the timer has run the
// cooldown out, its restart is not lost to a decrement in flight, and the next draw is paid.
TEST(LotteryProxy, TheWorkerTimerRunsOutTheCooldownForAFreeDrawThenTheNextIsPaid) {
    // The argument is the period of the worker timer. At one millisecond for each game second, a
    // cooldown of 40 is over after some 40 ms of real time.
    LotteryWorld world(std::chrono::milliseconds(1));
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(0, 40, 0, 0));
    // The main thread keeps reading and writing the other slots while the worker counts down.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    uint32_t writes = 0;
    // The deadline keeps a timer that never reaches zero from hanging the test run. The ASSERT
    // after the loop then tells which of the two conditions ended it.
    while (world.lottery->GetCDTimerByType(1) != 0 && std::chrono::steady_clock::now() < deadline) {
        // The loop reads all four values, changes the ghost one and writes all four back, hero's
        // included. That makes the setter and the worker meet on the same data, and the value
        // changes between 1000 and 1006 so that one write differs from the next.
        LotteryProxy::Cooldowns now = world.lottery->RecoverTime();
        now[3] = 1000 + (writes++ % 7);
        world.lottery->RecoverTime(now);
        std::this_thread::yield();
    }
    ASSERT_EQ(world.lottery->GetCDTimerByType(1), 0u);
    ASSERT_TRUE(world.lotteryController->C2SOpenBox(Normal, 1));
    EXPECT_EQ(world.SentDraws().back(), 4u);
    // A successful free hero draw restarts the cooldown at 3600. The check for more than 3000
    // leaves the worker about 600 ticks, or 0.6 seconds, between this reply and the read.
    world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(4, {{{3, 201, 1}}}));
    // Restarted at an hour; the worker takes a second each millisecond from it, never more.
    EXPECT_GT(world.lottery->GetCDTimerByType(1), 3000u);
    ASSERT_TRUE(world.lotteryController->C2SOpenBox(Normal, 1));
    // The restarted cooldown makes the same call choose the paid kind, with nothing else changed
    // in between.
    EXPECT_EQ(world.SentDraws().back(), 5u);
}

TEST(LotteryProxy, ANewDayGivesBackTheCopperFreeDraws) {
    LotteryWorld world;
    world.lottery->EasyLotteryTimes(1);
    int raised = 0;
    world.lottery->changeEasyLotteryTimesHandler.Add(&raised, [&] { ++raised; });
    P::LOBBY2CLIENT_NewDayUpdate_Ntf day;
    day.set_signmon(1);
    // The new day is raised through the controller's handler, as the model listens there. The free
    // copper draws go from 1 back to 5 with one change event.
    world.controller->newDayModelsHandler.Invoke(day);
    EXPECT_EQ(world.lottery->EasyLotteryTimes(), 5u);
    EXPECT_EQ(raised, 1);
    // The argument is the number of draws used. Nine used of five gives 0, since the subtraction
    // must not pass below zero in an unsigned count.
    world.lottery->DailyResetCopperBoxTimes(9);
    EXPECT_EQ(world.lottery->EasyLotteryTimes(), 0u);
}

// Builds one entry of the lucky feed. The instance id is what tells entries apart. The other
// values are the same for all, apart from the character id and the name.
P::HireHeroInfo Lucker(uint64_t id, const std::string& name) {
    P::HireHeroInfo h;
    h.set_instanceid(id);
    h.set_charid(id);
    h.set_charname(name);
    h.set_server_id(1);
    h.set_time(LotteryWorld::ServerNow);
    h.set_heroid(202);
    h.set_server_name("S1");
    return h;
}

TEST(LotteryProxy, TheLuckyFeedPutsTheNewestFirstDropsRepeatsAndIsNeverTrimmed) {
    LotteryWorld world;
    int refreshed = 0;
    world.lottery->refreshLuckerUserListHandler.Add(&refreshed, [&] { ++refreshed; });
    // An empty reply still raises the refresh, so a screen that waits for the answer hears of it.
    world.lottery->InitLuckerUserList({});
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(world.lottery->luckerUserList.empty());
    // Entries are put in front one at a time in the order of the reply, so a, b is stored as b, a.
    // In the next reply b is already held and is skipped, and c goes in front, which gives c, b,
    // a.
    world.lottery->InitLuckerUserList({Lucker(1, "a"), Lucker(2, "b")});
    world.lottery->InitLuckerUserList({Lucker(2, "b"), Lucker(0x100000005ull, "c")});
    ASSERT_EQ(world.lottery->luckerUserList.size(), 3u);
    EXPECT_EQ(world.lottery->luckerUserList[0].charname(), "c");
    EXPECT_EQ(world.lottery->luckerUserList[1].charname(), "b");
    EXPECT_EQ(world.lottery->luckerUserList[2].charname(), "a");
    // The highest id is kept in 64 bits. The hundred entries added below have ids from 10 to 109,
    // so they do not change it.
    EXPECT_EQ(world.lottery->instanceMaxID, 0x100000005ull);
    std::vector<P::HireHeroInfo> many;
    for (uint64_t i = 10; i < 110; ++i) many.push_back(Lucker(i, "x"));
    world.lottery->InitLuckerUserList(many);
    // The feed is never trimmed: the reply's last entry first, the three held ones last.
    ASSERT_EQ(world.lottery->luckerUserList.size(), 103u);
    EXPECT_EQ(world.lottery->luckerUserList[0].instanceid(), 109u);
    EXPECT_EQ(world.lottery->luckerUserList[102].charname(), "a");
    // 32 bits of the highest id go on the wire.
    world.lotteryController->C2SGetLuckerUserList();
    auto asked = world.Sent<P::CLIENT2LOBBY_GetHireHeroList_Req>();
    ASSERT_EQ(asked.size(), 1u);
    // 0x100000005 cut to 32 bits is 5, as the field of the request is narrower than the id the
    // model keeps.
    EXPECT_EQ(asked[0]->instancemaxid(), 5u);
}

// SetHeroList fills two lists for the camp: the ring, which the wheel turns through, and the elite
// heroes, which are also on the ring.
TEST(LotteryProxy, TheRingHoldsTheCampsShownHeroesOfFiveStarsAndItsNineStarElite) {
    LotteryWorld world;
    world.lottery->SetHeroList(1);
    std::vector<uint32_t> ring, elite;
    for (const auto& h : world.lottery->heroDataList) ring.push_back(h->id);
    for (const auto& h : world.lottery->eliteHeroDataList) elite.push_back(h->id);
    EXPECT_EQ(ring, (std::vector<uint32_t>{201, 202, 203, 204, 205, 206, 207, 208, 209}));
    EXPECT_EQ(elite, (std::vector<uint32_t>{202, 205}));
    // AddRight moves the first hero to the end of the ring, so 202 becomes the first and 201 the
    // last. The first AddLeft undoes that, and the second brings 209 from the end to the front.
    world.lottery->AddRight();
    EXPECT_EQ(world.lottery->GetHeroNameByIndex(0)->id, 202u);
    EXPECT_EQ(world.lottery->GetHeroNameByIndex(8)->id, 201u);
    world.lottery->AddLeft();
    world.lottery->AddLeft();
    EXPECT_EQ(world.lottery->GetHeroNameByIndex(0)->id, 209u);
    // The ring has nine places, 0 to 8. An index past the end gives null, so callers have to check
    // the result.
    EXPECT_EQ(world.lottery->GetHeroNameByIndex(9), nullptr);
}

// The offset is the hero's place minus 4, the middle of nine. Hero 205 is at place 4 and gives 0,
// 201 at place 0 gives -4 and 209 at place 8 gives 4. The call does not turn the ring itself, so
// each offset is counted from the same start. A hero off the ring gives false and no move.
TEST(LotteryProxy, TheTargetTurnsByItsOffsetFromTheMiddleSlot) {
    LotteryWorld world;
    world.lottery->SetHeroList(1);
    std::vector<int32_t> moves;
    world.lottery->MoveAstology.Add(&moves, [&](int32_t n) { moves.push_back(n); });
    EXPECT_TRUE(world.lottery->SetTargetIndex(205));
    EXPECT_TRUE(world.lottery->SetTargetIndex(201));
    EXPECT_TRUE(world.lottery->SetTargetIndex(209));
    EXPECT_FALSE(world.lottery->SetTargetIndex(212));
    EXPECT_EQ(moves, (std::vector<int32_t>{0, -4, 4}));
}

TEST(LotteryProxy, ACopperDrawWithoutSourcesShowsAnEmptyListAndEndsThePresentation) {
    LotteryWorld world;
    std::vector<std::vector<Zel::Lottery::View::sReward>> shown;
    world.lottery->instantiateObjectHandler.Add(&shown, [&](const auto& list) { shown.push_back(list); });
    world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_CopperOnce);
    // OpecBox is called on the model directly, so the kind has to be set first, as no request did
    // it. The empty list is still sent on, and the kind then returns to INVALID, which marks that
    // no draw is pending.
    world.lottery->OpecBox(LotteryWorld::DrawReply(2, {}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].empty());
    EXPECT_EQ(world.lotteryController->TypeEx(), eLotteryTypeEx::BOX_TYPE_INVALID);
    EXPECT_FALSE(world.lottery->CanShowAstrologyEffect());
}

TEST(LotteryProxy, AFreeCopperDrawRestartsItsCooldownAndUsesAFreeDraw) {
    LotteryWorld world;
    world.lottery->EasyLotteryTimes(3);
    world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_CopperFree);
    std::vector<Zel::Lottery::View::sReward> shown;
    world.lottery->instantiateObjectHandler.Add(&shown, [&](const auto& list) { shown = list; });
    // A source is a type, an id and a count. Type 3 is a hero and type 2 an item, so the first
    // card is marked as a new hero and the second is four of item 5001. The cooldown starts again
    // at 600 and the free draws go from 3 to 2.
    world.lottery->OpecBox(LotteryWorld::DrawReply(1, {{{3, 201, 1}}, {{2, 5001, 4}}}));
    EXPECT_EQ(world.lottery->GetCDTimerByType(0), 600u);
    EXPECT_EQ(world.lottery->EasyLotteryTimes(), 2u);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].bNewHero);
    EXPECT_FALSE(shown[1].bNewHero);
    EXPECT_EQ(shown[1].count, 4u);
}

TEST(LotteryProxy, AnAstrologyOneDrawTurnsToItsHeroAndStaysPendingUntilShown) {
    LotteryWorld world;
    world.lottery->SetHeroList(1);
    std::vector<int32_t> moves;
    // This subscription plays the part of the open wheel. With a listener the draw waits for the
    // turn to end. The last test of the file has none and shows its rewards at once.
    world.lottery->MoveAstology.Add(&moves, [&](int32_t n) { moves.push_back(n); });
    world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_AstrologyFree);
    // Item 31000201 is the soul of hero 201, and it is the source that sets the target even though
    // it is the second one. Hero 201 has place 0 on the ring, hence the turn of -4.
    world.lottery->OpecBox(LotteryWorld::DrawReply(7, {{{2, 5001, 2}}, {{2, 31000201, 3}}}));
    EXPECT_EQ(moves, (std::vector<int32_t>{-4}));
    EXPECT_EQ(world.lottery->HeroIDList(), (std::vector<uint32_t>{201}));
    EXPECT_EQ(world.lottery->GetCDTimerByType(2), 1800u);
    EXPECT_TRUE(world.lottery->CanShowAstrologyEffect());
    int updated = 0;
    world.lottery->updateLotteryHandler.Add(&updated, [&] { ++updated; });
    // The wheel calls this when it has stopped. It ends the pending draw and raises the update
    // once.
    world.lottery->ShowRewardHandler();
    EXPECT_EQ(updated, 1);
    EXPECT_FALSE(world.lottery->CanShowAstrologyEffect());
    EXPECT_EQ(world.lotteryController->TypeEx(), eLotteryTypeEx::BOX_TYPE_INVALID);
}

// A ten draw whose picked reward is no hero soul on the ring turns nothing; it still shows its rewards, lifts
// the mask and ends the draw.
TEST(LotteryProxy, AnAstrologyTenDrawWithNoTargetOnTheRingStillShowsItsRewards) {
    struct Case {
        const char* name;
        std::vector<std::array<uint32_t, 3>> sources;
    };
    for (const Case& c : std::vector<Case>{{"no soul", {{{2, 5001, 1}}, {{2, 5001, 2}}}},
                                           {"off the ring", {{{2, 31000212, 1}}}},
                                           {"nothing", {}}}) {
        LotteryWorld world;
        world.lottery->SetHeroList(1);
        // The ten draw picks its target at random among the rewards. A fixed seed makes the pick
        // the same in every run.
        Engine::RandomSource random(3);
        world.lottery->randomSource = &random;
        std::vector<int32_t> moves;
        world.lottery->MoveAstology.Add(&moves, [&](int32_t n) { moves.push_back(n); });
        // The mask is put up before the reply, because the check that it was lifted would
        // otherwise pass with no mask there at all.
        Zel::UI::Alert::ShowMaskView();
        world.Step();
        world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_AstrologyTen);
        world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(9, c.sources));
        world.Step();
        EXPECT_TRUE(moves.empty()) << c.name;
        EXPECT_TRUE(world.ui->IsOpen(LotteryProxy::REWARD_ALERT_VIEW)) << c.name;
        EXPECT_FALSE(world.ui->IsOpen("ui/mask/mask_view")) << c.name;
        EXPECT_FALSE(world.lottery->CanShowAstrologyEffect()) << c.name;
        EXPECT_EQ(world.lotteryController->TypeEx(), eLotteryTypeEx::BOX_TYPE_INVALID) << c.name;
    }
}

// Nobody listens to MoveAstology here, although 201 is on the ring. Waiting for a turn that nobody
// performs would leave the draw pending and the mask in place.
TEST(LotteryProxy, AnAstrologyDrawWithoutAWheelOpenShowsItsRewardsAtOnce) {
    LotteryWorld world;
    world.lottery->SetHeroList(1);
    world.lotteryController->TypeEx(eLotteryTypeEx::BOX_TYPE_AstrologyOne);
    world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(8, {{{2, 31000201, 3}}}));
    world.Step();
    EXPECT_FALSE(world.lottery->CanShowAstrologyEffect());
    EXPECT_FALSE(world.ui->IsOpen("ui/mask/mask_view"));
}

}  // namespace
