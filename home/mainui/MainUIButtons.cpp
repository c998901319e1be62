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
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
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

// The sub-menus by type: the menu object, the button that opens it, whether its background follows its
// buttons.
struct SubMenu {
    int type;
    const char* menu;
    const char* opener;
    bool resized;
};
constexpr SubMenu kSubMenus[] = {
    {1, "goBottomRightSubMenu", "btnRBMenu", true},
    {2, "goShopSubMenu", "btnShop", true},
    {3, "goBottomTopLeftSubMenu", "btnBWTreasures", false},
    {4, "goMergeServerEventMenu", "btnMergeServerEvent", false},
    {5, "goRewardSubMenu", "btnReward", true},
    {6, "goBagSubMenu", "btnNewBag", true},
    {7, "goHaiwaiSubMenu", "btnHaiwaiCenter", false},
};

const SubMenu* MenuOf(int type) {
    for (const SubMenu& m : kSubMenus)
        if (m.type == type)
            return &m;
    return nullptr;
}

// Group A of the editions with the overseas share buttons.
bool InGroupA(int32_t e) {
    static constexpr int32_t group[] = {2002, 2025, 4030, 4031, 4032, 4033,
                                        4034, 4041, 7121, 7122, 7123, 7124};
    return std::find(std::begin(group), std::end(group), e) != std::end(group);
}

// The Words column holds a word id as text; a text that is no number is shown as it stands.
std::string WordOf(const std::string& cell) {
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
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* window = ui ? ui->Open(path) : nullptr;
    if (window && fill)
        fill(window);
    else if (window)
        MDebug::LogWarning(unfilled);
}
}  // namespace

