#pragma once

#include "crossserver/guildgodlist/ServerCompareData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuildGodList::View {

// A tab of the guild god-list screen: one task competition of today with its red point.
class ServerGuildGodsListTagToggleTemplateView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsListTagToggleTemplateView)

public:
    Engine::Ref<Engine::SceneObject> tagTitle, remind;
    Model::ServerCompareData::Ptr compareData;
    Engine::Vector3 OriginVector3{1, 1, 1};
    bool isChoose = false;

    void SetInfo(const Model::ServerCompareData::Ptr& data);
    void RefreshRemind(Engine::SceneObject* row = nullptr);
    void SetLocalScale(bool isFirst);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildGodList::View
