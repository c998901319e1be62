/*
 * Keeps the home screen's red dots and prompt buttons in step with the reminder feed. A feed
 * change arrives as a source name; RecomputeDots matches it by prefix and runs the handlers
 * concerned, which read the current answers from the feed instead of taking them from the event.
 * Several handlers then refresh a menu dot that is worked out from dots already on screen, so the
 * child dot has to be written first. The later handlers show, hide and label activity buttons,
 * open windows on the first login pass, run the recharge countdown and propose a piece of
 * equipment, which is remembered until the player accepts it.
 */
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/OnlineRewardData.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/MainUIView.h"
#include "home/mainui/UICustomMainButton.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TodayFirstLogin.h"
#include "ui/util/UIUtil.h"

namespace Zel::MainUI {

using GameBase::Language::Language;
using UI::ReminderFeed;
namespace R = UI::Reminder;

// --- red dots

void MainUIView::OnFeedChanged(const std::string& source) {
    RecomputeDots(source);
}

// The tests are independent ifs, not an else chain, because one source may begin with more than
// one key and must then reach the handlers of each. A source that matches nothing changes nothing.
void MainUIView::RecomputeDots(const std::string& source) {
    const ReminderFeed& f = Feed();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // source equal to the key or longer passes, a shorter one does not.
    auto starts = [&source](std::string_view prefix) { return source.rfind(prefix, 0) == 0; };
    if (starts(R::MailProxy::Owner))
        ShowMailReminder();
    if (starts(R::SevenDayRankingProxy::Owner))
        ShowSevenDayRankingReminder();
    // Any one of the three checks leads to the same handler, which reads all three again. One
    // check going quiet therefore cannot clear a dot that another still justifies.
    if (starts(R::HeroUtil::CheckFormationSolt) || starts(R::HeroUtil::CheckSupportSolt) ||
        starts(R::HeroUtil::CheckHerosRedPoint))
        ShowHeroReminder();
    if (starts(R::HeroUtil::CheckAllHeroCanAwake))
        ShowHeroAwake();
    if (starts(R::FriendProxy::Owner))
        ShowSocialReminder();
    if (starts(R::PlayerTitleProxy::Owner))
        ShowPlayerTitleReminder();
    if (starts(R::RecycleUtil::Owner))
        RecycleReminder();
    if (starts(R::GodWeaponProxy::Owner))
        RefreshGodWeaponReminder();
    if (starts(R::DiaoChanRewardUtil::Owner))
        ShowDiaoChanRewardReminder();
    // The task model's finish flags pick the tag's on or off handler.
    if (starts(R::TaskProxy::MainTaskHasFinish)) {
        // The source says only that the flag changed, so its present value is read here to choose
        // between lighting and clearing.
        if (f.Test(R::TaskProxy::MainTaskHasFinish))
            ShowTaskReminder();
        else
            HideTaskReminder();
    }
    if (starts(R::TaskProxy::EveryDayTaskHasFinish)) {
        if (f.Test(R::TaskProxy::EveryDayTaskHasFinish))
            OpenEverydayTaskTag();
        else
            CloseEverydayTaskTag();
    }
    if (starts(R::TaskProxy::AchievementTaskHasFinish)) {
        if (f.Test(R::TaskProxy::AchievementTaskHasFinish))
            ShowChenJiuTaskReminder();
        else
            HideChenJiuTaskReminder();
    }
    if (starts(R::CompareProxy::Owner))
        ShowGodRankReminder(f.Test(R::CompareProxy::RefreshIconReminder));
    if (starts(R::MedalProxy::Owner))
        ResetMedalReminder();
    if (starts(R::LotteryUtil::Owner))
        ShowLotteryReminder();
    if (starts(R::GuildProxy::Owner))
        RefreshGuildReminder();
    if (starts(R::OfficialRankController::Owner))
        RefreshOfficialRankReminder();
    // The treasure model's own events reach the treasure handlers (the features follow them).
    if (starts(R::ServerTeamWarController::Owner) || starts(R::UnchartedProxy::Owner))
        ResetCopyReminder();
    if (starts(R::WorldBossProxy::Owner))
        RefreshHasExploitRewardToReceiveReminderHandler();
    if (starts(R::MapProxy::CalTotalRemainTimes(14)))
        ResetGodReminder();
    if (starts(R::ShopController::ArenaReminder) || starts(R::ArenaProxy::Owner))
        RefreshArenaScoreReminder();
    if (starts(R::TerritoryProxy::Owner))
        ResetTerritoryReminder();
    if (starts(R::MapNewUtil::Owner))
        ResetNorCopyReminder();
    if (starts(R::ActivityProxy::Owner)) {
        // ShowActivityHandle returns early while function 9 is closed. This call keeps the
        // activity marker up to date in that case too.
        ShowActivityReminder();
        ShowActivityHandle();
    }
    if (starts(R::ItemProxy::Owner) || starts(R::ComposeUtil::Owner))
        ProcItems(false);
    // The recharge model's changes come with its goods and activity events (and the player's resources),
    // which the screen follows; recomputing here too would run each handler twice.
    if (starts(R::StrongActivityProxy::Owner))
        RefreshStrongHandler();
    // Order matters: the first call decides visibility from the number of individual entries, the
    // second updates the day markers, and the loop comes last so that hiding a closed kind has the
    // final word. With the loop first, the button refresh could bring a closed kind back.
    if (starts(R::SevendaysAwardProxy::Owner)) {
        RefreshSevenDayBtnHandler();
        UpdateSevendaysDataHandler(0);
        for (int kind = 0; kind <= 4; ++kind) CloseSevendayHandler(kind);
    }
    if (starts(R::FirstRechargeProxy::Owner))
        RefreshFirstPayHideHandler();
    if (starts(R::RegressionProxy::Owner))
        ShowRegressionBtn();
    // Both shop buttons are refreshed for either source, since one depends on the shop data of 104
    // together with activity 99 and the other on the shop data of 93.
    if (starts(R::ShopProxy::GetShopInfosByFuncAny) ||
        starts(R::ActivityProxy::GetClientActivityByType(99))) {
        RefreshSpanServerShop();
        RefreshCrossServerShopBtn();
    }
}

bool MainUIView::IsTreasureReminder() const {
    // The treasure model's answer: some held treasure can be combined.
    return Feed().Test(R::TreasureProxy::HasUpopenedChest) && Open(76);
}

// The treasure passed in is not read. This overload refreshes entry 102, while the one without
// arguments refreshes entry 76.
void MainUIView::ResetTreasureChapterChestReminder(
    const std::shared_ptr<const Treasure::Model::TreasureData>&) {
    ResetCopyReminder();
}

void MainUIView::ResetTreasureChapterChestReminder() {
    const ReminderFeed& f = Feed();
    // Any of the three treasure answers is enough to light the entry; it goes dark when all three
    // are false.
    Home(76, f.Test(R::TreasureProxy::HasUpopenedChest) || f.Test(R::TreasureProxy::CanShowReminder(2)) ||
                 f.Test(R::TreasureProxy::CanShowReminder(5)));
}

bool MainUIView::IsUnchartedReminder() const {
    const ReminderFeed& f = Feed();
    return (f.Test(R::UnchartedProxy::OnSaleGoodsInfo) || f.Test(R::UnchartedProxy::ReadOpenChapterTimes)) &&
           Open(109);
}

// Looks at the arena shop's answer alone. RefreshArenaScoreReminder also counts the arena score,
// so the entry can be lit while this returns false.
bool MainUIView::IsArenaReminder() const {
    return Open(25) && Feed().Test(R::ShopController::ArenaReminder);
}

// Reads the remaining-times answer for 3, not the activity reward flags that ShowActivityReminder
// uses, so the two can differ.
bool MainUIView::IsActivityReminder() const {
    return Open(30) && Feed().Test(R::MapProxy::CalTotalRemainTimes(3));
}

bool MainUIView::CheckAllOnlinePrize() const {
    return Game::OnlineRewardData::AllOnlinePrizesGot();
}

void MainUIView::ShowSocialReminder() {
    const ReminderFeed& f = Feed();
    SetDot(Obj(btnSocial), f.Test(R::FriendProxy::HasReminerApply) ||
                               f.Test(R::FriendProxy::HasReminerGive) ||
                               f.Test(R::FriendProxy::HasReminerRecv));
    // Has to follow the SetDot above, because the switch marker is worked out from the button dots
    // as they stand on screen.
    ShowBottomRightSwitchReminder();
}

void MainUIView::RecycleReminder() {
    SetDot(Obj(btnRecycle), Feed().Test(R::RecycleUtil::CheckRecycleReminder));
    ShowBottomRightSwitchReminder();
}

// Writes just this button's dot. The combined bag dot changes when RefreshBagNewReminder runs,
// which ProcItems does after this.
void MainUIView::RefreshBagNewHeroReminder() {
    SetDot(Obj(btnBagNewHero), Feed().Test(R::ItemProxy::HasHeroSoulCanCombine));
}

void MainUIView::RefreshBagNewEquipReminder() {
    SetDot(Obj(btnBagNewEquip), Feed().Test(R::ItemProxy::HasChipCanCombineByPage(4)));
}

// Lights the dot without asking the feed: the caller has already tested the finish flag. The
// submenu refresh must come second, as it reads this dot back.
void MainUIView::ShowTaskReminder() {
    SetDot(Obj(btnTask), true);
    RefreshLTSubMenuReminder();
}

void MainUIView::HideTaskReminder() {
    SetDot(Obj(btnTask), false);
    RefreshLTSubMenuReminder();
}

void MainUIView::OpenEverydayTaskTag() {
    // A finished daily task lights the dot only if function 61 is open; otherwise this call clears
    // it, just as the closing handler does.
    SetDot(Obj(btnDailyTask), Open(61));
    RefreshLTSubMenuReminder();
}

void MainUIView::CloseEverydayTaskTag() {
    SetDot(Obj(btnDailyTask), false);
    RefreshLTSubMenuReminder();
}

void MainUIView::ShowChenJiuTaskReminder() {
    // The gate on 118 has to sit here, because RefreshLTSubMenuReminder takes this dot as it is,
    // without a check of its own.
    SetDot(Obj(btnChenJiuTask), Open(118));
    RefreshLTSubMenuReminder();
}

void MainUIView::HideChenJiuTaskReminder() {
    SetDot(Obj(btnChenJiuTask), false);
    RefreshLTSubMenuReminder();
}

void MainUIView::ShowPlayerTitleReminder() {
    SetDot(Obj(btnPlayerTitle), Open(149) && Feed().Test(R::PlayerTitleProxy::ShowReminder));
    ShowBottomRightSwitchReminder();
}

void MainUIView::RefreshGodWeaponReminder() {
    SetDot(Obj(btnGodWeapon), Feed().Test(R::GodWeaponProxy::ShowMainReminder));
    ShowBottomRightSwitchReminder();
}

// Four separate reward checks share one button, so the dot stays lit until the last of them is
// false. The reward marker is then rebuilt, since this dot is one of its inputs.
void MainUIView::ShowDiaoChanRewardReminder() {
    const ReminderFeed& f = Feed();
    SetDot(Obj(btnDiaoChanReward), f.Test(R::DiaoChanRewardUtil::CheckOfflineExp) ||
                                       f.Test(R::DiaoChanRewardUtil::CheckFindRes) ||
                                       f.Test(R::DiaoChanRewardUtil::CheckSevenDay) ||
                                       f.Test(R::DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt));
    ShowRewardReminder();
}

void MainUIView::ResetMedalReminder() {
    // The entry is updated before the submenu refresh, which looks at the medal button's dot.
    Home(142, Feed().Test(R::MedalProxy::CanShowReminder));
    RefreshLTSubMenuReminder();
}

void MainUIView::ShowLotteryReminder() {
    Home(7, Feed().Test(R::LotteryUtil::CheckRecruit));
}

void MainUIView::RefreshGuildReminder() {
    Home(54, Feed().Test(R::GuildProxy::ShowMainReminder));
}

void MainUIView::RefreshOfficialRankReminder() {
    Home(82, Feed().Test(R::OfficialRankController::RefreshOfficialRankReminder));
}

// Calls the hook once the player's level reaches the daily task row's level: with a row level of
// 20, level 19 does nothing and level 20 calls it. The result is not used here, so no dot changes
// in this method. A missing proxy, row or hook means no call.
void MainUIView::UnlockDailyTaskReminder() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    auto daily = Game::FunctionData::GetFunctionData(Game::FunctionType::DailyTask);
    if (game && daily && game->GetBaseRes(Game::EBaseResType::Level) >= daily->playerLevel &&
        HomeLinks::getIsFinishEveryDayTask)
        HomeLinks::getIsFinishEveryDayTask();
}

