/*
 * Supplies the object-specific half of the pool: the base class moves handles between its idle and
 * handed-out lists and calls in here to clone, place, park and destroy them. Layout attributes
 * must be set before Awake, which fills the pool up to countInit. OnDestroy disposes of both
 * lists, after which taking or returning an object throws.
 */
#include "framework/pool/SceneObjectPool.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UILayoutValue.h"

namespace GameBase::ObjectPool {

using Engine::SceneObject;

void SceneObjectPool::Awake() {
    // Init parks its new objects under root, so a root must exist first; one set by the layout is
    // kept.
    if (!root)
        root = SceneObject::Create("inPools", gameObject());
    Init();
}

bool SceneObjectPool::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "countInit" || key == "countMax") {
        auto n = value.Int();
        if (!n || *n < 0)
            return false;
        (key == "countInit" ? countInit : countMax) = *n;
        return true;
    }
    if (key == "targetRoot" || key == "root" || key == "template") {
        SceneObject* o = value.Object();
        if (!o)
            return false;
        (key == "targetRoot" ? targetRoot : key == "root" ? root : template_) = o;
        return true;
    }
    return false;
}

void SceneObjectPool::OnDestroy() {
    Dispose();
}

SceneObjectPool::Handle SceneObjectPool::CreateObject() {
    if (SceneObject* original = template_.get())
        return SceneObject::Instantiate(original);
    SceneObject* cube = SceneObject::Create("Cube");
    cube->AddComponent<Engine::Renderer>()->mesh = "Cube";
    return cube;
}

void SceneObjectPool::SetObject(Handle& t) {
    SceneObject* o = t.get();
    if (!o)
        return;
    // Without a targetRoot the parent is left alone, so a reused object stays under root, though
    // active.
    if (SceneObject* target = targetRoot.get())
        o->SetParent(target, false);
    o->localPosition(Engine::Vector3());
    o->localRotation(Engine::Quaternion());
    o->localScale(Engine::Vector3::one());
    o->SetActive(true);
}

void SceneObjectPool::ResetObject(Handle& t) {
    SceneObject* o = t.get();
    if (!o)
        return;
    for (Engine::ParticleSystem* ps : o->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        ps->Clear(true);
        ps->Stop(true);
    }
    o->SetParent(root.get(), false);
    o->localPosition(Engine::Vector3());
    o->localRotation(Engine::Quaternion());
    o->localScale(Engine::Vector3::one());
    o->SetActive(false);
}

void SceneObjectPool::DisposeObject(Handle& t) {
    // The handle is empty when the object has already been destroyed elsewhere.
    if (SceneObject* o = t.get())
        SceneObject::Destroy(o);
}

}  // namespace GameBase::ObjectPool
