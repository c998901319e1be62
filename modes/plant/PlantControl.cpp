/*
 * Sends the farm's requests to the lobby server and applies the answers to PlantProxy, then to the
 * screens. A request leaves the farm data as it is; the data changes when the reply reaches its
 * handler through the route table registered in Start. Handlers write the model first and raise
 * their delegates last, because a listener is handed at most the changed grounds or a notice id
 * and has the rest to read from the proxy. Start also places hooks in the guild, friend and
 * function-window code, which OnDestroy takes out again. Proxies and managers are looked up at
 * each use and tested for null.
 */
#include "modes/plant/PlantControl.h"

#include <algorithm>

#include "battle/soldier/CacheProxy.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "framework/res/ResMgr.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "home/homenew/HomeNewProxy.h"
#include "items/rewards/GetAwardController.h"
#include "modes/plant/PlantFriendView.h"
#include "modes/plant/PlantLinks.h"
#include "modes/plant/PlantProxy.h"
#include "modes/plant/PlantResSource.h"
#include "modes/plant/PlantUIView.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/territory.pb.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/guild/GuildBase.h"
#include "social/guild/GuildModifyText.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Plant::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::PlantProxy;
namespace P = Zel::Protocol;

// Being thread_local, the pointer is separate for each thread and starts null, so Instance() finds
// the component only on the thread whose Awake claimed it.
thread_local PlantControl* PlantControl::instance = nullptr;

namespace {
PlantProxy* Proxy() {
    return PlantProxy::Instance();
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
void FlyWord(const std::string& text) {
    UI::Alert::FlyWordErr(text);
}
// A refused reply shows its word and changes nothing.
void ShowRefusal(uint32_t ret) {
    UI::Alert::FlyRetErr(ret);
}
// Copies a repeated protobuf field into the vector type that both the proxy's refresh calls and
// refreshMoreGroundDelegate take. The copy does not depend on the message's lifetime.
template <class List>
std::vector<P::GroundInfo> Grounds(const List& list) {
    return {list.begin(), list.end()};
}
// The result may be null, and callers treat the main screen as optional: replies still update the
// model without it.
View::PlantUIView* MainScreen() {
    UI::UIMgr* ui = Ui();
    return ui ? ui->Get<View::PlantUIView>(View::PlantUIView::PrefabPath) : nullptr;
}
// The argument is passed on beside the title, such as the crit multiple of a harvest. The pop-up
// is reached through a hook that may be unset; then the reward count is logged and the calling
// handler carries on with its remaining steps.
void OpenRewards(const std::vector<Game::GameResData>& rewards, uint32_t title,
                 std::optional<uint32_t> argument = std::nullopt) {
    const PlantLinks& links = PlantLinks::Get();
    if (links.openRewards)
        links.openRewards(rewards, title, argument);
    else
        MDebug::LogWarning("farm: " + std::to_string(rewards.size()) + " rewards without the reward pop-up");
}
// Gives one entry per record in message order. Repeated seed ids are not merged here.
template <class List>
std::vector<Model::SeedsInfo> Seeds(const List& list) {
    std::vector<Model::SeedsInfo> seeds;
    seeds.reserve(static_cast<size_t>(list.size()));
    for (const P::SeedSource& s : list) seeds.emplace_back(s.seedid(), s.totalnum());
    return seeds;
}
void Send(const google::protobuf::Message& message) {
    Game::GameController::SendProtocol(message);
}
}  // namespace

const std::vector<PlantControl::Route>& PlantControl::Routes() {
    using C = PlantControl;
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. A new reply needs a row here as well as its handler, or this table will not
    // route it.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_HARVESTGROUND_RET), &C::LOBBY2CLIENT_HARVESTGROUND_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_PLANTGROUND_RET), &C::LOBBY2CLIENT_PLANTGROUND_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_RECLAIMGROUND_RET), &C::LOBBY2CLIENT_RECLAIMGROUND_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_WATERGROUND_RET), &C::LOBBY2CLIENT_WATERGROUND_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_FARMINFO_NTF), &C::LOBBY2CLIENT_FARMINFO_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ONEKEYHARVEST_RET), &C::LOBBY2CLIENT_ONEKEYHARVEST_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CANADDWATER_RET), &C::LOBBY2CLIENT_CANADDWATER_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_OTHERPLAYERFARM_RET), &C::LOBBY2CLIENT_OTHERPLAYERFARM_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ADDWATER_RET), &C::LOBBY2CLIENT_ADDWATER_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_THINKTO_RET), &C::LOBBY2CLIENT_THINKTO_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_FARMNOTICE_NTF), &C::LOBBY2CLIENT_FARMNOTICE_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_RIPEIMMEDIATELY_RET), &C::LOBBY2CLIENT_RIPEIMMEDIATELY_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ALLRIPEIMMEDIATELY_RET),
         &C::LOBBY2CLIENT_ALLRIPEIMMEDIATELY_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ONEKEYPLANT_RET), &C::LOBBY2CLIENT_ONEKEYPLANT_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_AUTOPLANT_RET), &C::LOBBY2CLIENT_AUTOPLANT_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_UPWATER_RET), &C::LOBBY2CLIENT_UPWATER_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_FARMWELL_NTF), &C::LOBBY2CLIENT_FARMWELL_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CANCELAUTOPLANT_RET), &C::LOBBY2CLIENT_CANCELAUTOPLANT_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_UPDATESIGNATURE_RET), &C::LOBBY2CLIENT_UpdateSignature_Ret_Handler},
    };
    return routes;
}

