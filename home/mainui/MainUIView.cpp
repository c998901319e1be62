#include "home/mainui/MainUIView.h"

#include <algorithm>
#include <utility>

#include "engine/SafeSort.h"
#include "engine/Task.h"
#include "engine/device/BridgeHost.h"
#include "engine/motion/TweenRotation.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/hub/NotifyCallback.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/FunctionData.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "game/PlayerInfo.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "home/homenew/HomeNewProxy.h"
#include "home/mainui/GodRankTasks.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/HomeSettings.h"
#include "home/mainui/UICustomMainButton.h"
#include "platform/PlatformController.h"
#include "platform/SdkBase.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/VipLevelDigits.h"
#include "ui/widgets/WebViewIngame.h"

namespace Zel::MainUI {

using Game::EBaseResType;
using Game::GameProxy;
using GameBase::MDebug;
using GameBase::Language::Language;
using UI::ReminderFeed;
namespace R = UI::Reminder;

thread_local bool MainUIView::videoDidLoad = false;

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

ReminderFeed& Feed() {
    return ReminderFeed::Get();
}

uint32_t Res(EBaseResType type) {
    GameProxy* game = GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

// The Words column holds a word id as text; a text that is no number is shown as it stands.
std::string WordOf(const std::string& cell) {
    if (auto id = Game::CSVCells::TryParse<uint32_t>(cell))
        return Language::GetLanguageById(*id);
    return cell;
}

std::string Fraction(uint32_t a, uint32_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

MainUIView* MainUIView::Get() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<MainUIView>(PrefabPath) : nullptr;
}

// --- widgets

Engine::SceneObject* MainUIView::Widget(std::string_view name) const {
    auto it = m_widgets.find(name);
    if (it != m_widgets.end())
        return it->second.get();
    return gameObject() ? gameObject()->FindDeep(name) : nullptr;
}

UICustomMainButton* MainUIView::Button(std::string_view name) const {
    Engine::SceneObject* o = Widget(name);
    return o ? o->GetComponent<UICustomMainButton>() : nullptr;
}

void MainUIView::SetLabel(std::string_view name, const std::string& text) {
    if (Engine::SceneObject* o = Widget(name)) {
        if (auto* label = o->GetComponent<Engine::UILabel>()) {
            label->text(text);
        } else if (Engine::SceneObject* inner = o->FindDeep("Label")) {
            if (auto* l = inner->GetComponent<Engine::UILabel>())
                l->text(text);
        }
    }
}

std::string MainUIView::LabelText(std::string_view name) const {
    Engine::SceneObject* o = Widget(name);
    if (!o)
        return {};
    if (auto* label = o->GetComponent<Engine::UILabel>())
        return label->text();
    if (Engine::SceneObject* inner = o->FindDeep("Label"))
        if (auto* l = inner->GetComponent<Engine::UILabel>())
            return l->text();
    return {};
}

std::string MainUIView::SpriteName(std::string_view name) const {
    Engine::SceneObject* o = Widget(name);
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string();
}

void MainUIView::SetActive(std::string_view name, bool active) {
    if (Engine::SceneObject* o = Widget(name))
        o->SetActive(active);
}

bool MainUIView::ObjectActive(std::string_view name) const {
    Engine::SceneObject* o = Widget(name);
    return o && o->activeSelf();
}

bool MainUIView::Dot(std::string_view buttonName) const {
    UICustomMainButton* b = Button(buttonName);
    if (b)
        return b->ShowSpriteReminder();
    return ObjectActive(buttonName);
}

void MainUIView::SetDot(std::string_view buttonName, bool show) {
    if (UICustomMainButton* b = Button(buttonName))
        b->ShowSpriteReminder(show);
}

void MainUIView::Home(uint32_t func, bool show) {
    if (HomeNew::Model::HomeNewProxy* home = HomeNew::Model::HomeNewProxy::Instance())
        home->SetFuncReminder(func, show);
}

bool MainUIView::Open(uint32_t func) const {
    GameProxy* game = GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<Game::FunctionType>(func), false);
}

bool MainUIView::OpenWithTips(uint32_t func) const {
    GameProxy* game = GameProxy::Instance();
    return game && game->FunctionIsOpen(static_cast<Game::FunctionType>(func), true);
}

void MainUIView::OpenFunction(uint32_t func, uint64_t value) {
    if (GameProxy* game = GameProxy::Instance())
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(func), value);
}

void MainUIView::OpenView(const std::string& path) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(path);
}

// --- life cycle

void MainUIView::Awake() {
    // Every named object of the layout is a field of the view.
    std::vector<Engine::SceneObject*> stack{gameObject()};
    while (!stack.empty()) {
        Engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (o != gameObject() && !m_widgets.count(o->name()))
            m_widgets.emplace(o->name(), o);
        for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->GetChild(i));
    }
    if (Engine::SceneObject* table = Widget("tableTopRight"))
        for (int i = 0; i < table->childCount(); ++i)
            if (table->GetChild(i)->GetComponent<UICustomMainButton>())
                m_topRight.emplace_back(table->GetChild(i));
    for (const auto& [name, handler] : Handlers())
        RegisterMessage(name, [this, name = name](const Engine::MessageArg& arg) {
            const int32_t* value = std::get_if<int>(&arg);
            Click(name, value ? *value : 0);
        });
    UI::BaseView::Awake();
}

