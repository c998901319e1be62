/*
 * Carries the guild ritual's messages between the game server and the rest of the client. Requests
 * go out through the three Send methods, and replies come back through the route table to the
 * handler of the same command. The ritual notice brings the new state and updates the guild proxy
 * before the screens are told to redraw. The replies themselves only report the result, show an
 * error or pass on an award. RitualIndex links a ritual request to its reply.
 */
#include "social/guild/GuildRitual.h"

#include <memory>

#include "engine/ComponentRegistry.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRitualChestTemplate.h"
#include "social/guild/GuildRitualRewardView.h"
#include "social/guild/GuildRitualView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Guild::Controller {

namespace {
namespace P = Protocol;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::GuildProxy;

constexpr uint32_t kRitualDone = 14401205;
constexpr uint32_t kRitualDoneRate = 14401206;

// Takes a pointer to the delegate member, so the controller is looked up at the moment of the
// call. Without a controller nothing is raised.
template <class D>
void Raise(D GuildController::*delegate) {
    if (GuildController* c = GuildController::Instance())
        GuildController::CallRefreshDelegate(c->*delegate);
}
}  // namespace

GuildRitual* GuildRitual::Current() {
    GuildController* c = GuildController::Instance();
    return c ? c->FeatureAs<GuildRitual>(GuildController::EFeature::Ritual) : nullptr;
}

const std::vector<GuildRitual::Route>& GuildRitual::Routes() {
    using C = GuildRitual;
    // Built on first use and shared by all instances; the entries hold member pointers, and
    // RegisterProtocol supplies the object they are called on. A new reply needs a row here, or
    // its handler is never reached.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GUILDRITUAL_NTF), &C::LOBBY2CLIENT_GUILDRITUAL_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GUILDRITUAL_RET), &C::LOBBY2CLIENT_GUILDRITUAL_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDRITUALRATEREWARD_RET),
         &C::LOBBY2CLIENT_GETGUILDRITUALRATEREWARD_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDRITUAL7DAYREWARD_RET),
         &C::LOBBY2CLIENT_GETGUILDRITUAL7DAYREWARD_RET_Handler},
    };
    return routes;
}

void GuildRitual::RegisterProtocol() {
    _routes.Register(this, Routes(), "GuildRitual");
}

void GuildRitual::RemoveProtocol() {
    _routes.Remove();
}

// Forgets a pending ritual choice, so that it does not carry over into the next guild's records.
void GuildRitual::ClearGuildRecords() {
    RitualIndex = 0;
}

bool GuildRitual::ShowMainReminder() const {
    GuildProxy* proxy = GuildProxy::Instance();
    return proxy && proxy->ShowRitualReminder();
}

// Data first, listeners second: the proxy must hold the new ritual info, level and experience
// before any refresh runs, or the screens would redraw the old values. Without a message or a
// proxy nothing is updated or raised.
bool GuildRitual::LOBBY2CLIENT_GUILDRITUAL_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildRitual_Ntf>(n);
    GuildProxy* proxy = GuildProxy::Instance();
    if (!msg || !proxy)
        return true;
    const P::ClientGuildRitual& data = msg->data();
    proxy->MyRitualInfo(std::make_shared<Model::GuildRitualInfo>(data));
    proxy->UpdateGuildLvExp(data.guildlevel(), data.guildexp(), data.rate());
    Raise(&GuildController::refreshGuildLvExpHandler);
    if (GuildController* c = GuildController::Instance()) {
        c->RefreshGuildRitualProgress();
        c->RefreshMyRitualProgress();
        c->NotifyMainReminder();
    }
    return true;
}

bool GuildRitual::LOBBY2CLIENT_GUILDRITUAL_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildRitual_Ret>(n);
    if (!msg)
        return true;
    // Cleared before the result is checked, so a refused ritual also ends the pending state.
    RitualIndex = 0;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    const std::string gain = Language::GetLanguageById(kRitualDone, msg->devote(), msg->exp(), msg->ritual());
    // A rate of 0 or 1 shows the plain gain text. From 2 on, that finished text is placed inside a
    // second one together with the rate, so a rate of 3 passes 3 and the gain line.
    UI::Alert::FlyWordsProperty(
        msg->rate() < 2 ? gain : Language::GetLanguageById(kRitualDoneRate, msg->rate(), gain));
    return true;
}

bool GuildRitual::LOBBY2CLIENT_GETGUILDRITUALRATEREWARD_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildRitualRateReward_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    // Listeners hear of the success before the award sources are processed; a refused request has
    // returned above and reaches neither.
    Raise(&GuildController::getGuildRitualRewardSuccessHandler);
    GuildController::CommonGotAwardProcess(msg->sources(), false);
    return true;
}

// Only a refusal is handled here, by showing its text; a successful reply changes nothing in this
// handler.
bool GuildRitual::LOBBY2CLIENT_GETGUILDRITUAL7DAYREWARD_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildRitual7DayReward_Ret>(n);
    if (msg && msg->ret() != 0)
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
    return true;
}

void GuildRitual::SendGuildRitualRequest(uint32_t index) {
    P::CLIENT2LOBBY_GuildRitual_Req req;
    req.set_type(index);
    // Set before sending, so the choice is already in place whenever the reply arrives to clear
    // it.
    RitualIndex = index;
    Game::GameController::SendProtocol(req);
}

void GuildRitual::SendRetriveGuildRitualRewardRequest(uint32_t index) {
    P::CLIENT2LOBBY_GetGuildRitualRateReward_Req req;
    req.set_boxindex(index);
    Game::GameController::SendProtocol(req);
}

void GuildRitual::SendRetrieveRitualSevenDayRewardRequest() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetGuildRitual7DayReward_Req());
}

// Opens the screen by its path alone; without a view manager the call only leaves a warning in the
// log.
void GuildRitual::OpenGuildRitual() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(RITUAL_VIEW);
    else
        MDebug::LogWarning("guild: no view manager; the ritual screen is not shown");
}

void RegisterGuildRitualViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::GuildRitualView>();
    ComponentRegistry::Register<View::GuildRitualChestTemplate>();
    ComponentRegistry::Register<View::GuildRitualRewardView>();
    // Hands over a factory, so registering creates no handler yet; the controller owns the one it
    // later makes.
    GuildController::InstallFeature(GuildController::EFeature::Ritual,
                                    [] { return std::make_unique<GuildRitual>(); });
}

}  // namespace Zel::Guild::Controller
