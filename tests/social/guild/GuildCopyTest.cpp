/*
 * Plays guild raid fights, chest claims, resets and the return from battle in a GuildRaidWorld.
 * Server messages go in through Deliver, and the tests check the requests sent, the raid state and
 * the screens opened. The fight tests join a guild first, since raid screens need one; most then
 * deliver a map notice that sets the target raid, and start an attack that records the raid being
 * fought. What happens on the way out of battle depends on both: the raid fought and the target at
 * that moment.
 */
#include "battle/BattleResultView.h"
#include "battle/BattleStartInfo.h"
#include "engine/SceneManager.h"
#include "game/ERefershType.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidDetailView.h"
#include "social/guild/GuildRaidMainView.h"
#include "tests/social/guild/GuildRaidWorld.h"
#include "ui/alert/SelectView.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace GuildRaidTest {
namespace {

using Zel::Game::ERefershType;

// Pairs are monster_id and hp_per, kept in the order given. The first number may be a slot index
// or a monster id, so {0, 300} means slot 0 with 300 hit points left.
google::protobuf::RepeatedPtrField<P::GuildMapMonster> Monsters(
    std::vector<std::pair<uint32_t, uint32_t>> records) {
    google::protobuf::RepeatedPtrField<P::GuildMapMonster> list;
    for (const auto& [id, hp] : records) {
        P::GuildMapMonster* m = list.Add();
        m->set_monster_id(id);
        m->set_hp_per(hp);
    }
    return list;
}

// A slot without a monster holds a null pointer. Turning it into -1 lets one list of floats
// describe both living monsters and gaps.
float HpOf(const std::shared_ptr<Zel::Battle::Model::BattleSoldierInfo>& s) {
    return s ? s->Hp() : -1.0f;
}

// Checks how StartBattle merges saved records into the map's wave. No records at all means a fresh
// wave, but once a single record exists, a monster without one is left out instead of standing at
// full strength.
TEST(GuildCopy, AnAttackFightsTheWaveAtTheHitPointsTheServerSaved) {
    // Map 802: slot 0 monster 7101, slot 1 empty, slot 2 monster 7102, slot 3 monster 12.
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> records;
        std::vector<float> hp;  // per slot; -1 for no monster
    };
    // In the second row slot 0 keeps 300, slot 2 is saved as 0 and drops out, and slot 3 keeps 20.
    // In the third row 12 is too large for a slot and finds monster 12 in slot 3, while 0 is still
    // read as a slot and gives 999, below that monster's maximum of 1210.
    const std::vector<Case> cases = {
        {"NoRecordsFightsEveryoneAtFullStrength", {}, {1210, -1, 660, 330}},
        {"SlotRecordsGiveTheHitPointsLeftAndZeroIsDead", {{0, 300}, {2, 0}, {3, 20}}, {300, -1, -1, 20}},
        {"AnIdOfElevenOrMoreMatchesTheMonsterInAnySlot", {{12, 50}, {0, 999}}, {999, -1, -1, 50}},
        {"ASlotRecordMatchesOnlyItsSlot", {{3, 70}}, {-1, -1, -1, 70}},
        {"MoreThanTheMaximumIsCut", {{0, 5000}}, {1210, -1, -1, -1}},
    };
    // A new world per row keeps the attack count and fight state of one case out of the next.
    for (const Case& c : cases) {
        GuildRaidWorld world;
        world.JoinGuild(3, 4);
        // The request comes before the battle because it records raid 1 as the one being fought.
        world.Copy()->SendStartBattleRequest(1, 802);
        // The 2 is the attack count, which ends up in the AttackGuildMapTimes counter checked at
        // the end of the loop.
        auto start = world.Copy()->StartBattle(802, 2, Monsters(c.records), nullptr);
        ASSERT_NE(start, nullptr) << c.name;
        EXPECT_EQ(start->eMapSubType, Zel::Game::EMapSubType::Guild);
        EXPECT_EQ(start->enemyFightingCapacity(), 5000u) << "the map's recommended fighting capacity";
        // Gaps count as slots too, so the list has four entries in each case. This check is fatal
        // because the loop below indexes four slots and would read past a shorter list.
        ASSERT_EQ(start->enemySoldierInfoList.size(), 4u) << c.name;
        for (size_t slot = 0; slot < 4; ++slot)
            EXPECT_FLOAT_EQ(HpOf(start->enemySoldierInfoList[slot]), c.hp[slot])
                << c.name << " slot " << slot;
        EXPECT_EQ(world.game->GetRefreshCount(ERefershType::AttackGuildMapTimes), 2u) << "the server's count";
    }
}

