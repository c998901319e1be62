/*
 * Connects the hero model with the server. Requests are sent by the Do and Send methods and change
 * nothing locally; the model changes when a reply or notification arrives through the routes, or
 * when the game controller passes on the login bundle and the things given or taken. Handlers
 * check the message, show a refusal to the player and otherwise write the result into HeroProxy.
 * Awake also installs readers that let the player info and the game proxy ask about heroes, and
 * OnDestroy takes routes, hooks and readers back.
 */
#include "hero/model/HeroController.h"

#include "engine/SafeSort.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroResSources.h"
#include "hero/model/HeroUtil.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "ui/Alert.h"
#include "ui/util/GameUtil.h"

namespace Zel::Hero::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::EquipNewProxy;
using Model::HeroProxy;
namespace P = Zel::Protocol;

// One pointer per thread: code on another thread does not see the controller claimed here.
thread_local HeroController* HeroController::instance = nullptr;

namespace {
// Callers must still test the result: a missing model is logged and null is returned.
HeroProxy* Heroes() {
    HeroProxy* proxy = HeroProxy::instance;
    if (!proxy)
        MDebug::LogError("hero message without the hero model");
    return proxy;
}

}  // namespace

// The table is built once, on the first call, and handed to the route registration in Start. A new
// server message needs a handler and an entry here, or it does not reach this controller.
const std::vector<HeroController::Route>& HeroController::Routes() {
    using C = HeroController;
    static const std::vector<Route> routes = {
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEROINFO_UPDATE),
         &C::LOBBY2CLIENT_HEROINFO_UPDATE_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERODELETE_NTF),
         &C::LOBBY2CLIENT_HERODELETE_NTF_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_USE_EXPITEM_RET),
         &C::LOBBY2CLIENT_USE_EXPITEM_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_FORCE_RET),
         &C::LOBBY2CLIENT_HERO_FORCE_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_EVOLUTION_RET),
         &C::LOBBY2CLIENT_HERO_EVOLUTION_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_DEIFICATION_RET),
         &C::LOBBY2CLIENT_HERO_DEIFICATION_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEROUPWINGS_RET),
         &C::LOBBY2CLIENT_HEROUPWINGS_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PUTFASHION_RET),
         &C::LOBBY2CLIENT_PUTFASHION_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_UP_FASHION_RET),
         &C::LOBBY2CLIENT_UP_FASHION_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET),
         &C::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_WAKE_RET),
         &C::LOBBY2CLIENT_HERO_WAKE_RET_Handler},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALEHERO_RET),
         &C::LOBBY2CLIENT_SALEHERO_RET_Handler},
    };
    return routes;
}

void HeroController::Awake() {
    Engine::ClaimSingleton(instance, this, "HeroController must be singleton");
    Model::InstallHeroResSources();
    // The readers capture nothing and look HeroProxy up when they run, so they hold no pointer to
    // this controller or to a model that may be gone. No names are given while the model is
    // missing, the main hero id is 0 or the main hero is not in the model.
    Game::PlayerInfo::SetMainHeroNamesReader([]() -> std::optional<Game::PlayerInfo::MainHeroNames> {
        const HeroProxy* heroes = HeroProxy::instance;
        const uint32_t main = UI::GameUtil::GetMainHeroId();
        HeroProxy::Hero hero = heroes && main != 0 ? heroes->GetHero(main) : nullptr;
        if (!hero)
            return std::nullopt;
        return Game::PlayerInfo::MainHeroNames{hero->FullName(), hero->ColorName()};
    });
    // Gives the template ids in the order of CompareHeroInfoNew, or an empty list without a model.
    Game::GameProxy::SetOwnedHeroIdsReader([] {
        std::vector<uint32_t> ids;
        const HeroProxy* heroes = HeroProxy::instance;
        if (!heroes)
            return ids;
        std::vector<HeroProxy::Hero> list = heroes->GetHeroesList();
        Engine::SafeSort(list, [](const HeroProxy::Hero& a, const HeroProxy::Hero& b) {
            // The comparison is three-way, and the sort needs a strict "comes before"; testing for
            // below 0 keeps equal heroes from each claiming to precede the other.
            return Model::HeroUtil::CompareHeroInfoNew(*a, *b) < 0;
        });
        for (const auto& hero : list) ids.push_back(hero->TemplateId());
        return ids;
    });
}

