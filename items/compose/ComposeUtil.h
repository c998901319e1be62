#pragma once

#include <cstdint>
#include <functional>

#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Zel::Compose {

namespace Model {
class ComposeData;
}

// Whether a recipe is offered, affordable and how many times; the compose function's red point.
class ComposeUtil {
public:
    // The highest crusade level reached, installed by the crusade feature; 0 while none is installed.
    ZEL_HOOK static thread_local std::function<uint32_t()> crusadeMaxLevel;

    static bool CheckComposeLimit(const Model::ComposeData* row);
    static bool CheckIsShowCompose(const Model::ComposeData* row);
    static bool CheckComposeItemRestric(const Model::ComposeData* row);
    static uint32_t MaxComposeCount(const Model::ComposeData* row);
    static bool CheckComposeRestric();
    // What the player holds of a cost entry: unworn, unworked pieces for equipment, else the owned count
    // with hero souls.
    static uint64_t OwnedCost(const Game::GameResData& cost);

    // The red-point query of the main screen.
    static void Install();
    static void Uninstall();
};

}  // namespace Zel::Compose
