/*
 * Runs one figure on screen: it puts the body together, drives its behaviour tree and carries out
 * hits, skills, birth and death. The creators make a bare body, load the model, then hang weapon,
 * wings and head view at points that ResetSoldierModelPos looks up by name, so the model has to
 * come first. Start parses the tree and Update ticks it while nothing holds the figure;
 * PlayNextSkill supplies the skill to play. Hp and anger changes go into the battle record and are
 * announced through the battle proxy, while buffs and passive skills go to a helper made on
 * demand.
 */
#include "battle/soldier/SoldierInstance.h"

#include <algorithm>
#include <cmath>

#include "battle/AniName.h"
#include "battle/BattleCameraController.h"
#include "battle/BattleComboController.h"
#include "battle/BattleController.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/SoldierHeadView.h"
#include "battle/buff/SoldierBuffs.h"
#include "battle/skill/BattleEff.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierBTLib.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Primitive.h"
#include "engine/camera/Camera.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/motion/TweenScale.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UICamera.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "hero/stats/BattleUtil.h"
#include "ui/UIMgr.h"
#include "ui/effect/EffMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"

using GameBase::MDebug;

namespace Zel::Battle::Soldier {
namespace {

// Can be null, so the callers here test the result before they use it.
Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}

bool IsTeamBattle() {
    Model::BattleProxy* b = Battle();
    return b && b->BattleStartInfo() && b->BattleStartInfo()->eMapSubType == Game::EMapSubType::Team;
}

void PlaySound(Engine::SceneObject* at, const std::string& path, int limit = 0) {
    if (!path.empty())
        UI::SoundMgr::PlayEff(at, path, limit);
}

}  // namespace

// Hooks that other features fill in, one set per thread. While a figure hook is empty, the
// matching creator logs an error and returns null; without sceneCamera the head view of a scene
// figure keeps the target it had.
thread_local SoldierInstance::SceneCamera SoldierInstance::sceneCamera;
thread_local SoldierInstance::NpcFigure SoldierInstance::createNpcFigure;
thread_local SoldierInstance::PlayerFigure SoldierInstance::createPlayerFigure;

SoldierInstance::SoldierInstance() = default;

// Copies the data records and the look settings only. Model, animator, attachment points, head
// view, running skill, buffs and tree belong to the body they were made for, so in the copy they
// start from their own defaults; Start parses a new tree from the copied root name.
SoldierInstance::SoldierInstance(const SoldierInstance& other)
    : Engine::Component(other),
      compareZ(other.compareZ),
      compareX(other.compareX),
      formationIndex(other.formationIndex),
      heroInfo(other.heroInfo),
      npcData(other.npcData),
      homePlayerInfo(other.homePlayerInfo),
      monsterData(other.monsterData),
      _wingModelPath(other._wingModelPath),
      _soldierModelPath(other._soldierModelPath),
      _blackValue(other._blackValue),
      _alpha(other._alpha),
      _gray(other._gray),
      _showWeaponEff(other._showWeaponEff),
      _showWeaponTrailer(other._showWeaponTrailer),
      _showCapsuleCollider(other._showCapsuleCollider),
      _btRootName(other._btRootName),
      _battleSoldierInfo(other._battleSoldierInfo),
      _teamBattleSkillIndex(other._teamBattleSkillIndex) {}

SoldierInstance::~SoldierInstance() = default;

// The common first step of the creators here. No model is loaded yet, so the two weapon calls find
// no node to switch; the effect flag is stored and takes hold when ResetSoldierModelPos has found
// the points.
SoldierInstance* SoldierInstance::MakeBody(const std::string& name, Engine::SceneObject* parent) {
    Engine::SceneObject* body = Engine::SceneObject::Create(name, parent);
    auto* s = body->AddComponent<SoldierInstance>();
    s->_teamBattleSkillIndex = Engine::Random::Range(5, 8);
    s->ShowWeaponEff(false);
    s->AniWithWeaponTrailer(false);
    return s;
}

// Call it after the model is loaded: the bar point exists only then, and without it the view hangs
// on the body root. The bar starts full.
View::SoldierHeadView* SoldierInstance::HangHeadView() {
    Engine::SceneObject* hpNode = _transformHPBar ? _transformHPBar.get() : gameObject();
    View::SoldierHeadView* head = View::SoldierHeadView::GetSoldierHeadView(this, hpNode);
    head->gameObject()->localPosition(Engine::Vector3::zero());
    head->SoldierHp(1);
    _soldierHeadView = head;
    return head;
}

