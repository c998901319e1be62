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
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbHint"), 14448011);
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbTitle"), 14440020);
    U::Show(gameObject()->Find("core/templateRanking"), false);
}

void GuildWarRankingView::LeftGuildProcess() {
    ClickClose();
}

void GuildWarRankingView::CreateItems(const std::vector<Protocol::ClientRankList>& lists) {
    if (lists.empty())
        return;
    Engine::SceneObject* self = gameObject();
    auto* grid = U::Get<Engine::UIGrid>(self, "core/svRanking/gdRanking");
    auto* sv = U::Get<Engine::UIScrollView>(self, "core/svRanking");
    Engine::SceneObject* row = self->Find("core/templateRanking");
    if (!grid || !row)
        return;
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
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
}

}  // namespace Zel::Guild::View