void MainUIView::UpdatedOfficialRankHandler() {
    SetPlayerPower();
    RefreshOfficialRankReminder();
}

void MainUIView::ResetNorCopyReminder() {
    // The marker is an object of its own that is switched on and off, not a dot drawn on a button,
    // hence SetActive in place of SetDot.
    SetActive(Obj(norCopyReminder), Feed().Test(R::MapNewUtil::CheckAllIsShowReminder));
}

void MainUIView::RefreshBagNewTreasureReminder() {
    SetDot(Obj(btnBagNewTreasure), false);  // this dot is never lit
}

void MainUIView::RefreshHasExploitRewardToReceiveReminderHandler() {
    Home(43, Feed().Test(R::WorldBossProxy::MainUIReminder));
}

void MainUIView::ResetGodReminder() {
    Home(87, Feed().Test(R::MapProxy::CalTotalRemainTimes(14)));
}

void MainUIView::RefreshArenaScoreReminder() {
    // Either a pending arena shop reminder or the score reminder lights entry 25, so both must be
    // read whichever of them changed.
    Home(25,
         Feed().Test(R::ShopController::ArenaReminder) || Feed().Test(R::ArenaProxy::CanShowAreneScoreRed));
}

void MainUIView::ResetTerritoryReminder() {
    Home(133, Feed().Test(R::TerritoryProxy::HasRewardToReceive));
}

