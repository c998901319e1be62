/*
 * Draws one reward row of a contest day and keeps what the claim button needs.
 * RefreshAtDayAndRewardIndex copies the day's info from the proxy, fills the rank, condition and
 * prizes from that copy, and ends with RefreshBtnStat. The copy stays as it was until the next
 * refresh, so a changed reward state shows only after RefreshAtDayAndRewardIndex runs again;
 * RefreshBtnStat alone rereads the old copy.
 */
#include "economy/sevendays/SevenDayRankingTemplate.h"

#include "economy/sevendays/SevenDayRankingProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::SevenDayRanking::View {

using GameBase::Language::Language;
using Model::SevenDayRankingData;
using Model::SevenDayRankingInfo;
using Model::SevenDayRankingProxy;

namespace {
const SevenDayRankingInfo* InfoOf(int32_t day) {
    SevenDayRankingProxy* proxy = SevenDayRankingProxy::Instance();
    return proxy ? proxy->GetInfoAtDay(day) : nullptr;
}
}  // namespace

void SevenDayRankingTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    // A label that isn't found still takes its place in the list, so positions keep matching the
    // tier index.
    for (int32_t t = 0; t < SevenDayRankingData::TierCount; ++t)
        lbRankConditions.emplace_back(parts.TryGet<Engine::UILabel>("rank" + std::to_string(t)));
    lbBaseCondition = parts.TryGet<Engine::UILabel>("condition");
    goReceiveBtn = gameObject()->Find("receiveBtn");
    lbReceiveBtn = parts.TryGet<Engine::UILabel>("receiveBtn/Label");
    lbAlreadyReceived = parts.TryGet<Engine::UILabel>("received");
    gdRewardsNode = parts.TryGet<Engine::UIGrid>("rewards");
    goReminder = gameObject()->Find("reminder");
}

uint32_t SevenDayRankingTemplate::DataId() const {
    // 0 stands for no row being shown.
    return mInfo && mInfo->Data() ? mInfo->Data()->id : 0;
}

std::string SevenDayRankingTemplate::RankText(const SevenDayRankingInfo& info, int32_t r) {
    if (!info.Data() || r < 0 || r >= SevenDayRankingData::RankedTierCount)
        return {};
    // RangeOf counts tiers from 1, so RangeOf(r) is the end of the tier before index r. With last
    // ranks 1, 3 and 10, index 0 gives the single rank 1, index 1 gives 2 to 3 and index 2 gives 4
    // to 10.
    const uint32_t first = r == 0 ? 1 : info.Data()->RangeOf(r) + 1;
    const uint32_t last = info.Data()->RangeOf(r + 1);
    if (first == last)
        return Language::GetLanguageById(WordSingleRank, first);
    return Language::GetLanguageById(WordRankRange, first, last);
}

void SevenDayRankingTemplate::RefreshAtDayAndRewardIndex(int32_t day, int32_t index) {
    if (lbReceiveBtn)
        lbReceiveBtn->text(Language::GetLanguageById(WordReceive));
    if (lbAlreadyReceived)
        lbAlreadyReceived->text(Language::GetLanguageById(WordReceived));
    mRewardIndex = index;
    const SevenDayRankingInfo* found = InfoOf(day);
    mInfo = found ? std::optional<SevenDayRankingInfo>(*found) : std::nullopt;
    const SevenDayRankingInfo* info = mInfo ? &*mInfo : nullptr;
    const std::string rank = info ? RankText(*info, index) : std::string();
    // Each tier index has its own label; the one matching this row gets the text and the rest are
    // emptied, so a reused row shows no old rank. For the base reward the text itself is empty.
    for (size_t t = 0; t < lbRankConditions.size(); ++t)
        if (lbRankConditions[t])
            lbRankConditions[t]->text(static_cast<int32_t>(t) == index ? rank : std::string());
    if (lbBaseCondition) {
        std::string text;
        if (info && info->Data()) {
            // The row's dictionaries are keyed by tier number, one more than the reward index. A
            // tier without a condition leaves the label empty.
            auto it = info->Data()->receiveRewardCondition.find(index + 1);
            if (it != info->Data()->receiveRewardCondition.end())
                text = Language::GetLanguageById(
                    index < SevenDayRankingData::RankedTierCount ? WordCondition : WordBaseCondition,
                    SevenDayRankingProxy::GetConditionTypeWord(static_cast<int32_t>(it->second.first)),
                    UI::UIUtil::ParseResCount(it->second.second));
        }
        lbBaseCondition->text(text);
    }
    if (gdRewardsNode) {
        // The old icons go first, even when there is no info, so a day without prizes shows an
        // empty grid.
        UI::TransformUtil::ClearChildren(gdRewardsNode->gameObject(), true);
        if (info && info->Data()) {
            auto it = info->Data()->rankingRewards.find(index + 1);
            if (it != info->Data()->rankingRewards.end())
                for (const Game::GameResData& reward : it->second)
                    if (UI::GameResBigView* icon =
                            UI::GameResUtil::GetBaseResBigView(gdRewardsNode->gameObject())) {
                        icon->isShowTip = true;
                        icon->isEnabledCollider = true;
                        icon->isShowCount = true;
                        icon->isShowEffect = true;
                        icon->Scale(60);
                        icon->GameResData(reward);
                    }
        }
        // The grid is laid out once, after the last icon has been added.
        gdRewardsNode->Reposition();
    }
    RefreshBtnStat();
}

void SevenDayRankingTemplate::RefreshBtnStat() {
    const SevenDayRankingInfo* info = mInfo ? &*mInfo : nullptr;
    const bool known =
        info && mRewardIndex >= 0 && static_cast<size_t>(mRewardIndex) < info->availableRewardIndex.size();
    // An index outside the states, or no info, counts as not earned.
    const uint8_t state = known ? info->availableRewardIndex[static_cast<size_t>(mRewardIndex)] : 0;
    if (goReminder)
        goReminder->SetActive(state == 1 && info->InGetRewardDayRange());
    // The button also stays for a reward not yet earned; only a received one replaces it with the
    // received label.
    if (goReceiveBtn)
        goReceiveBtn->SetActive(state != 2);
    if (lbAlreadyReceived)
        lbAlreadyReceived->gameObject()->SetActive(state == 2);
}

}  // namespace Zel::SevenDayRanking::View
