/*
 * Answers the battle screens' questions about the campaign by passing them on to the map proxy,
 * the map controller, the map rows and the story controller. It keeps no state of its own: the
 * auto-advance flags are read from and written to the proxy. When the object behind an answer is
 * absent, the call gives false, 0, an empty list or nullopt, so a battle screen can run without a
 * campaign.
 */
#include "campaign/mapnew/MapBattleLinks.h"

#include <string>

#include "battle/MapData.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapRewardData.h"
#include "campaign/story/StoryController.h"
#include "framework/log/MDebug.h"

using GameBase::MDebug;

namespace Zel::MapNew::Model {

namespace {
MapProxy* Maps() {
    return MapProxy::instance;
}
Controller::MapController* MapCtl() {
    return Controller::MapController::Instance();
}

// The highest unlocked stage of the default track.
std::shared_ptr<MapInfo> AutoCarryStage() {
    MapProxy* maps = Maps();
    Controller::MapController* ctl = MapCtl();
    if (!maps || !ctl)
        return nullptr;
    // A stage returned from here proves that the controller existed, which TryEnterAutoCarryFight
    // relies on when it uses MapCtl() without another check.
    return maps->GetMapInfo(maps->GetMaxUnlockedMapId(ctl->DefaultMapType()), false);
}
}  // namespace

// Without a map proxy the flag reads as false, and the setter below drops its value.
bool MapBattleLinks::IsAutoCarry() {
    return Maps() && Maps()->isAutoCarry;
}
void MapBattleLinks::IsAutoCarry(bool value) {
    if (Maps())
        Maps()->isAutoCarry = value;
}
bool MapBattleLinks::IsUserClose() {
    return Maps() && Maps()->isUserClose;
}
void MapBattleLinks::IsUserClose(bool value) {
    if (Maps())
        Maps()->isUserClose = value;
}
bool MapBattleLinks::IsAutoUse() {
    return Maps() && Maps()->isAutoUse;
}
bool MapBattleLinks::NeedCheckTask() {
    return Maps() && Maps()->needCheckTask;
}
uint32_t MapBattleLinks::UnlockedEffChapterId() {
    return Maps() ? Maps()->UnlockedEffChapterId() : 0;
}

std::optional<Game::GameResData> MapBattleLinks::AutoCarryStageCost() {
    auto stage = AutoCarryStage();
    if (!stage || !stage->data)
        return std::nullopt;
    // Two kinds of nothing are kept apart: nullopt means there is no stage to go on to, while a
    // default resource means the stage exists but its row has no cost.
    return stage->data->tokenCostRes.value_or(Game::GameResData{});
}

// True says that the controller took the request. Whether an item could be eaten is settled in
// MapController::autoEat, which itself ends the auto-advance when none could.
bool MapBattleLinks::AutoEat(const Game::GameResData& cost) {
    Controller::MapController* ctl = MapCtl();
    if (!ctl)
        return false;
    ctl->autoEat(cost);
    return true;
}

bool MapBattleLinks::TryEnterAutoCarryFight() {
    auto stage = AutoCarryStage();
    if (!stage) {
        MDebug::Log("battle screens: no campaign stage to enter next");
        return false;
    }
    // True means that a challenge request was sent. On false the controller has already dealt with
    // the refusal, for example with a message or a purchase dialog.
    return MapCtl()->TryEnterFight(stage);
}

bool MapBattleLinks::OpenChapter(Game::EMapSubType type, uint32_t mapId) {
    Controller::MapController* ctl = MapCtl();
    if (!ctl)
        return false;
    auto row = MapData::GetMapData(mapId);
    // A map without a row passes chapter 0, which makes the controller pick its default chapter
    // for the track.
    ctl->OpenChapter(type, row ? row->chapterID : 0, mapId);
    Controller::MapController::ShowFoundWorldBoss();
    return true;
}

bool MapBattleLinks::ChallengeAgain(uint32_t mapId) {
    Controller::MapController* ctl = MapCtl();
    if (!ctl)
        return false;
    // A sweep count of 0 asks for a fight. The server's answer arrives later in the controller's
    // S2C_ChallengeRet.
    ctl->SendMsg_C2S_ChallengeReq(mapId, 0, Game::EBattleReqType::BATTLE, false);
    return true;
}

std::vector<Game::GameResData> MapBattleLinks::FirstClearRewards(uint32_t mapId) {
    auto map = MapData::GetMapData(mapId);
    auto rewards = map ? MapRewardData::GetMapRewardData(map->mapRewardID) : nullptr;
    if (!rewards) {
        MDebug::Log("battle screens: no first-clear reward row for map " + std::to_string(mapId));
        return {};
    }
    return rewards->FdRewardResData();
}

// nullopt means the stage is not known, while 0 is a known stage without stars, so callers must
// not merge the two.
std::optional<uint32_t> MapBattleLinks::MapStars(uint32_t mapId) {
    MapProxy* maps = Maps();
    std::shared_ptr<MapInfo> info = maps ? maps->GetMapInfo(mapId, false) : nullptr;
    if (!info)
        return std::nullopt;
    return info->m_uiStar;
}

std::optional<uint32_t> MapBattleLinks::CurrentBattleMapStars() {
    MapProxy* maps = Maps();
    std::shared_ptr<MapInfo> current = maps ? maps->CurrentBattleMapInfo() : nullptr;
    if (!current)
        return std::nullopt;
    return current->m_uiStar;
}

bool MapBattleLinks::ShowsFirstClearRewards(Game::EMapSubType type) {
    return MapNewUtil::ShouldShowFDRewardOnBattleEnd(type);
}

bool MapBattleLinks::FirstTimeStoryBattle(Game::EMapSubType type) {
    MapProxy* maps = Maps();
    std::shared_ptr<MapInfo> current = maps ? maps->CurrentBattleMapInfo() : nullptr;
    // Zero stars stand for a stage not yet won, so a story battle that is replayed after a win
    // gives false.
    return MapNewUtil::IsStoryBattle(type) && current && current->m_uiStar == 0;
}

bool MapBattleLinks::PlayStory(uint32_t storyId, std::function<void()> finish) {
    Story::StoryController* stories = Story::StoryController::Instance();
    // Without a story controller, finish is not called here, so on false the caller has to go on
    // by itself.
    if (!stories) {
        MDebug::LogWarning("battle: no story controller runs; story " + std::to_string(storyId) + " skipped");
        return false;
    }
    if (!stories->PlayStory(storyId, std::move(finish))) {
        MDebug::LogWarning("battle: story " + std::to_string(storyId) + " could not be shown");
        return false;
    }
    return true;
}

}  // namespace Zel::MapNew::Model
