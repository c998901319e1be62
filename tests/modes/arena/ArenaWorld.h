/*
 * Builds a client world for arena and crusade tests and plays the server's part in it. The
 * constructor puts the config tables into memory, fills in the player, adds the arena components
 * and then picks up the proxies and controllers that tests inspect. After that, a test feeds in
 * server replies: the reply helpers build a protobuf message and pass it to Deliver, which sends
 * it through the hub under its command name and runs a Step. Assertions made after a helper
 * returns therefore see the state after that Step.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/arena/ArenaController.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/arena/RegisterArenaViews.h"
#include "modes/crusade/CrusadeController.h"
#include "modes/crusade/CrusadeProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace ArenaTest {

namespace P = Zel::Protocol;
using Zel::Arena::Controller::ArenaController;
using Zel::Arena::Model::ArenaProxy;
using Zel::Crusade::Controller::CrusadeController;
using Zel::Crusade::Model::CrusadeProxy;

// Three score chests of 10, 30 and 60 points and a fifth after a gap (never reached); six VIP-0 purchases
// priced 1, 2, 4; five reset prices; rank brackets 1 | 2 | 3 | 4-10 | 11-100, closed by 1000.
inline constexpr const char* kScoreTable =
    "order,record,reward\n1,10,1:103:100\n2,30,1:104:20\n3,60,1:103:300\n5,90,1:103:900\n";
// RankID is the last rank of a bracket, so rank 57 is past 10 and belongs to the row of 100, with
// reward 1:104:20.
inline constexpr const char* kRankTable =
    "RankID,RewardRes,RankReward\n1,0,1:104:100\n2,0,1:104:80\n3,0,1:104:60\n10,0,1:104:40\n100,0,1:104:20\n"
    "1000,0,1:104:10\n";
inline constexpr const char* kVipTable =
    "VipLv,PvpResetJoinMax,ArenaBuyLimit,ArenaRefreshBuyLimit,CrusadeCountMax\n0,2,2,1,2\n1,3,4,2,3\n";
// Commas separate columns, so a list inside RefreshValue uses semicolons: row 71 holds the three
// values 1, 2 and 4.
inline constexpr const char* kRefreshTable = "RefreshType,RefreshValue\n16,20;50\n71,1;2;4\n72,3\n8,0;1\n";

// A client over the arena and crusade tables of the test (the crusade's rows are content's own unless a test
// puts its own), the player (character 900) on server time, and the arena's and crusade's models and
// controllers.
struct ArenaWorld : TestSupport::ClientViewWorld<ArenaWorld> {
    Zel::Game::GameController* gc = nullptr;
    ArenaProxy* proxy = nullptr;
    // Hides the base class member of the same name, which stays reachable through gc.
    ArenaController* controller = nullptr;
    CrusadeProxy* crusade = nullptr;
    CrusadeController* crusadeController = nullptr;

    // Fixed, so that time-dependent results do not vary with the clock of the machine.
    static constexpr uint32_t ServerNow = 1'800'000'000;

    // A null crusadeTable leaves config/crusade untouched. The base member has to be named with
    // its class, because plain controller would mean the ArenaController pointer declared here.
    explicit ArenaWorld(const char* crusadeTable = nullptr)
        : ClientViewWorld(""), gc(ClientViewWorld::controller) {
        Zel::Arena::RegisterArenaViews();
        memory->Put("config/arenareward", kScoreTable);
        memory->Put("config/rankreward", kRankTable);
        memory->Put("config/vip", kVipTable);
        memory->Put("config/refresh", kRefreshTable);
        if (crusadeTable)
            memory->Put("config/crusade", crusadeTable);
        game->playerInfo()->charId = 900;
        game->playerInfo()->playerName = "Ann";
        Zel::Arena::AddArenaComponents(root);
        // The pointers are fetched only after AddArenaComponents has run; the world keeps them
        // without owning them.
        proxy = ArenaProxy::Instance();
        controller = ArenaController::Instance();
        crusade = CrusadeProxy::Instance();
        crusadeController = CrusadeController::Instance();
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
        Step(0.0);
        Step();
    }

    // The message is copied into a shared_ptr, so the caller may change or reuse its own
    // afterwards. Nothing here checks that T is the type belonging to cmd; the caller must pair
    // them correctly.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }
    // A notification without a body, as a broken server frame gives.
    void DeliverEmpty(P::PacketDef cmd) {
        hub->SendNotification(Zel::Net::CommandName(cmd), nullptr);
        Step();
    }

    // Every player built here has charid 7000, distinct from the client's own 900, so opponents
    // differ by name and not by id. Hero template ids count up from 31010201: the default of three
    // ends at 31010203, and zero leaves the hero list empty.
    static P::ClientBattlePlayer Player(const std::string& name, uint32_t heroes = 3) {
        P::ClientBattlePlayer p;
        p.set_charid(7000);
        p.set_charname(name);
        p.set_charlevel(20);
        p.set_photo(31010201);
        p.set_effect(0);
        p.set_viplevel(1);
        p.set_position(0);
        p.set_isrobot(1);
        p.set_effect64(12345);
        for (uint32_t k = 0; k < heroes; ++k) {
            auto* h = p.add_hero();
            h->set_templateid(31010201 + k);
            h->set_level(10);
            h->set_evolutionlevel(0);
            h->set_forcelevel(0);
            h->set_effect(100);
        }
        return p;
    }
    static P::ClientArenaOpponent Opponent(const std::string& name, uint32_t rank) {
        P::ClientArenaOpponent o;
        o.set_rank(rank);
        o.set_totalwin(0);
        *o.mutable_battle_player() = Player(name);
        return o;
    }
    // A nonzero ret sends the code alone and ignores the other arguments. On success opponents are
    // ranked by position from 1, whatever rank the player has: {"A", "B"} gives A rank 1 and B
    // rank 2.
    void ArenaInfoReply(uint32_t ret, uint32_t rank, uint32_t best, std::vector<uint32_t> formation,
                        std::vector<std::string> opponents) {
        P::LOBBY2CLIENT_GetArenaInfo_Ret msg;
        msg.set_ret(ret);
        if (ret == 0) {
            msg.set_rank(rank);
            msg.set_bestrank(best);
            for (uint32_t id : formation) msg.add_formation(id);
            for (size_t k = 0; k < opponents.size(); ++k)
                *msg.add_opponentlist() = Opponent(opponents[k], static_cast<uint32_t>(k + 1));
        }
        Deliver(P::LOBBY2CLIENT_GET_ARENAINFO_RET, msg);
    }
    // Unlike ArenaInfoReply, this fills in every field even when ret is nonzero, so a test can
    // check that a failed result carrying a win and 5 coindiamond is handled by its code.
    void ArenaResult(uint32_t ret, uint32_t newRank, uint32_t lastBest) {
        P::LOBBY2CLIENT_ChallengeArenaReward msg;
        msg.set_ret(ret);
        msg.set_newrank(newRank);
        msg.set_lastbestrank(lastBest);
        msg.set_coindiamond(5);
        msg.set_iswin(true);
        msg.set_isskip(0);
        Deliver(P::LOBBY2CLIENT_CHALLENGE_ARENA_REWARD, msg);
    }
    // Looked up by path on each call, so the result reflects the UI at that moment and not an
    // earlier one.
    Zel::UI::SelectView* Select() const { return ui->Get<Zel::UI::SelectView>("ui/alert/select_view"); }
};

}  // namespace ArenaTest
