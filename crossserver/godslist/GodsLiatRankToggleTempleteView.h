#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::GodList::View {

// A tab of the god-list ranking screen: one ranking kind with its caption; the guild twin keeps a
// cross-server kind in the same field.
class GodsLiatRankToggleTempleteView final : public Engine::Component {
    ZEL_COMPONENT(GodsLiatRankToggleTempleteView)

public:
    Engine::Ref<Engine::SceneObject> title, background, background2;
    int32_t eRankType = 0;
    bool isChoose = false;

    void SetInfo(int32_t type, uint32_t captionWord);
    void Choose(bool chosen);

protected:
    void Awake() override;
};

}  // namespace Zel::GodList::View
