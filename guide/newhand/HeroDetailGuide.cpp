/*
 * Finds the open hero detail screen through UIMgr and either puts a tappable copy of one tab on
 * the overlay or switches the real screen to that tab. Each task fetches the screen after its
 * wait, since it can close in the meantime.
 */
#include "guide/newhand/HeroDetailGuide.h"

#include <utility>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIToggle.h"
#include "guide/newhand/NewHandController.h"
#include "heroscreens/view/HeroDetailView.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

namespace {

Hero::View::HeroDetailView* Detail() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using View = Hero::View::HeroDetailView;
    return ui ? ui->Get<View>(View::PrefabPath) : nullptr;
}

Engine::UIToggle* Tab(Hero::View::HeroDetailView* detail, size_t tab) {
    // An index past the tab list gives null, just like a closed screen.
    return detail && tab < detail->toggleList.size() ? detail->toggleList[tab].get() : nullptr;
}

}  // namespace

Engine::Task HighlightDetailTab(size_t tab, std::function<void()> onTap) {
    if (NewHandController* guide = NewHandController::instance)
        guide->OpenNewHandView();
    co_await Engine::EndOfFrame();
    NewHandController* guide = NewHandController::instance;
    Engine::UIToggle* real = Tab(Detail(), tab);
    Engine::SceneObject* clone = guide && real ? guide->ExceptGameObject(real->gameObject()) : nullptr;
    Engine::UIToggle* copy = clone ? clone->GetComponent<Engine::UIToggle>() : nullptr;
    if (!copy)
        co_return;
    copy->Set(false, false);
    copy->group = 0;
    // The Ref carries the copy over the next wait; CallOnEveryChange returns at once if it comes
    // back null.
    Engine::Ref<Engine::UIToggle> held(copy);
    co_await Engine::EndOfFrame();
    CallOnEveryChange(held.get(), std::move(onTap));
}

void CallOnEveryChange(Engine::UIToggle* copy, std::function<void()> onTap) {
    if (!copy)
        return;
    // Clearing first means that a second call replaces the callback instead of adding to it.
    copy->onChange.Clear();
    copy->onChange.Add(copy, [onTap = std::move(onTap)](Engine::UIToggle*) {
        if (onTap)
            onTap();
    });
}

Engine::Task OpenDetailTab(size_t tab, std::function<void(Engine::SceneObject* panel)> then) {
    Hero::View::HeroDetailView* detail = Detail();
    if (Engine::UIToggle* real = Tab(detail, tab)) {
        real->Set(true);
        detail->ClickToggleHandler(real);
    }
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    detail = Detail();
    // The callback still runs if the tab's toggle was missing, as long as the panel exists.
    if (detail && tab < detail->contentList.size() && detail->contentList[tab] && then)
        then(detail->contentList[tab].get());
}

}  // namespace Zel::NewHand::Controller
