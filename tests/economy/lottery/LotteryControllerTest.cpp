// The recruitment requests and replies.
#include <gtest/gtest.h>

#include "tests/economy/lottery/LotteryWorld.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace LotteryTest;

// These are the family numbers that C2SOpenBox takes as its first argument. They have a gap, and
// they are not the places in the cooldown array: astrology is family 4 but its cooldown is the
// third value, and ghost is family 5 with the fourth.
constexpr int32_t Easy = 0, Normal = 1, Astrology = 4, Ghost = 5;

// One row is the player's state before a request plus the draw kind that must come out of it. In
// `state`, 1 is the single draw and 2 is the multiple one, which is ten for most families and five
// for ghost.
struct KindCase {
    const char* name;
    int32_t type, state;
    // In order: copper, hero, astrology, ghost. A value above zero means that the family's free
    // draw is still cooling down, so the 9 in a row just stands for "not yet".
    LotteryProxy::Cooldowns cooldowns;
    uint32_t freeCopper, heroTokens;
    // The expected number is checked twice, as the kind in the sent message and as the value of
    // the controller's TypeEx, so the enum's values must stay equal to the numbers on the wire.
    uint32_t sent;
};

// A single draw goes out as the free kind when the family's cooldown is zero, and otherwise as the
// paid kind. Copper also needs a free draw left: {0, 0, 0, 0} with 2 left gives kind 1, with 0
// left it gives 2, and {9, 0, 0, 0} gives 2 even with 2 left. The multiple draw ignores both.
TEST(LotteryController, EachButtonSendsItsDrawKind) {
    const std::vector<KindCase> cases = {
        {"copper free", Easy, 1, {0, 0, 0, 0}, 2, 0, 1},
        {"copper none left", Easy, 1, {0, 0, 0, 0}, 0, 0, 2},
        {"copper cooling", Easy, 1, {9, 0, 0, 0}, 2, 0, 2},
        {"copper ten", Easy, 2, {0, 0, 0, 0}, 2, 0, 3},
        {"hero free", Normal, 1, {0, 0, 0, 0}, 0, 3, 4},
        {"hero paid", Normal, 1, {0, 9, 0, 0}, 0, 0, 5},
        {"hero token, never 15", Normal, 1, {0, 9, 0, 0}, 0, 3, 5},
        {"hero ten", Normal, 2, {0, 0, 0, 0}, 0, 0, 6},
        {"astrology free", Astrology, 1, {0, 0, 0, 0}, 0, 0, 7},
        {"astrology paid", Astrology, 1, {0, 0, 9, 0}, 0, 0, 8},
        {"astrology ten", Astrology, 2, {0, 0, 0, 0}, 0, 0, 9},
        {"ghost free", Ghost, 1, {0, 0, 0, 0}, 0, 0, 10},
        {"ghost paid", Ghost, 1, {0, 0, 0, 9}, 0, 0, 11},
        {"ghost five", Ghost, 2, {0, 0, 0, 0}, 0, 0, 12},
    };
    for (const KindCase& c : cases) {
        // A new world for each row, because the expected list holds exactly one draw and a request
        // left from the row before would break the comparison.
        LotteryWorld world;
        world.lottery->RecoverTime(c.cooldowns);
        world.lottery->EasyLotteryTimes(c.freeCopper);
        if (c.heroTokens)
            world.Hold(HeroToken, c.heroTokens);
        // Two rows hold three hero tokens and differ only in the cooldown: at zero the free kind 4
        // is sent in spite of the tokens, and at 9 the paid kind 5. Tokens do not give a kind of
        // their own.
        EXPECT_TRUE(world.lotteryController->C2SOpenBox(c.type, c.state)) << c.name;
        EXPECT_EQ(world.SentDraws(), (std::vector<uint32_t>{c.sent})) << c.name;
        EXPECT_EQ(static_cast<uint32_t>(world.lotteryController->TypeEx()), c.sent) << c.name;
    }
}

// Either argument can make a request invalid: 3 is no family, and 7 is no button of a family that
// does exist. Both calls share a world, so the one check at the end covers them together.
TEST(LotteryController, ADrawOfNoFamilyOrButtonSendsNothing) {
    LotteryWorld world;
    EXPECT_FALSE(world.lotteryController->C2SOpenBox(3, 1));
    EXPECT_FALSE(world.lotteryController->C2SOpenBox(Normal, 7));
    EXPECT_TRUE(world.SentDraws().empty());
}

