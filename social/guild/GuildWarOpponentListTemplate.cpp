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
    U::Word(U::Get<Engine::UILabel>(gameObject(), "btnConfirm/lbConfirmButton"), 14449000);
}

void GuildWarOpponentListTemplate::SetData(const Protocol::ClientGuildInfo& info) {
    _info = info;
    Engine::SceneObject* self = gameObject();
    U::Sprite(U::Get<Engine::UISprite>(self, "spIcon"), "guild_icon", std::to_string(info.info().photo()));
    U::Word(U::Get<Engine::UILabel>(self, "lbLevel"), 14440001, info.info().level());
    U::Text(U::Get<Engine::UILabel>(self, "lbName"), PlainText(info.info().name()));
    U::Word(U::Get<Engine::UILabel>(self, "lbLeaderName"), 14401103, PlainText(info.leadername()));
    U::Word(U::Get<Engine::UILabel>(self, "lbTotalPower"), 14440015, PlainText(info.info().guildwar_enemy()));
    U::Word(U::Get<Engine::UILabel>(self, "lbMemberCount"), 14449202, info.membernum(), info.membermax());
}

void GuildWarOpponentListTemplate::ClickConfirm() {
    Controller::GuildController* guild = Controller::GuildController::Instance();
    if (guild && _info)
        guild->SendChooseWarOpponentRequest(*_info);
}

void GuildWarOpponentListTemplate::ClickShowMembers() {
    Controller::GuildController* guild = Controller::GuildController::Instance();
    if (guild && _info)
        guild->OpenGuildWarOpponentMembersView(_info->info().id());
}

}  // namespace Zel::Guild::View
