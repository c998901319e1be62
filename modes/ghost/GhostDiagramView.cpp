/*
 * Shows a chapter's diagrams as a sorted list of rows cloned from a hidden prototype. SetInfo
 * fills the rows and keeps them by diagram id, and Lay orders them by their activation state. When
 * the proxy reports a changed diagram, the matching row is refreshed, the gained bonus is
 * announced and the list is sorted again. Closing plays an animation first and closes the window
 * in RealClose.
 */
#include "modes/ghost/GhostDiagramView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostDiagramTemplate.h"
#include "modes/ghost/GhostProxy.h"
#include "ui/Alert.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostDiagramView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("CloseHandler", [this](const M&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    templ = b.TryGet<GhostDiagramTemplate>("core/rowTemplate");
    grid = b.TryGet<Engine::UIGrid>("core/list/grid");
    scrollView = b.TryGet<Engine::UIScrollView>("core/list");
    title = b.TryGet<Engine::UILabel>("core/title");
    bg = b.TryGet<Engine::UITexture>("core/bg");
    // The subscription is noted in a flag so that OnDestroy removes only what was added.
    if (Model::GhostProxy* proxy = Model::GhostProxy::Instance()) {
        proxy->updataDiagramActivateHandler.Add(this, &GhostDiagramView::UpdataDiagramActivateHandler);
        m_hooked = true;
    }
    Texture(bg.get(), "texture/star_bg");
    ShowWidget(templ.get(), false);
}

void GhostDiagramView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    ShowWidget(templ.get(), false);
}

void GhostDiagramView::OnDestroy() {
    if (m_hooked)
        if (Model::GhostProxy* proxy = Model::GhostProxy::Instance())
            proxy->updataDiagramActivateHandler.Remove(this, &GhostDiagramView::UpdataDiagramActivateHandler);
}

// Rows that can be activated come first, then those that can't yet, and activated ones last. If
// only a can be activated the result is 0 - 1 = -1, which puts it ahead; if neither can and only a
// is activated, 1 - 0 = 1 puts it behind. A missing row compares as equal.
int GhostDiagramView::SortDiagram(const GhostDiagramTemplate* a, const GhostDiagramTemplate* b) {
    if (!a || !b)
        return 0;
    if (a->IsCanActivate() == b->IsCanActivate())
        return static_cast<int>(a->IsActivate()) - static_cast<int>(b->IsActivate());
    return static_cast<int>(b->IsCanActivate()) - static_cast<int>(a->IsCanActivate());
}

void GhostDiagramView::Lay() {
    Engine::UIGrid* layout = grid.get();
    if (!layout)
        return;
    layout->sorting = Engine::UIGrid::Sorting::Custom;
    // The comparer captures nothing, so the grid can keep it without depending on this window's
    // lifetime.
    layout->onCustomSort = [](Engine::SceneObject* a, Engine::SceneObject* b) {
        return SortDiagram(a ? a->GetComponent<GhostDiagramTemplate>() : nullptr,
                           b ? b->GetComponent<GhostDiagramTemplate>() : nullptr);
    };
    layout->Reposition();
}

// An empty list or a null first row leaves the window as it was. The title comes from the first
// row alone, so the rows are expected to share one chapter.
void GhostDiagramView::SetInfo(const std::vector<Model::GhostZhentuData::Ptr>& rows) {
    if (rows.empty() || !rows.front())
        return;
    Text(title, Language::GetLanguageById(rows.front()->ChapterName));
    // The map is emptied along with the grid, so Row can't find rows of an earlier chapter.
    diagramDic.clear();
    UI::TransformUtil::ClearChildren((grid ? grid->gameObject() : nullptr), true);
    Engine::SceneObject* prototype = templ ? templ->gameObject() : nullptr;
    Engine::SceneObject* parent = (grid ? grid->gameObject() : nullptr);
    if (!prototype || !parent)
        return;
    for (const auto& row : rows) {
        if (!row)
            continue;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(prototype, parent);
        copy->name("diagram" + std::to_string(row->id));
        copy->SetActive(true);
        if (auto* t = copy->GetComponent<GhostDiagramTemplate>()) {
            // Filling the row also computes its activation flags, which the sorting in Lay reads;
            // that is why Lay runs only after the loop.
            t->SetInfo(row);
            diagramDic[row->id] = t;
        }
    }
    Lay();
    if (Engine::UIScrollView* sc = scrollView.get())
        sc->ResetPosition();
}

// Rows come in the order of the grid's child list; children without the row component are skipped.
std::vector<GhostDiagramTemplate*> GhostDiagramView::Rows() const {
    std::vector<GhostDiagramTemplate*> out;
    if (const Engine::UIGrid* layout = grid.get())
        for (Engine::SceneObject* child : layout->GetChildList())
            if (auto* t = child->GetComponent<GhostDiagramTemplate>())
                out.push_back(t);
    return out;
}

GhostDiagramTemplate* GhostDiagramView::Row(uint32_t diagramId) const {
    auto it = diagramDic.find(diagramId);
    return it == diagramDic.end() ? nullptr : it->second.get();
}

// A diagram that isn't listed here is ignored. The level comes from the refreshed row and not from
// the second argument, so the proxy must already hold the new level when it raises this event.
void GhostDiagramView::UpdataDiagramActivateHandler(uint32_t diagramId, uint32_t) {
    GhostDiagramTemplate* row = Row(diagramId);
    if (!row)
        return;
    row->RefreshInfo();
    if (row->IsActivate() && row->Data()) {
        const uint32_t level = row->ActivateLevel();
        // The message shows the gain of this one step, not the cumulative bonus the row displays:
        // reaching level 3 announces entry 2 of the per-star lists. Nothing is announced unless
        // both lists have that entry.
        const size_t index = level == 0 ? 0 : level - 1;
        const auto& add = row->Data()->addPerStarList;
        const auto& percent = row->Data()->percentPerStarList;
        if (index < add.size() && index < percent.size())
            UI::Alert::FlyWordsProperty(UI::UIUtil::GetPropertyDataDescribe(&add[index], &percent[index],
                                                                            false, false, {}, true, true),
                                        Engine::Vector3::zero());
    }
    // The refresh may have changed the flags the order depends on: a row just activated moves from
    // the front group to the last.
    Lay();
}

void GhostDiagramView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostDiagramView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
