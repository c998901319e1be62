/*
 * Lifts its object by RISE in all, in per-frame shares of LIFETIME, then destroys it.
 */
#include "ui/alert/FlyWord.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Zel::UI {

void FlyWord::Update() {
    if (m_done)
        return;
    const float step = Engine::Time::unscaledDeltaTime();
    m_elapsed += step;
    Engine::Vector3 p = gameObject()->localPosition();
    p.y += RISE * step / LIFETIME;
    gameObject()->localPosition(p);
    if (m_elapsed < LIFETIME)
        return;
    // Set before the callback runs, so a further Update can't finish twice.
    m_done = true;
    std::function<void()> done = std::move(onFinished);
    onFinished = nullptr;
    Engine::SceneObject::Destroy(gameObject());
    if (done)
        done();
}

}  // namespace Zel::UI