void PlantControl::Awake() {
    Engine::ClaimSingleton(instance, this, "PlantControl must be singleton");
    Model::InstallPlantResSource();
}

void PlantControl::Start() {
    m_routes.Register(this, Routes(), "PlantControl");
    // EnterPlant is static, so this callback needs no live PlantControl. The window's numeric
    // argument is ignored.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Plant, [](uint64_t) { EnterPlant(); });
    // The proxy's isPlant flag is read when the hook is called, not when it is set, so the answer
    // follows the player in and out of the farm.
    Guild::Controller::GuildBase::quietMemberListRefusal = [] {
        const PlantProxy* proxy = Proxy();
        return proxy && proxy->isPlant;
    };
    // The hook looks the instance up on each call instead of capturing this, so a call made when
    // there is no instance does nothing.
    Guild::View::GuildModifyText::sendFarmBoard = [](const std::string& text) {
        if (PlantControl* c = Instance())
            c->DoChangeBoard(text);
    };
    // Answers from the list that the last CanAddWater reply stored. Before such a reply, or
    // without a proxy, nothing from the server backs a yes; a missing proxy gives false.
    Friend::View::FriendInfoTemplate::canAddWater = [](uint32_t charId) {
        const PlantProxy* proxy = Proxy();
        return proxy && std::find(proxy->canAddWaterList.begin(), proxy->canAddWaterList.end(), charId) !=
                            proxy->canAddWaterList.end();
    };
    Friend::View::FriendInfoTemplate::doOtherPlayerFarm = [](uint32_t charId) {
        if (PlantControl* c = Instance())
            c->DoOtherPlayerFarm(charId);
    };
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->sendThingsModelsHandler.Add(this, &PlantControl::OnSendThings);
        gc->reduceThingsModelsHandler.Add(this, &PlantControl::OnReduceThings);
        // Records that the two handlers were really added. If there was no GameController at this
        // point, OnDestroy has nothing to remove.
        m_hooked = true;
    }
}

void PlantControl::OnDestroy() {
    m_routes.Remove();
    // Only the component that holds the singleton clears the shared hooks; a duplicate being
    // destroyed must not unhook the live one. The test has to come before ReleaseSingleton, which
    // gives up the claim it relies on.
    if (instance == this) {
        Guild::View::GuildModifyText::sendFarmBoard = nullptr;
        Friend::View::FriendInfoTemplate::canAddWater = nullptr;
        Friend::View::FriendInfoTemplate::doOtherPlayerFarm = nullptr;
        Guild::Controller::GuildBase::quietMemberListRefusal = nullptr;
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Plant);
    }
    // The controller is looked up again because it may have been destroyed before this component.
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance()) {
            gc->sendThingsModelsHandler.Remove(this, &PlantControl::OnSendThings);
            gc->reduceThingsModelsHandler.Remove(this, &PlantControl::OnReduceThings);
        }
    Engine::ReleaseSingleton(instance, this);
}

