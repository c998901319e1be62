/*
 * Answers the battle screens in place of the campaign and lets a test decide when a story ends. A
 * story request is noted and its finish callback is kept until FinishAll runs it. Most other calls
 * give a fixed refusal or an empty result, and a few return fields the test can set.
 * CampaignInstalled puts the object in place for the length of a scope.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleCampaignLinks.h"
#include "battle/BattleScreenLinks.h"
#include "game/GameResData.h"

namespace BattleTest {

// The campaign's side of the battle as a first-time story battle: every story is recorded and finishes only
// when the test says so.
struct StoryCampaign final : Zel::Battle::View::BattleCampaignLinks {
    bool firstTime = true;
    std::optional<uint32_t> stars;
    std::vector<uint32_t> played;
    // One callback per story still running, in the order played. The list of played ids is not
    // emptied with it.
    std::vector<std::function<void()>> pending;

    bool IsAutoCarry() override { return false; }
    void IsAutoCarry(bool) override {}
    bool IsUserClose() override { return false; }
    void IsUserClose(bool) override {}
    bool IsAutoUse() override { return false; }
    bool NeedCheckTask() override { return false; }
    uint32_t UnlockedEffChapterId() override { return 0; }
    std::optional<Zel::Game::GameResData> AutoCarryStageCost() override { return std::nullopt; }
    bool AutoEat(const Zel::Game::GameResData&) override { return false; }
    bool TryEnterAutoCarryFight() override { return false; }
    bool OpenChapter(Zel::Game::EMapSubType, uint32_t) override { return false; }
    bool ChallengeAgain(uint32_t) override { return false; }
    std::vector<Zel::Game::GameResData> FirstClearRewards(uint32_t) override { return {}; }
    std::optional<uint32_t> MapStars(uint32_t) override { return stars; }
    std::optional<uint32_t> currentStars;
    bool showsFirstClear = false;
    std::optional<uint32_t> CurrentBattleMapStars() override { return currentStars; }
    bool ShowsFirstClearRewards(Zel::Game::EMapSubType) override { return showsFirstClear; }
    std::vector<Zel::Game::EMapSubType> storyAsked;
    bool FirstTimeStoryBattle(Zel::Game::EMapSubType type) override {
        // Every question is noted whatever the answer, so a test can also see which map types were
        // asked about.
        storyAsked.push_back(type);
        return firstTime;
    }
    bool PlayStory(uint32_t id, std::function<void()> finish) override {
        played.push_back(id);
        pending.push_back(std::move(finish));
        return true;
    }
    void FinishAll() {
        // The callbacks are moved out before any is run, because one of them may start another
        // story and append to the list. That story then waits for the next call.
        auto now = std::move(pending);
        pending.clear();
        for (auto& f : now) f();
    }
};

struct CampaignInstalled {
    std::shared_ptr<StoryCampaign> links = std::make_shared<StoryCampaign>();
    CampaignInstalled() { Zel::Battle::View::BattleScreenLinks::InstallCampaign(links); }
    // The links are static, so they are taken out again and the next test starts without a
    // campaign.
    ~CampaignInstalled() { Zel::Battle::View::BattleScreenLinks::InstallCampaign(nullptr); }
};

}  // namespace BattleTest
