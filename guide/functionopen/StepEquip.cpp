/*
 * Runs two separate guides, one to strengthening a hero's equipment and one to combining a hero
 * from souls in the item bag. Both are chains of notes: a handler clears or reopens the guide
 * view, points at the next control and leaves the following step to that control's own note. The
 * equipment chain goes main screen, hero view, detail view's tab, first upgradable entry, then a
 * closing story. The combine chain goes bag, second tab, soul item, combine button and confirm
 * button, and ends when the award view or the bag closes, or when the soul is not found.
 */
#include "guide/functionopen/StepEquip.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/TutorialFunctions.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroViewEquip.h"
#include "home/mainui/MainUIView.h"
#include "items/itembag/CombineChipView.h"
#include "items/itembag/ItemBagView.h"
#include "ui/util/TransformUtil.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::NewHand::Controller {

using Model::TutorialHeroFunctions;

// --- equipment strengthening

void StepEquip::RegisterStep() {
    RegisterObserverHeroInfoView();
    RegisterObserverHeroDetailView();
    RegisterObserverHeroDetailViewChangeToggle();
    RegisterObserverClickEquipStrengthenHandler();
}

// The four removals mirror RegisterStep() one for one and come before the base's own; keep the two
// lists in step.
void StepEquip::UnRegisterStep() {
    RemoveObserverHeroInfoView();
    RemoveObserverHeroDetailView();
    RemoveObserverHeroDetailViewChangeToggle();
    RemoveObserverClickEquipStrengthenHandler();
    FunctionOpenStep::UnRegisterStep();
}

void StepEquip::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    Open();
    Mask(false);
    TutorialHeroFunctions::GuideToMainUIButton(700000034, 0, 0, 0);
}

bool StepEquip::OpenHeroInfoView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    // The pointing is handed to Later() instead of being done inside the note's handler.
    StartCoroutine(Later(0, [] { TutorialHeroFunctions::GuideToTrainButtonInHeroView(0, 0, 0, 0); }));
    return true;
}

bool StepEquip::OpenHeroDetailView(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Clear();
    StartCoroutine(
        Later(0, [] { TutorialHeroFunctions::GuideToTabInHeroDetailView(EQUIP_FUNCTION, 0, 0, 0, 0, 0); }));
    return true;
}

bool StepEquip::HeroViewChangeToggle(Note* note) {
    using Detail = Hero::View::HeroDetailView;
    // The tab's index is asked of the detail view instead of being fixed here, so reordering the
    // tabs does not break the test. A note for another tab leaves the current pointer untouched.
    if (!BodyIs<int32_t>(note,
                         Detail::GetTabIndexByFunction(static_cast<Game::FunctionType>(EQUIP_FUNCTION))))
        return false;
    Clear();
    StartCoroutine(HeroViewChangeToggleCoroutine(), "HeroViewChangeToggleCoroutine");
    return true;
}

Engine::Task StepEquip::HeroViewChangeToggleCoroutine() {
    using Detail = Hero::View::HeroDetailView;
    Clear();
    co_await Engine::EndOfFrame();
    Detail* detail = Get<Detail>(Detail::PrefabPath);
    // A missing view or entry passes down as null: from and to are then null as well, and the test
    // below neither copies anything nor ends the guide.
    Engine::SceneObject* entry = detail ? detail->GetFirstUpgradeEnhancementBtn() : nullptr;
    Engine::SceneObject* clone = Highlight(entry, Engine::Vector2{112, 0});
    auto* from = entry ? entry->GetComponent<Hero::View::HeroEquipInfoView>() : nullptr;
    auto* to = clone ? clone->GetComponent<Hero::View::HeroEquipInfoView>() : nullptr;
    // The copy takes the entry's item and hero; an upgrade the player cannot make ends the guide quietly.
    if (from && to && !from->TutorialCloneObject(*to))
        EndGuide();
}

bool StepEquip::ClickEquipStrengthenHandler(Note*) {
    Clear();
    Mask(false);
    // The guide ends from the story's callback, EndStoryDone(), so it is still running while the
    // story plays.
    PlayStoryThen(700000035, &StepEquip::EndStoryDone);
    return true;
}

void StepEquip::EndStoryDone() {
    EndGuide();
}

// --- hero combine

namespace {

Item::View::ItemBagView* ItemBag() {
    return FunctionOpenStep::Get<Item::View::ItemBagView>(StepNewCombineHero::ITEM_BAG_VIEW);
}

// Takes a reference whose object may be gone and hands the search whatever get() returns, null
// included.
Engine::SceneObject* ChildOf(const Engine::Ref<Engine::SceneObject>& parent, const char* name) {
    return UI::TransformUtil::FindChildAccurately(parent.get(), name);
}

}  // namespace