// With lotteryMode 0 a copper draw costs tokens, one for the single draw and ten for the multiple
// one. Here the client itself refuses a draw that is short of them, before anything is sent.
TEST(LotteryController, InTokenModeACopperDrawNeedsItsTokens) {
    struct Case {
        int32_t state;
        uint32_t tokens;
        bool sent;
    };
    // The rows sit on both sides of each limit: 9 and 10 tokens for the ten draw, 0 and 1 for the
    // single one.
    for (const Case& c : std::vector<Case>{{2, 9, false}, {2, 10, true}, {1, 0, false}, {1, 1, true}}) {
        LotteryWorld world;
        // The mode belongs to the game data behind the static getter, not to the lottery model, so
        // every round sets it after building its world.
        Zel::Game::GameData::GetGameData().lotteryMode = 0;
        // A running copper cooldown keeps the single draw from being free, which leaves the tokens
        // as the one thing that decides.
        world.lottery->RecoverTime({50, 0, 0, 0});
        if (c.tokens)
            world.Hold(CopperToken, c.tokens);
        EXPECT_EQ(world.lotteryController->C2SOpenBox(Easy, c.state), c.sent) << c.state << "/" << c.tokens;
        EXPECT_EQ(world.SentDraws().size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{LotteryWorld::Word(100)}));
            // The refused kind stays until the next request.
            EXPECT_EQ(world.lotteryController->TypeEx(), c.state == 2 ? eLotteryTypeEx::BOX_TYPE_CopperTen
                                                                      : eLotteryTypeEx::BOX_TYPE_CopperOnce);
        }
    }
}

// One reply fills several parts of the model. The first four arguments of BoxInfo are the
// cooldowns, the fifth is the camp and the sixth the copper draws already used: 2 used of the
// day's 5 leave 3.
TEST(LotteryController, BoxInfoSetsTheCountsCooldownsCountersAndTheRing) {
    LotteryWorld world;
    world.game->SetRefreshCount(Zel::Game::ERefershType::DailyAstrologyTimes, 6);
    int updated = 0;
    world.lottery->updateLotteryHandler.Add(&updated, [&] { ++updated; });
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(5, 6, 7, 8, 1, 2));
    EXPECT_EQ(world.lottery->EasyLotteryTimes(), 3u);
    EXPECT_EQ(world.lottery->DailyAstrologyTimes(), 14u);
    EXPECT_EQ(world.lottery->RecoverTime(), (LotteryProxy::Cooldowns{5, 6, 7, 8}));
    EXPECT_EQ(world.lotteryController->NextRareRemainCount(), 7u);
    EXPECT_EQ(world.lotteryController->NextRareEquipRemainCount(), 3u);
    ASSERT_TRUE(world.lottery->StarInfo());
    EXPECT_EQ(world.lottery->StarInfo()->astrologyLucky, 40u);
    // Asked at 100 seconds past the server's time, the answer is 500, so the camp is due to change
    // at ServerNow + 600. The caller passes the current time in and the remainder is worked out
    // from it.
    EXPECT_EQ(world.lottery->StarInfo()->AstrologyCountryNextSeconds(LotteryWorld::ServerNow + 100), 500u);
    EXPECT_EQ(world.lottery->heroDataList.size(), 9u);
    // The whole reply raises the update once, however many values it changed.
    EXPECT_EQ(updated, 1);
    // More copper draws used than the day has leaves none, not a wrapped count.
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(5, 6, 7, 8, 1, 9));
    EXPECT_EQ(world.lottery->EasyLotteryTimes(), 0u);
}

// While an astrology draw is pending, a box info reply with the same camp raises no update. A new
// camp raises it even then, and with a copper draw pending the update comes with the camp
// unchanged.
TEST(LotteryController, BoxInfoDuringAnAstrologyDrawRefreshesOnlyWhenTheCampChanged) {
    struct Case {
        eLotteryTypeEx pending;
        uint32_t country;
        int updates;
    };
    for (const Case& c : std::vector<Case>{{eLotteryTypeEx::BOX_TYPE_AstrologyOne, 1, 0},
                                           {eLotteryTypeEx::BOX_TYPE_AstrologyTen, 2, 1},
                                           {eLotteryTypeEx::BOX_TYPE_CopperOnce, 1, 1}}) {
        LotteryWorld world;
        // This first reply sets camp 1 before the counter is attached, so it gives the second
        // reply something to compare with and is not counted itself.
        world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(0, 0, 0, 0, 1));
        int updated = 0;
        world.lottery->updateLotteryHandler.Add(&updated, [&] { ++updated; });
        // Setting TypeEx directly makes a draw pending without sending a request.
        world.lotteryController->TypeEx(c.pending);
        world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(0, 0, 0, 0, c.country));
        EXPECT_EQ(updated, c.updates) << static_cast<int>(c.pending) << "/" << c.country;
    }
}

