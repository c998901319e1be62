#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRandom.h"
#include "battle/BattleStartInfo.h"
#include "battle/EBattleEndType.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/pool/SceneObjectPool.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Battle::Model {

// The running battle: builds both sides from the set-up, leads the stages with their timer, speed and pause,
// reacts to deaths and reserves, owns the seeded generator, ends once with its stars and tells its listeners
// through its delegates. A singleton component of the battle scene.
class BattleProxy final : public Engine::Component {
    ZEL_COMPONENT(BattleProxy)
public:
    using SoldierInstance = Soldier::SoldierInstance;
    using SoldierList = std::vector<SoldierInstance*>;

    static thread_local BattleProxy* instance;

    using ChangeBuffEffectHandler = Engine::Event<SoldierInstance*>;
    using ChangeSoldierHpHandler = Engine::Event<SoldierInstance*, float, float>;
    using ChangeSoldierAngerHandler = Engine::Event<SoldierInstance*, float, float>;
    using KillSoldierHandler = Engine::Event<SoldierInstance*>;
    using AddSupportSoldierHandler = Engine::Event<SoldierInstance*>;
    using StageStartHandler = Engine::Event<int32_t, int32_t>;
    using StageEndHandler = Engine::Event<int32_t>;
    using BattleStartHandler = Engine::Event<>;
    using BattleAddSoldierHandler = Engine::Event<std::shared_ptr<BattleSoldierInfo>>;
    using BattleEndHandler = Engine::Event<Model::EBattleEndType, uint8_t>;
    using CountDownHandler = Engine::Event<int32_t>;
    using RedScreenHandler = Engine::Event<SoldierInstance*>;
    using CreateTeamBattleRewardHandler = Engine::Event<Engine::SceneObject*, Engine::SceneObject*>;
    using DestroyTeamBattleRewardHandler = Engine::Event<>;

    ChangeBuffEffectHandler changeBuffEffectHandler;
    ChangeSoldierHpHandler changeSoldierHpHandler;
    ChangeSoldierAngerHandler changeSoldierAngerHandler;
    KillSoldierHandler killSoldierHandler;
    AddSupportSoldierHandler addSupportSoldierHandler;
    StageStartHandler stageStartHandler;
    StageEndHandler stageEndHandler;
    BattleStartHandler battleStartHandler;
    BattleAddSoldierHandler battleAddSoldierHandler;
    BattleEndHandler battleEndHandler;
    CountDownHandler countDownHandler;
    RedScreenHandler redScreenHandler;
    CreateTeamBattleRewardHandler createTeamBattleRewardHandler;
    DestroyTeamBattleRewardHandler destroyTeamBattleRewardHandler;
    // The mode's reply has given the outcome (rewards, stars): the result view fills from it.
    Engine::Event<> rewardGameResDataListSetHandler;

    // The pools of the twelve flying-text kinds the head views play, set when the battle scene is built.
    using FlyTextPool = GameBase::ObjectPool::SceneObjectPool;
    Engine::Ref<FlyTextPool> poolA, poolB, poolC, poolD, poolE, poolF, poolG, poolH, poolI, poolJ, poolK,
        poolL;
    // The pool of a kind (0 = A ... 11 = L); null for another number or before the pools are set.
    FlyTextPool* FlyTextPoolOf(int kind) const;
    // The battle's label font, given to the first label of every pool's template.
    static constexpr const char* FLY_TEXT_FONT = "font/normal_fontbd";

    // Scene roots: my fighters, the enemies, battle effects. Made under the battle object when not set.
    Engine::Ref<Engine::SceneObject> mySoldierRoot, enemySoldierRoot, effectRoot;