// The routes are registered even without a game controller, so replies are still handled then;
// only the three hooks are left out.
void HeroController::Start() {
    m_routes.Register(this, Routes(), "HeroController");
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoModelsHandler.Add(this, &HeroController::OnCharInfo);
        game->sendThingsModelsHandler.Add(this, &HeroController::OnSendThings);
        game->reduceThingsModelsHandler.Add(this, &HeroController::OnReduceThings);
        // Remembered so that OnDestroy removes only hooks that were added.
        m_hooked = true;
    } else {
        MDebug::LogWarning(
            "HeroController: no game controller; the login bundle will not fill the hero model");
    }
}

void HeroController::OnDestroy() {
    m_routes.Remove();
    // The game controller is looked up again, since it may already be gone at shutdown.
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->charInfoModelsHandler.Remove(this, &HeroController::OnCharInfo);
            game->sendThingsModelsHandler.Remove(this, &HeroController::OnSendThings);
            game->reduceThingsModelsHandler.Remove(this, &HeroController::OnReduceThings);
        }
    // The readers and resource sources are shared, so only the controller that holds the singleton
    // may clear them. The test has to come before ReleaseSingleton, which gives up the very
    // pointer it compares.
    if (instance == this) {
        Game::PlayerInfo::SetMainHeroNamesReader(nullptr);
        Game::GameProxy::SetOwnedHeroIdsReader(nullptr);
        Model::RemoveHeroResSources();
    }
    Engine::ReleaseSingleton(instance, this);
}

// The equipment bag is loaded before the heroes, for the same reason as in OnSendThings. A missing
// equipment model is passed over silently, a missing hero model is logged.
void HeroController::OnCharInfo(const P::LOBBY2CLIENT_CharInfo& msg) {
    if (EquipNewProxy* equips = EquipNewProxy::instance)
        equips->InitEquipList(msg.equipnewbag());
    if (HeroProxy* heroes = Heroes())
        heroes->InitHeroList(msg.herobag());
}

// Things given by the server: the pieces first, so that the heroes that wear them find them.
void HeroController::OnSendThings(const P::LOBBY2CLIENT_SendThings& msg) {
    if (EquipNewProxy* equips = EquipNewProxy::instance; equips && msg.equipnew_size() > 0) {
        std::vector<EquipNewProxy::Piece> pieces;
        pieces.reserve(static_cast<size_t>(msg.equipnew_size()));
        for (const auto& record : msg.equipnew())
            pieces.push_back(std::make_shared<Model::EquipNewInfo>(record));
        equips->AddEquipList(pieces);
    }
    // New and changed heroes take the same path as in the hero update notification.
    if (HeroProxy* heroes = Heroes())
        for (const auto& record : msg.heros()) heroes->UpdateHeroInfo(record);
}

// Things taken by the server (recycling): the heroes and the pieces it names are no longer owned.
void HeroController::OnReduceThings(const P::LOBBY2CLIENT_ReduceThings& msg) {
    if (EquipNewProxy* equips = EquipNewProxy::instance; equips && msg.equipnew_size() > 0) {
        std::vector<uint64_t> guids;
        // Guids the model does not know are dropped, so RemoveEquipList gets only owned pieces;
        // the list may end up empty.
        for (const auto& record : msg.equipnew())
            if (equips->GetEquipInfo(record.instanceid()))
                guids.push_back(record.instanceid());
        equips->RemoveEquipList(guids);
    }
    // Heroes the model does not hold are skipped here, in the same way as unknown pieces.
    if (HeroProxy* heroes = Heroes())
        for (const auto& record : msg.heros())
            if (heroes->GetHero(record.templateid()))
                heroes->RemoveHero(record.templateid());
}

// --- requests

bool HeroController::RequestTrainHero(const Model::HeroInfo& hero,
                                      const std::vector<P::ClientSource>& sources) {
    // The sources are copied into the request, so the caller keeps its list. The result true means
    // that the request was handed over, not that the server accepted it; the new level and
    // experience come with the reply.
    P::CLIENT2LOBBY_UseExpItem_Req req;
    req.set_herotemplateid(hero.TemplateId());
    for (const auto& source : sources) *req.add_sources() = source;
    Game::GameController::SendProtocol(req);
    return true;
}

// The limit comes from the hero's config row. With a limit of 20, level 19 sends the request and
// level 20 shows the alert. Without a row the limit is 0, so the alert is shown at any level and
// nothing is sent.
void HeroController::DoStrengthenHero(const Model::HeroInfo& hero) {
    const uint32_t max = hero.data ? hero.data->strengthenLevelMax : 0;
    if (hero.StrengthenLevel() >= max) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordStrengthenMax));
        return;
    }
    P::CLIENT2LOBBY_HeroForce_Req req;
    req.set_templateid(hero.TemplateId());
    Game::GameController::SendProtocol(req);
}

