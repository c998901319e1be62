/*
 * Holds the month's sign-in state and changes it in two ways: full reports from the server
 * overwrite it, and single confirmed results adjust it. Rewards are keyed from 0 while sign-in
 * numbers count from 1, so sign-in 5 sits under key 4. Single results and day changes raise an
 * event once the state is written; the full-report methods raise none and leave that to their
 * caller.
 */
#include "economy/welfare/SignInProxy.h"

#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Welfare::Model {

using GameBase::MDebug;

thread_local SignInProxy* SignInProxy::instance = nullptr;

void SignInProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "SignInProxy must be singleton");
}

void SignInProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// Clearing first means a month without a row ends with no rewards rather than the previous
// month's. An empty set also makes the next report try the build again.
void SignInProxy::BuildRewards(uint32_t signMon) {
    SignInInfoDic.clear();
    std::shared_ptr<const SignInData> row = SignInData::GetSignInDataByDate(signMon);
    if (!row) {
        MDebug::LogWarning("sign-in month " + std::to_string(signMon) + " has no config/dailysign row");
        return;
    }
    for (uint32_t i = 0; i < row->signInRewards.size(); ++i)
        SignInInfoDic[i] = std::make_shared<SignInInfo>(row, i + 1);
}

void SignInProxy::UpdateSignInfoByServer(const std::vector<uint32_t>& signList, bool bSignToday,
                                         uint32_t signMon) {
    // A report of another month than the rewards held rebuilds them, so no month pays another's rewards.
    if (SignInInfoDic.empty() || DateID != signMon)
        BuildRewards(signMon);
    DateID = signMon;
    if (signList.size() > SignInInfoDic.size())
        return;
    // The key of the next sign-in as of this report: with 4 made it is 4, the fifth reward.
    // UpdateSignInfo does not move it, so after a sign-in is confirmed it still points at the
    // reward just signed.
    CurrIndex = static_cast<int32_t>(signList.size());
    CurrDayIsSign = bSignToday;
    for (uint32_t k = 0; k < signList.size(); ++k) {
        uint32_t state = signList[k];
        if (state > static_cast<uint32_t>(EsignInType::Vip)) {
            MDebug::LogWarning("sign-in state " + std::to_string(state) + " of day " + std::to_string(k + 1) +
                               " is unknown; taken as signed");
            state = static_cast<uint32_t>(EsignInType::Normal);
        }
        // The length check above guarantees that key k exists; otherwise the index operator would
        // insert a null entry and this call would crash.
        SignInInfoDic[k]->UpdateSignInInfo(static_cast<EsignInType>(state));
    }
}

void SignInProxy::UpdateSignInAndSupplementCount(uint32_t signCount, uint32_t compensation, uint32_t owe) {
    CurrMonthSignInCount = signCount;
    SignedSupplementCount = compensation;
    SignedCanSupplementCount = owe;
}

void SignInProxy::UpdateSignInfo(uint32_t day, EsignInDoType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t vip = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    for (auto& [key, info] : SignInInfoDic) {
        if (info->SignInID != day)
            continue;
        // A level of 0 means no double. With a double from level 3, a player at level 5 gets Vip
        // and one at level 2 gets Normal; without the game model the level counts as 0.
        const bool doubled = info->DoubleRewardVipLevel >= 1 && info->DoubleRewardVipLevel <= vip;
        info->UpdateSignInInfo(doubled ? EsignInType::Vip : EsignInType::Normal);
    }
    if (type == EsignInDoType::Supplement) {
        ++SignedSupplementCount;
        // The count is unsigned, so it is held at 0 instead of wrapping.
        if (SignedCanSupplementCount > 0)
            --SignedCanSupplementCount;
    } else if (type == EsignInDoType::SignIn) {
        CurrDayIsSign = true;
    }
    ++CurrMonthSignInCount;
    SignInfoChangeHandler.Invoke();
}

void SignInProxy::UpdatePrevSignInfo(uint32_t signDay) {
    // A signDay of 0 is sent straight to the not-found path, since 0 - 1 would wrap.
    auto it = signDay >= 1 ? SignInInfoDic.find(signDay - 1) : SignInInfoDic.end();
    if (it == SignInInfoDic.end()) {
        MDebug::LogWarning("VIP double of sign-in " + std::to_string(signDay) + ", which this month has not");
        return;
    }
    it.value()->UpdateSignInInfo(EsignInType::Vip);
    // Listeners receive the key, one less than the sign-in number.
    PrevSignInfoChangeHandler.Invoke(signDay - 1);
}

void SignInProxy::UpdateNewSignInfo(uint32_t monthSignValue) {
    NewSignInInfoList.clear();
    // Value 5 has bits 0 and 2 set, so days 1 and 3 are true. The list has 31 entries whatever the
    // month's length.
    for (uint32_t bit = 0; bit < 31; ++bit) NewSignInInfoList.push_back(((monthSignValue >> bit) & 1u) != 0);
}

void SignInProxy::DailyRefresh(const std::vector<uint32_t>& signList, uint32_t signMon) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const bool firstDay = game && UI::TimeUtil::IsFirstDayInMonth(game->ServerTime());
    if (firstDay) {
        CurrMonthSignInCount = 0;
        SignedSupplementCount = 0;
        SignedCanSupplementCount = 0;
        // Emptying the rewards forces a rebuild, so no signed mark survives into the new month
        // even if the month id is unchanged.
        SignInInfoDic.clear();
        UpdateSignInfoByServer(signList, false, signMon);
        MonthlyRefreshHandler.Invoke();
    } else {
        UpdateSignInfoByServer(signList, false, signMon);
        // The report returns early when its list is too long, before it touches today's flag, so
        // the flag is cleared here as well.
        CurrDayIsSign = false;
        DailyRefreshHandler.Invoke();
    }
}

// True when no further sign-in can be made up: either every reward of the month is taken or no
// make-up remains.
bool SignInProxy::IsFull() const {
    if (CurrMonthSignInCount == SignInInfoDic.size())
        return true;
    return SignedCanSupplementCount == 0;
}

}  // namespace Zel::Welfare::Model
