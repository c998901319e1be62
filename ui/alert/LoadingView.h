#pragma once

#include <functional>

#include "engine/Object.h"
#include "engine/Task.h"
#include "ui/BaseView.h"
#include "ui/alert/ILoadingView.h"

namespace Engine {
class UIProgressBar;
}

namespace Zel::UI {

// The common loading view ("ui/loading/loading_view") with its progress bar ("core/progress" when the layout
// has one).
class LoadingView final : public BaseView, public Component::ILoadingView {
    ZEL_COMPONENT(LoadingView)

public:
    static constexpr const char* PATH = "ui/loading/loading_view";
    static constexpr int32_t CLOSE_STEP = 2;     // counts a frame while running up to full
    static constexpr float FULL_SECONDS = 0.2f;  // how long it stays full before closing

    int32_t TotalNum() const override { return m_total; }
    int32_t CurrNum() const { return m_current; }
    float Progress() const { return m_progress; }
    void SetCurrNum(int32_t count) override;
    void SetTotalNum(int32_t count) override;
    void Clear() override;

    // Runs the bar up to full, keeps it full for a moment, closes the view and then runs `end`.
    void CloseView(std::function<void()> end);

protected:
    void InitFixedObjects() override;

private:
    Engine::Task CloseRoutine(std::function<void()> end);
    void Show();

    int32_t m_total = 0;
    int32_t m_current = 0;
    float m_progress = 0;
    Engine::Ref<Engine::UIProgressBar> m_bar;
};

}  // namespace Zel::UI
