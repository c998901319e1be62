/*
 * Carries the main screen's taps and button states: it maps handler names to member functions,
 * opens windows, calls the platform SDK, shows or hides buttons, runs the seven sub-menus and
 * times the guide hand. Click looks a name up in the Handlers table and runs the entry on the
 * view; many entries end in OpenFunction, OpenView or ToggleSubMenu. A sub-menu type from 1 to 7
 * selects the menu object, its opener, its collider and two stored rectangles through parallel
 * switches. Opening a menu refreshes its rectangles, and OnTap later tests taps against them. The
 * guide hand is a named coroutine that TryShowFinger restarts.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "campaign/mapnew/MapProxy.h"
#include "engine/Task.h"
#include "engine/device/WebView.h"
#include "engine/motion/TweenRotation.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/FunctionData.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/HomeSettings.h"
#include "home/mainui/MainUIView.h"
#include "home/mainui/UICustomMainButton.h"
#include "platform/PlatformController.h"
#include "platform/SdkBase.h"
#include "platform/SdkChannelData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/EncryptUtil.h"
#include "ui/util/FunctionIcon.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/WebViewIngame.h"

namespace Zel::MainUI {

using Game::GameProxy;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {

// The sub-menus' types (SubMenuObject and SubMenuOpener give their objects).
constexpr int kSubMenuTypes[] = {1, 2, 3, 4, 5, 6, 7};

// Group A of the editions with the overseas share buttons.
bool InGroupA(int32_t e) {
    static constexpr int32_t group[] = {2002, 2025, 4030, 4031, 4032, 4033,
                                        4034, 4041, 7121, 7122, 7123, 7124};
    return std::find(std::begin(group), std::end(group), e) != std::end(group);
}

// The Words column holds a word id as text; a text that is no number is shown as it stands.
std::string WordOf(const std::string& cell) {
    // A cell "10021003" converts and gives the text of that word; a cell such as "Arena" does not
    // convert and comes back unchanged.
    if (auto id = Game::CSVCells::TryParse<uint32_t>(cell))
        return Language::GetLanguageById(*id);
    return cell;
}

}  // namespace

// --- buttons

namespace {
// Opens a window that the feature above the main screen fills once it is open; unfilled, it says so.
void OpenFilled(const char* path, const std::function<void(Engine::SceneObject*)>& fill,
                const char* unfilled) {
    // With no UI manager, or when Open returns null, nothing is filled and nothing is logged; the
    // warning is only for a window that did open while fill is empty.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* window = ui ? ui->Open(path) : nullptr;
    if (window && fill)
        fill(window);
    else if (window)
        MDebug::LogWarning(unfilled);
}

// Does nothing while there is no SDK instance, so the handlers that call this need no check of
// their own.
void CallSdk(const char* name) {
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->CallSdkByFunctionName(name);
}
}  // namespace

// The keys are the exact texts that Click receives, so renaming one here cuts off whatever still
// passes the old name.
const std::map<std::string, MainUIView::Handler, std::less<>>& MainUIView::Handlers() {
    using V = MainUIView;
    // Wraps a member function without parameters and drops the tap's number. ClickNewBag and
    // ClickUnit need that number, so their entries are lambdas of their own.
    auto call = [](void (V::*handler)()) { return Handler{[handler](V& v, int32_t) { (v.*handler)(); }}; };
    // Built once, on the first call; later calls return the same map.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"ClickTask", call(&V::ClickTask)},
        {"ClickSignIn", call(&V::ClickSignIn)},
        {"ClickActivity", call(&V::ClickActivity)},
        {"ClickMail", call(&V::ClickMail)},
        {"ClickBag", call(&V::ClickBag)},
        {"ClickNorCopy", call(&V::ClickNorCopy)},
        {"ClickHero", call(&V::ClickHero)},
        {"ClickSocial", call(&V::ClickSocial)},
        {"ClickArenaShop", call(&V::ClickArenaShop)},
        {"ClickGeneralShop", call(&V::ClickGeneralShop)},
        {"ClickRecycleHandler", call(&V::ClickRecycleHandler)},
        {"ClickCrusadeShop", call(&V::ClickCrusadeShop)},
        {"ClickRebelShop", call(&V::ClickRebelShop)},
        {"ClickGuildShop", call(&V::ClickGuildShop)},
        {"ClickRechargeShop", call(&V::ClickRechargeShop)},
        {"ClickGold", call(&V::ClickGold)},
        {"ClickDailyTask", call(&V::ClickDailyTask)},
        {"ClickLottery", call(&V::ClickLottery)},
        {"ClickStronger", call(&V::ClickStronger)},
        {"ClickOfficialRank", call(&V::ClickOfficialRank)},
        {"ClickEquip", call(&V::ClickEquip)},
        {"ClickGodWeapon", call(&V::ClickGodWeapon)},
        {"ClickCrossServerShop", call(&V::ClickCrossServerShop)},
        {"ClickServerTeamShop", call(&V::ClickServerTeamShop)},
        {"ClickSpanServerShop", call(&V::ClickSpanServerShop)},
        {"ClickAwake", call(&V::ClickAwake)},
        {"ClickUnchartedShop", call(&V::ClickUnchartedShop)},
        {"ClickChenJiuTask", call(&V::ClickChenJiuTask)},
        {"ClickDailyPrize", call(&V::ClickDailyPrize)},
        {"ClickGhost", call(&V::ClickGhost)},
        {"ClickHeroAwakenShop", call(&V::ClickHeroAwakenShop)},
        {"ClickMedal", call(&V::ClickMedal)},
        {"ClickPlayerTitle", call(&V::ClickPlayerTitle)},
        {"ClickActivityWalfare", call(&V::ClickActivityWalfare)},
        {"ClickCardActivity", call(&V::ClickCardActivity)},
        {"ClickActivityTurnTable", call(&V::ClickActivityTurnTable)},
        {"ClickActivityJiJin", call(&V::ClickActivityJiJin)},
        {"ClickPlant", call(&V::ClickPlant)},
        {"ClickCompose", call(&V::ClickCompose)},
        {"ClickVotiveBtn", call(&V::ClickVotiveBtn)},
        {"ClickGodRank", call(&V::ClickGodRank)},
        {"ClickSacrificeBtn", call(&V::ClickSacrificeBtn)},
        {"ClickServerGuildBtn", call(&V::ClickServerGuildBtn)},
        {"ClickSererGuildAuction", call(&V::ClickSererGuildAuction)},
        {"ClickNewBag", Handler{[](V& v, int32_t value) { v.ClickNewBag(value); }}},
        {"ClickCopy", call(&V::ClickCopy)},
        {"ClickEmbattle", call(&V::ClickEmbattle)},
        {"ClickChat", call(&V::ClickChat)},
        {"ClickDiamond", call(&V::ClickDiamond)},
        {"ClickCharge", call(&V::ClickCharge)},
        {"ClickPlayerPhoto", call(&V::ClickPlayerPhoto)},
        {"Click7Day", call(&V::Click7Day)},
        {"ClickUnit", Handler{[](V& v, int32_t index) { v.ClickUnit(static_cast<uint32_t>(index)); }}},
        {"ClickFirstRechargeActivity", call(&V::ClickFirstRechargeActivity)},
        {"ClickFirstRechargeOnce", call(&V::ClickFirstRechargeOnce)},
        {"ClickFirstRechargeRepeatedly", call(&V::ClickFirstRechargeRepeatedly)},
        {"ClickChargeActivity", call(&V::ClickChargeActivity)},
        {"ClickEveryDayRecharge", call(&V::ClickEveryDayRecharge)},
        {"ClickNewFirstRechargeReward", call(&V::ClickNewFirstRechargeReward)},
        {"ClickEveryDayRechargeReward", call(&V::ClickEveryDayRechargeReward)},
        {"ClickDiaoChanReward", call(&V::ClickDiaoChanReward)},
        {"ClickMergeServerGuildWarQualify", call(&V::ClickMergeServerGuildWarQualify)},
        {"ClickGetFunctionReward", call(&V::ClickGetFunctionReward)},
        {"ClickSystemShop", call(&V::ClickSystemShop)},
        {"ClickStrong", call(&V::ClickStrong)},
        {"ClickRecommend", call(&V::ClickRecommend)},
        {"ClickChart", call(&V::ClickChart)},
        {"ClickEquipNewPreviewHandler", call(&V::ClickEquipNewPreviewHandler)},
        {"ClickCustomerService", call(&V::ClickCustomerService)},
        {"ClickSettings", call(&V::ClickSettings)},
        {"ClickNewShare", call(&V::ClickNewShare)},
        {"ClickShowVideoADBtn", call(&V::ClickShowVideoADBtn)},
        {"ClickFaceBook", call(&V::ClickFaceBook)},
        {"ClickBBS", call(&V::ClickBBS)},
        {"Click2025FaceBookInvite", call(&V::Click2025FaceBookInvite)},
        {"Click2025PersonalCenter", call(&V::Click2025PersonalCenter)},
        {"Click2025Help", call(&V::Click2025Help)},
        {"ClickArmyGroup", call(&V::ClickArmyGroup)},
        {"ClickRank", call(&V::ClickRank)},
        {"ClickTiLi", call(&V::ClickTiLi)},
        {"ClickJingLi", call(&V::ClickJingLi)},
        {"ClickOpenRegression", call(&V::ClickOpenRegression)},
        {"ClickHeroRank", call(&V::ClickHeroRank)},
        {"ClickRecruitPreview", call(&V::ClickRecruitPreview)},
        {"ClickSevenDayRanking", call(&V::ClickSevenDayRanking)},
        {"ClickOpenNewUserUrl", call(&V::ClickOpenNewUserUrl)},
        {"Click1085Help", call(&V::Click1085Help)},
        {"Click1085Support", call(&V::Click1085Support)},
        {"Click2025FaceBookShare", call(&V::Click2025FaceBookShare)},
        {"Click2025FanPage", call(&V::Click2025FanPage)},
        {"QuickGetEquip", call(&V::QuickGetEquip)},
        {"CloseHandler", call(&V::CloseHandler)},
        {"ClickSubMenuBottomRight", call(&V::ClickSubMenuBottomRight)},
        {"ClickShop", call(&V::ClickShop)},
        {"ClickSubMenuTopLeft", call(&V::ClickSubMenuTopLeft)},
        {"ClickMergeServerEvent", call(&V::ClickMergeServerEvent)},
        {"ClickReward", call(&V::ClickReward)},
        {"ClickNewBagEvent", call(&V::ClickNewBagEvent)},
        {"ClickHaiwai", call(&V::ClickHaiwai)},
    };
    return handlers;
}

// --- click handlers

void MainUIView::OpenRecharge() {
    // The recharge buttons offer the first-recharge pop-ups first; during a guide, or when none applies, the
    // recharge window opens.
    if (!OpenWithTips(5))
        return;
    // A true result from the link ends the tap here. The tests short-circuit: while a guide runs
    // the link is not called at all, so no pop-up can cover the guide, and the recharge window
    // opens directly.
    const auto& offer = HomeLinks::Get().openFirstRechargeView;
    if (!HomeLinks::NoGuide() || !offer || !offer())
        UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
}

void MainUIView::OpenSevenDays(uint32_t gate, int32_t kind) {
    // The seven-day window opens on the event kind: 0 for the server's, the button's index else.
    if (!OpenWithTips(gate))
        return;
    // With no link set, the window opens by its path alone and the kind is not passed on.
    if (HomeLinks::Get().openSevenDays)
        HomeLinks::Get().openSevenDays(kind);
    else
        OpenView("ui/sevendays_award/sevendays_award_view");
}

void MainUIView::ClickTask() {
    // The number is the function id that OpenFunction works from; the plain handlers that follow
    // differ only in that id and, for a few, in a second argument.
    OpenFunction(2);
}

void MainUIView::ClickSignIn() {
    OpenFunction(3);
}

void MainUIView::ClickActivity() {
    OpenFunction(9);
}

void MainUIView::ClickMail() {
    OpenFunction(10);
}

void MainUIView::ClickBag() {
    OpenFunction(12);
}

void MainUIView::ClickNorCopy() {
    // A false from OpenWithTips ends the tap before OpenFunction is reached.
    if (OpenWithTips(13))
        OpenFunction(13);
}

void MainUIView::ClickHero() {
    OpenFunction(14);
}

void MainUIView::ClickSocial() {
    OpenFunction(23);
}

void MainUIView::ClickArenaShop() {
    OpenFunction(26);
}

void MainUIView::ClickGeneralShop() {
    OpenFunction(37);
}

void MainUIView::ClickRecycleHandler() {
    OpenFunction(38);
}

void MainUIView::ClickCrusadeShop() {
    OpenFunction(41);
}

void MainUIView::ClickRebelShop() {
    OpenFunction(44);
}

void MainUIView::ClickGuildShop() {
    OpenFunction(55);
}

void MainUIView::ClickRechargeShop() {
    // ClickGold opens the same function 58; the second argument is fixed at 1 here and read from
    // the game data there.
    OpenFunction(58, 1);
}

void MainUIView::ClickGold() {
    OpenFunction(58, static_cast<uint64_t>(Game::GameData::GetGameData().buyGoldDirection));
}

void MainUIView::ClickDailyTask() {
    OpenFunction(61);
}

void MainUIView::ClickLottery() {
    OpenFunction(62);
}

void MainUIView::ClickStronger() {
    OpenFunction(68);
}

void MainUIView::ClickOfficialRank() {
    OpenFunction(82);
}

void MainUIView::ClickEquip() {
    OpenFunction(84);
}

void MainUIView::ClickGodWeapon() {
    OpenFunction(92);
}

void MainUIView::ClickCrossServerShop() {
    OpenFunction(93);
}

void MainUIView::ClickServerTeamShop() {
    OpenFunction(103);
}

void MainUIView::ClickSpanServerShop() {
    OpenFunction(104);
}

void MainUIView::ClickAwake() {
    OpenFunction(107);
}

void MainUIView::ClickUnchartedShop() {
    OpenFunction(110);
}

void MainUIView::ClickChenJiuTask() {
    OpenFunction(118);
}

void MainUIView::ClickDailyPrize() {
    OpenFunction(119);
}

void MainUIView::ClickGhost() {
    OpenFunction(140);
}

void MainUIView::ClickHeroAwakenShop() {
    OpenFunction(141);
}

void MainUIView::ClickMedal() {
    OpenFunction(142);
}

void MainUIView::ClickPlayerTitle() {
    OpenFunction(149);
}

void MainUIView::ClickActivityWalfare() {
    OpenFunction(158, 14);
}

void MainUIView::ClickCardActivity() {
    OpenFunction(159);
}

void MainUIView::ClickActivityTurnTable() {
    OpenFunction(186);
}

void MainUIView::ClickActivityJiJin() {
    OpenFunction(187);
}

void MainUIView::ClickPlant() {
    OpenFunction(188);
}

void MainUIView::ClickCompose() {
    OpenFunction(196);
}

void MainUIView::ClickVotiveBtn() {
    OpenFunction(203);
}

void MainUIView::ClickGodRank() {
    OpenFunction(208);
}

void MainUIView::ClickSacrificeBtn() {
    OpenFunction(210);
}

void MainUIView::ClickServerGuildBtn() {
    OpenFunction(213);
}

void MainUIView::ClickSererGuildAuction() {
    OpenFunction(215);
}

void MainUIView::ClickNewBag(int32_t func) {
    // Zero and negative arguments do nothing. The test has to come before the cast, since -1 would
    // become 4294967295 and pass for an id.
    if (func > 0)
        OpenFunction(static_cast<uint32_t>(func));
}

// Through the opener that walks the town figure to the building first.
void MainUIView::ClickCopy() {
    UI::UIUtil::OpenSelectBattleTypeView();
}

// The formation opens on the player's own formation (challenge kind 1), as the hero screen's does.
void MainUIView::ClickEmbattle() {
    Hero::View::HeroScreenLinks::OpenArrangeMain();
}

void MainUIView::ClickChat() {
    GameProxy* game = GameProxy::Instance();
    // A player flagged isGM skips the gate of function 24. Without a game proxy or player info the
    // flag is false, so the gate applies.
    const bool gm = game && game->playerInfo() && game->playerInfo()->isGM;
    if (!gm && !OpenWithTips(24))
        return;
    OpenFilled("ui/chat/chat_view_new", HomeLinks::chatToWorld,
               "the chat window opened on the channel it showed last");
}

void MainUIView::ClickDiamond() {
    OpenRecharge();
}

void MainUIView::ClickCharge() {
    OpenRecharge();
}

void MainUIView::ClickPlayerPhoto() {
    OpenView("ui/player_info/player_info_view");
}

void MainUIView::Click7Day() {
    OpenSevenDays(4, 0);
}

void MainUIView::ClickUnit(uint32_t index) {
    // The table entry cast the tap's number to unsigned and this casts it back, so the kind is the
    // number that Click was given. The gate here is 99, where Click7Day uses 4.
    OpenSevenDays(99, static_cast<int32_t>(index));
}

void MainUIView::ClickFirstRechargeActivity() {
    if (OpenWithTips(9))
        OpenView("ui/first_recharge/first_recharge_activity_view");
}

void MainUIView::ClickFirstRechargeOnce() {
    if (OpenWithTips(9))
        OpenView("ui/first_recharge/first_recharge_once_view");
}

void MainUIView::ClickFirstRechargeRepeatedly() {
    if (OpenWithTips(9))
        OpenView("ui/first_recharge/first_recharge_repeatedly_view");
}

void MainUIView::ClickChargeActivity() {
    if (OpenWithTips(83))
        OpenView("ui/charge_activity/charge_activity_view");
}

void MainUIView::ClickEveryDayRecharge() {
    OpenView("ui/recharge_shop/everyday_recharge");
}

void MainUIView::ClickNewFirstRechargeReward() {
    OpenView("ui/new_activity/new_first_recharge_activity_view");
}

void MainUIView::ClickEveryDayRechargeReward() {
    OpenView("ui/new_activity/every_day_recharge_reward_activity_view");
}

void MainUIView::ClickDiaoChanReward() {
    OpenView("ui/diao_chan_reward/diao_chan_reward_view");
}

void MainUIView::ClickMergeServerGuildWarQualify() {
    // The tap only flies a message; no window opens.
    UI::Alert::FlyWordErr(Language::GetLanguageById(14000100));
}

void MainUIView::ClickGetFunctionReward() {
    OpenView("ui/mainui/function_open_reward_view");
}

void MainUIView::ClickSystemShop() {
    OpenFilled("ui/shop/shop_view", HomeLinks::shopWithNoFunction,
               "the shop window opened on the function it chose itself");
}

void MainUIView::ClickStrong() {
    OpenView("ui/strong_activity/strong_activity_view");
}

void MainUIView::ClickRecommend() {
    OpenView("ui/hero/recommend_hero_view");
}

void MainUIView::ClickChart() {
    OpenView("ui/ghost/ghost_chart_view");
}

void MainUIView::ClickEquipNewPreviewHandler() {
    OpenView("ui/recycle/recruit_preview_equip_new_view");
}

void MainUIView::ClickCustomerService() {
    // Closing through ToggleSubMenu, not by hiding the object, also turns the opener button back
    // and sends the "close" notification. The test is needed because a toggle on a closed menu
    // would open it.
    if (IsSubMenuOpen(1))
        ToggleSubMenu(1);
    GameProxy* game = GameProxy::Instance();
    if (!game)
        return;
    UI::Alert::ConfirmWithClose(
        Language::GetLanguageById(10032026),
        Language::GetLanguageById(10032027, game->GameNameInCS(), game->CustomerServiceMail()), {}, {});
}

void MainUIView::ClickSettings() {
    // The gate comes first, so a refused tap leaves the sub-menu as it was.
    if (!OpenWithTips(8))
        return;
    if (IsSubMenuOpen(1))
        ToggleSubMenu(1);
    OpenView("ui/setting/setting_view");
}

void MainUIView::ClickNewShare() {
    OpenView("ui/new_share/new_share_view");
}

void MainUIView::ClickShowVideoADBtn() {
    // The flag is set by OnVideoState and cleared by RefreshVideoAD when the limit is reached or
    // function 209 is closed, so a tap reaches the SDK only while a video is ready and still
    // allowed.
    if (videoDidLoad) {
        if (Platform::SdkBase* s = Platform::SdkBase::Instance())
            s->CallSdkByFunctionName("show_videoAD");
    } else {
        UI::Alert::FlyWordErr("无视频可播放");
    }
}

void MainUIView::ClickFaceBook() {
    CallSdk("show_facebook");
}

void MainUIView::ClickBBS() {
    CallSdk("show_bbs");
}

void MainUIView::Click2025FaceBookInvite() {
    CallSdk("Invite");
}

void MainUIView::Click2025PersonalCenter() {
    CallSdk("PersonalCenter");
}

void MainUIView::Click2025Help() {
    OpenView("ui/platform/sdkhelp_view");
}

// The guild window through its opener, without the function gate: the button's own rule decides.
void MainUIView::ClickArmyGroup() {
    UI::UIUtil::OpenGuildView();
}

void MainUIView::ClickRank() {
    UI::UIUtil::OpenRankView();
}

void MainUIView::ClickTiLi() {
    UI::Alert::ShowBuyGameRes(10100575, Game::GameResData(Game::EGameResType::ITEM, 121000060, 0));
}

void MainUIView::ClickJingLi() {
    UI::Alert::ShowBuyEnergy(10100573);
}

void MainUIView::ClickHeroRank() {
    // Shares its link with ClickRecruitPreview; the flag is the whole difference, true here and
    // false there.
    if (HomeLinks::openRecruitPreview)
        HomeLinks::openRecruitPreview(true);
    else
        MDebug::LogWarning("the recruitment preview not opened");
}

void MainUIView::ClickRecruitPreview() {
    if (HomeLinks::openRecruitPreview)
        HomeLinks::openRecruitPreview(false);
    else
        MDebug::LogWarning("the recruitment preview not opened");
}

void MainUIView::ClickSevenDayRanking() {
    // The condition is tested at the tap, so a button left on screen after it lapses opens
    // nothing.
    if (Feed().Test(UI::Reminder::SevenDayRankingProxy::CanOpenFunc))
        OpenView("ui/seven_day_ranking/seven_day_ranking_view");
}

void MainUIView::ClickOpenNewUserUrl() {
    // The invite address carries the character id encrypted under the edition's public key, never
    // the bare id.
    const std::string& page = Game::GameData::GetGameData().newShareUrl2;
    auto row = Platform::SdkChannelData::GetSdkChannelData();
    GameProxy* game = GameProxy::Instance();
    // The order of these tests matters: row and game are checked for null before anything is read
    // through them, and the code below relies on all of them having passed.
    if (page.empty() || !row || row->newShareKey.empty() || !game || !game->playerInfo()) {
        MDebug::LogWarning("the invite page not opened: this edition sets no invite address or key");
        return;
    }
    const std::string id =
        UI::EncryptUtil::Encrypt(std::to_string(game->playerInfo()->charId), row->newShareKey);
    if (id.empty())
        return;  // the refusal is logged by the encryption
    // The encrypted id is appended directly to the address, so newShareUrl2 must already end at
    // the point where the id belongs.
    Engine::WebView::Get().OpenURL(page + id);
}

void MainUIView::Click1085Help() {
    Engine::WebView::Get().Open(Game::GameData::GetGameData().helpUrl1085);
}

void MainUIView::Click1085Support() {
    Engine::WebView::Get().Open(Game::GameData::GetGameData().supportUrl1085);
}

void MainUIView::Click2025FaceBookShare() {
    auto row = Platform::SdkChannelData::GetSdkChannelData();
    Platform::PlatformController* platform = Platform::PlatformController::Instance();
    if (!row || !platform) {
        MDebug::LogWarning("Click2025FaceBookShare: no edition row or platform layer; nothing shared");
        return;
    }
    // The callback ignores the outcome, so nothing on this screen changes whether the share went
    // through or not.
    platform->ShareGame(Platform::PlatformController::FACEBOOK, Language::GetLanguageById(row->shareWordId),
                        [](int32_t, int32_t, const std::string&) {});
}

void MainUIView::Click2025FanPage() {
    // An edition with no row or no fan page makes the tap do nothing, without a log line.
    if (auto row = Platform::SdkChannelData::GetSdkChannelData(); row && !row->fanPageURL.empty())
        Engine::WebView::Get().OpenURL(row->fanPageURL);
}

void MainUIView::ClickSubMenuBottomRight() {
    // The numbers these seven handlers pass are the types listed in kSubMenuTypes, which the
    // switches further down turn into objects and rectangles.
    ToggleSubMenu(1);
}

void MainUIView::ClickShop() {
    ToggleSubMenu(2);
}

void MainUIView::ClickSubMenuTopLeft() {
    ToggleSubMenu(3);
}

void MainUIView::ClickMergeServerEvent() {
    ToggleSubMenu(4);
}

void MainUIView::ClickReward() {
    ToggleSubMenu(5);
}

void MainUIView::ClickNewBagEvent() {
    ToggleSubMenu(6);
}

void MainUIView::ClickHaiwai() {
    ToggleSubMenu(7);
}

// False means that no handler has this name. True says only that one ran, not that a window
// opened, since a function gate may have refused.
bool MainUIView::Click(const std::string& handler, int32_t argument) {
    auto it = Handlers().find(handler);
    if (it == Handlers().end())
        return false;
    it->second.run(*this, argument);
    return true;
}

void MainUIView::ResetBtnParent(UICustomMainButton* button, bool show) {
    ResetBtnParent(button ? button->gameObject() : nullptr, show);
}

void MainUIView::ResetBtnParent(Engine::SceneObject* button, bool show) {
    // A null button is allowed: the visibility step is skipped and the call becomes a plain new
    // layout of the row.
    if (button)
        button->SetActive(show);
    BtnSortByOrder();
}

void MainUIView::BtnSortByOrder() {
    std::vector<std::pair<int32_t, Engine::SceneObject*>> buttons;
    // Null entries are left out, but hidden buttons take part, so each has its right place when it
    // is shown later.
    for (const auto& button : tableTopRightList)
        if (button)
            buttons.emplace_back(button->order, button->gameObject());
    // The sort is stable, so buttons with equal order keep their sequence from the list: orders
    // 20, 10, 10 come out as the second, the third, then the first.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Indexes are given from 0 upwards, so placing one button does not push aside those already
    // placed.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i].second->SetSiblingIndex(static_cast<int>(i));
    // The layouts run last so that they see the new sibling order.
    if (tableTopRight)
        tableTopRight->Reposition();
    if (topLeftBtnListGrid)
        topLeftBtnListGrid->Reposition();
}

void MainUIView::RefreshFunctionOpenBtn() {
    auto row116 = Game::FunctionData::GetFunctionData(116u);
    Game::GameProxy* game = Game::GameProxy::Instance();
    auto next = game ? game->NextFunctionOpenReward() : nullptr;
    // Every later step reads next, so a missing row, a row not shown, no further reward or a
    // closed function 116 hides the button and ends here.
    if (!row116 || !row116->isShow || !next || !Open(116)) {
        SetActive(Obj(btnFunctionReward), false);
        return;
    }
    SetActive(Obj(btnFunctionReward), true);
    SetLabel(Obj(lbFunctionOpenRequirement),
             Language::GetLanguageById(10021003, next->playerLevel, WordOf(next->guideDescInMainUIBtn)));
    if (Engine::SceneObject* o = Obj(btnFunctionReward)) {
        UI::SetFunctionIcon(o->GetComponent<Engine::UISprite>(), *next);
        // The button component holds a normal sprite of its own, so it gets the same icon as the
        // UISprite set just before.
        if (auto* button = o->GetComponent<Engine::UIButton>())
            button->normalSprite(next->iconName);
    }
    // The dot lights from the required level on: with playerLevel 30 it is off at level 29 and on
    // at level 30.
    SetActive(Obj(goFunctionRewardReminder), Res(Game::EBaseResType::Level) >= next->playerLevel);
}

void MainUIView::RefreshVideoAD() {
    GameProxy* game = GameProxy::Instance();
    // Without a game proxy the count is taken as 0.
    const uint32_t watched = game ? game->GetRefreshCount(static_cast<Game::ERefershType>(75)) : 0;
    // The limit itself already counts as used up: with VideoADTimes 5, a count of 4 still allows a
    // video and 5 does not, and with the default of 0 even a count of 0 is refused. The flag is
    // cleared along with the button, so the button stays hidden until a load is reported again.
    if (watched >= HomeSettings::Get().VideoADTimes || !Open(209))
        videoDidLoad = false;
    SetActive(Obj(WatchVideoADObj), videoDidLoad);
}

void MainUIView::OnVideoState(bool loaded) {
    // The reported state is stored first because RefreshVideoAD may overrule it: a video that
    // loads after the limit is reached still ends with the flag false and the button hidden.
    videoDidLoad = loaded;
    RefreshVideoAD();
}

void MainUIView::ShowNewUserOpenUrl() {
    // Both conditions must hold. With the default newShare2Level of 0 the level test passes from
    // level 0 up, and function 127 alone decides.
    SetActive(Obj(btnNewUserOpenUrl),
              Open(127) && Res(Game::EBaseResType::Level) >= HomeSettings::Get().newShare2Level);
}

void MainUIView::ShowChatBtn(bool show) {
    Engine::SceneObject* chat = Obj(btnChat);
    // Skips the call when the button is already as wanted. The test reads the state in the
    // hierarchy, so under a hidden parent the button counts as hidden whatever its own flag says.
    if (chat && chat->activeInHierarchy() != show)
        chat->SetActive(show);
}

void MainUIView::RefreshEditionButtons() {
    GameProxy* game = GameProxy::Instance();
    if (!game)
        return;
    const int32_t e = game->baseConfigVO.sdkSign;
    // The list is empty by default, so without the setting no edition gets this button.
    const auto& facebooks = HomeSettings::Get().showFaceBooks;
    SetActive(Obj(btnFaceBook),
              std::find(facebooks.begin(), facebooks.end(), static_cast<uint32_t>(e)) != facebooks.end());
    SetActive(Obj(btnBBS), e == 1036 || e == 1037);
    // ShowShareFaceBook can switch the whole group off, even for an edition that InGroupA accepts.
    const bool groupA = InGroupA(e) && game->ShowShareFaceBook();
    // 2025 is itself in group A, so this narrows the group to that one edition.
    SetActive(Obj(btn2025FaceBookInvite), groupA && e == 2025);
    SetActive(Obj(btn2025FanPage), groupA && Feed().Test(UI::Reminder::SdkChannelData::fanPageURL));
    // btnHaiwaiCenter is the opener of sub-menu 7, so outside group A that menu has no button to
    // open it.
    for (const auto* button : {&btn2025FaceBookShare, &btn2025Help, &btn2025PersonalCenter, &btnHaiwaiCenter})
        SetActive(Obj(*button), groupA);
    SetActive(Obj(btn1085Help), e == 1085);
    SetActive(Obj(btn1085Support), e == 1085);
    SetActive(Obj(btn7241FaceBookBtn), game->ShowFaceBookbtn());
    bool shop = false;
    // One open function is enough. These are the ids that ClickGeneralShop, ClickArenaShop,
    // ClickCrusadeShop, ClickGuildShop, ClickRebelShop, ClickCrossServerShop and
    // ClickServerTeamShop pass to OpenFunction, so a change of id there has to be repeated here.
    for (uint32_t f : {37u, 26u, 41u, 55u, 44u, 93u, 103u})
        if (Open(f)) {
            shop = true;
            break;
        }
    SetActive(Obj(btnSystemShop), shop);
}

// --- sub-menus

Engine::SceneObject* MainUIView::SubMenuObject(int type) const {
    // A new type must be added to kSubMenuTypes, to this switch and to those in SubMenuOpener,
    // MenuRectOf, OpenerRectOf and ColliderOf, and to the range test in SetSubMenuBgHeight.
    // CalculateRects writes through OpenerRectOf for each listed type without a null test, so a
    // type that is only in the list would crash there.
    switch (type) {
        case 1:
            return goBottomRightSubMenu.get();
        case 2:
            return goShopSubMenu.get();
        case 3:
            return goBottomTopLeftSubMenu.get();
        case 4:
            return goMergeServerEventMenu.get();
        case 5:
            return goRewardSubMenu.get();
        case 6:
            return goBagSubMenu.get();
        case 7:
            return goHaiwaiSubMenu.get();
        default:
            return nullptr;
    }
}

Engine::SceneObject* MainUIView::SubMenuOpener(int type) const {
    switch (type) {
        case 1:
            return Obj(btnRBMenu);
        case 2:
            return Obj(btnShop);
        case 3:
            return Obj(btnBWTreasures);
        case 4:
            return Obj(btnMergeServerEvent);
        case 5:
            return Obj(btnReward);
        case 6:
            return Obj(btnNewBag);
        case 7:
            return Obj(btnHaiwaiCenter);
        default:
            return nullptr;
    }
}

bool MainUIView::IsSubMenuOpen(int type) const {
    return ObjectActive(SubMenuObject(type));
}

int MainUIView::OpenSubMenu() const {
    // Gives the first open type in list order, or 0, which is no menu type. With menus 3 and 5
    // both showing the answer is 3.
    for (int type : kSubMenuTypes)
        if (ObjectActive(SubMenuObject(type)))
            return type;
    return 0;
}

void MainUIView::ToggleSubMenu(int type) {
    Engine::SceneObject* object = SubMenuObject(type);
    // An unknown type, or a menu without an object, ends here before any other menu is touched.
    if (!object)
        return;
    // Called at two different moments: for type 5 before the menu is shown, for type 1 after it
    // has been shown and sized. A menu without a "Table" child or layout is left alone.
    auto repositionTable = [object] {
        if (Engine::SceneObject* table = object->FindChild("Table"))
            if (auto* layout = table->GetComponent<Engine::UITable>())
                layout->Reposition();
    };
    if (type == 5)
        repositionTable();  // the reward menu's buttons come and go with their functions
    // The switch has to turn before the menus change, because the direction comes from the state
    // that menu 1 is in now. For any other type, an open menu 1 is about to be hidden by the loop
    // below, so its switch turns back first.
    if (type == 1)
        ShowBottomRightSwitchPanel(!IsSubMenuOpen(1));
    else if (IsSubMenuOpen(1))
        ShowBottomRightSwitchPanel(false);
    // Keeps one menu open at a time: the others are hidden before this one flips.
    for (int other : kSubMenuTypes)
        if (other != type)
            SetActive(SubMenuObject(other), false);
    const bool open = !object->activeSelf();
    object->SetActive(open);
    // Only opening refreshes the background and the rectangles. Closing leaves the old menu
    // rectangle in place, which does no harm because TouchIsInSubMenuArea passes over a closed
    // menu.
    if (open) {
        // The top-left menu passes the shop menu, which its type never resizes.
        SetSubMenuBgHeight(type == 3 ? Obj(goShopSubMenu) : object, static_cast<uint32_t>(type));
        if (type == 1)
            repositionTable();
    }
    // Menu 7 opens and closes without the notification; the other six types send it with "open" or
    // "close".
    if (type == 7)
        return;
    // The hub is reached through its INotifier side. Without a hub, or when the cast fails, the
    // toggle still stands and only the message is dropped.
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        if (auto* notifier = dynamic_cast<Observers::INotifier*>(hub))
            notifier->SendNotification(NEW_HAND_OPEN_MAIN_UI_SUB_MENU, Observers::NotificationBody(),
                                       open ? "open" : "close");
}

bool MainUIView::Rect::Contains(Engine::Vector2 p) const {
    // The edges count as inside: a rectangle at 0, 0 of 100 by 50 holds the point 100, 50 but not
    // 101, 50. One without width or height holds nothing, not even its own corner, so the empty
    // result for a missing collider cannot match a tap.
    return width > 0 && height > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
}

MainUIView::Rect MainUIView::RectOf(Engine::SceneObject* object) {
    // A missing object and an object without a box collider both give the empty rectangle.
    auto* box = object ? object->GetComponent<Engine::UIBoxCollider>() : nullptr;
    if (!box)
        return {};
    // The x-y projection of the box's world bounds.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    // Visits the four corners at the box's centre depth and encloses them in an upright rectangle.
    // A box of 2 by 4 turned by a quarter therefore comes out 4 wide and 2 high.
    for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f}) {
            const Engine::Vector3 w = object->TransformPoint(
                {box->center.x + dx * box->size.x, box->center.y + dy * box->size.y, box->center.z});
            // The first corner sets all four limits; starting from the zeros above would stretch
            // the rectangle to the world's origin.
            minX = first ? w.x : std::min(minX, w.x);
            maxX = first ? w.x : std::max(maxX, w.x);
            minY = first ? w.y : std::min(minY, w.y);
            maxY = first ? w.y : std::max(maxY, w.y);
            first = false;
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Returns a pointer to the stored member so that SetSubMenuBgHeight can write through it; readers
// use MenuRect, which hands out a copy.
MainUIView::Rect* MainUIView::MenuRectOf(int type) {
    switch (type) {
        case 1:
            return &rectRBMenu;
        case 2:
            return &rectShopMenu;
        case 3:
            return &rectLTMenu;
        case 4:
            return &rectMergeServerEventMenu;
        case 5:
            return &rectRewardMenu;
        case 6:
            return &rectBagMenu;
        case 7:
            return &rectHaiwaiMenu;
        default:
            return nullptr;
    }
}

// These rectangles are filled for all types by CalculateRects, and again for a single type each
// time its menu opens.
MainUIView::Rect* MainUIView::OpenerRectOf(int type) {
    switch (type) {
        case 1:
            return &rectRBMenuButton;
        case 2:
            return &rectShopMenuButton;
        case 3:
            return &rectLTMenuButton;
        case 4:
            return &rectMergeServerEventButton;
        case 5:
            return &rectRewardMenuButton;
        case 6:
            return &rectBagMenuButton;
        case 7:
            return &rectHaiwaiMenuButton;
        default:
            return nullptr;
    }
}

// SetSubMenuBgHeight asks for a collider only for the types it resizes: 1, 2, 5 and 6.
Engine::UIBoxCollider* MainUIView::ColliderOf(int type) const {
    switch (type) {
        case 1:
            return colliderRBMenu.get();
        case 2:
            return colliderShopMenu.get();
        case 3:
            return colliderLTMenu.get();
        case 4:
            return colliderMergeServerEventMenu.get();
        case 5:
            return colliderRewardMenu.get();
        case 6:
            return colliderBagMenu.get();
        case 7:
            return colliderHaiwaiMenu.get();
        default:
            return nullptr;
    }
}

MainUIView::Rect MainUIView::MenuRect(int type) const {
    // The const_cast lets this reader share the switch in MenuRectOf. Nothing is written through
    // the pointer, and an unknown type gives an empty rectangle.
    const Rect* r = const_cast<MainUIView*>(this)->MenuRectOf(type);
    return r ? *r : Rect{};
}

MainUIView::Rect MainUIView::OpenerRect(int type) const {
    const Rect* r = const_cast<MainUIView*>(this)->OpenerRectOf(type);
    return r ? *r : Rect{};
}

void MainUIView::ShowBottomRightSwitchPanel(bool playForward) {
    Engine::SceneObject* button = Obj(btnRBMenu);
    if (!button)
        return;
    auto* tween = button->GetComponent<Engine::TweenRotation>();
    // The tween is added once and reused afterwards. The duration is set only when it is added
    // here, so a tween already on the button keeps its own.
    if (!tween) {
        tween = button->AddComponent<Engine::TweenRotation>();
        tween->duration = 0.2f;
    }
    // Opening turns from 0 to -180 and closing goes on from -180 to -360, so the button turns the
    // same way both times and ends upright. The direction lies in these two ends, which is why
    // PlayForward serves both cases.
    tween->from = playForward ? Engine::Vector3(0, 0, 0) : Engine::Vector3(0, 0, -180);
    tween->to = playForward ? Engine::Vector3(0, 0, -180) : Engine::Vector3(0, 0, -360);
    // Rewinds the tween, which may have finished an earlier run, so that it plays from the new
    // start.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void MainUIView::SetSubMenuBgHeight(Engine::SceneObject* subMenu, uint32_t type) {
    // Only the seven menu types have rectangles; any other type does nothing.
    if (type < 1 || type > 7)
        return;
    const int menuType = static_cast<int>(type);
    if (!MenuRectOf(menuType))
        return;
    // The rectangle is measured on the type's own menu, while the resizing works on the subMenu
    // passed in; for type 3 the two are different objects.
    Engine::SceneObject* own = SubMenuObject(menuType);
    // Types 3, 4 and 7 keep their size and go straight to the rectangles, so for them the subMenu
    // argument has no effect.
    const bool resized = menuType != 3 && menuType != 4 && menuType != 7;
    // The rectangles at the end are taken after this block, so that they are measured on the
    // finished layout.
    if (resized && subMenu) {
        // The background grows with the buttons shown: rows of the table times the cell height.
        Engine::SceneObject* table = subMenu->FindChild("Table");
        auto* layout = table ? table->GetComponent<Engine::UITable>() : nullptr;
        Engine::SceneObject* border = subMenu->FindChild("Sprite Border");
        if (layout && border) {
            int count = 0;
            // Each button's own flag is tested, so those switched off add nothing to the height.
            for (auto* b : table->GetComponentsInChildren<UICustomMainButton>(true))
                if (b->gameObject()->activeSelf())
                    ++count;
            // A column count of 0 would make the division below fail, so it is treated as a single
            // column.
            const int columns = layout->columns > 0 ? layout->columns : 1;
            // Rounds up: 7 buttons in 3 columns give 2 full rows plus 1 for the remainder, so 3
            // rows, while 6 buttons give exactly 2.
            const int rows = count / columns + (count % columns != 0 ? 1 : 0);
            // Three rows with a padding.y of 5 give 3 * (10 + 95) = 315; the border sprite then
            // becomes 340 high.
            const int h = static_cast<int>(static_cast<float>(rows) * (layout->padding.y * 2 + 95));
            if (auto* sprite = border->GetComponent<Engine::UISprite>())
                sprite->height(h + 25);
            layout->Reposition();
            // The collider gets the height without the border's extra 25 and keeps its width and
            // depth.
            if (Engine::UIBoxCollider* collider = ColliderOf(menuType)) {
                collider->size = {collider->size.x, static_cast<float>(h), collider->size.z};
                // The halving is done in whole numbers: a height of 315 gives 157 + 22 = 179. For
                // type 1 the box then runs from x 0 to its full width, while the other types are
                // centred on x 0.
                const float centreY = static_cast<float>(h / 2 + 22);
                collider->center = {menuType == 1 ? collider->size.x * 0.5f : 0.0f, centreY, 0};
            }
        }
    }
    *MenuRectOf(menuType) = RectOf(own);
    *OpenerRectOf(menuType) = RectOf(SubMenuOpener(menuType));
}

Engine::Task MainUIView::CalculateRects() {
    // Only the openers are measured here; a menu's own rectangle is taken when it opens. Any
    // layout work done within this half second is included in the result.
    co_await Engine::WaitSeconds(0.5f);
    for (int type : kSubMenuTypes) *OpenerRectOf(type) = RectOf(SubMenuOpener(type));
}

void MainUIView::OnTap(Engine::Vector2 screen) {
    if (!gameObject() || !gameObject()->activeInHierarchy())
        return;
    // While a guide runs, a tap closes no menu and sends no NOTIFICATION_USER_OPERATION.
    if (!HomeLinks::NoGuide())
        return;
    // The menus are settled before the notification goes out, so its receivers find them in their
    // new state.
    TouchIsInSubMenuArea(screen);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        if (auto* notifier = dynamic_cast<Observers::INotifier*>(hub))
            notifier->SendNotification(NOTIFICATION_USER_OPERATION);
}

void MainUIView::TouchIsInSubMenuArea(Engine::Vector2 screen) {
    // The stored rectangles are in world coordinates, so the screen point has to be converted
    // before it is compared.
    const Engine::Vector3 world =
        Engine::UICamera::ScreenToWorld(Engine::UICamera::Main(), {screen.x, screen.y, 0});
    const Engine::Vector2 p(world.x, world.y);
    // Every opener is tested, not only that of an open menu. Without this return the tap would
    // close the menu here and the opener's own handler would then open it again.
    for (int type : kSubMenuTypes)
        if (OpenerRect(type).Contains(p))
            return;  // the opener's own handler toggles
    // One of these closes per tap, in this order.
    for (int type : {2, 5, 7, 6, 1}) {
        // A closed menu, or one that holds the point, passes the turn to the next type in the
        // list.
        if (!IsSubMenuOpen(type) || MenuRect(type).Contains(p))
            continue;
        // This path does not go through ToggleSubMenu, so the switch has to be turned back here;
        // no "close" notification is sent either.
        if (type == 1)
            ShowBottomRightSwitchPanel(false);
        SetActive(SubMenuObject(type), false);
        // Ends the tap after one closing, so menus 3 and 4 are not looked at this time.
        return;
    }
    // Reached only when none of the five menus above closed. These two are independent of each
    // other, and one tap can close both.
    for (int type : {3, 4})
        if (IsSubMenuOpen(type) && !MenuRect(type).Contains(p))
            SetActive(SubMenuObject(type), false);
}

bool MainUIView::HideAllSubMenusNew(Observers::INotification*) {
    // The menus go 0.1 second after the notification, not while it is being handled; its content
    // is not read.
    Invoke("DelayHideAllSubMenus", 0.1f, [this] { DelayHideAllSubMenus(); });
    return true;
}

void MainUIView::DelayHideAllSubMenus() {
    for (int type : {1, 7, 2, 5, 3}) SetActive(SubMenuObject(type), false);
}

}  // namespace Zel::MainUI

// --- the guide hand

namespace Zel::MainUI {

bool MainUIView::GuideRuns() const {
    return !HomeLinks::NoGuide();
}

void MainUIView::ShowMainTaskFinger() {
    // The target is set first so that ShowFinger has this object to work with.
    SetFigureObject(Obj(mainTaskObj));
    ShowFinger();
}

bool MainUIView::TryShowFinger(Observers::INotification*) {
    // With function 117 closed, nothing is started and a run already waiting is not stopped.
    if (!Open(117))
        return true;
    const auto* maps = MapNew::Model::MapProxy::Instance();
    // Without a map proxy the chapter is 0, the same as no progress.
    const uint32_t chapter = maps ? maps->GetMaxUnlockedChapterId(Game::EMapSubType::Normal) : 0;
    // With a limit of 5, chapter 4 still gets the hand and chapter 5 does not. Passing the limit
    // also clears shouldCheckBattleFinger, so later calls take the else branch whatever the
    // chapter, until something sets the flag again.
    if (shouldCheckBattleFinger &&
        chapter < Game::GameData::GetGameData().showBattleGuideFingerBeforeStageClearIndex) {
        // Stopping by name before starting means that each call begins the waits anew and two runs
        // do not overlap.
        StopCoroutine("TryShowFingerCoroutine");
        StartCoroutine(TryShowFingerCoroutine(), "TryShowFingerCoroutine");
    } else {
        StopCoroutine("TryShowFingerCoroutine");
        shouldCheckBattleFinger = false;
    }
    return true;
}

Engine::Task MainUIView::TryShowFingerCoroutine() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // A null manager counts as no web view open, and the lambda below treats it the same way.
    auto webViewOpen = [ui] { return ui && ui->IsOpen(UI::WebViewIngame::PATH); };
    // Some view lies over the main screen (the guide's own view is gone by then when it carried this hand).
    auto covered = [ui] { return ui && ui->HasChildUIDisplaying(); };
    Game::GameController* gc = Game::GameController::Instance();
    const bool blocked = gc && gc->ShouldBlockMainUIGuideChecking;
    // Takes down the hand of an earlier run before the waits begin. This needs a hand already
    // shown or the web view open, and no running guide; ShouldBlockMainUIGuideChecking holds it
    // back unless isShowHand is set.
    if ((!blocked || isShowHand) && (hasShownFinger || webViewOpen()) && !GuideRuns()) {
        isShowHand = false;
        if (UI::BaseView::closeGuideView)
            UI::BaseView::closeGuideView();
        hasShownFinger = false;
    }
    co_await Engine::WaitSeconds(0.5f);
    // A run that ends here leaves ShouldBlockMainUIGuideChecking as it was; the flag is cleared
    // only once the screen is found uncovered.
    if (covered() || webViewOpen())
        co_return;
    // The controller is fetched again because a wait lies between this line and the first lookup.
    if (Game::GameController* controller = Game::GameController::Instance())
        controller->ShouldBlockMainUIGuideChecking = false;
    co_await Engine::WaitSeconds(Game::GameData::GetGameData().showGuideFingerWaitTime);
    // A view opened during the wait without a tap on this screen (a tap restarts the wait): the hand would
    // point at a covered button and its guide view would take the taps meant for the open view.
    if (covered() || webViewOpen())
        co_return;
    // A guide may have started, or menu 1 may have been opened, during the waits. shouldShowFinger
    // records how the run ended: false here, true when the hand is put up.
    if (GuideRuns() || IsSubMenuOpen(1)) {
        shouldShowFinger = false;
        co_return;
    }
    shouldShowFinger = true;
    ShowMainTaskFinger();
}

// --- the returning-player event

void MainUIView::ShowRegressionBtn() {
    // An EndTime of 0 stands for no event and hides the button.
    SetActive(Obj(regressionBtn), Feed().Value(UI::Reminder::RegressionProxy::EndTime) != 0);
    UpdateTaskHandler();
}

void MainUIView::UpdateTaskHandler() {
    // The dot follows the tasks only while the event runs.
    if (Feed().Value(UI::Reminder::RegressionProxy::EndTime) > 0)
        SetDot(Obj(regressionBtn), Feed().Test(UI::Reminder::RegressionProxy::TaskDic));
}

void MainUIView::ClickOpenRegression() {
    // The end time is read again at the tap, so a button still on screen after the value has gone
    // to 0 opens nothing.
    if (Feed().Value(UI::Reminder::RegressionProxy::EndTime) != 0)
        OpenView("ui/regression/regression_view");
}

}  // namespace Zel::MainUI
