#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UISprite;
class UIToggle;
}  // namespace Engine

namespace Zel::Treasure::View {

// A confirmation for spending a resource ("ui/treasure/treasure_alert_res_view"): the cost, a text and a
// "not again today" tick; confirming runs the callback with the tick and closes.
class TreasureAlertResView final : public UI::BaseView {
    ZEL_COMPONENT(TreasureAlertResView)

public:
    static constexpr const char* PATH = "ui/treasure/treasure_alert_res_view";
    static constexpr uint32_t WordConfirm = 10010001, WordCancel = 10140053, WordToday = 10180105;

    const Game::GameResData& currData() const { return m_currData; }
    void currData(const Game::GameResData& res);
    void Content(const std::string& text);
    void CallBack(std::function<void(bool neverToday)> action) { m_callBack = std::move(action); }
    void ClickConfirm();
    void ClickCancel();

protected:
    void InitFixedObjects() override;

private:
    Game::GameResData m_currData;
    std::function<void(bool)> m_callBack;
    Engine::Ref<Engine::UILabel> m_content, m_count, m_confirm, m_cancel, m_today;
    Engine::Ref<Engine::UISprite> m_icon;
    Engine::Ref<Engine::UIToggle> m_toggle;
};

// Registers the treasure views by class name.
void RegisterTreasureComponents();

}  // namespace Zel::Treasure::View
