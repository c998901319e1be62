/*
 * Builds the set-up of a battle and answers static questions about map sub-types: which views to
 * close, which purchase row applies, whether a campaign red dot is due. A set-up gets a fresh
 * seed, the map row, its fighters where the kind supplies them, and then the battle map, whose
 * file name comes from that row; a missing row or map ends it with null. The red-dot checks build
 * on one another, from one chapter up to a track and then to the open tracks. Player state is read
 * from MapProxy and GameProxy; the experience-split hook is the one thing kept here.
 */
#include "campaign/mapnew/MapNewUtil.h"

#include <climits>

#include "battle/BattleMapData.h"
#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "battle/MapSubTypeRules.h"
#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/StageMapData.h"
#include "engine/Random.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/stats/BattleUtil.h"
#include "ui/UIMgr.h"

using GameBase::MDebug;

namespace Zel::MapNew {

using Game::EMapSubType;
using E = Game::EMapSubType;

namespace {
// The first tutorial battle's team by formation slot; 0 is an empty slot.
constexpr uint32_t kTutorialTeam[6] = {2004, 2002, 0, 2003, 2001, 2005};

// Pushes six entries whatever the table holds, so an entry's index in mySoldierInfoList equals its
// formation slot. Slot 2 holds 0 and becomes a null entry, which code that walks the list must
// expect.
void AddTutorialTeam(Battle::Model::BattleStartInfo& info) {
    Game::PropertyData none;
    for (int slot = 0; slot < 6; ++slot) {
        if (kTutorialTeam[slot] == 0) {
            info.mySoldierInfoList.push_back(nullptr);
            continue;
        }
        // A hero of the hero table fights with its skills and the stat pipeline's attributes; without a row
        // only the bare record is left (FromHero logs it).
        std::shared_ptr<Battle::Rows::HeroInfo> hero;
        if (Hero::Model::HeroData::GetHeroData(kTutorialTeam[slot]))
            hero = Battle::Rows::HeroInfo::FromHero(
                std::make_shared<Hero::Model::HeroInfo>(kTutorialTeam[slot], 1, 0));
        // Also taken when FromHero itself returns null, so the soldier below is not built on a
        // null hero.
        if (!hero) {
            hero = std::make_shared<Battle::Rows::HeroInfo>();
            hero->xmlId = kTutorialTeam[slot];
            hero->level = 1;
            hero->StrengthenLevel = 0;
        }
        info.mySoldierInfoList.push_back(
            std::make_shared<Battle::Model::BattleSoldierInfo>(hero, none, none, none, none, slot, false));
    }
}

bool In(EMapSubType type, std::initializer_list<EMapSubType> set) {
    for (EMapSubType t : set)
        if (t == type)
            return true;
    return false;
}

// The map rows of a set-up; false (logged) when the map has none.
bool SetMapRows(Battle::Model::BattleStartInfo& info, uint32_t mapId) {
    auto row = Model::MapData::GetMapData(mapId);
    if (!row) {
        MDebug::LogError("battle set-up: map " + std::to_string(mapId) + " has no row");
        return false;
    }
    info.mapData = std::move(row);
    return true;
}

// The battle map of a set-up; false (logged) when it cannot be loaded.
bool LoadBattleMap(Battle::Model::BattleStartInfo& info, uint32_t mapId) {
    const std::string file = info.mapData ? info.mapData->battleMapFile : std::string();
    info.battleMapData = Battle::Model::BattleMapData::Load(file);
    if (!info.battleMapData) {
        MDebug::LogError("battle set-up: map " + std::to_string(mapId) + " has no battle map " + file);
        return false;
    }
    return true;
}
}  // namespace

// The player lists reach the record through parse alone, so the Null and Team kinds ignore myList
// and enemyList.
std::shared_ptr<Battle::Model::BattleStartInfo> MapNewUtil::InitBattleStartInfo(
    EMapSubType type, uint32_t mapId, const Protocol::ClientBattlePlayer* myList,
    const Protocol::ClientBattlePlayer* enemyList, const std::any& param) {
    auto info = std::make_shared<BattleStartInfo>();
    info->randomSeed = Engine::Random::Range(INT_MIN, INT_MAX);
    if (!SetMapRows(*info, mapId))
        return nullptr;
    info->rewardHeroExp = 0;
    info->eMapSubType = type;
    auto parse = [&] {
        // The pointer form of any_cast yields null instead of throwing when param is empty or
        // holds another type, and the extra value is then 0. The type must match exactly: a plain
        // int 2 arrives as 0, a uint32_t 2 as 2.
        const uint32_t* extra = std::any_cast<uint32_t>(&param);
        Battle::BattleUtil::ParseClientBattlePlayer(myList, enemyList, *info, type, extra ? *extra : 0);
    };
    switch (type) {
        case E::Null:
            info->rewardGameResDataList.clear();
            AddTutorialTeam(*info);
            info->myFightingCapacity(4294967295u);
            info->enemyFightingCapacity(0);
            break;
        case E::Team:
            info->rewardGameResDataList.clear();
            break;
        case E::SearchDragonPlayer:
        case E::SearchDragonBoss:
        case E::Territory:
        case E::Uncharted:
            // These modes carry no reward list at all; the record's list stays empty.
            parse();
            break;
        default:
            info->rewardGameResDataList.clear();
            parse();
            break;
    }
    if (!LoadBattleMap(*info, mapId))
        return nullptr;
    return info;
}

// Takes the map from the game data and records the sub-type Normal, where InitBattleStartInfo
// called with Null would leave Null in the record for later checks on the battle's kind.
std::shared_ptr<Battle::Model::BattleStartInfo> MapNewUtil::InitTutorialBattleStartInfo() {
    auto info = std::make_shared<BattleStartInfo>();
    info->randomSeed = Engine::Random::Range(INT_MIN, INT_MAX);
    info->rewardHeroExp = 0;
    const uint32_t mapId = Game::GameData::GetGameData().firstMapId;
    if (!SetMapRows(*info, mapId))
        return nullptr;
    info->eMapSubType = E::Normal;
    AddTutorialTeam(*info);
    info->myFightingCapacity(4294967295u);
    info->enemyFightingCapacity(0);
    if (!LoadBattleMap(*info, mapId))
        return nullptr;
    return info;
}

// The battle's pass view shows rewards by the same rules.
bool MapNewUtil::IsMainBattle(EMapSubType t) {
    return Battle::Rows::IsMainBattle(t);
}
bool MapNewUtil::IsChallengeBattle(EMapSubType t) {
    return In(t, {E::Activity, E::GodChallenge});
}
// The battle reads its enemy waves by the same rule.
bool MapNewUtil::IsPveBattle(EMapSubType t) {
    return Battle::Rows::IsPveBattle(t);
}
bool MapNewUtil::IsMonsterBattle(EMapSubType t) {
    return Battle::Rows::IsMonsterBattle(t);
}
bool MapNewUtil::IsStoryBattle(EMapSubType t) {
    return In(t, {E::Normal, E::Hard, E::Activity, E::Epic, E::GodChallenge, E::Legend, E::Elite_Boss,
                  E::Epic_Boss});
}
bool MapNewUtil::ShouldShowFDRewardOnBattleEnd(EMapSubType t) {
    return In(t, {E::Normal, E::Hard, E::Epic, E::Legend});
}
bool MapNewUtil::IsUnlockEffectMap(EMapSubType t) {
    return In(t, {E::Normal, E::Hard, E::Epic, E::Legend});
}
bool MapNewUtil::ApplyMultiplySettings(EMapSubType t) {
    return Battle::Rows::ApplyMultiplySettings(t);
}

// The four tracks close the pass view along with the battle view; Team has a view of its own, and
// other kinds close the battle view alone.
void MapNewUtil::DoCloseBattleView(EMapSubType type) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (In(type, {E::Normal, E::Hard, E::Epic, E::Legend})) {
        ui->Close("ui/battle/battle_view");
        ui->Close("ui/battle/battle_pass_view");
    } else if (type == E::Team) {
        ui->Close("ui/team_battle/team_battle_view");
    } else {
        ui->Close("ui/battle/battle_view");
    }
}

