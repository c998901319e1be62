/*
 * Runs two guides of the same shape: an opening story, a home building reached by its NPC, a
 * function entry, a target view and a closing story that ends the guide. The rank guide lights a
 * promote button when promotion is possible and waits for the promotion note; the guild guide goes
 * on when the guild list has been refreshed.
 */
#include "guide/functionopen/StepHomeBuildingGuides.h"

#include "engine/SceneObject.h"
#include "guide/functionopen/FeatureGuideLinks.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "social/guild/GuildProxy.h"

namespace Zel::NewHand::Controller {

namespace {
// The story's end opens the overlay and leads to the building; it does not depend on the guide.
void StoryToBuilding(uint32_t storyId, uint32_t npcId) {
    // The NPC id is captured by value because the callback runs after this function has returned.
    // No step object is captured, so the callback does not need one to be alive.
    FunctionOpenStep::PlayStory(storyId, [npcId] { FunctionOpenStep::OpenAtHomeBuilding(npcId); });
}
}  // namespace

// --- official rank

void StepOfficialRank::RegisterStep() {
    Observe(SUB_FUNC_VIEW, &StepOfficialRank::OpenedHomeNewSubFuncViewHandler);
    Observe(RANK_VIEW, &StepOfficialRank::OpenedOfficialRankViewHandler);
    Observe(PROMOTED, &StepOfficialRank::PromoteSucceedHandler);
}

void StepOfficialRank::OpenedMainUIView(MainUI::MainUIView*) {
    PreOpenChildMainUIView();
    StoryToBuilding(STORY_START, NPC);
}

bool StepOfficialRank::OpenedHomeNewSubFuncViewHandler(Note* note) {
    if (IsOpen(note))
        OpenedHomeNewSubFuncViewCoroutine(FUNCTION);
    return true;
}

bool StepOfficialRank::OpenedOfficialRankViewHandler(Note* note) {
    if (!IsOpen(note))
        return true;
    // The guide view is closed until the end of the frame, when Open brings it back for whichever
    // branch follows.
    CloseGuideView();
    AtFrameEnd([this] {
        Open();
        const FeatureGuideLinks& links = FeatureGuideLinks::Get();
        // Without the rank model nothing can be promoted: the closing story, as for a lacking cost.
        const uint8_t reached = links.promoteRequirement ? links.promoteRequirement() : 2;
        // Only 0 means that promotion is possible. Without the link the value is 2, so that case
        // takes the closing story as well.
        if (reached != 0) {
            PlayClosingStory();
            return;
        }
        if (Engine::SceneObject* button = links.promoteButton ? links.promoteButton() : nullptr)
            Highlight(button);
    });
    return true;
}

bool StepOfficialRank::PromoteSucceedHandler(Note*) {
    PlayClosingStory();
    return true;
}

void StepOfficialRank::PlayClosingStory() {
    Clear();
    Mask(false);
    PlayStoryThen(STORY_END, [this] { EndGuide(); });
}

// --- guild

void StepGuild::RegisterStep() {
    Observe(SUB_FUNC_VIEW, &StepGuild::OpenedHomeNewSubFuncViewHandler);
    Observe(LIST_VIEW, &StepGuild::OpenGuildListView);
    Observe(REFRESHED_LIST, &StepGuild::OpenedGuildListView);
}

void StepGuild::OpenedMainUIView(MainUI::MainUIView*) {
    const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
    // A player already in a guild leaves before any story or building is shown.
    if (guilds && guilds->MyGuildInfo()) {
        EndGuide();
        return;
    }
    PreOpenChildMainUIView();
    StoryToBuilding(STORY_START, NPC);
}

bool StepGuild::OpenedHomeNewSubFuncViewHandler(Note* note) {
    if (IsOpen(note))
        OpenedHomeNewSubFuncViewCoroutine(FUNCTION);
    return true;
}

bool StepGuild::OpenGuildListView(Note* note) {
    // Opening the list only removes the highlight; the closing story waits for the separate
    // refresh note.
    if (IsOpen(note))
        Clear();
    return true;
}

bool StepGuild::OpenedGuildListView(Note*) {
    CloseGuideView();
    // The story starts at the end of the frame, after the guide view has been told to close, and
    // the guide lasts until the story's callback.
    AtFrameEnd([this] { PlayStoryThen(STORY_END, [this] { EndGuide(); }); });
    return true;
}

}  // namespace Zel::NewHand::Controller
