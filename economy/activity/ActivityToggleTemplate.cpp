/*
 * Looks up the parts of one tab button; ActivityView fills them after cloning the tab and checks
 * them for null, so a layout may lack some.
 */
#include "economy/activity/ActivityToggleTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

namespace Zel::Activity::View {

void ActivityToggleTemplate::Awake() {
    const Engine::UIBinder b(gameObject());
    toggleName = b.TryGet<Engine::UILabel>("toggleName");
    red = gameObject()->FindDeep("red");
    icon = b.TryGet<Engine::UISprite>("icon");
    toggle = gameObject()->GetComponent<Engine::UIToggle>();
}

}  // namespace Zel::Activity::View