const std::map<std::string, MainUIView::Handler, std::less<>>& MainUIView::Handlers() {
    using V = MainUIView;
    auto window = [](uint32_t func, uint64_t value = 0) {
        return Handler{[func, value](V& v, int32_t) { v.OpenFunction(func, value); }};
    };
    auto view = [](const char* path, uint32_t gate = 0) {
        return Handler{[path, gate](V& v, int32_t) {
            if (gate == 0 || v.OpenWithTips(gate))
                v.OpenView(path);
        }};
    };
    // The seven-day buttons open the window on their event kind (0 for the server's, the button's index
    // else).
    auto sevenDays = [](uint32_t gate) {
        return Handler{[gate](V& v, int32_t kind) {
            if (!v.OpenWithTips(gate))
                return;
            if (HomeLinks::Get().openSevenDays)
                HomeLinks::Get().openSevenDays(gate == 4 ? 0 : kind);
            else
                v.OpenView("ui/sevendays_award/sevendays_award_view");
        }};
    };
    // The recharge buttons offer the first-recharge pop-ups first; during a guide, or when none applies,
    // the recharge window opens.
    auto recharge = [] {
        return Handler{[](V& v, int32_t) {
            if (!v.OpenWithTips(5))
                return;
            const auto& offer = HomeLinks::Get().openFirstRechargeView;
            if (!HomeLinks::NoGuide() || !offer || !offer())
                UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab,
                                                    UI::RechargeEntry::ECheck::None);
        }};
    };
    auto sdk = [](const char* name) {
        return Handler{[name](V&, int32_t) {
            if (Platform::SdkBase* s = Platform::SdkBase::Instance())
                s->CallSdkByFunctionName(name);
        }};
    };
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"ClickTask", window(2)},
        {"ClickSignIn", window(3)},
        {"ClickActivity", window(9)},
        {"ClickMail", window(10)},
        {"ClickBag", window(12)},
        {"ClickNorCopy", Handler{[](V& v, int32_t) {
             if (v.OpenWithTips(13))
                 v.OpenFunction(13);
         }}},
        {"ClickHero", window(14)},
        {"ClickSocial", window(23)},
        {"ClickArenaShop", window(26)},
        {"ClickGeneralShop", window(37)},
        {"ClickRecycleHandler", window(38)},
        {"ClickCrusadeShop", window(41)},
        {"ClickRebelShop", window(44)},
        {"ClickGuildShop", window(55)},
        {"ClickRechargeShop", window(58, 1)},
        {"ClickGold", Handler{[](V& v, int32_t) {
             v.OpenFunction(58, static_cast<uint64_t>(Game::GameData::GetGameData().buyGoldDirection));
         }}},
        {"ClickDailyTask", window(61)},
        {"ClickLottery", window(62)},
        {"ClickStronger", window(68)},
        {"ClickOfficialRank", window(82)},
        {"ClickEquip", window(84)},
        {"ClickGodWeapon", window(92)},
        {"ClickCrossServerShop", window(93)},
        {"ClickServerTeamShop", window(103)},
        {"ClickSpanServerShop", window(104)},
        {"ClickAwake", window(107)},
        {"ClickUnchartedShop", window(110)},
        {"ClickChenJiuTask", window(118)},
        {"ClickDailyPrize", window(119)},
        {"ClickGhost", window(140)},
        {"ClickHeroAwakenShop", window(141)},
        {"ClickMedal", window(142)},
        {"ClickPlayerTitle", window(149)},
        {"ClickActivityWalfare", window(158, 14)},
        {"ClickCardActivity", window(159)},
        {"ClickActivityTurnTable", window(186)},
        {"ClickActivityJiJin", window(187)},
        {"ClickPlant", window(188)},
        {"ClickCompose", window(196)},
        {"ClickVotiveBtn", window(203)},
        {"ClickGodRank", window(208)},
        {"ClickSacrificeBtn", window(210)},
        {"ClickServerGuildBtn", window(213)},
        {"ClickSererGuildAuction", window(215)},
        {"ClickNewBag", Handler{[](V& v, int32_t func) {
             if (func > 0)
                 v.OpenFunction(static_cast<uint32_t>(func));
         }}},
        // Through the opener that walks the town figure to the building first.
        {"ClickCopy", Handler{[](V&, int32_t) { UI::UIUtil::OpenSelectBattleTypeView(); }}},
        // The formation opens on the player's own formation (challenge kind 1), as the hero screen's does.
        {"ClickEmbattle", Handler{[](V&, int32_t) { Hero::View::HeroScreenLinks::OpenArrangeMain(); }}},
        {"ClickChat", Handler{[](V& v, int32_t) {
             GameProxy* game = GameProxy::Instance();
             const bool gm = game && game->playerInfo() && game->playerInfo()->isGM;
             if (!gm && !v.OpenWithTips(24))
                 return;
             OpenFilled("ui/chat/chat_view_new", HomeLinks::chatToWorld,
                        "the chat window opened on the channel it showed last");
         }}},
        {"ClickDiamond", recharge()},
        {"ClickCharge", recharge()},
        {"ClickPlayerPhoto", view("ui/player_info/player_info_view")},
        {"Click7Day", sevenDays(4)},
        {"ClickUnit", sevenDays(99)},
        {"ClickFirstRechargeActivity", view("ui/first_recharge/first_recharge_activity_view", 9)},
        {"ClickFirstRechargeOnce", view("ui/first_recharge/first_recharge_once_view", 9)},
        {"ClickFirstRechargeRepeatedly", view("ui/first_recharge/first_recharge_repeatedly_view", 9)},
        {"ClickChargeActivity", view("ui/charge_activity/charge_activity_view", 83)},
        {"ClickEveryDayRecharge", view("ui/recharge_shop/everyday_recharge")},
        {"ClickNewFirstRechargeReward", view("ui/new_activity/new_first_recharge_activity_view")},
        {"ClickEveryDayRechargeReward", view("ui/new_activity/every_day_recharge_reward_activity_view")},
        {"ClickDiaoChanReward", view("ui/diao_chan_reward/diao_chan_reward_view")},
        {"ClickMergeServerGuildWarQualify",
         Handler{[](V&, int32_t) { UI::Alert::FlyWordErr(Language::GetLanguageById(14000100)); }}},
        {"ClickGetFunctionReward", view("ui/mainui/function_open_reward_view")},
        {"ClickSystemShop", Handler{[](V&, int32_t) {
             OpenFilled("ui/shop/shop_view", HomeLinks::shopWithNoFunction,
                        "the shop window opened on the function it chose itself");
         }}},
        {"ClickStrong", view("ui/strong_activity/strong_activity_view")},
        {"ClickRecommend", view("ui/hero/recommend_hero_view")},
        {"ClickChart", view("ui/ghost/ghost_chart_view")},
        {"ClickEquipNewPreviewHandler", view("ui/recycle/recruit_preview_equip_new_view")},
        {"ClickCustomerService", Handler{[](V& v, int32_t) {
             if (v.IsSubMenuOpen(1))
                 v.ToggleSubMenu(1);
             GameProxy* game = GameProxy::Instance();
             if (!game)
                 return;
             UI::Alert::ConfirmWithClose(
                 Language::GetLanguageById(10032026),
                 Language::GetLanguageById(10032027, game->GameNameInCS(), game->CustomerServiceMail()), {},
                 {});
         }}},
        {"ClickSettings", Handler{[](V& v, int32_t) {
             if (!v.OpenWithTips(8))
                 return;
             if (v.IsSubMenuOpen(1))
                 v.ToggleSubMenu(1);
             v.OpenView("ui/setting/setting_view");
         }}},
        {"ClickNewShare", view("ui/new_share/new_share_view")},
        {"ClickShowVideoADBtn", Handler{[](V&, int32_t) {
             if (videoDidLoad) {
                 if (Platform::SdkBase* s = Platform::SdkBase::Instance())
                     s->CallSdkByFunctionName("show_videoAD");
             } else {
                 UI::Alert::FlyWordErr("无视频可播放");
             }
         }}},
        {"ClickFaceBook", sdk("show_facebook")},
        {"ClickBBS", sdk("show_bbs")},
        {"Click2025FaceBookInvite", sdk("Invite")},
        {"Click2025PersonalCenter", sdk("PersonalCenter")},
        {"Click2025Help", view("ui/platform/sdkhelp_view")},
        // The guild window through its opener, without the function gate: the button's own rule decides.
        {"ClickArmyGroup", Handler{[](V&, int32_t) { UI::UIUtil::OpenGuildView(); }}},
        {"ClickRank", Handler{[](V&, int32_t) { UI::UIUtil::OpenRankView(); }}},
        {"ClickTiLi", Handler{[](V&, int32_t) {
             UI::Alert::ShowBuyGameRes(10100575, Game::GameResData(Game::EGameResType::ITEM, 121000060, 0));
         }}},
        {"ClickJingLi", Handler{[](V&, int32_t) { UI::Alert::ShowBuyEnergy(10100573); }}},
        {"ClickOpenRegression", Handler{[](V& v, int32_t) { v.ClickOpenRegression(); }}},
        {"ClickHeroRank", Handler{[](V&, int32_t) {
             if (HomeLinks::openRecruitPreview)
                 HomeLinks::openRecruitPreview(true);
             else
                 MDebug::LogWarning("the recruitment preview not opened");
         }}},
        {"ClickRecruitPreview", Handler{[](V&, int32_t) {
             if (HomeLinks::openRecruitPreview)
                 HomeLinks::openRecruitPreview(false);
             else
                 MDebug::LogWarning("the recruitment preview not opened");
         }}},
        {"ClickSevenDayRanking", Handler{[](V& v, int32_t) {
             if (Feed().Test(UI::Reminder::SevenDayRankingProxy::CanOpenFunc))
                 v.OpenView("ui/seven_day_ranking/seven_day_ranking_view");
         }}},
        {"ClickOpenNewUserUrl", Handler{[](V&, int32_t) {
             // The invite address carries the character id encrypted under the edition's public key, never
             // the bare id.
             const std::string& page = Game::GameData::GetGameData().newShareUrl2;
             auto row = Platform::SdkChannelData::GetSdkChannelData();
             GameProxy* game = GameProxy::Instance();
             if (page.empty() || !row || row->newShareKey.empty() || !game || !game->playerInfo()) {
                 MDebug::LogWarning("the invite page not opened: this edition sets no invite address or key");
                 return;
             }
             const std::string id =
                 UI::EncryptUtil::Encrypt(std::to_string(game->playerInfo()->charId), row->newShareKey);
             if (id.empty())
                 return;  // the refusal is logged by the encryption
             Engine::WebView::Get().OpenURL(page + id);
         }}},
        {"Click1085Help", Handler{[](V&, int32_t) {
             Engine::WebView::Get().Open(Game::GameData::GetGameData().helpUrl1085);
         }}},
        {"Click1085Support", Handler{[](V&, int32_t) {
             Engine::WebView::Get().Open(Game::GameData::GetGameData().supportUrl1085);
         }}},
        {"Click2025FaceBookShare", Handler{[](V&, int32_t) {
             auto row = Platform::SdkChannelData::GetSdkChannelData();
             Platform::PlatformController* platform = Platform::PlatformController::Instance();
             if (!row || !platform) {
                 MDebug::LogWarning(
                     "Click2025FaceBookShare: no edition row or platform layer; nothing shared");
                 return;
             }
             platform->ShareGame(Platform::PlatformController::FACEBOOK,
                                 Language::GetLanguageById(row->shareWordId),
                                 [](int32_t, int32_t, const std::string&) {});
         }}},
        {"Click2025FanPage", Handler{[](V&, int32_t) {
             if (auto row = Platform::SdkChannelData::GetSdkChannelData(); row && !row->fanPageURL.empty())
                 Engine::WebView::Get().OpenURL(row->fanPageURL);
         }}},
        {"QuickGetEquip", Handler{[](V& v, int32_t) { v.QuickGetEquip(); }}},
        {"CloseHandler", Handler{[](V& v, int32_t) { v.CloseHandler(); }}},
        {"ClickSubMenuBottomRight", Handler{[](V& v, int32_t) { v.ToggleSubMenu(1); }}},
        {"ClickShop", Handler{[](V& v, int32_t) { v.ToggleSubMenu(2); }}},
        {"ClickSubMenuTopLeft", Handler{[](V& v, int32_t) { v.ToggleSubMenu(3); }}},
        {"ClickMergeServerEvent", Handler{[](V& v, int32_t) { v.ToggleSubMenu(4); }}},
        {"ClickReward", Handler{[](V& v, int32_t) { v.ToggleSubMenu(5); }}},
        {"ClickNewBagEvent", Handler{[](V& v, int32_t) { v.ToggleSubMenu(6); }}},
        {"ClickHaiwai", Handler{[](V& v, int32_t) { v.ToggleSubMenu(7); }}},
    };
    return handlers;
}