SoldierInstance* SoldierInstance::CreateSoldierInstance(
    std::shared_ptr<Model::BattleSoldierInfo> battleSoldierInfo, const std::string& btName,
    Engine::SceneObject* parent) {
    SoldierInstance* s = MakeBody(battleSoldierInfo ? battleSoldierInfo->soldierName : "soldier", parent);
    Engine::SceneObject* body = s->gameObject();
    // A fighter without a model name keeps its bare body (it is hit and carries effects at its fallback
    // points); only a model that cannot be loaded gets a cube in its place.
    if (battleSoldierInfo && battleSoldierInfo->eSoldierType == Model::ESoldierType::Monster) {
        // The record holds the row of its xmlId (with the wave's attributes); the table is asked only
        // without.
        auto row = battleSoldierInfo->monsterData
                       ? battleSoldierInfo->monsterData
                       : Hero::Model::MonsterData::GetMonsterData(battleSoldierInfo->xmlId);
        if (!row)
            MDebug::LogWarning("soldier " + std::to_string(battleSoldierInfo->xmlId) +
                               ": no monster row; the fighter has no model");
        s->ChangeSoldierModel(body, row ? row->model : std::string(), false, CTRL_ALL);
    } else if (battleSoldierInfo && battleSoldierInfo->eSoldierType == Model::ESoldierType::Hero) {
        s->ChangeSoldierModel(body, battleSoldierInfo->soldierModel, false, CTRL_ALL);
        s->ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(
            battleSoldierInfo->heroInfo ? battleSoldierInfo->heroInfo->hero.get() : nullptr));
    }
    // The parameter is empty after this move, so everything below reads the record through the
    // member.
    s->_battleSoldierInfo = std::move(battleSoldierInfo);
    s->_btRootName = btName;
    s->ChangeWeapon(s->_battleSoldierInfo ? s->_battleSoldierInfo->weaponModel : std::string());
    View::SoldierHeadView* head = s->HangHeadView();
    head->SoldierName(s->_battleSoldierInfo ? s->_battleSoldierInfo->soldierName : std::string());
    if (btName != "simple_hero")
        head->EnableDepth(true);
    s->ShowFootShadow(false);
    // A resized body keeps its head view at the common size.
    const float size = s->_battleSoldierInfo ? s->_battleSoldierInfo->modelSize : 1.0f;
    // The tolerance grows with the size, so rounding noise around 1 counts as no resizing. With
    // size 2 the body is scaled by 2 and the bar node by 0.5, which leaves the head view at 2 *
    // 0.5 = 1. Size 0 takes 1 as the inverse to avoid dividing by zero.
    if (std::fabs(size - 1.0f) > 0.000001f * std::max(1.0f, std::fabs(size))) {
        body->localScale(Engine::Vector3{size, size, size});
        const float inv = size == 0 ? 1.0f : 1.0f / size;
        if (Engine::SceneObject* hpNode = s->_transformHPBar.get())
            hpNode->localScale(Engine::Vector3{inv, inv, inv});
    }
    // A halo of 0 means none; any other value is the scale of the effect under the body.
    const float halo = s->_battleSoldierInfo ? s->_battleSoldierInfo->footHalo : 0.0f;
    if (halo != 0)
        if (Engine::SceneObject* e = UI::EffMgr::PlayEff(Game::GameData::GetGameData().bossHaloPath, body))
            e->localScale(Engine::Vector3{halo, halo, halo});
    // Battle fighters show their weapon effect.
    s->ShowWeaponEff(true);
    return s;
}

SoldierInstance* SoldierInstance::CreateSoldierInstance(std::shared_ptr<Hero::Model::HeroInfo> hero,
                                                        const std::string& ctrlName) {
    SoldierInstance* s = MakeBody(hero ? hero->RealName() : std::string("hero"), nullptr);
    if (!hero)
        MDebug::LogWarning("CreateSoldierInstance: no hero; the figure stays bare");
    // The model goes first so that the head view finds its bar point, and the head view comes
    // before RefreshHeroInfo, which writes the name and stars into it. A null hero passes through
    // both refresh calls with a warning and leaves a bare body with a head view.
    s->RefreshModel(hero, ctrlName);
    s->HangHeadView();
    s->_btRootName = "simple_hero";
    s->RefreshHeroInfo(std::move(hero));
    return s;
}

SoldierInstance* SoldierInstance::CreateSoldierInstance(std::shared_ptr<const Hero::Model::MonsterData> row,
                                                        const std::string& ctrlName) {
    SoldierInstance* s = MakeBody(row ? row->monsterName() : std::string("monster"), nullptr);
    s->monsterData = row;
    if (row) {
        s->ChangeSoldierModel(s->gameObject(), row->model, false, ctrlName);
        // Only a monster that borrows a hero's model gets a separate weapon.
        if (row->UseHeroModel)
            s->ChangeWeapon(row->weaponModel);
    } else {
        MDebug::LogWarning("CreateSoldierInstance: no monster row; the figure stays bare");
    }
    View::SoldierHeadView* head = s->HangHeadView();
    head->SoldierName(row ? row->monsterName() : std::string());
    head->StarNum(0);
    s->_btRootName = "simple_hero";
    return s;
}

// The figure is built by the hook; a caller must be ready for null when none is set on this
// thread.
SoldierInstance* SoldierInstance::CreateSoldierInstance(std::shared_ptr<const Home::Model::NpcData> npcData,
                                                        const std::string& ctrlName) {
    if (!createNpcFigure) {
        MDebug::LogError("CreateSoldierInstance: no home town to make an NPC figure");
        return nullptr;
    }
    return createNpcFigure(std::move(npcData), ctrlName);
}

Home::HomeSoldierInstance* SoldierInstance::CreateSoldierInstance(
    const Home::Model::HomePlayerInfo& homePlayerInfo, const std::string& btRootName,
    const std::string& ctrlName, bool showTitle) {
    if (!createPlayerFigure) {
        MDebug::LogError("CreateSoldierInstance: no home town to make a player's figure");
        return nullptr;
    }
    return createPlayerFigure(homePlayerInfo, btRootName, ctrlName, showTitle);
}

// Swaps the model only. Weapon and head view are carried over by ReplaceModel, while name, stars
// and wings need RefreshHeroInfo afterwards.
void SoldierInstance::RefreshModel(std::shared_ptr<Hero::Model::HeroInfo> hero, const std::string& ctrlName) {
    if (!hero || !hero->data) {
        MDebug::LogWarning("RefreshModel: no hero or hero row; the model stays");
        return;
    }
    ChangeSoldierModel(gameObject(),
                       Hero::Model::HeroUtil::GetHeroModel(hero->data->model, hero->isActivateFashion), false,
                       ctrlName);
}

// Brings everything but the model in line with the hero. It also works without a head view, in
// which case the name and stars are simply not shown.
void SoldierInstance::RefreshHeroInfo(std::shared_ptr<Hero::Model::HeroInfo> hero) {
    if (!hero) {
        MDebug::LogWarning("RefreshHeroInfo: no hero");
        return;
    }
    heroInfo = std::move(hero);
    if (View::SoldierHeadView* head = _soldierHeadView.get()) {
        head->SoldierName(heroInfo->FullName());
        // The view is given one less than the star level: level 5 is passed as 4.
        head->StarNum(static_cast<uint8_t>(heroInfo->StarLevel() - 1));
    }
    ChangeWeapon(heroInfo->GetWeaponModel(heroInfo->isActivateFashion));
    UI::ParticleSystemScaler::SetParticleSystemScale(gameObject(), 0.3f);
    ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(heroInfo.get()));
    // Comes last, when the new weapon and wings already hang on the figure.
    if (auto* changer = GetComponent<UI::RenderChanger>())
        changer->ChangeSortingOrder();
}

