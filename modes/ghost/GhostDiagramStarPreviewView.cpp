/*
 * Builds the star preview by cloning a hidden row for each star level. Awake binds the widgets and
 * registers the two close messages; SetInfo then drops the old rows, clones and fills new ones and
 * lays them out. Closing takes two steps: CloseHandler starts the closing animation and hands it
 * the message name "RealClose", and RealClose closes the window by its prefab path.
 */
#include "modes/ghost/GhostDiagramStarPreviewView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostDiagramPreviewTemplate.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostDiagramStarPreviewView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("CloseHandler", [this](const M&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    templ = b.TryGet<GhostDiagramPreviewTemplate>("core/rowTemplate");
    grid = b.TryGet<Engine::UIGrid>("core/list/grid");
    scrollView = b.TryGet<Engine::UIScrollView>("core/list");
    title = b.TryGet<Engine::UILabel>("core/title");
    confimLabel = b.TryGet<Engine::UILabel>("core/btnConfirm/Label");
}

void GhostDiagramStarPreviewView::Start() {
    ShowWidget(templ.get(), false);
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(confimLabel, Language::GetLanguageById(WordConfirm));
}

void GhostDiagramStarPreviewView::SetInfo(const Model::GhostZhentuData::Ptr& data) {
    if (!data)
        return;
    Text(title, Language::GetLanguageById(WordTitle));
    UI::TransformUtil::ClearChildren((grid ? grid->gameObject() : nullptr), true);
    Engine::SceneObject* prototype = templ ? templ->gameObject() : nullptr;
    Engine::SceneObject* parent = (grid ? grid->gameObject() : nullptr);
    // Counting starts at 1, which leaves out entry 0: a list of 6 entries gives the rows level1 to
    // level5. A level without a percent entry gets an empty percent set.
    if (prototype && parent)
        for (size_t i = 1; i < data->zhenTuAddPropertyList.size(); ++i) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(prototype, parent);
            copy->name("level" + std::to_string(i));
            // The prototype is kept hidden, so each copy is switched on explicitly.
            copy->SetActive(true);
            if (auto* row = copy->GetComponent<GhostDiagramPreviewTemplate>())
                row->SetInfo(static_cast<uint32_t>(i), data->zhenTuAddPropertyList[i],
                             i < data->zhenTuPercentPropertyList.size() ? data->zhenTuPercentPropertyList[i]
                                                                        : Game::PropertyData());
        }
    ShowWidget(templ.get(), false);
    if (Engine::UIGrid* layout = grid.get())
        layout->Reposition();
    // The scroll position is reset last, once the rows have their final places.
    if (Engine::UIScrollView* sc = scrollView.get())
        sc->ResetPosition();
}

void GhostDiagramStarPreviewView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostDiagramStarPreviewView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
