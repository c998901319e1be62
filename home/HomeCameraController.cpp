/*
 * Keeps the home camera behind the main player and turns touches into walks, NPC visits and player
 * cards. `LateUpdate` places the camera through `Follow`, while the touch handlers, subscribed
 * only as long as the component is enabled, cast a ray from the screen into the scene. A ground
 * hit goes to `WalkToPoint`; an NPC goes to `HandleNpc`, whose walk ends in `MovedToNpc`, where
 * the feature opens. `_currentClickedNPC` links those two steps, and the ground mark and the path
 * notice are switched to suit the latest walk.
 */
#include "home/HomeCameraController.h"

#include <algorithm>
#include <any>
#include <functional>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UITouch.h"
#include "framework/lang/LanguageObjects.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "home/HomeProxy.h"
#include "home/NpcData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Home::Controller {

using GameBase::MDebug;
using Model::HomeProxy;

// Being `thread_local`, each pointer is separate per thread: code on another thread does not see
// the instance claimed here.
thread_local HomeController* HomeController::instance = nullptr;
thread_local HomeCameraController* HomeCameraController::instance = nullptr;

namespace {
constexpr const char* kFriendInfoView = "ui/friend/friend_info_view";

// What an NPC's feature is: the opener that opens the feature at once.
struct NpcRole {
    // Compared with the id in the reached NPC's data by `MovedToNpc`.
    uint32_t npc;
    void (*open)(const HomeSoldierInstance::Params& values);
};
// An id without an entry, such as 2, opens nothing on arrival. Ids must stay unique, since the
// search runs through the whole table and would call every match. The openers capture nothing,
// which is what lets them be plain function pointers.
constexpr NpcRole kRoles[] = {
    {1,
     [](const HomeSoldierInstance::Params& v) {
         if (HomeCameraController::openShopDirect)
             HomeCameraController::openShopDirect(v);
         else
             GameBase::MDebug::LogWarning("home: the shop NPC was reached, but no shop is there to open");
     }},
    {3, [](const HomeSoldierInstance::Params& v) { UI::UIUtil::OpenActivityViewDirect(v); }},
    {4, [](const HomeSoldierInstance::Params&) { UI::UIUtil::OpenRankViewDirect(); }},
    {5, [](const HomeSoldierInstance::Params&) { UI::UIUtil::OpenSelectBattleTypeViewDirect(); }},
    {6, [](const HomeSoldierInstance::Params&) { UI::UIUtil::OpenLotteryViewDirect(); }},
    {7, [](const HomeSoldierInstance::Params&) { UI::UIUtil::OpenGuildViewDirect(); }},
    {8, [](const HomeSoldierInstance::Params&) { UI::UIUtil::OpenChapterViewDirect(); }},
};
}  // namespace

// True means the key is known and its value was usable. A number or vector of the wrong kind
// leaves the field at its old value, whereas a camera or marker is overwritten even when the new
// reference is empty.
bool HomeCameraController::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "homeCamera") {
        homeCamera = value.ComponentAt<Engine::Camera>();
        return homeCamera.assigned();
    }
    Engine::Ref<Engine::SceneObject>* marker = key == "limitTXMin"   ? &limitTXMin
                                               : key == "limitTXMax" ? &limitTXMax
                                               : key == "limitTZMin" ? &limitTZMin
                                               : key == "limitTZMax" ? &limitTZMax
                                                                     : nullptr;
    if (marker) {
        *marker = value.Object();
        return marker->assigned();
    }
    if (key == "distance" || key == "height" || key == "rotation" || key == "longTapTime") {
        auto v = value.Float();
        if (!v)
            return false;
        (key == "distance"   ? distance
         : key == "height"   ? height
         : key == "rotation" ? rotation
                             : longTapTime) = *v;
        return true;
    }
    if (key == "detalVector3") {
        auto v = value.Vec3();
        if (!v)
            return false;
        detalVector3 = *v;
        return true;
    }
    return false;
}

// The layout's camera comes first, then the engine's main camera. The result can be null, so
// callers test it each time.
Engine::Camera* HomeCameraController::Cam() const {
    return homeCamera.get() ? homeCamera.get() : Engine::Camera::main();
}

void HomeCameraController::Awake() {
    Engine::ClaimSingleton(instance, this, "HomeCameraController must be singleton");
    Engine::Camera* camera = Cam();
    // A setting of 0 or less leaves the field of view the camera already has.
    if (camera)
        camera->fieldOfView = Game::GameData::GetGameData().homeCameraFieldOfViewDefault > 0
                                  ? Game::GameData::GetGameData().homeCameraFieldOfViewDefault
                                  : camera->fieldOfView;
    if (camera && camera->gameObject())
        _homeRawPosition = camera->gameObject()->localPosition();
    // These are copies from start-up; `Follow` reads the markers themselves, so moving a marker
    // later still moves the bound.
    if (limitTXMin)
        _limitV3XMin = limitTXMin->localPosition();
    if (limitTXMax)
        _limitV3XMax = limitTXMax->localPosition();
}

