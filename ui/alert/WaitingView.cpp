/*
 * Compares the public description with the label each late update, so callers just assign the
 * string; an empty one hides the label.
 */
#include "ui/alert/WaitingView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"

namespace Zel::UI {

void WaitingView::InitFixedObjects() {
    m_label = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("des");
}

void WaitingView::LateUpdate() {
    if (!m_label)
        return;
    if (m_label->text() != description)
        m_label->text(description);
    if (m_label->gameObject()->activeSelf() == description.empty())
        m_label->gameObject()->SetActive(!description.empty());
}

}  // namespace Zel::UI
