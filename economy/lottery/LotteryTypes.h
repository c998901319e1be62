#pragma once

#include <cstdint>

namespace Zel::Lottery::Model {

// The draw family.
enum class eLotteryType : int32_t { Easy = 0, Normal = 1, Invalid = 3, Astrology = 4, Ghost = 5 };

// The cooldown slot of a family.
enum class eRecoverTime : int32_t { Easy = 0, Normal = 1, Astrology = 2, Ghost = 3 };

// The draw kind; its value is the box type on the wire (15 is never sent, 14 means no draw pending).
enum class eLotteryTypeEx : uint32_t {
    BOX_TYPE_CopperFree = 1,
    BOX_TYPE_CopperOnce = 2,
    BOX_TYPE_CopperTen = 3,
    BOX_TYPE_DiamondFree = 4,
    BOX_TYPE_DiamondOnce = 5,
    BOX_TYPE_DiamondTen = 6,
    BOX_TYPE_AstrologyFree = 7,
    BOX_TYPE_AstrologyOne = 8,
    BOX_TYPE_AstrologyTen = 9,
    BOX_TYPE_GhostFree = 10,
    BOX_TYPE_GhostOne = 11,
    BOX_TYPE_GhostFive = 12,
    BOX_TYPE_INVALID = 14,
    BOX_TYPE_GODHEROCARD = 15,
};

// Which button of a draw family: the one-draw or the ten-draw.
enum class eLotteryNormalType : int32_t { Easy = 0, One = 1, Ten = 2 };

}  // namespace Zel::Lottery::Model
