/*
 * Holds the welfare state last reported by the server and answers questions about it. Notices
 * replace a part of that state, while reward replies amend it and then raise an event with the
 * parsed rewards. Both store before they call NotifyChanged, so whoever reads back at that moment
 * sees the new values. The calendar queries draw on GameProxy and SignInProxy and fall back to a
 * fixed answer when the one they need is absent.
 */
#include "economy/welfare/DiaoChanRewardProxy.h"

#include <algorithm>

#include "economy/welfare/DiaoChanRewardUtil.h"
#include "economy/welfare/SignInProxy.h"
#include "framework/lang/Language.h"
#include "game/EPrizeType.h"
#include "game/ERefershType.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "protocol/proto/recharge.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Welfare::Model {

thread_local DiaoChanRewardProxy* DiaoChanRewardProxy::instance = nullptr;

void DiaoChanRewardProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "DiaoChanRewardProxy must be singleton");
    DiaoChanRewardUtil::ProvideReminders();
}

void DiaoChanRewardProxy::OnDestroy() {
    // A component that does not hold the slot leaves the reminders alone, so destroying a
    // duplicate cannot withdraw those of the live model. The test reads instance and so has to
    // come before the release.
    if (instance == this)
        DiaoChanRewardUtil::WithdrawReminders();
    Engine::ReleaseSingleton(instance, this);
}

namespace {
constexpr uint32_t kSevenDays = 7;
constexpr uint32_t kNoMakeUpLeftWord = 139700212;

Game::GameProxy* Player() {
    return Game::GameProxy::Instance();
}

// The server date's day of month; 0 without the player state.
int DayOfMonth() {
    Game::GameProxy* game = Player();
    return game ? game->ServerTime().tm_mday : 0;
}
}  // namespace

void DiaoChanRewardProxy::GetOfflineExp(uint32_t state, const Sources& sources) {
    offlineExpGetState = state;
    DiaoChanRewardUtil::NotifyChanged();
    getOfflineExpHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&sources), state);
}

void DiaoChanRewardProxy::GetRetrieveReward(const std::vector<RetrieveStateInfo>& states,
                                            const Sources& sources) {
    // Only activities already stored are changed; an unknown one is ignored. With {1, 0} and {2,
    // 0} stored, a reply of {2, 1} and {5, 1} leaves {1, 0} and {2, 1}. If the reply names an
    // activity twice, the break makes its first entry win.
    for (RetrieveStateInfo& stored : _retrieveStateList)
        for (const RetrieveStateInfo& entry : states)
            if (entry.retrieveActivity == stored.retrieveActivity) {
                stored.state = entry.state;
                break;
            }
    DiaoChanRewardUtil::NotifyChanged();
    getFindResHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&sources));
}

void DiaoChanRewardProxy::GetSevenGifts(uint32_t dayID, const Sources& sources) {
    // Keeps a repeated reply from adding the day twice: with 1 and 2 taken, a reply for 3 gives 1,
    // 2, 3 and a second one adds nothing. The event is raised either way.
    if (std::find(_gotRewardDayList.begin(), _gotRewardDayList.end(), dayID) == _gotRewardDayList.end())
        _gotRewardDayList.push_back(dayID);
    DiaoChanRewardUtil::NotifyChanged();
    getSevenRewardHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&sources));
}

void DiaoChanRewardProxy::InitOfflineExpState(uint32_t acctime, const std::vector<uint32_t>& exp,
                                              uint32_t state) {
    offlineTime = acctime;
    _expList = exp;
    offlineExpGetState = state;
    DiaoChanRewardUtil::NotifyChanged();
}

void DiaoChanRewardProxy::InitSevenDay(uint32_t today, const std::vector<uint32_t>& gotList) {
    // Days past the seventh count as the seventh, so a report of 9 is stored as 7.
    _currDay = std::min(today, kSevenDays);
    _gotRewardDayList = gotList;
    DiaoChanRewardUtil::NotifyChanged();
}

