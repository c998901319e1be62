/*
 * Runs the god-weapon screen. InitFixedObjects labels the tabs, greys the closed ones and fills
 * both lists; after that, tab clicks and the controller's delegates trigger the partial refreshes.
 * Each list is rebuilt from scratch by cloning a hidden template into a grid, with the data read
 * from GodWeaponProxy. Tabs count from 0 in the arrays, while sites count from 1 in _selectedIndex
 * and in the proxy. Items call back into this view to promote a weapon or to show and hide the
 * detail panel.
 */
#include "heroscreens/godweapon/GodWeaponListView.h"

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "heroscreens/godweapon/GodWeaponController.h"
#include "heroscreens/godweapon/GodWeaponInfo.h"
#include "heroscreens/godweapon/GodWeaponItemDetailSubView.h"
#include "heroscreens/godweapon/GodWeaponItemTemplate.h"
#include "heroscreens/godweapon/GodWeaponPropTemplate.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodWeapon::View {

using GameBase::Language::Language;
using Model::GodWeaponProxy;

namespace {

// The four tab functions are taken as consecutive enum values, so index 2 gives GodWeaponTab1 + 2.
// Reordering the enum would break this mapping.
Game::FunctionType TabFunction(size_t index) {
    return static_cast<Game::FunctionType>(static_cast<uint32_t>(Game::FunctionType::GodWeaponTab1) + index);
}

// Counts a tab as closed while there is no GameProxy. The tips flag is handed on to
// FunctionIsOpen: false for silent checks, true for a click by the player.
bool TabOpen(size_t index, bool tips) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(TabFunction(index), tips);
}

// Arranges the grid first and resets the scroll position second, so the reset works on the new
// arrangement. Either argument may be null.
void LayOut(Engine::SceneObject* grid, Engine::UIScrollView* scroll) {
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (scroll)
        scroll->ResetPosition();
}

}  // namespace

// Resolves the widgets and hooks the tab toggles once. A second pass would add the onChange
// handlers again and handle each click twice.
void GodWeaponListView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    for (size_t i = 0; i < TABS; ++i) {
        // Object names count from 1: i = 0 looks up "core/tabs/tab1" and its children "/Label" and
        // "/reminder".
        const std::string tab = "core/tabs/tab" + std::to_string(i + 1);
        toggleTabs[i] = parts.TryGet<Engine::UIToggle>(tab);
        lbTabs[i] = parts.TryGet<Engine::UILabel>(tab + "/Label");
        reminders[i] = gameObject()->Find(tab + "/reminder");
        if (Engine::UIToggle* toggle = toggleTabs[i].get())
            toggle->onChange.Add(this, [this](Engine::UIToggle* t) { ClickTab(t); });
    }
    goItemTemplate = gameObject()->Find("core/itemTemplate");
    goTotalPropTemplate = gameObject()->Find("core/propTemplate");
    svItems = parts.TryGet<Engine::UIScrollView>("core/svItems");
    gdItems = gameObject()->Find("core/svItems/gdItems");
    svTotalProps = parts.TryGet<Engine::UIScrollView>("core/svTotalProps");
    gdTotalProps = gameObject()->Find("core/svTotalProps/gdTotalProps");
    lbTotalPropWord = parts.TryGet<Engine::UILabel>("core/lbTotalPropWord");
    itemDetailSubView = parts.TryGet<GodWeaponItemDetailSubView>("core/detail");
    // The templates stay inactive and serve only as sources for cloning; the clones are switched
    // on one by one.
    for (auto* t : {goItemTemplate.get(), goTotalPropTemplate.get()})
        if (t)
            t->SetActive(false);
    if (itemDetailSubView)
        itemDetailSubView->gameObject()->SetActive(false);
}

Engine::SceneObject* GodWeaponListView::Detail() const {
    return itemDetailSubView ? itemDetailSubView->gameObject() : nullptr;
}

