#include "modes/treasure/TreasureAlertResView.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;

void TreasureAlertResView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    m_content = parts.TryGet<Engine::UILabel>("core/content");
    m_count = parts.TryGet<Engine::UILabel>("core/cost/count");
    m_icon = parts.TryGet<Engine::UISprite>("core/cost/icon");
    m_confirm = parts.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    m_cancel = parts.TryGet<Engine::UILabel>("core/btnCancel/Label");
    m_today = parts.TryGet<Engine::UILabel>("core/toggleToday/Label");
    m_toggle = parts.TryGet<Engine::UIToggle>("core/toggleToday");
    if (m_confirm)
        m_confirm->text(Language::GetLanguageById(WordConfirm));
    if (m_cancel)
        m_cancel->text(Language::GetLanguageById(WordCancel));
    if (m_today)
        m_today->text(Language::GetLanguageById(WordToday));
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
    RegisterMessage("ClickCancel", [this](const Engine::MessageArg&) { ClickCancel(); });
}

void TreasureAlertResView::currData(const Game::GameResData& res) {
    m_currData = res;
    if (m_count)
        m_count->text(std::to_string(res.count));
    if (m_icon) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            m_icon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(res)));
        m_icon->spriteName(UI::GameResUtil::GetGameResIcon(res));
    }
}

void TreasureAlertResView::Content(const std::string& text) {
    if (m_content)
        m_content->text(text);
}

void TreasureAlertResView::ClickConfirm() {
    // Taken before closing: the callback may open the next view.
    auto action = std::move(m_callBack);
    const bool never = m_toggle && m_toggle->value();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
    if (action)
        action(never);
}

void TreasureAlertResView::ClickCancel() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void RegisterTreasureComponents() {
    Engine::ComponentRegistry::Register<TreasureAlertResView>();
}

}  // namespace Zel::Treasure::View
