#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/EMapSubType.h"
#include "game/GameResData.h"

namespace Zel::Battle::View {

// What the battle screens ask of the campaign, which stands above the battle: its auto-advance state, the
// next stage, its chapter screens and the first-clear rewards of a map. The campaign installs its answers
// while its map state exists (BattleScreenLinks::InstallCampaign); without them BattleScreenLinks keeps its
// own state.
class BattleCampaignLinks {
public:
    virtual ~BattleCampaignLinks() = default;

    virtual bool IsAutoCarry() = 0;
    virtual void IsAutoCarry(bool value) = 0;
    virtual bool IsUserClose() = 0;
    virtual void IsUserClose(bool value) = 0;
    virtual bool IsAutoUse() = 0;
    virtual bool NeedCheckTask() = 0;
    virtual uint32_t UnlockedEffChapterId() = 0;
    // The cost of one challenge of the highest unlocked stage of the default track (count 0 when free); none
    // when there is no such stage.
    virtual std::optional<Game::GameResData> AutoCarryStageCost() = 0;
    // False when no campaign controller runs to eat the stamina item.
    virtual bool AutoEat(const Game::GameResData& cost) = 0;
    // Enters the fight of the next auto-advance stage; true when the fight starts.
    virtual bool TryEnterAutoCarryFight() = 0;
    // False when no campaign controller runs to open the chapter view or send the challenge.
    virtual bool OpenChapter(Game::EMapSubType type, uint32_t mapId) = 0;
    virtual bool ChallengeAgain(uint32_t mapId) = 0;
    virtual std::vector<Game::GameResData> FirstClearRewards(uint32_t mapId) = 0;
    // The stars of the campaign stage (not as an activity stage); none when the campaign has no such stage.
    virtual std::optional<uint32_t> MapStars(uint32_t mapId) = 0;
    // The stars of the campaign stage being fought; none when the campaign fights no stage of its own.
    virtual std::optional<uint32_t> CurrentBattleMapStars() = 0;
    // Battles of this kind show a stage's first-clear rewards when their last wave falls.
    virtual bool ShowsFirstClearRewards(Game::EMapSubType type) = 0;
    // A battle of this sub-type is a story battle and the current campaign stage has no star yet.
    virtual bool FirstTimeStoryBattle(Game::EMapSubType type) = 0;
    // Plays the story and runs finish when it ends; false (finish not run) when no story can be shown.
    virtual bool PlayStory(uint32_t storyId, std::function<void()> finish) = 0;
};

}  // namespace Zel::Battle::View
