#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/Vector.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameResData.h"
#include "home/mainui/HomeLinks.h"
#include "ui/BaseView.h"

namespace Engine {
class UIBoxCollider;
class UIButton;
class UIGrid;
class UILabel;
class UILabelWithUISprite;
class UIProgressBar;
class UISprite;
class UITable;
class UITexture;
}  // namespace Engine
namespace Zel::EquipNew::View {
class EquipNewSuitEffect;
}
namespace Zel::Recharge::Model {
class RechargeShopGoodsInfo;
}
namespace Observers {
class INotification;
}
namespace Zel::UI {
class ReminderFeed;
}
namespace Zel::Protocol {
class ItemInfo;
}
namespace Zel::Treasure::Model {
class TreasureData;
}
namespace Zel::Hero::Model {
class HeroInfo;
class EquipInfo;
class EquipNewInfo;
}  // namespace Zel::Hero::Model

namespace Zel::MainUI {

class UICustomMainButton;

// The main screen over the home: the player panel (name, level, experience, VIP, power, portrait), the
// resource counters, the feature buttons with their sub-menus and red dots, the function-open reward entry,
// the recharge and event prompts and the equipment tip. Its widgets are fields bound once to the layout's
// objects of the same names; a widget the layout lacks stays null and is simply not shown.
class MainUIView final : public UI::BaseView {
    ZEL_COMPONENT(MainUIView)

public:
    static constexpr const char* PrefabPath = "ui/mainui/main_ui_view";
    static constexpr const char* NOTIFICATION_USER_OPERATION = "NOTIFICATION_USER_OPERATION";
    static constexpr const char* NEW_HAND_OPEN_MAIN_UI_SUB_MENU = "NEW_HAND_OPEN_MAIN_UI_SUB_MENU";
    static constexpr uint32_t RechargePointItem = 125021510;

    static thread_local bool videoDidLoad;
    // The open main screen, or null.
    static MainUIView* Get();

    // --- player panel
    void InitPlayerInfo();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void SetPlayerNameHandler(const std::string& oldName, const std::string& newName);
    void SetPlayerPower();
    void UpdateExpBar();
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* decadeSprite,
                                  Engine::UISprite* unitSprite);
    void SetPhoto(uint32_t photoId, Engine::UISprite* sprite);
    void ShowHeroAwake();
    // The effect anchors' effects; the recharge button's big one only while no guide runs.
    void InitEffects();
    void InitWords();
    void ShowCustomerService();
    void ShowInGameNotice();