void SoldierInstance::ChangeSoldierModel(Engine::SceneObject* parent, const std::string& soldierModelName,
                                         bool /*isMonsterModel*/, const std::string& ctrlName) {
    ReplaceModel(parent, soldierModelName, ctrlName);
}

void SoldierInstance::ChangeModel(const std::string& modelPath) {
    ReplaceModel(gameObject(), modelPath, CTRL_ALL);
}

// Exchanges the model under a living body. What must survive is first moved out to the body root,
// then the old model is destroyed, the points are looked up afresh, and the saved parts are hung
// on the new points. Wings hung inside the old model go with it, so ChangeWing belongs after a
// model change. An empty name just removes the model.
void SoldierInstance::ReplaceModel(Engine::SceneObject* parent, const std::string& name,
                                   const std::string& ctrlName) {
    Engine::SceneObject* body = gameObject();
    // A parent inside the model about to go would go with it.
    if (!parent || (_soldierModel && parent->IsChildOf(_soldierModel.get())))
        parent = body;
    // Read before the old model goes, since the bar node may lie inside it. A body resized to 2
    // has 0.5 here, and the new bar node needs the same value to keep the head view at its common
    // size.
    const Engine::Vector3 hpScale = _transformHPBar ? _transformHPBar->localScale() : Engine::Vector3::one();
    // The head view and the weapon hang inside the model: keep them on the body while it is replaced.
    View::SoldierHeadView* head = _soldierHeadView.get();
    if (head)
        head->gameObject()->SetParent(body, false);
    Engine::SceneObject* weapon = _weaponModel.get();
    if (weapon)
        weapon->SetParent(body, false);
    // Destroyed at once, not at the end of the frame: the lookup by name that follows searches the
    // whole body and could otherwise return points of the old model.
    if (Engine::SceneObject* old = _soldierModel.get())
        Engine::SceneObject::DestroyImmediate(old);
    // This node is made as a child of the model, so it is normally gone already; the weak
    // reference then reads null and nothing is done.
    if (Engine::SceneObject* oldM = _transformM.get())
        Engine::SceneObject::DestroyImmediate(oldM);
    _soldierModel = nullptr;
    _animator = nullptr;
    Engine::SceneObject* model = nullptr;
    if (!name.empty())
        model = Hero::Model::HeroUtil::LoadHeroOrMonsterModel(name, ctrlName);
    if (!model) {
        // No model: the head view and the weapon stay on the body root rather than float free.
        ResetSoldierModelPos();
        return;
    }
    model->SetParent(parent, false);
    _soldierModel = model;
    // An empty node at the model's origin, standing in for points the model lacks. It must exist
    // before ResetSoldierModelPos, and it guarantees that the bar and weapon points used below are
    // not null.
    _transformM = Engine::SceneObject::Create("_transformM", model);
    _animator = model->GetComponentInChildren<Engine::Animator>(true);
    ResetSoldierModelPos();
    if (head)
        head->gameObject()->SetParent(_transformHPBar.get(), false);
    if (weapon)
        weapon->SetParent(_transformWeaponPos.get(), false);
    if (!(hpScale == Engine::Vector3::one()))
        _transformHPBar->localScale(hpScale);
    // The collider sat on a foot point of the old model and went with it. The new one gets the
    // default measures, even if the former was shown with others.
    if (_showCapsuleCollider)
        ShowCapsuleCollider(true, CAPSULE_HEIGHT, CAPSULE_RADIUS);
    // Set only after a successful load; ShowDetail derives the name of the detailed material from
    // it.
    _soldierModelPath = name;
}

// Finds the attachment points by node name, anywhere under the body. Most missing ones fall back
// to the shared node of the model, which is null without a model. The weapon ends and the two UI
// effect points have no fallback and stay null. Run it after every model change, or the references
// keep naming nodes of the old model.
void SoldierInstance::ResetSoldierModelPos() {
    Engine::SceneObject* body = gameObject();
    Engine::SceneObject* m = _transformM.get();
    auto find = [&](const char* name) -> Engine::SceneObject* { return body->FindDeep(name); };
    auto orM = [&](const char* name) -> Engine::SceneObject* {
        Engine::SceneObject* f = find(name);
        return f ? f : m;
    };
    // With a weapon in hand its own end points count; a model without a separate weapon may carry
    // them itself.
    Engine::SceneObject* weaponHost = _weaponModel ? _weaponModel.get() : body;
    _transformBody = orM("_transformBody");
    _transformFoot = orM("_transformFoot");
    _transformHandL = orM("_transformHandL");
    _transformHandR = orM("_transformHandR");
    _transformWeaponL = weaponHost->FindDeep("_transformWeaponL");
    _transformWeaponR = weaponHost->FindDeep("_transformWeaponR");
    _transformHead = orM("_transformHead");
    _transformMouth = orM("_transformMouth");
    _transformWeaponTrailer = orM("_transformWeaponTrailer");
    _transformWeaponEff = orM("_transformWeaponEff");
    _transformWing = orM("_transformWing");
    _transformEffect1 = find("_transformEffect1");
    _transformEffect2 = find("_transformEffect2");
    _transformHPBar = orM("_transformHPBar");
    // The hand the weapon goes into: the right mount if the model has one, else the left, else the
    // shared node.
    Engine::SceneObject* wp = find("Bip001_WeaponR");
    if (!wp)
        wp = find("Bip001_WeaponL");
    _transformWeaponPos = wp ? wp : m;
    // The nodes just found know nothing of the current settings, so the stored effect flag is
    // applied again and the trail starts switched off.
    ShowWeaponEff(_showWeaponEff);
    AniWithWeaponTrailer(false);
}