void HeroController::DoStarHero(const Model::HeroInfo& hero) {
    const uint32_t max = Game::GameData::GetGameData().heroStarMax;
    // A configured maximum of 0 switches this check off and leaves the decision to the server,
    // unlike the strengthen limit, where 0 blocks the request.
    if (max > 0 && hero.StarLevel() >= max) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordStarMax));
        return;
    }
    P::CLIENT2LOBBY_HeroEvolution_Req req;
    req.set_templateid(hero.TemplateId());
    Game::GameController::SendProtocol(req);
}

// No condition is tested here; a refusal shows up as the result code of the reply.
void HeroController::DoHuaShen(uint32_t heroId) {
    P::CLIENT2LOBBY_HeroDeification_Req req;
    req.set_templateid(heroId);
    Game::GameController::SendProtocol(req);
}

void HeroController::DoUpWings(uint32_t heroId) {
    P::CLIENT2LOBBY_HeroUpWings_Req req;
    req.set_templateid(heroId);
    Game::GameController::SendProtocol(req);
}

void HeroController::DoActivateFashion(uint32_t heroId, bool putOn) {
    P::CLIENT2LOBBY_PutFashion_Req req;
    req.set_heroid(heroId);
    // The flag is 1 to put the costume on and 0 to take it off; the reply handler reads it the
    // same way.
    req.set_flag(putOn ? 1 : 0);
    Game::GameController::SendProtocol(req);
}

// Raises the costume's level, whereas DoActivateFashion only switches it on or off.
void HeroController::UpActivateFashion(uint32_t heroId) {
    P::CLIENT2LOBBY_UpFashion_Req req;
    req.set_hero_id(heroId);
    Game::GameController::SendProtocol(req);
}

void HeroController::DoAwake(uint32_t heroId) {
    P::CLIENT2LOBBY_HeroWake_Req req;
    req.set_templateid(heroId);
    Game::GameController::SendProtocol(req);
}

void HeroController::DoAwakeItem(uint32_t heroId, const std::vector<uint32_t>& itemIds) {
    P::CLIENT2LOBBY_WearWakeEquip_Req req;
    req.set_templateid(heroId);
    // The ids are sent in the caller's order, duplicates included. The model takes the worn items
    // from the reply, not from this list.
    for (uint32_t id : itemIds) req.add_equipid(id);
    Game::GameController::SendProtocol(req);
}

// The ids arrive as 64-bit values but must be hero template ids, since they are cut to 32 bits for
// the request. An empty list is still sent.
void HeroController::SendSellHeroesRequest(const std::vector<uint64_t>& heroIds) {
    P::CLIENT2LOBBY_SaleHero_Req req;
    for (uint64_t id : heroIds) req.add_templateid(static_cast<uint32_t>(id));
    Game::GameController::SendProtocol(req);
}

// --- notifications

bool HeroController::LOBBY2CLIENT_HEROINFO_UPDATE_Handler(Observers::INotification* n) {
    // The result is false when the message cannot be read or the hero model is missing, and true
    // once the records have been applied.
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroInfoUpdate>(n);
    HeroProxy* heroes = Heroes();
    if (!msg || !heroes)
        return false;
    for (const auto& record : msg->heroinfo()) heroes->UpdateHeroInfo(record);
    return true;
}

bool HeroController::LOBBY2CLIENT_HERODELETE_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroDelete_Ntf>(n);
    HeroProxy* heroes = Heroes();
    if (!msg || !heroes)
        return false;
    // The ids are passed on without a lookup first, unlike in OnReduceThings.
    for (uint32_t id : msg->id()) heroes->RemoveHero(id);
    return true;
}

// --- replies

bool HeroController::LOBBY2CLIENT_USE_EXPITEM_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UseExpItemRet>(n);
    if (!msg)
        return false;
    // The mask is lifted before the result is looked at, so a refused training does not leave the
    // screen blocked.
    UI::Alert::HideMaskView();
    // A refusal counts as handled: the player has been told, the model stays as it is and the
    // handler returns true. The reply handlers below follow the same pattern.
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    if (HeroProxy* heroes = Heroes()) {
        // Both values are set as the server sent them, not added to the old ones.
        heroes->SetLevel(msg->heroid(), msg->newlevel());
        heroes->SetExp(msg->heroid(), msg->newexp());
    }
    return true;
}