void MainUIView::RegisterDelegates() {
    if (m_registered)
        return;
    m_registered = true;
    Engine::UITouch::Get().onTap.Add(this, &MainUIView::OnTap);
    if (GameProxy* game = GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &MainUIView::SetBaseResHandler);
        game->setPlayerNameHendler.Add(this, &MainUIView::SetPlayerNameHandler);
        game->setBaseResHandler.Add(this, &MainUIView::UpdateRechargeReminder);
        game->setFormationListHandler.Add(this, &MainUIView::OnFormation);
        game->setSupportFormationListHandler.Add(this, &MainUIView::OnFormation);
        game->UpdatePlayerEffectAction.Add(this, &MainUIView::SetPlayerPower);
        game->refreshFunctionRewardHandler.Add(this, &MainUIView::RefreshFunctionOpenBtn);
        game->setRefreshCountHandler.Add(this, &MainUIView::OnRefreshCount);
        game->DailyRefreshHandler.Add(this, &MainUIView::ShowSevenDayRanking);
    }
    if (auto* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setLevelHandler.Add(this, &MainUIView::OnHeroLevel);
        heroes->setStarLevelHandler.Add(this, &MainUIView::OnHeroStar);
        heroes->setStrengthenLevelHandler.Add(this, &MainUIView::OnHeroLevel);
        heroes->addHeroHandler.Add(this, &MainUIView::OnHeroAdded);
        heroes->removeHeroHandler.Add(this, &MainUIView::OnHeroRemoved);
        heroes->setHeroPropertyHandler.Add(this, &MainUIView::OnHeroProperty);
    }
    if (auto* equips = Hero::Model::EquipNewProxy::instance) {
        equips->setEquipFitOutHandler.Add(this, &MainUIView::FitOutEquipHandler);
        equips->setUnEquipHandler.Add(this, &MainUIView::UnEquipHandler);
        equips->addEquipListHandle.Add(this, &MainUIView::AddEquipHandler);
        equips->deleteEquipUpdateHandler.Add(this, &MainUIView::DeleteEquipUpdate);
        equips->setOneKeyChangeEquipNewHandler.Add(this, &MainUIView::SetOneKeyChangeEquipNewHandler);
    }
    if (auto* older = Hero::Model::EquipProxy::instance)
        older->setStrengthen.Add(this, &MainUIView::SetEquipChangeHandler);
    Feed().changed.Add(this, &MainUIView::OnFeedChanged);
    // The god lists' red dot needs their state: asked once the screen is up, without opening their screen.
    if (GameProxy* game = GameProxy::Instance())
        if (IGodRankTasks* tasks = IGodRankTasks::Get();
            tasks && game->FunctionIsOpen(Game::FunctionType::GodRank, false))
            tasks->SilentFetch();
    if (auto* platform = Platform::PlatformController::Instance())
        platform->videoStateHandler.Add(this, &MainUIView::OnVideoState);
}

void MainUIView::UnregisterDelegates() {
    if (!m_registered)
        return;
    m_registered = false;
    Engine::UITouch::Get().onTap.Remove(this, &MainUIView::OnTap);
    if (GameProxy* game = GameProxy::Instance()) {
        game->setBaseResHandler.Remove(this, &MainUIView::SetBaseResHandler);
        game->setPlayerNameHendler.Remove(this, &MainUIView::SetPlayerNameHandler);
        game->setBaseResHandler.Remove(this, &MainUIView::UpdateRechargeReminder);
        game->setFormationListHandler.Remove(this, &MainUIView::OnFormation);
        game->setSupportFormationListHandler.Remove(this, &MainUIView::OnFormation);
        game->UpdatePlayerEffectAction.Remove(this, &MainUIView::SetPlayerPower);
        game->refreshFunctionRewardHandler.Remove(this, &MainUIView::RefreshFunctionOpenBtn);
        game->setRefreshCountHandler.Remove(this, &MainUIView::OnRefreshCount);
        game->DailyRefreshHandler.Remove(this, &MainUIView::ShowSevenDayRanking);
    }
    if (auto* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setLevelHandler.Remove(this, &MainUIView::OnHeroLevel);
        heroes->setStarLevelHandler.Remove(this, &MainUIView::OnHeroStar);
        heroes->setStrengthenLevelHandler.Remove(this, &MainUIView::OnHeroLevel);
        heroes->addHeroHandler.Remove(this, &MainUIView::OnHeroAdded);
        heroes->removeHeroHandler.Remove(this, &MainUIView::OnHeroRemoved);
        heroes->setHeroPropertyHandler.Remove(this, &MainUIView::OnHeroProperty);
    }
    if (auto* equips = Hero::Model::EquipNewProxy::instance) {
        equips->setEquipFitOutHandler.Remove(this, &MainUIView::FitOutEquipHandler);
        equips->setUnEquipHandler.Remove(this, &MainUIView::UnEquipHandler);
        equips->addEquipListHandle.Remove(this, &MainUIView::AddEquipHandler);
        equips->deleteEquipUpdateHandler.Remove(this, &MainUIView::DeleteEquipUpdate);
        equips->setOneKeyChangeEquipNewHandler.Remove(this, &MainUIView::SetOneKeyChangeEquipNewHandler);
    }
    if (auto* older = Hero::Model::EquipProxy::instance)
        older->setStrengthen.Remove(this, &MainUIView::SetEquipChangeHandler);
    Feed().changed.Remove(this, &MainUIView::OnFeedChanged);
    if (auto* platform = Platform::PlatformController::Instance())
        platform->videoStateHandler.Remove(this, &MainUIView::OnVideoState);
}

void MainUIView::RefreshFunctionButtons() {
    // Buttons inside closed sub-menus have not woken yet: the view applies their rule for them.
    if (gameObject())
        for (auto* button : gameObject()->GetComponentsInChildren<UICustomMainButton>(true))
            button->RefreshByFunction();
}

void MainUIView::InitFixedObjects() {
    RefreshFunctionButtons();
    SetDot("btnTask", Feed().Test(R::TaskProxy::MainTaskHasFinish));
    SetDot("btnDailyTask", Feed().Test(R::TaskProxy::EveryDayTaskHasFinish));
    SetDot("btnChenJiuTask", Feed().Test(R::TaskProxy::AchievementTaskHasFinish));
    ShowSevenDayRanking();
    SetActive("equipTip", false);
    SetLabel("btnCopy", Language::GetLanguageById(10020012));
    SetLabel("lbNormalCopyBtn", Language::GetLanguageById(10020065));
    SetLabel("systemLabel", Language::GetLanguageById(10020020));
    ShowHeroAwake();
    if (GameProxy* game = GameProxy::Instance()) {
        SetActive("btnCustomerService", !game->GameNameInCS().empty());
        if (HomeLinks::NoGuide() && !game->InGameNoticeUrl().empty()) {
            UI::WebViewIngame::Open(game->InGameNoticeUrl());
            game->InGameNoticeUrl("");
        }
    }
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        if (auto* notifier = dynamic_cast<Observers::INotifier*>(hub))
            notifier->SendNotification(NOTIFICATION_USER_OPERATION);
    // The panel is filled at once (and again on the first frame), so the screen never shows it empty.
    InitPlayerInfo();
}

