/*
 * Shows one face sprite and, on a click, passes its name to the open ChatView.
 */
#include "social/chat/ChatFaceTempletView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UISprite.h"
#include "social/chat/ChatView.h"
#include "ui/UIMgr.h"

namespace Zel::Chat::View::face {

void ChatFaceTempletView::Awake() {
    Bind();
    // The name is read at click time, so a cell refilled through SetData sends its current face;
    // with no chat window open the click does nothing.
    RegisterMessage("Click", [this](const Engine::MessageArg&) {
        if (auto* window = ChatView::Instance())
            window->AddFaceToText(faceName);
    });
}

// The picker fills a fresh copy before the copy has woken.
void ChatFaceTempletView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    spriteFace = Engine::UIBinder(gameObject()).TryGet<Engine::UISprite>("spriteFace");
}

void ChatFaceTempletView::SetData(const std::string& spriteName) {
    Bind();
    // Stored before the sprite is looked up, so clicks work even when the layout has no
    // "spriteFace".
    faceName = spriteName;
    if (auto* sprite = spriteFace.get()) {
        if (const UI::UIMgr* ui = UI::UIMgr::Instance())
            sprite->atlas(ui->GetAtlas("chat"));
        sprite->spriteName(spriteName);
    }
}

}  // namespace Zel::Chat::View::face