// Buying comes before resetting: a track whose remaining total is shown answers 1 whatever
// purchase row it has. With a MapProxy, Hard gives 1; Normal is not shown, so it gives 2 when row
// 9 exists; Epic gives 1 with a non-zero VIP allowance and otherwise 2 when row 30 exists.
uint8_t MapNewUtil::CanBuyMapTimesInDetailView(EMapSubType type) {
    if (!In(type, {E::Normal, E::Hard, E::Epic, E::Legend}))
        return 0;
    uint32_t remain = 0, total = 0;
    bool shown = false;
    if (Model::MapProxy* proxy = Model::MapProxy::Instance())
        proxy->CalTotalRemainTimes(type, remain, total, shown);
    if (shown)
        return 1;
    return GetBuyMapCountRefreshData(type) ? 2 : 0;
}

std::shared_ptr<const Game::RefreshData> MapNewUtil::GetBuyMapCountRefreshData(EMapSubType type) {
    switch (type) {
        case E::Normal:
            return Game::RefreshData::GetRefreshData(9u);
        case E::Epic:
            return Game::RefreshData::GetRefreshData(30u);
        case E::GodChallenge:
            return Game::RefreshData::GetRefreshData(31u);
        case E::Legend:
            return Game::RefreshData::GetRefreshData(52u);
        default:
            return nullptr;
    }
}

// --- red dots

