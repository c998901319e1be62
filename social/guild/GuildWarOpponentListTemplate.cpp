/*
 * Shows one guild of the opponent list and passes its two buttons on to the guild controller.
 * SetData keeps a copy of the guild, and the click handlers work from that copy.
 */
#include "social/guild/GuildWarOpponentListTemplate.h"

#include "social/guild/GuildController.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
}  // namespace

void GuildWarOpponentListTemplate::Awake() {
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    RegisterMessage("ClickShowMembers", [this](const Engine::MessageArg&) { ClickShowMembers(); });
    Bind();
    U::Word(lbConfirmButton.get(), 14449000);
}

// Looks the children up by name once; later calls return at the flag. Awake and SetData both call
// it, so the labels are found whichever runs first. A child renamed in the prefab has to be
// renamed here too.
void GuildWarOpponentListTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    spIcon = U::Get<Engine::UISprite>(self, "spIcon");
    lbLevel = U::Get<Engine::UILabel>(self, "lbLevel");
    lbName = U::Get<Engine::UILabel>(self, "lbName");
    lbLeaderName = U::Get<Engine::UILabel>(self, "lbLeaderName");
    lbTotalPower = U::Get<Engine::UILabel>(self, "lbTotalPower");
    lbMemberCount = U::Get<Engine::UILabel>(self, "lbMemberCount");
    lbConfirmButton = U::Get<Engine::UILabel>(self, "btnConfirm/lbConfirmButton");
}

void GuildWarOpponentListTemplate::SetData(const Protocol::ClientGuildInfo& info) {
    // Copied, so a later click does not depend on the caller's list still existing.
    _info = info;
    Bind();
    U::Sprite(spIcon.get(), "guild_icon", std::to_string(info.info().photo()));
    U::Word(lbLevel.get(), 14440001, info.info().level());
    U::Text(lbName.get(), PlainText(info.info().name()));
    U::Word(lbLeaderName.get(), 14401103, PlainText(info.leadername()));
    U::Word(lbTotalPower.get(), 14440015, PlainText(info.info().guildwar_enemy()));
    U::Word(lbMemberCount.get(), 14449202, info.membernum(), info.membermax());
}

void GuildWarOpponentListTemplate::ClickConfirm() {
    Controller::GuildController* guild = Controller::GuildController::Instance();
    // A click before SetData finds no guild and does nothing.
    if (guild && _info)
        guild->SendChooseWarOpponentRequest(*_info);
}

void GuildWarOpponentListTemplate::ClickShowMembers() {
    Controller::GuildController* guild = Controller::GuildController::Instance();
    // The member view gets just the id and not the stored record.
    if (guild && _info)
        guild->OpenGuildWarOpponentMembersView(_info->info().id());
}

}  // namespace Zel::Guild::View
