/*
 * Gives the battle screens one object through which they reach the combo director and the
 * campaign's proxy and controller, any of which may be absent. Get hands out the calling thread's
 * object, and Set replaces it. The calls look the live instance up anew each time and pass the
 * work on. If it is absent they fall back on a stored flag, a neutral value or a log line, so a
 * screen needs no null checks of its own. The auto-advance calls share one stage lookup, which
 * ties the cost asked for to the stage entered.
 */
#include "battle/view/BattleScreenLinks.h"

#include "battle/combo/BattleComboController.h"
#include "battle/model/BattleProxy.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/map/MapController.h"
#include "campaign/map/MapData.h"
#include "campaign/map/MapInfo.h"
#include "campaign/map/MapProxy.h"
#include "campaign/map/MapRewardData.h"
#include "framework/log/MDebug.h"

using GameBase::MDebug;

namespace Zel::Battle::View {

namespace {
// Returned by reference so that Get can fill the pointer and Set can replace it. Being
// thread_local, links set on one thread are not seen on another.
std::shared_ptr<BattleScreenLinks>& Slot() {
    static thread_local std::shared_ptr<BattleScreenLinks> links;
    return links;
}
}  // namespace

// The reference lasts only while something owns the object: a later Set on this thread drops the
// slot's share, so fetch it again rather than keep it. After Set with a null pointer the next call
// makes a default object.
BattleScreenLinks& BattleScreenLinks::Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<BattleScreenLinks>();
    return *slot;
}

void BattleScreenLinks::Set(std::shared_ptr<BattleScreenLinks> links) { Slot() = std::move(links); }

namespace {
Controller::BattleComboController* Director() { return Controller::BattleComboController::instance; }
}  // namespace

// A living director's value wins over the stored one. Set true here, then let the director's own
// field turn false: this reads false while the director lives and true once it is gone. Nothing
// here copies the stored value into a director that appears later.
bool BattleScreenLinks::AutoReleaseMySkill() { return Director() ? Director()->autoReleaseMySkill : m_autoRelease; }
void BattleScreenLinks::AutoReleaseMySkill(bool value) {
    m_autoRelease = value;
    if (Director()) Director()->autoReleaseMySkill = value;
}
bool BattleScreenLinks::ShowComboAni() { return Director() ? Director()->showComboAni : m_showComboAni; }
void BattleScreenLinks::ShowComboAni(bool value) {
    m_showComboAni = value;
    if (Director()) Director()->showComboAni = value;
}

void BattleScreenLinks::PlayStrongSkill(const std::vector<std::shared_ptr<Model::BattleSoldierInfo>>& heroes) {
    if (Controller::BattleComboController* director = Director()) {
        director->PlayStrongSkill(heroes);
        return;
    }
    // Without the director each picked hero starts its own ultimate.
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    if (!battle) return;
    for (const auto& info : heroes) {
        // An id of 0 means the hero has no ultimate to start.
        if (!info || info->daZhaoId == 0) continue;
        // Soldiers are matched by their info pointer, not by hero id, and the loop does not stop
        // at the first match.
        for (Soldier::SoldierInstance* s : battle->MySoldierList())
            if (s && s->BattleSoldierInfo() == info)
                s->PlayStrongSkill(info->daZhaoId, info->GetLevelBySkillId(info->daZhaoId),
                                   Soldier::EStrongSkillType::DaZhao);
    }
}

namespace {
MapNew::Model::MapProxy* Maps() { return MapNew::Model::MapProxy::instance; }
MapNew::Controller::MapController* MapCtl() { return MapNew::Controller::MapController::Instance(); }

// The highest unlocked stage of the default track.
std::shared_ptr<MapNew::Model::MapInfo> AutoCarryStage() {
    MapNew::Model::MapProxy* maps = Maps();
    MapNew::Controller::MapController* ctl = MapCtl();
    if (!maps || !ctl) return nullptr;
    return maps->GetMapInfo(maps->GetMaxUnlockedMapId(ctl->DefaultMapType()), false);
}
}  // namespace

