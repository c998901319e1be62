/*
 * Fills one sub-function button. Bind looks up the parts once, whichever of Awake, SetData and
 * AsSpeicialButton comes first, and the other two then reuse them.
 */
#include "items/bag/BagNewSubFuncTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/util/UIUtil.h"

namespace Zel::BagNew::View {

namespace {
constexpr Engine::Color White{1, 1, 1, 1};
constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void BagNewSubFuncTemplate::Awake() {
    Bind();
}

void BagNewSubFuncTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    lbFuncName = parts.TryGet<Engine::UILabel>("lbFuncName");
    lbLevelLimitHint = parts.TryGet<Engine::UILabel>("lbLevelLimitHint");
    spButton = gameObject()->GetComponent<Engine::UISprite>();
}

void BagNewSubFuncTemplate::SetData(int index, const std::string& name, const std::string& levelHint) {
    // The cell builds its buttons while its panel is still hidden, before they wake.
    Bind();
    funcIndex = index;
    if (lbFuncName)
        lbFuncName->text(name);
    if (lbLevelLimitHint)
        lbLevelLimitHint->text(levelHint);
    // The hint doubles as the lock: an empty one means open, with the enabled colour and a white
    // name; a text means the disabled colour and a grey name.
    const bool open = levelHint.empty();
    if (spButton)
        spButton->color(open ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
    if (lbFuncName)
        lbFuncName->color(open ? White : Grey);
}

void BagNewSubFuncTemplate::AsSpeicialButton() {
    Bind();
    // Swaps sprite and width alone; name, hint and colours stay as SetData left them.
    if (spButton) {
        spButton->spriteName(SpecialSprite);
        spButton->width(SpecialWidth);
    }
}

}  // namespace Zel::BagNew::View
