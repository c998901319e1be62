#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "modes/arena/ArenaInfo.h"
#include "ui/BaseView.h"
#include "ui/component/GameResBigView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITable;
class UITexture;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}

namespace Zel::Arena::View {

// One defence seat: the hero's icon, or an empty seat.
class ArenaHeroView final : public Engine::Component {
    ZEL_COMPONENT(ArenaHeroView)

public:
    static constexpr int32_t NameFontSize = 22;
    static constexpr float IconSize = 90.0f;  // the slot's frame

    void SetData(uint32_t heroId);
    void ClearData();
    uint32_t HeroId() const { return m_heroId; }
    // The hero's icon under "root", built on the first hero; null before.
    UI::GameResBigView* Icon() const { return m_icon.get(); }
    bool FrameShown() const;

private:
    // A slot may be hidden from the start, so it binds its parts on its first use.
    void Bind();
    uint32_t m_heroId = 0;
    Engine::Ref<UI::GameResBigView> m_icon;
    // The quality frame and the root the hero icon is built under.
    Engine::Ref<Engine::SceneObject> frame, root;
};

// One opponent card with its challenge and fast-fight buttons.
class AreanEnemyView final : public Engine::Component {
    ZEL_COMPONENT(AreanEnemyView)

public:
    static constexpr uint32_t WordRank = 13360013, WordNotRanked = 13360030, WordPower = 13360014,
                              WordChallenge = 13360051, WordFastFight = 13360050;

    void SetData(const Protocol::ClientArenaOpponent& opponent, int32_t index);
    const Protocol::ClientArenaOpponent& GetData() const { return _enemy; }
    int32_t Index() const { return iIndex; }
    uint32_t MapId() const { return uiMapId; }
    std::string ShownName() const;
    bool FastFightShown() const;
    std::string Text(const char* part) const;

    void ClickChallenge();
    // The end of the card's challenge effect: the challenge goes out without the tap's time and count checks.
    void OnChallengeEffectEnd();
    void ClickFastFight();

protected:
    void Awake() override;

private:
    Protocol::ClientArenaOpponent _enemy;
    int32_t iIndex = -1;
    uint32_t uiMapId = 0;
    Engine::Ref<Engine::SceneObject> vip, btnChallenge, btnFastFight;
    Engine::Ref<Engine::UITexture> photo;
    Engine::Ref<Engine::UILabel> level, name, rank, power, challengeLabel, fastFightLabel;
    // The button table, laid out again when the fast fight comes and goes; the nation mark, when laid out.
    Engine::Ref<Engine::UITable> buttons;
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;
};

// The arena ("ui/arena/arena_view"): my rank and its daily reward, my power and defence, the counters with
// the recovery countdown, and one card per opponent.
class ArenaView final : public UI::BaseView {
    ZEL_COMPONENT(ArenaView)

public:
    static constexpr const char* PrefabPath = "ui/arena/arena_view";
    static constexpr uint32_t WordPower = 13360001, WordRankTitle = 13360003, WordNotRanked = 13360019,
                              WordRankReward = 13360021, WordTodayChallenges = 13360040,
                              WordNoReward = 13360037, WordCount = 13380302, WordRecovery = 13360039,
                              WordFormation = 13360002, WordRules = 13360004, WordLeaderboard = 13360005,
                              WordScore = 13360035, WordShop = 13360007, WordReset = 13360009;
    static constexpr size_t CardCount = 5, SeatCount = 6, RewardSlots = 3;
    // A reward other than a base resource shows its own icon, scaled down.
    static constexpr float OtherRewardScale = 0.8f;
    // The press area of a card's tip, two levels below the card.
    static constexpr const char* TipAreaPath = "tips/area";

    // The opponent cards, in layout order; bound when the view opens.
    std::vector<Engine::Ref<AreanEnemyView>> enemy;

    void OnArenaInfo(const Model::ArenaInfo& info);
    void RefreshDefence(const std::vector<uint32_t>& heroes);
    void RefreshRank();
    void RefreshCounters();
    void RefreshCountdown();
    // Pressed: the tip of the area's card's opponent; released: the tip closes.
    void PressTip(Engine::SceneObject* area, bool pressed);

    // Challenges left today and opponent refreshes left (bought + free − used, never below 0).
    static uint32_t ChallengesLeft();
    static uint32_t RefreshesLeft();

    // A card's challenge tap: at most one in _interval seconds; with none left it offers a purchase.
    void Challenge(AreanEnemyView* card);
    // Stores the card as the challenged opponent and sends the challenge, unchecked.
    void SendChallenge(AreanEnemyView* card);
    void FastFight(AreanEnemyView* card);
    void ClickRefresh();
    void ClickReset();
    void ClickAddChallenges();
    void ClickScore();
    void ClickRules();

    AreanEnemyView* Card(size_t i) const;
    ArenaHeroView* Seat(size_t i) const;
    std::string Text(const char* part) const;
    bool Shown(const char* part) const;
    const Model::ArenaInfo& Info() const { return arenaInfo; }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;
    void OnDestroy() override;

private:
    void Bind();
    void FillCards();
    void OnRanking();
    void OnReset();
    void OnScore(int32_t, const Model::ArenaScoreInfo*);
    void OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t);
    void OnBuyTimes(Game::ERefershType, uint32_t);
    void RefreshScoreRed();
    void RefreshPower();
    void RefreshShopReminder();
    void OnFeedChanged(const std::string& name);

    Model::ArenaInfo arenaInfo;

public:
    // One slot of the rank reward: its count label, its icon and the background it sits on.
    struct RewardSlot {
        Engine::Ref<Engine::UILabel> label;
        Engine::Ref<Engine::UISprite> icon, background;
    };
    std::array<RewardSlot, RewardSlots> rewardSlots;

private:
    // The defence seats, in layout order.
    std::vector<Engine::Ref<ArenaHeroView>> hero;
    std::vector<Engine::Ref<Engine::SceneObject>> goBtnTips;
    float _time = -1000.0f;
    // The least gap between two accepted challenge taps, in seconds.
    float _interval = 2.0f;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Arena::View
