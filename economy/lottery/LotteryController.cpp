/*
 * Chooses the draw kind, sends the recruitment requests and turns the server's replies into proxy
 * state and events for the windows. C2SOpenBox maps a family and a button to _typeEx, which
 * outlives the request: GetOpenBoxInfoRet and CheckResValue read it later. Replies reach the
 * member handlers through the Routes table, and those update LotteryProxy and fire the events the
 * views subscribe to. A draw's outcome therefore arrives in OpenBoxRet, not in the return value of
 * C2SOpenBox. Start makes the shared registrations and OnDestroy takes them back.
 */
#include "economy/lottery/LotteryController.h"

#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryUtil.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "engine/SceneObject.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/tips/ResSystemTips.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shop.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::eLotteryType;
using Model::eRecoverTime;
using Model::LotteryProxy;
using Model::LotteryUtil;
namespace P = Zel::Protocol;
using Ex = Model::eLotteryTypeEx;

// Being thread_local, the pointer is separate for each thread: a controller claimed on one thread
// is null on another.
thread_local LotteryController* LotteryController::instance = nullptr;
// A hook for the ghost results screens; while it is empty, OpenBoxRet shows ghost results the
// plain way.
thread_local std::function<void(const P::LOBBY2CLIENT_OpenBox_Ret&)> LotteryController::openGhostRewardView;

namespace {
const Game::GameData& Data() {
    return Game::GameData::GetGameData();
}
// Used by the reply handlers, which cannot store anything without the model, so its absence is
// logged; code that can fall back to a default asks Instance directly.
LotteryProxy* Proxy() {
    LotteryProxy* proxy = LotteryProxy::Instance();
    if (!proxy)
        MDebug::LogError("lottery: no recruitment model");
    return proxy;
}
// A missing proxy reads as 0, the same as a finished cooldown, so callers that care must test the
// proxy themselves.
uint32_t Cooldown(eRecoverTime slot) {
    const LotteryProxy* proxy = LotteryProxy::Instance();
    return proxy ? proxy->GetCDTimerByType(static_cast<int32_t>(slot)) : 0;
}
bool Is(int32_t type, eLotteryType family) {
    return type == static_cast<int32_t>(family);
}
void FlyErr(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
}  // namespace

// Built on the first call and shared afterwards. A new reply needs a row here and a handler with
// the same signature.
const std::vector<LotteryController::Route>& LotteryController::Routes() {
    using C = LotteryController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GRTOPENBOXINFO_RET), &C::GetOpenBoxInfoRet},
        {Net::CommandName(P::LOBBY2CLIENT_SUPREMEHOTBOX_NTF), &C::SupremeHotBoxNtf},
        {Net::CommandName(P::LOBBY2CLIENT_OPEN_BOX_RET), &C::OpenBoxRet},
        {Net::CommandName(P::LOBBY2CLIENT_GETASTROLOGYHERO_RET), &C::GetAstrologyHeroRet},
        {Net::CommandName(P::LOBBY2CLIENT_GET_HIRE_HERO_LIST_RET), &C::GetHireHeroListRet},
    };
    return routes;
}

void LotteryController::Awake() {
    Engine::ClaimSingleton(instance, this, "LotteryController must be singleton");
}

void LotteryController::Start() {
    // No kind is chosen yet, so CheckResValue answers false until a request has set one.
    _typeEx = Ex::BOX_TYPE_INVALID;
    m_routes.Register(this, Routes(), "LotteryController");
    // This callback and the window openers below capture nothing, so none of them holds a pointer
    // to this controller.
    UI::ReminderFeed::Get().Provide(UI::Reminder::LotteryUtil::CheckRecruit,
                                    [] { return LotteryUtil::CheckRecruit() ? 1 : 0; });
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->RegisterFunctionWindow(Game::FunctionType::LotteryDiamond,
                                     [](uint64_t) { UI::UIUtil::OpenLotteryView(); });
        game->RegisterFunctionWindow(Game::FunctionType::Astrology, [](uint64_t) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(LOTTERY_ASTROLOGY_VIEW);
        });
        game->RegisterFunctionWindow(Game::FunctionType::HeroPreview,
                                     [](uint64_t) { View::RecruitPreviewView::OpenRecruitMode(); });
        game->RegisterFunctionWindow(Game::FunctionType::Hero_Rank,
                                     [](uint64_t) { View::RecruitPreviewView::OpenRankMode(); });
    }
}

