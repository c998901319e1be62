/*
 * Guides the player from the social button to a friend request and finishes with a closing story.
 * After the opening story, notes from the sub menu, the friend view, its add tab and the add
 * button each move the highlight on or end the guide. Lookups in the friend view wait for the end
 * of the frame and fetch the view again there.
 */
#include "guide/functionopen/StepFriend.h"

#include "engine/SceneObject.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "home/mainui/MainUIView.h"
#include "social/friend/FriendInfoTemplate.h"
#include "social/friend/FriendView.h"

namespace Zel::NewHand::Controller {

namespace {
Friend::View::FriendView* OpenFriendView() {
    return OpenedView<Friend::View::FriendView>(Friend::View::FriendView::m_strPrefabPath);
}
}  // namespace

void StepFriend::RegisterStep() {
    Observe(SUB_MENU, &StepFriend::OpenedMainUISubMenu);
    Observe(FRIEND_VIEW, &StepFriend::OpenedFriendView);
    Observe(ADD_TAG, &StepFriend::AddFriendTagHandler);
    Observe(ADD_CLICK, &StepFriend::AddFriendClickHandler);
}

void StepFriend::OpenedMainUIView(MainUI::MainUIView* view) {
    PreOpenChildMainUIView();
    if (!Guide())
        return;
    OpenWithoutMask();
    // Kept as a reference because the story plays before PointAtSocialButton needs the screen;
    // that method copes with a null object by showing the mask without a lit button.
    m_mainScreen = view ? view->gameObject() : nullptr;
    PlayStoryThen(STORY_START, &StepFriend::PointAtSocialButton);
}

void StepFriend::PointAtSocialButton() {
    NewHandController* guide = Guide();
    if (!guide)
        return;
    guide->ClearExceptGameObject();
    guide->ShowMask(true);
    Engine::SceneObject* screen = m_mainScreen.get();
    auto* main = screen ? screen->GetComponent<MainUI::MainUIView>() : nullptr;
    if (Engine::SceneObject* button =
            main ? MainScreenButton(&MainUI::MainUIView::btnSocial)(*main) : nullptr)
        guide->ExceptGameObject(button);
}

bool StepFriend::OpenedMainUISubMenu(Note* note) {
    if (!IsOpen(note))
        return true;
    if (NewHandController* guide = Guide()) {
        guide->ClearExceptGameObject();
        // The social button is lit again here, after the earlier exception has been cleared.
        if (Engine::SceneObject* button = MainScreenWidget(&MainUI::MainUIView::btnSocial))
            guide->ExceptGameObject(button);
    }
    return true;
}

bool StepFriend::OpenedFriendView(Note* note) {
    if (!IsOpen(note))
        return true;
    Clear();
    AtFrameEnd([] {
        Friend::View::FriendView* view = OpenFriendView();
        if (Engine::SceneObject* tab = view ? view->m_button(ADD_TAB) : nullptr)
            Highlight(tab);
    });
    return true;
}

bool StepFriend::AddFriendTagHandler(Note*) {
    Clear();
    AtFrameEnd([this] { PointAtFirstAddButton(); });
    return true;
}

void StepFriend::PointAtFirstAddButton() {
    Friend::View::FriendView* view = OpenFriendView();
    if (!view)
        return;
    Engine::SceneObject* row = nullptr;
    // Takes the first entry whose object still exists, in the dictionary's own order. With the
    // entries {dead, live, live} the second one is used.
    for (const auto& [charId, object] : view->m_gameObjectsDict)
        if ((row = object.get()) != nullptr)
            break;
    if (!row) {
        // With no player to add, the request note could not follow, so the guide ends instead of
        // waiting for it.
        EndGuide();
        return;
    }
    auto* entry = row->GetComponent<Friend::View::FriendInfoTemplate>();
    if (Engine::SceneObject* add = entry ? entry->m_addBtn.get() : nullptr)
        Highlight(add);
}

bool StepFriend::AddFriendClickHandler(Note*) {
    PlayClosingStory();
    return true;
}

void StepFriend::PlayClosingStory() {
    // Highlight and mask go before the story starts; the guide itself ends only in the story's
    // callback.
    Clear();
    Mask(false);
    PlayStoryThen(STORY_END, [this] { EndGuide(); });
}

}  // namespace Zel::NewHand::Controller
