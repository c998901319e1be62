/*
 * Holds the rules that turn a produce pair into what a row shows: which function a kind belongs
 * to, whether it can name a stage, whether the player's level and VIP level open it, and which
 * fixed line it gets. It also looks up stages, their remaining fights and their rewards through
 * the campaign singletons. The functions keep no state of their own, and an absent singleton or
 * row yields false, zero, null or an empty list.
 */
#include "items/tips/AccessWayRowParts.h"

#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapRewardData.h"
#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "items/tips/AccessWayData.h"

namespace Zel::AccessWay::View::RowParts {

using Game::FunctionType;

uint32_t FunctionIdOf(uint32_t kind) {
    return kind == Model::AccessWayData::Diff ? static_cast<uint32_t>(FunctionType::NormalCopymap) : kind;
}

namespace {

// The daily copy and its six kinds of stage.
bool IsDailyCopymapKind(FunctionType kind) {
    switch (kind) {
        case FunctionType::DailyCopymap:
        case FunctionType::DailyCopymapGold:
        case FunctionType::DailyCopymapExp:
        case FunctionType::DailyCopymapRefineStone:
        case FunctionType::DailyCopymapMGMaterial:
        case FunctionType::DailyCopymapTalentUpStarStone:
        case FunctionType::DailyCopymapBreakStone:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool IsStageKind(uint32_t kind) {
    switch (static_cast<FunctionType>(kind)) {
        case FunctionType::NormalCopymap:
        case FunctionType::Elite:
        case FunctionType::GodChallenge:
        case FunctionType::Epic:
        case FunctionType::Legend:
            return true;
        default:
            return IsDailyCopymapKind(static_cast<FunctionType>(kind));
    }
}

// Both limits are inclusive: with playerLevel 30 and vipLevel 0, a player of level 30 passes and
// one of level 29 does not.
bool OpenByLevelAndVip(const Game::FunctionData* row) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!row || !game)
        return false;
    return game->GetBaseRes(Game::EBaseResType::VipLevel) >= row->vipLevel &&
           game->GetBaseRes(Game::EBaseResType::Level) >= row->playerLevel;
}

// Diff is tested first, so it gets its word whatever the value is. For other kinds a non-zero
// value returns 0, which tells the caller to use the function's description: (Elite, 0) gives
// WordElite, (Elite, 205) gives 0.
uint32_t FixedContentWord(uint32_t kind, uint32_t value) {
    if (kind == Model::AccessWayData::Diff)
        return WordDiff;
    if (value != 0)
        return 0;
    // All daily kinds share one word, so they are handled before the switch.
    if (IsDailyCopymapKind(static_cast<FunctionType>(kind)))
        return WordDaily;
    switch (static_cast<FunctionType>(kind)) {
        case FunctionType::NormalCopymap:
            return WordNormalCopymap;
        case FunctionType::Elite:
            return WordElite;
        case FunctionType::GodChallenge:
            return WordGodChallenge;
        case FunctionType::Epic:
            return WordEpic;
        case FunctionType::Legend:
            return WordLegend;
        default:
            return 0;
    }
}

// Without a controller times stays 0, and without stage data daily stays 0, which callers read as
// having no limit to show.
StageTimes TimesOf(const MapNew::Model::MapInfo& stage) {
    StageTimes out;
    if (const auto* campaign = MapNew::Controller::MapController::Instance())
        out.times = campaign->GetDisplayCanChallengeTimes(stage);
    out.daily = stage.data ? stage.data->enterCount : 0;
    return out;
}

std::vector<Game::GameResData> GetCorrespondingRewardGoodsList(const MapNew::Model::MapInfo& stage) {
    if (!stage.data)
        return {};
    const auto reward = MapNew::Model::MapRewardData::GetMapRewardData(stage.data->mapRewardID);
    if (!reward)
        return {};
    // The FdRewardResData list is used while the stage has no stars, or at any star count for an
    // isolated map. If that list is empty, the normal drops are returned instead.
    if ((stage.m_uiStar == 0 || stage.IsIsolatedMap()) && !reward->FdRewardResData().empty())
        return reward->FdRewardResData();
    return reward->GetNormalDropResList();
}

// May return null, and callers also test the stage's data before reading it.
std::shared_ptr<MapNew::Model::MapInfo> StageOf(uint32_t mapId) {
    auto* maps = MapNew::Model::MapProxy::Instance();
    return maps ? maps->GetMapInfo(mapId, false) : nullptr;
}

}  // namespace Zel::AccessWay::View::RowParts
