/*
 * Shows a nationality flag on a child sprite and, for the player's own flag, keeps it current.
 * setInfo draws the id first and then joins or leaves the change event of GameProxy, which calls
 * SetNationalSprite again with later ids. m_followed records which instance holds the handler, and
 * OnDestroy takes the handler off.
 */
#include "ui/widgets/NationalSpriteTemp.h"

#include "engine/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/NationalData.h"
#include "ui/UIMgr.h"

namespace Zel::PlayerInfoMsg::View {

using GameBase::MDebug;

void NationalSpriteTemp::Awake() {
    Bind();
}

void NationalSpriteTemp::Bind() {
    if (!sprite)
        sprite = gameObject()->GetComponentInChildren<Engine::UISprite>(true);
}

void NationalSpriteTemp::setInfo(uint32_t id, bool own) {
    nationalID = id;
    isSelfs = own;
    SetNationalSprite(id);
    Follow(own);
}

void NationalSpriteTemp::Follow(bool follow) {
    // Leaves the old instance when following ends or GameProxy has been replaced. If neither
    // holds, m_followed stays set and the next check returns before a second handler is added.
    if (m_followed && (!follow || m_followed.get() != Game::GameProxy::Instance())) {
        m_followed->setNationalHendler.Remove(this, &NationalSpriteTemp::SetNationalSprite);
        m_followed = nullptr;
    }
    if (!follow || m_followed)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setNationalHendler.Add(this, &NationalSpriteTemp::SetNationalSprite);
        m_followed = game;
    }
}

void NationalSpriteTemp::SetNationalSprite(uint32_t id) {
    // Covers a call made before Awake; Bind does nothing once sprite is set.
    Bind();
    if (id == 0) {
        gameObject()->SetActive(false);
        return;
    }
    nationalID = id;
    auto row = Game::NationalData::GetNationalData(id);
    if (!row) {
        // No flag to show rather than a wrong or empty one.
        MDebug::LogWarning("NationalSpriteTemp: nationality " + std::to_string(id) + " has no row");
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (!sprite)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(row->iconAtlas))
            sprite->atlas(atlas);
    sprite->spriteName(row->icon);
}

bool NationalSpriteTemp::IsFollowing() const {
    return static_cast<bool>(m_followed);
}

void NationalSpriteTemp::OnDestroy() {
    Follow(false);
}

}  // namespace Zel::PlayerInfoMsg::View
