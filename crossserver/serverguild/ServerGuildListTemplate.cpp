/*
 * Fills one entry of the guild list and sends the player's application for it. SetData keeps a
 * copy of the guild's synopsis and chooses between the apply button and a state label. ClickApply
 * sends the kept guild id to the controller, and UpdateStatus changes the entry to show whether
 * the application stands.
 */
#include "crossserver/serverguild/ServerGuildListTemplate.h"

#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"

namespace Zel::ServerGuild::View {

using GameBase::Language::Language;

void ServerGuildListTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    guildIcon = parts.TryGet<Engine::UISprite>("guildIcon");
    guildFlagLabel = parts.TryGet<Engine::UILabel>("guildIcon/guildFlagLabel");
    guildLevelLabel = parts.TryGet<Engine::UILabel>("guildLevelLabel");
    guildNameLabel = parts.TryGet<Engine::UILabel>("guildNameLabel");
    guildLeaderNameLabel = parts.TryGet<Engine::UILabel>("guildLeaderNameLabel");
    guildManifestoLabel = parts.TryGet<Engine::UILabel>("guildManifestoLabel");
    guildMemberCountLabel = parts.TryGet<Engine::UILabel>("guildMemberCountLabel");
    guildApplyButtonLabel = parts.TryGet<Engine::UILabel>("guildApplyButton/Label");
    guildApplyStateLabel = parts.TryGet<Engine::UILabel>("guildApplyStateLabel");
    if (Engine::SceneObject* b = gameObject()->Find("guildApplyButton"))
        guildApplyButton = b;
    RegisterMessage("ClickApply", [this](const Engine::MessageArg&) { ClickApply(); });
}

void ServerGuildListTemplate::SetData(const Protocol::CenterGuildSynopsis& info) {
    // The copy outlives the caller's message; ClickApply and UpdateStatus work from it later.
    _info = info;
    // ClickApply sends nothing unless this is set, so an unfilled entry cannot apply with a
    // meaningless guild id.
    _hasData = true;
    if (guildIcon) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            guildIcon->atlas(ui->GetAtlas("main"));
        guildIcon->spriteName("flag_serverguild_" + std::to_string(info.photo()));
    }
    if (guildFlagLabel)
        guildFlagLabel->text(info.title());
    if (guildLevelLabel)
        guildLevelLabel->text(Language::GetLanguageById(14100403, info.level()));
    if (guildNameLabel)
        guildNameLabel->text(info.name());
    if (guildLeaderNameLabel)
        guildLeaderNameLabel->text(Language::GetLanguageById(19383011, info.leadername()));
    if (guildManifestoLabel)
        guildManifestoLabel->text(info.notify());
    auto row = Model::ServerGuildData::GetServerGuildData(info.level());
    // A level without a config row gets limit 0, which makes the guild count as full and hides the
    // button.
    const uint32_t limit = row ? row->numLimit : 0;
    if (guildMemberCountLabel)
        guildMemberCountLabel->text(std::to_string(info.membernum()) + "/" + std::to_string(limit));
    // With a limit of 30, 29 members leave room and 30 are full.
    const bool full = info.membernum() >= limit;
    // Full takes precedence over applied: a full guild the player has applied to shows word
    // 14400005 in the full colour. An applied guild with room shows 14400004, and its member count
    // keeps the normal colour.
    if (info.isapply() || full) {
        if (guildApplyButton)
            guildApplyButton->SetActive(false);
        if (guildApplyStateLabel) {
            guildApplyStateLabel->gameObject()->SetActive(true);
            guildApplyStateLabel->text(Language::GetLanguageById(full ? 14400005 : 14400004));
            guildApplyStateLabel->color(full ? COLOR_FULL : COLOR_APPLIED);
        }
        if (guildMemberCountLabel)
            guildMemberCountLabel->color(full ? COLOR_FULL : COLOR_NOT_FULL);
        return;
    }
    // Undoes what the branch above may have set, so an entry filled before with a full or applied
    // guild shows its button again.
    if (guildApplyButton)
        guildApplyButton->SetActive(true);
    if (guildApplyButtonLabel)
        guildApplyButtonLabel->text(Language::GetLanguageById(14400003));
    if (guildApplyStateLabel) {
        guildApplyStateLabel->gameObject()->SetActive(false);
        guildApplyStateLabel->color(COLOR_APPLIED);
    }
    if (guildMemberCountLabel)
        guildMemberCountLabel->color(COLOR_NOT_FULL);
}

void ServerGuildListTemplate::UpdateStatus(bool applied) {
    // Success touches just the button and the state label; the other texts and the member count
    // stay as SetData left them.
    if (applied) {
        if (guildApplyButton)
            guildApplyButton->SetActive(false);
        if (guildApplyStateLabel) {
            guildApplyStateLabel->gameObject()->SetActive(true);
            guildApplyStateLabel->text(Language::GetLanguageById(14400004));
            guildApplyStateLabel->color(COLOR_APPLIED);
        }
        return;
    }
    // The applied mark is cleared first, because SetData would otherwise hide the button again.
    // The redraw still checks the member limit, so a full guild stays without a button.
    _info.set_isapply(false);
    // SetData receives the kept copy itself, so its first assignment is a self-assignment, which
    // protobuf messages allow.
    SetData(_info);
}

void ServerGuildListTemplate::ClickApply() {
    // The mark waits for the server's answer: a refused application keeps the button.
    if (_hasData)
        if (auto* c = Controller::ServerGuildController::Instance())
            c->SendMsg_ApplyCenterGuild(_info.guildid());
}

}  // namespace Zel::ServerGuild::View
