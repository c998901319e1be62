/*
 * Shows one tab of the ranking screen and passes its click to the screen that holds it. The tab
 * does not change its own state on a click; the screen decides and calls Choose().
 */
#include "crossserver/godslist/GodsLiatRankToggleTempleteView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/godslist/GodsListRankView.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"

namespace Zel::GodList::View {

void GodsLiatRankToggleTempleteView::Awake() {
    title = gameObject()->Find("title");
    background = gameObject()->Find("background");
    background2 = gameObject()->Find("background2");
    // The search climbs from the parent and stops at the nearest GodsListRankView; with none
    // above, the click does nothing.
    RegisterMessage("OnClick", [this](const Engine::MessageArg&) {
        for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
            if (auto* view = o->GetComponent<GodsListRankView>()) {
                view->ClickToggle(this);
                return;
            }
    });
}

void GodsLiatRankToggleTempleteView::SetInfo(int32_t type, uint32_t captionWord) {
    eRankType = type;
    Parts::Text(title, GameBase::Language::Language::GetLanguageById(captionWord));
}

void GodsLiatRankToggleTempleteView::Choose(bool chosen) {
    isChoose = chosen;
    // Exactly one of the two backgrounds is shown at a time.
    Parts::Show(background, chosen);
    Parts::Show(background2, !chosen);
}

}  // namespace Zel::GodList::View
