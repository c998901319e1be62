// The sacrifice's model and controller: the day's state, the one-key price, single and one-key sacrifices,
// the chests and the refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/modes/officialrank/SideEventWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResUtil.h"

namespace {

using namespace SideEventTest;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Zel::Sacrifice::SacrificeBoxType;

// Delivers a day notice with one tab per pair of altar and times, in the order given, and the ids
// of the chests already claimed. The order matters, since SacrificeInfoDic is expected to keep it.
void Day(SideEventWorld& w, std::vector<std::pair<uint32_t, uint32_t>> tabs, std::vector<uint32_t> boxes) {
    P::Lobby2Client_FairylandSacrifice_Ntf ntf;
    for (const auto& [tab, times] : tabs) {
        P::SacrificeTab* t = ntf.add_tabs();
        t->set_tab(tab);
        t->set_times(times);
    }
    for (uint32_t b : boxes) ntf.add_got_sacrifice_box_ids(b);
    w.Deliver(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_NTF, ntf);
}

// Builds one reward entry with a single source, an amount of resource 103, the same resource that
// Line names in the expected text.
P::SacrificeReward Reward(uint32_t altar, uint32_t power, uint32_t gold) {
    P::SacrificeReward r;
    r.set_id(altar);
    r.set_power(power);
    P::ClientSource* s = r.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(gold);
    return r;
}

// Looks for an exact text up to five times with a step of 0.2 in between, so a text that only
// appears after some steps is still found. The first look comes before any step.
bool Flew(SideEventWorld& w, const std::string& text) {
    for (int k = 0; k < 5; ++k) {
        auto texts = w.FlyTexts();
        if (std::find(texts.begin(), texts.end(), text) != texts.end())
            return true;
        w.Step(0.2);
    }
    return false;
}

// Builds the expected text of one reward from the same language entry and resource name lookup the
// game data offers. The space after the amount is part of the text, and Flew compares whole
// strings, so it must stay.
std::string Line(uint32_t power, uint32_t gold) {
    const std::string name = Zel::UI::GameResUtil::GetGameResName(GameResData(EGameResType::RES, 103, gold));
    return GameBase::Language::Language::GetLanguageById(14401206, power,
                                                         name + "+" + std::to_string(gold) + " ");
}

TEST(Sacrifice, TheDayNoticeNamesItsAltarsThenEveryOtherAltarAtZero) {
    SideEventWorld w;
    // Altar 3 comes before altar 1 and altar 2 is left out, so the expected order 3, 1, 2 shows
    // that named altars keep the notice's order and the rest follow.
    Day(w, {{3, 0}, {1, 1}}, {1});
    std::vector<uint32_t> order;
    for (const auto& [id, info] : w.sacrifice->SacrificeInfoDic) order.push_back(id);
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 1, 2}));
    EXPECT_EQ(w.sacrifice->TodaySacrificeTimes, 1u);
    const auto& one = w.sacrifice->SacrificeInfoDic.at(1);
    ASSERT_TRUE(one.sacrificeData);
    // The row is picked by the sacrifices already made: altar 1 has one, so its cost and award
    // come from the second row, while altar 3 has none and reads the first.
    EXPECT_EQ(one.sacrificeData->CostRes, GameResData(EGameResType::RES, 103, 50)) << "the second sacrifice";
    EXPECT_EQ(one.AwardRes, (std::vector<GameResData>{GameResData(EGameResType::RES, 103, 600)}));
    EXPECT_EQ(w.sacrifice->SacrificeInfoDic.at(3).AwardRes,
              (std::vector<GameResData>{GameResData(EGameResType::RES, 103, 800)}))
        << "the third group for altar 3";
    EXPECT_EQ(w.sacrifice->GetBoxType(1), SacrificeBoxType::IsOpen);
    EXPECT_EQ(w.sacrifice->GetBoxType(2), SacrificeBoxType::CannotOpen);
    // Chest 1 is claimed, so the next one is chest 2, even though it cannot be opened yet.
    ASSERT_TRUE(w.sacrifice->GetNextOpenBox());
    EXPECT_EQ(w.sacrifice->GetNextOpenBox()->ID, 2u);
}