void MainUIView::ResetCopyReminder() {
    Home(102, Feed().Test(R::ServerTeamWarController::ShowReminder));
}

void MainUIView::ShowMailReminder() {
    // The feed holds a count here, not a flag: 0 unread mails clears the dot, 1 or more lights it.
    SetDot(Obj(btnMail), Feed().Value(R::MailProxy::unReadMailNum) > 0);
    RefreshLTSubMenuReminder();
}

void MainUIView::ShowHeroReminder() {
    const ReminderFeed& f = Feed();
    SetDot(Obj(btnHero), f.Test(R::HeroUtil::CheckFormationSolt) || f.Test(R::HeroUtil::CheckSupportSolt) ||
                             f.Test(R::HeroUtil::CheckHerosRedPoint));
}

// Lights the submenu's dot if a child dot is lit, so call it after writing a child. A child counts
// only while its function is open: a lit mail dot with function 10 closed adds nothing. The
// exception is btnChenJiuTask, whose own handler already applies the gate.
void MainUIView::RefreshLTSubMenuReminder() {
    SetDot(Obj(btnBWTreasures), (Open(61) && Dot(Obj(btnDailyTask))) || (Open(2) && Dot(Obj(btnTask))) ||
                                    (Open(10) && Dot(Obj(btnMail))) || (Open(208) && Dot(Obj(btnGodRank))) ||
                                    Dot(Obj(btnChenJiuTask)) || (Open(142) && Dot(Obj(medalBtn))));
}

