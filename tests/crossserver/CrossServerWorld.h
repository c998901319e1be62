/*
 * Runs the cross-server features in one in-process client, so that tests can play the server's
 * part. The constructor lays the config tables into the memory provider, adds a proxy and a
 * controller for each feature to the root object and sets up the local player. The static builders
 * fill protobuf messages from a few arguments; Players and CityList wrap such messages in a packet
 * and hand it to Deliver, which posts it on the hub and advances a step. InGuild goes round the
 * hub and writes straight into the guild proxy and the player info. The settings are process-wide,
 * so each new world installs a default set of its own.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crossserver/auction/ServerGuildAuctionController.h"
#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/centercity/CenterCityController.h"
#include "crossserver/centercity/CenterCityProxy.h"
#include "crossserver/centercity/RegisterCenterCityViews.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "crossserver/serverguild/RegisterServerGuildViews.h"
#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/teamwar/RegisterTeamWarViews.h"
#include "crossserver/teamwar/ServerTeamWarController.h"
#include "crossserver/teamwar/ServerTeamWarProxy.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "protocol/proto/cross_guild.pb.h"
#include "protocol/proto/cross_war.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "social/chat/RegisterChatViews.h"
#include "social/guild/RegisterGuildViews.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace CrossServerTest {

namespace P = Zel::Protocol;
using Zel::CenterCity::Controller::CenterCityController;
using Zel::CenterCity::Model::CenterCityProxy;
using Zel::ServerGuild::Controller::ServerGuildController;
using Zel::ServerGuild::Model::ServerGuildProxy;
using Zel::ServerGuildAuction::Controller::ServerGuildAuctionController;
using Zel::ServerGuildAuction::Model::ServerGuildAuctionProxy;
using Zel::ServerGuildGodList::Controller::ServerCompareController;
using Zel::ServerGuildGodList::Model::ServerCompareProxy;
using Zel::ServerTeamWar::Controller::ServerTeamWarController;
using Zel::ServerTeamWar::Model::ServerTeamWarProxy;

// Titles at 0, 10 and 30 wins; rewards for places 2, 1 and 3 (out of order on purpose).
inline constexpr const char* kTitles =
    "id,wincount,name,property\n"
    "3,30,14836003,\n"
    "1,0,14836001,\n"
    "2,10,14836002,\n";
// The rank picks the place, not the row order: the first data row is place 2. Rewards within a
// cell are split by semicolons, so place 1 carries two (1:103:300 and 1:104:10) and the other
// places one each.
inline constexpr const char* kRankRewards =
    "id,rank,type,onlineprize\n"
    "2,2,1,1:103:200\n"
    "1,1,1,1:103:300;1:104:10\n"
    "3,3,1,1:103:100\n";
// Two pages: tab 1 holds cities 101 to 103 (stars 1, 2, 6), tab 2 holds 201 (level 20 to 60 only).
inline constexpr const char* kCities =
    "id,photo,Stars,Position,Tab,cost,ExtraReward,Reward,Limit\n"
    "101,city_a,1,1,1,1:103:3;1:103:2;1:103:4,1:103:10;1:103:20;1:103:30,1:155:10,1:1;1:99\n"
    "102,city_b,2,2,1,1:103:0;1:103:2;1:103:4,0,1:155:100,1:1;1:99\n"
    "103,city_c,6,3,1,1:103:3,0,1:155:10,1:1;1:99\n"
    "201,city_d,2,1,2,1:103:3,0,1:155:10,1:20;1:60\n";
// Cross-server guild levels 1 and 2 (3 and 5 members), and jobs 1 to 3: the leader (3) may expel jobs up to
// 2, the second rank (2, at most 1 holder) handles applications and may be made leader.
inline constexpr const char* kServerGuilds =
    "ServerGuildLv,ServerGuildExp,ServerGuildNum,ServerGuildFund\n"
    "1,100,3,1000\n"
    "2,200,5,2000\n";
// The header is split over two literals that the compiler joins, so the first must end in a comma
// and without a newline; a newline there would turn the second half of the header into a data row.
inline constexpr const char* kServerGuildJobs =
    "ServerGuildClass,ServerGuildInvite,ServerGuildPost,ServerGuildNotice,Numlimit,ServerGuildPromote_1,"
    "ServerGuildPromote_2,NameWords\n"
    "1,0,0,0,50,0,0,19383050\n"
    "2,1,0,1,1,1,1,19383051\n"
    "3,1,1,1,1,2,0,19383052\n";
// The worked example of the calendar: ranked rows P (days 1-3, reward day 4, world auction 4-5) and Q (days
// 4-20, reward day 21, world auction 21-22), both repeating every 20 days, and a task row.
inline constexpr const char* kServerCompare =
    "CompareId,Type,TimeBegin,TimeEnd,RwdTimeBegin,RwdTimeEnd,AucTimeBegin,AucTimeEnd,loopDays\n"
    "1,2,1,3,4,4,4,5,20\n"
    "2,2,4,20,21,21,21,22,20\n"
    "3,1,1,20,0,0,0,0,20\n";

// A client on a manual clock with the words of content/, the war tables above, the player (character 900,
// level 12, power 1000) on server time, and the team war's and the city war's models and controllers; every
// request is recorded instead of sent.
struct CrossServerWorld : TestSupport::ClientViewWorld<CrossServerWorld> {
    // The base world's controller under a shorter name. This and the component pointers below are
    // set in the constructor and never deleted here.
    Zel::Game::GameController* gc = nullptr;
    ServerTeamWarProxy* team = nullptr;
    ServerTeamWarController* teamController = nullptr;
    CenterCityProxy* cities = nullptr;
    CenterCityController* cityController = nullptr;
    ServerGuildProxy* guild = nullptr;
    ServerGuildController* guildController = nullptr;
    ServerGuildAuctionProxy* auction = nullptr;
    ServerGuildAuctionController* auctionController = nullptr;
    ServerCompareController* compareController = nullptr;
    ServerCompareProxy* compare = nullptr;

    // The local player's character id. Pass it to Member, Master or GuildMember to put the player
    // himself into a message; any other id is somebody else.
    static constexpr uint64_t Me = 900;
    // 2027-01-15 12:00 UTC.
    static constexpr uint32_t Noon = 1'800'000'000 - (1'800'000'000 % 86400) + 12 * 3600;

    // The tables go in before the proxies and controllers are added, so a component that reads its
    // config as soon as it exists finds these rows. In each pair the proxy is added before its
    // controller.
    CrossServerWorld() : ClientViewWorld("") {
        Zel::ServerTeamWar::RegisterTeamWarViews();
        Zel::CenterCity::RegisterCenterCityViews();
        Zel::ServerGuild::RegisterServerGuildViews();
        Zel::Guild::RegisterGuildViews();
        Zel::Chat::RegisterChatViews();
        memory->Put("config/yuanmen", kTitles);
        memory->Put("config/yuanmenrank", kRankRewards);
        memory->Put("config/servercitywar", kCities);
        memory->Put("config/serverguild", kServerGuilds);
        memory->Put("config/serverguildlimit", kServerGuildJobs);
        memory->Put("config/servercompare", kServerCompare);
        // Replaces the global settings, so values that an earlier test changed through Settings()
        // don't leak into this one.
        Zel::Game::GameData::SetGameData(std::make_unique<Zel::Game::GameData>());  // the defaults
        gc = controller;
        team = root->AddComponent<ServerTeamWarProxy>();
        teamController = root->AddComponent<ServerTeamWarController>();
        cities = root->AddComponent<CenterCityProxy>();
        cityController = root->AddComponent<CenterCityController>();
        guild = root->AddComponent<ServerGuildProxy>();
        guildController = root->AddComponent<ServerGuildController>();
        auction = root->AddComponent<ServerGuildAuctionProxy>();
        auctionController = root->AddComponent<ServerGuildAuctionController>();
        compare = root->AddComponent<ServerCompareProxy>();
        compareController = root->AddComponent<ServerCompareController>();
        // All fields must be filled before the move below, which leaves info null; later changes
        // go through game->playerInfo(), as InGuild does.
        auto info = std::make_unique<Zel::Game::PlayerInfo>();
        info->charId = Me;
        info->playerName = "Ann";
        info->PlayerEffect = 1000;
        info->fightValueMax = 150;
        game->SetPlayerInfo(std::move(info));
        game->SetServerTime(Noon);
        // The level is kept as a base resource of the game proxy, not as a field set on
        // PlayerInfo, so a test that needs another level sets it here again.
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
        // One update without any time passing and then one frame of a thirtieth of a second, so
        // the new components have been through two updates before the test body starts.
        runtime.Step(0.0);
        runtime.Step(1.0 / 30);
    }

    // A reference to the live global object: a write through it takes effect for all code that
    // reads the settings, until the next world replaces them.
    static Zel::Game::GameData& Settings() { return Zel::Game::GameData::GetGameData(); }

    // Stands in for a packet's arrival. T is deduced from the argument and nothing checks it
    // against cmd, so the caller must pair the two correctly. The step at the end lets the test
    // check the result straight away.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // Listeners get a shared copy, so the caller's message may be a local that dies after the
        // call.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
        Step();
    }
    // Call it just before the action under test, so that the record then holds only the requests
    // that follow.
    void ClearSent() { sent.clear(); }

    // Name and photo derive from the id: id 5 gives "p5" and photo 1005, which keeps members
    // distinguishable in a view.
    static P::ClientServerTeamPlayer Member(uint64_t id, uint32_t pos, bool leader = false,
                                            bool ready = false, bool robot = false, uint64_t hp = 1000) {
        P::ClientServerTeamPlayer p;
        auto* b = p.mutable_battle_player();
        b->set_charid(id);
        b->set_charname("p" + std::to_string(id));
        b->set_charlevel(30);
        b->set_photo(static_cast<uint32_t>(1000 + id));
        b->set_viplevel(0);
        p.set_pos(pos);
        p.set_isleader(leader);
        p.set_isready(ready);
        p.set_isrobot(robot);
        auto* a = p.mutable_battle_attr();
        // The health goes into the 64-bit field below; this one stays 0 whatever hp is passed, so
        // a reader of the wrong field shows up.
        a->set_hp(0);
        a->set_atk(0);
        a->set_forcelevel(0);
        a->set_refinelevel(0);
        a->set_nature(0);
        a->set_equipstar(0);
        a->set_hp64(hp);
        return p;
    }
    // Each call announces team 7 with exactly the members passed, none for an empty list. A
    // member's place comes from its own pos, not from its order in the vector.
    void Players(std::vector<P::ClientServerTeamPlayer> members) {
        P::LOBBY2CLIENT_ServerTeamPlayers_Ntf ntf;
        ntf.set_teamid(7);
        for (auto& m : members) *ntf.add_item() = m;
        Deliver(P::LOBBY2CLIENT_SERVERTEAMPLAYERS_NTF, ntf);
    }

    // Guild 0 means no guild and gives an empty guild name. Master(5, 2, 3) is "m5" of server "s2"
    // in guild "g3"; GuildSynopsis would name the same guild "guild3", so the two don't match by
    // name.
    static P::CenterCityMaster Master(uint64_t id, uint32_t server, uint32_t guild, uint32_t begin = 0,
                                      uint32_t total = 0, uint64_t effect = 1000) {
        P::CenterCityMaster m;
        m.set_charid(id);
        m.set_charname("m" + std::to_string(id));
        m.set_servername("s" + std::to_string(server));
        m.set_effect(effect);
        m.set_charlv(30);
        m.set_guildid(guild);
        m.set_guildname(guild ? "g" + std::to_string(guild) : "");
        m.set_serverid(server);
        // With a total of 0 the hold info stays absent and begin is ignored. Otherwise the last
        // update equals the begin time, so Master(5, 2, 3, Noon, 60) has both at Noon and a total
        // of 60.
        if (total) {
            auto* h = m.mutable_hold_info();
            h->set_holdbegintime(begin);
            h->set_lastupdatetime(begin);
            h->set_totaltime(total);
        }
        return m;
    }
    // Without a master the field must stay untouched: merely calling mutable_master() would mark
    // it as present, and the city would look held by an empty master.
    static P::CenterCity City(uint32_t id, std::optional<P::CenterCityMaster> master = std::nullopt) {
        P::CenterCity c;
        c.set_cityid(id);
        if (master)
            *c.mutable_master() = *master;
        return c;
    }
    // Delivers the list as a reply whose ret is 0; a test for another code has to build the reply
    // itself and call Deliver.
    void CityList(std::vector<P::CenterCity> list) {
        P::Lobby2Client_GetCenterCityList_Ret ret;
        ret.set_ret(0);
        for (auto& c : list) *ret.add_city_list() = c;
        Deliver(P::LOBBY2CLIENT_GET_CENTER_CITY_LIST_RET, ret);
    }
    // Everyone built here is on server 1 with a center guild id of 0, even when GuildMember wraps
    // the result as a guild's member.
    static P::PlayerSynopsis Player(uint64_t id, uint32_t level = 30, uint64_t effect = 1000,
                                    uint32_t offline = 0) {
        P::PlayerSynopsis p;
        p.set_charid(id);
        p.set_charname("p" + std::to_string(id));
        p.set_serverid(1);
        p.set_servername("s1");
        p.set_effect(effect);
        p.set_level(level);
        p.set_offlinetime(offline);
        p.set_centerguildid(0);
        return p;
    }
    // The job should be one of the classes 1 to 3 of kServerGuildJobs. Mind the order of the
    // trailing numbers: offline comes before joined, and both default to 0.
    static P::CenterGuildMember GuildMember(uint64_t id, uint32_t job, uint32_t level = 30,
                                            uint64_t effect = 1000, uint32_t offline = 0,
                                            uint32_t joined = 0) {
        P::CenterGuildMember m;
        *m.mutable_synopsis() = Player(id, level, effect, offline);
        m.set_joblv(job);
        m.set_contribution(0);
        m.set_join_time(joined);
        return m;
    }
    // The member count is just a number here and isn't tied to any member list; InGuild is what
    // keeps the two in step.
    static P::CenterGuildSynopsis GuildSynopsis(uint32_t id, uint32_t level = 1, uint32_t members = 1) {
        P::CenterGuildSynopsis s;
        s.set_guildid(id);
        s.set_name("guild" + std::to_string(id));
        s.set_leadername("lead");
        s.set_notify("hello");
        s.set_level(level);
        s.set_membernum(members);
        s.set_isapply(false);
        s.set_photo(1);
        s.set_title("F");
        s.set_leaderservername("s1");
        return s;
    }
    // Wraps the synopsis of the same id, level and count; experience, gold and score start at 0
    // and automatic acceptance is off.
    static P::CenterGuildInfo GuildInfo(uint32_t id, uint32_t level = 1, uint32_t members = 1) {
        P::CenterGuildInfo info;
        *info.mutable_synopsis() = GuildSynopsis(id, level, members);
        info.set_exp(0);
        info.set_gold(0);
        info.set_internalnotify("inside");
        info.set_autoagree(false);
        info.set_autoagreeeffect(0);
        info.set_background(1);
        info.set_createtime(0);
        info.set_godrankscore(0);
        return info;
    }
    // I am in guild 77 at that job with the given members (me included when listed).
    void InGuild(uint32_t job, std::vector<P::CenterGuildMember> members, uint32_t level = 1) {
        // The same id, 77, goes into the player info and the guild info below, so both agree on
        // which guild is the player's.
        game->playerInfo()->serverGuildID = 77;
        // The member count is taken from the vector: two members give 2, while level 1 of
        // kServerGuilds allows 3. The job is passed apart from the list, so if the player is
        // listed, give his entry the same job.
        guild->SetMyServerGuildInfo(GuildInfo(77, level, static_cast<uint32_t>(members.size())), job);
        google::protobuf::RepeatedPtrField<P::CenterGuildMember> list;
        for (auto& m : members) *list.Add() = m;
        // No packet is delivered and no step runs here, so a test that looks at an open view
        // afterwards must step the world itself.
        guild->SetMemberInfoList(list);
    }
    // Gives an empty string when the dialog isn't there, so comparing with "" can't tell a missing
    // dialog from one without text.
    std::string ConfirmText() const {
        auto* select = ui->Get<Zel::UI::SelectView>("ui/alert/select_view");
        return select ? select->content : std::string();
    }
};

}  // namespace CrossServerTest