// An empty name only takes the weapon away. The old one is destroyed immediately so that the point
// lookup at the end cannot find its nodes.
void SoldierInstance::ChangeWeapon(const std::string& weaponModelName) {
    if (Engine::SceneObject* old = _weaponModel.get())
        Engine::SceneObject::DestroyImmediate(old);
    _weaponModel = nullptr;
    if (!weaponModelName.empty()) {
        Engine::SceneObject* weapon = Hero::Model::HeroUtil::LoadWeaponModel(weaponModelName);
        weapon->SetParent(_transformWeaponPos ? _transformWeaponPos.get() : gameObject(), false);
        _weaponModel = weapon;
    }
    ResetWeaponModelPos();
}

// The wings hang at the wing point, or on the body root when no model has been loaded. An empty
// name takes them off and leaves the last path as it was.
void SoldierInstance::ChangeWing(const std::string& wingModelName) {
    if (Engine::SceneObject* old = _wingModel.get())
        Engine::SceneObject::DestroyImmediate(old);
    _wingModel = nullptr;
    if (wingModelName.empty())
        return;
    Engine::SceneObject* wing = Hero::Model::HeroUtil::LoadWingModel(wingModelName);
    wing->SetParent(_transformWing ? _transformWing.get() : gameObject(), false);
    _wingModel = wing;
    _wingModelPath = "wings/" + wingModelName;
}

// Here the trail point is searched in the weapon first of all and has no fallback: a weapon
// without one leaves it null, which ShowOwnNode ignores and GetTransformByPos answers with the
// body. The effect point is searched in the whole figure, as it may belong to the model or the
// weapon.
void SoldierInstance::ResetWeaponModelPos() {
    Engine::SceneObject* host = _weaponModel ? _weaponModel.get() : gameObject();
    _transformWeaponL = host->FindDeep("_transformWeaponL");
    _transformWeaponR = host->FindDeep("_transformWeaponR");
    _transformWeaponTrailer = host->FindDeep("_transformWeaponTrailer");
    _transformWeaponEff = gameObject()->FindDeep("_transformWeaponEff");
    ShowWeaponEff(_showWeaponEff);
    AniWithWeaponTrailer(false);
}

void SoldierInstance::ShowOwnNode(Engine::SceneObject* node, bool show) {
    // Missing points fall back to one shared node that carries the head view, weapon and wings too.
    if (!node || node == _transformM.get() || node == gameObject())
        return;
    node->SetActive(show);
}

// The wish is stored even when there is no node to switch, so a weapon or model that arrives later
// gets it.
void SoldierInstance::ShowWeaponEff(bool value) {
    _showWeaponEff = value;
    ShowOwnNode(_transformWeaponEff.get(), value);
}

// The request is not stored, unlike the effect flag. _showWeaponTrailer is the master switch:
// while it is false, no animation can bring the trail up.
void SoldierInstance::AniWithWeaponTrailer(bool value) {
    ShowOwnNode(_transformWeaponTrailer.get(), value && _showWeaponTrailer);
}

// Calls f for the material of each renderer that uses the character or wing shader, and the weapon
// shader on request. The test reads the shared material, and material() is asked for only on a
// match, so effects and other renderers are left alone.
template <class F>
void SoldierInstance::ForCharacterMaterials(bool withWeapon, F&& f) {
    for (Engine::Renderer* r : gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        const auto& shared = r->sharedMaterial();
        if (!shared || shared->shader.empty())
            continue;
        const std::string& sh = shared->shader;
        if (sh == UI::GameUtil::CharacterShader || sh == UI::GameUtil::CharacterWingShader ||
            (withWeapon && sh == UI::GameUtil::CharacterWeaponShader))
            f(*r->material());
    }
}

// The body fades smoothly, but shadow, weapon and weapon effect only switch: at 0.95 and above
// they show, at 0.94 they are off. That is why the weapon shader is left out of the material pass.
// The weapon effect comes back only if it was wanted in the first place.
void SoldierInstance::Alpha(float value) {
    _alpha = value;
    const bool shown = value >= 0.95f;
    if (Engine::SceneObject* shadow = _footShadow.get())
        shadow->SetActive(shown);
    if (Engine::SceneObject* weapon = _weaponModel.get())
        weapon->SetActive(shown);
    if (_showWeaponEff)
        ShowOwnNode(_transformWeaponEff.get(), shown);
    ForCharacterMaterials(false, [value](Engine::Material& m) { m.SetFloat("_Alpha", value); });
}

// An unchanged value returns early and spares the walk over all renderers.
void SoldierInstance::BlackValue(float value) {
    if (value == _blackValue)
        return;
    _blackValue = value;
    ForCharacterMaterials(true, [value](Engine::Material& m) { m.SetFloat("_BlackValue", value); });
}

void SoldierInstance::Gray(bool value) {
    if (value == _gray)
        return;
    _gray = value;
    ForCharacterMaterials(true,
                          [value](Engine::Material& m) { m.SetFloat("_GrayValue", value ? 1.0f : 0.0f); });
}

// Puts the detailed material, named after the model path with _m added, on every renderer with the
// character shader. Each renderer gets a material of its own that keeps its former main texture.
void SoldierInstance::ShowDetail() {
    const std::string path = _soldierModelPath + "_m";
    std::optional<bool> shipped;  // asked of the language folders once, at the first character renderer
    for (Engine::Renderer* r : gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        const auto& shared = r->sharedMaterial();
        if (!shared || shared->shader != UI::GameUtil::CharacterShader)
            continue;
        if (!shipped) {
            shipped = GameBase::Language::Language::Load(path).has_value();
            if (!*shipped)
                GameBase::MDebug::LogWarning("no material " + path);
        }
        // Without the detailed material the figure keeps the one it has.
        if (!*shipped)
            return;
        auto detail = std::make_shared<Engine::Material>(path, UI::GameUtil::CharacterShader);
        detail->mainTexture = shared->mainTexture;
        r->sharedMaterial(std::move(detail));
    }
}

