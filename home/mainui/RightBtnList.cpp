/*
 * Gathers the direct children that have a UIButton once at wake and labels them at start by their
 * place in that list. ClickBtnTmp searches the same list, so the number shown and the index
 * returned agree while the list is unchanged.
 */
#include "home/mainui/RightBtnList.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace Zel::MainUI {

void RightBtnList::Awake() {
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        Engine::SceneObject* child = gameObject()->GetChild(i);
        if (child->GetComponent<Engine::UIButton>())
            btnList.emplace_back(child);
    }
}

void RightBtnList::Start() {
    for (size_t i = 0; i < btnList.size(); ++i)
        if (Engine::SceneObject* button = btnList[i].get())
            if (auto* label = button->GetComponentInChildren<Engine::UILabel>(true))
                label->text("BTN_" + std::to_string(i));
}

int RightBtnList::ClickBtnTmp(Engine::SceneObject* button) const {
    // The null test keeps a null argument from matching an entry whose own reference is empty.
    for (size_t i = 0; i < btnList.size(); ++i)
        if (button && btnList[i].get() == button)
            return static_cast<int>(i);
    return -1;
}

}  // namespace Zel::MainUI
