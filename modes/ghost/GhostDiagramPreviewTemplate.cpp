/*
 * Fills one row of the star preview: Awake collects the labels, and SetInfo puts the level number
 * into the title and passes both bonus sets to the chart view's line writer.
 */
#include "modes/ghost/GhostDiagramPreviewTemplate.h"

#include "engine/ui/UIBinder.h"
#include "modes/ghost/GhostChartView.h"
#include "modes/ghost/GhostCommon.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;

void GhostDiagramPreviewTemplate::Awake() {
    Engine::UIBinder b(gameObject());
    starTitle = b.TryGet<Engine::UILabel>("title");
    // Lines the prefab lacks are left out, so the list may be shorter than four.
    for (size_t k = 0; k < 4; ++k)
        if (auto* line = b.TryGet<Engine::UILabel>("lines/line" + std::to_string(k)))
            propertyList.emplace_back(line);
}

void GhostDiagramPreviewTemplate::SetInfo(uint32_t index, const Game::PropertyData& add,
                                          const Game::PropertyData& percent) {
    Common::Text(starTitle, Language::GetLanguageById(WordTitle, index));
    GhostChartView::WriteBonusLines(propertyList, WordLine, add, percent);
}

}  // namespace Zel::Ghost::View
