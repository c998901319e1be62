/*
 * Launches projectiles and flies them until they make their skill hit. An effect object is taken
 * from the cache or instantiated, placed at the caster and bound to the cast; from then on the
 * frame updates of the two kinds move it. One kind chases the receiver as it moves, the other
 * follows an arc computed once at the start. Both end in the same hit step, which hands the cast
 * over once and parks the object, and the shared hit flag stops later updates.
 */
#include "battle/bullet/Bullet.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/skill/BattleEff.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/anim/Primitive.h"
#include "framework/lang/LanguageObjects.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"

namespace Zel::Battle::Bullet {
namespace {

Engine::Vector3 BodyPos(const Soldier::SoldierInstance* s) {
    return s->GetTransformByPos(Game::EModelPos::Body)->position();
}

}  // namespace

Engine::Component* Bullet::LaunchKind(std::type_index kind, const std::string& name,
                                      Soldier::SoldierInstance* sender, Soldier::SoldierInstance* receiver,
                                      std::shared_ptr<Skill::SkillInstance> skill, bool ignoreTimeScale) {
    // The match is on the exact type. For another kind no object is taken and no hit will follow,
    // so the caller has to cope with null.
    if (kind == typeid(LinearBullet))
        return Launch<LinearBullet>(name, sender, receiver, std::move(skill), ignoreTimeScale);
    if (kind == typeid(ParabolicBullet))
        return Launch<ParabolicBullet>(name, sender, receiver, std::move(skill), ignoreTimeScale);
    GameBase::MDebug::LogWarning("bullet \"" + name + "\" of an unknown kind: not launched");
    return nullptr;
}

Engine::SceneObject* Bullet::TakeObject(const std::string& name) {
    const std::string path = "eff/" + name;
    Engine::SceneObject* o = nullptr;
    if (BattleResMgr* res = BattleResMgr::instance; res && res->MUsing()) {
        o = res->GetResource(path);
    } else {
        o = GameBase::Language::InstantiateLanguageObject(path);
        if (!o)
            o = Engine::Primitive::CreateCube(nullptr);
        o->name(path);
    }
    return o;
}

void Bullet::Setup(Bullet* b, Engine::SceneObject* o, Soldier::SoldierInstance* sender,
                   Soldier::SoldierInstance* receiver, std::shared_ptr<Skill::SkillInstance> skill,
                   bool ignoreTimeScale) {
    Model::BattleProxy* battle = Model::BattleProxy::instance;
    // The parent is set before the position, so that the caster's point, written afterwards, holds
    // whatever the effect root's own placement is.
    o->SetParent(battle ? battle->effectRoot.get() : nullptr, false);
    b->sender = sender;
    b->receiver = receiver;
    Game::EModelPos dummy =
        skill && skill->skillData ? skill->skillData->releaseDummy : Game::EModelPos::Body;
    if (sender)
        o->position(sender->GetTransformByPos(dummy)->position());
    // Clears the rotation that the last frame of an earlier flight can leave on a reused object.
    o->localRotation(Engine::Quaternion::identity());
    b->skillInstance = std::move(skill);
    o->SetActive(true);
    b->ignoreTimeScale = ignoreTimeScale;
    Skill::BattleEff::SetUnscaled(o, ignoreTimeScale);
}

float Bullet::Step() const {
    return ignoreTimeScale && !paused ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
}

// Setup leaves recvPos at zero, so whoever launches the bullet has to fill it if the flight may
// outlive its receiver.
Engine::Vector3 Bullet::TargetPos() const {
    if (const Soldier::SoldierInstance* r = receiver.get())
        return BodyPos(r);
    return recvPos;
}

Engine::Vector3 Bullet::SenderBodyPos() const {
    if (const Soldier::SoldierInstance* s = sender.get())
        return BodyPos(s);
    return gameObject()->position();
}

void Bullet::OnHit() {
    if (_hit)
        return;
    // Set before the skill runs, so a second arrival raised from within the hit returns at once.
    // Moving the cast out also leaves this bullet without a share in it when the object is parked.
    _hit = true;
    std::shared_ptr<Skill::SkillInstance> skill = std::move(skillInstance);
    if (skill)
        skill->HitFromBullet(receiver.get());
    Skill::BattleEff::Park(gameObject());
}

void Bullet::OnAutoDestroy() {
    if (skillInstance)
        skillInstance->Dispose();
}

void LinearBullet::Start() {
    if (const Soldier::SoldierInstance* r = receiver.get())
        _receiverT = r->GetTransformByPos(Game::EModelPos::Body);
    if (const Soldier::SoldierInstance* s = sender.get())
        _senderT = s->GetTransformByPos(Game::EModelPos::Body);
    defaultSpeedX = Game::GameData::GetGameData().battleBulletSpeed;
    Engine::Vector3 target = ReceiverPos();
    float senderX = _senderT ? _senderT->position().x : gameObject()->position().x;
    _distance = target.x - senderX;
    // Remembers on which side of the caster the target starts; Update takes a change of side as a
    // crossing.
    _lastInLeft = target.x >= senderX;
}

void LinearBullet::Update() {
    if (_hit)
        return;
    Engine::SceneObject* o = gameObject();
    Engine::Vector3 target = ReceiverPos();
    Engine::Vector3 pos = o->position();
    Engine::Vector3 diff = target - pos;
    float step = defaultSpeedX * Step();
    // A target straight ahead in depth (the same x) is never crossed in x: the bullet would circle it for
    // ever. Reaching it within this frame's step is an arrival too.
    if (diff.magnitude() <= step) {
        o->position(target);
        OnHit();
        return;
    }
    pos = pos + diff.normalized() * step;
    o->position(pos);
    // The side is compared after the move, which catches a target that runs past the bullet. With
    // the bullet at x 4 and the target at 5 the side is true; if the target jumps to 3 and the
    // bullet moves to 3.9, it turns false and the bullet hits.
    bool inLeft = target.x >= pos.x;
    if (inLeft != _lastInLeft) {
        OnHit();
        return;
    }
    _lastInLeft = inLeft;
    // A zero vector has no direction to look in, so the rotation is left alone when the two points
    // coincide.
    if (!(target == pos))
        o->rotation(Engine::Quaternion::LookRotation(target - pos));
}

Engine::Vector3 LinearBullet::ReceiverPos() const {
    return _receiverT && receiver ? _receiverT->position() : recvPos;
}

// A bullet destroyed in mid-flight still holds its cast, which is disposed here because no hit
// will come from it any more.
void LinearBullet::OnDestroy() {
    if (!_hit)
        OnAutoDestroy();
}

void ParabolicBullet::Start() {
    float speedX = Game::GameData::GetGameData().battleBulletSpeed;
    _speed = {speedX, UP_SPEED, 0};
    _acceleration = {0, GRAVITY, 0};
    _distance = TargetPos().x - SenderBodyPos().x;
    _speed.x = _distance > 0 ? std::fabs(speedX) : -std::fabs(speedX);
    // With speed 10 and distance 30 the flight takes 3 s. A zero speed or zero distance gives 0,
    // and the first Update then lands the bullet.
    _totalTime = _speed.x == 0 ? 0 : std::fabs(_distance / _speed.x);
    _upDownTime = std::fabs(UP_SPEED / GRAVITY);
    const float d = _upDownTime;
    // Height at the end of the climb: with 7.5 up and -9.8 gravity, d is about 0.77 s and the top
    // about 2.87. A 3 s flight leaves about 1.47 s level between climb and descent.
    _topHeight = d * UP_SPEED + d * d * (GRAVITY * 0.5f);
    _levelFlyTime = _totalTime - 2 * d;
    _elapsedTime = 0;
}

void ParabolicBullet::Update() {
    if (_hit)
        return;
    Engine::SceneObject* o = gameObject();
    _elapsedTime += Step();
    const Engine::Vector3 origin = SenderBodyPos();
    const float d = _upDownTime;
    const float t = _elapsedTime;
    if (t >= _totalTime) {
        o->position(origin + Engine::Vector3{_distance, 0, 0});
        OnHit();
        return;
    }
    float tilt = 0;
    if (t > _totalTime - d) {
        // Cutting out the level stretch lets the descent reuse the climb's formula: u runs from d,
        // at the top, to 2d, where the height is back to 0. The tilt goes from 0 to -45 degrees
        // meanwhile.
        float u = t - _levelFlyTime;
        o->position(origin + Engine::Vector3{_speed.x * t, UP_SPEED * u + (GRAVITY * 0.5f) * u * u, 0});
        float k = std::clamp((_totalTime - t) / d, 0.0f, 1.0f);
        tilt = -TILT + (0 - -TILT) * k;
    } else if (t < d) {
        o->position(origin + _speed * t + _acceleration * (0.5f * t * t));
        float k = std::clamp(t / d, 0.0f, 1.0f);
        tilt = TILT + (0 - TILT) * k;
    } else {
        o->position(origin + Engine::Vector3{_speed.x * t, _topHeight, 0});
    }
    o->localRotation(Engine::Quaternion::Euler(0, 0, tilt));
}

}  // namespace Zel::Battle::Bullet
