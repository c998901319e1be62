/*
 * Adds the icon and the state mark to the shared row of the embedded panel. The base row calls
 * BindParts once while binding, then ShowFunction and ShowOpen while it is being filled, and each
 * setter skips a sprite that was not found.
 */
#include "items/tips/AccessWayItemInShow.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UISprite.h"
#include "game/FunctionData.h"
#include "game/StatusType.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::AccessWay::View {

void AccessWayItemInShow::BindParts(Engine::UIBinder& parts) {
    m_iconSprite = parts.TryGet<Engine::UISprite>("m_iconSprite");
    stateSprite = parts.TryGet<Engine::UISprite>("stateSprite");
}

void AccessWayItemInShow::ShowFunction(const Game::FunctionData& function) {
    atlasName(function.iconAtlas);
    iconName(function.iconName);
}

void AccessWayItemInShow::ShowOpen(bool open) {
    if (stateSprite)
        stateSprite->spriteName(UI::UIUtil::GetStatusSpriteName(
            static_cast<int32_t>(open ? Game::StatusType::Enable : Game::StatusType::Disable)));
}

// An atlas that cannot be found leaves the sprite on its previous one, while iconName still
// changes the sprite name.
void AccessWayItemInShow::atlasName(const std::string& atlas) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (m_iconSprite && ui)
        if (auto a = ui->GetAtlas(atlas))
            m_iconSprite->atlas(a);
}

void AccessWayItemInShow::iconName(const std::string& name) {
    if (m_iconSprite)
        m_iconSprite->spriteName(name);
}

}  // namespace Zel::AccessWay::View
