/*
 * Runs the equip part of the recycle screen on top of RecycleResBase. Awake finds the cells and
 * labels, starts listening and draws the blank state, and Start then fills in what the model
 * already holds. A finished resolve replays the effect and starts the base class's clearing task.
 */
#include "items/recycle/RecycleResViewEquipNew.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "items/recycle/RecruitPreviewEquipNewView.h"
#include "ui/UIMgr.h"

namespace Zel::Recycle::View {

using GameBase::Language::Language;

namespace {
// Labels are null until Awake has bound them, and Init may run earlier.
void Word(const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}
}  // namespace

void RecycleResViewEquipNew::Awake() {
    // Must come first: it fills soltList, which Init below walks.
    RecycleResBase::Awake();
    Engine::UIBinder parts(gameObject());
    resolveLabel = parts.TryGet<Engine::UILabel>("btnResolve/Label");
    autoAddLabel = parts.TryGet<Engine::UILabel>("btnAutoAdd/Label");
    helpDesc = parts.TryGet<Engine::UILabel>("helpDesc");
    equipNewPreview = parts.TryGet<Engine::UILabel>("btnPreview/Label");
    effect2 = gameObject()->Find("effect2");
    RegisterMessage("ClickEquipNewPreviewHandler",
                    [this](const Engine::MessageArg&) { ClickEquipNewPreviewHandler(); });
    RegisterListener();
    // The screen may have initialised the part before it first became active, without its widgets.
    Init();
}

// Records placed before this part began listening raised no event here, so the current map is
// drawn once by hand.
void RecycleResViewEquipNew::Start() {
    if (const auto* proxy = Model::RecycleProxy::Instance())
        if (const SlotMap* map = proxy->GetResDic(recycleType))
            UpdateSelectRes(recycleType, *map);
}

void RecycleResViewEquipNew::Init() {
    isInit = true;
    InitUIWords();
    RecycleResBase::Init();
}

void RecycleResViewEquipNew::InitUIWords() {
    Word(resolveLabel, 10710004);
    Word(autoAddLabel, 10710005);
    Word(helpDesc, 10710006);
    Word(equipNewPreview, 10710056);
}

void RecycleResViewEquipNew::RecycleGetItem(Game::ERecycleType type,
                                            const std::vector<Game::GameResData>& list) {
    if (type != recycleType)
        return;
    if (effect2) {
        // Switching off first makes the effect start again even if it is still active from an
        // earlier resolve.
        effect2->SetActive(false);
        effect2->SetActive(true);
    }
    StartSetState(list);
}

void RecycleResViewEquipNew::ClickEquipNewPreviewHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(RecruitPreviewEquipNewView::PrefabPath);
}

}  // namespace Zel::Recycle::View