void HomeCameraController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// `m_listening` keeps the subscriptions in pairs: a repeated enable adds no second handler, which
// would make one tap act twice. A handler added here must also be removed in `OnDisable`.
void HomeCameraController::OnEnable() {
    if (m_listening)
        return;
    m_listening = true;
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTap.Add(this, &HomeCameraController::OnTap);
    touch.onTouchStart.Add(this, &HomeCameraController::OnTouchStart);
    touch.onTouchMove.Add(this, &HomeCameraController::OnTouchMove);
    touch.onTouchEnd.Add(this, &HomeCameraController::OnTouchEnd);
    touch.onPinch.Add(this, &HomeCameraController::OnPinch);
}

void HomeCameraController::OnDisable() {
    if (!m_listening)
        return;
    m_listening = false;
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTap.Remove(this, &HomeCameraController::OnTap);
    touch.onTouchStart.Remove(this, &HomeCameraController::OnTouchStart);
    touch.onTouchMove.Remove(this, &HomeCameraController::OnTouchMove);
    touch.onTouchEnd.Remove(this, &HomeCameraController::OnTouchEnd);
    touch.onPinch.Remove(this, &HomeCameraController::OnPinch);
}

void HomeCameraController::LateUpdate() {
    Follow();
}

// With rotation 0, distance 10, height 8 and forward along z, a player at (5, 0, 5) gives an
// offset of (0, 0, 10) and a camera at (5, 8, -5). The bounds are applied after that, and only to
// x and z.
void HomeCameraController::Follow() {
    HomeProxy* home = HomeProxy::Instance();
    HomeSoldierInstance* main = home ? home->MainPlayer() : nullptr;
    Engine::Camera* camera = Cam();
    if (!main || !camera)
        return;
    const Engine::Vector3 p = main->gameObject()->position();
    deltaPosition = Engine::Quaternion::Euler(0, rotation, 0) * Engine::Vector3::forward() * distance;
    _cameraPos = p - deltaPosition;
    _cameraPos.y = p.y + height;
    // An axis is bounded only when both of its markers exist; a single marker has no effect.
    const bool xBound = limitTXMin.get() && limitTXMax.get();
    const bool zBound = limitTZMin.get() && limitTZMax.get();
    const float xMin = xBound ? limitTXMin->localPosition().x : 0,
                xMax = xBound ? limitTXMax->localPosition().x : 0;
    const float zMin = zBound ? limitTZMin->localPosition().z : 0,
                zMax = zBound ? limitTZMax->localPosition().z : 0;
    // `std::clamp` needs its low end not to exceed its high end. Markers in the wrong order, say
    // 10 and 4, become 10 and 10 and so pin the camera to 10.
    if (xBound)
        _cameraPos.x = std::clamp(_cameraPos.x, xMin, std::max(xMin, xMax));
    if (zBound)
        _cameraPos.z = std::clamp(_cameraPos.z, zMin, std::max(zMin, zMax));
    camera->gameObject()->localPosition(_cameraPos);
    lookTarget = p + detalVector3;
    limitPos = lookTarget - deltaPosition;
    // Tests the position the camera would want before clamping, shifted by `detalVector3`, so the
    // view changes over when that point crosses a bound.
    const bool inside = (!xBound || (limitPos.x >= xMin && limitPos.x <= xMax)) &&
                        (!zBound || (limitPos.z >= zMin && limitPos.z <= zMax));
    // At a bound the view keeps its direction, so the player may leave the centre.
    limitLookPos = Engine::Vector3{_cameraPos.x, lookTarget.y, _cameraPos.z} + deltaPosition;
    // Continuing the example with a lower z bound of 0 and no `detalVector3`: the camera is held
    // at z 0 and looks at z 10 while the player stands at 5, so the picture does not swing round.
    camera->gameObject()->LookAt(inside ? lookTarget : limitLookPos);
}

// Interface hits are dropped first, so a button press does not also send the player walking. A hit
// tagged "Hero" never becomes a ground walk, even when no figure is found for it.
void HomeCameraController::OnTap(Engine::Vector2 screen) {
    if (Engine::UITouch::Get().IsHitUI(screen))
        return;
    Engine::Camera* camera = Cam();
    if (!camera)
        return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit,
                                  Engine::Physics::Infinity, Engine::LayerMask::GetMask({"Default"})))
        return;
    if (hit.tag() == "Hero") {
        // The collider sits on the body's foot point; the body is above it.
        Battle::Soldier::SoldierInstance* figure = nullptr;
        // The search climbs from the collider's object through its parents and stops at the first
        // figure.
        for (Engine::SceneObject* o = hit.gameObject(); o && !figure; o = o->parent())
            figure = o->GetComponent<Battle::Soldier::SoldierInstance>();
        // NPC data decides first; only a figure without it is tried as a town player.
        if (figure && figure->npcData)
            HandleNpc(*figure, true, {});
        else if (HomeSoldierInstance* town = HomeSoldierInstance::Of(figure))
            ClickPlayer(*town);
        return;
    }
    WalkToPoint(hit.point);
}