void PlantControl::EnterPlant() {
    // Without a home proxy there is no town to leave, and this part is skipped. The NPCs are
    // destroyed while the home object still exists. DestroyImmediate takes the object that carries
    // the proxy, so home must not be used after it.
    if (HomeNew::Model::HomeNewProxy* home = HomeNew::Model::HomeNewProxy::Instance()) {
        if (Helper::CacheProxy* cache = Helper::CacheProxy::instance)
            cache->DestroyNpcs();
        Engine::SceneObject::DestroyImmediate(home->gameObject());
    }
    if (UI::UIMgr* ui = Ui())
        ui->CloseAll();
    // The scene's bundle is opened into the cache first, so the scene load finds it there.
    if (GameBase::ResMgr::ResMgr* res = GameBase::ResMgr::ResMgr::instance)
        res->Load(PLANT_SCENE);
    if (!Engine::SceneManager::LoadSceneAsync(PLANT_SCENE))
        MDebug::LogError("farm: the scene \"plant\" is not registered");
}

// --- seeds

void PlantControl::OnSendThings(const P::LOBBY2CLIENT_SendThings& msg) {
    // The message can arrive without seeds, in which case the stock is left alone.
    if (msg.seed_size() > 0)
        if (PlantProxy* proxy = Proxy())
            proxy->AddSeed(Seeds(msg.seed()));
}

void PlantControl::OnReduceThings(const P::LOBBY2CLIENT_ReduceThings& msg) {
    if (msg.seed_size() > 0)
        if (PlantProxy* proxy = Proxy())
            proxy->RemoveSeed(Seeds(msg.seed()));
}

// --- requests

void PlantControl::DoReclaimGround(uint32_t groundId) {
    // An early check that spares a request the player cannot pay for. When the ground is unknown
    // or has no unlock cost the check is skipped and the request goes out, leaving the decision to
    // the server. The same holds for a cost that is neither gold nor diamond.
    PlantProxy* proxy = Proxy();
    auto ground = proxy ? proxy->GetFarmInfo(groundId) : nullptr;
    if (auto cost = ground ? ground->GetUnlockCost() : std::nullopt;
        cost && cost->eGameResType == Game::EGameResType::RES) {
        // Only base resources are checked here: an item cost of sub id 103 is not gold.
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // Without a game proxy the player counts as holding 0, so any gold or diamond cost above 0
        // stops here.
        const auto held = [game](Game::EBaseResType t) { return game ? game->GetBaseRes(t) : 0u; };
        // The comparison is strict: with a cost of 500 gold, holding 499 shows the word and sends
        // nothing, while holding exactly 500 sends the request.
        if (cost->subId == static_cast<uint32_t>(Game::EBaseResType::Gold) &&
            held(Game::EBaseResType::Gold) < cost->count) {
            FlyWord(Language::GetLanguageById(WordLackGold));
            return;
        }
        if (cost->subId == static_cast<uint32_t>(Game::EBaseResType::Diamond) &&
            held(Game::EBaseResType::Diamond) < cost->count) {
            FlyWord(Language::GetLanguageById(WordLackDiamond));
            return;
        }
    }
    P::CLIENT2Lobby_ReclaimGround_Req req;
    req.set_groundid(groundId);
    Send(req);
}

void PlantControl::DoPlantGround(uint32_t groundId, uint32_t seedId) {
    P::CLIENT2LOBBY_PlantGround_Req req;
    req.set_groundid(groundId);
    req.set_seedid(seedId);
    Send(req);
}

void PlantControl::DoWaterGround(uint32_t groundId, bool fiveTimes) {
    P::CLIENT2LOBBY_WaterGround_Req req;
    req.set_groundid(groundId);
    // The flag selects between two fixed amounts, 5 or 1. The reply carries its own times value,
    // and the handler computes from that one.
    req.set_times(fiveTimes ? 5 : 1);
    Send(req);
}

void PlantControl::DoHarvestGround(uint32_t groundId) {
    P::CLIENT2LOBBY_HarvestGround_Req req;
    req.set_groundid(groundId);
    Send(req);
}

void PlantControl::DoOneKeyHarvest() {
    Send(P::CLIENT2LOBBY_OneKeyHarvest_Req());
}

void PlantControl::DoOtherPlayerFarm(uint32_t charId) {
    // Remembered because DoFriendAddWater takes no id and waters whichever farm was asked for
    // last. A visit must therefore be requested first; until then the field is 0.
    friendCharID = charId;
    P::CLIENT2LOBBY_OtherPlayerFarm_Req req;
    req.set_charid(charId);
    Send(req);
}

void PlantControl::DoFriendAddWater() {
    P::CLIENT2LOBBY_AddWater_Req req;
    req.set_charid(friendCharID);
    Send(req);
}