// Binds first, so the widgets are resolved before a delegate can ask for a refresh.
void GodWeaponListView::RegisterDelegates() {
    Bind();
    if (Controller::GodWeaponController* c = Controller::GodWeaponController::Instance()) {
        c->refreshWeaponInfoDelegate.Add(this, &GodWeaponListView::RefreshTotalProps);
        c->refreshReminderStatDelegate.Add(this, &GodWeaponListView::RefreshReminders);
        c->refreshWeaponAllInfoDelegate.Add(this, &GodWeaponListView::RefreshAllWeaponInfo);
        m_hooked = true;
    }
}

// Removes the same three handlers that RegisterDelegates added, and nothing if the controller was
// absent then.
void GodWeaponListView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (Controller::GodWeaponController* c = Controller::GodWeaponController::Instance()) {
        c->refreshWeaponInfoDelegate.Remove(this, &GodWeaponListView::RefreshTotalProps);
        c->refreshReminderStatDelegate.Remove(this, &GodWeaponListView::RefreshReminders);
        c->refreshWeaponAllInfoDelegate.Remove(this, &GodWeaponListView::RefreshAllWeaponInfo);
    }
}

void GodWeaponListView::InitFixedObjects() {
    Bind();
    for (size_t i = 0; i < TABS; ++i) {
        if (lbTabs[i])
            lbTabs[i]->text(Language::GetLanguageById(WordTab1 + static_cast<uint32_t>(i)));
        // Open tabs need no further change; the rest of the loop body greys both backgrounds of a
        // closed tab and hides its reminder.
        if (TabOpen(i, false) || !toggleTabs[i])
            continue;
        for (const char* name : {"selectedBg", "unselectedBg"})
            if (Engine::SceneObject* bg =
                    UI::TransformUtil::FindChildAccurately(toggleTabs[i]->gameObject(), name))
                if (auto* sprite = bg->GetComponent<Engine::UISprite>())
                    sprite->color(UI::UIUtil::BTN_DISABLE_COLOR);
        if (reminders[i])
            reminders[i]->SetActive(false);
    }
    RefreshReminders();
    if (lbTotalPropWord)
        lbTotalPropWord->text(Language::GetLanguageById(WordTotalTitle));
    RefreshWeapons();
    RefreshTotalProp();
}

// Site i + 1 belongs to tab i. Without a proxy the reminders are switched off.
void GodWeaponListView::RefreshReminders() {
    const GodWeaponProxy* proxy = GodWeaponProxy::Instance();
    for (size_t i = 0; i < TABS; ++i)
        if (reminders[i])
            reminders[i]->SetActive(proxy && proxy->ShouldShowReminderBySite(static_cast<uint8_t>(i + 1)));
}

// A toggle also reports being switched off; only the one switched on leads to a change of site.
void GodWeaponListView::ClickTab(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    // The first selection passes without a sound, as it is taken to be the default tab and not a
    // click by the player.
    if (!_hasChosenDefaultTab)
        _hasChosenDefaultTab = true;
    else
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    // TABS serves as the "not found" value, one past the last valid index.
    size_t index = TABS;
    for (size_t i = 0; i < TABS; ++i)
        if (toggleTabs[i] == toggle)
            index = i;
    if (index >= TABS)
        return;
    // Checked before _selectedIndex changes, so a closed tab neither becomes the current site nor
    // rebuilds the list.
    if (!TabOpen(index, true)) {
        // The closed tab's tip shows; the current site stays selected.
        if (Engine::UIToggle* current = toggleTabs[_selectedIndex - 1].get())
            current->value(true);
        return;
    }
    // Stored as a site number, so tab index 2 becomes site 3. RefreshWeapons reads it and must
    // come after.
    _selectedIndex = static_cast<uint8_t>(index + 1);
    RefreshWeapons();
}

