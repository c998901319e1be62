#include "campaign/map/ArrangeHeroView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::Map::View {

using GameBase::Language::Language;

void ArrangeHeroView::Init() {
    Engine::UIBinder parts(gameObject());
    const std::pair<const char*, uint32_t> words[] = {
        {"m_lbComboSkillTitle", 10170018}, {"m_lbFate", 13380009},        {"m_lbFateDetail", 13380006},
        {"m_lbNoComboSkill", 10170208},    {"m_lbTheGenerals", 10170204},
    };
    for (const auto& [path, word] : words)
        if (Engine::UILabel* label = parts.TryGet<Engine::UILabel>(path))
            label->text(Language::GetLanguageById(word));
    FormationPanel::Init();
}

}  // namespace Zel::Map::View
