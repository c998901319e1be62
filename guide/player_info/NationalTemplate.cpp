/*
 * Draws one selectable nationality and passes a tap on it up to the SelectNationalView found among
 * its parents, which decides what happens next.
 */
#include "guide/player_info/NationalTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "game/GameProxy.h"
#include "game/NationalData.h"
#include "game/PlayerInfo.h"
#include "guide/player_info/SelectNationalView.h"
#include "ui/UIMgr.h"

namespace Zel::PlayerInfoMsg::View {

void NationalTemplate::Awake() {
    Bind();
    RegisterMessage("ClickRow", [this](const Engine::MessageArg&) { ClickRow(); });
}

// Runs from both Awake and SetInfo, so a row can be filled before its Awake has run. Once sprite
// is found, further calls return at once.
void NationalTemplate::Bind() {
    if (sprite)
        return;
    Engine::UIBinder parts(gameObject());
    sprite = parts.TryGet<Engine::UISprite>("sprite");
    isCurNational = gameObject()->Find("isCurNational");
}

void NationalTemplate::SetInfo(const Game::NationalData& row) {
    Bind();
    if (sprite) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(row.iconAtlas))
                sprite->atlas(atlas);
        sprite->spriteName(row.icon);
    }
    nationalID = row.id;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a proxy or player info no row counts as current, so the row stays pressable and
    // unmarked.
    const bool current = game && game->playerInfo() && game->playerInfo()->nationalID == row.id;
    if (isCurNational)
        isCurNational->SetActive(current);
    if (auto* button = gameObject()->GetComponent<Engine::UIButton>()) {
        // Written for both outcomes, so refilling a row with another nationality unlocks it again.
        button->isEnabled(!current);
        if (current)
            button->pressScale = false;
    }
}

void NationalTemplate::ClickRow() {
    if (auto* list = gameObject()->GetComponentInParent<SelectNationalView>())
        list->SelectHandler(nationalID);
}

}  // namespace Zel::PlayerInfoMsg::View