bool MainUIView::Click(const std::string& handler, int32_t argument) {
    auto it = Handlers().find(handler);
    if (it == Handlers().end())
        return false;
    it->second.run(*this, argument);
    return true;
}

void MainUIView::ResetBtnParent(Engine::SceneObject* button, bool show) {
    if (button)
        button->SetActive(show);
    BtnSortByOrder();
}

void MainUIView::BtnSortByOrder() {
    std::vector<std::pair<int32_t, Engine::SceneObject*>> buttons;
    for (const auto& ref : tableTopRightList)
        if (Engine::SceneObject* o = ref.get())
            if (auto* b = o->GetComponent<UICustomMainButton>())
                buttons.emplace_back(b->order, o);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i].second->SetSiblingIndex(static_cast<int>(i));
    if (Engine::SceneObject* o = Widget("tableTopRight"))
        if (auto* t = o->GetComponent<Engine::UITable>())
            t->Reposition();
    if (Engine::SceneObject* o = Widget("topLeftBtnListGrid"))
        if (auto* g = o->GetComponent<Engine::UIGrid>())
            g->Reposition();
}

void MainUIView::RefreshFunctionOpenBtn() {
    auto row116 = Game::FunctionData::GetFunctionData(116u);
    Game::GameProxy* game = Game::GameProxy::Instance();
    auto next = game ? game->NextFunctionOpenReward() : nullptr;
    if (!row116 || !row116->isShow || !next || !Open(116)) {
        SetActive("btnFunctionReward", false);
        return;
    }
    SetActive("btnFunctionReward", true);
    SetLabel("lbFunctionOpenRequirement",
             Language::GetLanguageById(10021003, next->playerLevel, WordOf(next->guideDescInMainUIBtn)));
    if (Engine::SceneObject* o = Widget("btnFunctionReward")) {
        UI::SetFunctionIcon(o->GetComponent<Engine::UISprite>(), *next);
        if (auto* button = o->GetComponent<Engine::UIButton>())
            button->normalSprite(next->iconName);
    }
    SetActive("goFunctionRewardReminder", Res(Game::EBaseResType::Level) >= next->playerLevel);
}

