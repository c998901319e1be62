#pragma once

#include <cstdint>
#include <string>

#include "game/EActivityType.h"

namespace Zel::Activity::Model {

// One tab button of the activity window.
struct ActivityToggleInfo {
    uint32_t nameWordsID = 0;
    std::string iconName;
    Game::EActivityType activityType = Game::EActivityType::Null;
};

}  // namespace Zel::Activity::Model
