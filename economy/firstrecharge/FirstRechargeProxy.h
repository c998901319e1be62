#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "protocol/proto/recharge.pb.h"

namespace Zel::FirstRecharge::Model {

// The continued first recharges as the server reports them: the steps by position, the current one, and
// what each camp's payments of that step bring. A singleton component of the start scene.
class FirstRechargeProxy final : public Engine::Component {
    ZEL_COMPONENT(FirstRechargeProxy)

public:
    static constexpr uint32_t WordContinuedType = 137010012;
    static constexpr const char* NewFirstRechargeViewPath =
        "ui/new_activity/new_first_recharge_activity_view";

    static thread_local FirstRechargeProxy* instance;
    static FirstRechargeProxy* Instance() { return instance; }

    // Stores the steps by position 1..n, the current step, the server time and the cd; raises
    // UpdateFirstRechargeIcon.
    void SetFirstChargeInfo(const Protocol::LOBBY2CLIENTContinueChargeNtf& msg);
    // The pay amounts of the current step; none without one.
    std::optional<std::vector<uint32_t>> GetChargeStalls() const;
    // The combo skill of a camp position (0..3) in the current step; 0 when there is none.
    uint32_t GetSkillNameByIndex(uint32_t campPosition) const;
    // The rewards of a camp position's payment row in the current step; none when either is missing.
    std::optional<std::vector<Game::GameResData>> GetRewardsByIndex(uint32_t campPosition,
                                                                    uint32_t row) const;
    // Word 137010012 for charge type 2, else "".
    std::string GetTypeName() const;

    Engine::Event<> UpdateFirstRechargeIcon;

    // Opens the new first-recharge activity view one frame later, after the other first-recharge screens.
    void StartOpenNewFirst();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Protocol::ClientContinueCharge* Current() const;
    Engine::Task openNewFirst();

    std::map<uint32_t, Protocol::ClientContinueCharge> m_steps;
    uint32_t m_current = 0;
    uint32_t m_serverTime = 0;
    uint32_t m_cd = 0;
};

}  // namespace Zel::FirstRecharge::Model
