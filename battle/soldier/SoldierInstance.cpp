#include "battle/soldier/SoldierInstance.h"

#include <algorithm>
#include <cmath>

#include "battle/buff/SoldierBuffs.h"
#include "battle/camera/BattleCameraController.h"
#include "battle/combo/BattleComboController.h"
#include "battle/controller/BattleResMgr.h"
#include "battle/model/AniName.h"
#include "battle/model/BattleProxy.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierBTLib.h"
#include "battle/view/SoldierHeadView.h"
#include "engine/camera/Camera.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Primitive.h"
#include "framework/hub/Facade.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "ui/sound/SoundMgr.h"

using GameBase::MDebug;

namespace Zel::Battle::Soldier {
namespace {

Model::BattleProxy* Battle() { return Model::BattleProxy::instance; }

bool IsTeamBattle() {
    Model::BattleProxy* b = Battle();
    return b && b->BattleStartInfo() && b->BattleStartInfo()->eMapSubType == Game::EMapSubType::Team;
}

void PlaySound(Engine::SceneObject* at, const std::string& path, int limit = 0) {
    if (!path.empty()) UI::SoundMgr::PlayEff(at, path, limit);
}

}  // namespace

SoldierInstance::SoldierInstance() = default;

SoldierInstance::SoldierInstance(const SoldierInstance& other)
    : Engine::Component(other),
      compareZ(other.compareZ),
      compareX(other.compareX),
      formationIndex(other.formationIndex),
      _soldierModelPath(other._soldierModelPath),
      _blackValue(other._blackValue),
      _alpha(other._alpha),
      _gray(other._gray),
      _showWeaponEff(other._showWeaponEff),
      _showWeaponTrailer(other._showWeaponTrailer),
      _btRootName(other._btRootName),
      _battleSoldierInfo(other._battleSoldierInfo),
      _teamBattleSkillIndex(other._teamBattleSkillIndex) {}

SoldierInstance::~SoldierInstance() = default;

SoldierInstance* SoldierInstance::CreateSoldierInstance(std::shared_ptr<Model::BattleSoldierInfo> info,
                                                        const std::string& btRootName, Engine::SceneObject* parent) {
    Engine::SceneObject* body = Engine::SceneObject::Create(info ? info->soldierName : "soldier", parent);
    auto* s = body->AddComponent<SoldierInstance>();
    s->_teamBattleSkillIndex = Engine::Random::Range(5, 8);
    s->_showWeaponEff = false;
    s->_battleSoldierInfo = std::move(info);
    s->_btRootName = btRootName;
    s->ChangeModel(s->_battleSoldierInfo ? s->_battleSoldierInfo->soldierModel : std::string());
    Engine::SceneObject* hpNode = s->_transformHPBar ? s->_transformHPBar.get() : body;
    View::SoldierHeadView* head = View::SoldierHeadView::GetSoldierHeadView(s, hpNode);
    head->gameObject()->localPosition(Engine::Vector3::zero());
    head->SoldierName(s->_battleSoldierInfo ? s->_battleSoldierInfo->soldierName : std::string());
    head->SoldierHp(1);
    s->_soldierHeadView = head;
    if (btRootName != "simple_hero") head->EnableDepth(true);
    // A resized body keeps its head view at the common size.
    const float size = s->_battleSoldierInfo ? s->_battleSoldierInfo->modelSize : 1.0f;
    if (std::fabs(size - 1.0f) > 0.000001f * std::max(1.0f, std::fabs(size))) {
        body->localScale(Engine::Vector3{size, size, size});
        const float inv = size == 0 ? 1.0f : 1.0f / size;
        hpNode->localScale(Engine::Vector3{inv, inv, inv});
    }
    // Battle fighters show their weapon effect.
    s->_showWeaponEff = true;
    return s;
}

void SoldierInstance::ChangeModel(const std::string& modelPath) {
    // The head view hangs inside the model: keep it (and the hp-bar node's scale) across the change.
    const Engine::Vector3 hpScale = _transformHPBar ? _transformHPBar->localScale() : Engine::Vector3::one();
    View::SoldierHeadView* head = _soldierHeadView.get();
    if (head) head->gameObject()->SetParent(gameObject(), false);
    if (Engine::SceneObject* old = _soldierModel.get()) Engine::SceneObject::DestroyImmediate(old);
    if (Engine::SceneObject* oldM = _transformM.get()) Engine::SceneObject::DestroyImmediate(oldM);
    Engine::Resources& res = Engine::Resources::Get();
    Engine::SceneObject* model = nullptr;
    if (!modelPath.empty() && (res.HasTemplate(modelPath) || res.Exists(modelPath)))
        model = res.Instantiate(modelPath, gameObject());
    if (!model) model = Engine::Primitive::CreateCube(gameObject());
    _soldierModel = model;
    _soldierModelPath = modelPath;
    Engine::SceneObject* m = Engine::SceneObject::Create("_transformM", model);
    _transformM = m;
    auto find = [&](const char* name) -> Engine::SceneObject* { return gameObject()->FindDeep(name); };
    auto orM = [&](const char* name) -> Engine::SceneObject* {
        Engine::SceneObject* f = find(name);
        return f ? f : m;
    };
    _transformBody = orM("_transformBody");
    _transformFoot = orM("_transformFoot");
    _transformHandL = orM("_transformHandL");
    _transformHandR = orM("_transformHandR");
    _transformWeaponL = find("_transformWeaponL");
    _transformWeaponR = find("_transformWeaponR");
    _transformHead = orM("_transformHead");
    _transformMouth = orM("_transformMouth");
    _transformWeaponTrailer = orM("_transformWeaponTrailer");
    _transformWeaponEff = orM("_transformWeaponEff");
    _transformWing = orM("_transformWing");
    _transformEffect1 = find("_transformEffect1");
    _transformEffect2 = find("_transformEffect2");
    _transformHPBar = orM("_transformHPBar");
    Engine::SceneObject* wp = find("Bip001_WeaponR");
    if (!wp) wp = find("Bip001_WeaponL");
    _transformWeaponPos = wp ? wp : m;
    _animator = model->GetComponentInChildren<Engine::Animator>(true);
    if (head) head->gameObject()->SetParent(_transformHPBar.get(), false);
    if (!(hpScale == Engine::Vector3::one())) _transformHPBar->localScale(hpScale);
}

View::SoldierHeadView* SoldierInstance::SoldierHeadView() const { return _soldierHeadView.get(); }

void SoldierInstance::SetSoldierHeadViewTargetTransfrom() {
    View::SoldierHeadView* head = _soldierHeadView.get();
    if (!head || !_battleSoldierInfo) return;
    if (auto* cam = Controller::BattleCameraController::instance)
        if (Engine::Camera* c = cam->battleCamera.get()) head->targetTransfrom = c->gameObject();
}

Engine::SceneObject* SoldierInstance::GetTransformByPos(Game::EModelPos pos) const {
    using P = Game::EModelPos;
    Engine::SceneObject* node = nullptr;
    switch (pos) {
        case P::Body: node = _transformBody.get(); break;
        case P::Foot: node = _transformFoot.get(); break;
        case P::HandL: node = _transformHandL.get(); break;
        case P::HandR: node = _transformHandR.get(); break;
        case P::WeaponL: node = _transformWeaponL.get(); break;
        case P::WeaponR: node = _transformWeaponR.get(); break;
        case P::Head: node = _transformHead.get(); break;
        case P::Mouth: node = _transformMouth.get(); break;
        case P::WeaponTrailer: node = _transformWeaponTrailer.get(); break;
        case P::WeaponEff: node = _transformWeaponEff.get(); break;
        case P::Wing: node = _transformWing.get(); break;
        case P::Effect1: return _transformEffect1.get();
        case P::Effect2: return _transformEffect2.get();
        default: break;
    }
    return node ? node : gameObject();
}

Engine::Vector3 SoldierInstance::Position() const { return gameObject()->localPosition(); }
void SoldierInstance::Position(Engine::Vector3 p) { gameObject()->localPosition(p); }
Engine::Quaternion SoldierInstance::Rotation() const { return gameObject()->localRotation(); }
void SoldierInstance::Rotation(Engine::Quaternion q) { gameObject()->localRotation(q); }

void SoldierInstance::PlayAni(const std::string& aniName, bool fromIdle) {
    Engine::Animator* a = _animator.get();
    if (!a || _isFroze || _pauseCount > 0) return;
    Engine::AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(0);
    if (fromIdle && !current.IsName(Model::AniName::IDLE_ATTACK)) return;
    if (current.IsName(aniName) && current.loop) return;
    a->CrossFade(aniName, 0, 0);
}

bool SoldierInstance::IsIdle() const {
    Engine::Animator* a = _animator.get();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(Model::AniName::IDLE_ATTACK);
}

void SoldierInstance::IgnoreTimeScale(bool value) {
    _ignoreTimeScale = value;
    if (Engine::Animator* a = _animator.get())
        a->updateMode = value ? Engine::Animator::UpdateMode::UnscaledTime : Engine::Animator::UpdateMode::Normal;
}

void SoldierInstance::SetAnimatorUpdateMode(bool unscaled) {
    if (Engine::Animator* a = _animator.get())
        a->updateMode = unscaled ? Engine::Animator::UpdateMode::UnscaledTime : Engine::Animator::UpdateMode::Normal;
}

void SoldierInstance::IsPause(bool value) {
    _pauseCount += value ? 1 : -1;
    bool running = _pauseCount < 1;
    if (Engine::Animator* a = _animator.get()) a->speed = running ? 1.0f : 0.0f;
    if (_skillInstance) _skillInstance->IsPause(!running);
}

void SoldierInstance::IsFroze(bool value) {
    if (value == _isFroze) return;
    _isFroze = value;
    if (Engine::Animator* a = _animator.get()) a->speed = value ? 0.0f : 1.0f;
}

void SoldierInstance::OnEnable() { SetSoldierHeadViewTargetTransfrom(); }

void SoldierInstance::Start() {
    BuildTree();
    _resetBtRoot = 0;
    SetSoldierHeadViewTargetTransfrom();
}

void SoldierInstance::BuildTree() {
    _btRoot.reset();
    if (_btRootName.empty()) return;
    std::optional<std::string> text = Engine::Resources::Get().LoadText("config/ai/" + _btRootName);
    if (!text) {
        MDebug::LogError("soldier tree missing: config/ai/" + _btRootName);
        return;
    }
    try {
        _btRoot = SoldierBTLib::Instance().ParseBehaviourTreeFromXML(*text);
        if (_btRoot) _btRoot->Context(this);
    } catch (const std::exception& e) {
        MDebug::LogError("soldier tree " + _btRootName + ": " + e.what());
        _btRoot.reset();
    }
}

void SoldierInstance::Update() {
    if (!_dead && _btRoot && !_isFroze && _pauseCount < 1 && !_isWaiting) {
        float dt = _ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
        _btRoot->Update(dt);
    }
    if (_resetBtRoot > 0) {
        if (--_resetBtRoot == 0 && _btRoot) _btRoot->Reset();
    }
}

void SoldierInstance::ChangeHp(float addedHp, bool showFly, bool crit, bool isFatal, bool isPhyReduce, bool isMagReduce,
                               bool isTakeoffEquip) {
    if (_dead || !_battleSoldierInfo) return;
    Model::BattleSoldierInfo& info = *_battleSoldierInfo;
    float oldHp = info.Hp();
    info.Hp(oldHp + addedHp);
    if (IsTeamBattle()) {
        if (info.isEnemy)
            if (auto* hub = Observers::Facade::Notifier()) hub->SendNotification("TEAM_BATTLE_MONSTER_CHANGE_HP");
        info.Hp(info.propertyData.hpMax);
        showFly = false;
    } else if (View::SoldierHeadView* head = _soldierHeadView.get()) {
        const float hpMax = info.propertyData.hpMax;
        head->SoldierHp(hpMax > 0 ? info.Hp() / hpMax : 0.0f);
    }
    if (info.Hp() != oldHp)
        if (Model::BattleProxy* b = Battle()) b->changeSoldierHpHandler.Invoke(this, oldHp, info.Hp());
    if (info.Hp() <= 0) Die();
    if (!showFly) return;
    if (View::SoldierHeadView* head = _soldierHeadView.get(); head && head->gameObject()->activeInHierarchy())
        head->FlyHp(addedHp, crit, isFatal, isPhyReduce, isMagReduce, isTakeoffEquip);
}

void SoldierInstance::DodgeSenderEff() {
    if (!_battleSoldierInfo || _battleSoldierInfo->isEnemy) return;
    if (View::SoldierHeadView* head = _soldierHeadView.get()) head->FlyDodgeSender();
}

void SoldierInstance::DodgeReceiverEff() {
    if (!_battleSoldierInfo || _battleSoldierInfo->isEnemy) return;
    if (View::SoldierHeadView* head = _soldierHeadView.get()) head->FlyDodgeReceiver();
}

void SoldierInstance::Die() {
    if (Model::BattleProxy* b = Battle()) b->KillSoldier(this);
    PlayAni(Model::AniName::IDLE_ATTACK);
    _dead = true;
    TryStopStrongSkill();
    Engine::SceneObject::Destroy(gameObject(), 1.0f, true);
    StartCoroutine(FadeOut(), "FadeOut");
    // The death effect is played by the battle, which outlives this body (the body is gone after 1 s of
    // real time, while the effect is due after 0.98 s of game time: in slow motion that is later).
    if (Model::BattleProxy* b = Battle()) {
        b->PlayEffectLater("eff/" + Game::GameData::GetGameData().soldierDeadEff, Position(), 0.98f, 1.0f);
        if (b->Random().Next(0, 100) < Game::GameData::GetGameData().randomSndDeath)
            PlaySound(gameObject(), _battleSoldierInfo->soundDeath);
    }
}

Engine::Task SoldierInstance::FadeOut() {
    float t = 0;
    while (t < 1.0f) {
        SetAlpha(1.0f - t);
        co_await Engine::NextFrame();
        t += Engine::Time::unscaledDeltaTime();
    }
    SetAlpha(0);
}

void SoldierInstance::ChangeAnger(float addedAnger, bool showFly, bool kill) {
    if (!_battleSoldierInfo) return;
    float oldAnger = _battleSoldierInfo->Anger();
    _battleSoldierInfo->Anger(oldAnger + addedAnger);
    if (_battleSoldierInfo->Anger() != oldAnger)
        if (Model::BattleProxy* b = Battle()) b->changeSoldierAngerHandler.Invoke(this, oldAnger, _battleSoldierInfo->Anger());
    if (!showFly) return;
    if (View::SoldierHeadView* head = _soldierHeadView.get(); head && head->gameObject()->activeInHierarchy())
        head->FlyAnger(addedAnger, kill);
}

void SoldierInstance::PlayDeadEff() {
    if (Model::BattleProxy* b = Battle())
        b->PlayEffectLater("eff/" + Game::GameData::GetGameData().soldierDeadEff, Position(), 0.0f, 1.0f);
}

void SoldierInstance::PlayBornEff() {
    ++_pauseCount;
    bool unscaled = isNewAdd;
    StartCoroutine(BornFinish(unscaled), "PlayBornEffFinsh");
    const Game::GameData& gd = Game::GameData::GetGameData();
    if (Model::BattleProxy* b = Battle()) b->PlayEffectLater("eff/" + gd.heroBornEff, Position(), 0.0f, 1.5f);
    PlaySound(gameObject(), gd.heroBornSnd);
    SetAlpha(0);
    StartCoroutine(BornFadeIn(unscaled), "BornFadeIn");
}

Engine::Task SoldierInstance::BornFinish(bool unscaled) {
    if (unscaled)
        co_await Engine::WaitRealSeconds(1.0);
    else
        co_await Engine::WaitSeconds(1.0);
    PlayBornEffFinsh();
}

Engine::Task SoldierInstance::BornFadeIn(bool unscaled) {
    if (unscaled)
        co_await Engine::WaitRealSeconds(0.3);
    else
        co_await Engine::WaitSeconds(0.3);
    float t = 0;
    while (t < 0.7f) {
        SetAlpha(0.0001f + (1.0f - 0.0001f) * (t / 0.7f));
        co_await Engine::NextFrame();
        t += unscaled ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    }
    SetAlpha(1);
}

void SoldierInstance::PlayBornEffFinsh() {
    --_pauseCount;
    if (isNewAdd) {
        isNewAdd = false;
        if (Model::BattleProxy* b = Battle()) b->addSupportSoldierHandler.Invoke(this);
    }
}

void SoldierInstance::PlayStrongSkill(uint32_t skillId, uint32_t skillLevel, EStrongSkillType type) {
    Model::BattleProxy* b = Battle();
    if (!b || !b->IsFighting()) {
        MDebug::Log(std::string("PlayStrongSkill IsFighting==false") + (type == EStrongSkillType::Combo ? "Combo" : type == EStrongSkillType::DaZhao ? "DaZhao" : "Null"));
        return;
    }
    _eStrongSkillType = type;
    _playingStrongSkillId = skillId;
    _playingStrongSkillLv = static_cast<uint16_t>(skillLevel);
    if (_btRoot) _btRoot->Reset();
    IgnoreTimeScale(true);
}

void SoldierInstance::StopStrongSkill() {
    gameObject()->localScale(Engine::Vector3::one());
    _eStrongSkillType = EStrongSkillType::Null;
    _playingStrongSkillId = 0;
    _playingStrongSkillLv = 0;
    IgnoreTimeScale(false);
}

void SoldierInstance::TryStopStrongSkill() {
    if (auto* director = Controller::BattleComboController::instance) {
        if (_eStrongSkillType == EStrongSkillType::DaZhao) director->StopDaZhao(this);
        else if (_eStrongSkillType == EStrongSkillType::Combo) director->StopComboSkill(this);
    }
    // A strong skill the director does not know of must not stay on for ever.
    if (_eStrongSkillType != EStrongSkillType::Null) StopStrongSkill();
}

void SoldierInstance::TeamBattleSkillIndexReset() { _teamBattleSkillIndex = Engine::Random::Range(5, 8); }

bool SoldierInstance::TeamBattleSkillIndexCanDaZhao() {
    if (_teamBattleSkillIndex > 0) return false;
    TeamBattleSkillIndexReset();
    return true;
}

std::shared_ptr<Skill::SkillInstance> SoldierInstance::MakeSkill(uint32_t id, uint16_t level) {
    return std::make_shared<Skill::SkillInstance>(id, level, this);
}

Skill::SkillInstance* SoldierInstance::PlayNextSkill() {
    if (_eStrongSkillType != EStrongSkillType::Null) {
        if (_skillInstance) {
            if (BattleResMgr* res = BattleResMgr::instance) res->DestroyChildren(GetTransformByPos(Game::EModelPos::Body));
            _skillInstance->Dispose();
        }
        if (_skillInstance) _skillInstance->ClearEffGo();
        _skillInstance = MakeSkill(_playingStrongSkillId, _playingStrongSkillLv);
        return _skillInstance.get();
    }
    if (!_battleSoldierInfo) return nullptr;
    const Model::BattleSoldierInfo& info = *_battleSoldierInfo;
    uint32_t id = 0;
    bool found = false;
    // Rows with an empty start or normal list would index an empty list: an empty start list goes straight to
    // the normal list, and an empty normal list falls back to the normal attack.
    if (_eSkillRoutine == ESkillRoutine::Null) {
        _eSkillRoutine = ESkillRoutine::Start;
        _skillIdArr = info.startSkillIdArr;
        _skillIdArrIndex = 0;
    }
    if (_eSkillRoutine == ESkillRoutine::Start) {
        if (_skillIdArrIndex < static_cast<int32_t>(_skillIdArr.size())) {
            id = _skillIdArr[static_cast<size_t>(_skillIdArrIndex++)];
            found = true;
        } else {
            _eSkillRoutine = ESkillRoutine::Normal;
            _skillIdArr = info.normalSkillIdArr;
            _skillIdArrIndex = 0;
        }
    }
    if (!found && _eSkillRoutine == ESkillRoutine::Normal) {
        if (_skillIdArr.empty()) {
            id = info.normalSkillId;
        } else {
            if (_skillIdArrIndex >= static_cast<int32_t>(_skillIdArr.size())) _skillIdArrIndex = 0;
            id = _skillIdArr[static_cast<size_t>(_skillIdArrIndex++)];
        }
    }
    if (BuffEffect().GetBuffResultByType(Buff::EBuffResultType::onlyNormalSkill) != 0) id = info.normalSkillId;
    if (_skillInstance) _skillInstance->Dispose();
    _skillInstance = MakeSkill(id, info.GetLevelBySkillId(id));
    return _skillInstance.get();
}

Buff::SoldierBuffs& SoldierInstance::Buffs() const {
    if (!_buffs) _buffs = std::make_unique<Buff::SoldierBuffs>(const_cast<SoldierInstance*>(this));
    return *_buffs;
}

Buff::BuffInstance* SoldierInstance::AddBuff(uint32_t buffId, uint16_t skillLevel) { return Buffs().AddBuff(buffId, skillLevel); }
void SoldierInstance::RemoveBuff(Buff::BuffInstance* buff) { Buffs().RemoveBuff(buff); }
void SoldierInstance::ClearBuff() { Buffs().ClearBuff(); }
const Buff::BuffEffect& SoldierInstance::BuffEffect() const { return Buffs().Totals(); }
void SoldierInstance::AddPassiveSkill(const Rows::SkillData& row, uint16_t level) { Buffs().AddPassiveSkill(row, level); }
void SoldierInstance::RemovePassiveSkill(const Rows::SkillData& row, uint16_t level) { Buffs().RemovePassiveSkill(row, level); }
void SoldierInstance::ClearPassiveSkill() { Buffs().ClearPassiveSkill(); }
void SoldierInstance::UpdateBaseSoldierInfoPropertyData() { Buffs().UpdateBaseSoldierInfoPropertyData(); }

}  // namespace Zel::Battle::Soldier
