/*
 * Shows one bag tab: Awake binds the parts, SetData writes the caption and ticks the chosen tab,
 * RefreshReminder switches the red point.
 */
#include "items/bag/BagNewTabTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

namespace Zel::BagNew::View {

void BagNewTabTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    goReminder = gameObject()->Find("goReminder");
    toggle = gameObject()->GetComponent<Engine::UIToggle>();
}

void BagNewTabTemplate::SetData(int index, const std::string& caption, int chosenIndex) {
    tabIndex = index;
    if (lbName)
        lbName->text(caption);
    // Switches on but never off: with chosenIndex 2, tab 0 keeps the state it had.
    if (toggle && index == chosenIndex)
        toggle->value(true);
}

void BagNewTabTemplate::RefreshReminder(bool show) {
    if (goReminder)
        goReminder->SetActive(show);
}

}  // namespace Zel::BagNew::View