// The marker stands for five buttons and reads their dots from the screen, not from the feed. A
// handler that changes one of these dots must call this afterwards, or the marker keeps its old
// state.
void MainUIView::ShowBottomRightSwitchReminder() {
    bool any = false;
    for (const auto* b : {&btnGodWeapon, &btnSocial, &btnHeroAwake, &btnPlayerTitle, &btnRecycle})
        any = any || Dot(Obj(*b));
    SetActive(Obj(bottomRightSwitchReminder), any);
}

void MainUIView::ShowRewardReminder() {
    // An index beyond the list, or an empty slot, counts as unlit, so this can run before the
    // seven-day buttons are filled in.
    auto unitDot = [this](size_t i) {
        UICustomMainButton* button = i < btn7DayUnits.size() ? btn7DayUnits[i].get() : nullptr;
        return button && button->ShowSpriteReminder();
    };
    // Of the seven-day units, entries 0 and 1 count here; a reminder on a later unit does not
    // light the marker.
    SetActive(Obj(rewardReminder), Dot(Obj(btnDiaoChanReward)) || unitDot(0) || unitDot(1));
}

// Combines three dots that are already on screen, so it must run after they have been written. The
// treasure dot is left out, and it is never lit anyway.
void MainUIView::RefreshBagNewReminder() {
    SetDot(Obj(btnNewBag), Dot(Obj(btnBag)) || Dot(Obj(btnBagNewEquip)) || Dot(Obj(btnBagNewHero)));
}

void MainUIView::ShowActivityReminder() {
    SetActive(Obj(activityReminder), Feed().Test(R::ActivityProxy::CanActivityGetReward(1)));
}

// Refreshes what depends on the player's items. The flag is ignored, so true and false give the
// same result.
void MainUIView::ProcItems(bool) {
    const ReminderFeed& f = Feed();
    ShowHeroReminder();
    RecycleReminder();
    ShowHeroAwake();
    ShowActivityReminder();
    // The bag dot and the two page dots below must be set before RefreshBagNewReminder, which
    // combines them; moved earlier, it would show the previous state.
    SetDot(Obj(btnBag), f.Test(R::ItemProxy::HasHeroSoulCanCombine) || f.Test(R::ItemProxy::HasConsumeItem) ||
                            f.Test(R::ItemProxy::HasChipCanCombineByPage(1)));
    Home(196, f.Test(R::ComposeUtil::CheckComposeRestric));
    RefreshBagNewHeroReminder();
    RefreshBagNewEquipReminder();
    RefreshBagNewReminder();
    ShowRechargePoints();
}

void MainUIView::RefreshAllShopReminder() {
    const ReminderFeed& f = Feed();
    // The feed keys shop answers by the number written as text, so the conversion has to match
    // that form.
    auto shop = [&f](uint32_t n) { return f.Test(R::ShopProxy::CheckReminder(std::to_string(n))); };
    SetDot(Obj(btnUnchartedShop), shop(110));
    // Cleared whatever the feed says. RefreshShopReminderByFunc can light this dot for 104, and a
    // later full refresh puts it out again.
    SetDot(Obj(btnRechargeShop), false);
    SetDot(Obj(btnSpanServerShop), false);
    SetDot(Obj(btnHeroAwakeShop), shop(141));
    SetDot(Obj(btnSystemShop), shop(37) || shop(26) || shop(41) || shop(55) || shop(44) || shop(103));
    RefreshShopReminder();
}

void MainUIView::RefreshShopReminder() {
    SetDot(Obj(btnShop), Feed().Test(R::ShopProxy::AllShopReminder));
}

