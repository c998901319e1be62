/*
 * Turns equipment actions into lobby requests and applies the replies to EquipNewProxy. A Do
 * method only fills a message and sends it; the model changes when the matching reply reaches its
 * handler through the routes registered in Start. A handler unpacks the message, stops if
 * FlyRetErr reports an error, and otherwise passes the reply's values to the proxy. No pending
 * request is remembered here, so handlers work purely from the ids and levels in the reply.
 */
#include "hero/equip/EquipNewController.h"

#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "protocol/proto/hero.pb.h"
#include "ui/Alert.h"

namespace Zel::Hero::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::EquipNewProxy;
namespace P = Zel::Protocol;

// Each thread has its own pointer. It is null until Awake claims it on that thread and is given up
// again in OnDestroy.
thread_local EquipNewController* EquipNewController::instance = nullptr;

namespace {
// Looks the model up anew for each reply and logs when there is none. The result can be null, so
// callers test it and then drop the reply's changes.
EquipNewProxy* Equips() {
    EquipNewProxy* proxy = EquipNewProxy::instance;
    if (!proxy)
        MDebug::LogError("equipment message without the equipment model");
    return proxy;
}

void Send(const google::protobuf::Message& message) {
    Game::GameController::SendProtocol(message);
}
}  // namespace

const std::vector<EquipNewController::Route>& EquipNewController::Routes() {
    using C = EquipNewController;
    // Built once, on the first call, and shared by later ones. The entries hold member function
    // pointers, not an object, which is why Start passes this along with the table.
    static const std::vector<Route> routes = {
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_EQUIP_RET), &C::LOBBY2CLIENT_EQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_UNEQUIP_RET),
         &C::LOBBY2CLIENT_UNEQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_STRENG_EQUIP_RET),
         &C::LOBBY2CLIENT_STRENG_EQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REFINE_EQUIP_RET),
         &C::LOBBY2CLIENT_REFINE_EQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_EQUIP_RET),
         &C::LOBBY2CLIENT_SALE_EQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_STRENG_TREASURE_RET),
         &C::LOBBY2CLIENT_STRENG_TREASURE_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REFINE_TREASURE_RET),
         &C::LOBBY2CLIENT_REFINE_TREASURE_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHANGEEQUIP_RET),
         &C::LOBBY2CLIENT_CHANGEEQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_EVOLVEEQUIP_RET),
         &C::LOBBY2CLIENT_EVOLVEEQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_AWAKEEQUIP_RET),
         &C::LOBBY2CLIENT_AWAKEEQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REPLACEEQUIP_RET),
         &C::LOBBY2CLIENT_REPLACEEQUIP_RET_Handler},
    };
    return routes;
}

void EquipNewController::Awake() {
    Engine::ClaimSingleton(instance, this, "EquipNewController must be singleton");
}

void EquipNewController::Start() {
    m_routes.Register(this, Routes(), "EquipNewController");
}

