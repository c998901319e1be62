// The territory model: manors by position, the conquest flags of a record, patrol events (their rates, their
// kinds, riots and suppression lines), the patrol's end line, the reward test, skills and the recycle seam.
#include <gtest/gtest.h>

#include "hero/model/HeroInfo.h"
#include "items/recycle/RecycleUtil.h"
#include "tests/modes/territory/TerritoryWorld.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using namespace TerritoryTest;
using Zel::Territory::Model::PatrolEventInfo;
using Zel::Territory::Model::PlayerTerritoryEventType;

// Positions count from 0 while manor ids start at 1, so -5 lands on manor 1 and 3 + 3 lands on
// manor 3, the last row of the table.
TEST(TerritoryModel, PositionsClampIntoTheTableAndMakeTheirSkills) {
    TerritoryWorld w;
    auto first = w.proxy->TryGetTerritoryInfo(-5);
    auto last = w.proxy->TryGetTerritoryInfo(3 + 3);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->ManorId(), 1);
    EXPECT_EQ(last->ManorId(), 3);
    EXPECT_TRUE(first->canEnter) << "the first manor is open from the start";
    EXPECT_FALSE(last->canEnter);
    // Skills are looked up by manor id, not by position: 3 is the last manor here, and
    // TryGetSkillInfo(1) in the skill cost test answers with manor 1's cost.
    ASSERT_TRUE(w.proxy->TryGetSkillInfo(3));
    EXPECT_EQ(w.proxy->TryGetSkillInfo(3)->skillLevel, 0);
    // The two lookups outside the range answered with existing manors and added none.
    EXPECT_EQ(w.proxy->Territories().size(), 3u);
}

TEST(TerritoryModel, TheRecordSetsConquestAndTheNextTarget) {
    struct Case {
        // Conquest runs in table order: 2 passed marks positions 0 and 1 as obtained and makes
        // position 2, which is manor 3, the next target.
        uint32_t passed;
        std::vector<bool> obtained;
        int32_t nextTarget;  // position that IsNextTarget, -1 none
    };
    for (const Case& c : {Case{0, {false, false, false}, 0}, Case{2, {true, true, false}, 2},
                          Case{3, {true, true, true}, -1}}) {
        // A fresh world for each case keeps the flags set by one record from reaching the next.
        TerritoryWorld w;
        w.Record(c.passed,
                 {TerritoryWorld::Chapter(1), TerritoryWorld::Chapter(2), TerritoryWorld::Chapter(3)});
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(w.proxy->TryGetTerritoryInfo(i)->isObtained, c.obtained[static_cast<size_t>(i)])
                << c.passed << " " << i;
            EXPECT_EQ(w.proxy->IsNextTarget(i), i == c.nextTarget) << c.passed << " " << i;
        }
        // NextTarget still answers once everything is conquered: with 3 passed, IsNextTarget is
        // false for each position, yet this pointer is set and its manor can be entered.
        ASSERT_TRUE(w.proxy->NextTarget());
        EXPECT_TRUE(w.proxy->NextTarget()->canEnter);
    }
}

TEST(TerritoryModel, AnEndedPatrolCountsForTheRewardOnlyWithAHero) {
    TerritoryWorld w;
    std::vector<std::string> told;
    // The callback holds told by reference and is registered under its address. The Remove at the
    // end of the test needs that same address, and without it the feed would keep a callback into
    // a destroyed vector.
    Zel::UI::ReminderFeed::Get().changed.Add(&told,
                                             [&told](const std::string& name) { told.push_back(name); });
    // Both manors have hero 0 and end time 0. The end time alone would count as a finished patrol,
    // so the reward test has to look at the hero too.
    w.Record(2, {TerritoryWorld::Chapter(1, 0), TerritoryWorld::Chapter(2, 0)});
    EXPECT_TRUE(w.proxy->TryGetTerritoryInfo(0)->isPatrolEnd) << "no patrol reads as ended";
    EXPECT_FALSE(w.proxy->HasRewardToReceive());
    EXPECT_FALSE(Zel::UI::ReminderFeed::Get().Test(Zel::UI::Reminder::TerritoryProxy::HasRewardToReceive));
    // Now manor 2 has hero 105 and an end time one second before ServerNow, which gives a patrol
    // that is over and still holds its reward.
    w.Record(
        2, {TerritoryWorld::Chapter(2, 105, TerritoryWorld::ServerNow - 100, TerritoryWorld::ServerNow - 1)});
    EXPECT_TRUE(w.proxy->HasRewardToReceive());
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(Zel::UI::Reminder::TerritoryProxy::HasRewardToReceive));
    EXPECT_TRUE(w.proxy->HeroIsPatroling(105));
    EXPECT_FALSE(told.empty());
    // The argument is a manor id. Finishing the patrol frees the hero and takes back the reward in
    // one go.
    w.proxy->FinishedPatrol(2);
    EXPECT_FALSE(w.proxy->HeroIsPatroling(105));
    EXPECT_FALSE(w.proxy->HasRewardToReceive());
    Zel::UI::ReminderFeed::Get().changed.Remove(&told);
}

