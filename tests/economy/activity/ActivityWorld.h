/*
 * Gives the activity tests a running client without a server: a fixture that builds the world, and
 * small builders for the messages a server would send. A test makes activities with Act and Rows
 * and hands them to List or Update, which publish them on the hub under the packet's command name.
 * It then reads the proxies or the views to see how the client reacted. The builders' times are
 * fixed offsets from Noon, so they suit a world whose server clock stands near Noon.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/RegisterActivityViews.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/recharge/RegisterRechargeComponents.h"
#include "economy/shop/ShopProxy.h"
#include "economy/welfare/RegisterWelfareComponents.h"
#include "economy/welfare/SignInProxy.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/RegisterItemViews.h"
#include "platform/SdkBase.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace ActivityTest {

namespace P = Zel::Protocol;
using Zel::Activity::Controller::ActivityController;
using Zel::Activity::Model::ActivityProxy;
using Zel::Game::EBaseResType;

// Server second of Wednesday 2026-12-30 12:00:00 UTC; the server's time zone is 0.
inline constexpr uint32_t Noon = 1798632000;

// A client on a manual clock with the real layouts and words of content/, the hub, the view manager, the
// player state, the reward pop-up and the activity singletons; every request is recorded instead of sent.
struct ActivityWorld : TestSupport::ClientViewWorld<ActivityWorld> {
    // Borrowed pointers that the fixture does not delete; they stay null until the constructor
    // body has added the components.
    ActivityProxy* proxy = nullptr;
    ActivityController* controller = nullptr;
    Zel::Shop::Model::ShopProxy* shops = nullptr;
    Zel::Lottery::Model::LotteryProxy* lottery = nullptr;

    explicit ActivityWorld(uint32_t now = Noon) : ClientViewWorld("") {
        Zel::Item::RegisterItemViews();
        Zel::Activity::RegisterActivityViews();
        Zel::Game::GameData::SetGameData(Zel::Game::GameData::Parse("CardEffectDays,1:30;2:0;3:30\n"));
        Zel::Item::AddItemComponents(root);
        Zel::Recharge::AddRechargeComponents(root);
        Zel::Welfare::AddWelfareComponents(root);
        Zel::Activity::Controller::AddActivityComponents(root);
        proxy = ActivityProxy::Instance();
        controller = ActivityController::Instance();
        shops = Zel::Shop::Model::ShopProxy::Instance();
        lottery = Zel::Lottery::Model::LotteryProxy::Instance();
        game->ServerTimezone(0);
        // Clock, time zone and level are set before the first step, so whatever runs in that step
        // already sees them. The step has length zero and moves no timer on.
        game->SetServerTime(now);
        Res(EBaseResType::Level, 30);
        runtime.Step(0.0);
    }
    void Res(EBaseResType type, uint32_t value) { game->SetBaseRes(type, value); }
    // Takes an absolute server second, not an offset, and runs no frame; step the world afterwards
    // to let views react.
    void Clock(uint32_t seconds) { game->SetServerTime(seconds); }

    template <class T>
    void Deliver(const std::string& cmd, const T& message) {
        // The hub gets its own copy of the message, so the caller may change or reuse the original
        // afterwards.
        hub->SendNotification(cmd, std::make_shared<T>(message));
    }
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // Turns the packet number into the hub's name for it, then goes through the overload
        // above.
        Deliver(Zel::Net::CommandName(cmd), message);
    }

    // The full list reply.
    void List(const std::vector<P::ClientActivity>& acts) {
        P::LOBBY2CLIENT_GetActivityData_Ret ret;
        for (const auto& a : acts) *ret.add_acts() = a;
        Deliver(P::LOBBY2CLIENT_GETACTIVITYDATA_RET, ret);
    }
    // Carries the same entries as List but as a change notice, so it takes the other path through
    // the client.
    void Update(const std::vector<P::ClientActivity>& acts) {
        P::LOBBY2CLIENT_UpdateActivityData_Ntf ntf;
        for (const auto& a : acts) *ntf.add_acts() = a;
        Deliver(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF, ntf);
    }

    // Keeps the proxy's own order, so a test can check sorting as well as membership.
    std::vector<uint32_t> ListedIds() const {
        std::vector<uint32_t> ids;
        for (const auto& a : proxy->ClientActivityList()) ids.push_back(a->id());
        return ids;
    }
};

// An activity shown now to everyone: display window around Noon, listed under the Activity tab.
inline P::ClientActivity Act(uint32_t id, uint32_t type, uint32_t sequence = 0, uint32_t tab = 1) {
    P::ClientActivity a;
    a.set_id(id);
    a.set_actype(type);
    a.set_sequence(sequence);
    a.set_iconindex(tab);
    // The display window and the running window are the same, from one hour before Noon to one day
    // after it: 1798628400 to 1798718400. A test that needs another window changes the returned
    // copy.
    a.set_showbegintime(Noon - 3600);
    a.set_showendtime(Noon + 86400);
    a.set_begintime(Noon - 3600);
    a.set_endtime(Noon + 86400);
    return a;
}

// Appends without clearing, so a second call adds to the first. The two lists are not checked
// against each other.
inline void Rows(P::ClientActivity& a, const std::vector<uint32_t>& values,
                 const std::vector<uint32_t>& got = {}) {
    for (uint32_t v : values) a.add_values(v);
    for (uint32_t g : got) a.add_rewardgot(g);
}

// All three arguments have the same type, so the compiler does not notice when two are swapped.
inline P::ClientSource Source(uint32_t type, uint32_t id, uint32_t num) {
    P::ClientSource s;
    s.set_sourcetype(type);
    s.set_sourceid(id);
    s.set_sourcenum(num);
    return s;
}

}  // namespace ActivityTest