void StepNewCombineHero::RegisterStep() {
    Observe(ITEM_BAG_VIEW, &StepNewCombineHero::OpenItemBagView);
    Observe(NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE, &StepNewCombineHero::ItemBagViewChangeToggle);
    Observe(NEW_HAND_ITEM_HERO_SOUL_CLICK, &StepNewCombineHero::HeroSoulClickHandler);
    Observe(COMBINE_VIEW, &StepNewCombineHero::OpenCombineChipView);
    Observe(GET_HERO_VIEW, &StepNewCombineHero::OpenGetHeroView);
    Observe(GET_AWARD_VIEW, &StepNewCombineHero::OpenGetAwardView);
}

void StepNewCombineHero::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    PlayStoryThen(700000053, &StepNewCombineHero::StoryDone);
}

void StepNewCombineHero::StoryDone() {
    // Set before the bag button is lit, so it already holds when the bag opens;
    // ItemBagViewChangeToggle() takes it back with 0.
    ForceItem(SOUL_ID);
    Open();
    Highlight(MainWidget(&MainUI::MainUIView::btnBag));
}

bool StepNewCombineHero::OpenItemBagView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        StartCoroutine(Later(0, [this] {
            Item::View::ItemBagView* bag = ItemBag();
            // Index 1 needs at least two toggles, and the slot itself may be empty; the bag may
            // also have closed before this delayed step runs.
            if (!bag || bag->m_listToggle.size() < 2 || !bag->m_listToggle[1])
                return;
            // What the player taps is a copy, so its callback has to switch the real tab. That
            // switch leads on to ItemBagViewChangeToggle().
            HighlightToggleCopy(bag->m_listToggle[1].get(), 0, [this] { ItemBagChangeItemChain(); });
            Talk(900001135, {0, -100, 0});
        }));
    } else if (IsCloseNote(note)) {
        EndNewHand();
    }
    return true;
}

void StepNewCombineHero::ItemBagChangeItemChain() {
    Item::View::ItemBagView* bag = ItemBag();
    // The bag is fetched and checked again, since the tap comes at an unknown time after the copy
    // was made.
    if (bag && bag->m_listToggle.size() > 1 && bag->m_listToggle[1])
        bag->m_listToggle[1]->Set(true);
}

bool StepNewCombineHero::ItemBagViewChangeToggle(Note* note) {
    // Only the tab lit before, index 1, moves the guide on; a body of 0 or 2 returns false and
    // changes nothing.
    if (!BodyIs<int32_t>(note, 1))
        return false;
    Open();
    Engine::SceneObject* found = nullptr;
    Item::View::ItemBagView* bag = ItemBag();
    if (Engine::UIGrid* grid = bag ? bag->m_gdItemList.get() : nullptr)
        for (const auto& child : grid->gameObject()->children())
            if (auto* button = child->GetComponent<UI::ItemBtnView>();
                button && button->m_uiItemCfgId == SOUL_ID) {
                // The first matching cell wins and the search stops, unlike the crusade's shop
                // rows, where the last match is taken.
                found = child.get();
                break;
            }
    // Placed before the branch, so the forced item is released whether or not the soul was found.
    ForceItem(0);
    // Without the soul in the grid there is nothing to combine, so the guide ends instead of
    // waiting for a tap that cannot come.
    if (!found)
        EndNewHand();
    else
        Highlight(found);
    return true;
}

bool StepNewCombineHero::HeroSoulClickHandler(Note* note) {
    // A tap on any other soul is ignored, and the pointer stays where it was.
    if (!BodyIs<uint32_t>(note, SOUL_ID))
        return false;
    Open();
    if (Item::View::ItemBagView* bag = ItemBag())
        Highlight(ChildOf(bag->m_spItemInfoWin, "btn_combine"));
    return true;
}

bool StepNewCombineHero::OpenCombineChipView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        auto* view = Get<Item::View::CombineChipView>(COMBINE_VIEW);
        Engine::UILabel* label = view ? view->m_lbConfirmCombine.get() : nullptr;
        if (label && label->gameObject())
            Highlight(label->gameObject()->parent());
    }
    return true;
}

bool StepNewCombineHero::OpenGetHeroView(Note* note) {
    // Done for every note of this view, so the guide does not cover the hero being shown; only the
    // closing brings it back, now over the bag's close button.
    CloseGuideView();
    if (IsCloseNote(note)) {
        Open();
        // A tap on this button closes the bag, and the bag's close note then ends the guide in
        // OpenItemBagView().
        if (Item::View::ItemBagView* bag = ItemBag())
            Highlight(ChildOf(bag->m_goCore, "btn_close"));
    }
    return true;
}

bool StepNewCombineHero::OpenGetAwardView(Note* note) {
    Open();
    if (IsOpenNote(note)) {
        Mask(false);
        ++_getAwardSequence;
        UI::UIMgr* ui = UI::UIMgr::Instance();
        // The award view as a whole is lit, not a button inside it, with the mask already off.
        Highlight(ui ? ui->Get(GET_AWARD_VIEW) : nullptr, Engine::Vector2{0, 190});
    } else if (IsCloseNote(note)) {
        // The award's closing ends the guide directly, without the stop at the bag's close button.
        EndNewHand();
    }
    return true;
}

}  // namespace Zel::NewHand::Controller
