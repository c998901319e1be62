/*
 * Makes the town's NPC and player figures and moves the players about on the navigation mesh. A
 * walk starts in MoveTo, which stores the target and the handler and sends the agent off; Update
 * then calls CheckMoveComplete, and EndWalk stops the agent and reports arrival or failure. The
 * agent is created by the first EnableNavMeshAgent(true), so that call has to come before a walk
 * of any length. The body on the same object holds the figure's record and plays its animations.
 */
#include "home/HomeSoldierInstance.h"

#include <limits>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "home/HomeCameraController.h"
#include "home/HomeProxy.h"
#include "home/NpcData.h"
#include "ui/util/UIUtil.h"

namespace Zel::Home {

// The figure's body (inside the walker's members its plain name is the walker's accessor).
using Body = Battle::Soldier::SoldierInstance;
using GameBase::MDebug;

Body* HomeSoldierInstance::MakeNpcFigure(std::shared_ptr<const Model::NpcData> row,
                                         const std::string& ctrlName) {
    const std::string name =
        row ? GameBase::Language::Language::GetLanguageById(row->npcNameWordsId) : std::string();
    // Without a row the object is still made, under the name "npc", with an empty name label, no
    // weapon and the default collider, so callers get a figure either way.
    Body* s = Body::MakeBody(row ? name : std::string("npc"), nullptr);
    if (!row)
        MDebug::LogWarning("CreateSoldierInstance: no NPC row; the figure stays bare");
    if (row)
        s->ChangeSoldierModel(s->gameObject(), row->model, false, ctrlName);
    // The talk action picks its saying from this row, so the body has to carry it.
    s->npcData = row;
    if (row) {
        s->gameObject()->localPosition(row->position);
        s->gameObject()->localRotation(Engine::Quaternion::Euler(0, row->rotation, 0));
    }
    Battle::View::SoldierHeadView* head = s->HangHeadView();
    head->gameObject()->localScale(Engine::Vector3{1.5f, 1.5f, 1.5f});
    head->SoldierName(
        UI::UIUtil::FormatBBCodeString(Engine::Color{237 / 255.0f, 237 / 255.0f, 21 / 255.0f, 1}, name));
    if (head->nameLabel && head->nameLabelForNpc)
        head->nameLabel->font(head->nameLabelForNpc->font());
    head->StarNum(0);
    head->EnableDepth(true);
    head->ShowNameLabel(true);
    s->ChangeWeapon(row ? row->weaponModel : std::string());
    // A height of 0, the table's default, means the row gives no size of its own.
    if (row && row->modelHeight > 0)
        s->ShowCapsuleCollider(true, row->modelHeight, row->modelRadius);
    else
        s->ShowCapsuleCollider(true);
    s->ShowFootShadow(false);
    s->BtRootName("home_npc");
    return s;
}

HomeSoldierInstance* HomeSoldierInstance::MakePlayerFigure(const Model::HomePlayerInfo& player,
                                                           const std::string& btRootName,
                                                           const std::string& ctrlName, bool showTitle) {
    Body* s = Body::MakeBody(player.playerName, nullptr);
    auto* walker = s->gameObject()->AddComponent<HomeSoldierInstance>();
    // The figure keeps its own copy, so a later change to the caller's record does not show here.
    // HomePlayer() and the talk action read this copy.
    s->homePlayerInfo = std::make_shared<Model::HomePlayerInfo>(player);
    auto row = player.HeroData();
    if (row)
        s->ChangeSoldierModel(s->gameObject(),
                              Hero::Model::HeroUtil::GetHeroModel(row->model, player.isActiveFashion), false,
                              ctrlName);
    else
        MDebug::LogWarning("CreateSoldierInstance: player " + std::to_string(player.guid) +
                           " has no hero row");
    Battle::View::SoldierHeadView* head = s->HangHeadView();
    head->gameObject()->localScale(Engine::Vector3{1.5f, 1.5f, 1.5f});
    head->SoldierName(player.ColorName());
    head->StarNum(0);
    head->EnableDepth(true);
    head->ShowNameLabel(true);
    // Other tree names leave the nation mark untouched.
    if (btRootName == "simple_hero")
        head->SoldierNational(player.nationalID, true);
    else if (btRootName == "home_player")
        head->SoldierNational(player.nationalID, false);
    // Declared out here so that the row stays alive while the head view is given a raw pointer to
    // it. With showTitle off or a title id of 0 no row is looked up and no warning is logged.
    std::shared_ptr<const Battle::View::HeadViewTitleRow> title;
    if (showTitle && player.playerTitle != 0) {
        title = titleRow ? titleRow(player.playerTitle) : nullptr;
        if (!title)
            MDebug::LogWarning("home player " + std::to_string(player.guid) + ": title " +
                               std::to_string(player.playerTitle) + " has no title row");
    }
    head->ShowPlayerTitle(title != nullptr, title.get());
    s->BtRootName(btRootName);
    s->ChangeWing(Hero::Model::HeroUtil::GetWingsModelName(player));
    if (row)
        s->ChangeWeapon(player.isActiveFashion ? row->weaponModel_B : row->weaponModel_A);
    s->ShowCapsuleCollider(true);
    s->ShowFootShadow(true);
    return walker;
}

Model::HomePlayerInfo* HomeSoldierInstance::HomePlayer() const {
    const Body* body = GetComponent<Body>();
    return body ? body->homePlayerInfo.get() : nullptr;
}

HomeSoldierInstance* HomeSoldierInstance::Of(const Body* figure) {
    return figure ? figure->GetComponent<HomeSoldierInstance>() : nullptr;
}

void HomeSoldierInstance::Awake() {
    _transform = gameObject();
    // Replaces the default speed from the header with the configured one; the agent takes it over
    // when it is created.
    configuredSpeed = Game::GameData::GetGameData().homeSoldierSpeed;
    // A touch on the figure itself, as a tap in the town gives it.
    RegisterMessage(
        "Tap", [this](const Engine::MessageArg&) { Controller::HomeCameraController::ClickPlayer(*this); });
}

Body* HomeSoldierInstance::SoldierInstance() {
    if (!_soldierInstance.get())
        _soldierInstance = GetComponent<Body>();
    return _soldierInstance.get();
}

void HomeSoldierInstance::PlayAnimation(const std::string& name) {
    m_animation = name;
    if (Body* body = SoldierInstance())
        body->PlayAni(name);
}

bool HomeSoldierInstance::MoveTo(Engine::Vector3 target, float stopDistance, MoveCompleteHandler handler,
                                 Params params) {
    // Only a walk with a stop distance leaves its target here. Zero marks a free-roam walk, and
    // adjust_pos_home then finds no NPC to stand around.
    moveToTargetNpcPos = stopDistance > 0 ? target : Engine::Vector3::zero();
    _moveErrTime = 0;
    _moveTarget = target;
    _moveSpanSquare = stopDistance * stopDistance;
    // A walk still under way is replaced silently: its handler is dropped without being called.
    _moveCompleteHandler = std::move(handler);
    _moveCompleteHandlerParams = std::move(params);
    _isMoving = true;
    // Covers a figure that is already close enough, before the agent is asked for anything. The
    // handler has then run inside this call, so callers must have their own state ready before
    // MoveTo.
    if (CheckMoveComplete())
        return false;
    Engine::NavMeshAgent* agent = _navMeshAgent.get();
    if (agent)
        agent->ResetPath();
    // Without an agent the walk counts as refused, just as when the agent rejects the target.
    if (agent && agent->SetDestination(target)) {
        PlayAnimation("run");
        return true;
    }
    _isMoving = false;
    PlayAnimation("idle_attack");
    return false;
}

bool HomeSoldierInstance::EndWalk(bool result) {
    _isMoving = false;
    if (!result)
        _moveErrTime = 0;
    if (Engine::NavMeshAgent* agent = _navMeshAgent.get())
        agent->ResetPath();
    PlayAnimation("idle_attack");
    // The handler and its values are moved out and the members cleared before the call, so a
    // handler that starts the next walk does not have its new handler wiped on return.
    MoveCompleteHandler handler = std::move(_moveCompleteHandler);
    Params params = std::move(_moveCompleteHandlerParams);
    _moveCompleteHandler = {};
    _moveCompleteHandlerParams.clear();
    if (handler)
        handler(result, params);
    return result;
}

bool HomeSoldierInstance::CheckMoveComplete() {
    if (!_isMoving)
        return false;
    Engine::SceneObject* self = _transform ? _transform.get() : gameObject();
    const Engine::Vector3 at = self->localPosition();
    // Every sixth check compares the place with the one at the previous test, and an unchanged
    // place ends the walk with false. The starting value of _lastPos is the largest float, so the
    // very first test cannot match.
    if (++_moveErrTime > 5) {
        _moveErrTime = 0;
        _moveErr = at == _lastPos;
        if (_moveErr)
            return EndWalk(false);
        _lastPos = at;
    }
    // Squares are compared, which saves a root: with a stop distance of 3, an offset of 2 and 2
    // gives 8, within 9, and counts as arrived. With a stop distance of 0, x and z must match
    // exactly; otherwise the stuck test ends the walk.
    const float dx = at.x - _moveTarget.x;
    const float dz = at.z - _moveTarget.z;
    if (dx * dx + dz * dz <= _moveSpanSquare)
        return EndWalk(true);
    return false;
}

void HomeSoldierInstance::Update() {
    CheckMoveComplete();
}

void HomeSoldierInstance::EnableNavMeshAgent(bool enable) {
    if (!Model::HomeProxy::Instance())
        return;
    if (!enable) {
        if (Engine::NavMeshAgent* agent = _navMeshAgent.get())
            agent->enabled(false);
        return;
    }
    if (!_navMeshAgent.get()) {
        // The figure is first moved to the nearest walkable point within 500 units, because an
        // agent needs to stand on the mesh to take a destination.
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(gameObject()->position(), hit, 500,
                                            Engine::NavMesh::WalkableArea))
            gameObject()->position(hit.position);
        Engine::NavMeshAgent* agent = gameObject()->GetComponent<Engine::NavMeshAgent>();
        if (!agent)
            agent = gameObject()->AddComponent<Engine::NavMeshAgent>();
        // The agent is set up once. The huge acceleration and turning speed let it reach its pace
        // and direction at once, and the radius of 0 gives it no width of its own.
        agent->acceleration = std::numeric_limits<float>::max();
        agent->angularSpeed = std::numeric_limits<float>::max();
        agent->speed = configuredSpeed;
        agent->radius = 0;
        _navMeshAgent = agent;
    }
    _navMeshAgent->enabled(true);
}

}  // namespace Zel::Home