// Rebuilds the item list for the selected site. The old items go first, so the list ends up empty
// when the proxy or the template is missing.
void GodWeaponListView::RefreshWeapons() {
    Engine::SceneObject* grid = gdItems.get();
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid);
    LayOut(grid, svItems.get());
    GodWeaponProxy* proxy = GodWeaponProxy::Instance();
    if (proxy && goItemTemplate) {
        for (const auto& info : proxy->GetWeaponInfoBySite(_selectedIndex)) {
            Engine::SceneObject* item = Engine::SceneObject::Instantiate(goItemTemplate.get(), grid);
            item->localPosition({0, 0, 0});
            item->localScale({1, 1, 1});
            // The clone comes from an inactive template and has to be switched on.
            item->SetActive(true);
            if (auto* view = item->GetComponent<GodWeaponItemTemplate>())
                view->SetInfo(info);
        }
    }
    // The second layout places the new items; the one above ran on the cleared grid.
    LayOut(grid, svItems.get());
}

// Rebuilds the lines of summed attributes in the same way as RefreshWeapons, but from the proxy's
// totals, which do not depend on the selected tab.
void GodWeaponListView::RefreshTotalProp() {
    Engine::SceneObject* grid = gdTotalProps.get();
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid);
    LayOut(grid, svTotalProps.get());
    const GodWeaponProxy* proxy = GodWeaponProxy::Instance();
    if (proxy && goTotalPropTemplate) {
        std::vector<std::string> names, values;
        UI::UIUtil::GetPropertyValue(&proxy->TotalPropBaseValue(), &proxy->TotalPropBasePercent(), nullptr,
                                     nullptr, names, values, true, PROP_LIMIT, true);
        // With all-zero totals there is nothing to list (the reader falls back on growth sets otherwise).
        const bool any = !proxy->TotalPropBaseValue().GetPropertiesNotZero().empty() ||
                         !proxy->TotalPropBasePercent().GetPropertiesNotZero().empty();
        // names and values are parallel lists, and the loop ends at the shorter one, so a mismatch
        // cannot read past either end.
        for (size_t i = 0; any && i < names.size() && i < values.size(); ++i) {
            Engine::SceneObject* line = Engine::SceneObject::Instantiate(goTotalPropTemplate.get(), grid);
            line->localPosition({0, 0, 0});
            line->localScale({1, 1, 1});
            line->SetActive(true);
            if (auto* view = line->GetComponent<GodWeaponPropTemplate>())
                view->SetInfo(names[i], values[i]);
        }
    }
    LayOut(grid, svTotalProps.get());
}

// Passes the weapon straight to the controller as a promote request. Nothing is changed here; the
// screen follows when the controller's delegates fire.
void GodWeaponListView::ClickShowPromotePanel(const std::shared_ptr<Model::GodWeaponInfo>& info) {
    if (!info)
        return;
    if (Controller::GodWeaponController* c = Controller::GodWeaponController::Instance())
        c->SendPromoteWeaponRequest(*info);
}

// The panel is filled before it is shown, so it does not appear with the previous weapon's
// contents.
void GodWeaponListView::PressIcon(const std::shared_ptr<Model::GodWeaponInfo>& info) {
    if (!itemDetailSubView || !info)
        return;
    itemDetailSubView->SetInfo(info);
    itemDetailSubView->gameObject()->SetActive(true);
}

void GodWeaponListView::ReleaseIcon() {
    if (itemDetailSubView)
        itemDetailSubView->gameObject()->SetActive(false);
}

// The weapon id is ignored because the totals are summed over all weapons. The changed item
// redraws itself through its own subscription to the same delegate.
void GodWeaponListView::RefreshTotalProps(uint32_t) {
    RefreshTotalProp();
}

// Rebuilds the items of the current site only; the totals are left as they are.
void GodWeaponListView::RefreshAllWeaponInfo() {
    RefreshWeapons();
}

}  // namespace Zel::GodWeapon::View
