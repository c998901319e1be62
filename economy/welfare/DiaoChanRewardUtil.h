#pragma once

namespace Zel::Welfare::Model {

// The welfare panel's red-dot checks; each reads the welfare model singleton (false without it). The main
// screen reads them through the ReminderFeed.
class DiaoChanRewardUtil {
public:
    // Offline experience not yet claimed with a non-zero amount on offer.
    static bool CheckOfflineExp();
    // Some missed activity is not yet retrieved.
    static bool CheckFindRes();
    // Some day up to the current seven-day gift day is not claimed.
    static bool CheckSevenDay();
    // Today is not signed, or a reached cumulative sign reward is not taken.
    static bool CheckNewSignIsNeedBeOpt();

    static void ProvideReminders();
    static void WithdrawReminders();
    // Tells the main screen that every check may have changed.
    static void NotifyChanged();
};

}  // namespace Zel::Welfare::Model
