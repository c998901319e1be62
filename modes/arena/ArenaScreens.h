#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "modes/arena/ArenaInfo.h"
#include "protocol/proto/arena.pb.h"
#include "ui/BaseView.h"
#include "ui/component/GameResBigView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Arena::View {

// One fast-fight result: won or lost, the gold and arena coins, and the item reward when there is one.
class ArenaContinueFightTemplate final : public Engine::Component {
    ZEL_COMPONENT(ArenaContinueFightTemplate)

public:
    static constexpr uint32_t WordTitle = 13340020, WordWin = 13360031, WordLose = 13360032;
    static constexpr float RewardSize = 80.0f;

    void SetData(const Protocol::FastFightResult& result);
    uint32_t Gold() const { return m_gold; }
    uint32_t Coin() const { return m_coin; }
    bool HasItem() const { return m_hasItem; }
    const std::string& ResultSprite() const { return m_sprite; }
    // The item reward's big icon under the resource root (null without an item reward).
    UI::GameResBigView* GameRes() const { return m_gameRes.get(); }

    Engine::Ref<Engine::UILabel> goldLabel, coinLabel, resultLabel, titleLabel;
    Engine::Ref<Engine::UISprite> titleSprite, winLoseSprite, greyIcon;
    Engine::Ref<Engine::SceneObject> resRoot;

protected:
    void Awake() override;

private:
    void Bind();
    Engine::Ref<UI::GameResBigView> m_gameRes;
    bool m_bound = false;
    uint32_t m_gold = 0, m_coin = 0;
    bool m_hasItem = false;
    std::string m_sprite;
};

// The results of a fast-fight run, one row a second sliding in from the left ("ui/arena/
// arena_continue_fight_view"; the boss variant has its own layout and the same behaviour).
class ArenaContinueFightView : public UI::BaseView {
    ZEL_COMPONENT(ArenaContinueFightView)

public:
    static constexpr const char* PrefabPath = "ui/arena/arena_continue_fight_view";
    // Row spacing when the list has no grid to give it.
    static constexpr float CellHeight = 110.0f;
    // Rows slide in from this x over SlideTime seconds.
    static constexpr float SlideFrom = -506.0f, SlideTime = 0.4f;

    void SetFastFightResult(const Protocol::LOBBY2CLIENT_ArenaFastFight_Ret& reply);
    std::vector<ArenaContinueFightTemplate*> Rows() const;
    bool ScrolledToEnd() const { return m_scrolledToEnd; }

    // The hidden row template and the list the rows slide into (the grid is the list root).
    Engine::Ref<Engine::SceneObject> templateRow, listRoot;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    Engine::Task Row(size_t i, Protocol::FastFightResult result);
    bool m_scrolledToEnd = false;
    bool m_filled = false;
};

class ArenaContinueBossFightView final : public ArenaContinueFightView {
    ZEL_COMPONENT(ArenaContinueBossFightView)

public:
    static constexpr const char* PrefabPath = "ui/arena/arena_continue_boss_fight_view";
};

// One score chest row: the score it needs, its rewards and its claim state.
class ArenaScoreTemplate final : public Engine::Component {
    ZEL_COMPONENT(ArenaScoreTemplate)

public:
    static constexpr uint32_t WordClaimed = 13361002, WordDescription = 2000002919,
                              WordCannotClaim = 13361004, WordClaim = 13361003;
    static constexpr float RewardSize = 80.0f;
    enum class State { Header, CannotClaim, Claimable, Claimed };

    void SetHeader();
    void SetData(int32_t id, const Model::ArenaScoreInfo& info);
    State CurrentState() const { return m_state; }
    uint32_t Id() const { return bid; }
    void ClickClaim();

    // The row's widgets, bound once to its copy of the template.
    Engine::Ref<Engine::UIGrid> rewardGrid;
    Engine::Ref<Engine::UIScrollView> rewardScroll;
    Engine::Ref<Engine::UILabel> thresholdLabel, claimedLabel, cannotClaimLabel, descriptionLabel, claimLabel;
    Engine::Ref<Engine::SceneObject> claimBtn, scorePart;
    Engine::Ref<Engine::UISprite> marker;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    uint32_t bid = 0;
    State m_state = State::Header;
};

