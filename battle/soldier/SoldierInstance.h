#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleMapData.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/buff/BuffData.h"
#include "engine/Component.h"
#include "engine/anim/Animator.h"
#include "framework/Hook.h"
#include "framework/bt/Root.h"
#include "game/PropertyData.h"
#include "hero/model/EModelPos.h"

namespace Zel::Battle::Skill {
class SkillInstance;
}
namespace Zel::Battle::Buff {
class BuffInstance;
class SoldierBuffs;
}  // namespace Zel::Battle::Buff

namespace Zel::Battle::View {
class SoldierHeadView;
}
namespace Zel::Hero::Model {
class HeroInfo;
class MonsterData;
}  // namespace Zel::Hero::Model
// The home town's records, which the town's figures carry (the town is a later feature).
namespace Zel::Home {
class HomeSoldierInstance;
}
namespace Zel::Home::Model {
class NpcData;
struct HomePlayerInfo;
}  // namespace Zel::Home::Model

namespace Zel::Battle::Soldier {

enum class EStrongSkillType : uint8_t { Null = 0, Combo = 1, DaZhao = 2 };
enum class ESkillRoutine : uint8_t { Null = 0, Start = 1, Normal = 2 };

// One figure in a 3-D scene; in a battle a fighter: it ticks its behaviour tree every frame, changes hp and
// anger with the battle's events, dies, and carries its skill rotation. Its model and looks are kept as
// state.
class SoldierInstance final : public Engine::Component {
    ZEL_COMPONENT(SoldierInstance)
public:
    using BtRoot = GameBase::BT::Root<SoldierInstance*>;

    SoldierInstance();
    SoldierInstance(const SoldierInstance& other);
    ~SoldierInstance() override;

    // Controller variants of a figure's model.
    static constexpr const char* CTRL_ALL = "all";
    static constexpr float CAPSULE_HEIGHT = 2.5f;
    static constexpr float CAPSULE_RADIUS = 0.65f;

    // A battle fighter for a record: a body root with the record's model (a cube when the model is missing),
    // wings, weapon, head view, boss halo, driven by the tree "config/ai/" + btName. Returned active,
    // under `parent`.
    static SoldierInstance* CreateSoldierInstance(std::shared_ptr<Model::BattleSoldierInfo> battleSoldierInfo,
                                                  const std::string& btName,
                                                  Engine::SceneObject* parent = nullptr);
    // A display figure of a hero, named after it, on the tree "simple_hero"; the model in the controller
    // variant `ctrlName`. A null hero gives a bare body (logged).
    static SoldierInstance* CreateSoldierInstance(std::shared_ptr<Hero::Model::HeroInfo> heroInfo,
                                                  const std::string& ctrlName);
    // A display figure of a monster row on the tree "simple_hero". A null row gives a bare body (logged).
    static SoldierInstance* CreateSoldierInstance(std::shared_ptr<const Hero::Model::MonsterData> monsterData,
                                                  const std::string& ctrlName);
    // A home-town NPC at its row's place, on the tree "home_npc" (built by the home town: null without it).
    static SoldierInstance* CreateSoldierInstance(std::shared_ptr<const Home::Model::NpcData> npcData,
                                                  const std::string& ctrlName);
    // A home-town player's figure; returns the walking component on the same object (built by the home
    // town: null without it).
    static Home::HomeSoldierInstance* CreateSoldierInstance(const Home::Model::HomePlayerInfo& homePlayerInfo,
                                                            const std::string& btRootName,
                                                            const std::string& ctrlName, bool showTitle);
    using NpcFigure =
        std::function<SoldierInstance*(std::shared_ptr<const Home::Model::NpcData>, const std::string&)>;
    ZEL_HOOK static thread_local NpcFigure createNpcFigure;
    using PlayerFigure = std::function<Home::HomeSoldierInstance*(
        const Home::Model::HomePlayerInfo&, const std::string& btRootName, const std::string& ctrlName,
        bool showTitle)>;
    ZEL_HOOK static thread_local PlayerFigure createPlayerFigure;
    // The bare figure the creation paths start from: a body named `name` under `parent`, its weapon effect
    // and trail off; the figures of other features (the home town's) build on it.
    static SoldierInstance* MakeBody(const std::string& name, Engine::SceneObject* parent);
    // A head view at the hp-bar point (the body root when there is none), hp bar full.
    View::SoldierHeadView* HangHeadView();

