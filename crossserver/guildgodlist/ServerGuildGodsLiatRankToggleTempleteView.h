#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuildGodList::View {

// A tab of the guild god-list ranking screen: one cross-server ranking kind (an ECenterRankType).
class ServerGuildGodsLiatRankToggleTempleteView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsLiatRankToggleTempleteView)

public:
    Engine::Ref<Engine::SceneObject> title, background, background2;
    int32_t eRankType = 0;
    bool isChoose = false;

    void SetInfo(int32_t type, uint32_t captionWord);
    void Choose(bool chosen);

protected:
    void Awake() override;
};

}  // namespace Zel::ServerGuildGodList::View
