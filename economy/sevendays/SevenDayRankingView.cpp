/*
 * Runs the contest window: seven-day tabs on top, the chosen day's texts and the player's rank
 * below, and one row for each reward tier. A tab tap goes through ClickToggle, which refreshes the
 * texts and then the rewards, and the controller's delegates call the same refreshes when data
 * changes. Tab index i stands for contest day i + 1 throughout, and mCurrentTabIndex decides which
 * day is drawn. Rows read the proxy themselves, and a claim leaves through the controller with the
 * id and index kept by the tapped row.
 */
#include "economy/sevendays/SevenDayRankingView.h"

#include <algorithm>

#include "economy/activity/ActivityPages.h"
#include "economy/sevendays/SevenDayRankingController.h"
#include "economy/sevendays/SevenDayRankingProxy.h"
#include "economy/sevendays/SevenDayRankingTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::SevenDayRanking::View {

using Controller::SevenDayRankingController;
using GameBase::Language::Language;
using Model::SevenDayRankingData;
using Model::SevenDayRankingInfo;
using Model::SevenDayRankingProxy;

namespace {
// Parts of the window may be absent, so a missing label is passed over.
void Text(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}
int64_t LocalNow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() + int64_t{game->ServerTimezone()} * 3600 : 0;
}
}  // namespace

void SevenDayRankingView::Awake() {
    Engine::UIBinder parts(gameObject());
    lbTitle = parts.TryGet<Engine::UILabel>("core/title");
    lbRanking1Name = parts.TryGet<Engine::UILabel>("core/ranking1Name");
    lbTypeName = parts.TryGet<Engine::UILabel>("core/typeName");
    lbEventTimeRange = parts.TryGet<Engine::UILabel>("core/timeRange");
    lbEventEndTime = parts.TryGet<Engine::UILabel>("core/endTime");
    lbEventDescription = parts.TryGet<Engine::UILabel>("core/description");
    lbRanking1Word = parts.TryGet<Engine::UILabel>("core/ranking1Word");
    lbEventTimeRangeWord = parts.TryGet<Engine::UILabel>("core/timeRangeWord");
    lbMyRankingWord = parts.TryGet<Engine::UILabel>("core/myRankingWord");
    lbNotRankedWord = gameObject()->Find("core/notRanked");
    lbEventEndWord = gameObject()->Find("core/eventEnd");
    texHero = parts.TryGet<Engine::UITexture>("core/texHero");
    for (int32_t i = 0; i < TabCount; ++i) {
        const std::string path = "core/tabs/tab" + std::to_string(i);
        // Tabs, labels and reminders are added even when not found, so that all three lists have
        // TabCount entries and can be indexed without a size check.
        tabs.emplace_back(parts.TryGet<Engine::UIToggle>(path));
        lbTabs.emplace_back(parts.TryGet<Engine::UILabel>(path + "/Label"));
        tabReminders.emplace_back(gameObject()->Find(path + "/reminder"));
        if (auto* b = parts.TryGet<Engine::UIButton>(path))
            b->onClick.Add(this, [this, i] { ClickToggle(i); });
    }
    for (int32_t t = 0; t < SevenDayRankingData::RankedTierCount; ++t)
        lbMyRanking.emplace_back(parts.TryGet<Engine::UILabel>("core/myRanking/rank" + std::to_string(t)));
    for (int32_t r = 0; r < SevenDayRankingData::TierCount; ++r) {
        const std::string path = "core/rows/row" + std::to_string(r);
        auto* row = parts.TryGet<SevenDayRankingTemplate>(path);
        rankings.emplace_back(row);
        // The row pointer is captured as found and may be null, which ClickReceiveReward checks.
        if (auto* b = parts.TryGet<Engine::UIButton>(path + "/receiveBtn"))
            b->onClick.Add(this, [this, row] { ClickReceiveReward(row); });
    }
    if (auto* b = parts.TryGet<Engine::UIButton>("core/closeBtn"))
        b->onClick.Add(this, [this] { RealClose(); });
    UI::BaseView::Awake();
}