// Follows map 803 from request to reply, then tries the two ways an attack can fail: no attempts
// left, which stops it before sending, and a refusal by the server.
TEST(GuildCopy, FightingNeedsAnAttackLeftAndTheReplySetsTheStageCountry) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    // The arguments are the last passed raid, the reset-back flag, the target raid and the stages
    // per raid. Here nothing is passed yet and raid 1 is the target.
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(0, false, 1, {{1, {}}}));
    world.Copy()->SendStartBattleRequest(1, 803);
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_AttackGuildMap_Req>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_AttackGuildMap_Req>()[0]->mapid(), 803u);
    EXPECT_EQ(world.controller->mCurrentFightingRaidId, 1);
    P::LOBBY2CLIENT_AttackGuildMap_Ret ret;
    ret.set_ret(0);
    ret.set_map_id(803);
    ret.set_attacked_times(1);
    world.Deliver(P::LOBBY2CLIENT_ATTACKGUILDMAP_RET, ret);
    EXPECT_EQ(world.raid->myCountryInBattle, Zel::Hero::Model::ECountry::Wu) << "the third stage";
    EXPECT_FLOAT_EQ(world.raid->myCountryAddPercentInBattle, 0.3f);
    // No attack left: nothing is sent, the purchase is offered instead.
    world.game->SetRefreshCount(ERefershType::AttackGuildMapTimes, 5);
    // With the counter at 5 the request is held back, so the number sent stays at the 1 from the
    // first attack.
    world.Copy()->SendStartBattleRequest(1, 803);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_AttackGuildMap_Req>().size(), 1u);
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::SelectView::PATH));
    // A refused attack: its word, no battle.
    P::LOBBY2CLIENT_AttackGuildMap_Ret refused;
    // A non-zero ret is a refusal, and the same number is the id of the word shown to the player.
    refused.set_ret(14448002);
    refused.set_attacked_times(5);
    world.Deliver(P::LOBBY2CLIENT_ATTACKGUILDMAP_RET, refused);
    EXPECT_EQ(world.FlyTexts().back(), GuildRaidWorld::Word(14448002));
    EXPECT_EQ(world.game->GetRefreshCount(ERefershType::AttackGuildMapTimes), 5u);
}

// Counts the main screen's calls to recompute the guild's dot.
struct GuildDotWatch {
    int told = 0;
    GuildDotWatch() {
        // The feed announces reminders by name, so other names are filtered out. Passing this as
        // the key lets the destructor find the handler again.
        Zel::UI::ReminderFeed::Get().changed.Add(this, [this](const std::string& name) {
            if (name == Zel::UI::Reminder::GuildProxy::ShowMainReminder)
                ++told;
        });
    }
    // The handler holds a pointer to this object. If it stayed in the shared feed, a later change
    // would write to a counter that no longer exists.
    ~GuildDotWatch() { Zel::UI::ReminderFeed::Get().changed.Remove(this); }
};