// Works as the director's flags do, with the map proxy as the live holder and the member as
// fallback.
bool BattleScreenLinks::IsAutoCarry() { return Maps() ? Maps()->isAutoCarry : m_autoCarry; }
void BattleScreenLinks::IsAutoCarry(bool value) {
    m_autoCarry = value;
    if (Maps()) Maps()->isAutoCarry = value;
}
bool BattleScreenLinks::IsUserClose() { return Maps() ? Maps()->isUserClose : m_userClose; }
void BattleScreenLinks::IsUserClose(bool value) {
    m_userClose = value;
    if (Maps()) Maps()->isUserClose = value;
}
bool BattleScreenLinks::IsAutoUse() { return Maps() && Maps()->isAutoUse; }
bool BattleScreenLinks::NeedCheckTask() { return Maps() && Maps()->needCheckTask; }
uint32_t BattleScreenLinks::UnlockedEffChapterId() { return Maps() ? Maps()->UnlockedEffChapterId() : 0; }

// An empty optional means there is no stage to advance to, while an empty cost means the stage
// exists and its row names no cost. Callers must keep the two apart.
std::optional<Game::GameResData> BattleScreenLinks::AutoCarryStageCost() {
    auto stage = AutoCarryStage();
    if (!stage || !stage->data) return std::nullopt;
    return stage->data->tokenCostRes.value_or(Game::GameResData{});
}

void BattleScreenLinks::AutoEat(const Game::GameResData& cost) {
    if (MapNew::Controller::MapController* ctl = MapCtl()) {
        ctl->autoEat(cost);
        return;
    }
    MDebug::Log("battle screens: no campaign to eat a stamina item; auto-advance stops");
    // Goes through the setter, so a map proxy that still lives is switched off too and not just
    // the stored flag.
    IsAutoCarry(false);
}

bool BattleScreenLinks::TryEnterAutoCarryFight() {
    auto stage = AutoCarryStage();
    if (!stage) {
        MDebug::Log("battle screens: no campaign stage to enter next");
        return false;
    }
    // MapCtl() needs no check here, since AutoCarryStage returns a stage only when the controller
    // exists.
    return MapCtl()->TryEnterFight(stage);
}

bool BattleScreenLinks::OpenChapter(Game::EMapSubType type, uint32_t mapId) {
    MapNew::Controller::MapController* ctl = MapCtl();
    if (!ctl) {
        MDebug::Log("battle screens: no chapter screen for track " + std::to_string(static_cast<int>(type)) +
                    " map " + std::to_string(mapId));
        return false;
    }
    auto row = MapNew::Model::MapData::GetMapData(mapId);
    // A map id without a row still opens the screen, with chapter 0, and counts as success. False
    // is kept for a missing controller.
    ctl->OpenChapter(type, row ? row->chapterID : 0, mapId);
    return true;
}

void BattleScreenLinks::ChallengeAgain(uint32_t mapId) {
    if (MapNew::Controller::MapController* ctl = MapCtl()) {
        ctl->SendMsg_C2S_ChallengeReq(mapId, 0, Game::EBattleReqType::BATTLE, false);
        return;
    }
    MDebug::Log("battle screens: no campaign to challenge map " + std::to_string(mapId) + " again");
}

// The answer is false for any sub-type, and the second argument is ignored.
bool BattleScreenLinks::OpenModeScreen(Game::EMapSubType type, bool) {
    MDebug::Log("battle screens: no screen to return to for sub-type " + std::to_string(static_cast<int>(type)));
    return false;
}

void BattleScreenLinks::ModeBattleAgain(Game::EMapSubType type) {
    MDebug::Log("battle screens: no controller to fight sub-type " + std::to_string(static_cast<int>(type)) +
                " again");
}

std::vector<Game::GameResData> BattleScreenLinks::FirstClearRewards(uint32_t mapId) {
    auto map = MapNew::Model::MapData::GetMapData(mapId);
    // Two lookups in a row: the map's row gives the reward id, which gives the reward row. If
    // either is missing the result is an empty list, which only the log tells from a reward row
    // that lists nothing.
    auto rewards = map ? MapNew::Model::MapRewardData::GetMapRewardData(map->mapRewardID) : nullptr;
    if (!rewards) {
        MDebug::Log("battle screens: no first-clear reward row for map " + std::to_string(mapId));
        return {};
    }
    return rewards->FdRewardResData();
}

}  // namespace Zel::Battle::View
