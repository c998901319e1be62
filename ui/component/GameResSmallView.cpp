/*
 * Fills a small reward icon from one GameResData record, taking atlas, sprite and name from
 * GameResUtil. Each entry point runs Bind first, so a caller may set data before Awake has run. A
 * part that is not found is skipped and the rest still updates. The count is written at once or
 * driven by a tween that rewrites the label.
 */
#include "ui/component/GameResSmallView.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

void GameResSmallView::Awake() {
    Bind();
}

void GameResSmallView::Bind() {
    Engine::UIBinder parts(gameObject());
    // Only empty references are looked up, so parts assigned beforehand stay and repeated calls
    // cost little.
    if (!icon)
        icon = parts.TryGet<Engine::UISprite>("icon");
    if (!countLabel)
        countLabel = parts.TryGet<Engine::UILabel>("count");
    if (!resName)
        resName = gameObject()->Find("name");
}

void GameResSmallView::GameResData(const Game::GameResData& res) {
    Bind();
    m_res = res;
    if (icon) {
        if (UIMgr* ui = UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(GameResUtil::GetGameResAtlas(res)))
                icon->atlas(atlas);
        icon->spriteName(GameResUtil::GetGameResIcon(res));
    }
    if (resName)
        if (auto* label = resName->GetComponent<Engine::UILabel>())
            label->text(GameResUtil::GetGameResName(res));
    if (!countLabel)
        return;
    if (!useIncreaseAni || res.count == 0) {
        countLabel->text(UIUtil::ParseResCount(res.count));
        return;
    }
    countLabel->text("0");
    Engine::Ref<Engine::UILabel> label(countLabel.get());
    Engine::Tween::Value(
        gameObject(), 0.0f, static_cast<float>(res.count), INCREASE_SECONDS,
        [label, total = res.count](float v) {
            // The reference is tested on each step, as the label may be gone before the tween
            // ends.
            if (Engine::UILabel* l = label.get()) {
                // A float holds whole numbers exactly only up to 16777216. A total of 16777217
                // becomes 16777216 as the tween's end, so reaching the end shows the integer total
                // itself.
                const uint64_t shown =
                    v >= static_cast<float>(total) ? total : static_cast<uint64_t>(std::floor(v));
                l->text(UIUtil::ParseResCount(shown));
            }
        },
        true);
}

void GameResSmallView::ShowName(bool show) {
    Bind();
    if (resName)
        resName->SetActive(show);
}

void GameResSmallView::SetLabelColor(const Engine::Color& color) {
    Bind();
    if (countLabel)
        countLabel->color(color);
}

}  // namespace Zel::UI
