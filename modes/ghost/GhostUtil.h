#pragma once

#include <cstdint>
#include <string>

#include "game/EItemUseRestrict.h"
#include "game/PropertyData.h"
#include "modes/ghost/GhostZhentuData.h"

namespace Zel::Ghost {

// The ghost mode's rules over its tables, the player state and the ghost model: diagram conditions and their
// texts, the attribute bonus of the activated diagrams and whether the next achievement can be activated.
class GhostUtil {
public:
    static constexpr uint32_t WordLevel = 13921003, WordFighting = 10140047, WordVip = 10140048,
                              WordGender = 10140049, WordMale = 10140060, WordFemale = 10140061,
                              WordZhenTu = 13921004;

    // Checks the conditions in cell order up to the first that fails. isUse: all hold; restricContent: the
    // texts of the conditions up to the one that decided; restrict: that condition's kind. Kinds other than
    // level, power, VIP, gender and diagram count are skipped.
    static void CheckRestric(const Model::RestrictDic* restrictDic, bool& isUse, std::string& restricContent,
                             Game::EItemUseRestrict& restrict, uint32_t zhenTuActiveCount,
                             uint32_t zhenTuChapterIndex);
    // The texts of a diagram's chapter conditions, each followed by "\n".
    static std::string GetRestricDesc(const Model::GhostZhentuData* zhenTuData);
    static void CheckItemRestric(const Model::GhostZhentuData* ghostZhentuData, bool& isUse,
                                 std::string& restricContent, Game::EItemUseRestrict& restrict);
    // The bonus of every activated diagram.
    static void GetGhostDiagramProperty(Game::PropertyData& add, Game::PropertyData& percent);
    // The diagram bonus plus the highest activated achievement's sets: what every hero gets.
    static void GetGhostBonus(Game::PropertyData& add, Game::PropertyData& percent);
    static bool CheckAchievement();
};

}  // namespace Zel::Ghost
