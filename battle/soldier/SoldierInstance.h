#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/model/BattleMapData.h"
#include "battle/model/BattleSoldierInfo.h"
#include "battle/soldier/EModelPos.h"
#include "engine/Component.h"
#include "framework/bt/Root.h"
#include "game/PropertyData.h"

namespace Engine {
class Animator;
}

namespace Zel::Battle::Skill {
class SkillInstance;
}
namespace Zel::Battle::Buff {
class BuffEffect;
class BuffInstance;
class SoldierBuffs;
}

namespace Zel::Battle::View {
class SoldierHeadView;
}

namespace Zel::Battle::Soldier {

enum class EStrongSkillType : uint8_t { Null = 0, Combo = 1, DaZhao = 2 };
enum class ESkillRoutine : uint8_t { Null = 0, Start = 1, Normal = 2 };

// One figure in a 3-D scene; in a battle a fighter: it ticks its behaviour tree every frame, changes hp and
// anger with the battle's events, dies, and carries its skill rotation. Its model and looks are kept as state.
class SoldierInstance final : public Engine::Component {
    ZEL_COMPONENT(SoldierInstance)
public:
    using BtRoot = GameBase::BT::Root<SoldierInstance*>;

    SoldierInstance();
    SoldierInstance(const SoldierInstance& other);
    ~SoldierInstance() override;

    // A battle fighter for a record: a body root with the record's model (a cube when the model is missing),
    // driven by the tree "config/ai/" + btRootName. Returned active, under `parent`.
    static SoldierInstance* CreateSoldierInstance(std::shared_ptr<Model::BattleSoldierInfo> info,
                                                  const std::string& btRootName, Engine::SceneObject* parent = nullptr);

    // --- attachment and looks
    Engine::SceneObject* GetTransformByPos(Game::EModelPos pos) const;
    // The name, hp and flying-text widget over the figure; null when it has none (or it is gone).
    View::SoldierHeadView* SoldierHeadView() const;
    // Points the head view at the camera it must face (the battle camera for a fighter).
    void SetSoldierHeadViewTargetTransfrom();
    // Rebuilds the model under the body root and finds its attachment points.
    void ChangeModel(const std::string& modelPath);
    float Alpha() const { return _alpha; }
    void SetAlpha(float value) { _alpha = value; }
    float BlackValue() const { return _blackValue; }
    void SetBlackValue(float value) { _blackValue = value; }
    bool Gray() const { return _gray; }
    void SetGray(bool value) { _gray = value; }

    // --- animation and state
    void PlayAni(const std::string& aniName, bool fromIdle = false);
    bool IsIdle() const;
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void IgnoreTimeScale(bool value);
    // Only the animation runs on real time (the tree keeps game time).
    void SetAnimatorUpdateMode(bool unscaled);
    bool IsPause() const { return _pauseCount > 0; }
    void IsPause(bool value);
    int32_t PauseCount() const { return _pauseCount; }
    bool IsFroze() const { return _isFroze; }
    void IsFroze(bool value);
    bool IsWaiting() const { return _isWaiting; }
    void IsWaiting(bool value) { _isWaiting = value; }
    bool Dead() const { return _dead; }
    const std::shared_ptr<Model::BattleSoldierInfo>& BattleSoldierInfo() const { return _battleSoldierInfo; }
    EStrongSkillType StrongSkillType() const { return _eStrongSkillType; }
    void ResetBtRoot() { _resetBtRoot = 2; }
    BtRoot* Tree() const { return _btRoot.get(); }
    const std::string& BtRootName() const { return _btRootName; }

    void ChangeHp(float addedHp, bool showFly, bool crit) { ChangeHp(addedHp, showFly, crit, false, false, false, false); }
    void ChangeHp(float addedHp, bool showFly, bool crit, bool isFatal, bool isPhyReduce, bool isMagReduce,
                  bool isTakeoffEquip);
    void ChangeAnger(float addedAnger, bool showFly, bool kill);
    void PlayDeadEff();
    void PlayBornEff();
    void PlayBornEffFinsh();
    // The dodge words over a fighter of the player's side (enemies show none).
    void DodgeSenderEff();
    void DodgeReceiverEff();