void PlantControl::DoThank(uint64_t noticeId) {
    P::CLIENT2LOBBY_ThinkTo_Req req;
    req.set_noticeid(noticeId);
    Send(req);
}

void PlantControl::DoRipeImmediately(uint32_t groundId, uint32_t) {
    P::CLIENT2LOBBY_RipeImmediately_Req req;
    req.set_groundid(groundId);
    Send(req);
}

void PlantControl::DoAllRipe(uint32_t) {
    Send(P::CLIENT2LOBBY_AllRipeImmediately_Req());
}

void PlantControl::DoOneKeyPlant() {
    Send(P::CLIENT2LOBBY_OneKeyPlant_Req());
}

void PlantControl::DoAutoPlant() {
    Send(P::CLIENT2LOBBY_AutoPlant_Req());
}

void PlantControl::DoUpWaterWeel(uint32_t times) {
    P::CLIENT2LOBBY_UpWater_Req req;
    req.set_times(times);
    Send(req);
}

void PlantControl::DoCancelAutoPlant() {
    Send(P::CLIENT2LOBBY_CancelAutoPlant_Req());
}

void PlantControl::GetFriendWaterWeel() {
    // The reply to this request is what opens the friend view, so callers need not open it
    // themselves.
    Send(P::CLIENT2LOBBY_CanAddWater_Req());
}

void PlantControl::DoChangeBoard(const std::string& signature) {
    // The board text is not stored here. The reply handler saves the signature the server sends
    // back.
    P::CLIENT2LOBBY_UpdateSignature_Req req;
    req.set_signature(signature);
    Send(req);
}

void PlantControl::DoReturnMyPlant() {
    // The flag is switched before the redraw, so a view or listener that reads it while redrawing
    // already finds the own farm selected.
    if (PlantProxy* proxy = Proxy())
        proxy->isMyPlant = true;
    if (View::PlantUIView* view = MainScreen())
        view->ShowAndHiddenPlantInfo();
    refreshGroundsDelegate.Invoke();
    refreshWellDelegate.Invoke();
}

// Reads isAutoPlant from the proxy, so callers must store the new value first. The effect object
// follows that flag both ways; startedNow is true only from the AutoPlant reply and adds the extra
// effect, which a farm snapshot or a cancel must not trigger.
void PlantControl::ShowAutoPlantEffect(bool startedNow) {
    View::PlantUIView* view = MainScreen();
    PlantProxy* proxy = Proxy();
    if (!view || !proxy)
        return;
    view->ShowAutoPlantEffectObject(proxy->isAutoPlant);
    if (startedNow)
        view->SetAutoPlantEffect(true);
}

// --- handlers

bool PlantControl::LOBBY2CLIENT_HARVESTGROUND_RET_Handler(Observers::INotification* n) {
    // An empty result ends the handler here, before the model, the pop-up and the delegate. The
    // other handlers keep the same pattern; those using plain MessageOf have no refusal callback.
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_HarvestGround_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshFarmInfo(msg->ground());
    // The rewards are shown only if the main screen is found, but the ground is refreshed either
    // way.
    if (MainScreen()) {
        const auto list = UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources());
        // Here crit is a multiplier: 0 or 1 gives the plain title, while 3 gives the crit title
        // with 3 as its argument.
        if (msg->crit() > 1)
            OpenRewards(list, WordHarvestCrit, msg->crit());
        else
            OpenRewards(list, WordHarvest);
    }
    refreshOneGroundDelegate.Invoke(msg->ground());
    return true;
}

bool PlantControl::LOBBY2CLIENT_PLANTGROUND_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_PlantGround_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    RefreshGround(msg->ground());
    return true;
}

bool PlantControl::LOBBY2CLIENT_RECLAIMGROUND_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ReclaimGround_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshFarmInfo(msg->ground());
    // The two steps of RefreshGround are written out here so that the success word appears between
    // them, once the model holds the reclaimed ground.
    FlyWord(Language::GetLanguageById(WordReclaimed));
    refreshOneGroundDelegate.Invoke(msg->ground());
    return true;
}

