/*
 * Runs the paid wish between the server, the platform payment and the views. An info reply fills
 * the shared fields and opens the window; BuyVotive hands the goods to the platform, and the
 * outcome comes back later as a notification that overwrites the fields and fires an event. The
 * text for a card goes out with the instance id of the last result, and its reply replaces the
 * cards. The views read the public fields directly, so each handler writes them before it opens or
 * signals anything.
 */
#include "economy/votive/VotiveController.h"

#include <algorithm>
#include <cmath>

#include "economy/activity/ActivityPages.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "economy/votive/VotiveData.h"
#include "engine/Time.h"
#include "engine/ui/UIInput.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "platform/SdkBase.h"
#include "platform/SdkChannelData.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Votive {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

thread_local VotiveController* VotiveController::instance = nullptr;

namespace {

// Names by rank of the rate, lowest first; the ids fall as the luck rises.
constexpr uint32_t kResultWords[] = {19310010, 19310009, 19310008, 19310007, 19310006};

// Rounds instead of truncating, since a decimal rate times 10 can land just below the whole
// number; 1.5 gives 15.
int64_t Tenths(double rate) {
    return static_cast<int64_t>(std::llround(rate * 10.0));
}

}  // namespace

const std::vector<VotiveController::Route>& VotiveController::Routes() {
    using C = VotiveController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_VOTIVE_NTF), &C::LOBBY2CLIENT_Votive_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETVOTIVEINFO_RET), &C::LOBBY2CLIENT_GetVotiveInfo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_WRITEVOTIVEMSG_RET), &C::LOBBY2CLIENT_WriteVotiveMsg_Ret_Handler},
    };
    return routes;
}

void VotiveController::Awake() {
    Engine::ClaimSingleton(instance, this, "VotiveController must be singleton");
}

void VotiveController::Start() {
    m_routes.Register(this, Routes(), "VotiveController");
    // The function window's opener asks the server first; the view opens from the reply, once
    // there is data to show.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Votive, [](uint64_t) {
            if (VotiveController* c = Instance())
                c->GetVotiveInfo();
        });
}

void VotiveController::OnDestroy() {
    m_routes.Remove();
    // Only the owner may take the function window away, and the test must come before the claim on
    // instance is released.
    if (instance == this)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Votive);
    Engine::ReleaseSingleton(instance, this);
}

void VotiveController::GetVotiveInfo() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetVotiveInfo_Req());
}

void VotiveController::WriteVotiveMsg(const std::string& msg) {
    P::CLIENT2LOBBY_WriteVotiveMsg_Req req;
    req.set_msg(msg);
    // Ties the text to the last wish result; the id stays 0 until a result has arrived.
    req.set_instanceid(instanceId);
    Game::GameController::SendProtocol(req);
}

// NONE, Max and unknown values from the server fall back to row 1, the row of Good, so the result
// is 1, 2 or 3.
uint32_t VotiveController::CurrentRowId() const {
    return curVotiveType == EVotiveType::Better || curVotiveType == EVotiveType::Best
               ? static_cast<uint32_t>(curVotiveType)
               : 1;
}

std::shared_ptr<const Recharge::Model::RechargeShopGoodsInfo> VotiveController::CurrentGoods() const {
    auto row = VotiveData::GetVotiveData(CurrentRowId());
    if (!row)
        return nullptr;
    auto channel = Platform::SdkChannelData::GetSdkChannelData();
    // No channel data or an empty icon counts as the home currency and so picks GoodsIDOnes.
    const bool home = !channel || channel->coinIcon.empty() || channel->coinIcon == HomeCoinIcon;
    return Activity::View::ActivityPages::ActivityGoods(home ? row->GoodsIDOnes : row->GoodsIDTwos);
}

bool VotiveController::BuyVotive() {
    auto goods = CurrentGoods();
    if (!goods)
        return false;
    const double now = Engine::Time::realtimeSinceStartup();
    // A second press within one second is dropped so that it starts no second payment: after a buy
    // at 10.0 s, 11.0 is refused and 11.5 goes through. The start value of -1 lets the first buy
    // pass.
    if (m_lastBuy >= 0 && now - m_lastBuy <= 1.0)
        return false;
    m_lastBuy = now;
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->Recharge(goods->ShopId());
    return true;
}