bool HeroController::LOBBY2CLIENT_HERO_FORCE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroForce_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // The reply is still reported as handled when the model is missing; Heroes has logged the
    // error by then.
    if (HeroProxy* heroes = Heroes())
        heroes->SetStrengthenLevel(msg->templateid(), msg->newlevel());
    return true;
}

bool HeroController::LOBBY2CLIENT_HERO_EVOLUTION_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroEvolution_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    if (HeroProxy* heroes = Heroes())
        heroes->SetStarLevel(msg->templateid(), msg->newlevel());
    return true;
}

bool HeroController::LOBBY2CLIENT_HERO_DEIFICATION_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroDeification_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // This reply carries two values, the new level and a star, and they are set in one call.
    if (HeroProxy* heroes = Heroes())
        heroes->SetHuaShenLevel(msg->templateid(), msg->newlevel(), msg->star());
    return true;
}

bool HeroController::LOBBY2CLIENT_HEROUPWINGS_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroUpWings_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    // The sources are turned into the game's own resource type for SetWings. The list is local and
    // passed by address, so the pointer is good only during that call.
    std::vector<Game::GameResData> sources;
    for (const auto& s : msg->sources())
        sources.emplace_back(static_cast<Game::EGameResType>(s.sourcetype()), s.sourceid(), s.sourcenum());
    if (HeroProxy* heroes = Heroes())
        heroes->SetWings(msg->templateid(), msg->wingslev(), msg->wingsrate(), &sources);
    return true;
}

bool HeroController::LOBBY2CLIENT_PUTFASHION_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_PutFashion_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    // Only flag 1 means worn; any other value takes the costume off.
    if (HeroProxy* heroes = Heroes())
        heroes->SetFashion(msg->heroid(), msg->flag() == 1);
    return true;
}

bool HeroController::LOBBY2CLIENT_UP_FASHION_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UpFashion_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), false))
        return true;
    // The new level comes from the reply, so the request does not have to be remembered.
    if (HeroProxy* heroes = Heroes())
        heroes->SetFashionLevel(msg->hero_id(), msg->fashion_lv());
    return true;
}

bool HeroController::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_WearWakeEquip_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // The whole list of the reply is handed over, even when it is empty.
    if (HeroProxy* heroes = Heroes())
        heroes->SetHeroAwakeItems(msg->templateid(),
                                  std::vector<uint32_t>(msg->wakeequips().begin(), msg->wakeequips().end()));
    return true;
}

bool HeroController::LOBBY2CLIENT_HERO_WAKE_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_HeroWake_Ret>(n);
    if (!msg)
        return false;
    if (UI::Alert::FlyRetErr(msg->ret(), true))
        return true;
    // The attributes come from the server together with the new level, and both go to the model in
    // one call.
    if (HeroProxy* heroes = Heroes())
        heroes->SetHeroAwakeLevel(msg->templateid(), msg->newwakelevel(), msg->property());
    return true;
}

bool HeroController::LOBBY2CLIENT_SALEHERO_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SaleHero_Ret>(n);
    if (!msg)
        return false;
    // Fetched ahead of the result test because both outcomes notify the listeners of a sale.
    Game::GameController* game = Game::GameController::Instance();
    if (msg->ret() != 0) {
        // A refused sale changes nothing, but the player is told why and the sell view lets go of its mask.
        UI::Alert::FlyRetErr(msg->ret(), false);
        // Listeners get the refusal code here and 0 after a successful sale, so they can tell the
        // two apart.
        if (game)
            game->thingsSoldHandler.Invoke(msg->ret());
        return true;
    }
    // The sold heroes leave the model before any listener is called, so a view that rebuilds its
    // list in the callback no longer finds them.
    if (HeroProxy* heroes = Heroes())
        for (uint32_t id : msg->heroid()) heroes->RemoveHero(id);
    if (game) {
        // A sale that returns nothing raises no award event, which spares the listeners an empty
        // reward list.
        if (msg->sources_size() > 0) {
            std::vector<Game::GameResData> rewards;
            for (const P::ClientSource& s : msg->sources()) rewards.emplace_back(s);
            game->awardListHandler.Invoke(rewards);
        }
        // Sent last, after the rewards, and also when there were none.
        game->thingsSoldHandler.Invoke(0);
    }
    return true;
}

}  // namespace Zel::Hero::Controller
