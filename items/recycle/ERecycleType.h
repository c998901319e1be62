#pragma once

#include <cstdint>

namespace Zel::Game {

// The four kinds of recycling; they also name the four parts of the recycle screen.
enum class ERecycleType : uint32_t {
    Null = 0,
    EquipNew = 1,
    HeroAndRecruitToken = 2,
    HeroRebirth = 3,
    EquipNewRebirth = 4,
};

inline constexpr ERecycleType AllRecycleTypes[] = {ERecycleType::Null, ERecycleType::EquipNew,
                                                   ERecycleType::HeroAndRecruitToken,
                                                   ERecycleType::HeroRebirth, ERecycleType::EquipNewRebirth};

// The number of slots of a kind's part: 5 for the decompositions, 1 for the rebirths, none for Null.
constexpr uint32_t RecycleSlotCount(ERecycleType type) {
    switch (type) {
        case ERecycleType::EquipNew:
        case ERecycleType::HeroAndRecruitToken:
            return 5;
        case ERecycleType::HeroRebirth:
        case ERecycleType::EquipNewRebirth:
            return 1;
        case ERecycleType::Null:
            break;
    }
    return 0;
}

}  // namespace Zel::Game
