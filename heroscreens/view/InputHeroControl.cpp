/*
 * Turns touches on the hero screens into actions on figures. Both components subscribe to the
 * shared UITouch events while enabled. Their handlers cast a ray from the screen point, accept the
 * hit only if its collider has the "Hero" tag, and climb from it to the ModelBehavior that acts.
 * InputHeroControl picks with the UI camera and also turns figures, holding the one under the
 * finger in `model` from touch start to touch end; InputControl picks with its own `myCamera` and
 * handles taps only.
 */
#include "heroscreens/view/InputHeroControl.h"

#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/ModelBehavior.h"

namespace Zel::Hero {

namespace {
constexpr const char* kHeroTag = "Hero";

// The hit object when its collider is a figure's, else null.
Engine::SceneObject* HeroHit(const Engine::Ray& ray, int layerMask) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, Engine::Physics::Infinity, layerMask))
        return nullptr;
    // Only the one reported hit is tested, so when that hit is a collider with another tag, the
    // pick fails even if a figure lies behind it.
    return hit.tag() == kHeroTag ? hit.gameObject() : nullptr;
}

// The collider sits on the body's foot point; the figure component is on the body's root.
ModelBehavior* FigureOf(Engine::SceneObject* hit) {
    return hit ? hit->GetComponentInParent<ModelBehavior>() : nullptr;
}

// `figure` must not be null: the cast would give null and the else branch would then call through
// it. Click is told about the UI overlap, whereas ClickBehavior is not and does nothing unless a
// subclass overrides it.
void Tap(ModelBehavior* figure, bool overUI) {
    if (auto* hero = dynamic_cast<View::HeroPlayAniAndRotate*>(figure))
        hero->Click(overUI);
    else
        figure->ClickBehavior();
}
}  // namespace

Engine::SceneObject* InputHeroControl::SelectHero(float x, float y) {
    Engine::UICamera* camera = Engine::UICamera::Main();
    if (!camera)
        return nullptr;
    // The ray starts at the unprojected point and runs along the camera's forward direction, so
    // the rays of all screen points are parallel.
    const Engine::Vector3 from = camera->ScreenToWorldPoint({x, y, 0});
    // UILayer gives a layer number while the raycast takes a bit mask: layer 5 would become 1 << 5
    // = 32.
    return HeroHit(Engine::Ray(from, camera->gameObject()->forward()), 1 << View::HeroFigure::UILayer());
}

void InputHeroControl::OnEnable() {
    // Without the flag a second enable would add the handlers again and one tap would act twice.
    if (m_listening)
        return;
    m_listening = true;
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTap.Add(this, &InputHeroControl::OnTap);
    touch.onTouchStart.Add(this, &InputHeroControl::OnTouchStart);
    touch.onTouchMove.Add(this, &InputHeroControl::OnTouchMove);
    touch.onTouchEnd.Add(this, &InputHeroControl::OnTouchEnd);
}

void InputHeroControl::OnDisable() {
    if (!m_listening)
        return;
    m_listening = false;
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTap.Remove(this, &InputHeroControl::OnTap);
    touch.onTouchStart.Remove(this, &InputHeroControl::OnTouchStart);
    touch.onTouchMove.Remove(this, &InputHeroControl::OnTouchMove);
    touch.onTouchEnd.Remove(this, &InputHeroControl::OnTouchEnd);
    // Once unsubscribed, no touch end can arrive to finish a drag, so the figure is let go here;
    // otherwise a move after the next enable could still turn it.
    model = nullptr;
}

void InputHeroControl::OnTap(Engine::Vector2 screen) {
    ModelBehavior* figure = FigureOf(SelectHero(screen.x, screen.y));
    if (!figure)
        return;
    model = figure;
    Tap(figure, Engine::UITouch::Get().IsHitUI(screen));
}

void InputHeroControl::OnTouchStart(Engine::Vector2 screen) {
    // A touch that starts beside a figure turns nothing, even when it crosses one later, nor the figure a
    // tap before it left remembered.
    model = FigureOf(SelectHero(screen.x, screen.y));
}

void InputHeroControl::OnTouchMove(Engine::Vector2 screen, Engine::Vector2 delta) {
    if (ModelBehavior* figure = model.get())
        figure->Rotate(delta.x, Engine::UITouch::Get().IsHitUI(screen));
}

void InputHeroControl::OnTouchEnd(Engine::Vector2) {
    model = nullptr;
}

Engine::SceneObject* InputControl::SelectHero(float x, float y) const {
    Engine::Camera* camera = myCamera.get();
    if (!camera)
        return nullptr;
    return HeroHit(camera->ScreenPointToRay({x, y, 0}), Engine::LayerMask::GetMask({"Default"}));
}

void InputControl::OnEnable() {
    if (m_listening)
        return;
    m_listening = true;
    Engine::UITouch::Get().onTap.Add(this, &InputControl::OnTap);
}

void InputControl::OnDisable() {
    if (!m_listening)
        return;
    m_listening = false;
    Engine::UITouch::Get().onTap.Remove(this, &InputControl::OnTap);
}

void InputControl::OnTap(Engine::Vector2 screen) {
    ModelBehavior* figure = FigureOf(SelectHero(screen.x, screen.y));
    if (!figure)
        return;
    // A tap that misses returns earlier and nothing here clears the field, so it names the last
    // figure tapped.
    model = figure;
    Tap(figure, Engine::UITouch::Get().IsHitUI(screen));
}

}  // namespace Zel::Hero
