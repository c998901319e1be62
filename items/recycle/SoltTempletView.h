#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/RecycleResData.h"
#include "items/recycle/ERecycleType.h"

namespace Engine {
class UISprite;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Recycle::View {

// One slot of a recycle part: empty (a plus to tap) or the record placed in it (with a mark to remove it).
class SoltTempletView final : public Engine::Component {
    ZEL_COMPONENT(SoltTempletView)

public:
    uint32_t index = 0;
    std::shared_ptr<Game::RecycleResData> resData;
    Game::ERecycleType recycleType = Game::ERecycleType::Null;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<Engine::UISprite> plus, close;
    Engine::Ref<UI::GameResBigView> resBigView;

    void Init();
    void SetInfo(std::shared_ptr<Game::RecycleResData> res);
    void SetIndex(uint32_t i) { index = i; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::Recycle::View