// Updates the entry that one shop number belongs to. The caller's show is taken as the newest
// answer for that number, while the state of its sister shops comes from the feed.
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
            // Starts from the caller's answer and adds the sister shops. For func 26 with show
            // false, 26 itself is skipped and 37, 41, 55, 44 and 103 are read; if 41 is lit, entry
            // 218 stays lit.
            bool x = show;
            for (uint32_t m : {218u, 26u, 41u, 55u, 44u, 103u}) {
                // The feed's own answer for this number is left out, so that an older true there
                // cannot override a show of false.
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
            SetDot(Obj(btnRechargeShop), show);
            break;
        case 110:
        case 136:
        case 137:
        case 138:
            Home(219, show);
            break;
        case 141:
            SetDot(Obj(btnHeroAwakeShop), show);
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
    // With no activities known, markers and buttons from an earlier list are cleared and the list
    // is requested. Returning here keeps the handlers below from working on missing entries; a
    // later activity event comes back through RecomputeDots.
    if (f.Value(R::ActivityProxy::ClientActivityCount) == 0) {
        for (const auto* dot : {&activityReminder, &welfareReminder, &jijinReminder,
                                &everyDayRechargeRewardeminder, &newFirstRechargeRewardeminder})
            SetActive(dot->get(), false);
        for (Engine::SceneObject* b :
             {Obj(btnEveryDayRechargeReward), Obj(btnNewFirstRechargeReward), Obj(btnEveryDayRecharge)})
            ResetBtnParent(b, false);
        if (HomeLinks::requestActivityList)
            HomeLinks::requestActivityList();
        return;
    }
    SetActive(Obj(activityReminder), f.Test(R::ActivityProxy::CanActivityGetReward(1)));
    SetActive(Obj(welfareReminder), f.Test(R::ActivityProxy::CanActivityGetReward(2)));
    SetActive(Obj(jijinReminder), f.Test(R::ActivityProxy::CanActivityGetReward(4)));
    SetActive(Obj(everyDayRechargeRewardeminder),
              f.Test(R::ActivityProxy::CanEveryDayRechargeRewardGetReward));
    SetActive(Obj(newFirstRechargeRewardeminder),
              f.Test(R::ActivityProxy::CanNewFirstRechargeRewardGetReward));
    if (auto firstRecharge = HomeLinks::Activity(7)) {
        RefreshFirstPayHideHandler();
        // The pointer refers to the local optional and is valid only during this call, so the
        // handler must not keep it.
        RefreshFirstPayReminderHandler(&*firstRecharge);
    } else {
        SetDot(Obj(btnFirstRechargeActivity), false);
    }
    RefreshCardHandler();
    RefreshEveryDayRechargeHandler();
    // Unlike its neighbours, which set buttons and labels, this one can open windows.
    RefreshOpenRecharge();
    RefreshSpanServerShop();
    RefreshEveryDayRechargeRewardHideHandler();
    RefreshNewFirstRechargeRewardHideHandler();
}

void MainUIView::RefreshFirstPayReminderHandler(const HomeLinks::ActivityEntry* act) {
    // Lit when there is progress and no reward has been taken: value 6 with rewardsGot 0 lights
    // it, while value 0, or rewardsGot 1, does not. A null entry also clears the dot.
    SetDot(Obj(btnFirstRechargeActivity), act && act->value != 0 && act->rewardsGot == 0);
}

void MainUIView::RefreshCardHandler() {
    // The button needs both a running activity 15 and function 159. The dot below follows the
    // waiting reward alone, whether or not the button is shown.
    ResetBtnParent(Obj(btnCardActivity), HomeLinks::Activity(15).has_value() && Open(159));
    SetDot(Obj(btnCardActivity), HomeLinks::monthCardRewardWaiting && HomeLinks::monthCardRewardWaiting());
}

namespace {
constexpr uint32_t SignIn = 3, MergeServerEvents = 181;

// The every-day recharge runs: the player recharged today (the first-charge count) and its activity has no
// progress yet.
std::optional<HomeLinks::ActivityEntry> EveryDayRecharge() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || game->GetRefreshCount(Game::ERefershType::FirstChargeTimes) == 0)
        return std::nullopt;
    auto act = HomeLinks::Activity(36);
    // Once value moves off 0 the result is empty, which hides the button and keeps
    // RefreshOpenRecharge from clicking it.
    return act && act->value == 0 ? act : std::nullopt;
}

// The first activity found of the kinds, in their order.
std::optional<HomeLinks::ActivityEntry> FirstActivity(std::initializer_list<int32_t> types) {
    // The order of the list is the priority. With 51 missing and both 52 and 53 running, 52 is
    // returned, even if only 53 has something pending.
    for (int32_t type : types)
        if (auto act = HomeLinks::Activity(type))
            return act;
    return std::nullopt;
}
}  // namespace

void MainUIView::RefreshEveryDayRechargeHandler() {
    auto act = EveryDayRecharge();
    ResetBtnParent(Obj(btnEveryDayRecharge), act.has_value());
    if (act)
        SetLabel(Obj(labelEveryDayRecharge), act->name);
}