// Can be repeated freely: showing twice keeps the one shadow, hiding without a shadow does
// nothing.
void SoldierInstance::ShowFootShadow(bool show) {
    if (!show) {
        if (Engine::SceneObject* shadow = _footShadow.get())
            Engine::SceneObject::DestroyImmediate(shadow);
        _footShadow = nullptr;
        return;
    }
    if (_footShadow)
        return;
    _footShadow = UI::EffMgr::PlayEff(Game::GameData::GetGameData().soldierFootShadowNormal, gameObject());
}

void SoldierInstance::ShowCapsuleCollider(bool show, float height, float radius) {
    // Stored before the foot is looked for, so that a request made without a model is met by
    // ReplaceModel when one is loaded.
    _showCapsuleCollider = show;
    Engine::SceneObject* foot = _transformFoot.get();
    if (!foot)
        return;
    auto* capsule = foot->GetComponent<Engine::CapsuleCollider>();
    if (!show) {
        if (capsule)
            Engine::SceneObject::DestroyImmediate(capsule);
        return;
    }
    // An existing capsule keeps its measures. To change them, hide it first and show it again.
    if (capsule)
        return;
    capsule = foot->AddComponent<Engine::CapsuleCollider>();
    capsule->height = height;
    capsule->radius = radius;
    capsule->direction = 1;
    // Raised by half its height so that it stands on the foot point: a height of 2 puts the centre
    // at 1 and the capsule spans 0 to 2.
    capsule->center = Engine::Vector3{0, height / 2, 0};
    foot->tag("Hero");
}

View::SoldierHeadView* SoldierInstance::SoldierHeadView() const {
    return _soldierHeadView.get();
}

// Picks the camera object for the head view: the battle camera for a fighter, the UI camera for a
// figure on the UI layer, otherwise what the scene hook returns. If the chosen branch finds no
// camera, the next is not tried and the former target stays.
void SoldierInstance::SetSoldierHeadViewTargetTransfrom() {
    View::SoldierHeadView* head = _soldierHeadView.get();
    if (!head)
        return;
    Engine::SceneObject* target = nullptr;
    if (_battleSoldierInfo) {
        if (auto* cam = Controller::BattleCameraController::instance)
            if (Engine::Camera* c = cam->battleCamera.get())
                target = c->gameObject();
    } else if (gameObject()->layer() == Engine::LayerMask::NameToLayer("UI")) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (Engine::UICamera* c = ui->uiCamera.get())
                target = c->gameObject();
    } else if (sceneCamera) {
        target = sceneCamera();
    }
    if (target)
        head->targetTransfrom = target;
}

// Callers can hang things on the result without a test, since a missing point gives the body
// itself. The two UI effect points are the exception: null tells the caller that the figure has no
// place for such an effect.
Engine::SceneObject* SoldierInstance::GetTransformByPos(Game::EModelPos eModelPos) const {
    using P = Game::EModelPos;
    Engine::SceneObject* node = nullptr;
    switch (eModelPos) {
        case P::Body:
            node = _transformBody.get();
            break;
        case P::Foot:
            node = _transformFoot.get();
            break;
        case P::HandL:
            node = _transformHandL.get();
            break;
        case P::HandR:
            node = _transformHandR.get();
            break;
        case P::WeaponL:
            node = _transformWeaponL.get();
            break;
        case P::WeaponR:
            node = _transformWeaponR.get();
            break;
        case P::Head:
            node = _transformHead.get();
            break;
        case P::Mouth:
            node = _transformMouth.get();
            break;
        case P::WeaponTrailer:
            node = _transformWeaponTrailer.get();
            break;
        case P::WeaponEff:
            node = _transformWeaponEff.get();
            break;
        case P::Wing:
            node = _transformWing.get();
            break;
        case P::Effect1:
            return _transformEffect1.get();
        case P::Effect2:
            return _transformEffect2.get();
        default:
            break;
    }
    return node ? node : gameObject();
}

Engine::Vector3 SoldierInstance::Position() const {
    return gameObject()->localPosition();
}
void SoldierInstance::Position(Engine::Vector3 p) {
    gameObject()->localPosition(p);
}
Engine::Quaternion SoldierInstance::Rotation() const {
    return gameObject()->localRotation();
}
void SoldierInstance::Rotation(Engine::Quaternion q) {
    gameObject()->localRotation(q);
}

// A frozen or paused figure drops the request; it is not played later. With fromIdle the switch
// happens only out of the attack idle, so a running action is not cut off. A looping state that
// already plays is left to run, while a state that does not loop starts again.
void SoldierInstance::PlayAni(const std::string& aniName, bool fromIdle) {
    Engine::Animator* a = _animator.get();
    if (!a || _isFroze || _pauseCount > 0)
        return;
    Engine::AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(0);
    if (fromIdle && !current.IsName(Model::AniName::IDLE_ATTACK))
        return;
    if (current.IsName(aniName) && current.loop)
        return;
    a->CrossFade(aniName, 0, 0);
    if (aniName == "skill1" || aniName == "attack1" || aniName == "combo_skill" || aniName == "win") {
        AniWithWeaponTrailer(true);
        // The trail lasts as long as the state that was playing before the switch.
        CancelInvoke("AniWithWeaponTrailerComplate");
        // The timer is named so that a new attack can cancel the one before it; otherwise the
        // older timer would switch off the newer trail too soon.
        Invoke("AniWithWeaponTrailerComplate", current.length, [this] { AniWithWeaponTrailerComplate(); });
    } else {
        AniWithWeaponTrailer(false);
    }
}

bool SoldierInstance::IsIdle() const {
    Engine::Animator* a = _animator.get();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(Model::AniName::IDLE_ATTACK);
}

// The flag also selects the clock for the behaviour tree in Update, so body and decisions run at
// the same pace.
void SoldierInstance::IgnoreTimeScale(bool value) {
    _ignoreTimeScale = value;
    if (Engine::Animator* a = _animator.get())
        a->updateMode =
            value ? Engine::Animator::UpdateMode::UnscaledTime : Engine::Animator::UpdateMode::Normal;
}