void DiaoChanRewardProxy::ResFindStateNtf(const std::vector<RetrieveStateInfo>& states) {
    _retrieveStateList = states;
    DiaoChanRewardUtil::NotifyChanged();
}

void DiaoChanRewardProxy::SetOnlineInfo(uint32_t onlineTime, const std::vector<uint32_t>& rewardIDList,
                                        uint32_t yesterdayCoin) {
    SetOnlineTime(onlineTime);
    _getRewardIDList = rewardIDList;
    _totalCoin = yesterdayCoin;
}

void DiaoChanRewardProxy::SetOnlineTime(uint32_t) {
    Game::GameProxy* game = Player();
    _timestamp = game ? game->ServerTimeTicksSEC() : 0;
}

int64_t DiaoChanRewardProxy::GetOnlineTime() const {
    Game::GameProxy* game = Player();
    return (game ? game->ServerTimeTicksSEC() : 0) - _timestamp;
}

uint32_t DiaoChanRewardProxy::CurrDay() const {
    return std::min(_currDay, kSevenDays);
}

bool DiaoChanRewardProxy::IsSevenDayGot(uint32_t day) const {
    return std::find(_gotRewardDayList.begin(), _gotRewardDayList.end(), day) != _gotRewardDayList.end();
}

bool DiaoChanRewardProxy::IsSignRewardGot(uint32_t signCnt) const {
    Game::GameProxy* game = Player();
    const std::vector<Protocol::PrizeInfo>* prizes =
        game ? game->GetPrizeInfo(Game::EPrizeType::NewSignReward) : nullptr;
    if (!prizes)
        return false;
    for (const Protocol::PrizeInfo& prize : *prizes)
        if (static_cast<int64_t>(prize.value()) == static_cast<int64_t>(signCnt))
            return prize.got() == 1;
    return false;
}

int DiaoChanRewardProxy::GetCurrntMonthSignedDayCount() const {
    const SignInProxy* sign = SignInProxy::Instance();
    return sign ? static_cast<int>(
                      std::count(sign->NewSignInInfoList.begin(), sign->NewSignInInfoList.end(), true))
                : 0;
}

bool DiaoChanRewardProxy::TodayIsSigned() const {
    const int day = DayOfMonth();
    const SignInProxy* sign = SignInProxy::Instance();
    // Without enough data the day counts as signed. Index 0 is the 1st of the month: on the 5th
    // the list must have at least 5 entries, and entry 4 is read.
    if (day <= 0 || !sign || sign->NewSignInInfoList.size() < static_cast<size_t>(day))
        return true;
    return sign->NewSignInInfoList[static_cast<size_t>(day - 1)];
}

bool DiaoChanRewardProxy::IsCanPrivilegedSign(bool isUSeWarning) const {
    Game::GameProxy* game = Player();
    // The limit is the number of earlier days in the month, whether signed or not. On the 10th it
    // is 9, so with 8 used another is allowed and with 9 it is refused; on the 1st it is 0.
    const int64_t used = game ? game->GetRefreshCount(Game::ERefershType::MonthSignInFill) : 0;
    if (game && used < DayOfMonth() - 1)
        return true;
    if (isUSeWarning)
        UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(kNoMakeUpLeftWord));
    return false;
}

uint32_t DiaoChanRewardProxy::GetPrivilegedSignCost() const {
    // Passing false keeps a mere price query from showing the warning. A true result also proves
    // that the player state exists, which is why Player() is dereferenced below without a test.
    if (!IsCanPrivilegedSign(false))
        return 0;
    const uint32_t used = Player()->GetRefreshCount(Game::ERefershType::MonthSignInFill);
    return Game::RefreshData::GetrefreshValueArrByIndex(Game::ERefershType::MonthSignInFill, used);
}

}  // namespace Zel::Welfare::Model