void MainUIView::OnStartProc() {
    UI::BaseView::OnStartProc();
    const Game::GameData& data = Game::GameData::GetGameData();
    SetActive("MainCityBg", data.ShowMainCity > 0);
    RefreshSevenDayBtnHandler();
    InitPlayerInfo();
    RefreshAllDots();
    SetPlayerPower();
    ShowActivityHandle();
    RefreshFirstPayHideHandler();
    RefreshStrongHandler();
    RefreshEditionButtons();
    RefreshCrossServerShopBtn();
    RefreshSpanServerShop();
    if (GameProxy* game = GameProxy::Instance())
        SetPhoto(game->GetBaseRes(EBaseResType::AvatarId), nullptr);
    UpdateRechargeReminder(EBaseResType::VipLevel, 0, 0);
    InitEquipTip();
    if (GameProxy* game = GameProxy::Instance(); game && !game->ShowVip())
        SetActive("vipSprite", false);
    RefreshRechargeActicityHandler();
    RefreshFunctionOpenBtn();
    ShowNewUserOpenUrl();
    RefreshVideoAD();
    BtnSortByOrder();
    StartCoroutine(CalculateRects(), "CalculateRects");
    HomeLinks::Get().mainScreenStarted.Invoke();
}

void MainUIView::CloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// --- player panel

void MainUIView::InitPlayerInfo() {
    GameProxy* game = GameProxy::Instance();
    const Game::PlayerInfo* info = game ? game->playerInfo() : nullptr;
    SetLabel("nameLabel", info ? info->ColorName() : std::string());
    const uint32_t vip = Res(EBaseResType::VipLevel);
    SetActive("vipSprite", vip > 0 && game && game->ShowVip());
    SetVIPLevelSprite(
        vip, Widget("vipLevelDecade") ? Widget("vipLevelDecade")->GetComponent<Engine::UISprite>() : nullptr,
        Widget("vipLevelUnit") ? Widget("vipLevelUnit")->GetComponent<Engine::UISprite>() : nullptr);
    SetLabel("levelLabel", Language::GetLanguageById(10100420, std::to_string(Res(EBaseResType::Level))));
    UpdateExpBar();
    SetLabel("jingliLabel", Fraction(Res(EBaseResType::JingLi), Res(EBaseResType::JingLiMax)));
    SetLabel("tiLiLabel", Fraction(Res(EBaseResType::TiLi), Res(EBaseResType::TiLiMax)));
    SetLabel("goldLabel", UI::UIUtil::ParseResCount(Res(EBaseResType::Gold)));
    SetLabel("diamondLabel", UI::UIUtil::ParseResCount(Res(EBaseResType::Diamond)));
    const int64_t points = Feed().Value(R::ItemProxy::GetItemCount(125021510));
    SetLabel("lbRechargePoint",
             UI::UIUtil::ParseResCount(static_cast<uint64_t>(std::max<int64_t>(points, 0))));
    // Spent recharge points count towards the god rank. The item events reach this screen without telling
    // gains from removals, so a fall of the count since the last look is the spending, and every look
    // keeps the count: a gain in between is not taken for a spending later.
    IGodRankTasks* tasks = IGodRankTasks::Get();
    if (!tasks)
        return;
    const uint32_t count = static_cast<uint32_t>(std::clamp<int64_t>(points, 0, UINT32_MAX));
    if (count < tasks->LastRechargePoint())
        SetGodRankReminder(33, tasks->LastRechargePoint() - count);
    tasks->LastRechargePoint(count);
}

void MainUIView::UpdateExpBar() {
    Engine::SceneObject* o = Widget("sliderExp");
    auto* bar = o ? o->GetComponent<Engine::UIProgressBar>() : nullptr;
    if (!bar)
        return;
    auto row = Game::PlayerExpData::GetPlayerExpData(Res(EBaseResType::Level));
    if (!row || row->playerExp == 0) {
        // A level without its row (or with 0 experience) is a table fault: the bar keeps its place.
        MDebug::LogError("config/playerexp has no usable row for level " +
                         std::to_string(Res(EBaseResType::Level)));
        return;
    }
    bar->value(static_cast<float>(Res(EBaseResType::Exp)) / static_cast<float>(row->playerExp));
}

void MainUIView::SetVIPLevelSprite(uint32_t level, Engine::UISprite* decadeSprite,
                                   Engine::UISprite* unitSprite) {
    UI::VipLevelDigits::Draw(level, decadeSprite, unitSprite, UI::VipLevelDigits::OneDigitOn::Tens);
}

void MainUIView::SetPhoto(uint32_t photoId, Engine::UISprite* sprite) {
    if (photoId == 0)
        return;
    if (!sprite)
        if (Engine::SceneObject* o = Widget("heroAvatar"))
            sprite = o->GetComponent<Engine::UISprite>();
    MDebug::Log("SetPhoto:" + std::to_string(photoId));
    auto row = Hero::Model::HeroData::GetHeroData(photoId);
    if (!row) {
        MDebug::LogError("heroid not exist,heroid=" + std::to_string(photoId));
        return;
    }
    if (sprite)
        sprite->spriteName(row->iconName);
}

void MainUIView::SetPlayerPower() {
    GameProxy* game = GameProxy::Instance();
    const Game::PlayerInfo* info = game ? game->playerInfo() : nullptr;
    const uint64_t power = info ? info->PlayerEffect : 0;
    SetLabel("power", Language::GetLanguageById(10020101, UI::UIUtil::ParseResCount(power)));
    if (IGodRankTasks* tasks = IGodRankTasks::Get()) {
        const uint64_t last = tasks->LastPlayerEffect();
        if (last < power) {
            // A rise beyond the 32-bit range counts as the largest rise, not as its wrapped remainder.
            const uint64_t rise = power - last;
            SetGodRankReminder(29, static_cast<uint32_t>(std::min<uint64_t>(rise, UINT32_MAX)));
        }
        tasks->LastPlayerEffect(power);
    }
}

void MainUIView::SetGodRankReminder(uint32_t rankType, uint32_t value) {
    MDebug::Log("god rank progress " + std::to_string(rankType) + " +" + std::to_string(value));
    IGodRankTasks* tasks = IGodRankTasks::Get();
    if (!tasks) {
        MDebug::Log("god rank: no task records installed; the progress is not counted");
        return;
    }
    if (tasks->IsSgowReminder() || !tasks->FirstCompare())
        return;
    IGodRankTasks::Record* record = tasks->GetGodRankInfoByERankType(rankType);
    if (!record || record->NotCompareTaskTargets.empty())
        return;
    // Summed wide: a progress near the top of its range must not wrap below the target.
    if (static_cast<uint64_t>(record->TaskValue) + value >= record->NotCompareTaskTargets.front()) {
        ShowGodRankReminder(true);
        return;
    }
    record->TaskValue += value;
}

