#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "hero/model/HeroData.h"
#include "social/guild/GuildRaidInfo.h"

namespace Zel::Protocol {
class GuildChapterInfo;
}

namespace Zel::Guild::Model {

// The guild raid's state in the guild model: every chapter's info, today's chapters, the current target, the
// passed chapter and the reset choice, with the raid's queries, receipt checks, red reminders and entry
// checks. A singleton component beside the guild model.
class GuildRaidProxy final : public Engine::Component {
    ZEL_COMPONENT(GuildRaidProxy)
public:
    using ECountry = Hero::Model::ECountry;
    using InfoPtr = std::shared_ptr<GuildRaidInfo>;

    static thread_local GuildRaidProxy* instance;
    static GuildRaidProxy* Instance() { return instance; }

    // What the raid reads of the player's own guild; none without a guild.
    struct OwnGuild {
        uint32_t level = 0;
        uint32_t myPosition = 0;
    };
    static std::optional<OwnGuild> MyGuild();

    // Set when an attack starts, for the battle scripts.
    ECountry myCountryInBattle = ECountry::Null;
    float myCountryAddPercentInBattle = 0;

    uint32_t PassedRaidId() const { return mPassedRaidId; }
    const InfoPtr& CurrentBattleInfo() const { return mCurrentRaidTarget; }
    uint32_t CurrentTargetID() const { return mCurrentRaidTarget ? mCurrentRaidTarget->ChapterId() : 0; }
    bool IsRaidResetBack() const { return mRaidResetBack; }
    const tsl::ordered_map<uint32_t, InfoPtr>& GuildRaidInfos() const { return mRaidInfos; }
    const std::vector<uint32_t>& TodayActiveRaids() const { return mTodayActiveRaids; }

    // Builds the infos first when there are none; null (logged) for an unknown chapter.
    InfoPtr TryGetRaidInfo(uint32_t chapterId);
    void InitGuildRaids();
    InfoPtr GetResetedRaidTarget();
    void ClearAllRaidInfo();
    void UpdatePassedRaidId(uint32_t passedId);
    void UpdateResetType(bool back) { mRaidResetBack = back; }
    void UpdateRaidInfos(uint32_t currentChapterId, const Protocol::GuildChapterInfo& info);
    void SetMapRewardList(uint32_t chapterId, const GuildRaidInfo::MapRewards& list);
    // The day change: the target's battle state reset, then the reset target.
    void DailyRefresh();

    void GetRemainTimes(uint32_t& remaining, uint32_t& total) const;
    uint32_t RemainTimes() const;
    uint32_t GetRemainSuppressTimes() const;
    bool IsTodayActiveRaid(uint32_t chapterId) const;

    static bool IsFirstClearRewardReceived(uint32_t chapterId);
    static bool IsChapterStageRewardReceived(uint32_t chapterId, size_t stageIndex);
    bool HasReceivedAllRaidReward(uint32_t chapterId);
    bool HasReceivedTargetClearReward() const;

    bool ShowFistClearRewardRemind();
    bool ShowRaidTreasureRemind(uint32_t chapterId);
    bool ShowMapReminder();

    bool CanEnterStage(const GuildRaidInfo& info, bool showAlert) const;
    bool IsDefaultStage(const GuildRaidInfo& info) const;
    InfoPtr GetPrevGuildRaid(const GuildRaidInfo& info);
    static ECountry GetRaidStagePropType(size_t stageIndex);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    tsl::ordered_map<uint32_t, InfoPtr> mRaidInfos;
    std::vector<uint32_t> mTodayActiveRaids;
    InfoPtr mCurrentRaidTarget;
    uint32_t mPassedRaidId = 0;
    bool mRaidResetBack = false;
};

}  // namespace Zel::Guild::Model