bool PlantControl::LOBBY2CLIENT_WATERGROUND_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_WaterGround_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    PlantProxy* proxy = Proxy();
    if (proxy) {
        proxy->RefreshFarmInfo(msg->ground());
        const uint64_t times = msg->times();
        // The 64-bit times makes the product 64-bit too. With times 5 and a waterCost of 10, used
        // is 50.
        const uint64_t used = times * Game::GameData::GetGameData().waterCost;
        // This is a reference into the proxy, so the subtraction below changes the model itself.
        Model::WellInfo& well = proxy->MyWeelInfo();
        auto row = Model::WellData::GetWellData(well.curLV);
        // The reduction comes from the row of the well's current level; a level without a row
        // counts as 0. A timeReduce of 60 watered 5 times gives 300.
        const uint64_t saved = static_cast<uint64_t>(row ? row->timeReduce : 0) * times;
        // The server settles the water; the well shown never goes below empty.
        well.curWater = used >= well.curWater ? 0 : well.curWater - static_cast<uint32_t>(used);
        FlyWord(Language::GetLanguageById(WordWatered, used, saved));
    }
    refreshOneGroundDelegate.Invoke(msg->ground());
    refreshWellDelegate.Invoke();
    return true;
}

bool PlantControl::LOBBY2CLIENT_FARMINFO_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2Client_FarmInfo_Ntf>(n);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy()) {
        // Must be stored before ShowAutoPlantEffect below, which reads it from the proxy.
        proxy->isAutoPlant = msg->isauto();
        proxy->RefreshPlant(Grounds(msg->grounds()));
        proxy->RefreshWell(msg->well());
    }
    ShowAutoPlantEffect(false);
    refreshGroundsDelegate.Invoke();
    refreshWellDelegate.Invoke();
    return true;
}

bool PlantControl::LOBBY2CLIENT_ONEKEYHARVEST_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_OneKeyHarvest_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    // Copied once, then handed to both the model and the listeners, so the two work from the same
    // grounds.
    const std::vector<P::GroundInfo> grounds = Grounds(msg->grounds());
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshFarmsInfo(grounds);
    if (UI::UIMgr* ui = Ui())
        ui->Close(PlantLinks::CHARGE_REWARD_VIEW, true);
    const auto list = UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources());
    // Unlike the multiplier of a single harvest, any nonzero value counts here: a crittimes of 1
    // already takes the crit title.
    if (msg->crittimes() != 0)
        OpenRewards(list, WordOneKeyCrit, msg->crittimes());
    else
        OpenRewards(list, WordHarvest);
    refreshMoreGroundDelegate.Invoke(grounds);
    return true;
}

bool PlantControl::LOBBY2CLIENT_CANADDWATER_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_CanAddWATER_Ret>(n);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy())
        proxy->canAddWaterList.assign(msg->charid().begin(), msg->charid().end());
    if (UI::UIMgr* ui = Ui())
        ui->Open(View::PlantFriendView::PrefabPath);
    return true;
}

bool PlantControl::LOBBY2CLIENT_OTHERPLAYERFARM_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_OtherPlayerFarm_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy()) {
        // Set before the two refresh calls, which take only the data and no owner. They are the
        // same calls that fill the player's own farm from FarmInfo.
        proxy->isMyPlant = false;
        proxy->RefreshPlant(Grounds(msg->otherfarm().grounds()));
        proxy->RefreshWell(msg->otherfarm().well());
        proxy->friendsBoardString = msg->signature();
    }
    if (View::PlantUIView* view = MainScreen())
        view->ShowAndHiddenPlantInfo();
    if (UI::UIMgr* ui = Ui(); ui && ui->IsOpening(View::PlantFriendView::PrefabPath))
        ui->Close(View::PlantFriendView::PrefabPath);
    refreshGroundsDelegate.Invoke();
    refreshWellDelegate.Invoke();
    return true;
}

bool PlantControl::LOBBY2CLIENT_ADDWATER_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_AddWater_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    FlyWord(Language::GetLanguageById(WordFriendWatered));
    if (PlantProxy* proxy = Proxy()) {
        // The reply carries only the friend's water, while RefreshWell takes a full well.
        // Experience and level are therefore copied from the well now held; left unset, they would
        // reach the model as protobuf defaults. The values are copied into the new message before
        // RefreshWell runs, so this reference is no longer needed by then.
        const Model::WellInfo& shown = proxy->MyWeelInfo();
        P::FarmWell well;
        well.set_exp(shown.curExp);
        well.set_level(shown.curLV);
        well.set_water(msg->friendwater());
        proxy->RefreshWell(well);
    }
    OpenRewards(UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources()), WordFriendWaterTitle);
    refreshWellDelegate.Invoke();
    return true;
}

