/*
 * Sends the activity requests to the server and spreads the replies to ActivityProxy, the reward
 * pop-up, the alerts and the delegates that pages listen to. Start registers the reply routes and
 * the ways to open the activity window; OnDestroy takes the routes and the window hook back.
 * Opening needs the activity list, so a request made before it is held is parked in m_pendingOpen
 * until GetActivityDataRet delivers the list. The reply handlers return false when the message, or
 * a proxy they depend on, is missing, and true once they have dealt with it.
 */
#include "economy/activity/ActivityController.h"

#include "economy/activity/ActivityProxy.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/shop/ShopProxy.h"
#include "engine/SceneObject.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EActivityType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "platform/SdkBase.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/RechargeTipsView.h"

namespace Zel::Activity::Controller {

// Being thread_local, the instance and the hook below exist once per thread; a thread that did not
// set them sees them empty.
thread_local ActivityController* ActivityController::instance = nullptr;
// Receives the opened window and the id of the activity to select. While it is empty, the window
// opens without a preselection.
thread_local std::function<void(Engine::SceneObject*, uint32_t)> ActivityController::chooseActivity;

namespace {
namespace P = Zel::Protocol;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ActivityProxy;

ActivityProxy* Proxy() {
    return ActivityProxy::Instance();
}

// The server's return code is itself the id of the text to show, so no table from codes to texts
// is needed.
void FlyErr(uint32_t ret) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(ret));
}

// An empty list ends here, so a reply without rewards does not bring up an empty pop-up.
void ShowAwards(const std::vector<Game::GameResData>& rewards) {
    if (rewards.empty())
        return;
    if (auto* awards = GetAward::Controller::GetAwardController::Instance())
        awards->SetAwardList(rewards);
    else
        MDebug::LogWarning("activity rewards without the reward pop-up");
}

// Copies a repeated protobuf field, of numbers or of messages, so that what the proxy receives
// does not refer to the reply's memory.
template <class Repeated>
auto ToVector(const Repeated& r) {
    return std::vector<typename Repeated::value_type>(r.begin(), r.end());
}
}  // namespace

// Ties each server command to its handler. Start registers the table as a whole, so a new reply
// needs a row here before its handler can run. The table is static and is built on the first call.
const std::vector<ActivityController::Route>& ActivityController::Routes() {
    using C = ActivityController;
    using Net::CommandName;
    static const std::vector<Route> routes = {
        {CommandName(P::LOBBY2CLIENT_GETACTIVITYDATA_RET), &C::GetActivityDataRet},
        {CommandName(P::LOBBY2CLIENT_UPDATEACTIVITYDATA_NTF), &C::UpdateActivityDataNtf},
        {CommandName(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET), &C::GetActivityRewardRet},
        {CommandName(P::LOBBY2CLIENT_BUYREBATE_RET), &C::BuyRebateRet},
        {CommandName(P::LOBBY2CLIENT_TURNTABLERESULT_NTF), &C::TurnTableResultNtf},
        {CommandName(P::LOBBY2CLIENT_GETTURNTABLERANK_RET), &C::GetTurnTableRankRet},
        {CommandName(P::LOBBY2CLIENT_BUY_AUCTION_SELF), &C::BuyAuctionRet},
        {CommandName(P::LOBBY2CLIENT_GET_LIST_SELF), &C::AuctionInfoRet},
        {CommandName(P::LOBBY2CLIENT_DOACTIVITYOPT_RET), &C::DoActivityOptRet},
        {CommandName(P::LOBBY2CLIENT_CHATPASSWORD_NTF), &C::ChatPasswordNtf},
        {CommandName(P::LOBBY2CLIENT_CHATPASSWORDACT_RET), &C::ChatPasswordActRet},
        {CommandName(P::LOBBY2CLIENT_CONSUMERANK_RET), &C::ConsumeRankRet},
        {CommandName(P::LOBBY2CLIENT_BUYVIPFUND_RET), &C::BuyVipFundRet},
        {CommandName(P::LOBBY2CLIENT_GET_BIND_REWARDS_RET), &C::GetBindRewardsRet},
    };
    return routes;
}