// Reaches the head view through the main player's body, and any missing link ends the call
// quietly. An unset `titleRow` hook or an unknown id hides the title instead of leaving the old
// one.
void HomeCameraController::RefreshWearingTitle(uint32_t titleId) {
    HomeProxy* home = HomeProxy::Instance();
    HomeSoldierInstance* main = home ? home->MainPlayer() : nullptr;
    auto* body = main ? main->GetComponent<Battle::Soldier::SoldierInstance>() : nullptr;
    Battle::View::SoldierHeadView* head = body ? body->SoldierHeadView() : nullptr;
    if (!head)
        return;
    std::shared_ptr<const Battle::View::HeadViewTitleRow> title =
        HomeSoldierInstance::titleRow ? HomeSoldierInstance::titleRow(titleId) : nullptr;
    head->ShowPlayerTitle(title != nullptr, title.get());
}

bool HomeCameraController::ClickPlayer(const HomeSoldierInstance& figure) {
    if (!figure.HomePlayer())
        return false;
    HomeProxy* home = HomeProxy::Instance();
    // The player's own figure opens no card; it is recognised by its scene object.
    if (home && home->MainPlayer() && figure.gameObject() == home->MainPlayer()->gameObject())
        return false;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* card = ui ? ui->Open(kFriendInfoView) : nullptr;
    if (!card)
        return false;
    // The card is opened before it is filled. Without the hook it stays open unfilled, and the
    // call still counts as a success.
    if (fillPlayerCard)
        fillPlayerCard(card, *figure.HomePlayer());
    return true;
}

void HomeCameraController::WalkToPoint(Engine::Vector3 point) {
    // A ground walk takes over from a walk to an NPC, so that walk's notice has to go.
    UI::Alert::ShowAutoFindPathView(false);
    HomeProxy* home = HomeProxy::Instance();
    HomeSoldierInstance* main = home ? home->MainPlayer() : nullptr;
    if (!main)
        return;
    // The walk can end after this component is gone. The callback therefore holds an `Engine::Ref`
    // and tests it, not a bare `this`. The mark appears only when `MoveTo` accepts the target.
    Engine::Ref<HomeCameraController> self(this);
    if (main->MoveTo(point, 0, [self](bool success, const HomeSoldierInstance::Params& values) {
            if (HomeCameraController* c = self.get())
                c->MovedToGround(success, values);
        }))
        ShowMoveTargetEffGo(point);
}

// The mark goes whether or not the point was reached.
void HomeCameraController::MovedToGround(bool, const HomeSoldierInstance::Params&) {
    HideMoveTargetEffGo();
}

// True says only that the NPC was found and handed on; arrival is reported later to `MovedToNpc`.
// An inactive NPC root counts as no NPC.
bool HomeCameraController::MoveToNpc(uint32_t npcId, HomeSoldierInstance::Params values) {
    HomeProxy* home = HomeProxy::Instance();
    if (!home || !home->npcRoot.get() || !home->npcRoot->activeInHierarchy())
        return false;
    Battle::Soldier::SoldierInstance* npc = home->GetNpcById(npcId);
    if (!npc)
        return false;
    HandleNpc(*npc, false, std::move(values));
    return true;
}

void HomeCameraController::HandleNpc(Battle::Soldier::SoldierInstance& npc, bool fromTap,
                                     HomeSoldierInstance::Params values) {
    // Must be set before the walk starts, because the callback carries no NPC and `MovedToNpc`
    // reads it from here. A newer choice replaces it.
    _currentClickedNPC = &npc;
    // A tap removes the notice. A walk started by a feature shows it only while `ShowMainCity` is
    // 0 or less, and otherwise leaves it as it is.
    if (fromTap)
        UI::Alert::ShowAutoFindPathView(false);
    else if (Game::GameData::GetGameData().ShowMainCity <= 0)
        UI::Alert::ShowAutoFindPathView(true);
    HomeProxy* home = HomeProxy::Instance();
    HomeSoldierInstance* main = home ? home->MainPlayer() : nullptr;
    if (main && npc.npcData) {
        Engine::Ref<HomeCameraController> self(this);
        main->MoveTo(
            npc.gameObject()->localPosition(), HomeProxy::NpcMoveSpan(npc.npcData->id),
            [self](bool ok, const HomeSoldierInstance::Params& v) {
                if (HomeCameraController* c = self.get())
                    c->MovedToNpc(ok, v);
            },
            std::move(values));
    }
    // The target is now a figure, so a mark left from an earlier ground walk would point to the
    // wrong place.
    HideMoveTargetEffGo();
}

