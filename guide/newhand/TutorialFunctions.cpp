/*
 * Offers ready-made guide actions that highlight one control each. A public function wraps its
 * highlight in a lambda and hands it to GuideFunction, which runs it at once or passes it to a
 * story as the callback. The lambdas therefore look up views and the guide when they run, not when
 * they are created. The guide shows a copy of the target, so controls with behaviour of their own,
 * such as tabs and chests, need extra wiring between the copy and the real object.
 */
#include "guide/newhand/TutorialFunctions.h"

#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapChestNode.h"
#include "campaign/story/StoryController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "home/mainui/MainUIView.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Model {

using Controller::NewHandController;

namespace {

using Controller::OpenedView;
using Controller::ParentOf;

// Mask on, then the target with the arrow on it.
void Highlight(Engine::SceneObject* target) {
    NewHandController* guide = NewHandController::instance;
    if (!guide)
        return;
    // The mask goes up first and does so even for a null target; only the highlight is left out
    // then.
    guide->ShowMask(true);
    if (target)
        guide->ExceptGameObject(target);
}

}  // namespace

void TutorialBaseFunction::GuideFunction(std::function<void()> act, uint32_t storyId, uint32_t tipsId,
                                         float tipsPosX, float tipsPosY) {
    // With storyId 0, or without a story controller, act runs before this function returns.
    // Otherwise it is left to the story, and the talk below is requested first or alongside it.
    Story::StoryController* stories = Story::StoryController::Instance();
    if (storyId != 0 && stories)
        stories->PlayStory(storyId, act);
    else if (act)
        act();
    // A tipsId of 0 means no talk. The position is used as given, with depth 0.
    if (tipsId != 0)
        if (NewHandController* guide = NewHandController::instance)
            guide->GuiderTalk(tipsId, Engine::Vector3{tipsPosX, tipsPosY, 0});
}

void TutorialHeroFunctions::GuideToMainUIButton(uint32_t storyId, uint32_t tipsId, float x, float y) {
    TutorialBaseFunction::GuideFunction(
        [] { Highlight(Controller::MainScreenWidget(&MainUI::MainUIView::btnHero)); }, storyId, tipsId, x, y);
}

void TutorialHeroFunctions::GuideToTrainButtonInHeroView(uint32_t storyId, uint32_t tipsId, float x,
                                                         float y) {
    TutorialBaseFunction::GuideFunction(
        [] {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            using Arrange = Hero::View::HeroArrangeView;
            // Screen, button and object are each checked in turn, so a closed formation screen
            // ends as a null target for Highlight.
            Arrange* view = ui ? ui->Get<Arrange>(Arrange::PrefabPath) : nullptr;
            Engine::UIButton* train = view ? view->trainBtn.get() : nullptr;
            Highlight(train ? train->gameObject() : nullptr);
        },
        storyId, tipsId, x, y);
}

void TutorialHeroFunctions::GuideToTabInHeroDetailView(uint32_t functionType, int32_t tabIndex,
                                                       uint32_t storyId, uint32_t tipsId, float x, float y) {
    TutorialBaseFunction::GuideFunction(
        [functionType, tabIndex] {
            NewHandController* guide = NewHandController::instance;
            UI::UIMgr* ui = UI::UIMgr::Instance();
            using Detail = Hero::View::HeroDetailView;
            Detail* detail = ui ? ui->Get<Detail>(Detail::PrefabPath) : nullptr;
            // Unlike Highlight, this returns before the mask is raised, so the screen is not
            // masked when the detail view is missing.
            if (!guide || !detail)
                return;
            guide->ShowMask(true);
            Engine::SceneObject* tab =
                detail->GetTabObjectByFunction(static_cast<Game::FunctionType>(functionType), tabIndex);
            // The copy is pressed at some later time, when the detail screen may be gone, so the
            // real tab is held through a Ref and checked again on the press.
            Engine::Ref<Engine::SceneObject> real(tab);
            Controller::TabCopyAsButton(tab ? guide->ExceptGameObject(tab) : nullptr, [real] {
                Engine::SceneObject* source = real.get();
                // Pressing the copy does not switch the tab by itself; setting the real toggle is
                // what does it.
                if (auto* toggle = source ? source->GetComponent<Engine::UIToggle>() : nullptr)
                    toggle->Set(true);
            });
        },
        storyId, tipsId, x, y);
}

void TutorialMainBattleFunctions::GuideToMainUIButton(uint32_t storyId, uint32_t tipsId, float x, float y) {
    TutorialBaseFunction::GuideFunction(
        [] { Highlight(Controller::MainScreenWidget(&MainUI::MainUIView::btnCopy)); }, storyId, tipsId, x, y);
}

void TutorialMainBattleFunctions::GuideToFightButtonInChapterDetailView(uint32_t storyId, uint32_t tipsId,
                                                                        float x, float y) {
    TutorialBaseFunction::GuideFunction(
        [] {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            using Detail = MapNew::View::ChapterInfoDetailView;
            Detail* detail = ui ? ui->Get<Detail>(Detail::m_strPrefabPath) : nullptr;
            if (!detail)
                return;
            // The view's own indicator is hidden before the guide's arrow comes on, so the two are
            // not shown together.
            detail->TutorialHideIndicator();
            // The view is asked for the label, and the highlight goes to the object above it, so
            // that the whole button is covered.
            Highlight(ParentOf(detail->m_lbFight.get()));
        },
        storyId, tipsId, x, y);
}

void TutorialMainBattleFunctions::GuideToStageChestInChapterInfoView(int32_t chestIndex, uint32_t storyId,
                                                                     uint32_t tipsId, float x, float y) {
    TutorialBaseFunction::GuideFunction(
        [chestIndex] {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            using Page = MapNew::View::ChapterInfoView;
            Page* page = ui ? ui->Get<Page>(Page::PrefabPath) : nullptr;
            NewHandController* guide = NewHandController::instance;
            if (!page || !guide)
                return;
            // An index without a chest may give null; the mask is still raised, but nothing is
            // copied.
            Engine::SceneObject* chest = page->GetStageChestAtIndex(chestIndex);
            guide->ShowMask(true);
            Engine::SceneObject* clone = chest ? guide->ExceptGameObject(chest) : nullptr;
            if (!clone)
                return;
            auto* real = chest->GetComponent<MapNew::View::MapChestNode>();
            auto* copy = clone->GetComponent<MapNew::View::MapChestNode>();
            // The index and the openable state are carried over to the copy by hand. For chest 0
            // that can be opened, the copy receives 0 and true.
            if (real && copy)
                copy->CopyDataForTutorial(real->Index, real->CanOpen());
        },
        storyId, tipsId, x, y);
}

void TutorialMainBattleFunctions::GuideToCloseChapterInfoView(uint32_t storyId, uint32_t tipsId, float x,
                                                              float y) {
    TutorialBaseFunction::GuideFunction(
        [] {
            using Page = MapNew::View::ChapterInfoView;
            Page* page = OpenedView<Page>(Page::PrefabPath);
            // A page that is not open gives a null target here.
            Highlight(page ? page->btnClose.get() : nullptr);
        },
        storyId, tipsId, x, y);
}

}  // namespace Zel::NewHand::Model
