#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::Map::Model {

// The formation's change delegates, which the formation panels and the main screen follow.
class MapProxy final : public Engine::Component {
    ZEL_COMPONENT(MapProxy)

public:
    using ChangeFormation = Engine::Event<const std::vector<uint32_t>&>;

    static thread_local MapProxy* instance;

    ChangeFormation Event_ChangeFormationHandler;
    ChangeFormation Event_ChangeSupportFormationHandler;
    Engine::Event<> Event_BuyActivityMapTimesSuccessHandler;
    // Declared for their listeners; nothing raises them.
    Engine::Event<> DailyRefreshHandler;
    Engine::Event<uint32_t, uint32_t> Event_GetChapterRewardSuccessHandler;
    Engine::Event<uint32_t> Event_ChallengeResHandler;
    Engine::Event<uint32_t, uint32_t> Event_ActivityNotifyHandler;
    Engine::Event<uint32_t> Event_ResetMapEvaluationHandler;

    void ChangeFormationSuccess(const std::vector<uint32_t>& listSortieHeroID);
    void ChangeSupportFormationSuccess(const std::vector<uint32_t>& listSupportHeroID);
    void BuyActivityMapTimesSuccess() { Event_BuyActivityMapTimesSuccessHandler.Invoke(); }
    void SetPlayerActivityInfo(uint32_t, uint32_t) {}

protected:
    // Answers the seat red dots (an open empty seat and a hero to fill it) for the main screen.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Map::Model