bool PlantControl::LOBBY2CLIENT_THINKTO_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ThinkTo_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshNotice(Model::NoticeInfo(msg->notice()));
    // These rewards go to GetAwardController as a list instead of through OpenRewards, and are
    // skipped when it is absent.
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(UI::GameResUtil::ParseGameResDataList(&msg->sources()));
    refreshNoticeInfoDelegate.Invoke(msg->notice().id());
    return true;
}

bool PlantControl::LOBBY2CLIENT_FARMNOTICE_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_FarmNotice_Ntf>(n);
    if (!msg)
        return true;
    // The full list is built first and handed over in one call with the board text. No delegate is
    // raised, so the notices wait in the proxy until something reads them.
    std::vector<Model::NoticeInfo> notices;
    notices.reserve(static_cast<size_t>(msg->notice_size()));
    for (const P::FarmNoticeInfo& record : msg->notice()) notices.emplace_back(record);
    if (PlantProxy* proxy = Proxy()) {
        proxy->myBoardString = msg->signature();
        proxy->InitAllNotices(notices);
    }
    return true;
}

bool PlantControl::LOBBY2CLIENT_RIPEIMMEDIATELY_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_RipeImmediately_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    RefreshGround(msg->ground());
    return true;
}

// Shared by the planting and ripening replies. The delegate carries the ground itself and is
// raised even without a proxy.
void PlantControl::RefreshGround(const P::GroundInfo& ground) {
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshFarmInfo(ground);
    refreshOneGroundDelegate.Invoke(ground);
}

// The counterpart of RefreshGround for many grounds: listeners get one call with the whole list,
// not one per ground.
void PlantControl::RefreshGrounds(const std::vector<P::GroundInfo>& grounds) {
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshFarmsInfo(grounds);
    refreshMoreGroundDelegate.Invoke(grounds);
}

bool PlantControl::LOBBY2CLIENT_ALLRIPEIMMEDIATELY_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_AllRipeImmediately_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    RefreshGrounds(Grounds(msg->ground()));
    return true;
}

bool PlantControl::LOBBY2CLIENT_ONEKEYPLANT_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_OneKeyPlant_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    RefreshGrounds(Grounds(msg->ground()));
    return true;
}

bool PlantControl::LOBBY2CLIENT_AUTOPLANT_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_AutoPlant_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    const std::vector<P::GroundInfo> grounds = Grounds(msg->ground());
    if (PlantProxy* proxy = Proxy()) {
        // Taken from the reply rather than assumed true, and stored before the effect call that
        // reads it.
        proxy->isAutoPlant = msg->isauto();
        proxy->RefreshFarmsInfo(grounds);
    }
    ShowAutoPlantEffect(true);
    refreshMoreGroundDelegate.Invoke(grounds);
    return true;
}

bool PlantControl::LOBBY2CLIENT_UPWATER_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_UpWater_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshWell(msg->well());
    // A separate delegate from refreshWellDelegate, so listeners can tell the reply to
    // DoUpWaterWeel from other well changes.
    refreshUpWaterWellDelegate.Invoke();
    return true;
}

bool PlantControl::LOBBY2CLIENT_FARMWELL_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_FarmWell_Ntf>(n);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy())
        proxy->RefreshWell(msg->well());
    refreshWellDelegate.Invoke();
    return true;
}

bool PlantControl::LOBBY2CLIENT_CANCELAUTOPLANT_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_CancelAutoPlant_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    // Only the flag changes; this handler touches no ground and raises no delegate, and the effect
    // call below updates the main screen directly.
    if (PlantProxy* proxy = Proxy())
        proxy->isAutoPlant = msg->isauto();
    ShowAutoPlantEffect(false);
    return true;
}

bool PlantControl::LOBBY2CLIENT_UpdateSignature_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_UpdateSignature_Ret>(n, ShowRefusal);
    if (!msg)
        return true;
    if (PlantProxy* proxy = Proxy())
        proxy->myBoardString = msg->signature();
    // Two audiences are told after the text is stored: the farm's own listeners, and the guild
    // text editor, whose text came in through the sendFarmBoard hook and which otherwise gets no
    // word of the save from here.
    changeSignatureDelegate.Invoke();
    Guild::View::GuildModifyText::textSavedElsewhere.Invoke();
    return true;
}

}  // namespace Zel::Plant::Controller
