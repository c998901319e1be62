#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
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
#include "hero/model/HeroProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "platform/SdkBase.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace ItemsTest {

namespace P = Zel::Protocol;
using Zel::Item::Controller::ItemController;
using Zel::Item::Model::ItemProxy;

// A client on a manual clock with the real layouts of content/ui and the item table and words of
// tests/fixtures/items, the hub, the view manager, the player state, the hero model, the item and reward
// singletons and the platform bridge; every item request is recorded instead of sent.
struct ItemsWorld : TestSupport::ClientViewWorld<ItemsWorld> {
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    ItemProxy* items = nullptr;
    ItemController* itemController = nullptr;
    Zel::GetAward::Controller::GetAwardController* awards = nullptr;

    // A data folder, when given, holds the device's preference store (for runs across a restart).
    explicit ItemsWorld(const std::string& dataFolder = {}) : ClientViewWorld("items", dataFolder) {
        Zel::Item::RegisterItemViews();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        Zel::Item::AddItemComponents(root);
        items = ItemProxy::Instance();
        itemController = ItemController::Instance();
        awards = Zel::GetAward::Controller::GetAwardController::Instance();
        runtime.Step(0.0);
    }

    template <class T>
    void Deliver(const std::string& cmd, const T& message) {
        hub->SendNotification(cmd, std::make_shared<T>(message));
    }

    // The login bag: (item id, total) records.
    void Login(const std::vector<std::pair<uint32_t, uint32_t>>& stacks) {
        P::LOBBY2CLIENT_LoadBagRet bag;
        bag.set_ret(0);
        bag.set_curbagnum(0);
        for (const auto& [id, n] : stacks) {
            P::ItemInfo* r = bag.add_propbag();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_LOAD_BAG_RET), bag);
    }

    static google::protobuf::RepeatedPtrField<P::ItemInfo> Records(
        const std::vector<std::pair<uint32_t, uint32_t>>& list) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> out;
        for (const auto& [id, n] : list) {
            P::ItemInfo* r = out.Add();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        return out;
    }
};

}  // namespace ItemsTest
