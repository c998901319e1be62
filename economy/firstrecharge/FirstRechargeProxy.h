#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/activity/ClientActivityPtr.h"
#include "economy/firstrecharge/FirstRechargeInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Zel::Protocol {
class LOBBY2CLIENTContinueChargeNtf;
}

namespace Zel::FirstRecharge::Model {

// The first recharges as the server reports them: the steps of the repeated one by position, the current
// step and its countdown, and which first-recharge pop-ups a "recharge" click opens. A singleton component
// of the game scene; the main screen reads it through the ReminderFeed.
class FirstRechargeProxy final : public Engine::Component {
    ZEL_COMPONENT(FirstRechargeProxy)

public:
    static constexpr uint32_t WordContinuedType = 137010012;
    static constexpr uint32_t FirstRechargeActivityType = 7;
    static constexpr uint32_t FirstRechargeFunction = 124;
    static constexpr const char* NewFirstRechargeViewPath =
        "ui/new_activity/new_first_recharge_activity_view";

    static thread_local FirstRechargeProxy* instance;
    static FirstRechargeProxy* Instance() { return instance; }

    // Step k of the notice replaces key k (earlier keys beyond the notice stay); the server time, the
    // current step and its remaining seconds are kept; raises UpdateFirstRechargeIcon.
    void SetFirstChargeInfo(const Protocol::LOBBY2CLIENTContinueChargeNtf& msg);
    // The pay amounts of the current step; none without one.
    std::optional<std::vector<uint32_t>> GetChargeStalls() const;
    // The combo skill of a camp position (0..3) in the current step; 0 when there is none.
    uint32_t GetSkillNameByIndex(uint32_t campPosition) const;
    // The rewards of a camp position's payment row in the current step; none when either is missing.
    std::optional<std::vector<Game::GameResData>> GetRewardsByIndex(uint32_t influenceIndex,
                                                                    uint32_t index) const;
    // Word 137010012 for charge type 2, else "".
    std::string GetTypeName() const;
    std::string GetFirstRechargeName() const;
    // A current step with time left.
    bool CanOpenFirstRecharge() const;
    // Seconds left of the current step, by the server clock.
    int64_t GetCdTime() const;
    EFirstRechargeTextType GetFirstRechargeTextType() const;
    // The first-recharge activity while its reward is not taken; none otherwise.
    Activity::Model::ClientActivityPtr GetFirstRechargeActivity() const;
    // The one-time first recharge shows until the first charge.
    bool CanShowFirstRechargeOnce() const;
    // Opens every first-recharge pop-up that applies (and the new first-recharge rewards one frame later);
    // true when one of the pop-ups opened, so the caller skips its own action.
    bool OpenFirstRechargeView();

    const FirstRechargeInfo* GetInfo(uint32_t key) const;
    size_t StepCount() const { return firstRechargeInfoDic.size(); }
    int64_t LastSetverTime() const { return lastSetverTime; }
    int64_t CdTimer() const { return cdTimer; }
    uint32_t CurIndex() const { return curIndex; }
    uint32_t FirstLogin() const { return firstLogin; }
    void FirstLogin(uint32_t value) { firstLogin = value; }

    // Raised after every continued-first-recharge notice, for the main screen's first-recharge button.
    Engine::Event<> UpdateFirstRechargeIcon;

    // Opens the new first-recharge activity view one frame later, after the other first-recharge screens.
    void StartOpenNewFirst();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const FirstRechargeInfo* Current() const { return GetInfo(curIndex); }
    Engine::Task openNewFirst();

    std::map<uint32_t, FirstRechargeInfo> firstRechargeInfoDic;
    int64_t lastSetverTime = 0;
    uint32_t firstLogin = 1;
    int64_t cdTimer = 0;
    uint32_t curIndex = 0;
};

}  // namespace Zel::FirstRecharge::Model
