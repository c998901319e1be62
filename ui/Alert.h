#pragma once

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

class SelectView;

// Dialogs, waiting and mask views and flying messages, through the view manager. Without a view manager the
// calls log an error and return null.
class Alert {
public:
    // Opens the confirm dialog in the dialog layer with a confirm button that runs `confirm`, and neither a
    // cancel nor a close button.
    static SelectView* Confirm(const std::string& title, const std::string& content,
                               std::function<void()> confirm);
    // Opens the waiting view in the loading layer, without a description.
    static Engine::SceneObject* ShowWaitingView();
    // Closes the waiting view; nothing happens when it isn't open.
    static void HideWaitingView();
    // Opens the input-blocking mask in the loading layer, with no time limit.
    static Engine::SceneObject* ShowMaskView();
    static void HideMaskView();
    // Shows the text as a flying error message in white.
    static void FlyWordErr(const std::string& text);
};

}  // namespace Zel::UI
