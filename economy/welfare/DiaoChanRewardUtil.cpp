/*
 * Answers whether the welfare panel has something to collect and hands those answers to the
 * reminder feed. The checks read the model afresh at each call and store nothing; one table pairs
 * each with its feed name, and providing, withdrawing and notifying all walk that table.
 */
#include "economy/welfare/DiaoChanRewardUtil.h"

#include <algorithm>

#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/DiaoChanRewardTables.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Welfare::Model {

namespace R = UI::Reminder::DiaoChanRewardUtil;

namespace {
struct Check {
    const char* name;
    bool (*test)();
};
constexpr Check kChecks[] = {
    {R::CheckOfflineExp, &DiaoChanRewardUtil::CheckOfflineExp},
    {R::CheckFindRes, &DiaoChanRewardUtil::CheckFindRes},
    {R::CheckSevenDay, &DiaoChanRewardUtil::CheckSevenDay},
    {R::CheckNewSignIsNeedBeOpt, &DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt},
};
}  // namespace

bool DiaoChanRewardUtil::CheckOfflineExp() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    return p && p->offlineExpGetState == 0 &&
           std::any_of(p->ExpList().begin(), p->ExpList().end(), [](uint32_t exp) { return exp != 0; });
}

bool DiaoChanRewardUtil::CheckFindRes() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    return p && std::any_of(p->RetrieveStateList().begin(), p->RetrieveStateList().end(),
                            [](const DiaoChanRewardProxy::RetrieveStateInfo& s) { return s.state == 0; });
}

// Days count from 1, so a current day of 0 gives false at once. With day 3 current and days 1 and
// 3 claimed, day 2 makes it true.
bool DiaoChanRewardUtil::CheckSevenDay() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    if (!p)
        return false;
    for (uint32_t day = 1; day <= p->CurrDay(); ++day)
        if (!p->IsSevenDayGot(day))
            return true;
    return false;
}

bool DiaoChanRewardUtil::CheckNewSignIsNeedBeOpt() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    if (!p)
        return false;
    if (!p->TodayIsSigned())
        return true;
    const int signed_ = p->GetCurrntMonthSignedDayCount();
    // The 64-bit cast keeps the comparison signed; as uint32_t a negative count would turn huge.
    // With 10 signed days, an untaken row needing 7 answers true and one needing 15 is passed
    // over.
    for (const auto& [id, row] : NewSignRewardData::GetNewSignRewardDic())
        if (static_cast<int64_t>(row->times) <= signed_ && !p->IsSignRewardGot(row->times))
            return true;
    return false;
}

void DiaoChanRewardUtil::ProvideReminders() {
    // The lambda copies the function pointer, so it does not depend on the loop variable, and the
    // check runs only when the lambda is called.
    for (const Check& check : kChecks)
        UI::ReminderFeed::Get().Provide(check.name, [test = check.test] { return test() ? 1 : 0; });
}

void DiaoChanRewardUtil::WithdrawReminders() {
    for (const Check& check : kChecks) UI::ReminderFeed::Get().Withdraw(check.name);
}

void DiaoChanRewardUtil::NotifyChanged() {
    for (const Check& check : kChecks) UI::ReminderFeed::Get().Changed(check.name);
}

}  // namespace Zel::Welfare::Model
