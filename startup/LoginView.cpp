/*
 * Drives the widgets of the login screen and passes its button presses on. Each setter stores its
 * value first and then pushes it to the widget found by path, so a layout without that widget
 * loses nothing but the display. Awake connects the three button messages and the language event,
 * and OnDestroy takes the language handler off again. Starting goes to LoginServerController,
 * which holds the chosen server; the other two buttons open their views through UIMgr.
 */
#include "startup/LoginView.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "startup/LoginServerController.h"
#include "startup/ServerListView.h"
#include "startup/SettingView.h"
#include "ui/UIMgr.h"

namespace Zel::Login {

using GameBase::Language::Language;

LoginView* LoginView::Get() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<LoginView>(PrefabPath) : nullptr;
}

void LoginView::Awake() {
    RegisterMessage("ClickStart", [this](const Engine::MessageArg&) { ClickStart(); });
    RegisterMessage("ClickServerList", [this](const Engine::MessageArg&) { ClickServerList(); });
    RegisterMessage("ClickSetting", [this](const Engine::MessageArg&) { ClickSetting(); });
    if (Language::instance)
        Language::instance->initPreCompileLanguageCompleteHandler.Add(this, &LoginView::RefreshTexts);
    // Pushes the stored state onto the button, so that it begins disabled whatever the layout
    // says, unless it was enabled before this point.
    SetStartEnabled(m_startEnabled);
}

void LoginView::OnDestroy() {
    if (Language::instance)
        Language::instance->initPreCompileLanguageCompleteHandler.Remove(this, &LoginView::RefreshTexts);
}

void LoginView::SetLabel(const char* path, const std::string& text) {
    if (!gameObject())
        return;
    if (Engine::SceneObject* o = gameObject()->Find(path))
        if (auto* label = o->GetComponent<Engine::UILabel>())
            label->text(text);
}

void LoginView::SetServer(const std::string& serverName) {
    m_serverName = serverName;
    SetLabel("core/serverName", serverName);
}

void LoginView::SetNote(const std::string& note) {
    m_note = note;
    SetLabel("core/note", note);
}

void LoginView::SetProgress(float progress, const std::string& text) {
    m_progress = progress;
    m_progressText = text;
    if (gameObject())
        if (Engine::SceneObject* o = gameObject()->Find("core/progress"))
            if (auto* bar = o->GetComponent<Engine::UIProgressBar>())
                bar->value(progress);
    SetLabel("core/progressText", text);
}

void LoginView::SetQueue(uint32_t number) {
    // The number is kept besides the text, because RefreshTexts rebuilds the line from it when the
    // language event fires. For 25 the line is word 10040064 filled with 25; for 0 it is empty.
    m_queueNumber = number;
    m_queueText = number == 0 ? std::string() : Language::GetLanguageById(QueueWord, number);
    SetLabel("core/queueText", m_queueText);
}

void LoginView::SetStartEnabled(bool enabled) {
    m_startEnabled = enabled;
    if (gameObject())
        if (Engine::SceneObject* o = gameObject()->Find("core/btnStart"))
            if (auto* button = o->GetComponent<Engine::UIButton>())
                button->isEnabled(enabled);
}

void LoginView::RefreshTexts() {
    SetQueue(m_queueNumber);
}

void LoginView::ClickStart() {
    // Repeats the button's own lock, since this method is public and the layout may lack the
    // button.
    if (!m_startEnabled)
        return;
    if (LoginServerController* login = LoginServerController::Instance())
        login->ChooseServer(login->SelectedServerId());
}

void LoginView::ClickServerList() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open<ServerListView>(ServerListView::PrefabPath);
}

void LoginView::ClickSetting() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open<SettingView>(SettingView::PrefabPath);
}

}  // namespace Zel::Login