void MainUIView::RefreshVideoAD() {
    GameProxy* game = GameProxy::Instance();
    const uint32_t watched = game ? game->GetRefreshCount(static_cast<Game::ERefershType>(75)) : 0;
    if (watched >= HomeSettings::Get().VideoADTimes || !Open(209))
        videoDidLoad = false;
    SetActive("WatchVideoADObj", videoDidLoad);
}

void MainUIView::OnVideoState(bool loaded) {
    videoDidLoad = loaded;
    RefreshVideoAD();
}

void MainUIView::ShowNewUserOpenUrl() {
    SetActive("btnNewUserOpenUrl",
              Open(127) && Res(Game::EBaseResType::Level) >= HomeSettings::Get().newShare2Level);
}

void MainUIView::ShowChatBtn(bool show) {
    Engine::SceneObject* chat = Widget("btnChat");
    if (chat && chat->activeInHierarchy() != show)
        chat->SetActive(show);
}

void MainUIView::RefreshEditionButtons() {
    GameProxy* game = GameProxy::Instance();
    if (!game)
        return;
    const int32_t e = game->baseConfigVO.sdkSign;
    const auto& facebooks = HomeSettings::Get().showFaceBooks;
    SetActive("btnFaceBook",
              std::find(facebooks.begin(), facebooks.end(), static_cast<uint32_t>(e)) != facebooks.end());
    SetActive("btnBBS", e == 1036 || e == 1037);
    const bool groupA = InGroupA(e) && game->ShowShareFaceBook();
    SetActive("btn2025FaceBookInvite", groupA && e == 2025);
    SetActive("btn2025FanPage", groupA && Feed().Test(UI::Reminder::SdkChannelData::fanPageURL));
    for (const char* name :
         {"btn2025FaceBookShare", "btn2025Help", "btn2025PersonalCenter", "btnHaiwaiCenter"})
        SetActive(name, groupA);
    SetActive("btn1085Help", e == 1085);
    SetActive("btn1085Support", e == 1085);
    SetActive("btn7241FaceBookBtn", game->ShowFaceBookbtn());
    bool shop = false;
    for (uint32_t f : {37u, 26u, 41u, 55u, 44u, 93u, 103u})
        if (Open(f)) {
            shop = true;
            break;
        }
    SetActive("btnSystemShop", shop);
}