// Opens the prompt windows by itself, on the pass where the login counter gives exactly 1 and no
// guide is running. An unset counter hook gives 0, so nothing opens.
void MainUIView::RefreshOpenRecharge() {
    const uint32_t pass = HomeLinks::countFirstLogin ? HomeLinks::countFirstLogin() : 0;
    if (!HomeLinks::NoGuide() || pass != 1)
        return;
    // Set before the first Click, so the flag is already up when windows start to open. Nothing in
    // this method lowers it again.
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->ShouldBlockMainUIGuideChecking = true;
    if (EveryDayRecharge())
        Click("ClickEveryDayRecharge");
    if (HomeLinks::NoGuide() && UI::BaseView::closeGuideView)
        UI::BaseView::closeGuideView();
    // At most one of these two windows is opened, and the new first recharge goes ahead of the
    // daily one. If its activity exists but is not pending, the daily group still gets its turn.
    if (auto reward = FirstActivity({51, 52, 53}); reward && reward->Pending())
        Click("ClickNewFirstRechargeReward");
    else if (auto daily = FirstActivity({50, 57, 58}); daily && daily->Pending())
        Click("ClickEveryDayRechargeReward");
    // The welfare window records the day itself when it opens; without sign-in the day is recorded here.
    if (UI::GameUtil::GetTodayAlert(UI::TodayFirstLoginKey))
        return;
    // From here on the prompts come once a day, because the check above has returned if today is
    // already recorded.
    if (Open(165))
        Click("ClickDiaoChanReward");
    if (Open(SignIn)) {
        // The tab is chosen before the view is opened.
        if (HomeLinks::chooseWelfareTab)
            HomeLinks::chooseWelfareTab();
        UI::UIUtil::OpenActivityViewDirect();
    } else {
        UI::GameUtil::SetTodayNeverAlert(UI::TodayFirstLoginKey);
    }
}

void MainUIView::RefreshEveryDayRechargeRewardHideHandler() {
    // The kinds and their order match those in RefreshOpenRecharge, so the button and the
    // automatic click refer to the same activity. Change both together.
    auto act = FirstActivity({50, 57, 58});
    ResetBtnParent(Obj(btnEveryDayRechargeReward), act.has_value());
    if (act)
        SetLabel(Obj(labelEveryDayRechargeReward), act->name);
}

void MainUIView::RefreshNewFirstRechargeRewardHideHandler() {
    // An unset hook is treated like an activity that is not running: the button is hidden and the
    // label keeps its old text.
    auto act = HomeLinks::newFirstRechargeReward ? HomeLinks::newFirstRechargeReward() : std::nullopt;
    ResetBtnParent(Obj(btnNewFirstRechargeReward), act.has_value());
    if (act)
        SetLabel(Obj(labelNewFirstRechargeReward), act->name);
}

void MainUIView::UpdateRechargeReminder(const std::shared_ptr<Recharge::Model::RechargeShopGoodsInfo>&) {
    // VipLevel is passed because it is one of the types that make the other overload recompute the
    // gift marker. The goods and the two zeros are not read.
    UpdateRechargeReminder(Game::EBaseResType::VipLevel, 0, 0);
}

void MainUIView::UpdateRechargeReminder(Game::EBaseResType type, uint32_t, uint32_t) {
    // The gift marker is recomputed for these three resources only; a change in another one leaves
    // it alone but still refreshes the hero awake state below.
    if (type == Game::EBaseResType::Diamond || type == Game::EBaseResType::Level ||
        type == Game::EBaseResType::VipLevel)
        SetActive(Obj(rechargeReminder), Feed().Test(R::RechargeShopProxy::CanBuyVipGift));
    ShowHeroAwake();
}

void MainUIView::RefreshRechargeActicityHandler() {
    ResetBtnParent(Obj(btnSecret), Feed().Test(R::RechargeShopProxy::CanOpenRechargeActivity) && Open(83));
}

void MainUIView::RefreshStrongHandler() {
    auto row = Game::FunctionData::GetFunctionData(90u);
    const ReminderFeed& f = Feed();
    // Has is tested first so that a status not yet reported is not taken for a value other than 3.
    // With rewards present and the row shown, status 1 shows the button, status 3 hides it, and no
    // status hides it.
    const bool show = row && row->isShow && f.Has(R::StrongActivityProxy::GetBtnStatus) &&
                      f.Value(R::StrongActivityProxy::GetBtnStatus) != 3 &&
                      f.Test(R::StrongActivityProxy::Rewards);
    ResetBtnParent(Obj(btnStrongActivity), show);
}

void MainUIView::RefreshSevenDayBtnHandler() {
    auto row = Game::FunctionData::GetFunctionData(99u);
    const int64_t individuals = Feed().Value(R::SevendaysAwardProxy::GetIndividualityList);
    // Unit 0 is not touched; unit i stands for individual entry i - 1. With 2 individuals, units 1
    // and 2 pass the test and unit 3 fails, since 2 < 2 is false. Row 99 must also be marked as
    // shown.
    for (size_t i = 1; i < btn7DayUnits.size(); ++i)
        if (Engine::SceneObject* b = Obj(btn7DayUnits[i]))
            ResetBtnParent(b, static_cast<int64_t>(i) - 1 < individuals && row && row->isShow);
}