TEST(TerritoryModel, AServerManorIdOutsideTheTableChangesNoManor) {
    TerritoryWorld w;
    const uint32_t now = TerritoryWorld::ServerNow;
    // Manor 1 is listed before the stray id 0, so a record that clamped ids the way positions are
    // clamped would overwrite hero 105 with 104. Id 9 would likewise put hero 106 on manor 3.
    w.Record(2, {TerritoryWorld::Chapter(1, 105, now - 60, now + 60), TerritoryWorld::Chapter(3),
                 TerritoryWorld::Chapter(0, 104, now - 60, now + 60), TerritoryWorld::Chapter(9, 106)});
    EXPECT_EQ(w.proxy->TryGetTerritoryInfo(0)->patrolingHeroId, 105u) << "id 0 is not laid onto manor 1";
    EXPECT_EQ(w.proxy->TryGetTerritoryInfo(2)->patrolingHeroId, 0u) << "id 9 is not laid onto manor 3";
    EXPECT_FALSE(w.proxy->HeroIsPatroling(104));
    EXPECT_FALSE(w.proxy->HeroIsPatroling(106));
    // A reward reply naming manor 0 ends no patrol.
    P::LOBBY2CLIENT_GetPlayerTerritoryReward_Ret ret;
    // The reply reports success, so the manor id alone has to keep it from touching hero 105.
    ret.set_ret(0);
    ret.add_chapterid(0);
    w.Deliver(P::LOBBY2CLIENT_GETPLAYERTERRITORYREWARD_RET, ret);
    EXPECT_EQ(w.proxy->TryGetTerritoryInfo(0)->patrolingHeroId, 105u);
    EXPECT_TRUE(w.proxy->HeroIsPatroling(105));
}

TEST(TerritoryModel, EventRatesMultiplyAndAMissingRateLeavesRewardsAsTheyAre) {
    struct Case {
        // nullopt leaves the field unset in the message, which differs from sending 0: unset keeps
        // the count of 100, while 0 stores 100 * 0 = 0.
        std::optional<uint32_t> rate;
        uint32_t stored;
    };
    // A rate the server sends is taken as sent, 0 too.
    for (const Case& c : {Case{2, 200}, Case{1, 100}, Case{std::nullopt, 100}, Case{0, 0}}) {
        TerritoryWorld w;
        auto e = PatrolEventInfo::FromServer(TerritoryWorld::Event(0, {{{1, 103, 100}}}, c.rate));
        // Rewards() is a pointer that can be null, as the riot event in the next test shows. At
        // rate 0 the list still has its one entry, with a count of 0.
        ASSERT_TRUE(e.Rewards());
        ASSERT_EQ(e.Rewards()->size(), 1u);
        EXPECT_EQ(e.Rewards()->at(0).count, c.stored) << (c.rate ? static_cast<int>(*c.rate) : -1);
    }
}

TEST(TerritoryModel, AnUnknownEventKindDecodesAsARewardEvent) {
    TerritoryWorld w;
    // The event goes through bytes and back because parsing is the step where an unknown kind
    // could be refused. Kind 7 then maps to None and keeps its reward of 3 * 1 = 3.
    P::PlayerTerritoryEvent e = TerritoryWorld::Event(7, {{{2, 5001, 3}}}, 1);
    std::string bytes;
    ASSERT_TRUE(e.SerializeToString(&bytes));
    P::PlayerTerritoryEvent decoded;
    ASSERT_TRUE(decoded.ParseFromString(bytes)) << "a kind past the known ones does not fail the message";
    auto info = PatrolEventInfo::FromServer(decoded);
    EXPECT_EQ(info.mEventType, PlayerTerritoryEventType::PlayerTerritoryEventType_None);
    ASSERT_TRUE(info.Rewards());
    EXPECT_EQ(info.Rewards()->at(0).count, 3u);
    // Same reward and rate as above with only the kind changed, so the kind alone decides that the
    // list is absent.
    auto riot = PatrolEventInfo::FromServer(TerritoryWorld::Event(1, {{{2, 5001, 3}}}, 1));
    EXPECT_EQ(riot.Rewards(), nullptr) << "riot events carry no rewards";
}

