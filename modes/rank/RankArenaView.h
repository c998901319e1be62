#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Rank::View {

// A row of the arena leaderboard: the player and the daily reward of that place; pressing it asks for the
// player's information.
class RankArenaTemplate final : public Engine::Component {
    ZEL_COMPONENT(RankArenaTemplate)

public:
    void SetData(const Protocol::ClientRank& cr);
    const Protocol::ClientRank& Entry() const { return m_cr; }
    void PressButton() { ClickShowTips(); }
    void ReleaseButton() { ClickShowTips(); }
    void ClickShowTips();
    bool Showing() const { return m_show; }
    std::string Text(const char* part) const;

    // The row's widgets, bound once to its copy of the template.
    Engine::Ref<Engine::UISprite> vip, portrait, medal;
    Engine::Ref<Engine::UILabel> level, name, guild, rank;
    std::array<Engine::Ref<Engine::UISprite>, 3> rewardIcons;
    std::array<Engine::Ref<Engine::UILabel>, 3> rewardCounts;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFiveHero(std::shared_ptr<const Protocol::ClientArenaOpponent> opponent);

    // Whether the row waits for its five-hero tip.
    bool m_show = false;
    Protocol::ClientRank m_cr;
    bool m_subscribed = false;
};

// The arena leaderboard ("ui/rank/rank_arena_view"): the player's arena place, the next place's reward and
// the ranked players with their rewards.
class RankArenaView final : public UI::BaseView {
    ZEL_COMPONENT(RankArenaView)

public:
    void CreateItems(const std::vector<Protocol::ClientRankList>& list, int32_t type);
    void AddClientRankListDelegate(const std::vector<Protocol::ClientRankList>& list, int32_t type) {
        if (type == Protocol::ERankType_Arena)
            CreateItems(list, type);
    }
    size_t RowCount() const;
    std::string Text(const char* path) const;

    Engine::Ref<Engine::UILabel> title, myRank, targetRank, tip, rankAward;
    // Shown by the layout; this screen does not fill them.
    Engine::Ref<Engine::UILabel> diamond, gold, arenaCoin;
    // The row template, the object the rows go under, its grid and the list's scroll view.
    Engine::Ref<Engine::SceneObject> rowTemplate, rowParent;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    // The reward of my next place.
    std::array<Engine::Ref<Engine::UISprite>, 3> rewardIcons;
    std::array<Engine::Ref<Engine::UILabel>, 3> rewardCounts;

protected:
    void InitFixedObjects() override;
};

// Shows up to three rewards in the slots "reward1".."reward3" (sprite with a "count" label) of a row or
// view; false, logged, when there are none. A base resource shows its resource icon; any other reward its
// atlas and icon at 0.8 of the slot, or, for `bigIcons` (a ranking row), a big resource icon of
// RowIconSize pixels in place of the slot sprite.
inline constexpr float RowIconSize = 26.0f, OtherRewardScale = 0.8f;
bool ShowRankRewards(Engine::SceneObject* root, const std::vector<Game::GameResData>* rewards,
                     bool bigIcons = false);
// The same for three slots in hand.
using RewardIcons = std::array<Engine::Ref<Engine::UISprite>, 3>;
using RewardCounts = std::array<Engine::Ref<Engine::UILabel>, 3>;
bool ShowRankRewards(const RewardIcons& icons, const RewardCounts& counts,
                     const std::vector<Game::GameResData>* rewards, bool bigIcons = false);

}  // namespace Zel::Rank::View
