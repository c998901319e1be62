/*
 * Builds a running client for team raid tests and plays the server's part towards it. The
 * constructor sets up the player, adds the raid proxy and controller to the root and steps the
 * client, so a test starts with them in place. Messages are built from the inside out: Member
 * fills a Room, a Room fills a Notice, and Notify sends it through Deliver, which posts to the hub
 * and then steps once. What the client did in answer is read back from its sent requests, the
 * collected chat lines or the confirm dialog.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/team/TeamBattleController.h"
#include "battle/team/TeamBattleData.h"
#include "battle/team/TeamBattleProxy.h"
#include "engine/Resources.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/teamraid/RegisterTeamRaidViews.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/alert/SelectView.h"

namespace TeamRaidTest {

namespace P = Zel::Protocol;
using Zel::TeamBattle::Controller::TeamBattleController;
using Zel::TeamBattle::Model::TeamBattleProxy;

constexpr uint64_t Me = 900;

// A client over the raid table of content/, the player (character 900, level 12) on server time, and the
// raid's model and controller.
struct TeamRaidWorld : TestSupport::ClientViewWorld<TeamRaidWorld> {
    TeamBattleProxy* raid = nullptr;
    TeamBattleController* controller = nullptr;
    // Filled by the handler the constructor adds, in the order the texts arrive; the handler's
    // bool argument is dropped.
    std::vector<std::string> chat;

    static constexpr uint32_t ServerNow = 1'800'000'000;

    TeamRaidWorld() : ClientViewWorld("") {
        Zel::TeamBattle::View::RegisterTeamRaidViews();
        game->playerInfo()->charId = Me;
        game->playerInfo()->nationalID = 2;
        raid = root->AddComponent<TeamBattleProxy>();
        controller = root->AddComponent<TeamBattleController>();
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        // The handler is registered under this world's address, and the destructor removes it by
        // the same key.
        raid->addTeamChatHandler.Add(this, [this](std::string text, bool) { chat.push_back(text); });
        Step(0.0);
        Step();
    }
    // This body runs before the members and the base class are destroyed, so the handler goes
    // while the vector it writes to still exists.
    ~TeamRaidWorld() { raid->addTeamChatHandler.Remove(this); }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // The message is copied into a new shared object, so a test may change its own message
        // afterwards and deliver it again.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }

    template <class T>
    size_t Count() const {
        return Sent<T>().size();
    }
    std::vector<P::RaidTeamOpt> Opts() const {
        std::vector<P::RaidTeamOpt> out;
        for (const auto& m : Sent<P::CLIENT2LOBBYOptRaidTeamReq>()) out.push_back(m->opt());
        return out;
    }

    // The photo is also the index of the member's single hero: Member(7, 102) is named "m7" and
    // has photo 102 and hero 102.
    static P::ClientRaidTeamInfo Member(uint64_t id, uint32_t photo = 101, uint64_t power = 1000) {
        P::ClientRaidTeamInfo m;
        m.set_charid(id);
        m.set_charname("m" + std::to_string(id));
        m.set_photo(photo);
        m.set_charlevel(10);
        m.set_effect(power);
        m.set_viplevel(0);
        m.set_guildname("");
        m.set_bsend(false);
        m.set_receive(0);
        m.set_logintime(0);
        m.set_nationalid(5);
        auto* hero = m.add_hero();
        hero->set_heroindex(photo);
        hero->set_isfashion(0);
        hero->set_evolutionlevel(2);
        hero->set_forcelevel(0);
        hero->set_position(0);
        return m;
    }
    // A room of raid `index` led by `leader` with these members (in order).
    static P::ClientRaidTeamArmy Room(uint64_t leader, std::vector<uint64_t> members, uint32_t index = 1,
                                      P::RaidTeamStatus status = P::RTS_READY) {
        P::ClientRaidTeamArmy a;
        // The leader is not added to the players by itself; a caller that wants the leader in the
        // room lists that id among the members too.
        a.set_leaderid(leader);
        for (uint64_t id : members) *a.add_player() = Member(id);
        a.set_status(status);
        a.set_index(index);
        a.set_count(0);
        a.set_maxhealth(5000);
        a.set_needtime(10);
        a.set_monsterindex(3004);
        // The end lies 10 seconds after the fixed server time, in step with the needed time of 10
        // set above.
        a.set_endtime(ServerNow + 10);
        return a;
    }
    static P::LOBBY2CLIENTRaidTeamNtf Notice(P::RaidTeamNtf opt, const P::ClientRaidTeamArmy& team,
                                             uint64_t charId, uint64_t dst = 0) {
        P::LOBBY2CLIENTRaidTeamNtf n;
        n.set_ret(0);
        *n.mutable_team() = team;
        n.set_attackcount(3);
        n.set_opt(opt);
        n.set_charid(charId);
        n.set_dstcharid(dst);
        n.set_timer(5);
        return n;
    }
    void Notify(const P::LOBBY2CLIENTRaidTeamNtf& n) { Deliver(P::LOBBY2CLIENT_RAID_TEAM_NTF, n); }

    // An empty string can mean that no dialog is open or that its content is empty; the result of
    // Confirm tells the two apart.
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }
    // Confirms the open confirm dialog; false when none is open.
    bool Confirm() {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        if (!select)
            return false;
        select->Confirm();
        Step();
        return true;
    }
};

}  // namespace TeamRaidTest
