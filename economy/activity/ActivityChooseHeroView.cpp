/*
 * Runs a dialog where a tab selects a country, its heroes fill a list, and the confirm button
 * requests the selected hero as an activity reward. The country is held by ActivityController:
 * ClickToggleHandler sets it there and CreateList reads the matching heroes back, so the order of
 * these two steps matters. The picked hero waits in chooseHeroResData until ClickConfirmHandler
 * sends it with the ids from SetActivityID, which must be given before the player confirms.
 */
#include "economy/activity/ActivityChooseHeroView.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityHeroButtonView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;
// A fresh toggle group number: one for the country tabs, one for each list of hero items.
int NewToggleGroup() {
    // Without a UIMgr the numbers run -1, -2, -3 and so on, so each call still yields a new group
    // and the tabs do not share one with the hero items.
    static int fallback = 0;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->ToggleGroupIndex() : --fallback;
}
}  // namespace

void ActivityChooseHeroView::Awake() {
    core = gameObject()->Find("core");
    const Engine::UIBinder b(gameObject());
    labelTitle = b.TryGet<Engine::UILabel>("core/labelTitle");
    labelConfirm = b.TryGet<Engine::UILabel>("core/btnConfirm/labelConfirm");
    gridHero = b.TryGet<Engine::UIGrid>("core/scrollViewHero/gridHero");
    scrollViewHero = b.TryGet<Engine::UIScrollView>("core/scrollViewHero");
    tempItem = gameObject()->Find("core/tempItem");
    for (int k = 0; k < Countries; ++k) {
        // A tab that is not found still takes its place in the vector, which keeps the index equal
        // to the tab number and in step with labelNames.
        toggles.emplace_back(b.TryGet<Engine::UIToggle>("core/tab" + std::to_string(k)));
        labelNames.emplace_back(b.TryGet<Engine::UILabel>("core/tab" + std::to_string(k) + "/label"));
    }
    RegisterMessage("ClickConfirmHandler", [this](const Engine::MessageArg&) { ClickConfirmHandler(); });
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(WordTitle));
    if (labelConfirm)
        labelConfirm->text(Language::GetLanguageById(WordConfirm));
    if (tempItem)
        tempItem->SetActive(false);
    // Has to come last: it selects the first tab and builds its list at once, which needs the grid
    // and the item template bound above.
    InitToggles();
}

void ActivityChooseHeroView::SetActivityID(uint32_t id, uint32_t index) {
    m_id = id;
    m_index = index;
}

void ActivityChooseHeroView::InitToggles() {
    const int group = NewToggleGroup();
    for (size_t k = 0; k < toggles.size(); ++k) {
        if (k < labelNames.size() && labelNames[k])
            labelNames[k]->text(Language::GetLanguageById(WordCountryBase + static_cast<uint32_t>(k)));
        Engine::UIToggle* toggle = toggles[k].get();
        if (!toggle)
            continue;
        toggle->group = group;
        toggle->onChange.Add(this, [this](Engine::UIToggle* t) { ClickToggleHandler(t); });
    }
    if (!toggles.empty() && toggles[0]) {
        toggles[0]->value(true);
        // Called directly as well, so the first list is built even if setting the value raises no
        // change event. Should both happen, CreateList clears the grid and starts again.
        ClickToggleHandler(toggles[0].get());
    }
}

void ActivityChooseHeroView::ClickToggleHandler(Engine::UIToggle* toggle) {
    // A change event for a tab that has just gone off must not rebuild the list; the tab now on
    // does that.
    if (!toggle || !toggle->value())
        return;
    for (size_t k = 0; k < toggles.size(); ++k)
        if (toggles[k].get() == toggle) {
            // Tabs count from 0 and the controller's countries from 1: "tab0" sets country 1 and
            // "tab4" sets country 5.
            if (auto* controller = Controller::ActivityController::Instance())
                controller->SetCurrentCountryByIndex(static_cast<int32_t>(k) + 1);
            CreateList();
            return;
        }
}

void ActivityChooseHeroView::CreateList() {
    // Dropped before any early return, so a hero of the previous country cannot be confirmed when
    // the new list is empty or cannot be built.
    chooseHeroResData.reset();
    if (!gridHero || !tempItem)
        return;
    UI::TransformUtil::ClearChildren(gridHero->gameObject(), true);
    auto* controller = Controller::ActivityController::Instance();
    if (!controller)
        return;
    const int group = NewToggleGroup();
    bool first = true;
    for (const Game::GameResData& hero : controller->CurCountryHeroList()) {
        Engine::SceneObject* item = Engine::SceneObject::Instantiate(tempItem.get(), gridHero->gameObject());
        item->SetActive(true);
        item->localPosition({0, 0, 0});
        if (auto* button = item->GetComponent<ActivityHeroButtonView>()) {
            button->SetInfo(hero);
            if (button->icon) {
                button->icon->isShowCount = false;
                button->icon->isEnabledCollider = false;
                // SetInfo ran before the two flags changed, so the icon is given its own data once
                // more after them. The other branch sets the flags first and needs one assignment.
                button->icon->GameResData(button->icon->GameResData());
            }
        } else if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(item)) {
            icon->isShowCount = false;
            icon->isEnabledCollider = false;
            icon->GameResData(hero);
        }
        Engine::UIToggle* toggle = item->GetComponent<Engine::UIToggle>();
        if (!toggle)
            continue;
        toggle->group = group;
        // The handler captures its own copy of hero, because it outlives this loop and the list
        // the reference points into may change.
        toggle->onChange.Add(this, [this, hero](Engine::UIToggle* t) { ClickHeroButtonHandler(t, hero); });
        // The first item that has a toggle is preselected, so a country with such an item can be
        // confirmed without another tap.
        if (first) {
            toggle->value(true);
            ClickHeroButtonHandler(toggle, hero);
            first = false;
        }
    }
    gridHero->Reposition();
    if (scrollViewHero)
        scrollViewHero->ResetPosition();
}

void ActivityChooseHeroView::ClickHeroButtonHandler(Engine::UIToggle* toggle, const Game::GameResData& hero) {
    // Events of toggles going off are ignored rather than clearing the choice, so the result does
    // not depend on whether the old item's event or the new one's comes first.
    if (toggle && toggle->value())
        chooseHeroResData = hero;
}

void ActivityChooseHeroView::ClickConfirmHandler() {
    // A country without heroes has nothing to choose: the tap is ignored.
    if (!chooseHeroResData) {
        GameBase::MDebug::Log("hero choice confirmed without a hero; ignored");
        return;
    }
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(m_id, m_index, std::to_string(chooseHeroResData->subId), 1);
    ClickCloseHandler();
}

void ActivityChooseHeroView::ClickCloseHandler() {
    // The animation is given the message name "RealClose"; it must match the name registered in
    // Awake, since that handler is what closes the window.
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void ActivityChooseHeroView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Activity::View