// The notice closes before the checks, so a failed walk removes it too. A feature's own opener
// must be the first value and be stored as exactly `std::function<void()>`: `std::any_cast` does
// not convert, so a bare lambda would be missed and the NPC's usual role used.
void HomeCameraController::MovedToNpc(bool success, const HomeSoldierInstance::Params& values) {
    UI::Alert::ShowAutoFindPathView(false);
    Battle::Soldier::SoldierInstance* npc = _currentClickedNPC.get();
    if (!success || !npc || !npc->npcData)
        return;
    // A walk a feature started opens that feature as it asked, with its values.
    if (!values.empty())
        if (const auto* open = std::any_cast<std::function<void()>>(&values.front()); open && *open) {
            (*open)();
            // Without this return the NPC's usual role would open as well.
            return;
        }
    for (const NpcRole& role : kRoles)
        if (role.npc == npc->npcData->id)
            role.open(values);
}

void HomeCameraController::OnTouchStart(Engine::Vector2 screen) {
    if (Engine::UITouch::Get().IsHitUI(screen))
        return;
    pressStartTime = Engine::Time::realtimeSinceStartup();
    isLongTap = false;
}

// With `longTapTime` 0.5 and a press at 10.0 s, a move at 10.3 is ignored and one at 10.6 starts
// the walk. From then on each move over a hit sends the player to the new point, without testing
// the time again. Time alone starts nothing; a move event has to arrive.
void HomeCameraController::OnTouchMove(Engine::Vector2 screen, Engine::Vector2) {
    if (Engine::UITouch::Get().IsHitUI(screen))
        return;
    if (!isLongTap) {
        // A start time of 0 stands for no press, the value `OnTouchEnd` puts back.
        if (pressStartTime <= 0 || Engine::Time::realtimeSinceStartup() - pressStartTime < longTapTime)
            return;
        isLongTap = true;
    }
    Engine::Camera* camera = Cam();
    if (!camera)
        return;
    Engine::RaycastHit hit;
    // The tag is not looked at here, so dragging across a figure walks to the point hit and does
    // not select it.
    if (Engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit,
                                 Engine::Physics::Infinity, Engine::LayerMask::GetMask({"Default"})))
        WalkToPoint(hit.point);
}

void HomeCameraController::OnTouchEnd(Engine::Vector2 screen) {
    if (Engine::UITouch::Get().IsHitUI(screen))
        return;
    isLongTap = false;
    pressStartTime = 0;
}

void HomeCameraController::OnPinch(float change, Engine::Vector2 center) {
    if (Engine::UITouch::Get().IsHitUI(center))
        return;
    Engine::Camera* camera = Cam();
    if (!camera)
        return;
    const Game::GameData& data = Game::GameData::GetGameData();
    // Fingers closing (a negative change) widen the view; opening them narrows it.
    if (change < 0)
        camera->fieldOfView = std::min(camera->fieldOfView + 0.8f, data.homeCameraFieldOfViewMax);
    else if (change > 0)
        camera->fieldOfView = std::max(camera->fieldOfView - 0.8f, data.homeCameraFieldOfViewMin);
}

// The mark is made on first use and then moved about, so one object serves all walks.
void HomeCameraController::ShowMoveTargetEffGo(Engine::Vector3 point) {
    if (!_moveTargetEffGo.get()) {
        Engine::SceneObject* mark = nullptr;
        const std::string& name = Game::GameData::GetGameData().moveTargetEffString;
        if (!name.empty())
            mark = GameBase::Language::InstantiateLanguageObject("eff/" + name, gameObject());
        // With no effect named, or none created, an empty object takes its place, so the lines
        // below and `MarkShown` work the same way.
        if (!mark)
            mark = Engine::SceneObject::Create("moveTargetEffGo", gameObject());
        mark->name("moveTargetEffGo");
        _moveTargetEffGo = mark;
    }
    _moveTargetEffGo->SetActive(true);
    // The small lift keeps the mark from lying exactly in the surface that was hit.
    _moveTargetEffGo->localPosition({point.x, point.y + 0.01f, point.z});
}

// Only switched off, not destroyed, so the next walk can use it again.
void HomeCameraController::HideMoveTargetEffGo() {
    if (_moveTargetEffGo.get())
        _moveTargetEffGo->SetActive(false);
}

// False before the first walk, when there is no mark yet. It reads the mark's own switch, so an
// inactive parent does not change the answer.
bool HomeCameraController::MarkShown() const {
    return _moveTargetEffGo.get() && _moveTargetEffGo->activeSelf();
}

}  // namespace Zel::Home::Controller
