/*
 * Leads from the main screen's hero button to the arrangement screen, a worn item's slot and the
 * detail screen's refine tab, then plays a closing story and ends. Both guides run the same code,
 * and their terms choose the stories, the slots and how the guide view is prepared on each screen.
 * Opening notes schedule the pointing for the end of the frame, when the view is looked up again.
 * If the shown hero wears none of the listed parts, the guide ends without a closing story.
 */
#include "guide/functionopen/StepEquipNewRefine.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/INotification.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "hero/equip/EquipNewUtil.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "home/mainui/MainUIView.h"

namespace Zel::NewHand::Controller {

// The pair {1, 0} means that part 1 is looked for and slot 0 is highlighted. The tab and the
// refine request lead to the same closing story here.
const RefineGuideTerms StepEquipNewRefine::TERMS{
    "FUNCTION_OPEN_EQUIPNEW_REFINE", 700000025, false, {{1, 0}}, 700000026, 700000026,
};

// The refine-click story is the equipment guide's, as the game has it.
const RefineGuideTerms StepTreasureRefine::TERMS{
    "FUNCTION_OPEN_TREASURE_REFINE", 700000059, true, {{5, 4}, {6, 5}}, 700000060, 700000026,
};

namespace {

EquipNew::View::EquipNewView* Detail() {
    using View = EquipNew::View::EquipNewView;
    return OpenedView<View>(View::PrefabPath);
}

// Null when the detail screen, its container or the entry is absent, so both the pointing and the
// tap can call this without checks of their own.
Engine::UIToggle* DetailTab(int32_t index) {
    EquipNew::View::EquipNewView* detail = Detail();
    auto* panels = detail ? detail->equipControlView.get() : nullptr;
    if (!panels || index < 0 || static_cast<size_t>(index) >= panels->toggleList.size())
        return nullptr;
    return panels->toggleList[static_cast<size_t>(index)].get();
}

}  // namespace

void RefineGuide::RegisterRefineObservers() {
    RegisterObserverHeroInfoView();
    Observe(EquipNew::View::EquipNewView::PrefabPath, &RefineGuide::OpenedEquipNewStrengthenRefineView);
    RegisterObserverEquipNewStrengthenRefineViewChangeToggle();
    RegisterObserverClickEquipNewRefineHandler();
}

// The three observers added through their own register calls are removed by name; the detail
// screen's was added with Observe and has no named removal here. The base clean-up comes last.
void RefineGuide::RemoveRefineObservers() {
    RemoveObserverHeroInfoView();
    RemoveObserverEquipNewStrengthenRefineViewChangeToggle();
    RemoveObserverClickEquipNewRefineHandler();
    FunctionOpenStep::UnRegisterStep();
}

void RefineGuide::MainScreenOpened(MainUI::MainUIView* view) {
    PreOpenChildMainUIView();
    // The story outlasts this call, so the screen is held through a Ref and tested when the story
    // ends. If it has gone, the guide view still opens but nothing is highlighted.
    Engine::Ref<MainUI::MainUIView> main(view);
    PlayStoryThen(Terms().mainStory, [main] {
        Open();
        if (MainUI::MainUIView* screen = main.get())
            Highlight(MainScreenButton(&MainUI::MainUIView::btnHero)(*screen));
    });
}

void RefineGuide::FirstAction() {
    if (Terms().reopenGuideView)
        Open();
    else
        Clear();
}

bool RefineGuide::ArrangeScreenNote(Note* note) {
    if (!IsOpen(note))
        return true;
    FirstAction();
    AtFrameEnd([this] { PointAtWornSlot(); });
    return true;
}

void RefineGuide::PointAtWornSlot() {
    using Arrange = Hero::View::HeroArrangeView;
    Arrange* arrange = OpenedView<Arrange>(Arrange::PrefabPath);
    if (!arrange)
        return;
    const auto hero = arrange->CurrentHeroInfo();
    // The order of the pairs is a priority. For the treasure guide, a worn part 5 highlights slot
    // 4 even if part 6 is worn too; part 6 alone highlights slot 5; neither ends the guide.
    for (const auto& [part, slot] : Terms().parts) {
        if (!Hero::Model::EquipNewUtil::CheckEquipSoltIsHaveByPart(hero.get(), part))
            continue;
        Hero::View::HeroViewNewEquip* equip = arrange->equip.get();
        if (equip && slot < equip->heroEquipList.size() && equip->heroEquipList[slot])
            Highlight(equip->heroEquipList[slot]->gameObject());
        // The first worn part settles the search: if its slot is missing from the view, no later
        // part is tried and the guide does not end.
        return;
    }
    EndGuide();
}

bool RefineGuide::DetailScreenNote(Note* note) {
    if (!IsOpen(note))
        return true;
    FirstAction();
    AtFrameEnd([this] { PointAtRefineTab(); });
    return true;
}

void RefineGuide::PointAtRefineTab() {
    Engine::UIToggle* tab = DetailTab(REFINE_TAB);
    Engine::SceneObject* clone = tab ? Highlight(tab->gameObject(), {TAB_ARROW_X, 0}) : nullptr;
    if (!clone)
        return;
    // The copy is a button now: its tap switches the real tab on.
    if (auto* copy = clone->GetComponent<Engine::UIToggle>())
        Engine::SceneObject::DestroyImmediate(copy);
    auto* button = clone->GetComponent<Engine::UIButton>();
    if (!button)
        button = clone->AddComponent<Engine::UIButton>();
    // The copy may bring a button with listeners of its own. Clearing them leaves the guide's
    // callback as the only one a tap runs.
    button->onClick.Clear();
    Engine::Ref<RefineGuide> self(this);
    button->onClick.Add(button, [self] {
        if (RefineGuide* guide = self.get())
            guide->EquipNewStrengthenRefineViewTagsClickHandler();
    });
}

// The tab is looked up at the time of the tap. The guide does not advance here but in TabNote,
// once the container reports index 2.
void RefineGuide::SwitchRefineTabOn() {
    if (Engine::UIToggle* tab = DetailTab(REFINE_TAB))
        tab->Set(true);
}

bool RefineGuide::TabNote(Note* note) {
    // A notice without an index, or with one other than 2, returns false and leaves the pointer on
    // the refine tab.
    const auto index = note ? note->Body().As<int32_t>() : nullptr;
    if (!index || *index != REFINE_TAB)
        return false;
    ClosingStory(Terms().tabStory);
    return true;
}

bool RefineGuide::RefineClickNote(Note*) {
    ClosingStory(Terms().clickStory);
    return true;
}

void RefineGuide::ClosingStory(uint32_t story) {
    Clear();
    Mask(false);
    // EndGuide waits for the story's callback, so the guide stays alive while the story plays,
    // with its highlight and mask already taken away.
    PlayStoryThen(story, [this] { EndGuide(); });
}

}  // namespace Zel::NewHand::Controller
