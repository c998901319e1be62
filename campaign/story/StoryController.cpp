/*
 * Opens the story view and passes it the story id and the completion action, while Awake and
 * OnDestroy claim and release the per-thread instance.
 */
#include "campaign/story/StoryController.h"

#include "campaign/story/StoryView.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"

namespace Zel::Story {

thread_local StoryController* StoryController::instance = nullptr;

void StoryController::Awake() {
    Engine::ClaimSingleton(instance, this, "StoryController must be singleton");
}

void StoryController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

StoryView* StoryController::PlayStory(uint32_t storyId, std::function<void()> finish) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui) {
        GameBase::MDebug::LogError("PlayStory " + std::to_string(storyId) + ": no view manager");
        return nullptr;
    }
    StoryView* view = ui->Open<StoryView>(StoryView::PrefabPath);
    if (!view)
        return nullptr;
    // Must be set before the view's Start runs, because its Initialize looks the row up by this
    // id. When PlayStory returns null, finish is not run.
    view->UiStoryId(storyId);
    view->finishStroyDailog = std::move(finish);
    return view;
}

}  // namespace Zel::Story
