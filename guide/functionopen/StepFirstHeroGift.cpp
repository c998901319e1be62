/*
 * Takes the player through using one gift item in the bag and then on to the campaign. A story
 * leads to the bag button and the item; the award view's close brings a second story, then the
 * bag's close button, the campaign button and the battle type screen. The chapter map's opening
 * ends the guide. The target item is forced from the end of the first story to the end of the
 * second, so those two callbacks belong together.
 */
#include "guide/functionopen/StepFirstHeroGift.h"

#include "engine/SceneObject.h"
#include "game/FunctionType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "home/mainui/MainUIView.h"
#include "items/itembag/ItemBagView.h"

namespace Zel::NewHand::Controller {

namespace {

Item::View::ItemBagView* Bag() {
    return FunctionOpenStep::Get<Item::View::ItemBagView>(StepFirstHeroGift::ITEM_BAG_VIEW);
}

}  // namespace

void StepFirstHeroGift::RegisterStep() {
    Observe(ITEM_BAG_VIEW, &StepFirstHeroGift::OpenItemBagView);
    Observe(GET_AWARD_VIEW, &StepFirstHeroGift::OpenedGetAwardView);
    Observe(SELECT_BATTLE_TYPE_VIEW, &StepFirstHeroGift::OpenSelectBattleType);
    RegisterObserverSelectChapterView();
    // The stage detail's notes reach the base slot, which leaves the guide and the view alone.
    RegisterObserverChapterInfoView();
}

void StepFirstHeroGift::UnRegisterStep() {
    FunctionOpenStep::UnRegisterStep();
    RemoveObserverSelectChapterView();
    RemoveObserverChapterInfoView();
}

void StepFirstHeroGift::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    Open();
    // The mask is off while the story plays; PlayStory1Complete turns it on again for the
    // pointing.
    Mask(false);
    PlayStoryThen(700000063, &StepFirstHeroGift::PlayStory1Complete);
}

void StepFirstHeroGift::PlayStory1Complete() {
    // Other views are closed only if the main screen is open, which leaves its bag button
    // uncovered for the highlight.
    if (ViewOpen(UI::UIMgr::MAIN_UI_VIEW))
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->CloseAllExcept(UI::UIMgr::MAIN_UI_VIEW);
    Open();
    Clear();
    Mask(true);
    ForceItem(TARGET_ITEM_ID);
    Highlight(MainWidget(&MainUI::MainUIView::btnBag));
}

// Opening leads to the item and closing to the campaign button. Both wait for the end of the
// frame, after the old highlight has been cleared.
bool StepFirstHeroGift::OpenItemBagView(Note* note) {
    Clear();
    if (IsOpenNote(note))
        AtFrameEnd([this] { OpenItemBagViewCoroutine(); });
    else if (IsCloseNote(note))
        AtFrameEnd([this] { CloseItemBagViewCoroutine(); });
    return true;
}

void StepFirstHeroGift::OpenItemBagViewCoroutine() {
    if (Item::View::ItemBagView* bag = Bag())
        Highlight(bag->m_multiNormalSelect.get());
}

void StepFirstHeroGift::CloseItemBagViewCoroutine() {
    Highlight(MainWidget(&MainUI::MainUIView::btnCopy));
}

bool StepFirstHeroGift::OpenedGetAwardView(Note* note) {
    if (IsOpenNote(note)) {
        Clear();
        Mask(false);
        // Cancelling first keeps a single timer when the opening note repeats: notes at 0 and 1.5
        // seconds close the view at 3.5, not at 2.
        CancelInvoke("GetAwardViewAutoClose");
        Invoke("GetAwardViewAutoClose", 2.0f, [this] { GetAwardViewAutoClose(); });
    } else if (IsCloseNote(note)) {
        Clear();
        Mask(true);
        // The second story hangs on the close note, so it follows whether the timer or the player
        // closed the view.
        StartCoroutine(Later(0, [this] { CloseChapterInfoViewCoroutine(); }),
                       "CloseChapterInfoViewCoroutine");
    }
    return true;
}

void StepFirstHeroGift::CloseChapterInfoViewCoroutine() {
    // The guide view is closed for the story, which is why PlayStory2Complete opens it again
    // before pointing.
    CloseGuideView();
    PlayStoryThen(700000064, &StepFirstHeroGift::PlayStory2Complete);
}

void StepFirstHeroGift::GetAwardViewAutoClose() {
    CloseView(GET_AWARD_VIEW);
}

void StepFirstHeroGift::PlayStory2Complete() {
    // Zero releases the item forced by PlayStory1Complete. If the bag is gone by now, the guide
    // view and mask still come up, without a highlight.
    ForceItem(0);
    Open();
    Clear();
    Mask(true);
    if (Item::View::ItemBagView* bag = Bag())
        Highlight(bag->tutorialCloseBtn.get());
}

bool StepFirstHeroGift::OpenSelectBattleType(Note* note) {
    if (!IsOpenNote(note))
        return true;
    Open();
    OpenSelectBattleTypeViewCoroutine(static_cast<uint32_t>(Game::FunctionType::NormalCopymap));
    return true;
}

bool StepFirstHeroGift::OpenedSelectChapterView(Note* note) {
    // Opening the chapter map is the guide's goal; a closing note is accepted and ignored.
    if (IsOpenNote(note))
        EndGuide();
    return true;
}

}  // namespace Zel::NewHand::Controller
