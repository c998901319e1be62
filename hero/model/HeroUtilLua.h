#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/PropertyData.h"

namespace GameBase::Core {
class LuaInterpreter;
}

namespace Zel::Hero::Model {

class HeroInfo;

// The parts of the hero model that the formula scripts see: the bound types HeroInfo, HeroData and
// PropertyData (with PropertyData.New()) and the static table HeroUtilLua.
class HeroUtilLua {
public:
    // The summed costume-collection bonus of the heroes whose costume is active: {value set, percent set}.
    static std::array<Game::PropertyData, 2> GetFashionTotalCollectProperData(
        const std::vector<std::shared_ptr<HeroInfo>>& heroes);

    // Registers the bound types with the interpreter once.
    static void Register(GameBase::Core::LuaInterpreter& interpreter);
    // Registers them with this thread's interpreter when it exists and lacks them.
    static void EnsureRegistered();
};

}  // namespace Zel::Hero::Model
