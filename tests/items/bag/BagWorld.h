/*
 * Builds a client for bag tests, fills its models with chosen records and feeds it server
 * messages. The constructor attaches the hero, equipment and item components to the shared root,
 * and Login then loads pieces, heroes and stacks before the bag builds its tabs. AddThings and
 * ReduceThings report later changes to the stacks. Stacks travel as protobuf messages through
 * Deliver, which posts them on the hub, while pieces and heroes go straight into their proxies.
 * Identities reads a tab's resulting list back, so call it after Login.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroProxy.h"
#include "items/bag/BagNewProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "platform/SdkBase.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace BagTest {

namespace P = Zel::Protocol;
using Zel::BagNew::Model::BagNewProxy;
using Zel::Game::EBagNewTabType;

// A client on a manual clock with the real layouts, the bag's tables of tests/fixtures/bag, the hub, the view
// manager, the player state, the hero, equipment, item and bag models with their controllers; requests are
// recorded instead of sent.
struct BagWorld : TestSupport::ClientViewWorld<BagWorld> {
    // This struct does not delete these pointers: the first two are components added to root, the
    // other two are looked up through Instance(). They are null until the constructor body assigns
    // them.
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    Zel::Hero::Model::EquipNewProxy* equips = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;
    BagNewProxy* bag = nullptr;

    explicit BagWorld(const std::string& dataFolder = {}) : ClientViewWorld("bag", dataFolder) {
        Zel::Item::RegisterItemViews();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        equips = root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        root->AddComponent<Zel::Hero::Controller::HeroController>();
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        Zel::Item::AddItemComponents(root);
        items = Zel::Item::Model::ItemProxy::Instance();
        bag = BagNewProxy::Instance();
        // Tests start at player level 50, so a test about level limits has to set its own level
        // first.
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 50, 0);
        // One step of zero time runs after the components are in place, before the test takes its
        // first action.
        runtime.Step(0.0);
    }

    // The message is copied into a shared pointer, so the caller may change or drop its own object
    // afterwards. Nothing here ties cmd to T; the caller must pair a command with the message type
    // that its handlers expect.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

    // The one id serves as template id and instance id, so two heroes made from the same id would
    // share an instance id.
    static P::ClientHeroInfo HeroRecord(uint32_t id, uint32_t level = 1) {
        P::ClientHeroInfo h;
        h.set_templateid(id);
        h.set_instanceid(id);
        h.set_level(level);
        h.set_exp(0);
        h.set_evolutionlevel(1);
        h.set_forcelevel(0);
        return h;
    }
    // The guid is separate from the template id, so one login can hold several pieces of the same
    // template. The defaults give a piece that is neither strengthened nor refined.
    static P::HeroEquipNew PieceRecord(uint32_t id, uint64_t guid, uint32_t streng = 0, uint32_t refine = 0) {
        P::HeroEquipNew e;
        e.set_templateid(id);
        e.set_instanceid(guid);
        e.set_strenglevel(streng);
        e.set_refinelevel(refine);
        return e;
    }
    // Fills the models as a login does: items, heroes, pieces; the bag builds its tabs from them.
    void Login(const std::vector<std::pair<uint32_t, uint32_t>>& stacks, const std::vector<uint32_t>& heroIds,
               const std::vector<P::HeroEquipNew>& pieces) {
        google::protobuf::RepeatedPtrField<P::HeroEquipNew> bagPieces;
        for (const auto& p : pieces) *bagPieces.Add() = p;
        equips->InitEquipList(bagPieces);
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> heroBag;
        for (uint32_t id : heroIds) *heroBag.Add() = HeroRecord(id);
        heroes->InitHeroList(heroBag);
        P::LOBBY2CLIENT_LoadBagRet list;
        list.set_ret(0);
        list.set_curbagnum(0);
        for (const auto& [id, n] : stacks) {
            P::ItemInfo* r = list.add_propbag();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        Deliver(P::LOBBY2CLIENT_LOAD_BAG_RET, list);
        // This comes last because the tabs are built from the lists filled above.
        bag->InitDatas();
    }
    // Added or removed things through the game core, as the server reports them.
    void AddThings(const std::vector<std::pair<uint32_t, uint32_t>>& stacks) {
        P::LOBBY2CLIENT_SendThings msg;
        for (const auto& [id, n] : stacks) {
            P::ItemInfo* r = msg.add_items();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        Deliver(P::LOBBY2CLIENT_SEND_THINGS_NTF, msg);
    }
    // The number given is what remains of the stack, not what is taken away: a stack of 1 reported
    // with 0 is gone.
    void ReduceThings(const std::vector<std::pair<uint32_t, uint32_t>>& stacks) {
        P::LOBBY2CLIENT_ReduceThings msg;
        for (const auto& [id, n] : stacks) {
            P::ItemInfo* r = msg.add_items();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        Deliver(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, msg);
    }

    // Keeps the order of the tab's list, so a test can compare positions as well as contents. The
    // tab is used unchecked, so the type must be one the bag has a tab for.
    std::vector<uint64_t> Identities(EBagNewTabType type, bool notOwnedList = false) {
        Zel::BagNew::Model::ITabInfo* tab = bag->GetTabInfo(type);
        std::vector<uint64_t> out;
        for (const auto& e : notOwnedList ? tab->ItemListNoHave(false) : tab->ItemList(false))
            out.push_back(e->GetItemIdentity());
        return out;
    }
};

}  // namespace BagTest
