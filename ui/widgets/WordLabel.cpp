/*
 * Takes a word id from the layout and writes its text to the label once, in Awake, so the property
 * must be set before then.
 */
#include "ui/widgets/WordLabel.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"

namespace Zel::UI {

bool WordLabel::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key != "word")
        return false;
    const auto id = value.Int();
    // Checked before the cast, where -1 would become 4294967295; 0 is refused because it means no
    // word.
    if (!id || *id <= 0)
        return false;
    word = static_cast<uint32_t>(*id);
    return true;
}

void WordLabel::Awake() {
    auto* label = gameObject()->GetComponent<Engine::UILabel>();
    if (!label) {
        GameBase::MDebug::LogWarning("WordLabel without a label on " + gameObject()->name());
        return;
    }
    if (word != 0)
        label->text(GameBase::Language::Language::GetLanguageById(word));
}

}  // namespace Zel::UI