// The score chests ("ui/arena/arena_score_view").
class ArenaScoreView final : public UI::BaseView {
    ZEL_COMPONENT(ArenaScoreView)

public:
    static constexpr const char* PrefabPath = "ui/arena/arena_score_view";
    static constexpr uint32_t WordTitle = 13361001, WordClaimAll = 13361005, WordScore = 13361007;

    void Build();
    ArenaScoreTemplate* Row(int32_t id) const;
    size_t RowCount() const { return arenaScoreDic.size(); }
    void ClickClaimAll();

    Engine::Ref<Engine::UILabel> titleLabel, scoreLabel, claimAllLabel;
    Engine::Ref<Engine::SceneObject> templateRow;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void Init();
    void OnScore(int32_t id, const Model::ArenaScoreInfo* info);
    void OnDaily(int32_t, const Model::ArenaScoreInfo*);
    void Bind();
    bool m_bound = false;
    std::map<int32_t, Engine::Ref<Engine::SceneObject>> arenaScoreDic;
    bool m_hooked = false;
};

// The new best rank ("ui/arena/arena_win_view"): the previous best, the new rank, the places risen and the
// diamonds awarded.
class ArenaWinView final : public UI::BaseView {
    ZEL_COMPONENT(ArenaWinView)

public:
    static constexpr const char* PrefabPath = "ui/arena/arena_win_view";
    static constexpr uint32_t WordTitle = 13360034, WordPrevious = 13360024, WordCurrent = 13360025,
                              WordAward = 13360026, WordAwardNotice = 13360027, WordConfirm = 13360028,
                              WordNoAward = 13360038;
    static constexpr const char* WinEffect = "ui_arena_win";

    // Places risen: best − new, or the ladder's size − new for a first record, never below 0.
    static uint32_t PlacesRisen(uint32_t bestRank, uint32_t newRank, uint32_t maxRank);
    std::string Text(const char* part) const;
    bool Shown(const char* part) const;
    // The result is stored again as shown before the close animation plays.
    void ClickClose() override;

    Engine::Ref<Engine::UILabel> previousTip, previousValue, currentTip, currentValue, risenValue, awardTip,
        awardValue, awardNotice, confirmTip, noRankLabel, noAwardLabel, titleLabel;
    // Shown with an award and without one.
    Engine::Ref<Engine::SceneObject> awardNode, noAwardNode, effectNode;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;
};

}  // namespace Zel::Arena::View

namespace Zel::ArenaRegulation::View {

// The rules with the reward of my bracket and my best rank ("ui/arenaregulation/arenaregulation_view").
class ArenaRegulationView final : public UI::BaseView {
    ZEL_COMPONENT(ArenaRegulationView)

public:
    static constexpr const char* PrefabPath = "ui/arenaregulation/arenaregulation_view";
    static constexpr uint32_t WordRankTitle = 13340002, WordRulesTitle = 13340003, WordContent = 13340007;
    static constexpr uint32_t WordTitle = 13340001, WordExact = 13340005, WordNone = 13340006,
                              WordBracket = 13340004, WordFrom = 13340010, WordBest = 13340009,
                              WordNoBest = 13340008;

    std::string Text(const char* part) const;
    size_t IconCount() const { return m_icons; }

    Engine::Ref<Engine::UILabel> titleLabel, descriptionLabel, rankLabel, rulesLabel, contentLabel,
        bestRankLabel;
    // The reward icon copied per reward (a sprite with its count label below it) and the panel the copies go
    // on.
    Engine::Ref<Engine::UISprite> iconTemplate;
    Engine::Ref<Engine::SceneObject> panel;

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    uint32_t uiCurRank = 0;
    size_t m_icons = 0;
};

}  // namespace Zel::ArenaRegulation::View
