/*
 * Finds "descLabel" below its object on `Awake` and fills it with the path-finding text on
 * `Start`; without that label it does nothing.
 */
#include "home/AutoFindPathView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::Home::View {

void AutoFindPathView::Awake() {
    if (Engine::SceneObject* label = gameObject()->FindDeep("descLabel"))
        descLabel = label->GetComponent<Engine::UILabel>();
}

void AutoFindPathView::Start() {
    if (Engine::UILabel* label = descLabel.get())
        label->text(GameBase::Language::Language::GetLanguageById(WordFindingPath));
}

}  // namespace Zel::Home::View
