/*
 * Holds the hero figures a reward icon draws and decides its marks by looking the hero up in the
 * player's current formations at each call.
 */
#include "ui/component/GameResBigHeroView.h"

#include <algorithm>
#include <vector>

#include "game/GameProxy.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::UI {

namespace {
bool Holds(const std::vector<uint32_t>* ids, uint32_t id) {
    // Id 0 means no hero, so it never matches, even if the list contains zeros; a null list
    // matches nothing.
    return id != 0 && ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}
}  // namespace

void GameResBigHeroView::SetInfo(const Protocol::ClientBattleHero& hero) {
    m_heroId = hero.templateid();
    m_star = hero.evolutionlevel();
    m_level = hero.level();
}

bool GameResBigHeroView::FormationMarkShown() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return IsShowFormation && game && Holds(game->GetFormation(), m_heroId);
}

bool GameResBigHeroView::SupportMarkShown() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return IsShowSupport && game && Holds(game->GetSupportFormation(), m_heroId);
}

}  // namespace Zel::UI
