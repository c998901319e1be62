#include "ui/alert/ServerWarLoadingView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace Zel::UI {

void ServerWarLoadingView::InitFixedObjects() {
    closeAniType = UIUtil::EViewAniType::Null;
    m_bar = Engine::UIBinder(gameObject()).TryGet<Engine::UIProgressBar>("core/progress");
    ShowSides();
}

void ServerWarLoadingView::SetSides(const Side& mine, const Side& enemy) {
    m_sides = {mine, enemy};
    ShowSides();
}

void ServerWarLoadingView::ShowSides() {
    if (!gameObject())
        return;
    Engine::UIBinder bind(gameObject());
    const char* roots[] = {"my", "enemy"};
    for (size_t i = 0; i < m_sides.size(); ++i) {
        const std::string root = roots[i];
        if (auto* l = bind.TryGet<Engine::UILabel>(root + "/name"))
            l->text(m_sides[i].name);
        if (auto* l = bind.TryGet<Engine::UILabel>(root + "/server"))
            l->text(m_sides[i].server);
        if (auto* l = bind.TryGet<Engine::UILabel>(root + "/power"))
            l->text(std::to_string(m_sides[i].fightingCapacity));
    }
}

void ServerWarLoadingView::Show() {
    m_progress = m_total > 0
                     ? std::clamp(static_cast<float>(m_current) / static_cast<float>(m_total), 0.0f, 1.0f)
                     : 0.0f;
    if (m_bar)
        m_bar->value(m_progress);
}

void ServerWarLoadingView::SetCurrNum(int32_t count) {
    m_current += count;
    Show();
}

void ServerWarLoadingView::SetTotalNum(int32_t count) {
    m_total += count;
    Show();
}

void ServerWarLoadingView::Clear() {
    m_total = 0;
    m_current = 0;
    Show();
}

}  // namespace Zel::UI
