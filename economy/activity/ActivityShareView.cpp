/*
 * Builds the share page from one activity: Awake finds the parts and hides the template row, and
 * SetData sorts the activity's rows with Ordered and has the grid filled with copies of the
 * template. Each copy's ActivityShareTemplate gets its own row and handles its own clicks. Awake
 * has to come first, because SetData builds no rows without the grid and the template.
 */
#include "economy/activity/ActivityShareView.h"

#include "economy/activity/ActivityEverDayRows.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityShareTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::View {

void ActivityShareView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_template = gameObject()->Find("m_scrollView/m_template");
    if (m_template)
        m_template->SetActive(false);
    bg = b.TryGet<Engine::UITexture>("bg");
    ActivityPages::ShowTexture(bg.get(), ActivityPages::CodePageBackground);
    texture_hero = b.TryGet<Engine::UITexture>("texture_hero");
    ActivityPages::ShowHeroFigure(texture_hero.get(), HeroId);
}

// Sorts into three lists in one pass and joins them, which keeps index order inside each group.
// rewardGot is tested before shareValue, so a row both shared and claimed goes last. With row 0
// claimed, 1 unshared, 2 shared and 3 unshared, the result is 2, 1, 3, 0.
std::vector<Model::ClientData> ActivityShareView::Ordered(const Protocol::ClientActivity& data) {
    std::vector<Model::ClientData> shared, open, claimed;
    for (int i = 0; i < data.values_size(); ++i) {
        Model::ClientData row(data, i);
        (row.rewardGot != 0 ? claimed : row.shareValue != 0 ? shared : open).push_back(std::move(row));
    }
    shared.insert(shared.end(), open.begin(), open.end());
    shared.insert(shared.end(), claimed.begin(), claimed.end());
    return shared;
}

void ActivityShareView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    // Without data the base class still gets the call, but no rows are rebuilt here.
    if (!data || !m_grid || !m_template)
        return;
    ActivityEverDayRows::BuildGrid(m_grid.get(), m_template.get(), Ordered(*data),
                                   [](Engine::SceneObject* copy, const Model::ClientData& row) {
                                       if (auto* t = copy->GetComponent<ActivityShareTemplate>())
                                           t->SetData(row);
                                   });
    if (isResetPosition && m_scrollView)
        m_scrollView->ResetPosition();
}

// Reads the rows back from the grid's children, leaving out those already being destroyed.
std::vector<ActivityShareTemplate*> ActivityShareView::Rows() const {
    std::vector<ActivityShareTemplate*> rows;
    if (m_grid)
        for (const auto& child : m_grid->gameObject()->children())
            if (auto* t = child->GetComponent<ActivityShareTemplate>(); t && !child->destroying())
                rows.push_back(t);
    return rows;
}

}  // namespace Zel::Activity::View