// Result code 5 means that the player must recharge. It opens the prompt and leaves the hero
// cooldown at 100, the copper draws at 2 and the kind at DiamondTen.
TEST(LotteryController, ARechargeReplyPromptsAndChangesNoCountOrCooldown) {
    LotteryWorld world;
    world.lottery->RecoverTime({0, 100, 0, 0});
    world.lottery->EasyLotteryTimes(2);
    // Nothing in this test gives the player diamonds, yet the request goes out: the controller
    // leaves the price of a hero draw to the server.
    ASSERT_TRUE(world.lotteryController->C2SOpenBox(Normal, 2));
    world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(6, {}, 5));
    world.Step();
    EXPECT_TRUE(world.ui->IsOpen("ui/alert/select_view"));
    EXPECT_EQ(world.lottery->RecoverTime(), (LotteryProxy::Cooldowns{0, 100, 0, 0}));
    EXPECT_EQ(world.lottery->EasyLotteryTimes(), 2u);
    EXPECT_EQ(world.lotteryController->TypeEx(), eLotteryTypeEx::BOX_TYPE_DiamondTen);
}

// A failure code other than the recharge one is used as the id of the text to show, so 10130007 in
// the reply becomes the word 10130007 on the screen. The event that opens the results must not be
// raised.
TEST(LotteryController, AnErrorReplyShowsItsWordAndLeavesTheKindUntilTheNextRequest) {
    LotteryWorld world;
    int opened = 0;
    world.lottery->openRewardHandler.Add(&opened, [&] { ++opened; });
    ASSERT_TRUE(world.lotteryController->C2SOpenBox(Easy, 2));
    world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(3, {}, 10130007));
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{LotteryWorld::Word(10130007)}));
    EXPECT_EQ(world.lotteryController->TypeEx(), eLotteryTypeEx::BOX_TYPE_CopperTen);
    EXPECT_EQ(opened, 0);
}

// A successful reply raises two events, and their order is fixed: the first opens the results
// window and the second carries the cards for it. Both handlers write to one list so that the
// order can be compared.
TEST(LotteryController, ASuccessfulHeroDrawOpensTheResultsBeforeTheCards) {
    LotteryWorld world;
    std::vector<std::string> order;
    world.lottery->openRewardHandler.Add(&order, [&] { order.push_back("open"); });
    world.lottery->instantiateObjectHandler.Add(
        &order, [&](const auto& l) { order.push_back("cards " + std::to_string(l.size())); });
    // A running hero cooldown makes the single draw a paid one, which matches the kind 5 in the
    // reply below.
    world.lottery->RecoverTime({0, 100, 0, 0});
    ASSERT_TRUE(world.lotteryController->C2SOpenBox(Normal, 1));
    world.Deliver(P::LOBBY2CLIENT_OPEN_BOX_RET, LotteryWorld::DrawReply(5, {{{3, 201, 1}}}));
    EXPECT_EQ(order, (std::vector<std::string>{"open", "cards 1"}));
}

// The limit is 100 points. At 99 the call returns false, shows a text that names the 100 and sends
// nothing.
TEST(LotteryController, TheEliteHeroNeedsAFullLuckMeter) {
    LotteryWorld world;
    auto info = LotteryWorld::BoxInfo(0, 0, 0, 0);
    info.set_astrologylucky(99);
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, info);
    EXPECT_FALSE(world.lotteryController->CanGetRewardHero(202));
    EXPECT_EQ(world.FlyTexts(), (std::vector<std::string>{LotteryWorld::Word(139003004, 100)}));
    EXPECT_EQ(world.SentCount<P::CLIENT2LOBBY_GetAstrologyHero_Req>(), 0u);
    info.set_astrologylucky(100);
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, info);
    // In spite of its name this call is no mere query: when the meter is full it also sends the
    // request for the hero, so calling it just to test the state would ask the server for one.
    EXPECT_TRUE(world.lotteryController->CanGetRewardHero(202));
    auto sent = world.Sent<P::CLIENT2LOBBY_GetAstrologyHero_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroid(), 202u);
    int succeeded = 0;
    world.lottery->astrologySuccessHandler.Add(&succeeded, [&] { ++succeeded; });
    P::LOBBY2CLIENT_GetAstrologyHero_Ret reply;
    // Result 0 is success. The meter then takes the value of the reply, here 0, and the success
    // event is raised once.
    reply.set_ret(0);
    reply.set_astrologylucky(0);
    world.Deliver(P::LOBBY2CLIENT_GETASTROLOGYHERO_RET, reply);
    EXPECT_EQ(world.lottery->StarInfo()->astrologyLucky, 0u);
    EXPECT_EQ(succeeded, 1);
}

