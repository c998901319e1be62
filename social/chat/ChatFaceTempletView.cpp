#include "social/chat/ChatFaceTempletView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UISprite.h"
#include "social/chat/ChatView.h"
#include "ui/UIMgr.h"

namespace Zel::Chat::View::face {

void ChatFaceTempletView::Awake() {
    spriteFace = Engine::UIBinder(gameObject()).TryGet<Engine::UISprite>("spriteFace");
    RegisterMessage("Click", [this](const Engine::MessageArg&) {
        if (auto* window = ChatView::Instance())
            window->AddFaceToText(faceName);
    });
}

void ChatFaceTempletView::SetData(const std::string& spriteName) {
    faceName = spriteName;
    if (auto* sprite = spriteFace.get()) {
        if (const UI::UIMgr* ui = UI::UIMgr::Instance())
            sprite->atlas(ui->GetAtlas("chat"));
        sprite->spriteName(spriteName);
    }
}

}  // namespace Zel::Chat::View::face
