// The cross-server guild's model: its tables, the member order, joins, job changes, expulsions and the
// leadership hand-over, and the application list.
#include <gtest/gtest.h>

#include "crossserver/serverguild/ServerGuildData.h"
#include "crossserver/serverguild/ServerGuildLimitData.h"
#include "tests/crossserver/CrossServerWorld.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuild::Model::ServerGuildData;
using Zel::ServerGuild::Model::ServerGuildLimitData;
using Zel::ServerGuild::Model::ServerGuildMemberInfo;

std::vector<uint64_t> Ids(const ServerGuildProxy& p) {
    std::vector<uint64_t> ids;
    for (const auto& m : p.memberInfoList) ids.push_back(m->charID);
    return ids;
}

TEST(ServerGuildModel, TablesGiveTheirRowsAndTheTopJobAndMissingRowsAreNull) {
    CrossServerWorld w;
    ASSERT_TRUE(ServerGuildData::GetServerGuildData(2));
    EXPECT_EQ(ServerGuildData::GetServerGuildData(2)->numLimit, 5u);
    EXPECT_EQ(ServerGuildData::GetServerGuildData(2)->gold, 2000u);
    auto second = ServerGuildLimitData::GetServerGuildData(2);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->serverGuildInvite);
    EXPECT_FALSE(second->serverGuildPost);
    EXPECT_TRUE(second->serverGuildPromote_2);
    EXPECT_EQ(second->nameWords, 19383051u);
    EXPECT_EQ(ServerGuildLimitData::TopJobLevel(), 3u);
    w.InGuild(9, {}, 7);
    EXPECT_FALSE(w.guild->myServerGuildInfo->Data());
    EXPECT_FALSE(w.guild->myServerGuildInfo->LimitData());
}

TEST(ServerGuildModel, MembersSortMeFirstThenOnlineThenJobLevelAndPower) {
    CrossServerWorld w;
    const uint32_t now = CrossServerWorld::Noon;
    w.InGuild(1, {
                     CrossServerWorld::GuildMember(5, 3, 50, 9000, now - 10),  // the leader, offline
                     CrossServerWorld::GuildMember(6, 1, 40, 100),
                     CrossServerWorld::GuildMember(7, 2, 10, 100),
                     CrossServerWorld::GuildMember(8, 1, 40, 500),
                     CrossServerWorld::GuildMember(CrossServerWorld::Me, 1, 1, 1, now - 99),
                     CrossServerWorld::GuildMember(9, 1, 45, 1),
                 });
    EXPECT_EQ(Ids(*w.guild), (std::vector<uint64_t>{CrossServerWorld::Me, 7, 9, 8, 6, 5}));
    EXPECT_EQ(w.guild->memberInfoList[0]->time, 99) << "offline seconds worked out when built";
    EXPECT_EQ(w.guild->memberInfoList[1]->time, 0);
    const ServerGuildMemberInfo& me = *w.guild->memberInfoList[0];
    EXPECT_FALSE(ServerGuildProxy::CompareMembersInfo(me, me));
    // Two offline members alike but for how long they have been away compare equal.
    ServerGuildMemberInfo a(CrossServerWorld::GuildMember(1, 1, 5, 5, now - 5), now);
    ServerGuildMemberInfo b(CrossServerWorld::GuildMember(2, 1, 5, 5, now - 500), now);
    EXPECT_FALSE(ServerGuildProxy::CompareMembersInfo(a, b));
    EXPECT_FALSE(ServerGuildProxy::CompareMembersInfo(b, a));
}