TEST(LotteryController, HotBoxesAndLuckyUsersReachTheModel) {
    LotteryWorld world;
    std::vector<uint32_t> hot;
    // The event hands over the four ids with the week's box first and then the day's three. The
    // model keeps the same list for those who ask later.
    world.lottery->initedHotLotteryHandler.Add(&hot, [&](const std::vector<uint32_t>& l) { hot = l; });
    P::LOBBY2CLIENT_SupremeHotBoxNtf box;
    box.set_weekboxid(1);
    box.set_daybox_1(2);
    box.set_daybox_2(3);
    box.set_daybox_3(4);
    world.Deliver(P::LOBBY2CLIENT_SUPREMEHOTBOX_NTF, box);
    EXPECT_EQ(hot, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(world.lottery->GetHotList(), hot);
    P::LOBBY2CLIENT_GetHireHeroList_Ret lucky;
    // With a failure code the entry that the reply carries is dropped and one text is shown. The
    // same message with code 0 is stored.
    lucky.set_ret(7);
    lucky.add_hero_list()->set_instanceid(3);
    world.Deliver(P::LOBBY2CLIENT_GET_HIRE_HERO_LIST_RET, lucky);
    EXPECT_TRUE(world.lottery->luckerUserList.empty());
    EXPECT_EQ(world.FlyTexts().size(), 1u);
    lucky.set_ret(0);
    world.Deliver(P::LOBBY2CLIENT_GET_HIRE_HERO_LIST_RET, lucky);
    EXPECT_EQ(world.lottery->luckerUserList.size(), 1u);
}

TEST(LotteryController, TheRecruitRedDotFollowsFreeDrawsTokensAndLuck) {
    LotteryWorld world;
    auto& feed = Zel::UI::ReminderFeed::Get();
    const char* dot = Zel::UI::Reminder::LotteryUtil::CheckRecruit;
    ASSERT_TRUE(feed.Has(dot));
    // This is the state with nothing to collect: all four cooldowns run and the 5 free copper
    // draws are used. Each later reply opens one thing from here, first copper with its cooldown
    // at 0 and no draws used, then hero with its cooldown at 0.
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(10, 10, 10, 10, 1, 5));
    EXPECT_FALSE(feed.Test(dot));
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(0, 10, 10, 10, 1, 0));
    EXPECT_TRUE(feed.Test(dot));
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(10, 0, 10, 10, 1, 5));
    EXPECT_TRUE(feed.Test(dot));
    // Back to the closed state before the token is given, so that the token alone can raise the
    // dot.
    world.Deliver(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET, LotteryWorld::BoxInfo(10, 10, 10, 10, 1, 5));
    EXPECT_FALSE(feed.Test(dot));
    // No reply is delivered after this, so the dot's check has to look at the tokens held as well
    // as at the last box info.
    world.Hold(HeroToken, 1);
    EXPECT_TRUE(feed.Test(dot));
}

// The main screen asks for the box state when it starts (its links' test shows it); the login asks nothing.
TEST(LotteryController, TheBoxInfoRequestMarksTheBoxTypeAndTheLoginSendsNone) {
    LotteryWorld world;
    world.controller->loginCompleteHandler.Invoke();
    EXPECT_EQ(world.SentCount<P::CLIENT2LOBBY_GetOpenBoxInfo_Req>(), 0u);
    EXPECT_EQ(world.game->boxType, 0u);
    // The request also sets boxType to 1 at once, without waiting for the reply.
    world.lotteryController->C2SGetOpenBoxInfo();
    EXPECT_EQ(world.SentCount<P::CLIENT2LOBBY_GetOpenBoxInfo_Req>(), 1u);
    EXPECT_EQ(world.game->boxType, 1u);
}

}  // namespace
