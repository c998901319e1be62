#pragma once

#include <functional>
#include <string>

#include "game/EMapSubType.h"

namespace Zel::Battle::View {

// Why a lost battle of a mode was lost (the uncharted floor's win condition), shown by the result screen.
// Installed by the mode's controller while it runs; an empty one withdraws it.
class BattleLostReason {
public:
    using Text = std::function<std::string()>;
    static void Install(Game::EMapSubType type, Text reason);
    // Empty when the mode installed none.
    static std::string Of(Game::EMapSubType type);
};

}  // namespace Zel::Battle::View