void SoldierInstance::SetAnimatorUpdateMode(Engine::Animator::UpdateMode mode) {
    if (Engine::Animator* a = _animator.get())
        a->updateMode = mode;
}

// Pauses are counted, so every pause needs its own release: after two pauses and one release the
// count is 1 and the figure still stands. The birth effect holds the same counter for its
// duration.
void SoldierInstance::IsPause(bool value) {
    _pauseCount += value ? 1 : -1;
    bool running = _pauseCount < 1;
    if (Engine::Animator* a = _animator.get())
        a->speed = running ? 1.0f : 0.0f;
    if (_skillInstance)
        _skillInstance->IsPause(!running);
}

// A plain switch, not a counter: freezing twice is undone by a single release. Update and PlayAni
// check the flag themselves.
void SoldierInstance::IsFroze(bool value) {
    if (value == _isFroze)
        return;
    _isFroze = value;
    if (Engine::Animator* a = _animator.get())
        a->speed = value ? 0.0f : 1.0f;
}

void SoldierInstance::OnEnable() {
    SetSoldierHeadViewTargetTransfrom();
}

// The creators set the tree name only after the component has been added, so the tree is built
// here. The head view target is chosen again because the head view and battle record may not have
// been there at the first OnEnable.
void SoldierInstance::Start() {
    BuildTree();
    _resetBtRoot = 0;
    SetSoldierHeadViewTargetTransfrom();
}

// A figure without a tree is a valid state, since the users of _btRoot test it. That is the
// outcome for an empty name, a missing file and a text that fails to parse; the last two are
// logged.
void SoldierInstance::BuildTree() {
    _btRoot.reset();
    if (_btRootName.empty())
        return;
    // A tree an edition replaces sits in its language folder.
    std::optional<std::string> text =
        GameBase::Language::Language::Load<std::string>("config/ai/" + _btRootName);
    if (!text) {
        MDebug::LogError("soldier tree missing: config/ai/" + _btRootName);
        return;
    }
    try {
        // The library is shared, but the parsed tree is this figure's own, and the context tells
        // its nodes which body to act on.
        _btRoot = SoldierBTLib::Instance().ParseBehaviourTreeFromXML(*text);
        if (_btRoot)
            _btRoot->Context(this);
    } catch (const std::exception& e) {
        MDebug::LogError("soldier tree " + _btRootName + ": " + e.what());
        _btRoot.reset();
    }
}

// The tree rests while the figure is dead, frozen, paused or waiting.
void SoldierInstance::Update() {
    if (!_dead && _btRoot && !_isFroze && _pauseCount < 1 && !_isWaiting) {
        float dt = _ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
        _btRoot->Update(dt);
    }
    // A countdown in frames that runs on even while the tree rests. It comes after the tick, so a
    // node that asks for a reset is not reset in the middle of its own run: a value of 1 set
    // during the tick takes effect at the end of this same frame.
    if (_resetBtRoot > 0) {
        if (--_resetBtRoot == 0 && _btRoot)
            _btRoot->Reset();
    }
}

// Damage is a negative addedHp. From 100 hp, -30 gives 70, and with a maximum of 200 the bar goes
// to 0.35. The value is read back after it is stored, so listeners and the bar get what the record
// really holds.
void SoldierInstance::ChangeHp(float addedHp, bool showFly, bool crit, bool isFatal, bool isPhyReduce,
                               bool isMagReduce, bool isTakeoffEquip) {
    if (_dead || !_battleSoldierInfo)
        return;
    Model::BattleSoldierInfo& info = *_battleSoldierInfo;
    float oldHp = info.Hp();
    info.Hp(oldHp + addedHp);
    // In a team battle the hp is refilled after every change, so the bar and the flying numbers
    // are left out. The notification goes out before the refill, while the record still holds the
    // lowered value.
    if (IsTeamBattle()) {
        if (info.isEnemy)
            if (auto* hub = Observers::Facade::Notifier())
                hub->SendNotification("TEAM_BATTLE_MONSTER_CHANGE_HP");
        info.Hp(info.propertyData.hpMax);
        showFly = false;
    } else if (View::SoldierHeadView* head = _soldierHeadView.get()) {
        const float hpMax = info.propertyData.hpMax;
        head->SoldierHp(hpMax > 0 ? info.Hp() / hpMax : 0.0f);
    }
    if (info.Hp() != oldHp)
        if (Model::BattleProxy* b = Battle())
            b->changeSoldierHpHandler.Invoke(this, oldHp, info.Hp());
    // Listeners have heard of the blow by now, before the kill is reported. The number below can
    // still fly for a fatal blow, because the body stays for another second.
    if (info.Hp() <= 0)
        Die();
    if (!showFly)
        return;
    if (View::SoldierHeadView* head = _soldierHeadView.get(); head && head->gameObject()->activeInHierarchy())
        head->FlyHp(addedHp, crit, isFatal, isPhyReduce, isMagReduce, isTakeoffEquip);
}

// Both dodge texts appear only for fighters that are not enemies; a figure without a battle record
// shows none.
void SoldierInstance::DodgeSenderEff() {
    if (!_battleSoldierInfo || _battleSoldierInfo->isEnemy)
        return;
    if (View::SoldierHeadView* head = _soldierHeadView.get())
        head->FlyDodgeSender();
}

void SoldierInstance::DodgeReceiverEff() {
    if (!_battleSoldierInfo || _battleSoldierInfo->isEnemy)
        return;
    if (View::SoldierHeadView* head = _soldierHeadView.get())
        head->FlyDodgeReceiver();
}

namespace {
// On real time: in the red screen's slow motion it still lasts one second; turned round for an enemy.
void PlayDeathEffect(Model::BattleProxy* battle, bool mirror, Engine::Vector3 at) {
    Skill::BattleEff::Play(Game::GameData::GetGameData().soldierDeadEff, battle->effectRoot.get(), 1.0f,
                           mirror, true, 1.0f, at);
}
}  // namespace

