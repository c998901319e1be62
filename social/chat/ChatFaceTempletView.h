#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UISprite;
}

namespace Zel::Chat::View::face {

// One face of the face picker: shows a sprite of the "chat" atlas and hands its name (the face token) to the
// chat window when tapped ("ChatFaceTempletView.Click"). Layout part: the sprite "spriteFace".
class ChatFaceTempletView final : public Engine::Component {
    ZEL_COMPONENT(ChatFaceTempletView)

public:
    std::string faceName;
    void SetData(const std::string& spriteName);

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UISprite> spriteFace;
};

}  // namespace Zel::Chat::View::face