TEST(Sacrifice, TheOneKeyPriceCountsTheOpenAltarsTheLevelReachesWithTheDiscount) {
    // Altar 2 is closed; altar 3 opens at level 40.
    struct Case {
        // The times are sacrifices already made today and so choose the row: 0 gives a cost of 30,
        // 1 gives 50. At level 30 altar 3 drops out, and a single altar pays the full 30.
        uint32_t level, times1, times3;
        uint32_t price;
    } cases[] = {
        {30, 0, 0, 30},  // altar 1 alone: no discount
        {40, 1, 0, 72},  // 50 + 30, nine tenths
        {40, 0, 0, 54},  // 30 + 30
    };
    for (const Case& c : cases) {
        SideEventWorld w;
        w.game->SetBaseRes(EBaseResType::Level, c.level);
        Day(w, {{1, c.times1}, {3, c.times3}}, {});
        auto price = w.sacrifice->GetAllSacrCost();
        ASSERT_TRUE(price) << "level " << c.level;
        EXPECT_EQ(*price, GameResData(EGameResType::RES, 103, c.price)) << "level " << c.level;
    }
}

TEST(Sacrifice, AltarsPricedInDifferentResourcesGetAPriceEach) {
    SideEventWorld w;
    // Row one costs 30 of resource 103 and row two 50 of resource 104, so altars at different
    // times pay in different resources. The award column holds one group per altar, split by a
    // bar.
    w.memory->Put("config/jisi",
                  "Times,Cost,Award\n1,1:103:30,1:103:500|1:101:50|1:103:800\n2,1:104:50,1:103:600\n");
    // Clears the cached configs so that the table just put in is the one read from here on.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.game->SetBaseRes(EBaseResType::Level, 40);
    Day(w, {{1, 1}, {3, 0}}, {});
    // Altar 1 is on row two and altar 3 on row one: 50 becomes 45 and 30 becomes 27. The discount
    // depends on two altars taking part, not on two sharing a resource. The prices follow the
    // altars' order.
    EXPECT_EQ(w.sacrifice->GetAllSacrCosts(),
              (std::vector<GameResData>{GameResData(EGameResType::RES, 104, 45),
                                        GameResData(EGameResType::RES, 103, 27)}));
}

TEST(Sacrifice, NoQualifyingAltarGivesNoPrice) {
    SideEventWorld w;
    // Level 0 reaches no altar, and the result is then empty rather than a price of zero, so
    // callers must test it before reading it.
    w.game->SetBaseRes(EBaseResType::Level, 0);
    Day(w, {}, {});
    EXPECT_FALSE(w.sacrifice->GetAllSacrCost());
}

TEST(Sacrifice, AOneKeyReplyAdvancesEachNamedAltarAndFliesOneMessage) {
    SideEventWorld w;
    w.game->SetBaseRes(EBaseResType::Level, 40);
    Day(w, {{1, 0}, {3, 0}}, {});
    int infos = 0, boxes = 0;
    // The two counters show that listeners are told once per reply, not once for each of its three
    // rewards.
    w.sacrifice->UpdateSacrificeInfoHandler.Add(&infos, [&] { ++infos; });
    w.sacrifice->UpdateBoxState.Add(&boxes, [&] { ++boxes; });
    w.sacrificeController->SendMsg_OneKeyFairylandSacrifice();
    EXPECT_EQ(w.Sent<P::Client2Lobby_OneKeySacrifice_Req>().size(), 1u);
    P::Lobby2Client_OneKeySacrifice_Ret ret;
    ret.set_ret(0);
    *ret.add_rewards() = Reward(1, 2, 500);
    *ret.add_rewards() = Reward(3, 1, 800);
    *ret.add_rewards() = Reward(1, 1, 600);
    w.Deliver(P::LOBBY2CLIENT_ONE_KEY_SACRIFICE_RET, ret);
    // Each reward entry counts as one sacrifice: altar 1 appears twice and altar 3 once, giving 2
    // + 1 = 3 for the day.
    EXPECT_EQ(w.sacrifice->TodaySacrificeTimes, 3u);
    EXPECT_EQ(w.sacrifice->SacrificeInfoDic.at(1).sacrTimes, 2u);
    EXPECT_EQ(w.sacrifice->SacrificeInfoDic.at(3).sacrTimes, 1u);
    // After two sacrifices altar 1 would need a third row, so its data pointer is null. Code that
    // reads a cost must check it first.
    EXPECT_FALSE(w.sacrifice->SacrificeInfoDic.at(1).sacrificeData) << "the table has two rows";
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(boxes, 1);
    // The rewards share one text in reply order, each line ending in a newline, and altar 1's two
    // entries are not merged. A single sacrifice's text has no newline.
    EXPECT_TRUE(Flew(w, Line(2, 500) + "\n" + Line(1, 800) + "\n" + Line(1, 600) + "\n"));
    EXPECT_EQ(w.sacrifice->GetBoxType(1), SacrificeBoxType::CanOpen);
}

