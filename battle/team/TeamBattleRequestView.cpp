#include "battle/team/TeamBattleRequestView.h"

#include "battle/team/TeamBattleView.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"

using GameBase::Language::Language;

namespace Zel::TeamBattle::View {

namespace {
Battle::TeamBattleView* Screen() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<Battle::TeamBattleView>(Battle::TeamBattleView::PrefabPath) : nullptr;
}
}  // namespace

void TeamBattleRequestView::Awake() {
    RegisterMessage("ClickAgree", [this](const Engine::MessageArg&) { ClickAgree(); });
    RegisterMessage("ClickRefuse", [this](const Engine::MessageArg&) { ClickRefuse(); });
    m_lbContent = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("content");
}

void TeamBattleRequestView::SetRequestData(const Model::TeamBattlePlayerInfo& player) {
    if (!m_lbContent)
        m_lbContent = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("content");
    charId = player.crti.charid();
    if (Engine::UILabel* l = m_lbContent.get())
        l->text(Language::GetLanguageById(WordRequest, player.crti.charname(), player.crti.effect()));
}

void TeamBattleRequestView::ClickAgree() {
    if (Battle::TeamBattleView* screen = Screen())
        screen->ClickAgreeBtn(charId);
}

void TeamBattleRequestView::ClickRefuse() {
    if (Battle::TeamBattleView* screen = Screen())
        screen->ClickRefuseBtn(charId);
}

}  // namespace Zel::TeamBattle::View
