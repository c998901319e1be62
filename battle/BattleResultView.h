#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleStartInfo.h"
#include "battle/EBattleEndType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UITable;
}  // namespace Engine

namespace Zel::Battle::View {

// The result screen over the battle scene ("ui/battle/battle_result_view"): victory or defeat, stars,
// rewards, the level bar with its level-up pop-up, the world boss's damage and merit, the best fighters of a
// cross-server team war, the defeat hints and fight-again. Opened empty at the battle's end, filled once when
// the outcome is known; closing it returns to the screen of the mode that was fought.
class BattleResultView final : public Engine::Component {
    ZEL_COMPONENT(BattleResultView)
public:
    static constexpr const char* PrefabPath = "ui/battle/battle_result_view";
    // Frames the level-up waits for the server's new level after the result (three seconds at 30 a second).
    static constexpr int kLevelUpdateWaitFrames = 90;
    static constexpr const char* SERVER_TEAM_MAIN_VIEW = "ui/server_team_war/server_team_main_view";
    static constexpr const char* TREASURE_OPEN_BOX_VIEW = "ui/treasure/cartton_open_box_view";
    // Hands the box view of a won rob the step that leaves the battle, which runs when the box view closes;
    // installed by treasure robbing. Without it the step runs at once.
    using TreasureBoxOpened =
        std::function<bool(Engine::SceneObject* boxView, std::function<void()> exitStep)>;
    static thread_local TreasureBoxOpened treasureBoxOpened;
    // Joins (true) or leaves the treasure model's close-the-result event with the view's
    // CloseBattleResultView, for as long as the view exists (the treasure model installs it).
    ZEL_HOOK static inline thread_local std::function<void(BattleResultView* view, bool join)>
        followTreasureClose;
    // The guild technology's share of an experience reward: base and bonus (the guild installs it).
    ZEL_HOOK static inline thread_local std::function<void(uint32_t total, uint32_t& base, uint32_t& bonus)>
        splitExp;
    // Switches the open challenge-chapter selection to a map type (the campaign installs it).
    ZEL_HOOK static inline thread_local std::function<void(Engine::SceneObject* view, Game::EMapSubType type)>
        switchChallengeMapType;

    Engine::Ref<Engine::SceneObject> notBossGo, bossGo, serverTeamWarGo, commonGo, succGo, failGo;
    Engine::Ref<Engine::UILabel> bossRewardTitleLabel, bossShangHaiLabel, bossGongXunLabel, bossZhanGongLabel;
    Engine::Ref<Engine::SceneObject> starView, starLabelObj;
    std::vector<Engine::Ref<Engine::UILabel>> starLabelArr;
    Engine::Ref<Engine::UILabel> levelLabel;
    Engine::Ref<Engine::UIProgressBar> levelSlider;
    Engine::Ref<Engine::SceneObject> expBarGo;
    Engine::Ref<Engine::UITable> baseResTable;
    Engine::Ref<Engine::UIGrid> rewardParent;
    Engine::Ref<Engine::SceneObject> rewardContentGo, howToStrengthenContentGo;
    Engine::Ref<Engine::UILabel> getDebrisTips, clickScreenLabel, descLabel, battleAgainLabel,
        failReasonLabel;
    Engine::Ref<Engine::SceneObject> battleAgainBtn;
    Engine::Ref<Engine::UILabel> failLabelA, failLabelB, failLabelC;
    Engine::Ref<Engine::SceneObject> failReminderA, failReminderB, failReminderC;
    Engine::Ref<Engine::SceneObject> succesLabelParent, failureLabelParent, bossLabelParent;
    Engine::Ref<Engine::UILabel> lbMvpWord, lbMvp1, lbMvp2;

    // The player's level and experience before the battle (the battle screens record them at its start).
    uint32_t cachedLevel = 0;
    uint32_t cachedExp = 0;
    // Best fighters of a cross-server team war, given by that mode's controller.
    std::vector<std::string> mvpNames;

    bool succ = false;
    bool CanClose() const { return _canClose; }
    bool WaitingShowLevelUpView() const { return _waitingShowLevelUpView; }
    uint32_t StarNum() const { return _starNum; }
    Game::EMapSubType MapSubType() const { return _subType; }

    void InitUI();
    void SetBattleResult(Model::EBattleEndType type, int32_t starNum, uint8_t starLoseIndex,
                         const std::shared_ptr<Model::BattleStartInfo>& start);
    void unlockCanClose() { _canClose = true; }
    void CloseHandler();
    void CloseBattleResultView() { CloseHandler(); }
    void ClickOpenFailA();
    void ClickOpenFailB();
    void ClickOpenFailC();
    void ClickBattleAgain();
    void PlayStarHitSound();

    // Return from the battle.
    void ShowChapter();
    bool OpenExitBattleView();

    // What the return needs of a result, kept apart from the view: closing the view may destroy it at once.
    struct Outcome {
        Game::EMapSubType subType = Game::EMapSubType::Null;
        bool succ = false;
        std::shared_ptr<Model::BattleStartInfo> start;
        uint32_t MapId() const { return start && start->mapData ? start->mapData->mapID : 0; }
    };
    Outcome GetOutcome() const { return {_subType, succ, _start}; }
    static void ShowChapter(const Outcome& outcome);
    static bool OpenExitBattleView(const Outcome& outcome);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindParts();
    void ShowRewards(bool skipGuildExp, bool animateCounts);
    void LevelBar(uint32_t expGained);
    Engine::Task ProgressLevelSlider(float from, float to, uint32_t levels);
    Engine::Task ShowLevelUpView(float seconds);
    Engine::Task autoCrusadeFight();
    uint32_t MapId() const;

    bool _canClose = false;
    bool _waitingShowLevelUpView = false;
    // The level the experience gained leads to, as the bar counted it; 0 when none was gained.
    uint32_t _expectedLevel = 0;
    uint32_t _starNum = 0;
    Game::EMapSubType _subType = Game::EMapSubType::Null;
    std::shared_ptr<Model::BattleStartInfo> _start;
    bool _followsTreasure = false;
};

}  // namespace Zel::Battle::View