// --- sub-menus

bool MainUIView::IsSubMenuOpen(int type) const {
    const SubMenu* m = MenuOf(type);
    return m && ObjectActive(m->menu);
}

int MainUIView::OpenSubMenu() const {
    for (const SubMenu& m : kSubMenus)
        if (ObjectActive(m.menu))
            return m.type;
    return 0;
}

void MainUIView::ToggleSubMenu(int type) {
    const SubMenu* menu = MenuOf(type);
    Engine::SceneObject* object = menu ? Widget(menu->menu) : nullptr;
    if (!object)
        return;
    auto repositionTable = [object] {
        if (Engine::SceneObject* table = object->FindChild("Table"))
            if (auto* layout = table->GetComponent<Engine::UITable>())
                layout->Reposition();
    };
    if (type == 5)
        repositionTable();  // the reward menu's buttons come and go with their functions
    if (type == 1)
        ShowBottomRightSwitchPanel(!IsSubMenuOpen(1));
    else if (IsSubMenuOpen(1))
        ShowBottomRightSwitchPanel(false);
    for (const SubMenu& m : kSubMenus)
        if (m.type != type)
            SetActive(m.menu, false);
    const bool open = !object->activeSelf();
    object->SetActive(open);
    if (open) {
        // The top-left menu passes the shop menu, which its type never resizes.
        SetSubMenuBgHeight(type == 3 ? Widget(MenuOf(2)->menu) : object, type);
        if (type == 1)
            repositionTable();
    }
    if (type == 7)
        return;
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        if (auto* notifier = dynamic_cast<Observers::INotifier*>(hub))
            notifier->SendNotification(NEW_HAND_OPEN_MAIN_UI_SUB_MENU, Observers::NotificationBody(),
                                       open ? "open" : "close");
}

bool MainUIView::Rect::Contains(Engine::Vector2 p) const {
    return width > 0 && height > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
}

