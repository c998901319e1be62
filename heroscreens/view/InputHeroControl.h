#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Zel::Hero {

class ModelBehavior;

// The hero screens' touches on figures: a drag that starts on a figure turns it until the finger is lifted, a
// tap on one taps it. Figures are picked with the UI camera on the UI layer by their "Hero" collider.
class InputHeroControl final : public Engine::Component {
    ZEL_COMPONENT(InputHeroControl)

public:
    // The figure being dragged, or null.
    Engine::Ref<ModelBehavior> model;

    // The object of the "Hero" collider under a screen point, or null.
    static Engine::SceneObject* SelectHero(float x, float y);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(Engine::Vector2 screen);
    void OnTouchStart(Engine::Vector2 screen);
    void OnTouchMove(Engine::Vector2 screen, Engine::Vector2 delta);
    void OnTouchEnd(Engine::Vector2 screen);
    bool m_listening = false;
};

// Taps on figures standing in the 3D world, picked with `myCamera` on the layer "Default".
class InputControl final : public Engine::Component {
    ZEL_COMPONENT(InputControl)

public:
    Engine::Ref<ModelBehavior> model;
    Engine::Ref<Engine::Camera> myCamera;

    Engine::SceneObject* SelectHero(float x, float y) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(Engine::Vector2 screen);
    bool m_listening = false;
};

}  // namespace Zel::Hero