void SevenDayRankingView::RegisterDelegates() {
    if (SevenDayRankingController* c = SevenDayRankingController::Instance()) {
        c->refreshDayInfoDelegate.Add(this, &SevenDayRankingView::RefreshAllInfo);
        c->refreshRewardsDelegate.Add(this, &SevenDayRankingView::RefreshDayInfo);
        // Remembers that the handlers were added, so UnregisterDelegates removes them only in that
        // case. The controller is looked up again there, since it may be gone by then.
        m_hooked = true;
    }
}

void SevenDayRankingView::InitFixedObjects() {
    Text(lbTitle, Language::GetLanguageById(WordTitle));
    Text(lbRanking1Word, Language::GetLanguageById(WordRanking1));
    Text(lbEventTimeRangeWord, Language::GetLanguageById(WordTimeRange));
    Text(lbMyRankingWord, Language::GetLanguageById(WordMyRanking));
    if (lbNotRankedWord)
        UI::UIUtil::SetText(lbNotRankedWord.get(), Language::GetLanguageById(WordNotRanked));
    if (lbEventEndWord)
        UI::UIUtil::SetText(lbEventEndWord.get(), Language::GetLanguageById(WordEventEnd));
    for (int32_t i = 0; i < TabCount; ++i)
        Text(lbTabs[static_cast<size_t>(i)],
             Language::GetLanguageById(WordTabBase + static_cast<uint32_t>(i)));
    // The window is first drawn from what the proxy already holds, and the request for fresh
    // standings goes out after it.
    LocateDefaultTab();
    if (SevenDayRankingController* c = SevenDayRankingController::Instance())
        c->SendGetMergeServerCompareInfoRequest();
}

void SevenDayRankingView::UnregisterDelegates() {
    if (m_hooked)
        if (SevenDayRankingController* c = SevenDayRankingController::Instance()) {
            c->refreshDayInfoDelegate.Remove(this, &SevenDayRankingView::RefreshAllInfo);
            c->refreshRewardsDelegate.Remove(this, &SevenDayRankingView::RefreshDayInfo);
        }
}

void SevenDayRankingView::LocateDefaultTab() {
    SevenDayRankingProxy* proxy = SevenDayRankingProxy::Instance();
    // CurrentDay counts from 0 as the tabs do, so the merge day opens tab 0, which is contest day
    // 1. A day before or after the tabs falls back to the first.
    int32_t index = proxy ? proxy->CurrentDay() : 0;
    if (index < 0 || index >= TabCount)
        index = 0;
    // With both indexes equal there is no earlier tab to go back to if this day has no contest.
    mCurrentTabIndex = mPrevTabIndex = index;
    // The day's tab shows as chosen.
    if (Engine::UIToggle* toggle = tabs[static_cast<size_t>(index)].get())
        toggle->value(true);
    ClickToggle(index);
}

void SevenDayRankingView::ClickToggle(int32_t index) {
    if (index < 0 || index >= TabCount)
        return;
    // The tab being left is kept for RefreshInfo to fall back on.
    mPrevTabIndex = mCurrentTabIndex;
    mCurrentTabIndex = index;
    RefreshInfo();
    // Must follow RefreshInfo, which may set the index back: going from tab 2 to tab 5 with no
    // info for day 6 returns to tab 2, and the rows then have to show day 3.
    RefreshRewards();
}

void SevenDayRankingView::RefreshAllInfo() {
    RefreshInfo();
    RefreshRewards();
}

void SevenDayRankingView::RefreshDayInfo(int32_t day) {
    // Other days are not on display, and their rows are filled when their tab is opened.
    if (day == mCurrentTabIndex + 1)
        RefreshRewards();
}

