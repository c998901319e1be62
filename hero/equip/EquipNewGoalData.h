#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// Master kinds: 1 equipment strengthen, 2 equipment refine, 3 treasure strengthen, 4 treasure refine,
// 5 equipment quality, 6 treasure quality.
enum class EEquipNewGoalType : uint32_t {
    Null = 0,
    EquipStreng = 1,
    EquipRefine = 2,
    TreasureStreng = 3,
    TreasureRefine = 4,
    EquipQuality = 5,
    TreasureQuality = 6,
};

// A row of "config/equipgoal": one master level of a kind.
class EquipNewGoalData {
public:
    static constexpr const char* PATH = "config/equipgoal";
    static constexpr const char* KEY = "GoalID";

    // The rows of one kind in table order; empty when the kind has none.
    static const std::vector<std::shared_ptr<const EquipNewGoalData>>& GetGoalDataList(
        EEquipNewGoalType type);
    static std::shared_ptr<const EquipNewGoalData> GetEquipNewGoalDataDicByID(uint32_t id);
    static const Game::CSVBindings<EquipNewGoalData>& Bindings();

    uint32_t goalID = 0;                                   // GoalID
    EEquipNewGoalType goalType = EEquipNewGoalType::Null;  // GoalType
    uint32_t goalLevel = 0;                                // GoalLevel
    uint32_t goalVal = 0;                                  // GoalVal
    Game::PropertyData goalPropertyAdd;                    // GoalproVal
    Game::PropertyData goalPropertyPercent;                // GoalproPer
};

}  // namespace Zel::Hero::Model