void ActivityController::Awake() {
    // Claimed in Awake, ahead of Start, because the callbacks set up there find the controller
    // through Instance.
    Engine::ClaimSingleton(instance, this, "ActivityController must be singleton");
}

void ActivityController::Start() {
    _routes.Register(this, Routes(), "ActivityController");
    // The callback looks the controller up when it runs instead of capturing this, so a call
    // without a living controller does nothing.
    UI::UIUtil::openActivityView = [](const std::vector<std::any>& values) {
        if (ActivityController* controller = Instance())
            controller->RequestAcvityData(1, values);
    };
    // The activity window's kinds by function; a value names an activity type to preselect.
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        using F = Game::FunctionType;
        using K = Game::EActivityViewType;
        // CardQuick opens the same welfare window as ActivityWelfare; the callback below tells
        // them apart by the activity type it preselects.
        const std::pair<F, K> kinds[] = {{F::Activity, K::Activity},
                                         {F::ActivityWelfare, K::Welfare},
                                         {F::CardQuick, K::Welfare},
                                         {F::ActivityTurnTable, K::TurnTable},
                                         {F::ActivityJiJin, K::JiJin}};
        // The function and the kind are captured by value, because the local table is gone by the
        // time a window is opened.
        for (const auto& [function, kind] : kinds)
            game->RegisterFunctionWindow(function, [function, kind](uint64_t value) {
                ActivityController* controller = Instance();
                if (!controller || !Proxy())
                    return;
                // Set before the request, since RequestAcvityData opens the window at once when
                // the list is already held.
                Proxy()->ActivityViewType(kind);
                std::vector<std::any> values;
                // CardQuick ignores the value and preselects type 15. For the other functions 0
                // means no preselection, and the cast to int32_t matters: OpenActivityView tests
                // for that exact type, so a uint64_t in the std::any would not be recognised.
                if (function == Game::FunctionType::CardQuick)
                    values.emplace_back(15);
                else if (value != 0)
                    values.emplace_back(static_cast<int32_t>(value));
                controller->RequestAcvityData(1, values);
            });
    }
}