void SevenDayRankingView::RefreshInfo() {
    SevenDayRankingProxy* proxy = SevenDayRankingProxy::Instance();
    const int32_t day = mCurrentTabIndex + 1;
    const SevenDayRankingInfo* info = proxy ? proxy->GetInfoAtDay(day) : nullptr;
    if (!info) {
        // A day without a contest keeps the tab before it, set back directly rather than by another tap.
        if (mPrevTabIndex >= 0 && mPrevTabIndex < TabCount && mPrevTabIndex != mCurrentTabIndex && proxy &&
            proxy->GetInfoAtDay(mPrevTabIndex + 1))
            mCurrentTabIndex = mPrevTabIndex;
        // A tap can light the toggle of a day that was refused, so each toggle is set again from
        // the index that was kept.
        for (int32_t i = 0; i < TabCount; ++i)
            if (auto* t = tabs[static_cast<size_t>(i)].get())
                t->value(i == mCurrentTabIndex);
        // Runs again only when the index went back, and that day was just found to have an info,
        // so it goes no deeper than one call. If there was no tab to return to, the texts stay as
        // they were.
        if (mCurrentTabIndex + 1 != day)
            RefreshInfo();
        return;
    }
    for (int32_t i = 0; i < TabCount; ++i)
        if (auto* t = tabs[static_cast<size_t>(i)].get())
            t->value(i == mCurrentTabIndex);
    // The name is unset until the server's standings arrive, and both that and an empty name show
    // the word for nobody.
    Text(lbRanking1Name, info->rank1PlayerName && !info->rank1PlayerName->empty()
                             ? *info->rank1PlayerName
                             : Language::GetLanguageById(WordNobody));
    Text(lbTypeName, info->Data() ? Language::GetLanguageById(info->Data()->eventNameId) : std::string());
    Text(lbEventTimeRange, proxy->GetEventDateRangeAtDay(day));
    Text(lbEventEndTime, proxy->GetEventEndDateAtDay(day));
    Text(lbEventDescription, proxy->GetEventDescriptionAtDay(day));
    // A rank beyond the last tier counts as not ranked: if tier 4 ends at 100, rank 120 leaves
    // myRank at NoTier and its number is not shown.
    const bool ranked = info->myRanking != 0 && info->myRank < SevenDayRankingInfo::NoTier;
    // The player's rank is written beside the tier it falls in, and the other tiers' labels are
    // cleared.
    for (size_t t = 0; t < lbMyRanking.size(); ++t)
        Text(lbMyRanking[t], ranked && static_cast<int32_t>(t) == info->myRank
                                 ? std::to_string(info->myRanking)
                                 : std::string());
    if (lbNotRankedWord)
        lbNotRankedWord->SetActive(!ranked);
    // The mark appears once the contest day is past, even while its rewards can still be claimed.
    if (lbEventEndWord)
        lbEventEndWord->SetActive(info->EventEndDay() < LocalNow());
    // A negative hero id is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    Activity::View::ActivityPages::ShowHeroFigure(
        texHero.get(), info->Data() ? static_cast<uint32_t>(std::max(info->Data()->showHeroId, 0)) : 0);
}

void SevenDayRankingView::RefreshRewards() {
    const int32_t day = mCurrentTabIndex + 1;
    // The row's position is its reward index, so the last of the five shows the base reward.
    for (size_t i = 0; i < rankings.size(); ++i)
        if (rankings[i])
            rankings[i]->RefreshAtDayAndRewardIndex(day, static_cast<int32_t>(i));
    RefreshTabReminders();
}

void SevenDayRankingView::RefreshTabReminders() {
    SevenDayRankingProxy* proxy = SevenDayRankingProxy::Instance();
    for (int32_t i = 0; i < TabCount; ++i)
        if (auto* dot = tabReminders[static_cast<size_t>(i)].get())
            dot->SetActive(proxy && proxy->CanGetRewardAtDay(i + 1));
}

void SevenDayRankingView::ClickReceiveReward(SevenDayRankingTemplate* row) {
    if (!row)
        return;
    // Both values come from the row's last refresh, so the request names the reward that is on
    // display.
    if (SevenDayRankingController* c = SevenDayRankingController::Instance())
        c->SendGetRewardRequest(row->DataId(), static_cast<uint32_t>(row->RewardIndex()));
}

void SevenDayRankingView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::SevenDayRanking::View
