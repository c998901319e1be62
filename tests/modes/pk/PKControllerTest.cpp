// The friend duel: one request per challenge, the reply's handler only while one waits, the battle it
// starts and the refusals.
#include <gtest/gtest.h>

#include "battle/BattleStartInfo.h"
#include "game/EMapSubType.h"
#include "game/IBattleEntry.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "social/friend/FriendInfoView.h"
#include "tests/modes/officialrank/SideEventWorld.h"

namespace {

using namespace SideEventTest;

// The hub is asked for an observer of the reply's command, so the tests see the wait from outside
// the controller.
bool HandlerRegistered(SideEventWorld& w) {
    return w.hub->HasObserver(Zel::Net::CommandName(P::LOBBY2CLIENT_GETPKBATTLEPLAYER_RET));
}

// The position is the player's official rank, from which the battle's rank bonuses are worked out;
// the other fields are the same for each player but for the id and the name made from it.
P::ClientBattlePlayer Side(uint64_t id, uint32_t position) {
    P::ClientBattlePlayer p;
    p.set_charid(id);
    p.set_charname("P" + std::to_string(id));
    p.set_charlevel(20);
    p.set_photo(101);
    p.set_effect(0);
    p.set_viplevel(0);
    p.set_position(position);
    p.set_isrobot(0);
    auto* h = p.add_hero();
    h->set_templateid(101);
    h->set_level(10);
    h->set_evolutionlevel(0);
    h->set_forcelevel(0);
    h->set_effect(100);
    return p;
}

// Takes the battle a set-up asks for, without loading anything.
struct RecordingEntry final : Zel::Game::IBattleEntry {
    // Stays null until a battle is asked for, which is how a test tells that none was started.
    std::shared_ptr<Zel::Battle::Model::BattleStartInfo> got;
    // The callback is dropped without being called, so the set-up goes no further than handing
    // over its info.
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>& info,
                    std::function<void()>) override {
        got = info;
    }
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle";
    }
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo& info) const override {
        return info.eMapSubType;
    }
};

// The two players are filled in only on success: 900 with rank 4 is the player's own side, 901
// with rank 1 the friend.
void Reply(SideEventWorld& w, uint32_t ret) {
    P::LOBBY2CLIENT_GetPKBattlePlayer_Ret msg;
    msg.set_ret(ret);
    if (ret == 0) {
        *msg.mutable_battle_player() = Side(900, 4);
        *msg.mutable_enemy_player() = Side(901, 1);
    }
    w.Deliver(P::LOBBY2CLIENT_GETPKBATTLEPLAYER_RET, msg);
}

TEST(PKController, TwoQuickChallengesSendOneRequestAndTheHandlerLivesOnlyWhileOneWaits) {
    SideEventWorld w;
    EXPECT_FALSE(HandlerRegistered(w));
    w.pk->Kill(901);
    // The challenge to 902 is dropped, not queued: 901's is still waiting, and the one request
    // sent names 901.
    w.pk->Kill(902);
    auto sent = w.Sent<P::CLIENT2LOBBY_GetPKBattlePlayer_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->charid(), 901u);
    EXPECT_TRUE(HandlerRegistered(w));
    Reply(w, 0);
    EXPECT_FALSE(HandlerRegistered(w));
    EXPECT_FALSE(w.pk->IsKilling());
}

TEST(PKController, AGrantedDuelFightsOnTheDuelMapWithBothRanks) {
    SideEventWorld w;
    // The map id has to be in place before Reply, because the battle is set up while the reply is
    // handled.
    Zel::Game::GameData::GetGameData().pkMapID = 950000010;
    auto entry = std::make_shared<RecordingEntry>();
    Zel::Game::GameController::SetBattleEntry(entry);
    w.pk->Kill(901);
    Reply(w, 0);
    // The entry is a static hook, so it is taken back before the checks; a failing ASSERT would
    // otherwise leave it set for later tests. The local pointer keeps the recorded info alive.
    Zel::Game::GameController::SetBattleEntry(nullptr);
    const auto& start = entry->got;
    ASSERT_TRUE(start);
    EXPECT_EQ(start->eMapSubType, Zel::Game::EMapSubType::PK);
    // Ranks add up: rank 1 gives 200 HP and rank 4 gives 30, while ranks 2 and 3 give none, so 200
    // + 30 = 230.
    EXPECT_EQ(start->myOfficialRankPDValue.baseHp, 230) << "ranks 1..4 of the player's own side";
    EXPECT_EQ(start->enemyOfficialRankPDValue.baseHp, 200) << "rank 1 of the friend";
}

TEST(PKController, ARefusalFliesItsWordAndANewChallengeGoesOutAtOnce) {
    SideEventWorld w;
    w.pk->Kill(901);
    Reply(w, 13360013);
    // The reply's code is itself the id of the word shown.
    EXPECT_EQ(w.FlyTexts().back(), w.Word(13360013));
    EXPECT_FALSE(w.controller->BattleStartInfo());
    w.pk->Kill(901);
    // Both challenges count here: the second goes out only because the refusal ended the first
    // one's wait.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetPKBattlePlayer_Req>().size(), 2u);
}

TEST(PKController, AReconnectionEndsTheWaitForALostReply) {
    SideEventWorld w;
    w.pk->Kill(901);
    // The character info that arrives on a login stands for the reconnection. Its content is
    // empty; its arrival alone ends the wait.
    w.controller->charInfoModelsHandler.Invoke(P::LOBBY2CLIENT_CharInfo());
    EXPECT_FALSE(HandlerRegistered(w));
    w.pk->Kill(901);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetPKBattlePlayer_Req>().size(), 2u);
}

TEST(PKController, TheFriendCardsBattleButtonChallengesTheShownPlayer) {
    SideEventWorld w;
    // The hook is checked first, as an empty one could not be called on the next line.
    ASSERT_TRUE(Zel::Friend::View::FriendInfoView::startDuel);
    Zel::Friend::View::FriendInfoView::startDuel(777);
    auto sent = w.Sent<P::CLIENT2LOBBY_GetPKBattlePlayer_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->charid(), 777u);
}

}  // namespace
