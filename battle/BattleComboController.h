#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/ComboSkillInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::Battle::Model {
class BattleSoldierInfo;
}
namespace Zel::Battle::View {
class DaZhaoSkillEff;
class ComboSkillEff1;
class ComboSkillEff2;
}  // namespace Zel::Battle::View
namespace Zel::UI {
class FxEventDispatcher;
}

namespace Zel::Battle::Controller {

// Releases the battle's strong skills and stages them: a soldier's ultimate and the combination skills that
// several soldiers of a side release together. Keeps per side and stage who forms a combination and who
// releases alone, checks every frame who has a full anger bar (the enemy always automatically, the player's
// side when auto-release is on), takes the player's release from the battle screen, and while a strong skill
// starts freezes the battle (time scale 0) for its cut-in; the senders then play on real time.
class BattleComboController final : public Engine::Component {
    ZEL_COMPONENT(BattleComboController)

public:
    using SoldierInstance = Soldier::SoldierInstance;
    using ComboPtr = std::shared_ptr<ComboSkillInfo>;
    using ComboList = std::vector<ComboPtr>;
    using SoldierList = std::vector<SoldierInstance*>;

    static constexpr uint32_t TUTORIAL_SOLDIER_ID = 700000006;
    static constexpr const char* DISPLAY_TREE = "simple_hero";
    static constexpr const char* COMBO_STAGE_ANI = "combo_skill";

    static thread_local BattleComboController* instance;

    using PlayComboSkillActoin = Engine::Event<bool>;
    using StopComboSkillActoin = Engine::Event<>;
    using PlayDaZhaoAction = Engine::Event<SoldierInstance*>;
    using StopDaZhaoAction = Engine::Event<SoldierInstance*>;
    using NewHandPlayDazhaoSkillActoin = Engine::Event<bool>;

    PlayComboSkillActoin playComboSkillActoin;
    StopComboSkillActoin stopComboSkillActoin;
    PlayDaZhaoAction playDaZhaoAction;
    StopDaZhaoAction stopDaZhaoAction;
    NewHandPlayDazhaoSkillActoin newHandPlayDazhaoSkillActoin;
    bool autoReleaseMySkill = true;
    bool showComboAni = false;
    std::function<void()> firstNewHandAfterDaZhaoStroyEndAction;

    // The player's release of the heroes selected on the battle screen, in selection order.
    void PlayStrongSkill(const std::vector<std::shared_ptr<Model::BattleSoldierInfo>>& infos);
    // A soldier's strong skill ended or was cut short.
    void StopDaZhao(SoldierInstance* soldier);
    void StopComboSkill(SoldierInstance* soldier);
    // The playing combination of that skill id; null when none.
    ComboSkillInfo* GetComboSkillInfo(uint32_t skillId) const;
    // My first soldier of that hero id, when it can release now (full anger, alive, not restricted).
    SoldierInstance* GetCanSkillSoldierInstance(uint32_t soldierXmlId) const;
    void PauseAllHeroAndEnemy(bool pause);

    void CheckReleaseAllTeamSkill();
    void CheckReleaseSkill(bool isEnemy);
    void PlayDaZhao(SoldierInstance* soldier, bool isEnemy);
    void PlayComboSkillList(const ComboList& list, bool isEnemy);

    // --- the rosters and the state, as the battle screen and tests read them
    const ComboList& MyComboSkillInfoList() const { return _myComboSkillInfoList; }
    const ComboList& EnemyComboSkillInfoList() const { return _enemyComboSkillInfoList; }
    SoldierList MyComboSkillInfoExceptList() const { return Alive(_myComboSkillInfoExceptList); }
    SoldierList EnemyComboSkillInfoExceptList() const { return Alive(_enemyComboSkillInfoExceptList); }
    const ComboList& CacheComboSkillInfoList() const { return _cacheComboSkillInfoList; }
    bool IsPlayingComboSkill() const { return _isPlayingComboSkill; }
    bool IsPlayingComboSkillAni() const { return _isPlayingComboSkillAni; }
    bool IsPlayingDaZhaoSkillAni() const { return _isPlayingDaZhaoSkillAni; }
    int32_t DaZhaoPlayingNum() const { return _daZhaoPlayingNum; }
    uint64_t HeroDaZhaoActionPriority(const SoldierInstance* soldier) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    using RefList = std::vector<Engine::Ref<SoldierInstance>>;
    struct Priority {
        Engine::Ref<SoldierInstance> soldier;
        uint64_t value = 0;
    };

