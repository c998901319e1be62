#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Hook.h"

namespace Zel::Game {
class GameProxy;
}
namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Recycle {

// Rules of recycling: the recycle red point and which heroes may be decomposed or reborn.
class RecycleUtil {
public:
    using HeroPtr = std::shared_ptr<::Zel::Hero::Model::HeroInfo>;

    // An owned recruit token of quality Green or Blue.
    static bool CheckRecycleReminder();
    // Heroes in neither formation, not a main hero and not on a patrol (in the given order).
    static std::vector<HeroPtr> GetTargetHeroInfoList(const std::vector<HeroPtr>& heroes);
    // Whether a hero (config id) is away on a territory patrol; the territory installs it while its model
    // lives (none: nobody patrols).
    ZEL_HOOK static thread_local std::function<bool(uint32_t heroId)> heroIsPatroling;
    // Grown heroes (strengthened, level 2 or more, upgraded old equipment or wings), not a main hero.
    static std::vector<HeroPtr> GetRebirthHeroInfoList(const std::vector<HeroPtr>& heroes);
    static bool IsStrengthenEquip(const ::Zel::Hero::Model::HeroInfo* hero);

    // The red-point query of the main screen.
    static void Install();
    static void Uninstall();
    // The recycle screen and the equipment catalogue as function windows.
    static void RegisterWindows(Game::GameProxy& game);
    static void RemoveWindows(Game::GameProxy& game);
};

}  // namespace Zel::Recycle
