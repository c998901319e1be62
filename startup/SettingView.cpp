/*
 * Shows the languages and the chat-notice switch and applies what the player picks. Refresh copies
 * the language service's list into m_languages and builds one button per entry; a press returns as
 * the message "ChooseLanguage", which is checked against that same list. The chat notice has no
 * member of its own: it is read from and written to PlayerPrefs each time.
 */
#include "startup/SettingView.h"

#include <algorithm>

#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"

namespace Zel::Login {

using GameBase::Language::ELanguageType;
using GameBase::Language::Language;

void SettingView::Awake() {
    RegisterMessage("ChooseLanguage", [this](const Engine::MessageArg& arg) {
        if (const int* value = std::get_if<int>(&arg))
            ChooseLanguage(static_cast<ELanguageType>(*value));
    });
    RegisterMessage("ToggleChatNotice", [this](const Engine::MessageArg&) {
        // Flips the stored value and then redraws, since the check mark is set from the
        // preference.
        SetChatNotice(!ChatNoticeOn());
        RefreshChatNotice();
    });
    RegisterMessage("ClickClose", [](const Engine::MessageArg&) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(PrefabPath);
    });
}

void SettingView::Start() {
    Refresh();
}

std::vector<std::string> SettingView::LanguageNames() const {
    std::vector<std::string> names;
    for (ELanguageType type : m_languages) names.push_back(Language::GetLanguageName(type));
    return names;
}

void SettingView::RefreshChatNotice() {
    if (Engine::SceneObject* check = gameObject()->Find("core/chatNotice/check"))
        check->SetActive(ChatNoticeOn());
}

void SettingView::Refresh() {
    RefreshChatNotice();
    m_languages.clear();
    // Without the language service the list stays empty, so no entry is built.
    if (Language::instance)
        m_languages = Language::instance->PreCompileLanguageTypeList();
    Engine::SceneObject* list = gameObject()->Find("core/languages");
    Engine::SceneObject* templ = gameObject()->Find("core/template");
    // m_languages is filled by now, so LanguageNames and ChooseLanguage work even without these
    // nodes.
    if (!list || !templ)
        return;
    // Old entries go first, last to first, so a repeated Refresh leaves no duplicates and the
    // remaining indexes stay valid.
    for (int i = list->childCount() - 1; i >= 0; --i)
        Engine::SceneObject::DestroyImmediate(list->GetChild(i));
    for (ELanguageType type : m_languages) {
        Engine::SceneObject* item = Engine::SceneObject::Instantiate(templ, list);
        item->name("lang_" + std::to_string(static_cast<int>(type)));
        item->SetActive(true);
        if (auto* label = item->GetComponentInChildren<Engine::UILabel>())
            label->text(Language::GetLanguageName(type));
        if (auto* button = item->GetComponent<Engine::UIButton>())
            Engine::UILayoutValue::AddMessage(button->onClick, this, "ChooseLanguage",
                                              static_cast<int>(type));
    }
    if (auto* grid = list->GetComponent<Engine::UIGrid>())
        grid->Reposition();
}

void SettingView::ChooseLanguage(ELanguageType type) {
    Language* language = Language::instance;
    if (!language)
        return;
    // The message handler casts whatever int it receives, so this is where a value outside the
    // offered list is stopped.
    if (std::find(m_languages.begin(), m_languages.end(), type) == m_languages.end()) {
        GameBase::MDebug::LogWarning("SettingView: the edition does not carry language " +
                                     std::to_string(static_cast<int>(type)));
        return;
    }
    language->CurrentLanguage(type);  // stores it and restarts when it changed
}

bool SettingView::ChatNoticeOn() {
    // A device that has never stored the key reads 1, that is, on.
    return Engine::PlayerPrefs::GetInt(CHAT_NOTICE_KEY, 1) != 0;
}

void SettingView::SetChatNotice(bool on) {
    Engine::PlayerPrefs::SetInt(CHAT_NOTICE_KEY, on ? 1 : 0);
}

}  // namespace Zel::Login
