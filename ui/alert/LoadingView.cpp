#include "ui/alert/LoadingView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/UIMgr.h"

namespace Zel::UI {

void LoadingView::InitFixedObjects() {
    closeAniType = UIUtil::EViewAniType::Null;
    m_bar = Engine::UIBinder(gameObject()).TryGet<Engine::UIProgressBar>("core/progress");
}

void LoadingView::Show() {
    m_progress = m_total > 0
                     ? std::clamp(static_cast<float>(m_current) / static_cast<float>(m_total), 0.0f, 1.0f)
                     : 0.0f;
    if (m_bar)
        m_bar->value(m_progress);
}

void LoadingView::SetCurrNum(int32_t count) {
    m_current += count;
    Show();
}

void LoadingView::SetTotalNum(int32_t count) {
    m_total += count;
    Show();
}

void LoadingView::Clear() {
    m_total = 0;
    m_current = 0;
    Show();
}

void LoadingView::CloseView(std::function<void()> end) {
    RestartCoroutine(CloseRoutine(std::move(end)), "CloseView");
}

Engine::Task LoadingView::CloseRoutine(std::function<void()> end) {
    // Without a total there is nothing to run up; treat it as full.
    if (m_total <= 0) {
        m_total = 1;
        m_current = 1;
        Show();
    }
    while (m_current < m_total) {
        SetCurrNum(std::min(CLOSE_STEP, m_total - m_current));
        co_await Engine::NextFrame();
    }
    co_await Engine::WaitRealSeconds(FULL_SECONDS);
    // Closing destroys this component at the end of the frame; the action is taken out first.
    std::function<void()> action = std::move(end);
    RealClose();
    if (action)
        action();
}

}  // namespace Zel::UI
