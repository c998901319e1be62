#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/lang/ELanguageType.h"

namespace Zel::Login {

// The settings view: the languages this edition carries, by their display names, one entry named
// "lang_<value>" under "core/languages" copied from "core/template"; picking another language stores it and
// restarts the game. Also the chat-notice switch (a device preference, on by default).
class SettingView final : public Engine::Component {
    ZEL_COMPONENT(SettingView)

public:
    static constexpr const char* PrefabPath = "ui/setting/setting_view";
    static constexpr const char* CHAT_NOTICE_KEY = "ZEL_CHAT_NOTICE_SETTING";

    const std::vector<GameBase::Language::ELanguageType>& Languages() const { return m_languages; }
    std::vector<std::string> LanguageNames() const;
    void Refresh();
    // The language's entry: nothing when it is the current one or the edition doesn't carry it.
    void ChooseLanguage(GameBase::Language::ELanguageType type);

    // The check mark at "core/chatNotice/check" follows the setting.
    void RefreshChatNotice();

    static bool ChatNoticeOn();
    static void SetChatNotice(bool on);

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<GameBase::Language::ELanguageType> m_languages;
};

}  // namespace Zel::Login