    // --- buttons and sub-menus
    // Runs a click handler by its name (as the layout's buttons do); false for an unknown name.
    bool Click(const std::string& handler, int32_t argument = 0);
    // The click handlers the layout's buttons are bound to.
    void ClickTask();
    void ClickSignIn();
    void ClickActivity();
    void ClickMail();
    void ClickBag();
    void ClickNorCopy();
    void ClickHero();
    void ClickSocial();
    void ClickArenaShop();
    void ClickGeneralShop();
    void ClickRecycleHandler();
    void ClickCrusadeShop();
    void ClickRebelShop();
    void ClickGuildShop();
    void ClickRechargeShop();
    void ClickGold();
    void ClickDailyTask();
    void ClickLottery();
    void ClickStronger();
    void ClickOfficialRank();
    void ClickEquip();
    void ClickGodWeapon();
    void ClickCrossServerShop();
    void ClickServerTeamShop();
    void ClickSpanServerShop();
    void ClickAwake();
    void ClickUnchartedShop();
    void ClickChenJiuTask();
    void ClickDailyPrize();
    void ClickGhost();
    void ClickHeroAwakenShop();
    void ClickMedal();
    void ClickPlayerTitle();
    void ClickActivityWalfare();
    void ClickCardActivity();
    void ClickActivityTurnTable();
    void ClickActivityJiJin();
    void ClickPlant();
    void ClickCompose();
    void ClickVotiveBtn();
    void ClickGodRank();
    void ClickSacrificeBtn();
    void ClickServerGuildBtn();
    void ClickSererGuildAuction();
    void ClickNewBag(int32_t func);
    void ClickCopy();
    void ClickEmbattle();
    void ClickChat();
    void ClickDiamond();
    void ClickCharge();
    void ClickPlayerPhoto();
    void Click7Day();
    void ClickUnit(uint32_t index);
    void ClickFirstRechargeActivity();
    void ClickFirstRechargeOnce();
    void ClickFirstRechargeRepeatedly();
    void ClickChargeActivity();
    void ClickEveryDayRecharge();
    void ClickNewFirstRechargeReward();
    void ClickEveryDayRechargeReward();
    void ClickDiaoChanReward();
    void ClickMergeServerGuildWarQualify();
    void ClickGetFunctionReward();
    void ClickSystemShop();
    void ClickStrong();
    void ClickRecommend();
    void ClickChart();
    void ClickEquipNewPreviewHandler();
    void ClickCustomerService();
    void ClickSettings();
    void ClickNewShare();
    void ClickShowVideoADBtn();
    void ClickFaceBook();
    void ClickBBS();
    void Click2025FaceBookInvite();
    void Click2025PersonalCenter();
    void Click2025Help();
    void ClickArmyGroup();
    void ClickRank();
    void ClickTiLi();
    void ClickJingLi();
    void ClickHeroRank();
    void ClickRecruitPreview();
    void ClickSevenDayRanking();
    void ClickOpenNewUserUrl();
    void Click1085Help();
    void Click1085Support();
    void Click2025FaceBookShare();
    void Click2025FanPage();
    void ClickSubMenuBottomRight();
    void ClickShop();
    void ClickSubMenuTopLeft();
    void ClickMergeServerEvent();
    void ClickReward();
    void ClickNewBagEvent();
    void ClickHaiwai();
    // Shows or hides a button, then sorts the top-right table again.
    void ResetBtnParent(UICustomMainButton* button, bool show);
    void ResetBtnParent(Engine::SceneObject* button, bool show);
    void BtnSortByOrder();
    void RefreshFunctionOpenBtn();
    void RefreshVideoAD();
    void ShowNewUserOpenUrl();
    void ShowChatBtn(bool show);
    void RefreshEditionButtons();
    void RefreshFunctionButtons();
    // Sub-menus by type 1..7; the one open (0 when none).
    void ToggleSubMenu(int type);
    int OpenSubMenu() const;
    bool IsSubMenuOpen(int type) const;
    // A rectangle of world x-y from its lower-left corner; an empty one holds no point.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool Contains(Engine::Vector2 p) const;
    };
    // The sub-menu's rectangle (set when it opens) and its opener's (set 0.5 s after the first frame and
    // whenever the sub-menu opens), by type 1..7.
    Rect MenuRect(int type) const;
    Rect OpenerRect(int type) const;
    void ShowBottomRightSwitchPanel(bool playForward);
    // Sizes a resizable sub-menu's background and collider to its shown buttons and takes both rectangles.
    void SetSubMenuBgHeight(Engine::SceneObject* subMenu, uint32_t menuType);
    // A tap anywhere: closes an open sub-menu when the tap is outside it and outside every opener.
    void TouchIsInSubMenuArea(Engine::Vector2 screen);
    // Hides the sub-menus 0.1 s later (DelayHideAllSubMenus); the bag and merge-server ones stay.
    bool HideAllSubMenusNew(Observers::INotification* notification);
    // The older notification of the same name closes nothing.
    bool HideAllSubMenus(Observers::INotification*) { return true; }
    void DelayHideAllSubMenus();

    // --- the guide hand over the main-task shortcut
    // Every user operation: while the campaign is still short of the setting's chapter, the hand is
    // scheduled again (the player has to stay idle for it); from that chapter on it is never scheduled.
    bool TryShowFinger(Observers::INotification* notification);
    bool ShouldCheckBattleFinger() const { return shouldCheckBattleFinger; }
    // The hand this screen shows (read by the guide steps).
    bool isShowHand = false;

    // The layout's widgets, bound once when the screen wakes (null where the layout lacks one). Public: the
    // guide steps point at the buttons.
    Engine::Ref<Engine::SceneObject> MainCityBg;
    Engine::Ref<Engine::UIButton> btnTiLi, btnGold;
    Engine::Ref<Engine::UILabel> tiLiLabel, goldLabel, diamondLabel, jingliLabel, lbRechargePoint;
    Engine::Ref<Engine::UISprite> heroAvatar, vipSprite, vipLevelUnit, vipLevelDecade;
    Engine::Ref<Engine::UILabel> levelLabel, power;
    Engine::Ref<Engine::UILabelWithUISprite> nameLabel;
    Engine::Ref<Engine::UIProgressBar> sliderExp;
    Engine::Ref<UICustomMainButton> btnActivity, btnSecret;
    Engine::Ref<Engine::UIButton> btnCopy, btnMainCopy, btnChat;
    Engine::Ref<UICustomMainButton> btnArmyGroup;
    Engine::Ref<Engine::SceneObject> bottomRightSwitchGo;
    Engine::Ref<Engine::UILabel> systemLabel;
    Engine::Ref<UICustomMainButton> btnCharge;
    // One per seven-day kind (0 the server's, 1 to 4 the individual ones).
    std::vector<Engine::Ref<UICustomMainButton>> btn7DayUnits;
    Engine::Ref<UICustomMainButton> btnStrongActivity, btnFirstRechargeActivity, btnFirstRechargeOnce,
        btnFirstRechargeRepeatedly, btnEveryDayRecharge, btnCardActivity;
    Engine::Ref<Engine::UILabel> labelEveryDayRecharge, labelFirstRechargeActivity,
        labelFirstRechargeRepeatedly, labelEveryDayRechargeReward, labelNewFirstRechargeReward;
    Engine::Ref<Engine::UIGrid> topLeftBtnListGrid;
    Engine::Ref<Engine::UITable> tableTopRight, tableMergeServerEvents;
    // The sortable buttons of the top-right table.
    std::vector<Engine::Ref<UICustomMainButton>> tableTopRightList;
    Engine::Ref<Engine::SceneObject> btnNewUserOpenUrl;
    Engine::Ref<UICustomMainButton> btnBWTreasures, btnAide, btnEveryDayRechargeReward;
    Engine::Ref<Engine::SceneObject> btnNewFirstRechargeReward;
    Engine::Ref<UICustomMainButton> btnTask, btnDailyTask, btnChenJiuTask, btnGodRank;
    Engine::Ref<Engine::UIButton> btnRBMenu;
    Engine::Ref<UICustomMainButton> btnLottery, btnRecycle, btnCompose, btnHero, btnShop, btnReward,
        btnSystemShop, btnRechargeShop, btnSpanServerShop, btnHeroAwakeShop, btnUnchartedShop,
        btnOfficialRank, btnGodWeapon, btnMail, btnSocial, btnStronger, btnRank, btnFaceBook, btnBBS,
        btnHeroAwake, btn2025FaceBookInvite, btn2025FaceBookShare, btn2025FanPage, btn2025Help,
        btn2025PersonalCenter, btnHaiwaiCenter, btn1085Help, btn1085Support, btn7241FaceBookBtn,
        btnCustomerService, btnPlayerTitle, btnMergeServerEvent, btnSevenDayRanking, btnMergeGuildWar,
        btnNewBag, btnBag, btnBagNewHero, btnBagNewEquip, btnBagNewTreasure, btnDiaoChanReward;
    Engine::Ref<Engine::SceneObject> equipIconRoot, heroIconRoot;
    Engine::Ref<Engine::UILabel> equipNewTipLable, equipBtnLable, equipNewName, heroName;
    Engine::Ref<Engine::UILabel> lbFunctionOpenRequirement;
    Engine::Ref<Engine::UIButton> btnFunctionReward;
    Engine::Ref<Engine::SceneObject> goFunctionRewardReminder;
    Engine::Ref<Engine::SceneObject> mainTaskObj, btnHeroFormation, SubViewTaskSHort;
    Engine::Ref<Engine::SceneObject> goShopSubMenu, goBottomRightSubMenu, goBottomTopLeftSubMenu,
        goMergeServerEventMenu, goRewardSubMenu, goBagSubMenu, goHaiwaiSubMenu;
    Engine::Ref<Engine::SceneObject> bottomRightSwitchReminder, activityReminder, welfareReminder,
        jijinReminder, everyDayRechargeRewardeminder, newFirstRechargeRewardeminder;
    // The seven-day buttons' dots, by kind.
    std::vector<Engine::Ref<Engine::SceneObject>> sevendaysReminder;
    Engine::Ref<Engine::SceneObject> rechargeReminder, rewardReminder;
    Engine::Ref<Engine::UISprite> copyReminder, norCopyReminder;
    Engine::Ref<Engine::UILabel> lbNormalCopyBtn;
    // The equipment tip's piece and hero, its suit effect and its layout object.
    std::shared_ptr<Hero::Model::EquipNewInfo> equipNewInfo;
    std::shared_ptr<Hero::Model::HeroInfo> hero;
    Engine::Ref<EquipNew::View::EquipNewSuitEffect> effect;
    Engine::Ref<Engine::SceneObject> equipTip;
    int32_t index = 0;
    uint32_t UnitOne = 1, UnitTwo = 2;
    Engine::Ref<UICustomMainButton> regressionBtn, medalBtn;
    Engine::Ref<Engine::SceneObject> effect7DayNew, effectMainCopy, effectCopy;
    Engine::Ref<Engine::UITexture> bgTexture;
    Engine::Ref<Engine::SceneObject> WatchVideoADObj;

    // --- the returning-player event
    // The entry button shows while the event runs.
    void ShowRegressionBtn();
    void UpdateTaskHandler();
    void ClickOpenRegression();

    // --- red dots
    // Queries for other features; the main screen itself asks none of them.
    bool IsTreasureReminder() const;
    bool IsUnchartedReminder() const;
    bool IsArenaReminder() const;
    bool IsActivityReminder() const;
    bool CheckAllOnlinePrize() const;
    // Handlers named by the models they follow; each runs the dot rule of its source.
    void DailyOnLinePrizeRefreshHandler() {}
    void DailyRefreshReminder() { RefreshHasExploitRewardToReceiveReminderHandler(); }
    void OnChangeFormationHandler(const std::vector<uint32_t>&) {}
    void OnChangeRecoverTimeHandler() { ShowLotteryReminder(); }
    void OnChangeEasyLotteryTimesHandler() { ShowLotteryReminder(); }
    void RefreshCardsDelegate() { ShowDiaoChanRewardReminder(); }
    void RefreshNewSignReminder() { ShowDiaoChanRewardReminder(); }
    void ResetNorCopyReminderOther(uint32_t) { ResetNorCopyReminder(); }
    // A chapter chest claimed: the campaign dots may have gone out.
    void GetChapterRewardSuccessHandler(uint32_t, uint32_t) {
        ResetCopyReminder();
        ResetNorCopyReminder();
    }
    void UpdateAwakeInfo(uint32_t) { ShowHeroAwake(); }
    // The events of the features above the main screen that its dots follow (items, sign-in, the uncharted
    // mode, the welfare rewards, the treasures, the shops, the activities): the features add the handlers to
    // them when the screen opens and remove them when it closes.
    ZEL_HOOK static inline thread_local std::function<void(MainUIView& view, bool follow)>
        followFeatureEvents;
    using ItemRecords = google::protobuf::RepeatedPtrField<Protocol::ItemInfo>;
    void Proc_AddItem(const ItemRecords&) { ProcItems(false); }
    void Proc_RemoveItem(const ItemRecords&) { ProcItems(true); }
    void RemoveEquipHandler(uint64_t, std::shared_ptr<Hero::Model::EquipNewInfo>) {}
    void UpdateSignInfo() {}
    void RefreshOnSaleGoods() { ResetCopyReminder(); }
    void RefreshRemainTimes() { ResetCopyReminder(); }
    void GetFindResHandler(const std::vector<Game::GameResData>&) { ShowDiaoChanRewardReminder(); }
    void GetOfflineExpHandler(const std::vector<Game::GameResData>&, uint32_t) {
        ShowDiaoChanRewardReminder();
    }
    void GetSevenRewardHandler(const std::vector<Game::GameResData>&) { ShowDiaoChanRewardReminder(); }
    void ShowLotteryReminder();
    void RefreshHasExploitRewardToReceiveReminderHandler();
    void RecomputeDots(const std::string& source);
    // A treasure's fragments or a new treasure: the function-102 dot; without a treasure (the treasure
    // tasks changed): the treasure building's dot.
    void ResetTreasureChapterChestReminder(
        const std::shared_ptr<const Treasure::Model::TreasureData>& treasure);
    void ResetTreasureChapterChestReminder();
    void RefreshShopReminderByFunc(uint32_t func, bool show);
    void RefreshAllShopReminder();
    void RefreshShopReminder();
    // Adds a spending, power rise or recharge to the god rank's task of that rank type; lights the god-rank
    // dot once the next task's target is reached.
    void SetGodRankReminder(uint32_t rankType, uint32_t value);
    // The same on the open main screen, for features that count towards the god rank on their own (the
    // recharge's spent recharge points and recharged diamonds).
    static void AddGodRankProgress(uint32_t rankType, uint32_t value);
    void ShowGodRankReminder(bool isshow);
    bool Dot(std::string_view buttonName) const;
    bool ObjectActive(std::string_view name) const;
    static bool Dot(Engine::SceneObject* button);
    static bool ObjectActive(Engine::SceneObject* object);

    // --- prompts
    void ShowActivityHandle();
    void UpdateRechargeReminder(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    // A recharge goods changed: the resource form for the VIP level.
    void UpdateRechargeReminder(const std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo>& goods);
    void RefreshRechargeActicityHandler();
    void RefreshStrongHandler();
    void RefreshSevenDayBtnHandler();
    void RefreshFirstPayHideHandler();
    // The first recharge's dot: progress made and its reward not taken.
    void RefreshFirstPayReminderHandler(const HomeLinks::ActivityEntry* act);
    // The monthly cards, the every-day recharge, its reward and the new first-recharge reward entries: shown
    // while their activity runs, with its name.
    void RefreshCardHandler();
    void RefreshEveryDayRechargeHandler();
    void RefreshEveryDayRechargeRewardHideHandler();
    void RefreshNewFirstRechargeRewardHideHandler();
    // On the first pass after entering the game with no guide running, opens the day's views: the every-day
    // recharge, the new first-recharge or every-day recharge reward still to be played for, and once a day
    // the reward panel and the welfare window. Every pass is counted.
    void RefreshOpenRecharge();
    void FirstRechargeTimeUpdate();
    // The current first-recharge step's name, from the first-recharge feature.
    static std::string FirstRechargeName();
    // Seven-day kinds: 0 the server's, 1 to 4 the individual ones.
    void UpdateSevendaysDataHandler(uint32_t id);  // the server's kind, then each individual kind held
    void UpdateSevenDaysDataHandler(int kind);
    void CloseSevendayHandler(int kind);
    void RefreshSpanServerShop();
    void RefreshCrossServerShopBtn();
    // The merged-server entry shows while its function is open and some event button of its menu shows.
    void RefreshTableMergeServerEvents();
    void InitEquipTip();
    void QuickGetEquip();

    // Texts as the player sees them, for the console and tests.
    std::string LabelText(std::string_view name) const;
    std::string SpriteName(std::string_view name) const;
    Engine::SceneObject* Widget(std::string_view name) const;
    UICustomMainButton* Button(std::string_view name) const;
    static std::string LabelText(Engine::SceneObject* object);
    static std::string SpriteName(Engine::SceneObject* object);
    static UICustomMainButton* Button(Engine::SceneObject* object);
    // The scene object of a bound field (null when unbound).
    template <class T>
    static Engine::SceneObject* Obj(const Engine::Ref<T>& field) {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return field.get();
        else
            return field ? field->gameObject() : nullptr;
    }

    void RealClose() override {}
    void CloseHandler();

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    struct Handler {
        std::function<void(MainUIView&, int32_t)> run;
    };
    static const std::map<std::string, Handler, std::less<>>& Handlers();
    // The red-dot feed and the player's base resources, read by every part of the screen.
    static UI::ReminderFeed& Feed();
    static uint32_t Res(Game::EBaseResType type);

    void SetLabel(std::string_view name, const std::string& text);
    void SetActive(std::string_view name, bool active);
    void SetDot(std::string_view buttonName, bool show);
    static void SetLabel(Engine::SceneObject* object, const std::string& text);
    static void SetActive(Engine::SceneObject* object, bool active);
    static void SetDot(Engine::SceneObject* button, bool show);
    void Home(uint32_t func, bool show);
    bool Open(uint32_t func) const;
    bool OpenWithTips(uint32_t func) const;
    void OpenFunction(uint32_t func, uint64_t value = 0);
    void OpenView(const std::string& path);
    void OpenRecharge();
    void OpenSevenDays(uint32_t gate, int32_t kind);

    void SetLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                         std::shared_ptr<const Hero::Model::HeroInfo> old);
    void SetStarLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                             std::shared_ptr<const Hero::Model::HeroInfo> old);
    void SetStrengthenLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel,
                                   std::shared_ptr<const Hero::Model::HeroInfo> old);
    void AddHeroHandler(std::shared_ptr<Hero::Model::HeroInfo> hero);
    void RemoveHeroHandler(uint64_t guid);
    void OnSetFormationListHandler(const std::vector<uint32_t>& list);
    void SetRefreshCountHandler(Game::ERefershType type, uint32_t value);
    void SetHeroPropertyDataHandler(uint64_t heroId);
    // The equipment events: each refreshes the equipment tip and the hero dot.
    void FitOutEquipHandler(uint64_t heroId, std::shared_ptr<Hero::Model::EquipNewInfo> equip);
    void UnEquipHandler(uint64_t heroId, std::shared_ptr<Hero::Model::EquipNewInfo> equip);
    void AddEquipHandler(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>> list);
    void DeleteEquipUpdate();
    void SetOneKeyChangeEquipNewHandler(uint32_t heroId, std::vector<uint64_t> guids);
    void SetEquipChangeHandler(uint64_t heroId, std::shared_ptr<const Hero::Model::EquipInfo> equip,
                               std::shared_ptr<const Hero::Model::EquipInfo> oldEquip);
    void OnFeedChanged(const std::string& source);
    void OnVideoState(bool loaded);
    void OnTap(Engine::Vector2 screen);
    Engine::Task CalculateRects();
    static Rect RectOf(Engine::SceneObject* object);

    // Dot rules and roll-ups.
    void ShowHeroReminder();
    void ShowMailReminder();
    void RefreshLTSubMenuReminder();
    // The function-102 dot of the new home; the treasure and uncharted changes relight it too.
    void ResetCopyReminder();
    void ShowSocialReminder();
    void RecycleReminder();
    void RefreshBagNewHeroReminder();
    void RefreshBagNewEquipReminder();
    void ShowTaskReminder();
    void HideTaskReminder();
    void OpenEverydayTaskTag();
    void CloseEverydayTaskTag();
    void ShowChenJiuTaskReminder();
    void HideChenJiuTaskReminder();
    void ShowPlayerTitleReminder();
    void RefreshGodWeaponReminder();
    void ShowDiaoChanRewardReminder();
    void ResetMedalReminder();
    void RefreshGuildReminder();
    void RefreshOfficialRankReminder();
    // The every-day tasks' tag is checked once the player's level opens them.
    void UnlockDailyTaskReminder();
    // A new official rank changes the power before its dot.
    void UpdatedOfficialRankHandler();
    void ResetNorCopyReminder();
    void RefreshBagNewTreasureReminder();
    void ResetGodReminder();
    void RefreshArenaScoreReminder();
    void ResetTerritoryReminder();
    void ShowBottomRightSwitchReminder();
    void ShowRewardReminder();
    // The merged-server contest button: shown while the contest has rows, its dot while a reward waits; the
    // merged-server entry follows it.
    void ShowSevenDayRankingReminder();
    // The merged-server entry's dot is the contest button's.
    void ResetMergeServerEventReminder();
    void RefreshBagNewReminder();
    void ShowActivityReminder();
    void ProcItems(bool removal);
    // The recharge points counter; a fall of the points since the last look counts towards the god rank.
    void ShowRechargePoints();

    std::map<std::string, Engine::Ref<Engine::SceneObject>, std::less<>> m_widgets;
    template <class T>
    void BindField(Engine::Ref<T>& field, std::string_view name);
    void BindFields();
    Engine::Task TryShowFingerCoroutine();
    bool GuideRuns() const;
    void ShowMainTaskFinger();

    bool shouldCheckBattleFinger = true;
    bool m_registered = false;
    // The openers' and the sub-menus' rectangles (x-y world bounds of their box colliders).
    Rect rectRBMenuButton, rectLTMenuButton, rectShopMenuButton, rectMergeServerEventButton,
        rectRewardMenuButton, rectBagMenuButton, rectHaiwaiMenuButton;
    Rect rectRBMenu, rectLTMenu, rectShopMenu, rectMergeServerEventMenu, rectRewardMenu, rectBagMenu,
        rectHaiwaiMenu;
    // The sub-menus' box colliders.
    Engine::Ref<Engine::UIBoxCollider> colliderRBMenu, colliderShopMenu, colliderLTMenu,
        colliderMergeServerEventMenu, colliderRewardMenu, colliderBagMenu, colliderHaiwaiMenu;
    // A sub-menu type's rectangles and collider; null for a type outside 1..7.
    Rect* MenuRectOf(int type);
    Rect* OpenerRectOf(int type);
    Engine::UIBoxCollider* ColliderOf(int type) const;
    // A sub-menu type's menu and its opener; null for a type outside 1..7.
    Engine::SceneObject* SubMenuObject(int type) const;
    Engine::SceneObject* SubMenuOpener(int type) const;
};

}  // namespace Zel::MainUI