// Sends one notice with raid 1 cleared and raid 2 begun. The counts must be exactly 1, so telling
// a screen twice fails as much as not telling it.
TEST(GuildCopy, AMapNoticeMovesProgressAndTellsTheScreens) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    int mapInfo = 0, reminders = 0, firstClear = 0;
    std::vector<int32_t> clearReminders;
    // The address of a local serves as the handler's key. The handlers are added after JoinGuild,
    // so calls made while joining are not counted.
    world.controller->refreshMapInfoHandler.Add(&mapInfo, [&] { ++mapInfo; });
    world.controller->refreshMainReminderHandler.Add(&reminders, [&] { ++reminders; });
    world.controller->refreshFirstClearRewardReminderHandler.Add(&firstClear, [&] { ++firstClear; });
    GuildDotWatch dot;
    world.controller->refreshRaidClearReminderHandler.Add(&clearReminders,
                                                          [&](int32_t id) { clearReminders.push_back(id); });
    world.Deliver(
        P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
        GuildRaidWorld::MapInfo(1, true, 2, {{1, {{true}, {true}, {true}, {true}}}, {2, {{false, {300}}}}}));
    EXPECT_EQ(world.raid->PassedRaidId(), 1u);
    EXPECT_TRUE(world.raid->IsRaidResetBack());
    EXPECT_EQ(world.raid->CurrentTargetID(), 2u);
    // Raid 2's first stage was sent as {false, {300}}: not cleared, 300 hit points left. The
    // progress checked next is above zero although no stage of that raid is marked cleared.
    EXPECT_EQ(world.raid->TryGetRaidInfo(2)->mRaidStages[0].mEnemyCurrentHp, 300u);
    EXPECT_GT(world.raid->TryGetRaidInfo(2)->CurrentChapterProgress(), 0.0f);
    EXPECT_TRUE(world.raid->TryGetRaidInfo(1)->IsBattleCleared());
    EXPECT_EQ(mapInfo, 1);
    EXPECT_EQ(firstClear, 1);
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(dot.told, 1) << "the main screen's guild dot is told";
    // Raid 1 is in the notice as well, but the reminder names just the target, raid 2.
    EXPECT_EQ(clearReminders, std::vector<int32_t>{2});
}

TEST(GuildCopy, AChestClaimSendsStagesAndChestsCountedFromOneAndItsPrizeAsksForTheListAgain) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    // The raid id goes out unchanged, while stage and chest are indices from zero and go out plus
    // one: (5, 1, 2) becomes 5, 2, 3.
    world.Copy()->SendGetRewardsRequest(5, 1, 2);
    auto claims = world.Sent<P::CLIENT2LOBBYGetPrizeReq>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->choose(), P::ePrizeGet_GuildMapReward);
    EXPECT_EQ(claims[0]->para(), 5u);
    EXPECT_EQ(claims[0]->para2(), 2u);
    EXPECT_EQ(claims[0]->para3(), 3u);
    std::vector<int32_t> clearReminders;
    world.controller->refreshRaidClearReminderHandler.Add(&clearReminders,
                                                          [&](int32_t id) { clearReminders.push_back(id); });
    GuildDotWatch dot;
    P::LOBBY2CLIENTGetPrizeRet prize;
    prize.set_ret(0);
    prize.set_choose(P::ePrizeGet_GuildMapReward);
    // In the reply para is the raid id. The 1 comes back as the chapter of the list request and as
    // the id given to the clear reminder.
    prize.set_para(1);
    world.Deliver(P::LOBBY2CLIENT_GET_PRIZE_RET, prize);
    auto lists = world.Sent<P::CLIENT2LOBBY_GetGuildMapRewardList_Req>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->chapterid(), 1u);
    EXPECT_EQ(clearReminders, std::vector<int32_t>{1});
    EXPECT_EQ(dot.told, 1) << "the chest's prize tells the main screen's guild dot";
}

// Jobs 1 and 2 get their choice sent; 3 and 4 send nothing. Option 2 becomes chapter_back true in
// the request.
TEST(GuildCopy, OnlyTheLeaderOrADeputySendsTheResetChoice) {
    for (uint32_t position : {1u, 2u, 3u, 4u}) {
        GuildRaidWorld world;
        world.JoinGuild(3, position);
        world.Copy()->SendRaidResetOption(2);
        auto sent = world.Sent<P::CLIENT2LOBBY_ResetGuildMapType_Req>();
        ASSERT_EQ(sent.size(), position <= 2 ? 1u : 0u) << "job " << position;
        if (!sent.empty()) {
            EXPECT_TRUE(sent[0]->chapter_back());
        }
    }
    // This world joins no guild, and the reply still sets the flag and shows its word.
    GuildRaidWorld world;
    P::LOBBY2CLIENT_ResetGuildMapType_Ret ret;
    ret.set_ret(0);
    ret.set_chapter_back(true);
    world.Deliver(P::LOBBY2CLIENT_RESETGUILDMAPTYPE_RET, ret);
    EXPECT_TRUE(world.raid->IsRaidResetBack());
    EXPECT_EQ(world.FlyTexts().back(), GuildRaidWorld::Word(14450902));
}

