/*
 * Builds the game world the friends tests run in and makes the server data they feed it.
 * Constructing it registers the views, adds the mail components and fetches the friend controller
 * on top of the chat world. A test then makes entries with Player and hands them to Lists, which
 * packs them into one list reply and delivers it; Ids turns a list of the model back into plain
 * ids for comparing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleScreens.h"
#include "framework/log/MDebug.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/raid.pb.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendProxy.h"
#include "social/friend/RegisterFriendViews.h"
#include "social/mail/RegisterMailViews.h"
#include "tests/social/chat/ChatWorld.h"

namespace FriendTest {

namespace P = Zel::Protocol;
using Zel::Friend::Controller::FriendController;
using Zel::Friend::Model::FriendProxy;
using Zel::Game::EFriendType;

// The chat's world with the friends' and mail's views and singletons, the hero figures' views and the
// reward pop-up.
struct FriendWorld : ChatTest::ChatWorld {
    FriendController* fc = nullptr;

    FriendWorld() {
        Zel::Battle::View::RegisterBattleViews();
        Zel::Hero::View::RegisterHeroViews();
        Zel::Equip::View::RegisterEquipViews();
        Zel::Item::RegisterItemViews();
        Zel::Friend::RegisterFriendViews();
        Zel::Mail::RegisterMailViews();
        Zel::Mail::AddMailComponents(root);
        fc = FriendController::Instance();
        Step(0.0);
    }

    // With the defaults nothing is given or waiting to be collected, and a log-in time of 0 reads
    // as never online. A receive of 1 is energy to collect, 2 is energy already collected.
    static P::ClientFriendInfo Player(uint64_t id, const std::string& name, bool sent = false,
                                      uint32_t receive = 0, uint32_t loginTime = 0) {
        P::ClientFriendInfo f;
        f.set_charid(id);
        f.set_charname(name);
        f.set_photo(0);
        f.set_charlevel(10);
        f.set_effect(0);
        f.set_viplevel(0);
        f.set_guildname("");
        f.set_bsend(sent);
        f.set_receive(receive);
        f.set_logintime(loginTime);
        return f;
    }

    // A full list as the server sends it.
    void Lists(const std::vector<P::ClientFriendInfo>& friends,
               const std::vector<P::ClientFriendInfo>& black = {},
               const std::vector<P::ClientFriendInfo>& applies = {},
               const std::vector<P::ClientFriendInfo>& recommended = {}, uint32_t rcvTimes = 0) {
        P::LOBBY2CLIENT_FriendList_Ret ret;
        for (const auto& f : friends) *ret.add_friendlist() = f;
        for (const auto& f : black) *ret.add_blacklist() = f;
        for (const auto& f : applies) *ret.add_applylist() = f;
        for (const auto& f : recommended) *ret.add_recommandlist() = f;
        // Counts the collections already made today; the window shows the day's limit less this.
        ret.set_rcvtimes(rcvTimes);
        Deliver(P::LOBBY2CLIENT_FRIENDLIST_RET, ret);
    }

    static std::vector<uint64_t> Ids(const FriendProxy::List& list) {
        std::vector<uint64_t> out;
        for (const auto& f : list) out.push_back(f.charid());
        return out;
    }
};

}  // namespace FriendTest