    void PlayStrongSkill(uint32_t skillId, uint32_t skillLevel, EStrongSkillType type);
    void StopStrongSkill();
    // Ends a strong skill through the director (which counts it), or directly without one.
    void TryStopStrongSkill();

    // --- skill rotation
    Skill::SkillInstance* PlayNextSkill();
    Skill::SkillInstance* SkillInstance() const { return _skillInstance.get(); }
    const std::shared_ptr<Skill::SkillInstance>& SkillInstancePtr() const { return _skillInstance; }
    int32_t TeamBattleSkillIndex() const { return _teamBattleSkillIndex; }
    void TeamBattleSkillIndexNext() { --_teamBattleSkillIndex; }
    void TeamBattleSkillIndexReset();
    bool TeamBattleSkillIndexCanDaZhao();

    // --- buffs, passive skills and attributes (kept by Buff::SoldierBuffs)
    Buff::BuffInstance* AddBuff(uint32_t buffId, uint16_t skillLevel);
    void RemoveBuff(Buff::BuffInstance* buff);
    void ClearBuff();
    const Buff::BuffEffect& BuffEffect() const;
    void AddPassiveSkill(const Rows::SkillData& row, uint16_t level);
    void RemovePassiveSkill(const Rows::SkillData& row, uint16_t level);
    void ClearPassiveSkill();
    void UpdateBaseSoldierInfoPropertyData();
    Buff::SoldierBuffs& Buffs() const;

    // Local position in its side's root (both roots share one battle space).
    Engine::Vector3 Position() const;
    void Position(Engine::Vector3 p);
    void Rotation(Engine::Quaternion q);
    Engine::Quaternion Rotation() const;

    // Scratch of targeting searches.
    float compareZ = 0;
    float compareX = 0;
    Engine::Ref<SoldierInstance> moveTarget;
    bool isAdjustingPos = false;
    bool isNewAdd = false;
    int8_t formationIndex = -1;
    std::optional<Model::MTransform> targetMTransform;
    // Set by the creation of a battle fighter: its weapon effect shows.
    bool showWeaponEff() const { return _showWeaponEff; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void BuildTree();
    void Die();
    Engine::Task FadeOut();
    Engine::Task BornFadeIn(bool unscaled);
    Engine::Task BornFinish(bool unscaled);
    std::shared_ptr<Skill::SkillInstance> MakeSkill(uint32_t id, uint16_t level);

    Engine::Ref<Engine::SceneObject> _soldierModel;
    std::string _soldierModelPath;
    Engine::Ref<Engine::SceneObject> _transformM;
    Engine::Ref<Engine::SceneObject> _transformHandL, _transformHandR, _transformWeaponL, _transformWeaponR,
        _transformMouth, _transformBody, _transformFoot, _transformHead, _transformHPBar, _transformWeaponPos,
        _transformWeaponTrailer, _transformWeaponEff, _transformWing, _transformEffect1, _transformEffect2;
    float _blackValue = 0;
    float _alpha = 1;
    bool _gray = false;
    bool _showWeaponEff = true;
    bool _showWeaponTrailer = true;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<View::SoldierHeadView> _soldierHeadView;
    std::string _btRootName;
    std::unique_ptr<BtRoot> _btRoot;
    std::shared_ptr<Model::BattleSoldierInfo> _battleSoldierInfo;
    bool _isWaiting = false;
    int32_t _pauseCount = 0;
    bool _isFroze = false;
    bool _dead = false;
    uint8_t _resetBtRoot = 0;
    int32_t _skillIdArrIndex = 0;
    std::vector<uint32_t> _skillIdArr;
    int32_t _teamBattleSkillIndex = 5;
    ESkillRoutine _eSkillRoutine = ESkillRoutine::Null;
    std::shared_ptr<Skill::SkillInstance> _skillInstance;
    bool _ignoreTimeScale = false;
    EStrongSkillType _eStrongSkillType = EStrongSkillType::Null;
    uint32_t _playingStrongSkillId = 0;
    uint16_t _playingStrongSkillLv = 0;
    mutable std::unique_ptr<Buff::SoldierBuffs> _buffs;
};

}  // namespace Zel::Battle::Soldier
