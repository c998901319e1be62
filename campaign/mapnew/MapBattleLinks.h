#pragma once

#include "battle/BattleCampaignLinks.h"

namespace Zel::MapNew::Model {

// The campaign's answers to the battle screens: its map state's auto-advance flags and next stage, its
// controller's chapter screens and challenges, and the map rows' first-clear rewards. The map proxy installs
// them while it exists.
class MapBattleLinks final : public Battle::View::BattleCampaignLinks {
public:
    bool IsAutoCarry() override;
    void IsAutoCarry(bool value) override;
    bool IsUserClose() override;
    void IsUserClose(bool value) override;
    bool IsAutoUse() override;
    bool NeedCheckTask() override;
    uint32_t UnlockedEffChapterId() override;
    std::optional<Game::GameResData> AutoCarryStageCost() override;
    bool AutoEat(const Game::GameResData& cost) override;
    bool TryEnterAutoCarryFight() override;
    bool OpenChapter(Game::EMapSubType type, uint32_t mapId) override;
    bool ChallengeAgain(uint32_t mapId) override;
    std::vector<Game::GameResData> FirstClearRewards(uint32_t mapId) override;
    std::optional<uint32_t> MapStars(uint32_t mapId) override;
    std::optional<uint32_t> CurrentBattleMapStars() override;
    bool ShowsFirstClearRewards(Game::EMapSubType type) override;
    bool FirstTimeStoryBattle(Game::EMapSubType type) override;
    bool PlayStory(uint32_t storyId, std::function<void()> finish) override;
};

}  // namespace Zel::MapNew::Model