TEST(GuildCopy, ARefusedResultAsksToConfirmAndTheConfirmRestartsTheGame) {
    GuildRaidWorld world;
    int startScenes = 0;
    // Scene 0 is replaced by a counter, so a restart can be seen without loading a real scene.
    Engine::SceneManager::Register(0, "start", [&startScenes] { ++startScenes; });
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(0, false, 1, {{1, {{false, {500}}}}}));
    world.Copy()->SendStartBattleRequest(1, 801);
    // Counted just before the refusal, so texts that flew earlier do not matter.
    const size_t flown = world.FlyTexts().size();
    P::LOBBY2CLIENT_AttackGuildMapResult_Ret refused;
    refused.set_ret(16000001);
    world.Deliver(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET, refused);
    EXPECT_EQ(world.FlyTexts().size(), flown) << "the word is the dialog's, not a flying text";
    auto* dialog = world.ui->Get<Zel::UI::SelectView>(Zel::UI::SelectView::PATH);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "");
    EXPECT_EQ(dialog->content, GuildRaidWorld::Word(16000001));
    EXPECT_FALSE(dialog->HasCancel());
    // The Ref turns false once its object is destroyed, which the raw pointer in world.root cannot
    // show.
    Engine::Ref<Engine::SceneObject> root(world.root);
    dialog->Confirm();
    world.Step(0.1);
    EXPECT_EQ(startScenes, 1);
    EXPECT_FALSE(root) << "the persistent root with every singleton is gone";
    if (!root)
        world.root = nullptr;  // the restart destroyed it; the world must not destroy it again
}

// The target is still raid 1 when the fight ends, so leaving opens the list and raid 1's chapter
// too.
TEST(GuildCopy, TheReturnFromARaidFightOpensTheRaidListAndTheTargetsChapter) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(0, false, 1, {{1, {{false, {500}}}}}));
    world.Copy()->SendStartBattleRequest(1, 801);
    P::LOBBY2CLIENT_AttackGuildMapResult_Ret accepted;
    accepted.set_ret(0);
    world.Deliver(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET, accepted);
    EXPECT_FALSE(world.ui->IsOpening(Zel::UI::SelectView::PATH));
    Zel::Battle::View::BattleResultView::Outcome outcome;
    // The Guild sub-type is what leads the exit to the raid screens.
    outcome.subType = Zel::Game::EMapSubType::Guild;
    EXPECT_TRUE(Zel::Battle::View::BattleResultView::OpenExitBattleView(outcome));
    EXPECT_TRUE(world.ui->IsOpening(Zel::Guild::View::GuildRaidMainView::PATH));
    auto* detail =
        world.ui->Get<Zel::Guild::View::GuildRaidDetailView>(Zel::Guild::View::GuildRaidDetailView::PATH);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->mInfo, world.raid->CurrentBattleInfo());
}

TEST(GuildCopy, ReturningAfterTheTargetMovedOnShowsTheUnlockInsteadOfTheChapter) {
    GuildRaidWorld world;
    world.JoinGuild(3, 4);
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF, GuildRaidWorld::MapInfo(0, false, 1, {{1, {}}}));
    world.Copy()->SendStartBattleRequest(1, 804);
    // Raid 1 is cleared and the target moves to 2 while the fight in raid 1 is still the current
    // one. That mismatch makes the return mark the unlock and stop at the list.
    world.Deliver(P::LOBBY2CLIENT_GUILDMAPINFO_NTF,
                  GuildRaidWorld::MapInfo(1, false, 2, {{1, {{true}, {true}, {true}, {true}}}, {2, {}}}));
    EXPECT_TRUE(world.Copy()->OpenHomeUIViewsWhenLeavingBattle());
    EXPECT_TRUE(world.controller->mNewRaidUnlock);
    EXPECT_TRUE(world.ui->IsOpening(Zel::Guild::View::GuildRaidMainView::PATH));
    EXPECT_FALSE(world.ui->IsOpening(Zel::Guild::View::GuildRaidDetailView::PATH));
    // Without a guild there is nothing to return to.
    world.guild->SetMyGuildInfo(nullptr);
    // False tells the caller that no guild screen was opened.
    EXPECT_FALSE(world.Copy()->OpenHomeUIViewsWhenLeavingBattle());
}

}  // namespace
}  // namespace GuildRaidTest
