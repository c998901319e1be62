/*
 * Finds the label during setup, then keeps the text handed in and writes it to the label when one
 * exists.
 */
#include "ui/alert/TextView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"

namespace Zel::UI {

void TextView::InitFixedObjects() {
    closeAniType = UIUtil::EViewAniType::Null;
    m_label = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("core/content");
}

void TextView::SetText(const std::string& text) {
    m_text = text;
    if (m_label)
        m_label->text(text);
}

}  // namespace Zel::UI
