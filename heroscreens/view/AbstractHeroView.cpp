/*
 * Gives hero panels two helpers: one finds the open view they sit in, the other writes a cost
 * label.
 */
#include "heroscreens/view/AbstractHeroView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"

namespace Zel::Hero::View {

Engine::SceneObject* AbstractHeroView::HostView() const {
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return nullptr;
    for (const std::string& path : ui->OpenViews()) {
        Engine::SceneObject* view = ui->Get(path);
        // Climbs from the panel's own object to the root, so that object may itself be the view. A
        // path whose view is null skips the climb, and the first match in OpenViews order wins.
        for (Engine::SceneObject* o = gameObject(); view && o; o = o->parent())
            if (o == view)
                return view;
    }
    return nullptr;
}

void AbstractHeroView::ShowCostCount(Engine::UILabel* label, uint32_t needed, bool enough,
                                     Engine::Color enoughColor) {
    if (!label)
        return;
    constexpr uint32_t WordLackCount = 10410070;
    if (enough) {
        label->color(enoughColor);
        label->text(std::to_string(needed));
    } else {
        label->color(Engine::Color{1, 1, 1, 1});
        label->text(GameBase::Language::Language::GetLanguageById(WordLackCount, needed));
    }
}

}  // namespace Zel::Hero::View
