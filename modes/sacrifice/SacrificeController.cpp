/*
 * Sends the sacrifice requests and turns the server's answers into messages on screen and updates
 * of SacrificeProxy. The senders change no local state; the proxy changes when a reply or the day
 * notice arrives. Start connects the handlers through the route table and registers the window
 * opener, and OnDestroy undoes both. The three reply handlers share one order: check the body, let
 * FlyRetErr deal with the result code, then show the gain and update the proxy.
 */
#include "modes/sacrifice/SacrificeController.h"

#include <string>

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "modes/sacrifice/SacrificeProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Sacrifice {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

// One pointer per thread: a thread on which no controller has claimed it reads null.
thread_local SacrificeController* SacrificeController::instance = nullptr;

namespace {

// "name+count " for each reward of one altar.
std::string RewardText(const P::SacrificeReward& reward) {
    // Two sources named A and B with counts 5 and 2 give "A+5 B+2 ", trailing space included; a
    // reward without sources gives an empty string.
    std::string text;
    for (const P::ClientSource& source : reward.sources()) {
        const Game::GameResData res = UI::GameResUtil::ConvertGameResDataFromClientSource(source);
        text += UI::GameResUtil::GetGameResName(res) + "+" + std::to_string(res.count) + " ";
    }
    return text;
}

std::string RewardLine(const P::SacrificeReward& reward) {
    return Language::GetLanguageById(SacrificeController::WordReward, reward.power(), RewardText(reward));
}

}  // namespace

const std::vector<SacrificeController::Route>& SacrificeController::Routes() {
    using C = SacrificeController;
    // Built on the first call and kept, so later calls return the same table. A new server message
    // needs its command and handler paired here, or this controller doesn't receive it.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_RET),
         &C::Lobby2Client_FairylandSacrifice_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_SACRIFICE_BOX_RET),
         &C::Lobby2Client_GetSacrificeBox_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ONE_KEY_SACRIFICE_RET),
         &C::Lobby2Client_OneKeySacrifice_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_FAIRYLAND_SACRIFICE_NTF),
         &C::Lobby2Client_FairylandSacrifice_Ntf_Handler},
    };
    return routes;
}

void SacrificeController::Awake() {
    Engine::ClaimSingleton(instance, this, "SacrificeController must be singleton");
}

void SacrificeController::Start() {
    m_routes.Register(this, Routes(), "SacrificeController");
    // The opener captures nothing and looks up UIMgr when it is called, so it holds no pointer to
    // this controller. Its argument is ignored.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Sacrifice, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(ViewPath);
        });
}

void SacrificeController::OnDestroy() {
    m_routes.Remove();
    // Only the claimed instance removes the window entry, so destroying a duplicate leaves the
    // live controller's entry in place. The test reads instance and so has to come before
    // ReleaseSingleton.
    if (instance == this)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Sacrifice);
    Engine::ReleaseSingleton(instance, this);
}

void SacrificeController::SendMsg_FairylandSacrifice(uint32_t tabID) {
    P::Client2Lobby_FairylandSacrifice_Req req;
    req.set_id(tabID);
    Game::GameController::SendProtocol(req);
}

void SacrificeController::SendMsg_OneKeyFairylandSacrifice() {
    // The request carries no altar ids; the reply lists the altars that were served.
    Game::GameController::SendProtocol(P::Client2Lobby_OneKeySacrifice_Req());
}

void SacrificeController::SendMsg_GetSacrificeBox(uint32_t boxID) {
    P::Client2Lobby_GetSacrificeBox_Req req;
    req.set_box_index(boxID);
    Game::GameController::SendProtocol(req);
}

bool SacrificeController::Lobby2Client_FairylandSacrifice_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_FairylandSacrifice_Ret>(n);
    if (!msg) {
        MDebug::LogError("sacrifice: reply without a body");
        return true;
    }
    // A true result ends the handler here, so a refused sacrifice leaves the proxy as it was.
    if (UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // Without this check an absent rewards field would read as a default message, and its id of 0
    // would go to the proxy.
    if (!msg->has_rewards()) {
        MDebug::LogWarning("sacrifice: granted sacrifice names no altar");
        return true;
    }
    UI::Alert::FlyWordsProperty(RewardLine(msg->rewards()));
    if (SacrificeProxy* proxy = SacrificeProxy::Instance())
        proxy->UpdateSacrificeInfo({msg->rewards().id()});
    return true;
}

bool SacrificeController::Lobby2Client_OneKeySacrifice_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_OneKeySacrifice_Ret>(n);
    if (!msg) {
        MDebug::LogError("sacrifice: one-key reply without a body");
        return true;
    }
    if (UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // Ids and text are gathered over the whole reply, so the player gets one message and the proxy
    // one update, not one per altar. Each line ends with a newline, the last included. With no
    // rewards, both calls still run, on empty text and an empty list.
    std::vector<uint32_t> ids;
    std::string text;
    for (const P::SacrificeReward& reward : msg->rewards()) {
        ids.push_back(reward.id());
        text += RewardLine(reward) + "\n";
    }
    UI::Alert::FlyWordsProperty(text);
    if (SacrificeProxy* proxy = SacrificeProxy::Instance())
        proxy->UpdateSacrificeInfo(ids);
    return true;
}

bool SacrificeController::Lobby2Client_GetSacrificeBox_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetSacrificeBox_Ret>(n);
    if (!msg) {
        MDebug::LogError("sacrifice: chest reply without a body");
        return true;
    }
    if (UI::Alert::FlyRetErr(msg->ret()))
        return true;
    // The award display and the proxy are looked up separately: if the award controller is absent,
    // the chest index still reaches the proxy.
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(msg->sources());
    if (SacrificeProxy* proxy = SacrificeProxy::Instance())
        proxy->SetSacrificeBoxList(msg->box_index());
    return true;
}

bool SacrificeController::Lobby2Client_FairylandSacrifice_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_FairylandSacrifice_Ntf>(n);
    if (!msg) {
        MDebug::LogError("sacrifice: day notice without a body");
        return true;
    }
    // This notice has no result code to test; its tabs and collected chest ids go to the proxy
    // together.
    if (SacrificeProxy* proxy = SacrificeProxy::Instance())
        proxy->SetSacrificeInfo(msg->tabs(), msg->got_sacrifice_box_ids());
    return true;
}

}  // namespace Zel::Sacrifice
