/*
 * Builds the ranking rows by copying a hidden template into a scrolling grid, and picks out the
 * player's own record on the way. The own place and damage come from that record, while the number
 * of attacks made today comes from the game proxy's refresh count.
 */
#include "social/guild/GuildRaidRankingView.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "game/ERefershType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildRaidRankingTemplate.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
}

void GuildRaidRankingView::InitFixedObjects() {
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbTitle"), 14410038);
    // The template stays in the scene as the source of the copies, so it has to be hidden itself.
    U::Show(gameObject()->Find("core/rowTemplate"), false);
}

// A null or empty argument gives the text used when the player has no place. The attack and damage
// labels are filled in either case.
void GuildRaidRankingView::CreateItems(const std::vector<Protocol::ClientRankList>* lists) {
    Engine::SceneObject* self = gameObject();
    auto* myPlace = U::Get<Engine::UILabel>(self, "core/lbMyPlace");
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t me = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    uint64_t myValue = 0;
    if (!lists || lists->empty()) {
        U::Word(myPlace, 14450051);
    } else {
        auto* grid = U::Get<Engine::UIGrid>(self, "core/sv/grid");
        auto* sv = U::Get<Engine::UIScrollView>(self, "core/sv");
        Engine::SceneObject* row = self->Find("core/rowTemplate");
        uint32_t place = 0;
        if (grid) {
            U::ClearChildren(grid->gameObject());
            grid->Reposition();
        }
        if (sv)
            sv->ResetPosition();
        // The rows come from the first list alone. The own record is looked for even if the grid
        // or the template is missing, so the labels below do not depend on the rows.
        for (const Protocol::ClientRank& rank : lists->front().items()) {
            if (grid && row) {
                Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, grid->gameObject());
                copy->name("rank_" + std::to_string(rank.rank()));
                // A copy of the hidden template starts out hidden too.
                copy->SetActive(true);
                if (auto* entry = copy->GetComponent<GuildRaidRankingTemplate>())
                    entry->SetData(rank);
            }
            if (rank.charid() == me) {
                place = rank.rank();
                myValue = rank.value();
            }
        }
        if (grid)
            grid->Reposition();
        if (sv)
            sv->ResetPosition();
        // Places count from 1, so 0 means that the player's record was not among the rows.
        if (place >= 1)
            U::Word(myPlace, 14450050, place);
        else
            U::Word(myPlace, 14450051);
    }
    U::Word(U::Get<Engine::UILabel>(self, "core/lbTodayAttacks"), 14450052,
            game ? game->GetRefreshCount(Game::ERefershType::AttackGuildMapTimes) : 0u);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbBestDamage"), 14450053, UI::UIUtil::ParseResCount(myValue));
}

}  // namespace Zel::Guild::View