TEST(ServerGuildModel, ExpellingLowersTheCountOnceAndJoinsAddOnlyTheNewMembers) {
    CrossServerWorld w;
    w.InGuild(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3), CrossServerWorld::GuildMember(5, 1),
                  CrossServerWorld::GuildMember(6, 1)});
    std::vector<std::pair<bool, uint64_t>> changes;
    int counts = 0;
    size_t added = 0;
    w.guild->refreshMemberInfoList.Add(&changes, [&](ServerGuildProxy::MemberPtr m, uint64_t id) {
        changes.emplace_back(m != nullptr, id);
    });
    w.guild->refreshMemberCountDelegate.Add(&counts, [&] { ++counts; });
    w.guild->addMemberInfoList.Add(
        &added, [&](const std::vector<ServerGuildProxy::MemberPtr>& list) { added = list.size(); });
    w.guild->RefreshMemberInfosList(5, 0, nullptr);
    w.guild->RefreshMemberInfosList(5, 0, nullptr);
    EXPECT_EQ(w.guild->myServerGuildInfo->membersCount, 2u);
    EXPECT_EQ(Ids(*w.guild), (std::vector<uint64_t>{CrossServerWorld::Me, 6}));
    EXPECT_EQ(changes, (std::vector<std::pair<bool, uint64_t>>{{false, 5}}));
    EXPECT_EQ(counts, 1);
    w.guild->RefreshMemberInfosList(6, 2, nullptr);
    EXPECT_EQ(w.guild->memberInfoList[1]->jobLv, 2u);
    ASSERT_TRUE(w.guild->memberInfoList[1]->LimitData());
    EXPECT_EQ(w.guild->memberInfoList[1]->LimitData()->level, 2u);
    EXPECT_EQ(changes.back(), std::make_pair(true, uint64_t{6}));
    EXPECT_EQ(w.guild->GetJobNumByJobLv(2), 1u);
    auto joiner = CrossServerWorld::GuildMember(8, 1, 99);
    w.guild->AddMemberInfoList({&joiner});
    EXPECT_EQ(added, 1u);
    EXPECT_EQ(w.guild->myServerGuildInfo->membersCount, 3u);
    EXPECT_EQ(Ids(*w.guild), (std::vector<uint64_t>{CrossServerWorld::Me, 6, 8}));
    EXPECT_EQ(counts, 2);
}

TEST(ServerGuildModel, AHandOverChangesBothJobsAndKeepsCountAndOrder) {
    CrossServerWorld w;
    w.InGuild(3, {CrossServerWorld::GuildMember(CrossServerWorld::Me, 3), CrossServerWorld::GuildMember(5, 2),
                  CrossServerWorld::GuildMember(6, 1, 80)});
    int leaderChanges = 0;
    w.guild->refreshMemberLeaderInfoList.Add(&leaderChanges, [&] { ++leaderChanges; });
    P::CenterGuildLeaderReplace replace;
    replace.set_self_job_lv(1);
    replace.set_leader_name("p6");
    replace.set_leader_server_name("s9");
    w.guild->RefreshMemberInfosList(6, 3, &replace);
    EXPECT_EQ(Ids(*w.guild), (std::vector<uint64_t>{CrossServerWorld::Me, 5, 6}));
    EXPECT_EQ(w.guild->memberInfoList[2]->jobLv, 3u);
    EXPECT_EQ(w.guild->memberInfoList[0]->jobLv, 1u);
    const auto& mine = *w.guild->myServerGuildInfo;
    EXPECT_EQ(mine.jobLevel, 1u);
    EXPECT_EQ(mine.leaderName, "p6");
    EXPECT_EQ(mine.leaderServerName, "s9");
    ASSERT_TRUE(mine.LimitData());
    EXPECT_FALSE(mine.LimitData()->serverGuildInvite);
    EXPECT_EQ(mine.membersCount, 3u);
    EXPECT_EQ(leaderChanges, 1);
}

TEST(ServerGuildModel, AnApplicationAnsweredLeavesTheListAndAnUnknownOneStillFires) {
    CrossServerWorld w;
    EXPECT_EQ(w.guild->GetJobNumByJobLv(2), 0u);
    google::protobuf::RepeatedPtrField<P::PlayerSynopsis> applicants;
    *applicants.Add() = CrossServerWorld::Player(11);
    *applicants.Add() = CrossServerWorld::Player(12, 44, 777);
    int reminders = 0;
    std::vector<std::pair<uint64_t, bool>> answered;
    w.guild->refreshManagerBtnReminderDelegate.Add(&reminders, [&] { ++reminders; });
    w.guild->refreshApplyInfoListHandler.Add(
        &answered, [&](uint64_t id, bool agree) { answered.emplace_back(id, agree); });
    w.guild->SetApplyInfoList(applicants);
    ASSERT_EQ(w.guild->applyInfoList.size(), 2u);
    EXPECT_EQ(w.guild->applyInfoList[1].effect, 777u);
    EXPECT_EQ(w.guild->applyInfoList[1].level, 44u);
    w.guild->RefreshApplyInfosList(11, true);
    w.guild->RefreshApplyInfosList(99, false);
    EXPECT_EQ(w.guild->applyInfoList.size(), 1u);
    EXPECT_EQ(answered, (std::vector<std::pair<uint64_t, bool>>{{11, true}, {99, false}}));
    EXPECT_EQ(reminders, 3);
    w.guild->RefreshAllApplyInfosList();
    EXPECT_TRUE(w.guild->applyInfoList.empty());
    EXPECT_EQ(reminders, 4);
}

}  // namespace
