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
    using ChangeSupportFormation = Engine::Event<const std::vector<uint32_t>&>;
    using BuyActivityMapTimesSuccessHandler = Engine::Event<>;
    using GetChapterRewardSuccessHandler = Engine::Event<uint32_t, uint32_t>;
    using ChallengeResHandler = Engine::Event<uint32_t>;
    using ActivityNotify = Engine::Event<uint32_t, uint32_t>;
    using ResetMapEvaluationTimesHandler = Engine::Event<uint32_t>;

    static thread_local MapProxy* instance;

    ChangeFormation Event_ChangeFormationHandler;
    ChangeSupportFormation Event_ChangeSupportFormationHandler;
    BuyActivityMapTimesSuccessHandler Event_BuyActivityMapTimesSuccessHandler;
    // Declared for their listeners; nothing raises them.
    Engine::Event<> DailyRefreshHandler;
    GetChapterRewardSuccessHandler Event_GetChapterRewardSuccessHandler;
    ChallengeResHandler Event_ChallengeResHandler;
    ActivityNotify Event_ActivityNotifyHandler;
    ResetMapEvaluationTimesHandler Event_ResetMapEvaluationHandler;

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