    BattleRandom& Random() { return _random; }
    SoldierList& MySoldierList() { return _mySoldierList; }
    SoldierList& EnemySoldierList() { return _enemySoldierList; }
    const std::shared_ptr<Model::BattleStartInfo>& BattleStartInfo() const { return _battleStartInfo; }
    bool IsFighting() const { return _isFighting; }
    void IsFighting(bool value) { _isFighting = value; }
    bool KilledAllEnemy() const { return _killedAllEnemy; }
    int32_t CurrentStageIndex() const { return _currentStageIndex; }
    int32_t TotalStageNum() const { return _totalStageNum; }
    SoldierInstance* WaitPlaySoundWinSI() const { return _waitPlaySoundWinSI.get(); }
    Model::EBattleEndType EBattleEndType() const { return _eBattleEndType; }
    // A mode whose result report the server refused lets the open result view close (none open: nothing).
    void unlockCanClose();
    uint8_t StarNum() const { return _starNum; }
    uint8_t StarLoseIndex() const { return _starLoseIndex; }
    int32_t StageLeftTime() const { return _stateLeftTime; }
    int32_t MySoldierListRawCount() const { return _mySoldierListRawCount; }
    bool IsPlayingStory() const { return _isPlayingStory; }
    // The player's level and experience, and the stars of the battle's campaign stage, before the battle.
    uint32_t CachedLevel() const { return _cachedLevel; }
    uint32_t CachedExp() const { return _cachedExp; }
    uint8_t CachedStarNum() const { return _cachedStarNum; }
    bool IsPlayNewHeroView() const { return _isPlayNewHeroView; }
    int32_t ReadyForFightSoldierCurrentNum() const { return _readyForFightSoldierCurrentNum; }
    int32_t ReadyForFightSoldierTotalNum() const { return _readyForFightSoldierTotalNum; }

    bool Pause() const { return _pause; }
    void Pause(bool value);
    float CurrentSpeed() const { return _currentSpeed; }
    void CurrentSpeed(float value);

    bool ReadyForFight();
    void OneSoldierReadyForFight();
    SoldierList& GetOpponentSoldierList(const SoldierInstance* soldier);
    SoldierList& GetPartnerSoldierList(const SoldierInstance* soldier);
    SoldierInstance* AddSoldier(const std::shared_ptr<BattleSoldierInfo>& info, int32_t slot);
    // Only in a team battle: takes a player's fighter off my side; its former index, or -1.
    int32_t RemoveSoldier(uint64_t playerCharId);
    void KillSoldier(SoldierInstance* soldier);
    void ChangeBuffEffect(SoldierInstance* s) { changeBuffEffectHandler.Invoke(s); }
    void ChangeSoldierHp(SoldierInstance* s, float oldHp, float newHp) {
        changeSoldierHpHandler.Invoke(s, oldHp, newHp);
    }
    void ChangeSoldierAnger(SoldierInstance* s, float o, float n) {
        changeSoldierAngerHandler.Invoke(s, o, n);
    }
    void NewAddSoldierSkill(SoldierInstance* s) { addSupportSoldierHandler.Invoke(s); }

    // Ends the battle once: stars from the formula, then the end task after `delay` seconds.
    void EndBattle(Model::EBattleEndType type, float delay);
    void SetRewardGameResDataList(const std::vector<Game::GameResData>* rewards) {
        SetRewardGameResDataList(rewards, false, false, 255);
    }
    void SetRewardGameResDataList(const std::vector<Game::GameResData>* rewards, uint8_t serverStarNum) {
        SetRewardGameResDataList(rewards, false, false, serverStarNum);
    }
    void SetRewardGameResDataList(const std::vector<Game::GameResData>* rewards, bool skipped, bool won,
                                  uint8_t serverStarNum);
    void SetWorldBossExploit(uint64_t exploit);
    // The reconnect hook: fires the end delegate again once it has fired.
    void TcpReConnectedComplete();
    bool ExecutedBattleEndHandler() const { return _executeBattleEndHandler; }
    // The tutorial's scripted first battle, as the guide said when this battle opened or ended. The guide
    // forgets it once its step has passed, while this battle's end can still fire again (a reconnection).
    bool IsFirstNewHandBattle() const { return _isFirstNewHandBattle; }
    // Why the battle could not run (its formulas are missing); empty for a battle that runs.
    const std::string& FailedToStart() const { return _failedToStart; }
    // A formula failed while the battle ran: the battle stops at once, says why and offers the way home; it
    // never ends with an outcome, so nothing is reported. Only the first failure counts.
    void FormulaFailed(const std::string& function, const std::string& error);
    // Why the battle was stopped by its formulas; empty while they work.
    const std::string& FormulaFailure() const { return _formulaFailure; }