void ActivityController::OnDestroy() {
    _routes.Remove();
    // Checked before the release below, while instance can still be compared: a second controller
    // being destroyed must not take the hook away from the registered one.
    if (instance == this)
        UI::UIUtil::openActivityView = nullptr;
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void ActivityController::RequestAcvityData(int32_t isOpen, const std::vector<std::any>& values) {
    // A list already held is reused without asking the server again; later changes come in through
    // UpdateActivityDataNtf.
    if (Proxy() && Proxy()->ClientActivityCount() > 0) {
        OpenActivityView(values);
        return;
    }
    // A window asked for opens when the list arrives; the main screen asks for the list alone.
    if (isOpen != 0)
        m_pendingOpen = values;
    P::CLIENT2LOBBY_GetActivityData_Req req;
    Game::GameController::SendProtocol(req);
}

// The answer arrives in GetActivityRewardRet, which passes its return code on through
// activityRewardReplyDelegate.
void ActivityController::RequestActivityReward(uint32_t id, uint32_t value, const std::string& valueStr,
                                               uint32_t number) {
    P::CLIENT2LOBBY_GetActivityReward_Req req;
    req.set_id(id);
    req.set_value(value);
    req.set_valuestr(valueStr);
    req.set_number(number);
    Game::GameController::SendProtocol(req);
}

void ActivityController::RequestBuyRebate() {
    P::CLIENT2LOBBY_BuyRebate_Req req;
    Game::GameController::SendProtocol(req);
}

void ActivityController::BuyVIPFund(uint32_t actId) {
    P::CLIENT2LOBBY_BuyVipFund_Req req;
    req.set_id(actId);
    Game::GameController::SendProtocol(req);
}

// The request names no activity; the reply handled by BuyAuctionRet carries the activity's id
// together with the index.
void ActivityController::RequestLotteryItem(uint32_t index, uint32_t count) {
    P::CLIENT2LOBBYBUY_BuyAuction_Req req;
    req.set_buynum(count);
    req.set_index(index);
    Game::GameController::SendProtocol(req);
}

// Answered by AuctionInfoRet, which refreshes the whole set of items, unlike the reply to a
// purchase, which touches one.
void ActivityController::RequestRefreshLotteryData() {
    P::CLIENT2LOBBYBUY_GetAuctionList_Req req;
    Game::GameController::SendProtocol(req);
}

void ActivityController::RequestWelcomeGod(uint32_t actId, uint32_t index) {
    // The mask goes when the reply is handled; a reply that never comes must not block the screen for good.
    UI::Alert::ShowMaskView(OperationMaskSeconds);
    if (Proxy())
        Proxy()->MarkWealthRequest();
    P::CLIENT2LOBBY_DoActivityOpt_Req req;
    req.set_act_id(actId);
    req.set_opt(index);
    Game::GameController::SendProtocol(req);
}

void ActivityController::RequestTurnTableRank(uint32_t actId) {
    P::CLIENT2LOBBY_GetTurnTableRank_Req req;
    req.set_actid(actId);
    Game::GameController::SendProtocol(req);
}

// Answered by ConsumeRankRet, which passes a good ranking to the proxy and drops a failed one
// without a message.
void ActivityController::RequestGoldDiamondRank(uint32_t actId) {
    P::CLIENT2LOBBY_ConsumeRank_Req req;
    req.set_actid(actId);
    Game::GameController::SendProtocol(req);
}

// The reply brings a type back, and GetBindRewardsRet uses it to choose the reward flag to set.
void ActivityController::GetKestrowBindReward(uint32_t type) {
    P::Client2Lobby_GetBindRewards_Req req;
    req.set_type(type);
    Game::GameController::SendProtocol(req);
}

// --- other operations

void ActivityController::OpenActivityView(const std::vector<std::any>& values) {
    // The window opens first, even with no values; selecting an activity is an extra that may fail
    // without closing it.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* window = ui ? ui->Open(ACTIVITY_VIEW) : nullptr;
    if (values.empty() || !Proxy())
        return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The first
    // value may be an int32_t or an EActivityType; another type ends as -1, which skips the
    // lookup.
    const int32_t* type = std::any_cast<int32_t>(&values.front());
    const auto* kind = std::any_cast<Game::EActivityType>(&values.front());
    const int32_t t = type ? *type : kind ? static_cast<int32_t>(*kind) : -1;
    Model::ClientActivityPtr activity = t >= 0 ? Proxy()->GetClientActivityByType(t) : nullptr;
    // Callers name an activity by type while the hook takes an id, so the selection needs an
    // activity of that type in the proxy.
    if (activity && window && chooseActivity)
        chooseActivity(window, activity->id());
}

// Maps an activity type to the prefab path of its page. Several types share a page: 2 and 33 both
// give the sign view. An unlisted type gives null, so the result must be checked before it is used
// as a path.
const char* ActivityController::LoadSubView(int32_t eActivityType) {
    switch (eActivityType) {
        case 1:
        case 10:
        case 11:
        case 17:
        case 18:
        case 26:
        case 27:
        case 31:
        case 32:
        case 41:
        case 42:
        case 45:
        case 48:
        case 59:
        case 60:
        case 61:
        case 62:
        case 63:
            // The same path as ActivityChooseView::m_strPrefabPath; the two have to change
            // together.
            return "ui/activity/activity_choose_view";
        case 2:
        case 33:
            return "ui/activity/sign_view";
        case 3:
            return "ui/activity/eat_view";
        case 4:
            return "ui/activity/share_view";
        case 5:
            return "ui/activity/gift_view";
        case 6:
        case 20:
        case 22:
            return "ui/activity/challange_view";
        case 7:
        case 36:
            return "ui/activity/first_pay_view";
        case 9:
            return "ui/activity/fund_view";
        case 12:
        case 56:
            return "ui/activity/sale_exchange";
        case 13:
            return "ui/activity/recommand_view";
        case 16:
            return "ui/activity/password_view";
        case 21:
            return "ui/activity/single_exchange_view";
        case 23:
            return "ui/activity/arena_view";
        case 24:
            return "ui/activity/ever_day_level_view";
        case 25:
            return "ui/activity/ever_day_buy_view";
        case 28:
            return "ui/activity/turn_table_view";
        case 29:
        case 34:
        case 35:
        case 55:
        case 64:
        case 65:
        case 66:
        case 67:
        case 68:
            return "ui/activity/turn_table_rank_list_view";
        case 37:
            return "ui/activity/activity_guild_gift_view";
        case 38:
        case 99:
            // The same path as ActivityCommonDescriptionOnlyView::PrefabPath, to be kept in step
            // with it.
            return "ui/activity/activity_common_descript_only_view";
        case 39:
            return "ui/activity/activity_lottery_view";
        case 40:
            return "ui/activity/activity_sp_consume_diamond_ranking_view";
        case 43:
            return "ui/activity/god_of_wealth_view";
        case 44:
            return "ui/activity/recruit_the_wealth_view";
        case 46:
            return "ui/activity/power_view";
        case 47:
            return "ui/activity/activity_level_gift_view";
        case 54:
            return "ui/activity/active_goldenegg_view";
        default:
            return nullptr;
    }
}

void ActivityController::SetCurrentCountryByIndex(int32_t index) {
    // Without a proxy the list is emptied, so the heroes of the country chosen before do not
    // linger.
    curCountryHeroList = Proxy() ? Proxy()->GetHeroListByCountry(index) : std::vector<Game::GameResData>{};
}

void ActivityController::BindSucc(int32_t type) {
    bindKestrowSuccDelegate.Invoke(type);
}

// --- replies and notices

bool ActivityController::GetActivityDataRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetActivityData_Ret>(n);
    if (!msg || !Proxy())
        return false;
    // An empty list is reported to the player and not handed to the proxy.
    if (msg->acts_size() == 0) {
        FlyErr(WordNoActivity);
        return true;
    }
    // Stored before the window opens, because OpenActivityView looks the activity to select up in
    // the proxy.
    Proxy()->SetClientActivity(ToVector(msg->acts()));
    // A parked request with no values still counts: the optional then holds an empty vector, and
    // the window opens without a preselection. A newer request replaces the parked one.
    if (m_pendingOpen) {
        // Moved out and reset before opening, so the next list does not open the window again and
        // a request parked during the opening is not wiped.
        const std::vector<std::any> values = std::move(*m_pendingOpen);
        m_pendingOpen.reset();
        OpenActivityView(values);
    }
    return true;
}

