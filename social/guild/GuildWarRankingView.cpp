/*
 * Shows the guild war ranking from lists handed in by the caller; it sends no request itself.
 * InitFixedObjects must have found the grid and the row template before CreateItems runs, since
 * CreateItems returns without them. Each entry becomes a copy of the template whose
 * GuildWarRankingTemplate fills it, and leftGuildHandler closes the window.
 */
#include "social/guild/GuildWarRankingView.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildViewUtil.h"
#include "social/guild/GuildWarRankingTemplate.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
}  // namespace

void GuildWarRankingView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.Add(this, &GuildWarRankingView::LeftGuildProcess);
}

void GuildWarRankingView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.RemoveAll(this);
}

void GuildWarRankingView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    lbHint = U::Get<Engine::UILabel>(self, "core/lbHint");
    lbTitle = U::Get<Engine::UILabel>(self, "core/lbTitle");
    svRanking = U::Get<Engine::UIScrollView>(self, "core/svRanking");
    gdRanking = U::Get<Engine::UIGrid>(self, "core/svRanking/gdRanking");
    templateRanking = self->Find("core/templateRanking");
    U::Word(lbHint.get(), 14448011);
    U::Word(lbTitle.get(), 14440020);
    U::Show(templateRanking.get(), false);
}

void GuildWarRankingView::LeftGuildProcess() {
    ClickClose();
}

void GuildWarRankingView::CreateItems(const std::vector<Protocol::ClientRankList>& lists) {
    // With no list at all the window keeps its rows; a first list without items empties it.
    if (lists.empty())
        return;
    Engine::UIGrid* grid = gdRanking.get();
    Engine::UIScrollView* sv = svRanking.get();
    Engine::SceneObject* row = templateRanking.get();
    if (!grid || !row)
        return;
    // The rows of an earlier call are removed, so a second call replaces the ranking instead of
    // appending to it.
    U::ClearChildren(grid->gameObject());
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
    for (const Protocol::ClientRank& entry : lists.front().items()) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, grid->gameObject());
        copy->SetActive(true);
        if (auto* line = copy->GetComponent<GuildWarRankingTemplate>())
            line->SetData(entry);
    }
    // The earlier call laid out the emptied grid; this one places the new rows, and the scroll
    // view is reset after it because the content has changed.
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
}

}  // namespace Zel::Guild::View
