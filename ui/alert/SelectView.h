#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace Zel::UI {

// The confirm dialog ("ui/alert/select_view"): a title, a content text and up to three actions. Pressing
// confirm closes the dialog and then runs its action.
class SelectView final : public Engine::Component {
    ZEL_COMPONENT(SelectView)

public:
    static constexpr const char* PATH = "ui/alert/select_view";

    std::string title;
    std::string content;
    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
    std::function<void()> closeAction;

    bool HasCancel() const { return static_cast<bool>(cancelAction); }
    bool HasClose() const { return static_cast<bool>(closeAction); }

    // The confirm button.
    void Confirm();
};

}  // namespace Zel::UI
