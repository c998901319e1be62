/*
 * Declares a dialog whose caller supplies the text, the starting ticks and a callback, and learns
 * the result through that callback alone. The setters store values that the view reads when it
 * starts or when the player confirms.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
}

namespace Zel::Treasure::View {

// A question with two ticks, to use and to buy automatically ("ui/treasure/treasure_alert_view");
// confirming hands both ticks to the caller's callback, then closes. It stores nothing itself.
class TreasureAlertView final : public UI::BaseView {
    ZEL_COMPONENT(TreasureAlertView)

public:
    static constexpr const char* PrefabPath = "ui/treasure/treasure_alert_view";
    void RealClose() override;
    static constexpr uint32_t WordConfirm = 10010001, WordCancel = 10010002, WordAutoUse = 14600108,
                              WordAutoUseBaozi = 14844052, WordAutoBuy = 14600109;

    // Moved out on confirm, so it runs at most once for each time it is set; cancel and close
    // leave it uncalled.
    std::function<void(bool autoUser, bool autoBuy)> confirmAction;
    bool autoUser = false;
    bool autoBuy = false;
    // Chooses between the two auto-use wordings when the view starts; a later change does not
    // redraw the label.
    bool isBaoziTxt = false;

    void Content(const std::string& text);
    void setIsBaozi(bool baozi) { isBaoziTxt = baozi; }
    void CallBack(std::function<void(bool, bool)> action) { confirmAction = std::move(action); }
    void ClickAutoUser();
    void ClickAutoBuy();
    void ClickConfirmBtn();
    void ClickCancelBtn() { ReadyClose(); }
    void ClickCloseBtn() { ReadyClose(); }
    void ReadyClose();
    void ResetAnim();

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void ShowTicks();

    Engine::Ref<Engine::UILabel> m_contentLabel, m_confirmLabel, m_cancelLabel, m_autoUserJingLi,
        m_autoBuyJingLi;
    Engine::Ref<Engine::SceneObject> m_autoUserImage, m_autoBuyImage;
    // Turned on by ReadyClose and not turned off again in this class.
    bool m_closing = false;
};

}  // namespace Zel::Treasure::View