void MainUIView::RefreshFirstPayHideHandler() {
    // Stops the countdown before the kind is looked at. Otherwise a change from kind 1 to 2 would
    // leave the ticks overwriting the plain name, and a repeated kind 1 would start the timer
    // again on top of the running one.
    CancelInvoke("FirstRechargeTimeUpdate");
    const ReminderFeed& f = Feed();
    switch (f.Value(R::FirstRechargeProxy::GetFirstRechargeTextType)) {
        case 4:
            ResetBtnParent(Obj(btnFirstRechargeRepeatedly), false);
            break;
        case 2:
            ResetBtnParent(Obj(btnFirstRechargeRepeatedly), true);
            SetLabel(Obj(labelFirstRechargeRepeatedly), FirstRechargeName());
            break;
        case 1:
            ResetBtnParent(Obj(btnFirstRechargeRepeatedly), true);
            // The callback captures this, so the timer must not outlive the view.
            InvokeRepeating("FirstRechargeTimeUpdate", 0, 1, [this] { FirstRechargeTimeUpdate(); });
            break;
        default:
            break;  // other kinds leave the button as it is
    }
    // From here on the steps run for every kind, including those the switch leaves alone.
    ResetBtnParent(Obj(btnFirstRechargeActivity), f.Test(R::FirstRechargeProxy::GetFirstRechargeActivity));
    if (auto firstRecharge = HomeLinks::Activity(7))
        SetLabel(Obj(labelFirstRechargeActivity), firstRecharge->name);
    ResetBtnParent(Obj(btnFirstRechargeOnce), f.Test(R::FirstRechargeProxy::CanShowFirstRechargeOnce));
}

std::string MainUIView::FirstRechargeName() {
    const auto& name = HomeLinks::Get().firstRechargeName;
    return name ? name() : std::string();
}

void MainUIView::FirstRechargeTimeUpdate() {
    // The remaining time is read again on each tick instead of being counted down here, so a late
    // tick does not make the label drift. At 0 or below the timer cancels itself and the button
    // goes away.
    const int64_t seconds = Feed().Value(R::FirstRechargeProxy::GetCdTime);
    if (seconds <= 0) {
        CancelInvoke("FirstRechargeTimeUpdate");
        ResetBtnParent(Obj(btnFirstRechargeRepeatedly), false);
        return;
    }
    SetLabel(
        Obj(labelFirstRechargeRepeatedly),
        Language::GetLanguageById(137000129, FirstRechargeName(), UI::TimeUtil::FormatTimeToHMS(seconds)));
}

void MainUIView::ShowSevenDayRankingReminder() {
    // The contest's "no config" answer brings its current day up to date first.
    if (Feed().Test(R::SevenDayRankingProxy::NoConfig)) {
        SetActive(Obj(btnSevenDayRanking), false);
    } else {
        SetActive(Obj(btnSevenDayRanking), true);
        SetDot(Obj(btnSevenDayRanking), Feed().Test(R::SevenDayRankingProxy::ShowReminderInMainUI));
        ResetMergeServerEventReminder();
    }
    // Runs in both branches, so that the merge menu takes account of the button just shown or
    // hidden.
    RefreshTableMergeServerEvents();
}

void MainUIView::ResetMergeServerEventReminder() {
    SetDot(Obj(btnMergeServerEvent), Dot(Obj(btnSevenDayRanking)));
}

// The id is not used. Kind 0 is always refreshed, then kinds 1 to 4 as far as individual entries
// exist: with 2 entries, kinds 0, 1 and 2 are handled.
void MainUIView::UpdateSevendaysDataHandler(uint32_t /*id*/) {
    UpdateSevenDaysDataHandler(0);
    const int64_t individuals = Feed().Value(R::SevendaysAwardProxy::GetIndividualityList);
    for (int kind = 1; kind <= 4 && individuals > kind - 1; ++kind) UpdateSevenDaysDataHandler(kind);
}

void MainUIView::UpdateSevenDaysDataHandler(int kind) {
    const std::string k = std::to_string(kind);
    // A closed kind is left as it is here; CloseSevendayHandler, which has the opposite test,
    // hides its button.
    if (Feed().Test(R::SevendaysAwardProxy::closeSevenday(k)))
        return;
    // Kinds outside 1 to 4 fall back to entry 0, while the feed keys still use the number that was
    // passed in.
    const size_t entry = kind >= 1 && kind <= 4 ? static_cast<size_t>(kind) : 0;
    if (entry < sevendaysReminder.size())
        if (Engine::SceneObject* dot = sevendaysReminder[entry].get())
            dot->SetActive(Feed().Test(R::SevendaysAwardProxy::GetTipsDays(k)));
    ShowRewardReminder();
}

void MainUIView::CloseSevendayHandler(int kind) {
    if (!Feed().Test(R::SevendaysAwardProxy::closeSevenday(std::to_string(kind))))
        return;
    if (kind >= 0 && static_cast<size_t>(kind) < btn7DayUnits.size())
        SetActive(Obj(btn7DayUnits[kind]), false);
    // Sorting follows the hiding, and runs for a closed kind even when it has no button in the
    // list.
    BtnSortByOrder();
}

