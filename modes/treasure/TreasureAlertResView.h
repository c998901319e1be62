#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Treasure::View {

// A question with a price and a "not again today" tick ("ui/treasure/treasure_alert_res_view"); confirming
// hands the tick to the caller's callback, then closes. The caller keeps the day's choice
// (GameUtil::SetTodayNeverAlert) and may hide the tick (TodayObj).
class TreasureAlertResView final : public UI::BaseView {
    ZEL_COMPONENT(TreasureAlertResView)

public:
    static constexpr const char* PATH = "ui/treasure/treasure_alert_res_view";
    void RealClose() override;
    static constexpr const char* PrefabPath = PATH;
    static constexpr uint32_t WordConfirm = 10010001, WordCancel = 10010002, WordToday = 137010018;

    std::function<void(bool neverToday)> confirmAction;
    bool todayNeverAlert = false;

    const Game::GameResData& currData() const { return m_currData; }
    void currData(const Game::GameResData& res);
    void Content(const std::string& text);
    void CallBack(std::function<void(bool neverToday)> action) { confirmAction = std::move(action); }
    Engine::SceneObject* TodayObj() const { return m_todayObj.get(); }
    void ClickTodayAlert();
    void ClickConfirmBtn();
    void ClickCancelBtn() { ReadyClose(); }
    void ClickCloseBtn() { ReadyClose(); }
    // The names older layouts bind.
    void ClickConfirm() { ClickConfirmBtn(); }
    void ClickCancel() { ClickCancelBtn(); }
    void ReadyClose();
    void ResetAnim();

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    Game::GameResData m_currData;
    Engine::Ref<Engine::UILabel> m_contentLabel, m_costLabel, m_confirmLabel, m_cancelLabel, m_todayAlert;
    Engine::Ref<Engine::UISprite> m_resSprite;
    Engine::Ref<Engine::SceneObject> m_todayAlertImage, m_todayObj;
    bool m_closing = false;
};

// Registers the treasure views by class name.
void RegisterTreasureComponents();

}  // namespace Zel::Treasure::View
