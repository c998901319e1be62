#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "economy/lottery/LotteryTypes.h"
#include "engine/Component.h"
#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"

namespace Observers {
class INotification;
}
namespace Zel::Protocol {
class LOBBY2CLIENT_OpenBox_Ret;
}

namespace Zel::Lottery::Controller {

// The recruitment controller: sends the box-info, draw, astrology-hero and lucky-user requests, answers their
// replies into the recruitment model, remembers the draw kind in flight and keeps the next-rare counters.
class LotteryController final : public Engine::Component {
    ZEL_COMPONENT(LotteryController)

public:
    using eLotteryTypeEx = Model::eLotteryTypeEx;
    static constexpr uint32_t RetRecharge = 5;
    static constexpr uint32_t WordNoCopperToken = 100;
    static constexpr uint32_t WordRechargePrompt = 136000008;
    static constexpr uint32_t WordRechargeButton = 10610003;
    static constexpr uint32_t WordLuckShort = 139003004;
    static constexpr const char* LOTTERY_ASTROLOGY_VIEW = "ui/lottery/lottery_astrology_view";

    static thread_local LotteryController* instance;
    static LotteryController* Instance() { return instance; }
    // The ghost screens install how a ghost draw's reply is shown; without them it is logged and dropped.
    ZEL_HOOK static thread_local std::function<void(const Protocol::LOBBY2CLIENT_OpenBox_Ret&)>
        openGhostRewardView;

    eLotteryTypeEx TypeEx() const { return _typeEx; }
    void TypeEx(eLotteryTypeEx value) { _typeEx = value; }
    uint32_t NextRareRemainCount() const { return _nextRareRemainCount; }
    bool IsCreateDay() const { return _isCreateDay; }
    uint32_t NextRareEquipRemainCount() const { return _nextRareEquipRemainCount; }
    uint32_t NextRareGhostRemainCount() const { return _nextRareGhostRemainCount; }
    void UpdateNextRareRemainCount(uint32_t count, bool isCreateDay) {
        _nextRareRemainCount = count;
        _isCreateDay = isCreateDay;
    }
    void UpdateNextRareEquipRemainCount(uint32_t count) { _nextRareEquipRemainCount = count; }
    void UpdateNextRareGhostRemainCount(uint32_t count) { _nextRareGhostRemainCount = count; }

    // The recruitment's box state; the main screen asks for it each time it starts.
    void C2SGetOpenBoxInfo();
    void C2SGetLuckerUserList();
    // Starts a draw of a family (eLotteryType) from its one (1) or ten (2) button; false when nothing is
    // sent.
    bool C2SOpenBox(int32_t type, int32_t state);
    void SendOneCall(int32_t type);
    void SendTenCall(int32_t type);
    bool CanGetRewardHero(uint32_t heroID);
    bool CheckResValue();

    bool GetOpenBoxInfoRet(Observers::INotification* n);
    bool SupremeHotBoxNtf(Observers::INotification* n);
    bool OpenBoxRet(Observers::INotification* n);
    bool GetAstrologyHeroRet(Observers::INotification* n);
    bool GetHireHeroListRet(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<LotteryController>;
    static const std::vector<Route>& Routes();

    Observers::RouteTable m_routes;
    eLotteryTypeEx _typeEx = eLotteryTypeEx::BOX_TYPE_INVALID;
    uint32_t _nextRareRemainCount = 0;
    bool _isCreateDay = false;
    uint32_t _nextRareEquipRemainCount = 0;
    uint32_t _nextRareGhostRemainCount = 0;
    // The recharge prompt's confirm, made once and reused by every prompt.
    std::function<void()> m_rechargeConfirm;
};

// Adds the recruitment model (unless the activities added it already) and the controller to the start
// scene's persistent root.
void AddLotteryComponents(Engine::SceneObject* root);

}  // namespace Zel::Lottery::Controller