bool ActivityController::UpdateActivityDataNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UpdateActivityData_Ntf>(n);
    ActivityProxy* proxy = Proxy();
    // Updates are ignored until the full list is held. Storing them earlier could make a partial
    // list look complete, and RequestAcvityData would then stop asking for the full one.
    if (!msg || !proxy || proxy->ClientActivityCount() == 0)
        return false;
    for (const P::ClientActivity& record : msg->acts()) {
        proxy->RefreshClientActivity(record);
        proxy->SetClientActivity(record);
    }
    // From here on the steps run once per message, after the loop, so they work on the complete
    // batch of changed records.
    proxy->RefreshActivity();
    proxy->showActivityReminderHandle.Invoke();
    if (ActivityProxy::setStrongInfo)
        ActivityProxy::setStrongInfo();
    proxy->NotifyReminders();
    return true;
}

bool ActivityController::GetActivityRewardRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetActivityReward_Ret>(n);
    if (!msg)
        return false;
    // Listeners hear of both outcomes: the error code here, 0 further down. A page waiting for its
    // claim can therefore react to a refusal too.
    if (msg->ret() != 0) {
        FlyErr(msg->ret());
        UI::Alert::HideMaskView();
        activityRewardReplyDelegate.Invoke(msg->ret());
        return true;
    }
    ShowAwards(UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources()));
    activityRewardReplyDelegate.Invoke(0);
    return true;
}