    static SoldierList Alive(const RefList& list);
    static bool Contains(const RefList& list, const SoldierInstance* soldier);
    static bool IsRestrictUI(const SoldierInstance* soldier);
    static float AngerMax();

    void StageStartHandler(int32_t stageIndex, int32_t totalNum);
    void StageEndHandler(int32_t stageIndex);
    void KillSoldierHandler(SoldierInstance* si2);
    void StageAddSupportHeroHandler(SoldierInstance* si2);
    void BuildHeroSide(const SoldierList& soldiers, ComboList& combos, RefList& except);
    void BuildMonsterSide(const SoldierList& enemies);
    void EnterPriority(SoldierInstance* soldier);
    bool ComboReady(const ComboSkillInfo& info) const;

    void PlayDaZhaoList(const std::vector<uint32_t>& ids);
    void PlayDaZhaoAni1();
    void PlayDaZhaoAni1End();
    void StartDaZhaoSkill(SoldierInstance* soldier);
    void DaZhaoEnded();
    void PlayComboAni1();
    void PlayComboAni1End();
    Engine::Task PlayComboAni1ForMonster();
    void PlayComboAni1ForMonsterEnd();
    void PlayComboAni2();
    void PlayComboAni2End(UI::FxEventDispatcher* dispatcher);
    void PlayComboSkillListReal();
    void EndComboEntry(size_t index);
    void RestoreTimeScale();
    // The first tutorial battle's scripted ultimate: a story before it and one after it.
    bool IsTutorialUltimate(const SoldierInstance* soldier) const;
    void PlayTutorialStory(uint32_t storyId, void (BattleComboController::*done)());
    void FirstNewHandBeforeDaZhaoStroyEnd();
    void FirstNewHandAfterDaZhaoStroyEnd();

    std::vector<Priority> _heroDaZhaoActionPriority;
    // One side's two lists below, while a step works on that side.
    ComboList* _currentComboSkillInfoList = nullptr;
    RefList* _currentComboSkillInfoExceptList = nullptr;
    ComboList _myComboSkillInfoList, _enemyComboSkillInfoList;
    RefList _myComboSkillInfoExceptList, _enemyComboSkillInfoExceptList;
    int32_t _tmpInt = 0;  // loop bound cache
    int32_t _daZhaoPlayingNum = 0;
    Engine::Ref<View::DaZhaoSkillEff> _daZhaoEff;
    Engine::Ref<SoldierInstance> _skillSoldier;
    bool _isPlayingComboSkill = false;
    bool _isPlayingComboSkillAni = false;
    bool _isPlayingDaZhaoSkillAni = false;
    bool _cacheIsEnemy = false;
    ComboList _cacheComboSkillInfoList;
    Engine::Ref<View::ComboSkillEff1> _comboEff1;
    Engine::Ref<View::ComboSkillEff2> _comboEff2;
    Engine::Ref<UI::FxEventDispatcher> _comboEff2Dispatcher;
    // The ultimates a combination group paused; exactly these resume when it ends.
    RefList _pausedDaZhao;
    // From a group's start until its cut-in (and 3-D stage) end: its skills wait for that end.
    bool _comboCutInShowing = false;
    bool _subscribed = false;
    // The tutorial soldier whose ultimate waits for its story.
    Engine::Ref<SoldierInstance> _firstNewHandDaZhaoSI;
};

}  // namespace Zel::Battle::Controller