// The routes are bound to this object and are removed in any case. The reminder and the function
// windows are shared by key, so only the instance that owns the singleton withdraws them; a
// duplicate being destroyed must not strip the real one. The singleton is released last because
// the test reads it.
void LotteryController::OnDestroy() {
    m_routes.Remove();
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(UI::Reminder::LotteryUtil::CheckRecruit);
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            game->RemoveFunctionWindow(Game::FunctionType::LotteryDiamond);
            game->RemoveFunctionWindow(Game::FunctionType::Astrology);
            game->RemoveFunctionWindow(Game::FunctionType::HeroPreview);
            game->RemoveFunctionWindow(Game::FunctionType::Hero_Rank);
        }
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void LotteryController::C2SGetOpenBoxInfo() {
    P::CLIENT2LOBBY_GetOpenBoxInfo_Req req;
    Game::GameController::SendProtocol(req);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->boxType = 1;
}

void LotteryController::C2SGetLuckerUserList() {
    P::CLIENT2LOBBY_GetHireHeroList_Req req;
    const LotteryProxy* proxy = LotteryProxy::Instance();
    // The request carries 32 bits; the feed keeps the whole id.
    req.set_instancemaxid(static_cast<uint32_t>(proxy ? proxy->instanceMaxID : 0));
    Game::GameController::SendProtocol(req);
}

// Only sets _typeEx; C2SOpenBox does the sending.
void LotteryController::SendOneCall(int32_t type) {
    if (Is(type, eLotteryType::Easy)) {
        const LotteryProxy* proxy = LotteryProxy::Instance();
        // A free copper draw needs both a daily try left and a finished cooldown: 3 tries with 40
        // seconds to go still gives CopperOnce. The other families look at the cooldown alone.
        const bool free = proxy && proxy->EasyLotteryTimes() > 0 && Cooldown(eRecoverTime::Easy) == 0;
        _typeEx = free ? Ex::BOX_TYPE_CopperFree : Ex::BOX_TYPE_CopperOnce;
    } else if (Is(type, eLotteryType::Normal)) {
        // The order sets the priority: a free draw first, then a held recruitment item, then the
        // paid draw. An item is thus not picked while the draw is free.
        if (Cooldown(eRecoverTime::Normal) == 0)
            _typeEx = Ex::BOX_TYPE_DiamondFree;
        else
            _typeEx = LotteryUtil::HeldItems(Data().itemZhaomuGameResData.subId) > 0
                          ? Ex::BOX_TYPE_GODHEROCARD
                          : Ex::BOX_TYPE_DiamondOnce;
    } else if (Is(type, eLotteryType::Astrology)) {
        _typeEx =
            Cooldown(eRecoverTime::Astrology) == 0 ? Ex::BOX_TYPE_AstrologyFree : Ex::BOX_TYPE_AstrologyOne;
    } else if (Is(type, eLotteryType::Ghost)) {
        _typeEx = Cooldown(eRecoverTime::Ghost) == 0 ? Ex::BOX_TYPE_GhostFree : Ex::BOX_TYPE_GhostOne;
    }
}

// Ghost has no ten draw among these kinds; its second button picks GhostFive.
void LotteryController::SendTenCall(int32_t type) {
    if (Is(type, eLotteryType::Easy))
        _typeEx = Ex::BOX_TYPE_CopperTen;
    else if (Is(type, eLotteryType::Normal))
        _typeEx = Ex::BOX_TYPE_DiamondTen;
    else if (Is(type, eLotteryType::Astrology))
        _typeEx = Ex::BOX_TYPE_AstrologyTen;
    else if (Is(type, eLotteryType::Ghost))
        _typeEx = Ex::BOX_TYPE_GhostFive;
}

