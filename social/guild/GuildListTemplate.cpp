/*
 * Draws one row of a guild list and sends the application when its button is pressed. Awake binds
 * the widgets by child name, and SetData then keeps a copy of the guild record and draws it into
 * whichever widgets were found. The row ends up in one of two states, an apply button or a
 * coloured state label. UpdateStatus moves it to the applied state later without a new record.
 */
#include "social/guild/GuildListTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildText.h"
#include "ui/UIMgr.h"

namespace Zel::Guild::View {

using GameBase::Language::Language;

void GuildListTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    spEmblem = parts.TryGet<Engine::UISprite>("spEmblem");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbLeader = parts.TryGet<Engine::UILabel>("lbLeader");
    lbManifesto = parts.TryGet<Engine::UILabel>("lbManifesto");
    lbMembers = parts.TryGet<Engine::UILabel>("lbMembers");
    lbState = parts.TryGet<Engine::UILabel>("lbState");
    lbApply = parts.TryGet<Engine::UILabel>("btnApply/Label");
    if (Engine::SceneObject* b = gameObject()->Find("btnApply"))
        btnApply = b;
    RegisterMessage("ClickApply", [this](const Engine::MessageArg&) { ClickApply(); });
}

// The copy in _info is what gives GuildID() its value, so a row can be matched or applied for only
// after this call; before it the id reads 0.
void GuildListTemplate::SetData(const Protocol::ClientGuildInfo& guild) {
    _info = guild;
    _hasData = true;
    const Protocol::GuildInfo& info = guild.info();
    if (spEmblem) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            spEmblem->atlas(ui->GetAtlas("guild_icon"));
        spEmblem->spriteName(std::to_string(info.photo()));
    }
    if (lbLevel)
        lbLevel->text("Lv." + std::to_string(info.level()));
    if (lbName)
        lbName->text(PlainText(info.name()));
    if (lbLeader)
        lbLeader->text(Language::GetLanguageById(14401103, PlainText(guild.leadername())));
    if (lbManifesto)
        lbManifesto->text(PlainText(info.manifesto()));
    if (lbMembers)
        lbMembers->text(std::to_string(guild.membernum()) + "/" + std::to_string(guild.membermax()));
    // Full means the count has reached the maximum: 49 of 50 is not full, 50 of 50 is.
    const bool notFull = guild.membernum() < guild.membermax();
    if (guild.isapply() == 0 && notFull) {
        if (btnApply)
            btnApply->SetActive(true);
        if (lbApply)
            lbApply->text(Language::GetLanguageById(14400003));
        if (lbState) {
            lbState->gameObject()->SetActive(false);
            lbState->color(COLOR_APPLIED);
        }
        if (lbMembers)
            lbMembers->color(COLOR_NOT_FULL);
        return;
    }
    // Here the player has applied, the guild is full, or both. Fullness decides the wording and
    // colour, so an applied guild at 50 of 50 shows the full text in red, while one at 30 of 50
    // shows the applied text in green.
    if (btnApply)
        btnApply->SetActive(false);
    if (lbState) {
        lbState->gameObject()->SetActive(true);
        lbState->text(Language::GetLanguageById(notFull ? 14400004 : 14400005));
        lbState->color(notFull ? COLOR_APPLIED : COLOR_FULL);
    }
    if (lbMembers)
        lbMembers->color(notFull ? COLOR_NOT_FULL : COLOR_FULL);
}

// Passing false leaves the row as it is. The stored record is not changed either, only the
// widgets.
void GuildListTemplate::UpdateStatus(bool applied) {
    if (!applied)
        return;
    if (btnApply)
        btnApply->SetActive(false);
    if (lbState) {
        lbState->gameObject()->SetActive(true);
        lbState->text(Language::GetLanguageById(14400004));
        lbState->color(COLOR_APPLIED);
    }
}

void GuildListTemplate::ClickApply() {
    if (auto* guild = Controller::GuildController::Instance())
        guild->SendApplyGuildRequest(GuildID());
}

}  // namespace Zel::Guild::View
