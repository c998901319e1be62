#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UITable;
}  // namespace Engine

namespace Zel::Mail::Model {
class MailInfo;
}

namespace Zel::Mail::View {

// The text section of an open mail.
class MailContentTitleTemplate final : public Engine::Component {
    ZEL_COMPONENT(MailContentTitleTemplate)

public:
    Engine::Ref<Engine::UILabel> title;

    void SetInfo(const std::string& text);
};

// The base resources among a mail's attachments, as small icons.
class MailContentResTemplate final : public Engine::Component {
    ZEL_COMPONENT(MailContentResTemplate)

public:
    Engine::Ref<Engine::UIGrid> grid;

    void SetInfo(const std::vector<Game::GameResData>& list);
    size_t Shown() const { return m_shown; }

private:
    size_t m_shown = 0;
};

// The items, equipment, heroes and seeds among a mail's attachments, as big icons with tips.
class MailContentItemTemplate final : public Engine::Component {
    ZEL_COMPONENT(MailContentItemTemplate)

public:
    Engine::Ref<Engine::UIGrid> grid;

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

    Engine::Ref<Engine::UITable> table;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<MailContentTitleTemplate> titleTemplate;
    Engine::Ref<MailContentResTemplate> resTemplate;
    Engine::Ref<MailContentItemTemplate> itemTemplate;
    Engine::Ref<Engine::UILabel> addresserTitle, mailThemeTitle, addresser, mailTheme, btnGet;
    std::shared_ptr<Model::MailInfo> info;

    void SetInfo(std::shared_ptr<Model::MailInfo> mail);
    void UpdateButtonStat();

protected:
    void Awake() override;

private:
    // The panel may be filled while it is still hidden, before it wakes: it finds its parts on first use.
    void Bind();

    bool m_bound = false;
};

}  // namespace Zel::Mail::View
