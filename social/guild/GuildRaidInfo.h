#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameResData.h"
#include "social/guild/GuildRaidData.h"
#include "social/guild/GuildRaidStageInfo.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace Zel::Protocol {
class GuildChapterMap;
class GuildMapItem;
class GuildMapReward;
}  // namespace Zel::Protocol

namespace Zel::Guild::Model {

// The state of one raid chapter: its four stages with their hit points and chests, and today's flags.
class GuildRaidInfo {
public:
    using MapItems = google::protobuf::RepeatedPtrField<Protocol::GuildMapItem>;
    using MapRewards = google::protobuf::RepeatedPtrField<Protocol::GuildMapReward>;

    // Stages with the wave's full hit points; without any row (flying error 14448001) no stages.
    explicit GuildRaidInfo(uint32_t chapterId);

    const std::shared_ptr<const GuildRaidData>& Data() const { return _data; }
    uint32_t TerritoryID() const { return m_chapterId; }
    uint32_t ChapterId() const { return m_chapterId; }

    bool mIsCurrentGuildBattleTarget = false;
    bool mTookPart = false;
    std::vector<GuildRaidStageInfo> mRaidStages;

    bool IsTargetCompleted() const { return _isTargetCompleted; }
    bool IsReceivedCompleteReward() const { return _isReceivedCompleteReward; }
    void IsReceivedCompleteReward(bool value) { _isReceivedCompleteReward = value; }
    bool IsBattleCleared() const { return _isBattleCleared; }
    bool HasTookPart() const { return mTookPart; }

    bool IsFirstStage() const { return m_chapterId == 1; }
    // The player has a guild whose level reaches the chapter's requirement.
    bool GuildLvExceed() const;
    std::string FullName() const;
    // The chapter's name word alone; empty without a row.
    std::string ChapterName() const;
    // 1 when completed today, 0 when not the current target, else the share of the hit points taken.
    float CurrentChapterProgress() const;
    const GuildRaidStageInfo* GetStageInfoAtIndex(size_t index) const {
        return index < mRaidStages.size() ? &mRaidStages[index] : nullptr;
    }
    std::optional<Game::GameResData> GetMyRewardsAtStageIndex(size_t index) const;

    void ResetBattleStatus();
    void UpdateBattleStatus();
    void UpdateInfo(const Protocol::GuildChapterMap& record);
    void UpdateRewardsList(const MapRewards& list);
    void RefreshReceiveCompleteRewardStat(const MapItems& items);

    // Rebuilds a stage's chests from the server's records; the player's own chest becomes the stage's reward.
    static void RebuildChests(GuildRaidStageInfo& stage, const MapItems& items, uint64_t myCharId);
    // "TYPE:subId:count" with the type's member name, the key of the opened-chest counts.
    static std::string RewardKey(const Game::GameResData& reward);

private:
    uint32_t m_chapterId = 0;
    std::shared_ptr<const GuildRaidData> _data;
    bool _isTargetCompleted = false;
    bool _isReceivedCompleteReward = false;
    bool _isBattleCleared = false;
};

}  // namespace Zel::Guild::Model