void EquipNewController::OnDestroy() {
    // The routes go first, so the hub no longer leads to this object by the time the singleton is
    // released.
    m_routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void EquipNewController::DoOutfitEquip(uint32_t heroId, uint64_t guid) {
    P::CLIENT2LOBBY_Equip_Req req;
    req.set_heroid(heroId);
    req.set_equipid(guid);
    Send(req);
}

void EquipNewController::DoUnEquip(uint32_t heroId, uint64_t guid) {
    P::CLIENT2LOBBY_UnEquip_Req req;
    req.set_heroid(heroId);
    req.set_equipid(guid);
    Send(req);
}

// One message carries the whole list with a single times value for it; the reply then reports
// level, times and crits piece by piece.
void EquipNewController::DoStrengEquip(const std::vector<uint64_t>& guids, uint32_t times) {
    P::CLIENT2LOBBY_StrengEquip_Req req;
    for (uint64_t guid : guids) req.add_equipid(guid);
    req.set_strengtimes(times);
    Send(req);
}

void EquipNewController::DoRefineEquip(const std::vector<uint64_t>& guids, uint32_t, uint32_t times) {
    P::CLIENT2LOBBY_RefineEquip_Req req;
    for (uint64_t guid : guids) req.add_equipid(guid);
    req.set_times(times);
    Send(req);
}

void EquipNewController::DoStrengTreasure(uint64_t treasureGuid, const std::vector<uint64_t>& materials) {
    P::CLIENT2LOBBY_StrengTreasure_Req req;
    req.set_treasureid(treasureGuid);
    for (uint64_t guid : materials) req.add_materialid(guid);
    Send(req);
}

void EquipNewController::DoRefineTreasure(uint64_t guid) {
    // The mask goes up before the request leaves. The success path of
    // LOBBY2CLIENT_REFINE_TREASURE_RET_Handler takes it down.
    UI::Alert::ShowMaskView(0);
    P::CLIENT2LOBBY_RefineTreasure_Req req;
    req.set_treasureid(guid);
    Send(req);
}

void EquipNewController::DoEvolveEqiup(uint64_t guid) {
    P::CLIENT2LOBBY_EvolveEquip_Req req;
    req.set_equipid(guid);
    Send(req);
}

void EquipNewController::DoAwakeEquip(uint64_t guid) {
    P::CLIENT2LOBBY_AwakeEquip_Req req;
    req.set_equipid(guid);
    Send(req);
}

// Names only the piece to put on. Which piece came off, and the levels both have afterwards, are
// learned from the reply.
void EquipNewController::DoReplaceEqiupNew(uint32_t heroId, uint64_t guid) {
    P::CLIENT2Lobby_ReplaceEquip_Req req;
    req.set_heroid(heroId);
    req.set_onequipid(guid);
    Send(req);
}

// Sends only the pieces to wear. The reply lists separately what was taken off and what was put
// on.
void EquipNewController::DoOneKeyChangeEqiupNew(uint32_t heroId, const std::vector<uint64_t>& guids) {
    P::CLIENT2LOBBY_ChangeEquip_Req req;
    req.set_heroid(heroId);
    for (uint64_t guid : guids) req.add_equipid(guid);
    Send(req);
}

void EquipNewController::DoSaleEquip(const std::vector<uint64_t>& guids) {
    P::CLIENT2LOBBY_SaleEquip_Req req;
    for (uint64_t guid : guids) req.add_equipid(guid);
    Send(req);
}

// --- replies

bool EquipNewController::LOBBY2CLIENT_EQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_Equip_Ret>(n);
    if (!msg)
        return false;
    // An error ends the handling before the model is touched, yet returns true because the message
    // was recognised and dealt with. The other handlers follow the same pattern.
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    if (EquipNewProxy* equips = Equips())
        equips->AddHeroEquipDic(msg->heroid(), msg->equipid());
    return true;
}

bool EquipNewController::LOBBY2CLIENT_UNEQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UnEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    if (EquipNewProxy* equips = Equips())
        equips->RemoveHeroEquipDic(msg->heroid(), msg->equipid());
    return true;
}

bool EquipNewController::LOBBY2CLIENT_STRENG_EQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_StrengEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // A batch reply has one entry per piece, and each is applied on its own. An empty list changes
    // nothing.
    if (EquipNewProxy* equips = Equips())
        for (const auto& e : msg->equips())
            equips->SetEquipStrengLevel(e.equipid(), e.strenglevel(), e.strengtimes(), e.crittimes());
    return true;
}

bool EquipNewController::LOBBY2CLIENT_REFINE_EQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_RefineEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    if (EquipNewProxy* equips = Equips())
        for (const auto& e : msg->equips()) equips->SetEquipRefineLevel(e.equipid(), e.refinelevel(), 0);
    return true;
}

bool EquipNewController::LOBBY2CLIENT_REFINE_TREASURE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_RefineTreasure_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // Lowered before the model is looked up, so the mask goes away even when there is no model to
    // update.
    UI::Alert::HideMaskView();
    if (EquipNewProxy* equips = Equips())
        equips->SetEquipRefineLevel(msg->treasureid(), msg->refinelevel(), 0);
    return true;
}