void MainUIView::AddGodRankProgress(uint32_t rankType, uint32_t value) {
    if (MainUIView* view = Get())
        view->SetGodRankReminder(rankType, value);
    else
        MDebug::Log("god rank progress " + std::to_string(rankType) + " +" + std::to_string(value) +
                    " while the main screen is closed: not counted");
}

void MainUIView::ShowGodRankReminder(bool isshow) {
    // The building that hosts the god rank, and the screen's own button with its sub-menu's roll-up.
    Home(208, isshow);
    SetDot("btnGodRank", isshow);
    RefreshLTSubMenuReminder();
}

void MainUIView::SetBaseResHandler(EBaseResType type, uint32_t oldValue, uint32_t newValue) {
    // The spendings and the recharge that count towards the god rank's tasks, by rank type.
    if ((type == EBaseResType::TiLi || type == EBaseResType::TiLiMax) && newValue < oldValue)
        SetGodRankReminder(27, oldValue - newValue);
    else if (type == EBaseResType::Gold && newValue < oldValue)
        SetGodRankReminder(26, oldValue - newValue);
    else if (type == EBaseResType::Diamond && newValue < oldValue)
        SetGodRankReminder(25, oldValue - newValue);
    else if (type == EBaseResType::VipExp && newValue > oldValue)
        SetGodRankReminder(32, newValue - oldValue);
    else if ((type == EBaseResType::JingLi || type == EBaseResType::JingLiMax) && newValue < oldValue)
        SetGodRankReminder(28, oldValue - newValue);
    switch (type) {
        case EBaseResType::Exp:
            ShowHeroReminder();
            UpdateExpBar();
            break;
        case EBaseResType::TiLi:
        case EBaseResType::TiLiMax:
            SetLabel("tiLiLabel", Fraction(Res(EBaseResType::TiLi), Res(EBaseResType::TiLiMax)));
            break;
        case EBaseResType::Gold:
            ShowHeroReminder();
            ShowActivityReminder();
            SetLabel("goldLabel", UI::UIUtil::ParseResCount(newValue));
            break;
        case EBaseResType::Diamond:
            ShowHeroReminder();
            ShowActivityReminder();
            SetLabel("diamondLabel", UI::UIUtil::ParseResCount(newValue));
            break;
        case EBaseResType::Level:
            ShowHeroReminder();
            SetLabel("levelLabel", Language::GetLanguageById(10100420, std::to_string(newValue)));
            UpdateExpBar();
            RefreshFunctionOpenBtn();
            ShowNewUserOpenUrl();
            RefreshEditionButtons();
            RefreshFunctionButtons();
            break;
        case EBaseResType::VipLevel: {
            GameProxy* game = GameProxy::Instance();
            SetActive("vipSprite", newValue > 0 && game && game->ShowVip());
            SetVIPLevelSprite(
                newValue,
                Widget("vipLevelDecade") ? Widget("vipLevelDecade")->GetComponent<Engine::UISprite>()
                                         : nullptr,
                Widget("vipLevelUnit") ? Widget("vipLevelUnit")->GetComponent<Engine::UISprite>() : nullptr);
            break;
        }
        case EBaseResType::AvatarId:
            SetPhoto(newValue, nullptr);
            break;
        case EBaseResType::JingLi:
        case EBaseResType::JingLiMax:
            SetLabel("jingliLabel", Fraction(Res(EBaseResType::JingLi), Res(EBaseResType::JingLiMax)));
            break;
        default:
            break;
    }
}

void MainUIView::SetPlayerNameHandler(const std::string&, const std::string&) {
    GameProxy* game = GameProxy::Instance();
    SetLabel("nameLabel", game && game->playerInfo() ? game->playerInfo()->ColorName() : std::string());
}

void MainUIView::OnHeroLevel(uint64_t, uint32_t, uint32_t, std::shared_ptr<const Hero::Model::HeroInfo>) {
    ShowHeroReminder();
    ShowHeroAwake();
}

void MainUIView::OnHeroStar(uint64_t guid, uint32_t, uint32_t, std::shared_ptr<const Hero::Model::HeroInfo>) {
    if (guid == UI::GameUtil::GetMainHeroId())
        SetPlayerNameHandler({}, {});
}

void MainUIView::OnHeroAdded(std::shared_ptr<Hero::Model::HeroInfo> added) {
    if (!added)
        return;
    InitEquipTip();
    ShowHeroReminder();
    ShowHeroAwake();
    ShowActivityReminder();
}

void MainUIView::OnHeroRemoved(uint64_t) {
    InitEquipTip();
    ShowHeroReminder();
    ShowHeroAwake();
    ShowActivityReminder();
}

void MainUIView::OnFormation(const std::vector<uint32_t>&) {
    InitEquipTip();
    ShowHeroReminder();
    SetPlayerPower();
}

static bool InFormation(uint64_t heroId) {
    GameProxy* game = GameProxy::Instance();
    const std::vector<uint32_t>* list = game ? game->GetFormation() : nullptr;
    return list && std::find(list->begin(), list->end(), heroId) != list->end();
}

void MainUIView::OnHeroProperty(uint64_t heroId) {
    if (InFormation(heroId))
        SetPlayerPower();
}

void MainUIView::FitOutEquipHandler(uint64_t heroId, std::shared_ptr<Hero::Model::EquipNewInfo> equip) {
    if (!equip)
        return;
    InitEquipTip();
    ShowHeroReminder();
    auto* heroes = Hero::Model::HeroProxy::instance;
    std::shared_ptr<Hero::Model::HeroInfo> wearer = heroes ? heroes->GetHero(heroId) : nullptr;
    if (!wearer)
        return;
    if (InFormation(heroId))
        SetPlayerPower();
    wearer->SetSuitInfo();
    UI::IHeroTexts::PropertyList add, percent;
    std::string text = UI::UIUtil::PromptMaster(wearer.get(), add, percent);
    if (!text.empty())
        text += "\n";
    // The fate, strengthen, refine and suit additions of a fitted piece come with the equipment screens'
    // prompts; until they exist the flying text carries the master prompt alone.
    MDebug::Log("equipment fitted on hero " + std::to_string(heroId) +
                ": fate, strengthen, refine and suit prompts are not part of this client yet");
    const Game::PropertyData flat = UI::UIUtil::TidyPropertyAddtionList(add);
    const Game::PropertyData pct = UI::UIUtil::TidyPropertyAddtionList(percent);
    text += UI::UIUtil::GetPropertyDataDescribe(&flat, &pct);
    if (text.empty())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const bool detailOpen = ui && ui->IsOpen("ui/hero/hero_detail_view");
    UI::Alert::FlyWordsProperty(text, Engine::Vector3(detailOpen ? -220.0f : 0.0f, 0, 0), 24,
                                Engine::Color(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1),
                                Engine::Color(0, 0, 0, 1));
}