// True means the request was sent, not that the draw was granted. State 2 is the ten button and 1
// the single; another value leaves _typeEx as it stands, so the kind chosen last is the one
// checked and sent.
bool LotteryController::C2SOpenBox(int32_t type, int32_t state) {
    if (state == 2)
        SendTenCall(type);
    else if (state == 1)
        SendOneCall(type);
    // The item draw is sent as DiamondOnce, so the request does not tell the two apart.
    if (_typeEx == Ex::BOX_TYPE_GODHEROCARD)
        _typeEx = Ex::BOX_TYPE_DiamondOnce;
    // In mode 0 copper draws cost tokens and are checked before sending: 9 tokens refuse a ten
    // draw but allow a single one. CopperFree is not tested and passes with none.
    if (Data().lotteryMode == 0) {
        const uint32_t tokens = LotteryUtil::HeldItems(Data().lotteryGameResData.subId);
        if ((_typeEx == Ex::BOX_TYPE_CopperTen && tokens < 10) ||
            (_typeEx == Ex::BOX_TYPE_CopperOnce && tokens == 0)) {
            // As with a refused draw, the kind stays until the next request overwrites it.
            FlyErr(WordNoCopperToken);
            return false;
        }
    }
    // The unsigned cast makes one range test enough, as a negative kind becomes a huge number and
    // fails the upper bound.
    const auto kind = static_cast<uint32_t>(_typeEx);
    if (kind < 1 || kind > 12) {
        MDebug::LogWarning("lottery: no draw of family " + std::to_string(type) + " with button " +
                           std::to_string(state) + "; nothing sent");
        return false;
    }
    P::CLIENT2LOBBY_OpenBox_Req req;
    req.set_openboxtype(static_cast<P::CLIENT2LOBBY_OpenBox_Req_BoxType>(kind));
    Game::GameController::SendProtocol(req);
    return true;
}

bool LotteryController::CanGetRewardHero(uint32_t heroID) {
    const LotteryProxy* proxy = LotteryProxy::Instance();
    const uint32_t lucky = proxy && proxy->StarInfo() ? proxy->StarInfo()->astrologyLucky : 0;
    const uint32_t max = Data().astrologyLuckyMax;
    // Luck equal to the maximum is enough: 200 of 200 sends the request, 199 of 200 shows the
    // message with the 200 in it. The meter itself changes when GetAstrologyHeroRet brings the new
    // value.
    if (static_cast<float>(lucky) < static_cast<float>(max)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordLuckShort, max));
        return false;
    }
    P::CLIENT2LOBBY_GetAstrologyHero_Req req;
    req.set_heroid(heroID);
    Game::GameController::SendProtocol(req);
    return true;
}

// Judges the kind chosen last, so a kind must be set before the call. Only the two diamond kinds
// are compared with what the player holds; a shortage also shows the tip, so the call is not a
// silent query.
bool LotteryController::CheckResValue() {
    const Game::GameData& d = Data();
    auto covered = [](const Game::GameResData& res) {
        if (LotteryUtil::HeldItems(res.subId) >= res.count)
            return true;
        ResSystemTips::ResSystemTips::ShowResTips(res, Game::ResTipsType::Lack, std::nullopt);
        return false;
    };
    switch (_typeEx) {
        case Ex::BOX_TYPE_DiamondOnce:
            return covered(d.normalLotteryOnePriceCostRes);
        case Ex::BOX_TYPE_DiamondTen:
            return covered(d.itemZhaomuTenCostRes);
        case Ex::BOX_TYPE_INVALID:
            return false;
        // The remaining kinds pass without a look at their cost.
        default:
            return true;
    }
}

// --- replies

bool LotteryController::GetOpenBoxInfoRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetOpenBoxInfo_Ret>(n);
    LotteryProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    const Game::GameData& d = Data();
    // The guard keeps the unsigned subtraction from wrapping: a limit of 5 with 2 used leaves 3,
    // while 7 used gives 0 instead of 4294967294.
    proxy->EasyLotteryTimes(
        msg->opencopperboxnum() >= d.easyLotteryNum ? 0 : d.easyLotteryNum - msg->opencopperboxnum());
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The astrology count comes from GameProxy's refresh counters, not from this message; without
    // GameProxy nothing counts as used and the full daily limit is shown.
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::DailyAstrologyTimes) : 0;
    proxy->DailyAstrologyTimes(used >= d.astrologyDailyMax ? 0 : d.astrologyDailyMax - used);
    // The values are positional, in the order copper, diamond, astrology, ghost; swapping two
    // would give a family another one's cooldown.
    const LotteryProxy::Cooldowns times = {msg->freecopperboxcd(), msg->freediamondboxcd(),
                                           msg->freeastrologycd(), msg->freeghostboxcd()};
    UpdateNextRareRemainCount(msg->diamondageisnum(), msg->iscreateday());
    UpdateNextRareEquipRemainCount(msg->equipageisnum());
    UpdateNextRareGhostRemainCount(msg->ghostageisnum());
    proxy->RecoverTime(times);
    // Must be worked out before StarInfo is replaced below, or the camp would be compared with
    // itself. The first message has no earlier info and counts as unchanged.
    const bool changed = proxy->StarInfo() && proxy->StarInfo()->astrologyCountry != msg->astrologycountry();
    proxy->StarInfo(Model::LotteryStarInfo(*msg, game ? game->ServerTimeTicksSEC() : 0));
    proxy->SetHeroList(msg->astrologycountry());
    const auto kind = static_cast<uint32_t>(_typeEx);
    // Kinds 7 to 9 are the group for which OpenBoxRet raises the mask. After such a draw the full
    // refresh is skipped unless the camp changed: kind 8 with the same camp fires nothing, kind 8
    // with a new camp or kind 2 fires the update.
    if (!(kind >= 7 && kind <= 9 && !changed))
        proxy->CallUpdateLotteryHandler();
    return true;
}

