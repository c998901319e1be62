// HeroUtil's red-dot tests of the formation seats: the seats and their opening rows are the formation's.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "campaign/map/FormationSeats.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "hero/model/HeroUtil.h"

namespace Zel::Hero::Model {

namespace {

bool Open(Game::FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, false);
}

// True when at least one seat is both empty and open at the player's level, and the backup
// formation has an entry to fill it.
bool SeatCanBeFilled(bool sortie) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* list =
        game ? (sortie ? game->GetFormation() : game->GetSupportFormation()) : nullptr;
    // The list is also null when there is no game, so this test guards the game pointer as well.
    if (!list || game->GetBackupFormation().empty())
        return false;
    std::array<std::shared_ptr<const Game::FunctionData>, Map::FormationSeats::SeatCount> rows;
    try {
        rows = Map::FormationSeats::ReadRows(sortie);
    } catch (const std::runtime_error& e) {
        // A missing row is logged and means no red dot; the exception does not reach the caller.
        GameBase::MDebug::LogWarning(std::string("formation seat red dot: ") + e.what());
        return false;
    }
    const uint32_t level = Map::FormationSeats::PlayerLevel();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A short list counts as empty past its end: with four ids, seats 4 and 5 are empty. The
        // size test must come first to guard the index.
        const bool empty = i >= list->size() || (*list)[i] == 0;
        if (empty && Map::FormationSeats::IsOpen(*rows[i], level))
            return true;
    }
    return false;
}

}  // namespace

bool HeroUtil::CheckFormationSolt() {
    return SeatCanBeFilled(true);
}

bool HeroUtil::CheckSupportSolt() {
    // The support function is asked first, so while it is closed the seat rows are not read.
    return Open(Game::FunctionType::SupportAssist) && SeatCanBeFilled(false);
}

}  // namespace Zel::Hero::Model
