/*
 * Drives one tab of the ranking screen: it shows a caption and a chosen state, and passes clicks
 * up to the screen that owns it. The tab does not select itself on a click; the screen's
 * ClickToggle decides that and calls Choose.
 */
#include "crossserver/guildgodlist/ServerGuildGodsLiatRankToggleTempleteView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRankView.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"

namespace Zel::ServerGuildGodList::View {

namespace Parts = GodList::View::Parts;

void ServerGuildGodsLiatRankToggleTempleteView::Awake() {
    title = gameObject()->Find("title");
    background = gameObject()->Find("background");
    background2 = gameObject()->Find("background2");
    RegisterMessage("OnClick", [this](const Engine::MessageArg&) {
        // The tab holds no pointer to its screen, so it climbs the parents and stops at the first
        // one carrying the view.
        for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
            if (auto* view = o->GetComponent<ServerGuildGodsListRankView>()) {
                view->ClickToggle(this);
                return;
            }
    });
}

void ServerGuildGodsLiatRankToggleTempleteView::SetInfo(int32_t type, uint32_t captionWord) {
    eRankType = type;
    Parts::Text(title, GameBase::Language::Language::GetLanguageById(captionWord));
}

void ServerGuildGodsLiatRankToggleTempleteView::Choose(bool chosen) {
    isChoose = chosen;
    // Exactly one of the two backgrounds is asked to show, so both calls must stay paired.
    Parts::Show(background, chosen);
    Parts::Show(background2, !chosen);
}

}  // namespace Zel::ServerGuildGodList::View
