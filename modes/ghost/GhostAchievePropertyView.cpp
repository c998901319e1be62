/*
 * Shows the bonus carried by one table row, that of the highest achievement the proxy reports.
 * Awake binds the widgets and the two close messages, then Start writes the texts once. Nothing
 * here listens for later changes.
 */
#include "modes/ghost/GhostAchievePropertyView.h"

#include "engine/ui/UIBinder.h"
#include "modes/ghost/GhostChartView.h"
#include "modes/ghost/GhostChengJiuData.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostProxy.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostAchievePropertyView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
    hint = b.TryGet<Engine::UILabel>("core/hint");
    // A line missing from the layout is skipped, so propertyList has no gaps: with line0 and line2
    // alone it holds two labels.
    for (size_t k = 0; k < 8; ++k)
        if (auto* line = b.TryGet<Engine::UILabel>("core/lines/line" + std::to_string(k)))
            propertyList.emplace_back(line);
}

void GhostAchievePropertyView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(titleLabel, Language::GetLanguageById(WordTitle));
    Text(hint, Language::GetLanguageById(WordHint));
    // Blanked first, so the layout's own text does not stay when no proxy or row is found.
    for (const auto& line : propertyList) Text(line, "");
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    auto row = proxy ? Model::GhostChengJiuData::GetGhostZhentuData(proxy->MaxAchievementID()) : nullptr;
    if (!row)
        return;
    GhostChartView::WriteBonusLines(propertyList, WordLine, row->chengJiuAddProperty,
                                    row->chengJiuPercentProperty);
}

void GhostAchievePropertyView::ClickClose() {
    // RealClose is handed over by name, so the spelling must match the message registered in
    // Awake.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostAchievePropertyView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
