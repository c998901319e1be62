#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
}

namespace Zel::UI {

// A view that shows one text on its "core/content" label and closes on its close button: the help view
// ("ui/help_view") and the function-not-available notice ("ui/alert/alert_error_view").
class TextView final : public BaseView {
    ZEL_COMPONENT(TextView)

public:
    static constexpr const char* HELP_PATH = "ui/help_view";
    static constexpr const char* ERROR_PATH = "ui/alert/alert_error_view";

    void SetText(const std::string& text);
    const std::string& Text() const { return m_text; }

protected:
    void InitFixedObjects() override;

private:
    std::string m_text;
    Engine::Ref<Engine::UILabel> m_label;
};

}  // namespace Zel::UI