MainUIView::Rect MainUIView::RectOf(Engine::SceneObject* object) {
    auto* box = object ? object->GetComponent<Engine::UIBoxCollider>() : nullptr;
    if (!box)
        return {};
    // The x-y projection of the box's world bounds.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f}) {
            const Engine::Vector3 w = object->TransformPoint(
                {box->center.x + dx * box->size.x, box->center.y + dy * box->size.y, box->center.z});
            minX = first ? w.x : std::min(minX, w.x);
            maxX = first ? w.x : std::max(maxX, w.x);
            minY = first ? w.y : std::min(minY, w.y);
            maxY = first ? w.y : std::max(maxY, w.y);
            first = false;
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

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
    const Rect* r = const_cast<MainUIView*>(this)->MenuRectOf(type);
    return r ? *r : Rect{};
}

MainUIView::Rect MainUIView::OpenerRect(int type) const {
    const Rect* r = const_cast<MainUIView*>(this)->OpenerRectOf(type);
    return r ? *r : Rect{};
}

void MainUIView::ShowBottomRightSwitchPanel(bool playForward) {
    Engine::SceneObject* button = Widget("btnRBMenu");
    if (!button)
        return;
    auto* tween = button->GetComponent<Engine::TweenRotation>();
    if (!tween) {
        tween = button->AddComponent<Engine::TweenRotation>();
        tween->duration = 0.2f;
    }
    tween->from = playForward ? Engine::Vector3(0, 0, 0) : Engine::Vector3(0, 0, -180);
    tween->to = playForward ? Engine::Vector3(0, 0, -180) : Engine::Vector3(0, 0, -360);
    tween->ResetToBeginning();
    tween->PlayForward();
}

void MainUIView::SetSubMenuBgHeight(Engine::SceneObject* subMenu, int menuType) {
    const SubMenu* menu = MenuOf(menuType);
    if (!menu)
        return;
    Engine::SceneObject* own = Widget(menu->menu);
    const bool resized = menuType != 3 && menuType != 4 && menuType != 7;
    if (resized && subMenu) {
        // The background grows with the buttons shown: rows of the table times the cell height.
        Engine::SceneObject* table = subMenu->FindChild("Table");
        auto* layout = table ? table->GetComponent<Engine::UITable>() : nullptr;
        Engine::SceneObject* border = subMenu->FindChild("Sprite Border");
        if (layout && border) {
            int count = 0;
            for (auto* b : table->GetComponentsInChildren<UICustomMainButton>(true))
                if (b->gameObject()->activeSelf())
                    ++count;
            const int columns = layout->columns > 0 ? layout->columns : 1;
            const int rows = count / columns + (count % columns != 0 ? 1 : 0);
            const int h = static_cast<int>(static_cast<float>(rows) * (layout->padding.y * 2 + 95));
            if (auto* sprite = border->GetComponent<Engine::UISprite>())
                sprite->height(h + 25);
            layout->Reposition();
            if (Engine::UIBoxCollider* collider = ColliderOf(menuType)) {
                collider->size = {collider->size.x, static_cast<float>(h), collider->size.z};
                const float centreY = static_cast<float>(h / 2 + 22);
                collider->center = {menuType == 1 ? collider->size.x * 0.5f : 0.0f, centreY, 0};
            }
        }
    }
    *MenuRectOf(menuType) = RectOf(own);
    *OpenerRectOf(menuType) = RectOf(Widget(menu->opener));
}

Engine::Task MainUIView::CalculateRects() {
    co_await Engine::WaitSeconds(0.5f);
    for (const SubMenu& m : kSubMenus) *OpenerRectOf(m.type) = RectOf(Widget(m.opener));
}

void MainUIView::OnTap(Engine::Vector2 screen) {
    if (!gameObject() || !gameObject()->activeInHierarchy())
        return;
    if (!HomeLinks::NoGuide())
        return;
    TouchIsInSubMenuArea(screen);
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        if (auto* notifier = dynamic_cast<Observers::INotifier*>(hub))
            notifier->SendNotification(NOTIFICATION_USER_OPERATION);
}

