/*
 * Fills the pop-up once, in Awake, from the proxy's suggestion and sends its two buttons to their
 * handlers. Show searches from the top if nothing is held; if that also finds nothing, it only
 * sets m_closing, and Start then takes the normal close path. Closing goes through the controller
 * to move the advice on, while the go button opens the feature and closes the view without that
 * step.
 */
#include "guide/aide/AideView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "guide/aide/AideController.h"
#include "guide/aide/AideData.h"
#include "guide/aide/AideProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Aide::View {

using GameBase::Language::Language;
using Model::AideProxy;

void AideView::Awake() {
    // The paths must match the view's object tree. Show tests the labels and sprites before use,
    // so one that is not found is left out and the rest is still filled.
    Engine::UIBinder parts(gameObject());
    m_goCore = gameObject()->Find("m_goCore");
    m_npcTexture = parts.TryGet<Engine::UITexture>("m_goCore/m_npcTexture");
    m_descLabel = parts.TryGet<Engine::UILabel>("m_goCore/m_descLabel");
    m_iconSprite = parts.TryGet<Engine::UISprite>("m_goCore/m_iconSprite");
    m_iconLabel = parts.TryGet<Engine::UILabel>("m_goCore/m_iconLabel");
    goLabel = parts.TryGet<Engine::UILabel>("m_goCore/btnGo/goLabel");
    textureBgL = parts.TryGet<Engine::UITexture>("m_goCore/textureBgL");
    textureBgR = parts.TryGet<Engine::UITexture>("m_goCore/textureBgR");
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("ClickGotoHandler", [this](const Engine::MessageArg&) { ClickGotoHandler(); });
    Show();
}

void AideView::Show() {
    const std::string& body = Game::GameData::GetGameData().aideBody;
    // The material is set only when the body's assets load; otherwise the texture keeps what the
    // view came with.
    if (m_npcTexture && Hero::Model::HeroUtil::LoadHeroBodyMat(std::string_view(body)))
        m_npcTexture->material("texture_hero/" + body + "/b0_m");
    for (Engine::UITexture* half : {textureBgL.get(), textureBgR.get()})
        UI::UIUtil::SetLanguageTexture(half, BackgroundTexture);
    if (AideProxy* proxy = AideProxy::Instance()) {
        // The view shares ownership of the row, so the text and the go button keep to the same
        // feature even if the proxy moves on meanwhile.
        m_aideData = proxy->NextAideData();
        if (!m_aideData) {
            // A search starts at the current position, so without this reset earlier rows would be
            // missed.
            proxy->CurIndex(0);
            proxy->CanShowAideBtn();
            m_aideData = proxy->NextAideData();
        }
    }
    if (!m_aideData) {
        // The view manager is still building this view: the close path runs once it is open.
        m_closing = true;
        return;
    }
    if (m_descLabel)
        m_descLabel->text(Language::GetLanguageById(m_aideData->wordsID));
    if (m_iconSprite) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            m_iconSprite->atlas(ui->GetAtlas(m_aideData->iconAtlas));
        m_iconSprite->spriteName(m_aideData->iconid);
    }
    if (m_iconLabel)
        m_iconLabel->text(Language::GetLanguageById(m_aideData->iconName));
    if (goLabel)
        goLabel->text(Language::GetLanguageById(WordGo));
}

void AideView::Start() {
    // Uses the same handler as a tap on close, so the controller's step to the next suggestion is
    // not skipped.
    if (m_closing)
        ClickCloseHandler();
}

void AideView::ClickCloseHandler() {
    if (Controller::AideController* controller = Controller::AideController::Instance())
        controller->SwitchToNextAide();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void AideView::ClickGotoHandler() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The functionID that chose the row's test in the search also chooses the window here.
    if (m_aideData && game)
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(m_aideData->functionID), 0);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Aide::View