void MainUIView::UnEquipHandler(uint64_t, std::shared_ptr<Hero::Model::EquipNewInfo> equip) {
    if (!equip)
        return;
    InitEquipTip();
    ShowHeroReminder();
    ShowActivityReminder();
}

void MainUIView::AddEquipHandler(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>> list) {
    if (list.empty())
        return;
    InitEquipTip();
    ShowHeroReminder();
    ShowActivityReminder();
}

void MainUIView::DeleteEquipUpdate() {
    InitEquipTip();
    ShowHeroReminder();
    ShowActivityReminder();
}

void MainUIView::SetOneKeyChangeEquipNewHandler(uint32_t, std::vector<uint64_t>) {
    InitEquipTip();
    ShowHeroReminder();
}

void MainUIView::SetEquipChangeHandler(uint64_t, std::shared_ptr<const Hero::Model::EquipInfo>,
                                       std::shared_ptr<const Hero::Model::EquipInfo>) {
    ShowHeroReminder();
}

void MainUIView::OnRefreshCount(Game::ERefershType type, uint32_t) {
    if (static_cast<uint32_t>(type) == 75)
        RefreshVideoAD();
}

void MainUIView::ShowHeroAwake() {
    SetDot("btnHeroAwake", Feed().Test(R::HeroUtil::CheckAllHeroCanAwake));
    ShowBottomRightSwitchReminder();
}

// --- buttons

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
                v.OpenView("ui/recharge_shop/recharge_shop_view");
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
        {"ClickCopy", view(UI::UIMgr::SELECT_BATTLE_TYPE_VIEW)},
        // The formation opens on the player's own formation (challenge kind 1), as the hero screen's does.
        {"ClickEmbattle", Handler{[](V&, int32_t) { Hero::View::HeroScreenLinks::OpenArrangeMain(); }}},
        {"ClickChat", Handler{[](V& v, int32_t) {
             GameProxy* game = GameProxy::Instance();
             const bool gm = game && game->playerInfo() && game->playerInfo()->isGM;
             if (gm || v.OpenWithTips(24))
                 v.OpenView("ui/chat/chat_view_new");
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
        {"ClickSystemShop", view("ui/shop/shop_view")},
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
        {"ClickArmyGroup", window(54)},
        {"ClickRank", view("ui/rank/rank_view")},
        {"ClickTiLi", view("ui/alert/buy_game_res_tips_view")},
        {"ClickSevenDayRanking", Handler{[](V& v, int32_t) {
             if (Feed().Test(R::SevenDayRankingProxy::CanOpenFunc))
                 v.OpenView("ui/seven_day_ranking/seven_day_ranking_view");
         }}},
        {"ClickOpenNewUserUrl", Handler{[](V&, int32_t) {
             // The invite address carries the character id encrypted under the edition's public key; this
             // client has no such key configured, so the page is not opened with a bare id.
             MDebug::LogWarning("ClickOpenNewUserUrl: no invite key for this edition; nothing opened");
         }}},
        {"Click1085Help", sdk("show_help_1085")},
        {"Click1085Support", sdk("show_support_1085")},
        {"Click2025FaceBookShare", sdk("share_facebook")},
        {"Click2025FanPage", sdk("show_fan_page")},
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
    for (const auto& ref : m_topRight)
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
             Language::GetLanguageById(10021003, next->playerLevel, WordOf(next->words)));
    if (Engine::SceneObject* o = Widget("btnFunctionReward")) {
        if (auto* sprite = o->GetComponent<Engine::UISprite>())
            sprite->spriteName(next->iconName);
        if (auto* button = o->GetComponent<Engine::UIButton>())
            button->normalSprite(next->iconName);
    }
    SetActive("goFunctionRewardReminder", Res(EBaseResType::Level) >= next->playerLevel);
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
              Open(127) && Res(EBaseResType::Level) >= HomeSettings::Get().newShare2Level);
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
    SetActive("btn2025FanPage", groupA && Feed().Test(R::SdkChannelData::fanPageURL));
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
            if (Engine::SceneObject* table = object->FindChild("Table"))
                if (auto* layout = table->GetComponent<Engine::UITable>())
                    layout->Reposition();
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

MainUIView::Rect MainUIView::MenuRect(int type) const {
    return type >= 1 && type <= 7 ? m_menuRects[type - 1] : Rect{};
}

MainUIView::Rect MainUIView::OpenerRect(int type) const {
    return type >= 1 && type <= 7 ? m_openerRects[type - 1] : Rect{};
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
            if (auto* collider = own ? own->GetComponent<Engine::UIBoxCollider>() : nullptr) {
                collider->size = {collider->size.x, static_cast<float>(h), collider->size.z};
                const float centreY = static_cast<float>(h / 2 + 22);
                collider->center = {menuType == 1 ? collider->size.x * 0.5f : 0.0f, centreY, 0};
            }
        }
    }
    m_menuRects[menuType - 1] = RectOf(own);
    m_openerRects[menuType - 1] = RectOf(Widget(menu->opener));
}