    // --- model, weapon, wings
    // The hero's model (its fashion variant when the costume is active) in a controller variant.
    void RefreshModel(std::shared_ptr<Hero::Model::HeroInfo> hero, const std::string& ctrlName);
    // Name, stars, weapon and wings of the hero; its particles at 0.3 and the sorting order re-applied.
    void RefreshHeroInfo(std::shared_ptr<Hero::Model::HeroInfo> hero);
    // Replaces the character model under `parent`; the head view, the weapon and the hp-bar node's scale
    // carry over, the wings and the touch collider go with the old model. An empty name leaves no model.
    void ChangeSoldierModel(Engine::SceneObject* parent, const std::string& soldierModelName,
                            bool isMonsterModel, const std::string& ctrlName);
    // ChangeSoldierModel under the body root in the "all" variant, a cube also for an empty name.
    void ChangeModel(const std::string& modelPath);
    void ChangeWeapon(const std::string& weaponModelName);
    void ChangeWing(const std::string& wingModelName);
    void ResetWeaponModelPos();
    void ResetSoldierModelPos();
    const std::string& SoldierModelPath() const { return _soldierModelPath; }
    const std::string& WingModelPath() const { return _wingModelPath; }
    Engine::SceneObject* SoldierModel() const { return _soldierModel.get(); }
    Engine::SceneObject* WeaponModel() const { return _weaponModel.get(); }
    Engine::SceneObject* WingModel() const { return _wingModel.get(); }
    Engine::SceneObject* WeaponPos() const { return _transformWeaponPos.get(); }
    Engine::SceneObject* HPBarPos() const { return _transformHPBar.get(); }

    // --- attachment and looks
    Engine::SceneObject* GetTransformByPos(Game::EModelPos eModelPos) const;
    // The name, hp and flying-text widget over the figure; null when it has none (or it is gone).
    View::SoldierHeadView* SoldierHeadView() const;
    Engine::SceneObject* FootShadow() const { return _footShadow.get(); }
    // Points the head view at the camera it must face: the battle camera for a fighter, the UI camera for a
    // figure on the UI layer, else the one `sceneCamera` names (the home town installs its camera).
    void SetSoldierHeadViewTargetTransfrom();
    using SceneCamera = std::function<Engine::SceneObject*()>;
    ZEL_HOOK static thread_local SceneCamera sceneCamera;
    // Character-shader renderers take the detailed material (model path + "_m") from the language folders;
    // without one the figure keeps its materials (logged).
    void ShowDetail();
    void SetSortingOrder(Engine::SceneObject*) {}
    void ShowFootShadow(bool show);
    void ShowCapsuleCollider(bool show) { ShowCapsuleCollider(show, CAPSULE_HEIGHT, CAPSULE_RADIUS); }
    // A vertical capsule on the foot node, tagged "Hero" (what home-town and hero-screen taps accept).
    void ShowCapsuleCollider(bool show, float height, float radius);
    bool ShowWeaponEff() const { return _showWeaponEff; }
    void ShowWeaponEff(bool value);
    float Alpha() const { return _alpha; }
    // Weapon, weapon effect and foot shadow show from 0.95 up; character and wing materials take "_Alpha".
    void Alpha(float value);
    void SetAlpha(float value) { Alpha(value); }
    float BlackValue() const { return _blackValue; }
    void BlackValue(float value);
    bool Gray() const { return _gray; }
    void Gray(bool value);
    // The weapon trail shows while an attacking animation plays.
    void AniWithWeaponTrailer(bool value);
    void AniWithWeaponTrailerComplate() { AniWithWeaponTrailer(false); }

