#pragma once

#include "engine/Object.h"
#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// Friends open: the main screen's social button, the friend view's add-friend tab, the add button of the
// first recommended player; a sent friend request plays the closing story.
class StepFriend final : public FunctionOpenStep {
    ZEL_COMPONENT(StepFriend)

public:
    static constexpr uint32_t STORY_START = 700000014, STORY_END = 700000015;
    static constexpr size_t ADD_TAB = 3;
    static constexpr const char* FRIEND_VIEW = "ui/friend/friend_view";
    static constexpr const char* SUB_MENU = "NEW_HAND_OPEN_MAIN_UI_SUB_MENU";
    static constexpr const char* ADD_TAG = "NEW_HAND_FRIEND_ADD_Tag";
    static constexpr const char* ADD_CLICK = "NEW_HAND_FRIEND_ADD_CLICK";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedMainUISubMenu(Note* note) override;
    bool OpenedFriendView(Note* note);
    bool AddFriendTagHandler(Note* note);
    bool AddFriendClickHandler(Note* note);

protected:
    void RegisterStep() override;

private:
    void PointAtSocialButton();
    void PointAtFirstAddButton();
    void PlayClosingStory();

    Engine::Ref<Engine::SceneObject> m_mainScreen;
};

}  // namespace Zel::NewHand::Controller
