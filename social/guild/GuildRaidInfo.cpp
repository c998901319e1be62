/*
 * Holds one raid chapter's state: the constructor works out each stage's full hit points from the
 * map data, and server records then overwrite the rest. UpdateInfo replaces passes, current hit
 * points and chests, while UpdateRewardsList replaces the chests alone. Stages and records are
 * matched by index, so both must come in the same order. CurrentChapterProgress combines the flags
 * with the hit points; mIsCurrentGuildBattleTarget is only lowered here and has to be raised from
 * outside.
 */
#include "social/guild/GuildRaidInfo.h"

#include "battle/MapData.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/BattleMonsterData.h"
#include "hero/model/MonsterData.h"
#include "hero/stats/BattleUtil.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildRaidProxy.h"
#include "ui/Alert.h"

namespace Zel::Guild::Model {

namespace {
using GameBase::Language::Language;
constexpr uint32_t kNoRowWord = 14448001;
constexpr uint32_t kFullNameWord = 14410043;

// 0 stands for no player; RebuildChests takes care not to match it with a chest that has no
// opener.
uint64_t MyCharId() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}

uint32_t PassedId() {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    return raid ? raid->PassedRaidId() : 0;
}

// The names become part of RewardKey, so changing one changes the keys of mPreviewRewards. A value
// outside the enum gives "NULL", the same as Null.
const char* TypeName(Game::EGameResType type) {
    using T = Game::EGameResType;
    switch (type) {
        case T::Null:
            return "NULL";
        case T::RES:
            return "RES";
        case T::ITEM:
            return "ITEM";
        case T::HERO:
            return "HERO";
        case T::EQUIP:
            return "EQUIP";
        case T::TITLE:
            return "TITLE";
        case T::Seed:
            return "Seed";
        case T::SKILL:
            return "SKILL";
    }
    return "NULL";
}

// The full hit points of wave 0 of a stage map, with the chapter's monster bonus.
uint64_t WaveMaxHp(uint32_t mapId, const GuildRaidData& row) {
    // Empty slots and monsters without data are skipped and add nothing; a map without wave 0
    // gives 0.
    uint64_t sum = 0;
    const auto* slots = MapNew::Model::MapData::GetMonsterDatasByMapIdAndWave(mapId, 0);
    if (!slots)
        return 0;
    for (const Hero::Model::BattleMonsterData& slot : *slots) {
        if (slot.monsterId == 0)
            continue;
        std::shared_ptr<Hero::Model::MonsterData> monster = Hero::Model::MonsterData::GetMonsterData(slot);
        if (!monster)
            continue;
        Game::PropertyData pd =
            Battle::BattleUtil::BCalPropertyData(*monster, row.monsterBaseValue, row.monsterBasePercent);
        // Only positive values are added, since the cast to unsigned cannot keep a negative one.
        if (pd.hpMax > 0)
            sum += static_cast<uint64_t>(pd.hpMax);
    }
    return sum;
}
}  // namespace

GuildRaidInfo::GuildRaidInfo(uint32_t chapterId) : m_chapterId(chapterId) {
    _data = GuildRaidData::GetData(chapterId);
    // Leaving early also skips ResetBattleStatus, so the flags keep their false initial values.
    if (!_data) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(kNoRowWord, chapterId));
        return;
    }
    for (size_t i = 0; i < GuildRaidData::STAGE_COUNT; ++i) {
        GuildRaidStageInfo stage;
        stage.mEnemyMaxHp = WaveMaxHp(_data->MapIdAt(i), *_data);
        // A stage starts untouched, which makes the progress 0 until a record arrives.
        stage.mEnemyCurrentHp = stage.mEnemyMaxHp;
        mRaidStages.push_back(std::move(stage));
    }
    ResetBattleStatus();
}

bool GuildRaidInfo::GuildLvExceed() const {
    // Without a guild or a chapter row the answer is false.
    std::optional<GuildRaidProxy::OwnGuild> guild = GuildRaidProxy::MyGuild();
    return guild && _data && guild->level >= _data->requireGuildLevel;
}

std::string GuildRaidInfo::ChapterName() const {
    return _data ? Language::GetLanguageById(_data->nameUIWordsID) : std::string();
}

std::string GuildRaidInfo::FullName() const {
    return Language::GetLanguageById(kFullNameWord, m_chapterId, ChapterName());
}

float GuildRaidInfo::CurrentChapterProgress() const {
    // Completion is tested first, so a completed chapter reads 1 whether or not it is still the
    // target.
    if (_isTargetCompleted)
        return 1.0f;
    if (!mIsCurrentGuildBattleTarget)
        return 0.0f;
    // With four stages of 1000 and 0, 500, 1000 and 1000 left, current is 2500 and max 4000, so
    // the progress is 1 - 0.625 = 0.375. The division runs in double because large 64-bit sums
    // would lose digits in float.
    uint64_t current = 0, max = 0;
    for (const GuildRaidStageInfo& stage : mRaidStages) {
        current += stage.mEnemyCurrentHp;
        max += stage.mEnemyMaxHp;
    }
    // Stages whose maps have no wave monsters have no hit points to take: no progress, not a division by 0.
    if (max == 0)
        return 0.0f;
    return 1.0f - static_cast<float>(static_cast<double>(current) / static_cast<double>(max));
}