void MainUIView::TouchIsInSubMenuArea(Engine::Vector2 screen) {
    const Engine::Vector3 world =
        Engine::UICamera::ScreenToWorld(Engine::UICamera::Main(), {screen.x, screen.y, 0});
    const Engine::Vector2 p(world.x, world.y);
    for (const SubMenu& m : kSubMenus)
        if (OpenerRect(m.type).Contains(p))
            return;  // the opener's own handler toggles
    // One of these closes per tap, in this order.
    for (int type : {2, 5, 7, 6, 1}) {
        if (!IsSubMenuOpen(type) || MenuRect(type).Contains(p))
            continue;
        if (type == 1)
            ShowBottomRightSwitchPanel(false);
        SetActive(MenuOf(type)->menu, false);
        return;
    }
    for (int type : {3, 4})
        if (IsSubMenuOpen(type) && !MenuRect(type).Contains(p))
            SetActive(MenuOf(type)->menu, false);
}

void MainUIView::HideAllSubMenusNew() {
    Invoke("DelayHideAllSubMenus", 0.1f, [this] { DelayHideAllSubMenus(); });
}

void MainUIView::DelayHideAllSubMenus() {
    for (int type : {1, 7, 2, 5, 3}) SetActive(MenuOf(type)->menu, false);
}

}  // namespace Zel::MainUI

// --- the guide hand

namespace Zel::MainUI {

thread_local bool MainUIView::shouldShowFinger = false;

bool MainUIView::GuideRuns() const {
    return !HomeLinks::NoGuide();
}

void MainUIView::ShowMainTaskFinger() {
    SetFigureObject(Widget("mainTaskObj"));
    ShowFinger();
}

bool MainUIView::TryShowFinger(Observers::INotification*) {
    if (!Open(117))
        return true;
    const auto* maps = MapNew::Model::MapProxy::Instance();
    const uint32_t chapter = maps ? maps->GetMaxUnlockedChapterId(Game::EMapSubType::Normal) : 0;
    if (shouldCheckBattleFinger &&
        chapter < Game::GameData::GetGameData().showBattleGuideFingerBeforeStageClearIndex) {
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
    auto webViewOpen = [ui] { return ui && ui->IsOpen(UI::WebViewIngame::PATH); };
    // Some view lies over the main screen (the guide's own view is gone by then when it carried this hand).
    auto covered = [ui] { return ui && ui->HasChildUIDisplaying(); };
    Game::GameController* gc = Game::GameController::Instance();
    const bool blocked = gc && gc->ShouldBlockMainUIGuideChecking;
    if ((!blocked || isShowHand) && (hasShownFinger || webViewOpen()) && !GuideRuns()) {
        isShowHand = false;
        if (UI::BaseView::closeGuideView)
            UI::BaseView::closeGuideView();
        hasShownFinger = false;
    }
    co_await Engine::WaitSeconds(0.5f);
    if (covered() || webViewOpen())
        co_return;
    if (Game::GameController* controller = Game::GameController::Instance())
        controller->ShouldBlockMainUIGuideChecking = false;
    co_await Engine::WaitSeconds(Game::GameData::GetGameData().showGuideFingerWaitTime);
    // A view opened during the wait without a tap on this screen (a tap restarts the wait): the hand would
    // point at a covered button and its guide view would take the taps meant for the open view.
    if (covered() || webViewOpen())
        co_return;
    if (GuideRuns() || IsSubMenuOpen(1)) {
        shouldShowFinger = false;
        co_return;
    }
    shouldShowFinger = true;
    ShowMainTaskFinger();
}

// --- the returning-player event

void MainUIView::ShowRegressionBtn() {
    SetActive("regressionBtn", Feed().Value(UI::Reminder::RegressionProxy::EndTime) != 0);
    UpdateTaskHandler();
}

void MainUIView::UpdateTaskHandler() {
    // The dot follows the tasks only while the event runs.
    if (Feed().Value(UI::Reminder::RegressionProxy::EndTime) > 0)
        SetDot("regressionBtn", Feed().Test(UI::Reminder::RegressionProxy::TaskDic));
}

void MainUIView::ClickOpenRegression() {
    if (Feed().Value(UI::Reminder::RegressionProxy::EndTime) != 0)
        OpenView("ui/regression/regression_view");
}

}  // namespace Zel::MainUI