bool EquipNewController::LOBBY2CLIENT_SALE_EQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SaleEquip_Ret>(n);
    if (!msg)
        return false;
    Game::GameController* game = Game::GameController::Instance();
    if (UI::Alert::FlyRetErr(msg->ret(), false)) {
        // The sell view waits for a result either way to let go of its mask.
        if (game)
            game->thingsSoldHandler.Invoke(msg->ret());
        return true;
    }
    // The sold pieces leave the model before any listener is told, so a view that refreshes on
    // thingsSoldHandler no longer finds them there.
    if (EquipNewProxy* equips = Equips())
        equips->RemoveEquipList(std::vector<uint64_t>(msg->equipid().begin(), msg->equipid().end()));
    if (game) {
        // Zero reports success to the same listeners that get the error code above.
        game->thingsSoldHandler.Invoke(0);
        // Awards are announced after the sale result, and only when the reply has sources, so
        // listeners never get an empty award list from here.
        if (msg->sources_size() > 0) {
            std::vector<Game::GameResData> rewards;
            for (const P::ClientSource& s : msg->sources()) rewards.emplace_back(s);
            game->awardListHandler.Invoke(rewards);
        }
    }
    return true;
}

bool EquipNewController::LOBBY2CLIENT_STRENG_TREASURE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_StrengTreasure_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    // Level and experience are taken from the reply as final values, not added to the old ones.
    // The material guids go along in the same call, so the proxy can deal with the used pieces and
    // the treasure together.
    if (EquipNewProxy* equips = Equips())
        equips->SetTreasureStrengLevle(
            msg->treasureid(), std::vector<uint64_t>(msg->materialid().begin(), msg->materialid().end()),
            msg->strenglevel(), msg->strengexp());
    return true;
}

bool EquipNewController::LOBBY2CLIENT_CHANGEEQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChangeEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    // Without the model the handler stops here, and setOneKeyChangeEquipNewHandler, which belongs
    // to the model, is not invoked either.
    EquipNewProxy* equips = Equips();
    if (!equips)
        return true;
    // Taking off comes before putting on. If A is replaced by B in the same slot, A is removed
    // first and B is then added to a free slot; the other order could let A's removal undo B.
    for (uint64_t guid : msg->unequipid()) equips->RemoveHeroEquipDic(msg->heroid(), guid);
    for (uint64_t guid : msg->onequipid()) equips->AddHeroEquipDic(msg->heroid(), guid);
    // Invoked once after all the moves, so listeners see the finished outfit. It carries only the
    // guids put on, not those taken off.
    equips->setOneKeyChangeEquipNewHandler.Invoke(
        msg->heroid(), std::vector<uint64_t>(msg->onequipid().begin(), msg->onequipid().end()));
    return true;
}

bool EquipNewController::LOBBY2CLIENT_EVOLVEEQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_EvolveEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    // The piece keeps its guid and only its template changes, so references by guid stay valid
    // after evolving.
    if (EquipNewProxy* equips = Equips())
        equips->SetEvolve(msg->equipid(), msg->newtemplateid());
    return true;
}

bool EquipNewController::LOBBY2CLIENT_AWAKEEQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AwakeEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    if (EquipNewProxy* equips = Equips())
        equips->SetAwake(msg->equipid(), msg->awakelevel());
    return true;
}

bool EquipNewController::LOBBY2CLIENT_REPLACEEQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ReplaceEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // Lowered ahead of the model check below, so an absent model does not leave the mask up.
    UI::Alert::HideMaskView();
    EquipNewProxy* equips = Equips();
    if (!equips)
        return true;
    // Both pieces take the strengthen level and experience they have after the swap.
    auto levels = [&](const P::HeroEquipNew& record) {
        // A guid the model does not know is skipped. Only these two fields are written; refine and
        // awake levels stay as they were.
        if (auto piece = equips->GetEquipInfo(record.instanceid())) {
            piece->equipStrengthenLevel = record.strenglevel();
            piece->treasureStrengthenrExp = record.strengexp();
        }
    };
    // Each half of the swap is optional: with only onequip set, nothing is taken off. The old
    // piece is handled first, and in both halves the levels are written before the proxy call, so
    // whatever that call reads from the piece is already up to date.
    if (msg->has_unequip()) {
        levels(msg->unequip());
        equips->RemoveHeroEquipDic(msg->heroid(), msg->unequip().instanceid());
    }
    if (msg->has_onequip()) {
        levels(msg->onequip());
        equips->AddHeroEquipDic(msg->heroid(), msg->onequip().instanceid());
    }
    return true;
}

}  // namespace Zel::Hero::Controller