std::optional<Game::GameResData> GuildRaidInfo::GetMyRewardsAtStageIndex(size_t index) const {
    return index < mRaidStages.size() ? mRaidStages[index].mMyReward : std::nullopt;
}

// Resets the flags only; hit points, passes and chests in mRaidStages stay until the next record.
void GuildRaidInfo::ResetBattleStatus() {
    // Chapters are passed in id order: with 5 as the passed id, chapters 1 to 5 are cleared and 6
    // is not.
    _isBattleCleared = PassedId() >= m_chapterId;
    mIsCurrentGuildBattleTarget = false;
    _isTargetCompleted = false;
    _isReceivedCompleteReward = false;
    mTookPart = false;
}

void GuildRaidInfo::UpdateBattleStatus() {
    _isBattleCleared = PassedId() >= m_chapterId;
}

void GuildRaidInfo::UpdateInfo(const Protocol::GuildChapterMap& record) {
    mTookPart = record.self_attacked();
    // Starts as true and is turned off by any stage without a pass time.
    _isTargetCompleted = true;
    const uint64_t me = MyCharId();
    // The shorter of the two lists decides: surplus records are ignored, and stages without a
    // record stay as they are.
    const size_t count = std::min(mRaidStages.size(), static_cast<size_t>(record.map_item_size()));
    for (size_t i = 0; i < count; ++i) {
        const Protocol::GuildNewMapInfo& r = record.map_item(static_cast<int>(i));
        GuildRaidStageInfo& stage = mRaidStages[i];
        stage.mPassed = r.pass_time() != 0;
        _isTargetCompleted = _isTargetCompleted && stage.mPassed;
        stage.mFinisherName = r.pass_name();
        // The pass time outranks the monster list. An unpassed stage without monster records
        // counts as untouched and gets its full hit points, because summing the empty list would
        // give 0 and look like a beaten stage.
        if (stage.mPassed) {
            stage.mEnemyCurrentHp = 0;
        } else if (r.monster_size() == 0) {
            stage.mEnemyCurrentHp = stage.mEnemyMaxHp;
        } else {
            uint64_t sum = 0;
            for (const Protocol::GuildMapMonster& m : r.monster()) sum += m.hp_per();
            stage.mEnemyCurrentHp = sum;
        }
        RebuildChests(stage, r.item(), me);
    }
}

void GuildRaidInfo::UpdateRewardsList(const MapRewards& list) {
    const uint64_t me = MyCharId();
    const size_t count = std::min(mRaidStages.size(), static_cast<size_t>(list.size()));
    for (size_t i = 0; i < count; ++i)
        RebuildChests(mRaidStages[i], list.Get(static_cast<int>(i)).item(), me);
}

void GuildRaidInfo::RefreshReceiveCompleteRewardStat(const MapItems& items) {
    const uint64_t me = MyCharId();
    // Worked out afresh on each call, so a list without the player's id turns the flag off again.
    _isReceivedCompleteReward = false;
    for (const Protocol::GuildMapItem& item : items)
        if (item.charid() == me)
            _isReceivedCompleteReward = true;
}

void GuildRaidInfo::RebuildChests(GuildRaidStageInfo& stage, const MapItems& items, uint64_t myCharId) {
    stage.mRewards.clear();
    stage.mPreviewRewards.clear();
    for (const Protocol::GuildMapItem& item : items) {
        GuildRaidStageRewards chest;
        // The presence test matters when the own id is 0: an unset charid reads as 0 too and would
        // otherwise pass for the player's own chest.
        chest.mIsSelfOpen = item.has_charid() && item.charid() == myCharId;
        chest.mOpenerName = item.name();
        chest.mOpenerIconId = item.photo();
        if (item.has_source())
            chest.mReward = Game::GameResData(item.source());
        if (chest.mIsSelfOpen)
            stage.mMyReward = chest.mReward;
        // A chest without content is shown as opened but counts under no content.
        if (!chest.mOpenerName.empty() && chest.mReward)
            ++stage.mPreviewRewards[RewardKey(*chest.mReward)];
        // The move comes last because the reward is still read above for mMyReward and the counts.
        stage.mRewards.push_back(std::move(chest));
    }
}

std::string GuildRaidInfo::RewardKey(const Game::GameResData& reward) {
    // An ITEM with subId 12 and count 3 gives "ITEM:12:3". The count is part of the key, so the
    // same item with count 5 is tallied separately.
    return std::string(TypeName(reward.eGameResType)) + ":" + std::to_string(reward.subId) + ":" +
           std::to_string(reward.count);
}

}  // namespace Zel::Guild::Model
