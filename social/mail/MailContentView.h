#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/GameResData.h"

namespace Zel::Mail::Model {
class MailInfo;
}

namespace Zel::Mail::View {

// The text section of an open mail.
class MailContentTitleTemplate final : public Engine::Component {
    ZEL_COMPONENT(MailContentTitleTemplate)

public:
    void SetInfo(const std::string& text);
};

// The base resources among a mail's attachments, as small icons.
class MailContentResTemplate final : public Engine::Component {
    ZEL_COMPONENT(MailContentResTemplate)

public:
    void SetInfo(const std::vector<Game::GameResData>& list);
    size_t Shown() const { return m_shown; }

private:
    size_t m_shown = 0;
};

// The items, equipment, heroes and seeds among a mail's attachments, as big icons with tips.
class MailContentItemTemplate final : public Engine::Component {
    ZEL_COMPONENT(MailContentItemTemplate)

public:
    void SetInfo(const std::vector<Game::GameResData>& list);
    size_t Shown() const { return m_shown; }

private:
    size_t m_shown = 0;
};

// The panel of one open mail: sender, subject, text and attachments, and the main button (take or delete).
class MailContentView final : public Engine::Component {
    ZEL_COMPONENT(MailContentView)

public:
    static constexpr uint32_t WordFrom = 10120052, WordSubject = 10120051, WordTake = 10120003,
                              WordDelete = 10120006;

    std::shared_ptr<Model::MailInfo> info;

    void SetInfo(std::shared_ptr<Model::MailInfo> mail);
    void UpdateButtonStat();
};

}  // namespace Zel::Mail::View
