/*
 * Shows what unlocking a skill costs and sends the unlock request when the player confirms.
 * InitFixedObjects finds the parts and sets the button caption and price icon, while SetData
 * brings the skill: it keeps the id and writes the name, description and price. ClickConfirm sends
 * that kept id, so SetData has to run before a press. Leaving the guild closes the window.
 */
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
    Engine::SceneObject* self = gameObject();
    lbConfirmButton = U::Get<Engine::UILabel>(self, "core/btnConfirm/lbConfirmButton");
    lbUnlockSkillHint = U::Get<Engine::UILabel>(self, "core/lbUnlockSkillHint");
    lbUnlockSkillDesc = U::Get<Engine::UILabel>(self, "core/lbUnlockSkillDesc");
    lbAmount = U::Get<Engine::UILabel>(self, "core/lbAmount");
    spPriceIcon = U::Get<Engine::UISprite>(self, "core/spPriceIcon");
    U::Word(lbConfirmButton.get(), 14438001);
    U::Sprite(spPriceIcon.get(), "main", "currency_banggong");
}

void GuildUnlockSkillConfirmView::LeftGuildProcess() {
    U::Close(PATH);
}

// Copies the id and reads the texts at once; no reference to data is kept. The labels it writes to
// are looked up in InitFixedObjects.
void GuildUnlockSkillConfirmView::SetData(const Model::GuildSkillData& data) {
    _skillId = data.skillid;
    U::Word(lbUnlockSkillHint.get(), 14430013, Language::GetLanguageById(data.nameUIWordsID));
    U::Text(lbUnlockSkillDesc.get(), Language::GetLanguageById(data.desUIWordsID));
    Model::GuildProxy* proxy = Model::GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    // The guild's experience goes in first, then the cost: with 500 experience and a cost of 800
    // the word receives 500 and 800. Without a guild the first number is 0.
    U::Word(lbAmount.get(), 14430014, guild ? guild->exp : 0, Model::GuildSkillData::GetUnlockCost(_skillId));
}

void GuildUnlockSkillConfirmView::ClickConfirm() {
    if (Controller::GuildController* guild = Controller::GuildController::Instance())
        guild->SendUnlockSkillRequest(_skillId);
}

}  // namespace Zel::Guild::View
