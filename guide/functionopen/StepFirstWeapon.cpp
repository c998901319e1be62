/*
 * Leads the player from the main screen to a first equipped and strengthened weapon, one
 * highlighted widget at a time. Start subscribes to view notes and to two model events; from then
 * on each stage waits for the player's action to bring the next note or event. The screen handlers
 * drop the old highlight at once and look up the next widget in a deferred callback. The order is
 * main screen, formation slot, choice list, slot again, detail screen, close button. Two flags
 * carry state between calls: one marks closes made by the guide itself, the other records whether
 * the model handlers were added.
 */
#include "guide/functionopen/StepFirstWeapon.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/GameController.h"
#include "guide/newhand/NewHandController.h"
#include "heroscreens/equipview/EquipNewStrengView.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "home/mainui/MainUIView.h"
#include "items/recycle/SelectItemTempletView.h"
#include "items/recycle/SelectItemView.h"

namespace Zel::NewHand::Controller {

namespace {

constexpr const char* kChapterPage = "ui/map_new/chapter_info_view";
constexpr const char* kBattleResult = "ui/battle/battle_result_view";
using EquipNew::View::EquipNewStrengthenRefineView;
using EquipNew::View::EquipNewView;
using Hero::Model::EquipNewProxy;
using Hero::View::HeroArrangeView;

}  // namespace

void StepFirstWeapon::Start() {
    StepBaseParallel::Start();
    Observe(HeroArrangeView::PrefabPath, &StepFirstWeapon::OpenedHeroView);
    Observe(Recycle::View::SelectItemView::PrefabPath, &StepFirstWeapon::OpenedSelectItemView);
    Observe(EquipNewStrengthenRefineView::PrefabPath, &StepFirstWeapon::OpenedEquipNewStrengthenRefineView);
    // The detail screen and its inner panel view share one handler, so an open or close of either
    // is treated alike.
    Observe(EquipNewView::PATH, &StepFirstWeapon::OpenedEquipNewStrengthenRefineView);
    if (EquipNewProxy* equips = EquipNewProxy::instance) {
        equips->setEquipFitOutHandler.Add(this, &StepFirstWeapon::SetEquipFitOutHandler);
        equips->setEquipStrengLevelHandler.Add(this, &StepFirstWeapon::SetEquipStrengLevelHandler);
        // Set only when both handlers were really added, so OnDestroy removes nothing that this
        // step never registered.
        m_watchingModel = true;
    }
    // With the main screen already up, its handler is called directly instead of waiting for a
    // note. Otherwise the award view is watched, and closing it over a battle result loads the
    // home scene.
    if (auto* main = Get<MainUI::MainUIView>(UI::UIMgr::MAIN_UI_VIEW)) {
        CloseAllButMainScreen();
        OpenedMainUIView(main);
    } else {
        Observe(GET_AWARD_VIEW, &StepFirstWeapon::ClosedGetAwardView);
    }
}

void StepFirstWeapon::OnDestroy() {
    FunctionOpenStep::OnDestroy();
    if (EquipNewProxy* equips = EquipNewProxy::instance; equips && m_watchingModel) {
        equips->setEquipFitOutHandler.Remove(this, &StepFirstWeapon::SetEquipFitOutHandler);
        equips->setEquipStrengLevelHandler.Remove(this, &StepFirstWeapon::SetEquipStrengLevelHandler);
    }
    m_watchingModel = false;
}

void StepFirstWeapon::CloseAllButMainScreen() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // The flag covers only the duration of CloseAllExcept, so it relies on close notes arriving
    // inside that call. One delivered later would find the flag lowered and be taken for the
    // player's own close, ending the guide.
    m_closingAll = true;
    ui->CloseAllExcept(UI::UIMgr::MAIN_UI_VIEW);
    m_closingAll = false;
}

void StepFirstWeapon::OpenedMainUIView(MainUI::MainUIView*) {
    if (Ending())
        return;
    PreOpenChildMainUIView();
    if (ViewOpen(kChapterPage))
        CloseView(kChapterPage);
    PlayStoryThen(STORY, &StepFirstWeapon::PlayStory1Complate);
}

void StepFirstWeapon::PlayStory1Complate() {
    // Views may have opened while the story played, so they are closed again before the hero
    // button is lit.
    if (Get<MainUI::MainUIView>(UI::UIMgr::MAIN_UI_VIEW))
        CloseAllButMainScreen();
    Open();
    Mask(true);
    Highlight(MainWidget(&MainUI::MainUIView::btnHero));
}

