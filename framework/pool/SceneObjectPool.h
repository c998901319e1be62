#pragma once

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutTarget.h"
#include "framework/pool/ObjectPool.h"

namespace GameBase::ObjectPool {

// A pool of scene objects cloned from a template (a placeholder cube without one). Idle objects are parked,
// inactive, under `root`; handed-out ones go under `targetRoot` when it is set. A template sets the counts
// and the three references (paths within it) as attributes of its element.
class SceneObjectPool final : public ObjectPool<Engine::Ref<Engine::SceneObject>>,
                              public Engine::UILayoutTarget {
    ZEL_COMPONENT(SceneObjectPool)

public:
    using Handle = Engine::Ref<Engine::SceneObject>;

    Handle targetRoot;
    Handle root;
    Handle template_;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    Handle CreateObject() override;
    void SetObject(Handle& t) override;
    void ResetObject(Handle& t) override;
    void DisposeObject(Handle& t) override;
    bool IsUsable(const Handle& t) const override { return static_cast<bool>(t); }
};

}  // namespace GameBase::ObjectPool
