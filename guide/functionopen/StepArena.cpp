#include "guide/functionopen/StepArena.h"

#include <string>

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "guide/newhand/StepHelpers.h"
#include "ui/util/TransformUtil.h"

namespace Zel::NewHand::Controller {

using namespace FunctionOpen;
using GameBase::MDebug;

// --- the shared shape

bool ModeOpeningGuide::_isFighted() {
    if (!EndsAfterAnyBattle())
        return StepBaseParallel::_isFighted();
    MDebug::Log("openMainUIViewCount:" + std::to_string(OpenMainUIViewCount()));
    // A second battle before the ending view would otherwise leave the guide unable to end.
    return OpenMainUIViewCount() >= 1;
}

bool ModeOpeningGuide::OpenedHomeNewSubFuncViewHandler(Note* note) {
    if (!IsOpen(note))
        return true;
    AtFrameEnd([this] {
        Clear();
        Highlight(SubFuncButton(Function()));
    });
    return true;
}

void ModeOpeningGuide::StoryToBuilding(uint32_t story, uint32_t npcId) {
    PreOpenChildMainUIView();
    PlayStoryThen(story, [npcId] {
        OpenGuideView();
        HomeBuilding(npcId);
    });
}

void ModeOpeningGuide::PointAtHubCardLater() {
    AtFrameEnd([this] { Highlight(HubCard(Function()), HUB_CARD_ARROW); });
}

void ModeOpeningGuide::CountBattleAndHideMask() {
    StepBaseParallel::EnterBattleHandler();
    Clear();
    ShowMask(false);
}

// --- the arena

void StepArena::RegisterStep() {
    Observe(HOME_SUB_FUNC_VIEW, &StepArena::OpenedHomeNewSubFuncViewHandler);
    RegisterObserverSelectBattleTypeView();
    RegisterObserverArenaView();
}

void StepArena::OnDestroy() {
    ModeOpeningGuide::OnDestroy();
    RemoveObserverSelectBattleTypeView();
    RemoveObserverArenaView();
}

void StepArena::OpenedMainUIView(MainUI::MainUIView*) {
    if (_isFighted())
        return;
    StoryToBuilding(STORY_OPEN, NPC);
}

void StepArena::EnterBattleHandler() {
    CountBattleAndHideMask();
}

bool StepArena::OpenSelectBattleTypeView(Note* note) {
    if (!IsOpen(note) || _isFighted())
        return true;
    Clear();
    PointAtHubCardLater();
    return true;
}

bool StepArena::OpenArenaView(Note* note) {
    if (IsOpen(note))
        AtFrameEnd([this] { OpenArenaViewCoroutine(); });
    return true;
}

void StepArena::OpenArenaViewCoroutine() {
    Engine::SceneObject* arena = ViewObject(ARENA_VIEW);
    if (!arena)
        return;
    const bool fought = _isFighted();
    MDebug::Log(std::string("isFighted?") + (fought ? "True" : "False"));
    Clear();
    if (fought) {
        ShowMask(false);
        PlayStoryThen(STORY_END, [this] {
            CloseGuideView();
            Finish();
        });
        return;
    }
    Highlight(UI::TransformUtil::FindChildAccurately(arena->Find(CARD), CHALLENGE));
}

}  // namespace Zel::NewHand::Controller
