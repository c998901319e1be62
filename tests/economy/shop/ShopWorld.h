/*
 * Plays the lobby server for shop tests: a test describes its goods as Good values, Shop turns
 * them into a protocol message, and DeliverShops or Buy posts the reply on the hub under its
 * command name. Sent reads back the requests that the client made in answer. The constructor adds
 * the item and shop components to the root before it fetches their instances, and the destructor
 * takes back the hero sources and the reminder feed, which outlive a world.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/RegisterShopComponents.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopProxy.h"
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
#include "hero/model/HeroResSources.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/Restore.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"

namespace ShopTest {

namespace P = Zel::Protocol;
using Zel::Shop::Controller::ShopController;
using Zel::Shop::Model::GoodsInfo;
using Zel::Shop::Model::ShopProxy;

constexpr uint32_t Gold = 103, Diamond = 104;

// A good as the server writes it.
struct Good {
    // In the order Fill writes them: source type, source id, count. {2, 5001, 1} sells one piece
    // of item 5001.
    std::array<uint32_t, 3> sell;
    // One triple per price, in the same order as sell, so {{1, Gold, 100}} asks for 100 gold.
    std::vector<std::array<uint32_t, 3>> cost;
    // Tests fill these by position: {sell, cost, 5, 0, true} is a maximum of 5, none bought, sale
    // flag set. Keep the member order when adding a field.
    uint32_t maxNum = 255, bought = 0;
    bool sale = false;
};

// A client on a manual clock with the real layouts, words and tables of content/ (the shop rows of
// "config/shop": the general shop 1 and the arena shop 4), the hub, the view manager, the player state, the
// items and the shop model and controller; every request is recorded instead of sent.
struct ShopWorld : TestSupport::ClientViewWorld<ShopWorld> {
    // Initialized before the constructor body runs, so it saves the static reader as it was before
    // the components below are added, and puts it back when the world goes.
    TestSupport::Restore<decltype(GoodsInfo::standingReader)> keepStanding{GoodsInfo::standingReader};
    // These three are not owned; they stay null until the constructor body has added the
    // components.
    Zel::Item::Model::ItemProxy* items = nullptr;
    ShopProxy* shops = nullptr;
    ShopController* shopController = nullptr;

    static constexpr uint32_t ServerNow = 1'800'000'000;

    ShopWorld() : ClientViewWorld("") {
        Zel::Item::RegisterItemViews();
        Zel::Shop::RegisterShopComponents();
        // The feed is shared by the whole process, so dots lit by an earlier test would still be
        // there.
        Zel::UI::ReminderFeed::Get().Clear();
        Zel::Item::AddItemComponents(root);
        Zel::Hero::Model::InstallHeroResSources();
        items = Zel::Item::Model::ItemProxy::Instance();
        Zel::Shop::Controller::AddShopComponents(root);
        shops = ShopProxy::Instance();
        shopController = ShopController::Instance();
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
        // A step of no time: the new components get a frame while the clock stays where it is.
        runtime.Step(0.0);
    }
    // Runs before the base is torn down, so the sources are removed while the client they serve
    // still stands.
    ~ShopWorld() {
        Zel::Hero::Model::RemoveHeroResSources();
        Zel::UI::ReminderFeed::Get().Clear();
    }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        // Sends a copy, so the caller may change its message and deliver it again. Nothing here
        // ties cmd to T: the caller must pass the pair that belongs together.
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

    static void Fill(P::ClientGoodsInfo* g, const Good& good) {
        auto set = [](P::ClientSource* s, const std::array<uint32_t, 3>& v) {
            s->set_sourcetype(v[0]);
            s->set_sourceid(v[1]);
            s->set_sourcenum(v[2]);
        };
        set(g->add_sell(), good.sell);
        for (const auto& c : good.cost) set(g->add_cost(), c);
        g->set_bsale(good.sale);
        g->set_maxnum(good.maxNum);
        g->set_buyednum(good.bought);
    }
    // The countdown equals the refresh period, so a delivered shop starts with a whole period
    // ahead of it, an hour by default.
    static P::ClientShopInfo Shop(uint32_t type, const std::vector<Good>& goods, uint32_t refresh = 3600) {
        P::ClientShopInfo s;
        s.set_shoptype(type);
        s.set_goodsindex(0);
        s.set_countdown(refresh);
        s.set_btoday(true);
        s.set_refresh(refresh);
        // A good's place in this list is the index that Buy and the buy request use for it.
        for (const Good& g : goods) Fill(s.add_goodslist(), g);
        return s;
    }
    void DeliverShops(const std::vector<P::ClientShopInfo>& list) {
        P::LOBBY2CLIENT_GetShopInfo_Ret r;
        for (const auto& s : list) *r.add_shoplist() = s;
        Deliver(P::LOBBY2CLIENT_GETSHOPINFO_RET, r);
    }
    // The default ret of 0 is an accepted purchase. Buy(1, 0, 5) reports five pieces of the first
    // good of shop 1.
    void Buy(uint32_t shopType, uint32_t index, uint32_t num, uint32_t ret = 0) {
        P::LOBBY2CLIENT_BuyGoods_Ret r;
        r.set_ret(ret);
        r.set_shoptype(shopType);
        r.set_goodsindx(index);
        r.set_num(num);
        Deliver(P::LOBBY2CLIENT_BUYGOODS_RET, r);
    }

    template <class T>
    std::vector<const T*> Sent() const {
        // The pointers lead into the messages kept in sent, in sending order, and hold only as
        // long as those are kept.
        std::vector<const T*> out;
        for (const auto& m : sent)
            if (auto* r = dynamic_cast<const T*>(m.get()))
                out.push_back(r);
        return out;
    }
};

}  // namespace ShopTest
