/*
 * Builds a client in memory for the recycle tests and gives them helpers to feed it as a server
 * would and to tap its screens. The constructor adds the hero, equipment and item components to
 * the root that the base world supplies, and keeps pointers to the models the tests read. Login
 * fills those models in one call: pieces first, then heroes, then the item stacks as a bag reply
 * published on the hub. Deliver is the way in for replies, while Press, Open and Masked cover the
 * other end, a tap and what is open after it.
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
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/RecycleProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "platform/SdkBase.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/Alert.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"

namespace RecycleTest {

namespace P = Zel::Protocol;

// A client on a manual clock with the real layouts, the tables of tests/fixtures/recycle, the hub, the view
// manager, the player state, the hero, equipment, item, recycle and compose models with their controllers;
// requests are recorded instead of sent.
struct RecycleWorld : TestSupport::ClientViewWorld<RecycleWorld> {
    // These models are components of root or come from their Instance accessors, so the world
    // holds plain pointers and deletes none of them.
    Zel::Hero::Model::HeroProxy* heroes = nullptr;
    Zel::Hero::Model::EquipNewProxy* equips = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;
    Zel::Recycle::Model::RecycleProxy* recycle = nullptr;

    RecycleWorld() : ClientViewWorld("recycle") {
        Zel::Item::RegisterItemViews();
        heroes = root->AddComponent<Zel::Hero::Model::HeroProxy>();
        equips = root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
        root->AddComponent<Zel::Hero::Controller::HeroController>();
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        Zel::Item::AddItemComponents(root);
        // The item and recycle models are fetched through Instance and not from AddComponent, so
        // this must stay after AddItemComponents.
        items = Zel::Item::Model::ItemProxy::Instance();
        recycle = Zel::Recycle::Model::RecycleProxy::Instance();
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 50, 0);
        // Runs one frame with no time passing, so the components just added get a step before a
        // test touches them.
        runtime.Step(0.0);
    }

    // Publishes a reply under the hub name of its packet, as a heap copy, so the caller may change
    // or reuse the message afterwards.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

    struct HeroSpec {
        uint32_t id = 0;
        uint32_t level = 1;
        uint32_t strengthen = 0;
        uint32_t star = 1;
    };
    static P::HeroEquipNew PieceRecord(uint32_t id, uint64_t guid, uint32_t streng = 0, uint32_t refine = 0) {
        P::HeroEquipNew e;
        e.set_templateid(id);
        e.set_instanceid(guid);
        e.set_strenglevel(streng);
        e.set_refinelevel(refine);
        return e;
    }
    // Fills the models as a login does: items, heroes, pieces.
    void Login(const std::vector<std::pair<uint32_t, uint32_t>>& stacks,
               const std::vector<HeroSpec>& heroList = {}, const std::vector<P::HeroEquipNew>& pieces = {}) {
        google::protobuf::RepeatedPtrField<P::HeroEquipNew> bagPieces;
        for (const auto& p : pieces) *bagPieces.Add() = p;
        equips->InitEquipList(bagPieces);
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> heroBag;
        for (const HeroSpec& spec : heroList) {
            P::ClientHeroInfo* h = heroBag.Add();
            h->set_templateid(spec.id);
            // The instance id repeats the template id, so two specs with the same id in one login
            // would also share their instance id.
            h->set_instanceid(spec.id);
            h->set_level(spec.level);
            h->set_exp(0);
            h->set_evolutionlevel(spec.star);
            h->set_forcelevel(spec.strengthen);
        }
        heroes->InitHeroList(heroBag);
        P::LOBBY2CLIENT_LoadBagRet list;
        // The reply carries code 0 and the stacks only; equipment and heroes have already gone
        // straight into their models above.
        list.set_ret(0);
        list.set_curbagnum(0);
        for (const auto& [id, n] : stacks) {
            P::ItemInfo* r = list.add_propbag();
            r->set_templateid(id);
            r->set_totalnum(n);
        }
        Deliver(P::LOBBY2CLIENT_LOAD_BAG_RET, list);
    }
    void Gold(uint32_t gold) { game->SetBaseRes(Zel::Game::EBaseResType::Gold, gold, 0); }

    // A tap through the hit test, then a frame.
    bool Press(const std::string& view, const std::string& path) {
        // The hit result is taken before the frame runs, because that frame may close or rebuild
        // the tapped view.
        const bool reaches = Tap(view, path);
        Step();
        return reaches;
    }
    bool Open(const std::string& path) const { return ui->IsOpening(path); }
    bool Masked() const { return ui->IsOpening("ui/mask/mask_view"); }
};

}  // namespace RecycleTest