    // Team battles: reward boxes dropped near a node, tapped open, and the list of boxes on the ground.
    void ShowBoxDown(Engine::SceneObject* node);
    void ShowBoxOpen(Engine::SceneObject* node);
    void RemoveBoxDownEffect(Engine::SceneObject* box);
    void ClearOpenBoxEffects();
    std::vector<Engine::SceneObject*> BoxDownEffects() const;

    // Plays a pooled effect under the effect root at a local position after `delay` seconds of game time and
    // parks it after `life` seconds.
    void PlayEffectLater(const std::string& path, Engine::Vector3 localPos, float delay, float life);
    // The set-up to play when no main controller holds one (headless runs); read when the battle starts.
    void BattleStartInfo(std::shared_ptr<Model::BattleStartInfo> info) { _battleStartInfo = std::move(info); }

    // Every wave's bodies, built at start.
    const std::vector<SoldierList>& StageEnemyList() const { return _stageEnemyList; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task Opening();
    Engine::Task CalStageLeftTime();
    Engine::Task LaterEndBattle(float delay);
    Engine::Task RedScreen(SoldierInstance* dead);
    void OpenTeamBattle();
    void BuildEnemyWaves();
    void BuildMySide();
    void NextEnemySoldierList();
    void PlayBeforeFightStory();
    void PlayAfterFightStory();
    // Positions of the map row's stories.
    static constexpr int32_t BeforeFight = 1;
    static constexpr int32_t AfterFight = 2;
    // Plays the stage's story at that position, then done; done at once when there is none.
    void PlayStory(int32_t position, std::function<void()> done);
    void BeforeFightStoryDone();
    // Opens the new-hero view of a first clear's last stage; false when none is due (or it cannot open).
    bool OpenNewHeroView();
    void NewHeroViewClosed();
    // The first-clear reward view after the last wave of a stage never cleared before.
    void OpenPassView();
    void AfterFightStoryDone();
    void SetSoldierTargetPos();
    void WinCameraEffEnd();
    void ReleaseStage();
    void EnemyWaveCleared(SoldierInstance* dead);
    void PlaceSoldier(SoldierInstance* s, Engine::SceneObject* root, const MTransform& place);
    int32_t DrawIndex(size_t count);
    SoldierInstance* Body(const std::shared_ptr<BattleSoldierInfo>& info);
    Engine::Task EffectTask(std::string path, Engine::Vector3 localPos, float delay, float life);
    bool IsTeam() const;
    void NoteFirstNewHandBattle();
    void GiveFlyTextsTheirFont();

    bool _executeBattleEndHandler = false;
    bool _isFirstNewHandBattle = false;
    std::string _failedToStart;
    std::string _formulaFailure;
    bool _isFighting = false;
    bool _killedAllEnemy = false;
    bool _pause = false;
    float _currentSpeed = 1;
    SoldierList _mySoldierList;
    int32_t _mySoldierListRawCount = 0;
    SoldierList _enemySoldierList;
    std::shared_ptr<Model::BattleStartInfo> _battleStartInfo;
    std::vector<SoldierList> _stageEnemyList;
    int32_t _currentStageIndex = -1;
    int32_t _totalStageNum = 0;
    int32_t _readyForFightSoldierCurrentNum = -1;
    int32_t _readyForFightSoldierTotalNum = 0;
    int32_t _stateLeftTime = 0;
    bool _isPlayingStory = false;
    uint32_t _cachedLevel = 0;
    uint32_t _cachedExp = 0;
    uint8_t _cachedStarNum = 0;
    Engine::Ref<SoldierInstance> _waitPlaySoundWinSI;
    bool _isPlayNewHeroView = false;
    BattleRandom _random;
    Model::EBattleEndType _eBattleEndType = Model::EBattleEndType::None;
    uint8_t _starNum = 0;
    uint8_t _starLoseIndex = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> _boxDownEffects;
    Engine::Task BoxOpenTask(Engine::Ref<Engine::SceneObject> effect);
};

}  // namespace Zel::Battle::Model
