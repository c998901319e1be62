#include "social/guild/GuildUnlockSkillConfirmView.h"

#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildSkillData.h"
#include "social/guild/GuildViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
using GameBase::Language::Language;
}  // namespace

void GuildUnlockSkillConfirmView::Awake() {
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    BaseView::Awake();
}

void GuildUnlockSkillConfirmView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.Add(this, &GuildUnlockSkillConfirmView::LeftGuildProcess);
}

void GuildUnlockSkillConfirmView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.RemoveAll(this);
}

void GuildUnlockSkillConfirmView::InitFixedObjects() {
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/btnConfirm/lbConfirmButton"), 14438001);
    U::Sprite(U::Get<Engine::UISprite>(gameObject(), "core/spPriceIcon"), "main", "currency_banggong");
}

void GuildUnlockSkillConfirmView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildUnlockSkillConfirmView::SetData(const Model::GuildSkillData& data) {
    _skillId = data.skillid;
    Engine::SceneObject* self = gameObject();
    U::Word(U::Get<Engine::UILabel>(self, "core/lbUnlockSkillHint"), 14430013,
            Language::GetLanguageById(data.nameUIWordsID));
    U::Text(U::Get<Engine::UILabel>(self, "core/lbUnlockSkillDesc"),
            Language::GetLanguageById(data.desUIWordsID));
    Model::GuildProxy* proxy = Model::GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    U::Word(U::Get<Engine::UILabel>(self, "core/lbAmount"), 14430014, guild ? guild->exp : 0,
            Model::GuildSkillData::GetUnlockCost(_skillId));
}

void GuildUnlockSkillConfirmView::ClickConfirm() {
    if (Controller::GuildController* guild = Controller::GuildController::Instance())
        guild->SendUnlockSkillRequest(_skillId);
}

}  // namespace Zel::Guild::View
