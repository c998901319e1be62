/*
 * Fills one cost row with an icon and an owned/needed count, using two child parts that Awake
 * looks up by name; if one of them is absent, only its half is left out.
 */
#include "items/compose/ComposeCostResView.h"

#include <string>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "items/compose/ComposeUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace {
const Engine::Color kShort{1, 0, 0, 1};
const Engine::Color kEnough{0, 0, 0, 1};
}  // namespace

void ComposeCostResView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_costResRoot = gameObject()->Find("m_costResRoot");
    m_countLabel = parts.TryGet<Engine::UILabel>("m_countLabel");
}

void ComposeCostResView::setCostViewInfo(const Zel::Game::GameResData& cost, uint32_t) {
    if (m_costResRoot)
        if (auto* icon = Zel::UI::GameResUtil::GetBaseResBigView(m_costResRoot.get(), true)) {
            icon->Scale(90);
            icon->isEnabledCollider = true;
            icon->isShowTip = true;
            icon->GameResData(cost);
        }
    const uint64_t owned = Zel::Compose::ComposeUtil::OwnedCost(cost);
    if (m_countLabel) {
        m_countLabel->text(std::to_string(owned) + "/" + std::to_string(cost.count));
        // Holding exactly the needed amount is enough: 3 of 5 is red, 5 of 5 is black, and a cost
        // of 0 is never red.
        m_countLabel->color(owned < cost.count ? kShort : kEnough);
    }
}