    // --- animation and state
    void PlayAni(const std::string& aniName, bool fromIdle = false);
    bool IsIdle() const;
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void IgnoreTimeScale(bool value);
    // Only the animation runs on real time (the tree keeps game time).
    void SetAnimatorUpdateMode(Engine::Animator::UpdateMode mode);
    bool IsPause() const { return _pauseCount > 0; }
    void IsPause(bool value);
    int32_t PauseCount() const { return _pauseCount; }
    bool IsFroze() const { return _isFroze; }
    void IsFroze(bool value);
    bool IsWaiting() const { return _isWaiting; }
    void IsWaiting(bool value) { _isWaiting = value; }
    bool Dead() const { return _dead; }
    const std::shared_ptr<Model::BattleSoldierInfo>& BattleSoldierInfo() const { return _battleSoldierInfo; }
    Soldier::EStrongSkillType EStrongSkillType() const { return _eStrongSkillType; }
    void ResetBtRoot() { _resetBtRoot = 2; }
    BtRoot* Tree() const { return _btRoot.get(); }
    const std::string& BtRootName() const { return _btRootName; }
    // The tree "config/ai/" + name, built when the figure starts.
    void BtRootName(const std::string& name) { _btRootName = name; }

    void ChangeHp(float addedHp, bool showFly, bool crit) {
        ChangeHp(addedHp, showFly, crit, false, false, false, false);
    }
    void ChangeHp(float addedHp, bool showFly, bool crit, bool isFatal, bool isPhyReduce, bool isMagReduce,
                  bool isTakeoffEquip);
    void ChangeAnger(float addedAnger, bool showFly, bool kill);
    void PlayDeadEff();
    void PlayBornEff();
    // The end of the birth effect; `param` is the effect's callback value, unused.
    void PlayBornEffFinsh(const std::any& param = {});
    // The dodge words over a fighter of the player's side (enemies show none).
    void DodgeSenderEff();
    void DodgeReceiverEff();

    void PlayStrongSkill(uint32_t skillId, uint32_t skillLevel, Soldier::EStrongSkillType eStrongSkillType);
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
    // Extra attribute sets lent to the fighter (value set, percent set; null for none).
    void AddElsePropertyData(const Game::PropertyData* value, const Game::PropertyData* percent);
    void RemoveElsePropertyData(const Game::PropertyData* value, const Game::PropertyData* percent);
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
    // What a figure outside battle shows.
    std::shared_ptr<Hero::Model::HeroInfo> heroInfo;
    std::shared_ptr<const Home::Model::NpcData> npcData;
    std::shared_ptr<Home::Model::HomePlayerInfo> homePlayerInfo;
    std::shared_ptr<const Hero::Model::MonsterData> monsterData;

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
    void ReplaceModel(Engine::SceneObject* parent, const std::string& name, const std::string& ctrlName);
    // Shows or hides a node found in the model; the shared fallback node is never hidden.
    void ShowOwnNode(Engine::SceneObject* node, bool show);
    template <class F>
    void ForCharacterMaterials(bool withWeapon, F&& f);

    Engine::Ref<Engine::SceneObject> _footShadow;
    Engine::Ref<Engine::SceneObject> _weaponModel;
    Engine::Ref<Engine::SceneObject> _wingModel;
    std::string _wingModelPath;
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
    bool _showCapsuleCollider = false;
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
    Soldier::EStrongSkillType _eStrongSkillType = Soldier::EStrongSkillType::Null;
    uint32_t _playingStrongSkillId = 0;
    uint16_t _playingStrongSkillLv = 0;
    // Buff and passive-skill state; Buff::SoldierBuffs holds the rules that change it.
    std::optional<Game::PropertyData> _comboSkillPDValue;
    Game::PropertyData _passiveSkillPDValue, _passiveSkillPDPercent;
    std::map<uint32_t, std::vector<Engine::Ref<Engine::SceneObject>>> _passiveSkillEffectDic;
    Game::PropertyData _buffPDValue, _buffPDPercent;
    std::vector<Engine::Ref<Buff::BuffInstance>> _buffList;
    Buff::BuffEffect _buffEffect;
    friend class Buff::SoldierBuffs;
    mutable std::unique_ptr<Buff::SoldierBuffs> _buffs;
};

}  // namespace Zel::Battle::Soldier
