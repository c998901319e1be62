#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
class LOBBY2CLIENT_CharBaseInfoUpdate;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}  // namespace Zel::Protocol

namespace Zel::Crusade::Controller {

// The expedition's server dialogue: the page of opponents, the battles of sub-type Expedition and their
// results, resets and sweeps. A singleton component of the start scene.
class CrusadeController final : public Engine::Component {
    ZEL_COMPONENT(CrusadeController)

public:
    static thread_local CrusadeController* instance;
    static CrusadeController* Instance() { return instance; }

    static constexpr const char* CrusadeViewPath = "ui/crusade/crusade_view";
    static constexpr const char* ClearMapViewPath = "ui/crusade/crusade_clear_map_view";
    static constexpr uint32_t WordNoFormation = 10170055;
    static constexpr uint32_t WordBagFullEquip = 87;
    static constexpr uint32_t WordBagFullItem = 88;
    static constexpr uint32_t WordFewHeroes = 10510030;
    static constexpr uint32_t WordConfirm = 10010001;
    static constexpr uint32_t WordCancel = 10010002;
    static constexpr uint32_t WordNothingToSweep = 106;

    Engine::Event<> refreshStagesDelegate;
    // A battle reply for a level not on the page ended the automatic fight: the crusade screen drops its
    // mask.
    Engine::Event<> masksHiddenHandler;

    // The automatic fight chain runs (kept where the battle result screen reads it).
    static bool AutoCrusadeFight();
    static void AutoCrusadeFight(bool value);

    // --- requests
    void DoGetRobotList();
    // The checks before a battle; false when it was refused or waits for the player's confirm.
    bool StartCrusadeBattle(bool autoCrusade);
    void StartCrusadeBattleReal();
    void DoCrusadeResult(uint32_t chapterID, bool isWin, bool isSweep, uint32_t isSkip);
    // Sweeps every remaining level; false (nothing sent) when no level was ever cleared.
    bool DoCrusadeAllResult();
    void DoResetCrusadeInfo();

    bool LOBBY2CLIENT_ResetExpedition_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ExpeditionResult_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetExpeditionRobot_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetExpeditionBattlePlayer_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ExpeditionResultSweep_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<CrusadeController>;
    static const std::vector<Route>& Routes();
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& info);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& ntf);
    void OnBaseInfo(const Protocol::LOBBY2CLIENT_CharBaseInfoUpdate&, uint32_t, uint32_t);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Crusade::Controller