void MainUIView::RefreshSpanServerShop() {
    // Needs both activity 99 and shop data for 104; losing either one hides the button.
    SetActive(Obj(btnSpanServerShop), Feed().Test(R::ActivityProxy::GetClientActivityByType(99)) &&
                                          Feed().Test(R::ShopProxy::GetShopInfosByFunc(104)));
}

void MainUIView::RefreshCrossServerShopBtn() {
    SetActive(Obj(btnRechargeShop), Feed().Test(R::ShopProxy::GetShopInfosByFunc(93)));
}

void MainUIView::RefreshTableMergeServerEvents() {
    Engine::SceneObject* table = Obj(tableMergeServerEvents);
    bool anyShown = false;
    for (int i = 0; table && i < table->childCount(); ++i) {
        Engine::SceneObject* child = table->GetChild(i);
        // activeSelf reads the child's own flag, so a button still counts while a parent is
        // hidden. Children without the button component, such as decoration, do not keep the menu
        // alive.
        anyShown = anyShown || (child->activeSelf() && child->GetComponent<UICustomMainButton>());
    }
    if (!anyShown) {
        SetActive(Obj(btnMergeServerEvent), false);
        SetActive(Obj(goMergeServerEventMenu), false);
    } else if (Open(MergeServerEvents)) {
        SetActive(Obj(btnMergeServerEvent), true);
        if (auto* layout = table->GetComponent<Engine::UITable>())
            layout->Reposition();
    }
    SetDot(Obj(btnMergeServerEvent), Dot(Obj(btnSevenDayRanking)));
}

// Looks through the current formation for a piece of equipment worth proposing and fills the tip
// with it. The hero and the piece are stored as a pair, which QuickGetEquip later uses.
void MainUIView::InitEquipTip() {
    if (!HomeLinks::NoGuide())
        return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    auto* heroes = Hero::Model::HeroProxy::instance;
    if (!game || !heroes)
        return;
    auto team = heroes->GetHeroesList(game->GetFormation());
    if (effect)
        effect->Init();
    std::shared_ptr<Hero::Model::HeroInfo> who;
    std::shared_ptr<Hero::Model::EquipNewInfo> piece;
    // True means there is nothing to propose. The stored pair is dropped along with the tip, so
    // that QuickGetEquip cannot act on an old proposal. On false, who and piece carry the
    // proposal.
    if (Hero::Model::HeroUtil::CheckHeroListIsHaveEquip(team, who, piece)) {
        SetActive(Obj(equipTip), false);
        hero.reset();
        equipNewInfo.reset();
        return;
    }
    // The stored pair is kept as well, so a tip still on screen goes on matching what
    // QuickGetEquip would equip.
    if (!who || !piece)
        return;  // nothing proposed (an empty formation): the tip stays as it is
    hero = who;
    equipNewInfo = piece;
    SetActive(Obj(equipTip), true);
    // The piece may come without data. The tip is then still shown with the hero's icon and name,
    // but the equipment's icon, name and effect are not updated.
    auto data = piece->Data();
    auto icon = [](Engine::SceneObject* root, const Game::GameResData& res) {
        if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(root, true)) {
            view->GameResData(res);
            view->Scale(60);
        }
    };
    if (data)
        icon(equipIconRoot.get(), {Game::EGameResType::EQUIP, data->newEquipID, 0});
    icon(heroIconRoot.get(), {Game::EGameResType::HERO, who->TemplateId(), 0});
    SetLabel(Obj(equipNewTipLable), Language::GetLanguageById(10020030));
    SetLabel(Obj(equipBtnLable), Language::GetLanguageById(17919002));
    if (effect && data) {
        effect->Show(data->quality);
        // Scaled to zero after Show, so the effect is running but takes up no space until its
        // scale is raised.
        effect->gameObject()->localScale({0, 0, 0});
    }
    auto colour = [](const Engine::Ref<Engine::UILabel>& label, const Engine::Color& c) {
        if (label)
            label->color(c);
    };
    if (data) {
        SetLabel(Obj(equipNewName), Language::GetLanguageById(data->equipName));
        colour(equipNewName, UI::GameUtil::GetColorByQuality(data->quality));
    }
    SetLabel(Obj(heroName), who->RealName());
    colour(heroName, UI::GameUtil::GetColorByHeroStar(who->StarLevel()));
}

void MainUIView::QuickGetEquip() {
    // Data is checked again because InitEquipTip stores the piece even when it has none. Without a
    // stored proposal, or without a controller, the click does nothing.
    if (!hero || !equipNewInfo || !equipNewInfo->Data())
        return;
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        controller->DoOutfitEquip(static_cast<uint32_t>(hero->guid), equipNewInfo->Guid());
}

}  // namespace Zel::MainUI
