#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Zel::Rank::Controller {

// The leaderboards' server dialogue: asks for one ranking kind at a time. A singleton component of the start
// scene.
class RankController final : public Engine::Component {
    ZEL_COMPONENT(RankController)

public:
    static thread_local RankController* instance;
    static RankController* Instance() { return instance; }

    // Asks the server for the ranking of that kind (an ERankType value).
    void RequestRankData(int32_t type, bool forceRefresh);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::Rank::Controller
