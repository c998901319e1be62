/*
 * Shows one application in the list and sends the player's answer to it. SetData fills the labels
 * and keeps the applicant's charID, which both buttons send to the controller and by which
 * ServerGuildManageView finds the row again to remove it. The row does not remove itself on a
 * click; it stays until the answer comes back.
 */
#include "crossserver/serverguild/ServerGuildMembersManageTemplate.h"

#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"

namespace Zel::ServerGuild::View {

using Controller::ServerGuildController;
using GameBase::Language::Language;

// The paths start at the row itself, since each copy of the template looks up its own labels.
void ServerGuildMembersManageTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbServerName = parts.TryGet<Engine::UILabel>("lbServerName");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbEffect = parts.TryGet<Engine::UILabel>("lbEffect");
    lbAgree = parts.TryGet<Engine::UILabel>("btnAgree/Label");
    lbDismiss = parts.TryGet<Engine::UILabel>("btnDismiss/Label");
    RegisterMessage("ClickAgreeBtn", [this](const Engine::MessageArg&) { ClickAgreeBtn(); });
    RegisterMessage("ClickDissmissBtn", [this](const Engine::MessageArg&) { ClickDissmissBtn(); });
}

void ServerGuildMembersManageTemplate::SetData(const Model::ServerGuildApplyInfo& info) {
    // Set before any label, so the buttons have their id even if labels are missing.
    charID = info.charID;
    if (lbName)
        lbName->text(info.charName);
    if (lbServerName)
        lbServerName->text(info.serverName);
    if (lbLevel)
        lbLevel->text(Language::GetLanguageById(10161030, info.level));
    if (lbEffect)
        lbEffect->text(std::to_string(info.effect));
    if (lbAgree)
        lbAgree->text(Language::GetLanguageById(19383071));
    if (lbDismiss)
        lbDismiss->text(Language::GetLanguageById(19383072));
}

// Static, because the agree-to-all button of the manage view uses it without a row. With a limit
// of 30, 29 members pass and 30 are refused. Without a guild record it also returns true.
bool ServerGuildMembersManageTemplate::HasRoom() {
    const auto* p = Model::ServerGuildProxy::Instance();
    const auto* mine = p ? p->myServerGuildInfo.get() : nullptr;
    // Without a level row the limit is unknown: the server decides.
    if (mine && mine->Data() && mine->membersCount >= mine->Data()->numLimit) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14400005));
        return false;
    }
    return true;
}

void ServerGuildMembersManageTemplate::ClickAgreeBtn() {
    if (!HasRoom())
        return;
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_ManageCenterGuildApply(charID, true);
}

// Needs no room check, since a refusal adds no member.
void ServerGuildMembersManageTemplate::ClickDissmissBtn() {
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_ManageCenterGuildApply(charID, false);
}

}  // namespace Zel::ServerGuild::View
