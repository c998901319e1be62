/*
 * Captions one quality toggle and remembers its quality: Awake binds label and toggle, SetData
 * then stores the quality and writes its coloured name.
 */
#include "items/bag/BagNewQualityTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::BagNew::View {

void BagNewQualityTemplate::Awake() {
    lbQuality = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("lbQuality");
    toggle = gameObject()->GetComponent<Engine::UIToggle>();
}

void BagNewQualityTemplate::SetData(Game::EQuality quality) {
    _quality = quality;
    // The caption's word id is the base plus the quality's number, so number 3 gives 17919013.
    if (lbQuality)
        lbQuality->text(UI::UIUtil::FormatBBCodeString(
            UI::GameUtil::GetColorByQuality(quality),
            GameBase::Language::Language::GetLanguageById(WordQualityBase + static_cast<uint32_t>(quality))));
}

}  // namespace Zel::BagNew::View