bool MapNewUtil::CheckRewardGet(const Model::ChapterInfo& chapter, EMapSubType track) {
    if (!chapter.data)
        return false;
    const int32_t stars = chapter.GetGotStar(track);
    for (int32_t i = 0; i < 3; ++i) {
        // A requirement of 0 or less never counts; without that test a chapter with 0 stars would
        // show a dot. With requirements 10, 20 and 30, 21 stars and the first chest taken, i = 1
        // gives true.
        const int32_t need = chapter.data->GetChapterChestRequireStar(track, i);
        if (need > 0 && stars >= need && !chapter.IsChapterChestGot(track, i))
            return true;
    }
    return false;
}

bool MapNewUtil::CheckMaxStar(const Model::ChapterInfo& chapter, EMapSubType track) {
    return chapter.GetGotStar(track) == chapter.GetTotalStar(track);
}

// Finds how many stages of the chapter are passed, then looks for an untaken map chest at or
// before that point. Entry k of the chapter's list is the stage count after which chest k is due.
bool MapNewUtil::CheckMapRewardGet(Model::ChapterInfo& chapter, EMapSubType track) {
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    if (!chapter.data || !proxy)
        return false;
    auto layout = Model::StageMapData::Load(chapter.data->GetMapPointsId(track));
    if (!layout)
        return false;
    const size_t n = layout->StageCount();
    int32_t passed = 0;
    for (size_t i = 0; i < n; ++i) {
        auto info = chapter.GetMapInfo(track, static_cast<int32_t>(i));
        // The track's highest unlocked stage is open but not yet passed, so a stage must lie below
        // it. With stage ids 101 to 105 and a highest of 103, indices 0 and 1 qualify and passed
        // is 2: a chest listed after 2 is due, one after 3 is not.
        if (info && info->data && !info->m_bLock && info->data->mapID < proxy->GetMaxUnlockedMapId(track))
            passed = static_cast<int32_t>(i) + 1;
    }
    const std::vector<int32_t>* list = chapter.data->GetMapChestAfterStageIndex(track);
    if (!list || list->empty())
        return false;
    const size_t c = layout->ChestCount();
    for (size_t k = 0; k < c; ++k)
        if (k < list->size() && !chapter.IsMapChestGot(track, static_cast<int32_t>(k)) &&
            (*list)[k] <= passed)
            return true;
    return false;
}

// Needs both the open function and a special stage in the chapter; that stage counts as unfinished
// while its record has 0 stars.
bool MapNewUtil::EliteBossStageNotFinished(const Model::ChapterInfo& chapter, EMapSubType) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    if (!game || !proxy || !game->FunctionIsOpen(Game::FunctionType::Elite_boss, false))
        return false;
    if (!chapter.data || chapter.data->specialMapId == 0)
        return false;
    auto info = proxy->GetMapInfo(chapter.data->specialMapId, false);
    return info && info->m_uiStar == 0;
}

// Walks the chapters from 1 to the highest unlocked and stops at the first dot; a highest of 0
// skips the loop. The star chests are tested first, so the stage layout is loaded just when they
// give no dot, and for Normal and Hard alone.
bool MapNewUtil::CheckIsShowReminder(EMapSubType track) {
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    if (!proxy)
        return false;
    const uint32_t last = proxy->GetMaxUnlockedChapterId(track);
    for (uint32_t id = 1; id <= last; ++id) {
        auto chapter = proxy->GetChapterById(id);
        if (!chapter)
            continue;
        bool dot = CheckRewardGet(*chapter, track);
        if (!dot && (track == E::Hard || track == E::Normal))
            dot = CheckMapRewardGet(*chapter, track);
        if (!dot && track == E::Hard)
            dot = EliteBossStageNotFinished(*chapter, track);
        if (dot)
            return true;
    }
    return false;
}

bool MapNewUtil::CheckAllIsShowReminder() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    using F = Game::FunctionType;
    const std::pair<EMapSubType, F> tracks[] = {
        {E::Normal, F::NormalCopymap}, {E::Hard, F::Elite}, {E::Epic, F::Epic}, {E::Legend, F::Legend}};
    for (const auto& [track, function] : tracks)
        if (game->FunctionIsOpen(function, false) && CheckIsShowReminder(track))
            return true;
    return false;
}

thread_local MapNewUtil::ExpSplit MapNewUtil::splitExp;

// Both outputs are set before the hook is asked, so they hold valid amounts without one.
void MapNewUtil::SplitExp(uint32_t totalExp, uint32_t& baseExp, uint32_t& addExp) {
    baseExp = totalExp;
    addExp = 0;
    if (splitExp) {
        // The hook is copied before the call, so a split that replaces or clears splitExp while it
        // runs does not destroy the function being executed.
        ExpSplit split = splitExp;
        split(totalExp, baseExp, addExp);
    }
}

}  // namespace Zel::MapNew
