#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class UIProgressBar;
class UITable;
class SceneObject;
}  // namespace Engine

namespace Observers {
class INotification;
}

namespace Zel::TeamBattle::View::Battle {

// The screen over a raid battle ("ui/team_battle/team_battle_view"): the boss's name, level, defeated count
// and bar, the raid's system lines (members joining and leaving, rewards), the icons rising from an opened
// box, the reward tally button and the exit button. Opened by the battle in place of its HUD.
class TeamBattleView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/team_battle_view";
    static constexpr const char* RewardViewPath = "ui/team_battle/team_battle_reward_view";
    static constexpr int MAX_SHOW_NUMBER = 30;
    static constexpr uint32_t WordKillCount = 14500301, WordLevel = 10100567, WordExitAsk = 10310101,
                              WordReward = 14500309;

    Engine::Ref<Engine::UILabel> m_lbKillCount, m_lbBossName, m_lbLevel, m_lbReward;
    Engine::Ref<Engine::UIProgressBar> m_sliderHp;
    Engine::Ref<Engine::UITable> m_chatTable;
    Engine::Ref<Engine::SceneObject> m_teamChatTemp;

    void ChangeTeamBattleMonsterHandler(uint32_t monsterId, uint32_t hp, uint32_t seconds, uint16_t count);
    bool ChangeMonsterHP(Observers::INotification* notification);
    void AddHeroHpBar();
    void RemoveHeroHpBar();
    void AddTeamChatHandler(std::string text, bool effect);
    void CreateBoxReward(Engine::SceneObject* effectRoot, Engine::SceneObject* box);
    void DestroyReward();
    void ClickBoxBtn();
    void ClickCloseBtn();

    // The raid lines shown, oldest first.
    std::vector<std::string> ChatLines() const;
    const std::vector<Engine::Ref<Engine::SceneObject>>& RewardIcons() const { return viewList; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowBossLabels(uint32_t monsterId, uint32_t count);
    void ConfirmExit();

    std::vector<Engine::Ref<Engine::SceneObject>> viewList;
    Engine::Ref<Engine::SceneObject> targetTransfrom;
    bool _observing = false;
};

// The tally of the raid battle's rewards ("ui/team_battle/team_battle_reward_view"), one cell per reward,
// growing while it is open.
class TeamBattleRewardView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleRewardView)
public:
    static constexpr uint32_t WordTitle = 14500309;

    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::SceneObject> rewardResGrid;

    void AddRewardHandler(Game::GameResData reward);
    void ClickClose();
    // The rewards the cells show, in cell order.
    std::vector<Game::GameResData> Shown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddCell(const Game::GameResData& reward);
    struct Cell {
        Game::GameResData reward;
        Engine::Ref<Engine::SceneObject> view;
    };
    std::vector<Cell> _rewardViewDic;
    bool _subscribed = false;
};

// Makes the two screens' classes known to the layouts.
void RegisterTeamBattleViews();

}  // namespace Zel::TeamBattle::View::Battle