void StepFirstWeapon::HighlightWeaponSlot(bool talk) {
    auto* arrange = Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
    Engine::SceneObject* slot = arrange ? arrange->GetEquipSlotAt(0) : nullptr;
    // The slot is null when the formation screen is missing, and it is dereferenced further down
    // only once a clone came back. Highlight must therefore keep giving null for a null object.
    Engine::SceneObject* clone = Highlight(slot);
    if (!clone)
        return;
    auto* from = slot->GetComponent<EquipNew::View::EquipNewTemplateView>();
    // The lit object is a clone with its own template component, so the original slot's state has
    // to be copied over to it.
    if (auto* to = clone->GetComponent<EquipNew::View::EquipNewTemplateView>(); from && to)
        to->CloneTutorialObject(*from);
    if (talk)
        Talk(TALK_SLOT, {0, 200, 0});
}

bool StepFirstWeapon::OpenedHeroView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    // The slot is looked up when the callback runs, not when the note arrives, and a screen that
    // has gone by then simply lights nothing.
    StartCoroutine(Later(0, [this] {
        Mask(true);
        HighlightWeaponSlot(true);
    }));
    return true;
}

bool StepFirstWeapon::OpenedSelectItemView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    StartCoroutine(Later(0, [] {
        using List = Recycle::View::SelectItemView;
        auto* list = Get<List>(List::PrefabPath);
        if (!list || list->templetList.empty() || !list->templetList.front())
            return;
        Recycle::View::SelectItemTempletView* cell = list->templetList.front().get();
        Engine::SceneObject* clone = Highlight(cell->gameObject());
        if (!clone)
            return;
        // The clone must carry the row's templetID, or it would not stand for the same item as the
        // row it was made from.
        if (auto* copy = clone->GetComponent<Recycle::View::SelectItemTempletView>())
            copy->templetID = cell->templetID;
        Talk(TALK_LIST, {-100, 0, 0});
    }));
    return true;
}

void StepFirstWeapon::SetEquipFitOutHandler(uint64_t, EquipNewProxy::Piece) {
    Clear();
    // The slot is lit a second time, now as the way to the item's detail screen, so the talk line
    // is left out.
    StartCoroutine(Later(0, [this] { HighlightWeaponSlot(false); }));
}

bool StepFirstWeapon::OpenedEquipNewStrengthenRefineView(Note* note) {
    if (IsCloseNote(note)) {
        // The guide's own close-all announces these closes too; only the player's close ends the guide.
        if (!m_closingAll)
            EndGuide();
        return true;
    }
    if (!IsOpenNote(note))
        return true;
    Clear();
    StartCoroutine(Later(0, [] {
        auto* detail = Get<EquipNewView>(EquipNewView::PATH);
        EquipNewStrengthenRefineView* panels = detail ? detail->equipControlView.get() : nullptr;
        if (!panels || panels->contentsList.empty() || !panels->contentsList.front())
            return;
        auto* streng = panels->contentsList.front()->GetComponent<EquipNew::View::EquipNewStrengView>();
        Engine::UILabel* label = streng ? streng->btnStrengCount10.get() : nullptr;
        // The field holds the button's label, so the parent object is lit to cover the whole
        // button and not just its text.
        if (label && label->gameObject())
            Highlight(label->gameObject()->parent());
    }));
    return true;
}

void StepFirstWeapon::SetEquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t) {
    // Runs on each level event whatever the levels are, so repeated strengthening lights the close
    // button afresh. The line is spoken only if there was a button to light.
    Clear();
    auto* detail = Get<EquipNewView>(EquipNewView::PATH);
    EquipNewStrengthenRefineView* panels = detail ? detail->equipControlView.get() : nullptr;
    if (panels && Highlight(panels->closeBtn.get()))
        Talk(TALK_CLOSE, {-100, 200, 0});
}

bool StepFirstWeapon::ClosedGetAwardView(Note* note) {
    // Only a reward over the battle's result leads home; any other reward closes where it opened.
    if (IsCloseNote(note) && ViewOpen(kBattleResult))
        if (Game::GameController* game = Game::GameController::Instance())
            game->LoadHome();
    return true;
}

}  // namespace Zel::NewHand::Controller