// The battle is told first. The idle pose is requested before the fade, and the dead flag stops
// the tree and further hp changes, so a second blow cannot kill again. A strong skill is ended
// while the body still exists.
void SoldierInstance::Die() {
    if (Model::BattleProxy* b = Battle())
        b->KillSoldier(this);
    PlayAni(Model::AniName::IDLE_ATTACK);
    _dead = true;
    TryStopStrongSkill();
    Engine::SceneObject::Destroy(gameObject(), 1.0f, true);
    StartCoroutine(FadeOut(), "FadeOut");
    // The death effect is due from the battle, which outlives this body (the body is gone after 1 s of
    // real time, while the effect is due after 0.98 s of game time: in slow motion that is later).
    if (Model::BattleProxy* b = Battle()) {
        const bool mirror = _battleSoldierInfo && _battleSoldierInfo->isEnemy;
        // Side and position are copied now, because this body is gone when the effect is due; the
        // callback must not capture it.
        const Engine::Vector3 at = Position();
        b->Invoke("PlayDeadEff", 0.98f, [b, mirror, at] { PlayDeathEffect(b, mirror, at); });
        // The setting works as a percentage: at 30, a roll below 30 plays the death sound.
        if (b->Random().Next(0, 100) < Game::GameData::GetGameData().randomSndDeath)
            PlaySound(gameObject(), _battleSoldierInfo->soundDeath);
    }
}

// Counts unscaled time to keep step with the removal of the body, which also runs on real time.
// After a quarter of a second the alpha is 0.75. The last call is needed because the loop may end
// on a frame that still left a little, such as 0.01.
Engine::Task SoldierInstance::FadeOut() {
    float t = 0;
    while (t < 1.0f) {
        SetAlpha(1.0f - t);
        co_await Engine::NextFrame();
        t += Engine::Time::unscaledDeltaTime();
    }
    SetAlpha(0);
}

// Listeners are called only if the stored anger really changed. The flying number shows the amount
// that was asked for, even where the record took less of it.
void SoldierInstance::ChangeAnger(float addedAnger, bool showFly, bool kill) {
    if (!_battleSoldierInfo)
        return;
    float oldAnger = _battleSoldierInfo->Anger();
    _battleSoldierInfo->Anger(oldAnger + addedAnger);
    if (_battleSoldierInfo->Anger() != oldAnger)
        if (Model::BattleProxy* b = Battle())
            b->changeSoldierAngerHandler.Invoke(this, oldAnger, _battleSoldierInfo->Anger());
    if (!showFly)
        return;
    if (View::SoldierHeadView* head = _soldierHeadView.get(); head && head->gameObject()->activeInHierarchy())
        head->FlyAnger(addedAnger, kill);
}

void SoldierInstance::PlayDeadEff() {
    if (Model::BattleProxy* b = Battle())
        PlayDeathEffect(b, _battleSoldierInfo && _battleSoldierInfo->isEnemy, Position());
}

