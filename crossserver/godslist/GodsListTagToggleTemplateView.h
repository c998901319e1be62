#pragma once

#include "crossserver/godslist/CompareData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {
class SceneObject;
}

namespace Zel::GodList::View {

// A tab of the god-list screen: one task competition of today, with its red point while a task of it can be
// claimed.
class GodsListTagToggleTemplateView final : public Engine::Component {
    ZEL_COMPONENT(GodsListTagToggleTemplateView)

public:
    Engine::Ref<Engine::SceneObject> tagTitle, remind;
    Model::CompareData::Ptr compareData;
    Engine::Vector3 OriginVector3{1, 1, 1};
    bool isChoose = false;

    void SetInfo(const Model::CompareData::Ptr& data);
    void RefreshRemind(Engine::SceneObject* row = nullptr);
    void SetLocalScale(bool isFirst);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::GodList::View
