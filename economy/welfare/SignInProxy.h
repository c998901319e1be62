#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/welfare/EsignInDoType.h"
#include "economy/welfare/SignInInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::Welfare::Model {

// The month's sign-in state as the server reports it: one SignInInfo per reward of the month's row (key =
// sign-in number − 1), today's flag, the month's counts, and the 31 day flags of the welfare panel's
// calendar sign. A singleton component of the start scene.
class SignInProxy final : public Engine::Component {
    ZEL_COMPONENT(SignInProxy)

public:
    static thread_local SignInProxy* instance;
    static SignInProxy* Instance() { return instance; }

    tsl::ordered_map<uint32_t, std::shared_ptr<SignInInfo>> SignInInfoDic;
    uint32_t DateID = 0;
    bool CurrDayIsSign = false;
    uint32_t CurrMonthSignInCount = 0;
    uint32_t SignedSupplementCount = 0;
    uint32_t SignedCanSupplementCount = 0;
    int32_t CurrIndex = 0;
    std::vector<bool> NewSignInInfoList;

    Engine::Event<> SignInfoChangeHandler;
    Engine::Event<uint32_t> PrevSignInfoChangeHandler;
    Engine::Event<> DailyRefreshHandler;
    Engine::Event<> MonthlyRefreshHandler;

    // The month's state from the server. The rewards are built from the month's row when none are held or
    // when the server names another month; a list longer than the month's rewards leaves the states alone.
    void UpdateSignInfoByServer(const std::vector<uint32_t>& signList, bool bSignToday, uint32_t signMon);
    void UpdateSignInAndSupplementCount(uint32_t signCount, uint32_t compensation, uint32_t owe);
    // Marks the sign-in `day` (from 1) done: Vip when its double is reached at the player's VIP level.
    void UpdateSignInfo(uint32_t day, EsignInDoType type);
    // The double of sign-in `signDay` (from 1) was taken.
    void UpdatePrevSignInfo(uint32_t signDay);
    // Bits 0 to 30 of the month's calendar value, one flag a day.
    void UpdateNewSignInfo(uint32_t monthSignValue);
    // The day change: a new month starts afresh, another day only clears today's flag.
    void DailyRefresh(const std::vector<uint32_t>& signList, uint32_t signMon);
    bool IsFull() const;
    // The flag of day d (from 1) of the calendar sign; false outside the month.
    bool IsNewSignDay(uint32_t day) const {
        return day >= 1 && day <= NewSignInInfoList.size() && NewSignInInfoList[day - 1];
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildRewards(uint32_t signMon);
};

}  // namespace Zel::Welfare::Model
