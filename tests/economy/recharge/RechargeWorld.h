/*
 * Builds the running client that the recharge and returning-player tests share, and gives them
 * short ways to feed it server messages. The constructor registers the component types, puts the
 * proxies and controllers on the scene root, then fixes platform, server time and level before it
 * steps one frame. A test fills protobuf rows with Conf or Counter and hands messages to Configure
 * or Deliver, which post them on the hub under the packet's command name. Worlds that need more
 * derive from this struct and add their own components once this constructor has run.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/recharge/RechargeShopController.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/recharge/RegisterRechargeComponents.h"
#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/RegisterWelfareComponents.h"
#include "economy/welfare/SignInController.h"
#include "economy/welfare/SignInProxy.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/RegisterItemViews.h"
#include "platform/SdkBase.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/reminder/ReminderFeed.h"

namespace RechargeTest {

namespace P = Zel::Protocol;
using Zel::Recharge::Controller::RechargeShopController;
using Zel::Recharge::Model::RechargeShopGoodsInfo;
using Zel::Recharge::Model::RechargeShopProxy;
using Zel::Recharge::Model::RechargeShopType;

// A client on a manual clock with the real layouts and words of content/, the function and refresh tables
// of tests/fixtures/recharge, the hub, the view manager, the player state, the main controller, the reward
// pop-up, the platform bridge, the recharge shop, the sign-in and the welfare controller; every request is
// recorded instead of sent.
struct RechargeWorld : TestSupport::ClientViewWorld<RechargeWorld> {
    // These are plain borrowed pointers, filled in by the constructor; the world never deletes
    // them itself.
    RechargeShopProxy* shop = nullptr;
    RechargeShopController* shopController = nullptr;
    Zel::Welfare::Model::SignInProxy* sign = nullptr;
    Zel::Welfare::Controller::SignInController* signController = nullptr;
    Zel::Welfare::Model::DiaoChanRewardProxy* welfare = nullptr;
    Zel::Welfare::Controller::DiaoChanRewardController* welfareController = nullptr;

    // Conf takes this as its default platform and the constructor sets the same value as the
    // client's paysign, so a default row matches the client. Pass another platform to get a row
    // that does not.
    static constexpr uint32_t PaySign = 12;
    // Counted in seconds and far below the uint32_t limit of 4,294,967,295, so tests can add
    // offsets such as 3600 without wrapping.
    static constexpr uint32_t ServerNow = 1'800'000'000;

    RechargeWorld() : ClientViewWorld("recharge") {
        Zel::Item::RegisterItemViews();
        Zel::Equip::View::RegisterEquipViews();  // the sign-in cells' quality effect
        Zel::Recharge::RegisterRechargeComponents();
        Zel::Welfare::RegisterWelfareComponents();
        // The feed is reached through a global Get, so values left by an earlier test in the same
        // process would still be read here. The destructor clears it again for whatever runs next.
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Item::AddItemComponents(root);
        Zel::Recharge::AddRechargeComponents(root);
        shop = RechargeShopProxy::Instance();
        shopController = RechargeShopController::Instance();
        Zel::Welfare::AddWelfareComponents(root);
        sign = root->GetComponent<Zel::Welfare::Model::SignInProxy>();
        signController = root->GetComponent<Zel::Welfare::Controller::SignInController>();
        // AddWelfareComponents has already made the sign-in pair, which is why those two are
        // looked up, while this pair is added by hand.
        welfare = root->AddComponent<Zel::Welfare::Model::DiaoChanRewardProxy>();
        welfareController = root->AddComponent<Zel::Welfare::Controller::DiaoChanRewardController>();
        game->baseConfigVO.sdkSign = 12;
        game->baseConfigVO.paysign = PaySign;
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
        // A frame of zero length lets the new components run once with server time and level in
        // place, without moving the manual clock.
        runtime.Step(0.0);
    }
    ~RechargeWorld() { Zel::UI::ReminderFeed::Get().Clear(); }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // The hub gets its own copy of the message, so a test may change and deliver the same
        // object again.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

    // A configuration row with the fields the tests vary; the rest as a plain money goods.
    static P::ClientChargeShopConf Conf(uint32_t id, RechargeShopType type, uint32_t costCount,
                                        const std::string& limit = "0", uint32_t platform = PaySign) {
        P::ClientChargeShopConf row;
        row.set_goodsid(id);
        row.set_shoptype(static_cast<uint32_t>(type));
        P::ClientSource* buy = row.add_buy();
        buy->set_sourcetype(1);
        buy->set_sourceid(104);
        buy->set_sourcenum(60);
        row.mutable_cost()->set_sourcetype(1);
        row.mutable_cost()->set_sourceid(104);
        row.mutable_cost()->set_sourcenum(costCount);
        row.set_status(1);
        row.set_platformtype(platform);
        row.set_limitnumber(limit);
        row.set_limittype(1);
        row.set_prizefloat(0);
        row.set_isdouble(0);
        row.set_iosgoodid("");
        row.set_androidgoodid("");
        row.set_currency("CNY");
        row.set_goodgift(0);
        row.set_itemicon("");
        row.set_collectionicon("");
        row.set_strname("14700100");
        row.set_strdescription("");
        // The sale window brackets the fixed server time by 100 seconds on either side, so a
        // default row is on sale. Overwrite these two fields to test a row that has not started or
        // has ended.
        row.set_starttime(ServerNow - 100);
        row.set_endtime(ServerNow + 100);
        return row;
    }
    static P::ClientChargeShop Counter(uint32_t id, uint32_t already, uint32_t price = 0) {
        P::ClientChargeShop row;
        row.set_shopid(id);
        row.set_already(already);
        row.set_price(price);
        return row;
    }
    // All rows travel in one message, copied in the order given; an empty vector sends a message
    // with no shop rows.
    void Configure(const std::vector<P::ClientChargeShopConf>& rows) {
        P::LOBBY2CLIENTGlobalNtf msg;
        msg.set_openservertime(0);
        for (const auto& r : rows) *msg.add_shop() = r;
        Deliver(P::LOBBY2CLIENT_GLOBAL_NTF, msg);
    }
};

}  // namespace RechargeTest
