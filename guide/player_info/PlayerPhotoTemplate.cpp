/*
 * Shows one portrait in the photo grid and reports taps on it. setPhoto stores the id and dresses
 * the sprite; the ClickItem message later hands that stored id to the ChangePhotoView found among
 * the parents.
 */
#include "guide/player_info/PlayerPhotoTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "guide/player_info/ChangePhotoView.h"
#include "ui/util/UIUtil.h"

namespace Zel::PlayerInfoMsg::View {

void PlayerPhotoTemplate::Awake() {
    Bind();
    RegisterMessage("ClickItem", [this](const Engine::MessageArg&) { ClickItem(); });
}

void PlayerPhotoTemplate::Bind() {
    if (m_photoSprite)
        return;
    if (Engine::SceneObject* part = gameObject()->Find("m_photoSprite"))
        m_photoSprite = part->GetComponent<Engine::UISprite>();
    else
        m_photoSprite = gameObject()->GetComponentInChildren<Engine::UISprite>(true);
}

void PlayerPhotoTemplate::setPhoto(uint32_t photoId, const std::string& spriteName,
                                   std::shared_ptr<const Engine::UIAtlas> atlas) {
    // Bind runs here as well as in Awake, so filling a portrait does not depend on Awake having
    // run.
    Bind();
    m_photoId = photoId;
    if (!m_photoSprite)
        return;
    // The name is copied out first because the next statement moves the atlas away, leaving the
    // pointer empty.
    const std::string atlasName = atlas ? atlas->name() : std::string();
    m_photoSprite->atlas(std::move(atlas));
    m_photoSprite->spriteName(spriteName);
    m_photoSprite->depth(UI::UIUtil::ArrangeIconDepthByAtlas(atlasName, BaseDepth));
}

void PlayerPhotoTemplate::ClickItem() {
    if (auto* window = gameObject()->GetComponentInParent<ChangePhotoView>())
        window->ClickGridItem(m_photoId);
}

}  // namespace Zel::PlayerInfoMsg::View
