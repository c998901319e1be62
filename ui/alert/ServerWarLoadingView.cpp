#include "ui/alert/ServerWarLoadingView.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"

namespace Zel::UI {

thread_local std::function<bool(Engine::SceneObject*, uint32_t)> ServerWarLoadingView::showPortrait;

void ServerWarLoadingView::InitFixedObjects() {
    closeAniType = UIUtil::EViewAniType::Null;
    Engine::UIBinder bind(gameObject());
    m_bar = bind.TryGet<Engine::UIProgressBar>("core/slider");
    // Set up at once, not at the first frame: the loader counts its steps right after opening the view.
    m_total = 0;
    m_current = 0;
    m_progress = 0;
    ShowProgress();
    for (const char* side : {"core/left/bg", "core/right/bg"})
        if (auto* t = bind.TryGet<Engine::UITexture>(side)) {
            GameBase::Language::Language::Load(SideBackground);
            t->mainTexture(SideBackground);
        }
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
    const char* roots[] = {"core/left", "core/right"};
    for (size_t i = 0; i < m_sides.size(); ++i) {
        const std::string root = roots[i];
        if (auto* l = bind.TryGet<Engine::UILabel>(root + "/name"))
            l->text(m_sides[i].name);
        if (auto* l = bind.TryGet<Engine::UILabel>(root + "/server"))
            l->text(m_sides[i].server);
        if (auto* l = bind.TryGet<Engine::UILabel>(root + "/power"))
            l->text(std::to_string(m_sides[i].fightingCapacity));
        if (showPortrait && m_sides[i].photoId != 0)
            for (const char* part : {"/avatarFg", "/avatarBg"})
                if (Engine::SceneObject* o = gameObject()->Find(root + part))
                    showPortrait(o, m_sides[i].photoId);
    }
}

std::string ServerWarLoadingView::ProgressText() const {
    return std::to_string(static_cast<int>(std::ceil(m_progress * 100.0f - 1e-4f))) + "%";
}

void ServerWarLoadingView::ShowProgress() {
    if (m_bar)
        m_bar->value(m_progress);
    if (Engine::SceneObject* o = gameObject() ? gameObject()->Find("core/progressLabel") : nullptr)
        if (auto* l = o->GetComponent<Engine::UILabel>())
            l->text(ProgressText());
}

void ServerWarLoadingView::Progress(float value) {
    if (!std::isfinite(value) || value < m_progress)
        return;
    m_progress = value > 1.0f ? 1.0f : value;
    ShowProgress();
}

void ServerWarLoadingView::CurrentNum(int32_t value) {
    m_current = value;
    if (m_total > 0)
        Progress(static_cast<float>(m_current) / static_cast<float>(m_total));
}

void ServerWarLoadingView::SetCurrNum(int32_t count) {
    CurrentNum(m_current + count);
}

void ServerWarLoadingView::SetTotalNum(int32_t count) {
    m_total += count;
}

void ServerWarLoadingView::Clear() {
    m_total = 0;
    m_current = 0;
    Progress(0);
}

}  // namespace Zel::UI