bool ActivityController::BuyRebateRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_BuyRebate_Ret>(n);
    if (!msg)
        return false;
    // Lack of money leads to the recharge prompt instead of a plain error text. Other non-zero
    // codes show their own text, and 0 shows nothing here.
    if (msg->ret() == RetRebateNoMoney)
        Tips::View::RechargeTipsView::Open(Language::GetLanguageById(WordRebateRecharge));
    else if (msg->ret() != 0)
        FlyErr(msg->ret());
    return true;
}

bool ActivityController::TurnTableResultNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_TurnTableResult_Ntf>(n);
    // A result that comes before the activity list has no held activity to be applied to, so it is
    // left unhandled.
    if (!msg || !Proxy() || Proxy()->ClientActivityCount() == 0)
        return false;
    Proxy()->SetTrunTableActivity(msg->act_id(), msg->turn_num(), ToVector(msg->sources()), msg->today_num(),
                                  msg->total_num());
    return true;
}

bool ActivityController::GetTurnTableRankRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetTurnTableRank_Ret>(n);
    if (!msg || !Proxy())
        return false;
    if (msg->ret() != 0) {
        FlyErr(msg->ret());
        // A refusal still counts as handled; the ranking held so far stays untouched.
        return true;
    }
    Proxy()->RefreshRankReward(msg->actid(), ToVector(msg->data()), msg->my_rank());
    return true;
}

bool ActivityController::BuyAuctionRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_Buy_Auction_Ret>(n);
    if (!msg)
        return false;
    const uint32_t ret = msg->ret();
    // The entries are the index, the count and two marks. For index 2 and buynum 5, code 0 gives
    // {2, 5}, code 361 gives {2, 0, 1}, and codes 360 and 362 give {2, 0, 0, 1}. Other codes leave
    // the proxy's item alone.
    if (ActivityProxy* proxy = Proxy()) {
        if (ret == 0)
            proxy->RefreshActivityItem(msg->activityid(), {msg->index(), msg->buynum()});
        else if (ret == 360 || ret == 362)
            proxy->RefreshActivityItem(msg->activityid(),
                                       {msg->index(), uint32_t{0}, uint8_t{0}, uint8_t{1}});
        else if (ret == 361)
            proxy->RefreshActivityItem(msg->activityid(), {msg->index(), uint32_t{0}, uint8_t{1}});
    }
    if (ret != 0)
        FlyErr(ret);
    // Sent after failures as well, since codes 360 to 362 also change the item that a page shows.
    refreshLotteryItemDelegate.Invoke(static_cast<int32_t>(msg->index()));
    return true;
}

bool ActivityController::AuctionInfoRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_Auction_Info_Ret>(n);
    if (!msg)
        return false;
    // The four lists go over in a fixed order: num, buynum, win, info. The delegate below fires
    // after the proxy has them, so listeners that read the proxy find the new state.
    if (ActivityProxy* proxy = Proxy())
        proxy->RefreshActivityInfo(msg->activityid(), {ToVector(msg->num()), ToVector(msg->buynum()),
                                                       ToVector(msg->win()), ToVector(msg->info())});
    refreshAllLotteryItemsDelegate.Invoke();
    return true;
}