TEST(TerritoryModel, RiotsSuppressionLinesAndTheEndLine) {
    TerritoryWorld w;
    auto chapter =
        TerritoryWorld::Chapter(1, 105, TerritoryWorld::ServerNow - 100, TerritoryWorld::ServerNow + 100);
    *chapter.add_event() = TerritoryWorld::Event(1);
    *chapter.add_event() = TerritoryWorld::Event(2);
    // An event with a suppressor yields two log lines, the event itself at index 2 and the
    // suppression line at index 3. Three events in the record therefore make four lines.
    auto suppressed = TerritoryWorld::Event(0, {{{2, 5001, 1}}}, 1);
    suppressed.set_suppress_charid(42);
    suppressed.set_suppress_name("Bea");
    suppressed.set_suppress_words(139200101);
    *chapter.add_event() = suppressed;
    w.Record(1, {chapter});
    auto info = w.proxy->TryGetTerritoryInfo(0);
    // Events apply in order: kind 1 starts the riot and kind 2 ends it, so the flag is down after
    // the whole log.
    EXPECT_FALSE(info->isUnderSurrect) << "rioting then done";
    ASSERT_EQ(info->mPatrolEvents.size(), 4u) << "a suppressed event adds its suppression line";
    EXPECT_EQ(info->mPatrolEvents[3].mSuppressName, "Bea");
    EXPECT_EQ(info->mPatrolEvents[3].mEventType, PlayerTerritoryEventType::PlayerTerritoryEventType_RiotDone);
    // Calendar seconds keep the clock time of day of the Unix time.
    EXPECT_EQ(info->mPatrolEvents[0].mEventBeginTime % 86400, (TerritoryWorld::ServerNow - 10) % 86400);
    // The offset is exactly 719162 days of 86400 seconds, which is why the remainder compared
    // above does not change.
    EXPECT_EQ(info->mPatrolEvents[0].mEventBeginTime, (TerritoryWorld::ServerNow - 10) + 62135596800LL);
    // The record has already ended its riot, so the flag is raised by hand to give
    // FinishSurrectEvent something to end.
    info->isUnderSurrect = true;
    info->FinishSurrectEvent(99);
    EXPECT_FALSE(info->isUnderSurrect) << "an index past the log still ends the riot";
    // The end line is made once per record: the first call adds it as the last event and returns
    // true, the second returns false.
    EXPECT_TRUE(info->GeneratePatrolEndEvent());
    EXPECT_FALSE(info->GeneratePatrolEndEvent());
    EXPECT_TRUE(info->GetLastPatrolEvent()->mIsPatrolEndEvent);
    // The manor is looked up again instead of read through info, so the check holds whether or not
    // the record replaced the object.
    w.Record(1, {chapter});
    EXPECT_TRUE(w.proxy->TryGetTerritoryInfo(0)->GeneratePatrolEndEvent()) << "a new record allows it again";
}

TEST(TerritoryModel, SkillCostsHoursAndSuppressions) {
    TerritoryWorld w;
    w.proxy->TryGetTerritoryInfo(0);
    auto skill = w.proxy->TryGetSkillInfo(1);
    ASSERT_TRUE(skill);
    ASSERT_TRUE(skill->GetNextLevelCost());
    // At level 0 the next cost is the first entry of the SkillCost column, 1:103:100, and the
    // hours are the first entry of Condition, 0.
    EXPECT_EQ(skill->GetNextLevelCost()->count, 100u);
    EXPECT_EQ(skill->GetNextLevelRequireHours(), 0u);
    // Level 2 is the top of the two in the table. Past it the cost is null and the hours are 0, so
    // callers must test the cost before using it.
    skill->skillLevel = 2;
    EXPECT_EQ(skill->GetNextLevelCost(), nullptr);
    EXPECT_EQ(skill->GetNextLevelRequireHours(), 0u);
    EXPECT_FALSE(w.proxy->UpdateTerritorySkillLevel(9, 1)) << "no such skill";
    // Minutes round down to whole hours: 119 / 60 gives 1, where rounding to the nearest would
    // give 2.
    w.game->SetBaseRes(Zel::Game::EBaseResType::TerritoryPatrolTotalMinutes, 119);
    EXPECT_EQ(w.proxy->GetTotalPatrolHour(), 1u);
    EXPECT_EQ(w.proxy->GetRemainSuppressTimes(), 0u) << "no VIP row: none left";
}

TEST(TerritoryModel, PatrolHeroOrderAndRecyclingLeavesPatrollersOut) {
    TerritoryWorld w;
    using Zel::Hero::Model::HeroInfo;
    auto a = std::make_shared<HeroInfo>(105, 10, 0);
    auto b = std::make_shared<HeroInfo>(104, 12, 0);
    auto c = std::make_shared<HeroInfo>(103, 10, 0);
    // A negative result puts the first argument ahead. Level 12 beats level 10, and between two
    // heroes of level 10, id 103 goes before 105.
    EXPECT_LT(TerritoryProxy::CustomSortPatrolHeroList(*b, *a), 0) << "the higher level first";
    EXPECT_LT(TerritoryProxy::CustomSortPatrolHeroList(*c, *a), 0) << "then the lower id";
    EXPECT_EQ(TerritoryProxy::CustomSortPatrolHeroList(*a, *a), 0);
    w.Record(1, {TerritoryWorld::Chapter(1, 105, TerritoryWorld::ServerNow, TerritoryWorld::ServerNow + 60)});
    // The proxy is not passed in, yet hero 105 is dropped because the record above has it
    // patrolling manor 1.
    auto left = Zel::Recycle::RecycleUtil::GetTargetHeroInfoList({a, b, c});
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->TemplateId(), 104u);
    EXPECT_EQ(left[1]->TemplateId(), 103u);
}

}  // namespace