TEST(Sacrifice, ASingleSacrificeAdvancesItsAltarAndARefusalChangesNothing) {
    SideEventWorld w;
    Day(w, {{1, 0}}, {});
    w.sacrificeController->SendMsg_FairylandSacrifice(1);
    auto sent = w.Sent<P::Client2Lobby_FairylandSacrifice_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id(), 1u);
    P::Lobby2Client_FairylandSacrifice_Ret ret;
    // A nonzero ret shows its own message and leaves the day's count at 0. The same message object
    // is then reused with ret 0 and a reward.
    ret.set_ret(19381001);
    w.Deliver(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_RET, ret);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19381001));
    EXPECT_EQ(w.sacrifice->TodaySacrificeTimes, 0u);
    ret.set_ret(0);
    *ret.mutable_rewards() = Reward(1, 3, 500);
    w.Deliver(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_RET, ret);
    EXPECT_EQ(w.sacrifice->TodaySacrificeTimes, 1u);
    EXPECT_EQ(w.sacrifice->SacrificeInfoDic.at(1).sacrTimes, 1u);
    EXPECT_TRUE(Flew(w, Line(3, 500)));
}

TEST(Sacrifice, ARewardOfAnAltarWithoutARowIsALoggedRefusal) {
    SideEventWorld w;
    Day(w, {{1, 0}}, {});
    // Created before the reply is delivered, so that it is in place when the refusal is logged.
    ZelTest::LogCapture log;
    P::Lobby2Client_FairylandSacrifice_Ret ret;
    ret.set_ret(0);
    *ret.mutable_rewards() = Reward(9, 1, 500);
    w.Deliver(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_RET, ret);
    EXPECT_TRUE(log.Contains("unknown altar 9"));
    // Checked with contains, which adds nothing itself; the unknown id must not create an entry,
    // and altar 1 keeps its count.
    EXPECT_FALSE(w.sacrifice->SacrificeInfoDic.contains(9));
    EXPECT_EQ(w.sacrifice->SacrificeInfoDic.at(1).sacrTimes, 0u);
}

TEST(Sacrifice, AClaimedChestShowsItsRewardsAndStaysClaimedOnce) {
    SideEventWorld w;
    // Two sacrifices on one altar are enough to make chest 1 claimable.
    Day(w, {{1, 2}}, {});
    EXPECT_EQ(w.sacrifice->GetBoxType(1), SacrificeBoxType::CanOpen);
    w.sacrificeController->SendMsg_GetSacrificeBox(1);
    ASSERT_EQ(w.Sent<P::Client2Lobby_GetSacrificeBox_Req>().size(), 1u);
    EXPECT_EQ(w.Sent<P::Client2Lobby_GetSacrificeBox_Req>()[0]->box_index(), 1u);
    P::Lobby2Client_GetSacrificeBox_Ret ret;
    ret.set_ret(0);
    ret.set_box_index(1);
    P::ClientSource* s = ret.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(1000);
    w.Deliver(P::LOBBY2CLIENT_GET_SACRIFICE_BOX_RET, ret);
    // The same reply arrives twice on purpose: gotBoxIndexs must still hold chest 1 once.
    w.Deliver(P::LOBBY2CLIENT_GET_SACRIFICE_BOX_RET, ret);
    EXPECT_EQ(w.sacrifice->gotBoxIndexs, (std::vector<uint32_t>{1}));
    EXPECT_EQ(w.sacrifice->GetBoxType(1), SacrificeBoxType::IsOpen);
    // The award view is checked only after three further steps, not directly after the reply.
    w.Step(0.5, 3);
    EXPECT_TRUE(w.ui->IsOpening("ui/get_award/get_award_view"));
}

}  // namespace