// RequestWelcomeGod puts a mask over the screen, so a new branch here must take it away, directly
// or through the effect it starts.
bool ActivityController::DoActivityOptRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_DoActivityOpt_Ret>(n);
    if (!msg)
        return false;
    // May be null at this point; the error branch does not need the activity, so a refusal is
    // reported even for one that is not held.
    Model::ClientActivityPtr activity = Proxy() ? Proxy()->GetClientActivityById(msg->act_id()) : nullptr;
    if (msg->ret() != 0) {
        UI::Alert::HideMaskView();
        FlyErr(msg->ret());
        return true;
    }
    if (!activity) {
        MDebug::LogWarning("activity operation reply for activity " + std::to_string(msg->act_id()) +
                           " that is not held; ignored");
        UI::Alert::HideMaskView();
        return true;
    }
    // The handler takes the kind from the held activity, which is why a reply for an unknown id
    // cannot be handled.
    switch (static_cast<Game::EActivityType>(activity->actype())) {
        case Game::EActivityType::GodofWealth: {
            // Guards the read of sources(0) below, which needs at least one entry.
            if (msg->sources_size() == 0) {
                MDebug::LogWarning("god-of-wealth reply without a won amount; ignored");
                UI::Alert::HideMaskView();
                return true;
            }
            const std::string text = Language::GetLanguageById(
                WordWealthWon, UI::UIUtil::ParseResCount(msg->sources(0).sourcenum()));
            // The mask's removal is handed over as a callback with the floating text instead of
            // being done here. The colour channels run from 0 to 1, so 192 becomes about 0.75; the
            // float divisor prevents an integer division that would give 0.
            UI::Alert::FlyWordsProperty(
                text, Engine::Vector3{55, 0, 0}, 24, Engine::Color(192 / 255.f, 237 / 255.f, 11 / 255.f, 1),
                Engine::Color(0, 0, 0, 1), nullptr, [] { UI::Alert::HideMaskView(); });
            return true;
        }
        case Game::EActivityType::RecruitTheWealth:
            // The page floats the draw (ActivityProxy::ShowTips), which takes the mask away.
            Proxy()->ShowRecruitEffect();
            return true;
        // Kinds without an effect of their own show the rewards and free the screen at once.
        default:
            ShowAwards(UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources()));
            UI::Alert::HideMaskView();
            return true;
    }
}

bool ActivityController::ChatPasswordNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChatPassword_Ntf>(n);
    if (!msg || !Proxy())
        return false;
    // Hands over a list of states, whereas ChatPasswordActRet updates a single one.
    Proxy()->updatePasswordStates(ToVector(msg->states()));
    return true;
}

bool ActivityController::ChatPasswordActRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChatPasswordAct_Ret>(n);
    if (!msg || !Proxy())
        return false;
    // A failed attempt changes no state and shows no message here, but the reply still counts as
    // handled.
    if (msg->ret() == 0)
        Proxy()->updatePasswordOneState(msg->state());
    return true;
}

bool ActivityController::ConsumeRankRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ConsumeRank_Ret>(n);
    if (!msg || !Proxy())
        return false;
    if (msg->ret() == 0)
        Proxy()->RefreshGoldDiamondRank(msg->actid(), ToVector(msg->rank_info()), msg->myrank());
    return true;
}

bool ActivityController::BuyVipFundRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_BuyVipFund_Ret>(n);
    if (!msg)
        return false;
    // Success needs no step here; a refusal shows its text.
    if (msg->ret() != 0)
        FlyErr(msg->ret());
    return true;
}

bool ActivityController::GetBindRewardsRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::Lobby2Client_GetBindRewards_Ret>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        FlyErr(msg->ret());
        return true;
    }
    ShowAwards(UI::GameResUtil::ConvertGameResDataFromClientSource(&msg->sources()));
    // Type 0 sets the e-mail flag and other types set the account flag. Both are set before the
    // delegates fire, so a listener that reads them sees the new value.
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance()) {
        if (msg->type() == 0)
            sdk->isGotEmailReward = true;
        else
            sdk->isGotAccountReward = true;
    }
    refreshBindKestrowDelegate.Invoke(static_cast<int32_t>(msg->type()));
    // Follows the more specific delegate, and is skipped without a proxy while the reply still
    // counts as handled.
    if (Proxy())
        Proxy()->refreshNotActivityHandle.Invoke();
    return true;
}

// Puts the three proxies and the controller on one object. The proxies go first because the
// controller works through ActivityProxy. A null root is ignored.
void AddActivityComponents(Engine::SceneObject* root) {
    if (!root)
        return;
    root->AddComponent<Lottery::Model::LotteryProxy>();
    root->AddComponent<Shop::Model::ShopProxy>();
    root->AddComponent<Model::ActivityProxy>();
    root->AddComponent<ActivityController>();
}

}  // namespace Zel::Activity::Controller