Engine::Task MainUIView::CalculateRects() {
    co_await Engine::WaitSeconds(0.5f);
    for (const SubMenu& m : kSubMenus) m_openerRects[m.type - 1] = RectOf(Widget(m.opener));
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
    for (const Rect& r : m_openerRects)
        if (r.Contains(p))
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

// --- red dots

void MainUIView::OnFeedChanged(const std::string& source) {
    RecomputeDots(source);
}

void MainUIView::RecomputeDots(const std::string& source) {
    const ReminderFeed& f = Feed();
    auto starts = [&source](std::string_view prefix) { return source.rfind(prefix, 0) == 0; };
    if (starts(R::MailProxy::Owner))
        ShowMailReminder();
    if (starts(R::SevenDayRankingProxy::Owner))
        ShowSevenDayRanking();
    if (starts(R::HeroUtil::CheckFormationSolt) || starts(R::HeroUtil::CheckSupportSolt) ||
        starts(R::HeroUtil::CheckHerosRedPoint))
        ShowHeroReminder();
    if (starts(R::HeroUtil::CheckAllHeroCanAwake))
        ShowHeroAwake();
    if (starts(R::FriendProxy::Owner)) {
        SetDot("btnSocial", f.Test(R::FriendProxy::HasReminerApply) ||
                                f.Test(R::FriendProxy::HasReminerGive) ||
                                f.Test(R::FriendProxy::HasReminerRecv));
        ShowBottomRightSwitchReminder();
    }
    if (starts(R::PlayerTitleProxy::Owner)) {
        SetDot("btnPlayerTitle", Open(149) && f.Test(R::PlayerTitleProxy::ShowReminder));
        ShowBottomRightSwitchReminder();
    }
    if (starts(R::RecycleUtil::Owner)) {
        SetDot("btnRecycle", f.Test(R::RecycleUtil::CheckRecycleReminder));
        ShowBottomRightSwitchReminder();
    }
    if (starts(R::GodWeaponProxy::Owner)) {
        SetDot("btnGodWeapon", f.Test(R::GodWeaponProxy::ShowMainReminder));
        ShowBottomRightSwitchReminder();
    }
    if (starts(R::DiaoChanRewardUtil::Owner)) {
        SetDot("btnDiaoChanReward", f.Test(R::DiaoChanRewardUtil::CheckOfflineExp) ||
                                        f.Test(R::DiaoChanRewardUtil::CheckFindRes) ||
                                        f.Test(R::DiaoChanRewardUtil::CheckSevenDay) ||
                                        f.Test(R::DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt));
        ShowRewardReminder();
    }
    if (starts(R::TaskProxy::MainTaskHasFinish)) {
        SetDot("btnTask", f.Test(R::TaskProxy::MainTaskHasFinish));
        RefreshLTSubMenuReminder();
    }
    if (starts(R::TaskProxy::EveryDayTaskHasFinish)) {
        SetDot("btnDailyTask", f.Test(R::TaskProxy::EveryDayTaskHasFinish) && Open(61));
        RefreshLTSubMenuReminder();
    }
    if (starts(R::TaskProxy::AchievementTaskHasFinish)) {
        SetDot("btnChenJiuTask", f.Test(R::TaskProxy::AchievementTaskHasFinish) && Open(118));
        RefreshLTSubMenuReminder();
    }
    if (starts(R::CompareProxy::Owner)) {
        SetDot("btnGodRank", f.Test(R::CompareProxy::RefreshIconReminder));
        Home(208, f.Test(R::CompareProxy::RefreshIconReminder));
        RefreshLTSubMenuReminder();
    }
    if (starts(R::MedalProxy::Owner)) {
        SetDot("medalBtn", f.Test(R::MedalProxy::CanShowReminder));
        Home(142, f.Test(R::MedalProxy::CanShowReminder));
        RefreshLTSubMenuReminder();
    }
    if (starts(R::LotteryUtil::Owner))
        Home(7, f.Test(R::LotteryUtil::CheckRecruit));
    if (starts(R::GuildProxy::Owner))
        Home(54, f.Test(R::GuildProxy::ShowMainReminder));
    if (starts(R::OfficialRankController::Owner)) {
        SetDot("btnOfficialRank", f.Test(R::OfficialRankController::RefreshOfficialRankReminder));
        Home(82, f.Test(R::OfficialRankController::RefreshOfficialRankReminder));
    }
    if (starts(R::ServerTeamWarController::Owner))
        Home(102, f.Test(R::ServerTeamWarController::ShowReminder));
    if (starts(R::WorldBossProxy::Owner))
        Home(43, f.Test(R::WorldBossProxy::MainUIReminder));
    if (starts(R::MapProxy::CalTotalRemainTimes(14)))
        Home(87, f.Test(R::MapProxy::CalTotalRemainTimes(14)));
    if (starts(R::ShopController::ArenaReminder) || starts(R::ArenaProxy::Owner))
        Home(25, f.Test(R::ShopController::ArenaReminder) || f.Test(R::ArenaProxy::CanShowAreneScoreRed));
    if (starts(R::TerritoryProxy::Owner))
        Home(133, f.Test(R::TerritoryProxy::HasRewardToReceive));
    if (starts(R::TreasureProxy::Owner))
        Home(76, f.Test(R::TreasureProxy::HasUpopenedChest) || f.Test(R::TreasureProxy::CanShowReminder(2)) ||
                     f.Test(R::TreasureProxy::CanShowReminder(5)));
    if (starts(R::MapNewUtil::Owner))
        SetActive("norCopyReminder", f.Test(R::MapNewUtil::CheckAllIsShowReminder));
    if (starts(R::ActivityProxy::Owner)) {
        ShowActivityReminder();
        ShowActivityHandle();
    }
    if (starts(R::ItemProxy::Owner) || starts(R::ComposeUtil::Owner))
        ProcItems(false);
    if (starts(R::ShopProxy::Owner))
        RefreshAllShopReminder();
    if (starts(R::RechargeShopProxy::Owner)) {
        UpdateRechargeReminder(EBaseResType::VipLevel, 0, 0);
        RefreshRechargeActicityHandler();
    }
    if (starts(R::StrongActivityProxy::Owner))
        RefreshStrongHandler();
    if (starts(R::SevendaysAwardProxy::Owner)) {
        RefreshSevenDayBtnHandler();
        for (int kind = 0; kind <= 4; ++kind) {
            UpdateSevenDaysDataHandler(kind);
            CloseSevendayHandler(kind);
        }
    }
    if (starts(R::FirstRechargeProxy::Owner))
        RefreshFirstPayHideHandler();
    if (starts(R::ShopProxy::GetShopInfosByFuncAny) ||
        starts(R::ActivityProxy::GetClientActivityByType(99))) {
        RefreshSpanServerShop();
        RefreshCrossServerShopBtn();
    }
}

void MainUIView::RefreshAllDots() {
    const std::string sources[] = {R::MailProxy::Owner,
                                   R::HeroUtil::CheckFormationSolt,
                                   R::FriendProxy::Owner,
                                   R::PlayerTitleProxy::Owner,
                                   R::MapNewUtil::Owner,
                                   R::MedalProxy::Owner,
                                   R::GuildProxy::Owner,
                                   R::OfficialRankController::Owner,
                                   R::ServerTeamWarController::Owner,
                                   R::RecycleUtil::Owner,
                                   R::GodWeaponProxy::Owner,
                                   R::DiaoChanRewardUtil::Owner,
                                   R::ItemProxy::Owner,
                                   R::LotteryUtil::Owner,
                                   R::ShopProxy::Owner,
                                   R::TaskProxy::EveryDayTaskHasFinish,
                                   R::WorldBossProxy::Owner,
                                   R::MapProxy::CalTotalRemainTimes(14),
                                   R::ArenaProxy::Owner,
                                   R::TerritoryProxy::Owner,
                                   R::TreasureProxy::Owner,
                                   R::CompareProxy::Owner};
    for (const std::string& source : sources) RecomputeDots(source);
    SetDot("btnBagNewTreasure", false);
}

void MainUIView::ShowMailReminder() {
    SetDot("btnMail", Feed().Value(R::MailProxy::unReadMailNum) > 0);
    RefreshLTSubMenuReminder();
}

void MainUIView::ShowHeroReminder() {
    const ReminderFeed& f = Feed();
    SetDot("btnHero", f.Test(R::HeroUtil::CheckFormationSolt) || f.Test(R::HeroUtil::CheckSupportSolt) ||
                          f.Test(R::HeroUtil::CheckHerosRedPoint));
}

void MainUIView::RefreshLTSubMenuReminder() {
    SetDot("btnBWTreasures", (Open(61) && Dot("btnDailyTask")) || (Open(2) && Dot("btnTask")) ||
                                 (Open(10) && Dot("btnMail")) || (Open(208) && Dot("btnGodRank")) ||
                                 Dot("btnChenJiuTask") || (Open(142) && Dot("medalBtn")));
}

void MainUIView::ShowBottomRightSwitchReminder() {
    bool any = false;
    for (const char* b : {"btnGodWeapon", "btnSocial", "btnHeroAwake", "btnPlayerTitle", "btnRecycle"})
        any = any || Dot(b);
    SetActive("bottomRightSwitchReminder", any);
}

void MainUIView::ShowRewardReminder() {
    SetActive("rewardReminder", Dot("btnDiaoChanReward") || Dot("btn7DayUnit0") || Dot("btn7DayUnit1"));
}

void MainUIView::RefreshBagNewReminder() {
    SetDot("btnNewBag", Dot("btnBag") || Dot("btnBagNewEquip") || Dot("btnBagNewHero"));
}

void MainUIView::ShowActivityReminder() {
    SetActive("activityReminder", Feed().Test(R::ActivityProxy::CanActivityGetReward(1)));
}

void MainUIView::ProcItems(bool) {
    const ReminderFeed& f = Feed();
    ShowHeroReminder();
    SetDot("btnRecycle", f.Test(R::RecycleUtil::CheckRecycleReminder));
    ShowBottomRightSwitchReminder();
    ShowHeroAwake();
    ShowActivityReminder();
    SetDot("btnBag", f.Test(R::ItemProxy::HasHeroSoulCanCombine) || f.Test(R::ItemProxy::HasConsumeItem) ||
                         f.Test(R::ItemProxy::HasChipCanCombineByPage(1)));
    Home(196, f.Test(R::ComposeUtil::CheckComposeRestric));
    SetDot("btnBagNewHero", f.Test(R::ItemProxy::HasHeroSoulCanCombine));
    SetDot("btnBagNewEquip", f.Test(R::ItemProxy::HasChipCanCombineByPage(4)));
    RefreshBagNewReminder();
    const int64_t points = f.Value(R::ItemProxy::GetItemCount(125021510));
    SetLabel("lbRechargePoint",
             UI::UIUtil::ParseResCount(static_cast<uint64_t>(std::max<int64_t>(points, 0))));
    // Spent recharge points count towards the god rank. The item events reach this screen without telling
    // gains from removals, so a fall of the count since the last look is the spending, and every look
    // keeps the count: a gain in between is not taken for a spending later.
    IGodRankTasks* tasks = IGodRankTasks::Get();
    if (!tasks)
        return;
    const uint32_t count = static_cast<uint32_t>(std::clamp<int64_t>(points, 0, UINT32_MAX));
    if (count < tasks->LastRechargePoint())
        SetGodRankReminder(33, tasks->LastRechargePoint() - count);
    tasks->LastRechargePoint(count);
}

void MainUIView::RefreshAllShopReminder() {
    const ReminderFeed& f = Feed();
    auto shop = [&f](uint32_t n) { return f.Test(R::ShopProxy::CheckReminder(std::to_string(n))); };
    SetDot("btnUnchartedShop", shop(110));
    SetDot("btnRechargeShop", false);
    SetDot("btnSpanServerShop", false);
    SetDot("btnHeroAwakeShop", shop(141));
    SetDot("btnSystemShop", shop(37) || shop(26) || shop(41) || shop(55) || shop(44) || shop(103));
    SetDot("btnShop", f.Test(R::ShopProxy::AllShopReminder));
}

void MainUIView::RefreshShopReminderByFunc(uint32_t func, bool show) {
    const ReminderFeed& f = Feed();
    auto shop = [&f](uint32_t n) { return f.Test(R::ShopProxy::CheckReminder(std::to_string(n))); };
    switch (func) {
        case 26:
        case 41:
        case 44:
        case 55:
        case 103:
        case 218: {
            bool x = show;
            for (uint32_t m : {218u, 26u, 41u, 55u, 44u, 103u}) {
                if (m == func)
                    continue;
                if (m == 218) {
                    // The system-shop member stands for the general shop.
                    x = x || shop(37);
                } else {
                    x = x || shop(m);
                }
            }
            Home(218, x);
            break;
        }
        case 104:
            SetDot("btnRechargeShop", show);
            break;
        case 110:
        case 136:
        case 137:
        case 138:
            Home(219, show);
            break;
        case 141:
            SetDot("btnHeroAwakeShop", show);
            break;
        default:
            break;
    }
}

// --- prompts

void MainUIView::ShowActivityHandle() {
    if (!Open(9))
        return;
    const ReminderFeed& f = Feed();
    if (f.Value(R::ActivityProxy::ClientActivityCount) == 0) {
        for (const char* dot : {"activityReminder", "welfareReminder", "jijinReminder",
                                "everyDayRechargeRewardeminder", "newFirstRechargeRewardeminder"})
            SetActive(dot, false);
        for (const char* b :
             {"btnEveryDayRechargeReward", "btnNewFirstRechargeReward", "btnEveryDayRecharge"})
            SetActive(b, false);
        return;
    }
    SetActive("activityReminder", f.Test(R::ActivityProxy::CanActivityGetReward(1)));
    SetActive("welfareReminder", f.Test(R::ActivityProxy::CanActivityGetReward(2)));
    SetActive("jijinReminder", f.Test(R::ActivityProxy::CanActivityGetReward(4)));
    SetActive("everyDayRechargeRewardeminder", f.Test(R::ActivityProxy::CanEveryDayRechargeRewardGetReward));
    SetActive("newFirstRechargeRewardeminder", f.Test(R::ActivityProxy::CanNewFirstRechargeRewardGetReward));
}

void MainUIView::UpdateRechargeReminder(EBaseResType type, uint32_t, uint32_t) {
    if (type == EBaseResType::Diamond || type == EBaseResType::Level || type == EBaseResType::VipLevel)
        SetActive("rechargeReminder", Feed().Test(R::RechargeShopProxy::CanBuyVipGift));
    ShowHeroAwake();
}

void MainUIView::RefreshRechargeActicityHandler() {
    ResetBtnParent(Widget("btnSecret"),
                   Feed().Test(R::RechargeShopProxy::CanOpenRechargeActivity) && Open(83));
}

void MainUIView::RefreshStrongHandler() {
    auto row = Game::FunctionData::GetFunctionData(90u);
    const ReminderFeed& f = Feed();
    const bool show = row && row->isShow && f.Has(R::StrongActivityProxy::GetBtnStatus) &&
                      f.Value(R::StrongActivityProxy::GetBtnStatus) != 3 &&
                      f.Test(R::StrongActivityProxy::Rewards);
    ResetBtnParent(Widget("btnStrongActivity"), show);
}

void MainUIView::RefreshSevenDayBtnHandler() {
    auto row = Game::FunctionData::GetFunctionData(99u);
    const int64_t individuals = Feed().Value(R::SevendaysAwardProxy::GetIndividualityList);
    for (int i = 1; i <= 4; ++i) {
        Engine::SceneObject* b = Widget("btn7DayUnit" + std::to_string(i));
        if (b)
            b->SetActive(i - 1 < individuals && row && row->isShow);
    }
}

void MainUIView::RefreshFirstPayHideHandler() {
    CancelInvoke("FirstRechargeTimeUpdate");
    const ReminderFeed& f = Feed();
    switch (f.Value(R::FirstRechargeProxy::GetFirstRechargeTextType)) {
        case 4:
            ResetBtnParent(Widget("btnFirstRechargeRepeatedly"), false);
            break;
        case 2:
            ResetBtnParent(Widget("btnFirstRechargeRepeatedly"), true);
            break;
        case 1:
            ResetBtnParent(Widget("btnFirstRechargeRepeatedly"), true);
            InvokeRepeating("FirstRechargeTimeUpdate", 0, 1, [this] { FirstRechargeTimeUpdate(); });
            break;
        default:
            break;  // other kinds leave the button as it is
    }
    ResetBtnParent(Widget("btnFirstRechargeActivity"),
                   f.Test(R::FirstRechargeProxy::GetFirstRechargeActivity));
    ResetBtnParent(Widget("btnFirstRechargeOnce"), f.Test(R::FirstRechargeProxy::CanShowFirstRechargeOnce));
}

void MainUIView::FirstRechargeTimeUpdate() {
    const int64_t seconds = Feed().Value(R::FirstRechargeProxy::GetCdTime);
    if (seconds <= 0) {
        CancelInvoke("FirstRechargeTimeUpdate");
        ResetBtnParent(Widget("btnFirstRechargeRepeatedly"), false);
        return;
    }
    SetLabel("labelFirstRechargeRepeatedly",
             Language::GetLanguageById(137000129, LabelText("labelFirstRechargeName"),
                                       UI::TimeUtil::FormatTimeToHMS(seconds)));
}

void MainUIView::ShowSevenDayRanking() {
    // The contest's "no config" answer brings its current day up to date first.
    SetActive("btnSevenDayRanking", !Feed().Test(R::SevenDayRankingProxy::NoConfig));
    SetDot("btnSevenDayRanking", Feed().Test(R::SevenDayRankingProxy::ShowReminderInMainUI));
    BtnSortByOrder();
}

void MainUIView::UpdateSevenDaysDataHandler(int kind) {
    const std::string k = std::to_string(kind);
    if (Feed().Test(R::SevendaysAwardProxy::closeSevenday(k)))
        return;
    const int entry = kind >= 1 && kind <= 4 ? kind : 0;
    SetDot("btn7DayUnit" + std::to_string(entry), Feed().Test(R::SevendaysAwardProxy::GetTipsDays(k)));
    ShowRewardReminder();
}

void MainUIView::CloseSevendayHandler(int kind) {
    if (!Feed().Test(R::SevendaysAwardProxy::closeSevenday(std::to_string(kind))))
        return;
    if (kind >= 0 && kind <= 4)
        SetActive("btn7DayUnit" + std::to_string(kind), false);
    BtnSortByOrder();
}

void MainUIView::RefreshSpanServerShop() {
    SetActive("btnSpanServerShop", Feed().Test(R::ActivityProxy::GetClientActivityByType(99)) &&
                                       Feed().Test(R::ShopProxy::GetShopInfosByFunc(104)));
}

void MainUIView::RefreshCrossServerShopBtn() {
    SetActive("btnRechargeShop", Feed().Test(R::ShopProxy::GetShopInfosByFunc(93)));
}

void MainUIView::InitEquipTip() {
    if (!HomeLinks::NoGuide())
        return;
    GameProxy* game = GameProxy::Instance();
    auto* heroes = Hero::Model::HeroProxy::instance;
    if (!game || !heroes)
        return;
    auto team = heroes->GetHeroesList(game->GetFormation());
    std::shared_ptr<Hero::Model::HeroInfo> who;
    std::shared_ptr<Hero::Model::EquipNewInfo> piece;
    if (Hero::Model::HeroUtil::CheckHeroListIsHaveEquip(team, who, piece)) {
        SetActive("equipTip", false);
        hero.reset();
        equipNewInfo.reset();
        return;
    }
    if (!who || !piece)
        return;  // nothing proposed (an empty formation): the tip stays as it is
    hero = who;
    equipNewInfo = piece;
    SetActive("equipTip", true);
    SetLabel("equipNewTipLable", Language::GetLanguageById(10020030));
    SetLabel("equipBtnLable", Language::GetLanguageById(17919002));
    if (auto data = piece->Data())
        SetLabel("equipNewName", Language::GetLanguageById(data->equipName));
    SetLabel("heroName", who->RealName());
}

void MainUIView::QuickGetEquip() {
    if (!hero || !equipNewInfo || !equipNewInfo->Data())
        return;
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        controller->DoOutfitEquip(static_cast<uint32_t>(hero->guid), equipNewInfo->Guid());
}

}  // namespace Zel::MainUI