bool LotteryController::SupremeHotBoxNtf(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SupremeHotBoxNtf>(n);
    LotteryProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // The order matters to the receiver: the week's box first, then the three day boxes.
    std::vector<uint32_t> list = {msg->weekboxid(), msg->daybox_1(), msg->daybox_2(), msg->daybox_3()};
    proxy->InitedHotList(list);
    return true;
}

bool LotteryController::OpenBoxRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_OpenBox_Ret>(n);
    LotteryProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    // Apart from RetRecharge, a non-zero result doubles as the language id of its error text,
    // which is why it can go straight to FlyErr.
    if (msg->ret() != 0) {
        // A refused draw keeps its kind until the next request overwrites it.
        if (msg->ret() == RetRecharge) {
            // The callback is created at the first such refusal and reused for later prompts.
            if (!m_rechargeConfirm)
                m_rechargeConfirm = [] {
                    UI::RechargeEntry::OpenRechargeShop(0, UI::RechargeEntry::ECheck::Quiet);
                };
            UI::Alert::Confirm("", Language::GetLanguageById(WordRechargePrompt),
                               Language::GetLanguageById(WordRechargeButton), m_rechargeConfirm);
        } else
            FlyErr(msg->ret());
        return true;
    }
    const uint32_t kind = msg->openboxtype();
    // Turns the kind into one bit so that a whole group is tested with one mask. Kind 3 gives 0x8
    // and falls in 0x7e (1 to 6), kind 8 gives 0x100 in 0x380 (7 to 9), kind 11 gives 0x800 in
    // 0x1c00 (10 to 12). Shifting by 32 or more is undefined, so larger kinds become 0, match no
    // group and go straight to OpecBox.
    const uint32_t bit = kind < 32 ? 1u << kind : 0;
    if (bit & 0x7e) {
        // Comes before OpecBox below, so the results window can open before the draw's results are
        // passed on.
        proxy->CallOpenRewardView();
    } else if (bit & 0x380) {
        UI::Alert::ShowMaskView();
    } else if (bit & 0x1c00) {
        if (openGhostRewardView) {
            // The hook gets the whole reply, and the proxy still processes it afterwards.
            openGhostRewardView(*msg);
        } else {
            MDebug::LogWarning("lottery: a ghost draw's reply without the ghost screens");
            // Without the hook the result is stored and shown directly, and the kind is cleared.
            // The early return keeps OpecBox from processing the same reply twice.
            proxy->OpecBox(*msg);
            proxy->ShowRewardHandler();
            _typeEx = Ex::BOX_TYPE_INVALID;
            return true;
        }
    }
    proxy->OpecBox(*msg);
    return true;
}

bool LotteryController::GetAstrologyHeroRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetAstrologyHero_Ret>(n);
    LotteryProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    if (msg->ret() != 0) {
        FlyErr(msg->ret());
        return true;
    }
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(msg->sources());
    // The new luck has to be stored before the success event, because the astrology window's
    // SetExp reads it back from the proxy during that event.
    if (Model::LotteryStarInfo* star = proxy->MutableStarInfo())
        star->SetAstrologyLucky(msg->astrologylucky());
    proxy->CallAstrologySuccessHandler();
    return true;
}

bool LotteryController::GetHireHeroListRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetHireHeroList_Ret>(n);
    LotteryProxy* proxy = Proxy();
    if (!msg || !proxy)
        return true;
    if (msg->ret() != 0) {
        FlyErr(msg->ret());
        return true;
    }
    proxy->InitLuckerUserList({msg->hero_list().begin(), msg->hero_list().end()});
    return true;
}

// Adds the proxy first so that the controller finds its model. A proxy already on the root is
// kept, but the controller is added without such a test, so this should run once per root.
void AddLotteryComponents(Engine::SceneObject* root) {
    if (!root)
        return;
    if (!root->GetComponent<LotteryProxy>())
        root->AddComponent<LotteryProxy>();
    root->AddComponent<LotteryController>();
}

}  // namespace Zel::Lottery::Controller
