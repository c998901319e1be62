#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GameResData.h"

namespace Zel::MapNew::Model {
class MapInfo;
}
namespace Zel::Game {
class FunctionData;
}

// What the two access-way rows share: the kind rules of a produce pair and a stage row's times.
namespace Zel::AccessWay::View::RowParts {

constexpr uint32_t WordNormalCopymap = 136000011;
constexpr uint32_t WordElite = 136000013;
constexpr uint32_t WordDaily = 136000012;
constexpr uint32_t WordGodChallenge = 136000030;
constexpr uint32_t WordEpic = 136000029;
constexpr uint32_t WordLegend = 136000033;
constexpr uint32_t WordDiff = 136000019;
constexpr uint32_t WordTimesLeft = 136000031;    // times, daily
constexpr uint32_t WordNoTimesLeft = 136000032;  // 0, daily
constexpr uint32_t WordNotOpen = 136000004;
constexpr uint32_t WordStageLocked = 136000016;

// 13 for the whole-campaign kind 10000, else the kind itself.
uint32_t FunctionIdOf(uint32_t kind);
bool IsStageKind(uint32_t kind);
// The level and VIP rule of the function row (both must hold); no row: closed.
bool OpenByLevelAndVip(const Game::FunctionData* row);
// The fixed content word of a kind whose value names no stage; 0 for the others.
uint32_t FixedContentWord(uint32_t kind, uint32_t value);

struct StageTimes {
    uint32_t times = 0;  // fights possible now
    uint32_t daily = 0;  // the stage's daily limit, 0 = none
};
StageTimes TimesOf(const MapNew::Model::MapInfo& stage);
std::shared_ptr<MapNew::Model::MapInfo> StageOf(uint32_t mapId);

}  // namespace Zel::AccessWay::View::RowParts
