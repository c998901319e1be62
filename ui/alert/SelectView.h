#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
}

namespace Zel::UI {

class CommonCoinUI;

// The confirm dialog ("ui/alert/select_view"): a title, a content text, an optional cost and up to three
// buttons. The confirm button is always shown; the cancel and close buttons only while their action is set.
// Every button closes the dialog first and then runs its action (which may restart the game).
class SelectView final : public BaseView {
    ZEL_COMPONENT(SelectView)

public:
    static constexpr const char* PATH = "ui/alert/select_view";

    std::string title;
    std::string content;
    std::string confirmText;  // the confirm button's label; the layout's own when empty
    std::string cancelText;
    std::optional<Game::GameResData> cost;
    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
    std::function<void()> closeAction;

    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::UILabel> contentLabel;

    bool HasCancel() const { return static_cast<bool>(cancelAction); }
    bool HasClose() const { return static_cast<bool>(closeAction); }

    // Puts the fields on the widgets (also done every frame, so fields set after opening show).
    void Refresh();

    // The buttons.
    void Confirm();
    void Cancel();
    void ClickClose() override;

protected:
    void InitFixedObjects() override;
    void LateUpdate() override { Refresh(); }

private:
    void CloseThenRun(std::function<void()> action);

    Engine::Ref<Engine::UILabel> m_confirmLabel;
    Engine::Ref<Engine::UILabel> m_cancelLabel;
    Engine::Ref<Engine::SceneObject> m_btnCancel;
    Engine::Ref<Engine::SceneObject> m_btnClose;
    Engine::Ref<Engine::SceneObject> m_costRoot;
    Engine::Ref<CommonCoinUI> m_cost;
    std::string m_layoutConfirmText;
    std::string m_layoutCancelText;
};

}  // namespace Zel::UI
