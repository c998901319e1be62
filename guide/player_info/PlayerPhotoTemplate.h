#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIAtlas;
class UISprite;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {

// One portrait of the portrait window: a hero's face; a tap asks the window to take it.
class PlayerPhotoTemplate final : public Engine::Component {
    ZEL_COMPONENT(PlayerPhotoTemplate)

public:
    static constexpr int32_t BaseDepth = 21;

    uint32_t m_photoId = 0;
    Engine::Ref<Engine::UISprite> m_photoSprite;

    void setPhoto(uint32_t photoId, const std::string& spriteName,
                  std::shared_ptr<const Engine::UIAtlas> atlas);
    void ClickItem();

protected:
    void Awake() override;

private:
    void Bind();
};

}  // namespace Zel::PlayerInfoMsg::View