std::string VotiveController::GetVotiveTypeString(uint32_t type) {
    switch (static_cast<EVotiveType>(type)) {
        case EVotiveType::Good:
            return Language::GetLanguageById(19310002);
        case EVotiveType::Better:
            return Language::GetLanguageById(19310003);
        case EVotiveType::Best:
            return Language::GetLanguageById(19310004);
        default:
            return {};
    }
}

Engine::Color VotiveController::GetVotiveTypeColor(uint32_t type) {
    switch (static_cast<EVotiveType>(type)) {
        case EVotiveType::Best:
            return Engine::Color::red();
        case EVotiveType::Better:
            return Engine::Color::blue();
        case EVotiveType::Good:
            return Engine::Color::green();
        // Unknown levels come out fully transparent, matching the empty name from
        // GetVotiveTypeString.
        default:
            return Engine::Color(0, 0, 0, 0);
    }
}

std::vector<double> VotiveController::SortedRates() {
    auto row = VotiveData::GetVotiveData(1);
    std::vector<double> rates = row ? row->votiveEnums : std::vector<double>();
    std::sort(rates.begin(), rates.end());
    return rates;
}

std::string VotiveController::GetResultType(uint32_t rate10) {
    const std::vector<double> rates = SortedRates();
    // The rank of the last equal rate wins. With rates 1.1, 1.2, 1.3, 1.4 and 1.5, a rate10 of 14
    // gives position 4 and word 19310007; a rate that is not found keeps position 1, and a rank
    // beyond the five words gives an empty text.
    size_t position = 1;
    for (size_t k = 0; k < rates.size(); ++k)
        if (Tenths(rates[k]) == static_cast<int64_t>(rate10))
            position = k + 1;
    return position <= std::size(kResultWords) ? Language::GetLanguageById(kResultWords[position - 1])
                                               : std::string();
}

bool VotiveController::IsBest(uint32_t rate10) {
    const std::vector<double> rates = SortedRates();
    // In tenths: a best rate of 1.5 is drawn as 15, which whole numbers would read as 1.
    return !rates.empty() && Tenths(rates.back()) == static_cast<int64_t>(rate10);
}

std::string VotiveController::CardText(const std::string& msg) {
    return Engine::UIInput::CutToLimit(msg, MaxCardText);
}

bool VotiveController::LOBBY2CLIENT_GetVotiveInfo_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetVotiveInfo_Ret>(n);
    if (!msg) {
        MDebug::LogError("wishes: info reply without a body");
        return true;
    }
    curVotiveType = static_cast<EVotiveType>(msg->type());
    VotiveCards.assign(msg->cards().begin(), msg->cards().end());
    VotiveRecords.assign(msg->records().begin(), msg->records().end());
    totleCount = msg->total_count();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(ViewPath);
    return true;
}

bool VotiveController::LOBBY2CLIENT_Votive_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_Votive_Ntf>(n);
    if (!msg) {
        MDebug::LogError("wishes: result without a body");
        return true;
    }
    // On an error code the fields keep the previous result and no view is refreshed.
    if (UI::Alert::FlyRetErr(msg->ret()))
        return true;
    curVotiveResultType = msg->rate10();
    totleCount = msg->total_count();
    curVotiveType = static_cast<EVotiveType>(msg->type());
    VotiveRecords.assign(msg->records().begin(), msg->records().end());
    // A wish without a reward clears the previous one, so the result panel cannot show an old
    // item.
    ResuleRes = msg->has_source() ? UI::GameResUtil::ConvertGameResDataFromClientSource(msg->source())
                                  : Game::GameResData();
    instanceId = msg->instanceid();
    refreshVotiveViewDelegate.Invoke(true);
    return true;
}

bool VotiveController::LOBBY2CLIENT_WriteVotiveMsg_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_WriteVotiveMsg_Ret>(n);
    if (!msg) {
        MDebug::LogError("wishes: card reply without a body");
        return true;
    }
    if (UI::Alert::FlyRetErr(msg->ret()))
        return true;
    VotiveCards.assign(msg->cards().begin(), msg->cards().end());
    // The event both redraws the cards in VotiveView and hides VotiveResultView, so after an error
    // above the writing panel stays open.
    refreshVotiveCardsViewDelegate.Invoke();
    return true;
}

}  // namespace Zel::Votive