// Holds the tree for the second that the entrance lasts. The counter is raised directly, without
// IsPause, so the animator keeps moving, but PlayAni refuses new animations until BornFinish lets
// go.
void SoldierInstance::PlayBornEff() {
    ++_pauseCount;
    // A fighter added during the battle enters on real time. The choice is copied because
    // PlayBornEffFinsh clears the flag while the fade may still be running.
    bool unscaled = isNewAdd;
    StartCoroutine(BornFinish(unscaled), "PlayBornEffFinsh");
    const Game::GameData& gd = Game::GameData::GetGameData();
    if (Model::BattleProxy* b = Battle())
        Skill::BattleEff::Play(gd.heroBornEff, b->effectRoot.get(), 1.5f, isNewAdd, false, 1.0f, Position());
    PlaySound(gameObject(), gd.heroBornSnd);
    // Invisible from the first frame; the fade begins only after its own delay.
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

// The delay of 0.3 s and the fade of 0.7 s add up to the one second after which BornFinish
// releases the figure. Halfway, at t = 0.35, the alpha is 0.0001 + 0.9999 * 0.5, about 0.5. The
// closing call sets exactly 1, whatever the last frame left.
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

// Takes back the count that PlayBornEff added, so it must run exactly once per entrance. The flag
// is cleared before the handler is called, so the support fighter is announced once.
void SoldierInstance::PlayBornEffFinsh(const std::any&) {
    --_pauseCount;
    if (isNewAdd) {
        isNewAdd = false;
        if (Model::BattleProxy* b = Battle())
            b->addSupportSoldierHandler.Invoke(this);
    }
}

// Does not play anything itself: it notes the skill and starts the tree over, and the next
// PlayNextSkill then picks the noted skill ahead of the ordinary ones. Outside a running fight the
// request is only logged.
void SoldierInstance::PlayStrongSkill(uint32_t skillId, uint32_t skillLevel,
                                      Soldier::EStrongSkillType eStrongSkillType) {
    Model::BattleProxy* b = Battle();
    if (!b || !b->IsFighting()) {
        MDebug::Log(std::string("PlayStrongSkill IsFighting==false") +
                    (eStrongSkillType == Soldier::EStrongSkillType::Combo    ? "Combo"
                     : eStrongSkillType == Soldier::EStrongSkillType::DaZhao ? "DaZhao"
                                                                             : "Null"));
        return;
    }
    // A combination lends its attribute bonus for as long as it runs.
    if (eStrongSkillType == Soldier::EStrongSkillType::Combo)
        Buffs().ComboSkillPDValue(BattleUtil::CalComboSkillAddPD(skillId, BattleSoldierInfo()));
    _eStrongSkillType = eStrongSkillType;
    _playingStrongSkillId = skillId;
    _playingStrongSkillLv = static_cast<uint16_t>(skillLevel);
    if (_btRoot)
        _btRoot->Reset();
    // Body and tree leave the game's time scale until StopStrongSkill puts them back.
    IgnoreTimeScale(true);
    // The strong skill is heard alone.
    if (Controller::BattleController* controller = Controller::BattleController::instance)
        controller->ClearBattleSoundForStringSkill();
}

// Undoes what PlayStrongSkill set up. The place in the ordinary skill lists was not touched, so
// the fighter goes on from where it was interrupted.
void SoldierInstance::StopStrongSkill() {
    if (Buffs().ComboSkillPDValue())
        Buffs().ComboSkillPDValue(std::nullopt);
    // The ultimate enlarged the body; it shrinks back over a second.
    Engine::TweenScale::Begin(gameObject(), 1.0f, Engine::Vector3::one());
    _eStrongSkillType = Soldier::EStrongSkillType::Null;
    _playingStrongSkillId = 0;
    _playingStrongSkillLv = 0;
    IgnoreTimeScale(false);
}

void SoldierInstance::TryStopStrongSkill() {
    if (auto* director = Controller::BattleComboController::instance) {
        if (_eStrongSkillType == Soldier::EStrongSkillType::DaZhao)
            director->StopDaZhao(this);
        else if (_eStrongSkillType == Soldier::EStrongSkillType::Combo)
            director->StopComboSkill(this);
    }
    // A strong skill the director does not know of must not stay on for ever.
    if (_eStrongSkillType != Soldier::EStrongSkillType::Null)
        StopStrongSkill();
}

void SoldierInstance::TeamBattleSkillIndexReset() {
    _teamBattleSkillIndex = Engine::Random::Range(5, 8);
}

// Asking has an effect: a true answer draws a new countdown, so a second question right after it
// gets false. Ask only when the ultimate will really be used.
bool SoldierInstance::TeamBattleSkillIndexCanDaZhao() {
    if (_teamBattleSkillIndex > 0)
        return false;
    TeamBattleSkillIndexReset();
    return true;
}

std::shared_ptr<Skill::SkillInstance> SoldierInstance::MakeSkill(uint32_t id, uint16_t level) {
    return std::make_shared<Skill::SkillInstance>(id, level, this);
}

// Chooses, creates and returns the next skill. A strong skill has priority; otherwise the start
// list is played once and the normal list is repeated. With start 11, 12 and normal 21, 22 the
// calls give 11, 12, 21, 22, 21. The body keeps the skill, and the next call disposes of it, so
// don't hold on to the returned pointer.
Skill::SkillInstance* SoldierInstance::PlayNextSkill() {
    // As long as the type is set, each call makes the same strong skill anew. The effects of the
    // skill before it are cleared away first.
    if (_eStrongSkillType != Soldier::EStrongSkillType::Null) {
        if (_skillInstance) {
            if (BattleResMgr* res = BattleResMgr::instance)
                res->DestroyChildren(GetTransformByPos(Game::EModelPos::Body));
            _skillInstance->Dispose();
        }
        if (_skillInstance)
            _skillInstance->ClearEffGo();
        _skillInstance = MakeSkill(_playingStrongSkillId, _playingStrongSkillLv);
        return _skillInstance.get();
    }
    if (!_battleSoldierInfo)
        return nullptr;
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
            // The start list is used up. No id has been found yet, so the same call goes on into
            // the normal list and no turn is lost.
            _eSkillRoutine = ESkillRoutine::Normal;
            _skillIdArr = info.normalSkillIdArr;
            _skillIdArrIndex = 0;
        }
    }
    if (!found && _eSkillRoutine == ESkillRoutine::Normal) {
        if (_skillIdArr.empty()) {
            id = info.normalSkillId;
        } else {
            // Past the end the normal list begins again.
            if (_skillIdArrIndex >= static_cast<int32_t>(_skillIdArr.size()))
                _skillIdArrIndex = 0;
            id = _skillIdArr[static_cast<size_t>(_skillIdArrIndex++)];
        }
    }
    // Checked after the list has moved on, so a skill replaced by the normal attack is skipped,
    // not made up for later: if the buff hits the turn of 12, the turn after the buff gives 21.
    if (BuffEffect().GetBuffResultByType(Buff::EBuffResultType::onlyNormalSkill) != 0)
        id = info.normalSkillId;
    if (_skillInstance)
        _skillInstance->Dispose();
    _skillInstance = MakeSkill(id, info.GetLevelBySkillId(id));
    return _skillInstance.get();
}

// Made at first use, so figures that never fight do without it. Even a const read such as
// BuffEffect may create it, which is why the const is cast away for the owner pointer. Go through
// here rather than to _buffs, which can be null.
Buff::SoldierBuffs& SoldierInstance::Buffs() const {
    if (!_buffs)
        _buffs = std::make_unique<Buff::SoldierBuffs>(const_cast<SoldierInstance*>(this));
    return *_buffs;
}

Buff::BuffInstance* SoldierInstance::AddBuff(uint32_t buffId, uint16_t skillLevel) {
    return Buffs().AddBuff(buffId, skillLevel);
}
void SoldierInstance::RemoveBuff(Buff::BuffInstance* buff) {
    Buffs().RemoveBuff(buff);
}
void SoldierInstance::ClearBuff() {
    Buffs().ClearBuff();
}
const Buff::BuffEffect& SoldierInstance::BuffEffect() const {
    return Buffs().Totals();
}
void SoldierInstance::AddPassiveSkill(const Rows::SkillData& row, uint16_t level) {
    Buffs().AddPassiveSkill(row, level);
}
void SoldierInstance::RemovePassiveSkill(const Rows::SkillData& row, uint16_t level) {
    Buffs().RemovePassiveSkill(row, level);
}
void SoldierInstance::ClearPassiveSkill() {
    Buffs().ClearPassiveSkill();
}
void SoldierInstance::UpdateBaseSoldierInfoPropertyData() {
    Buffs().UpdateBaseSoldierInfoPropertyData();
}

void SoldierInstance::AddElsePropertyData(const Game::PropertyData* value,
                                          const Game::PropertyData* percent) {
    Buffs().AddElsePropertyData(value, percent);
}

void SoldierInstance::RemoveElsePropertyData(const Game::PropertyData* value,
                                             const Game::PropertyData* percent) {
    Buffs().RemoveElsePropertyData(value, percent);
}

}  // namespace Zel::Battle::Soldier
