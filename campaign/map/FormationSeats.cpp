/*
 * Ties the seats to the config rows that open them and does the small work on hero id lists. The
 * usual path is ReadRows for the rows and PlayerLevel for the level, then IsOpen on each row.
 * Nothing is kept between calls but the two constant id tables.
 */
#include "campaign/map/FormationSeats.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/EBaseResType.h"
#include "game/GameProxy.h"

namespace Zel::Map {

using Game::FunctionType;

const std::array<FunctionType, FormationSeats::SeatCount>& FormationSeats::SortieRows() {
    static const std::array<FunctionType, SeatCount> rows = {
        FunctionType::HeroLineupAndSlot1, FunctionType::HeroLineupAndSlot2, FunctionType::HeroLineupAndSlot3,
        FunctionType::HeroLineupAndSlot4, FunctionType::HeroLineupAndSlot5, FunctionType::HeroLineupAndSlot6};
    return rows;
}

const std::array<FunctionType, FormationSeats::SeatCount>& FormationSeats::SupportRows() {
    static const std::array<FunctionType, SeatCount> rows = {
        FunctionType::SupportSlot1, FunctionType::SupportSlot2, FunctionType::SupportSlot3,
        FunctionType::SupportSlot4, FunctionType::SupportSlot5, FunctionType::SupportSlot6};
    return rows;
}

std::array<std::shared_ptr<const Game::FunctionData>, FormationSeats::SeatCount> FormationSeats::ReadRows(
    bool sortie) {
    std::array<std::shared_ptr<const Game::FunctionData>, SeatCount> rows;
    const auto& ids = Rows(sortie);
    for (int i = 0; i < SeatCount; ++i) {
        rows[i] = Game::FunctionData::GetFunctionData(ids[i]);
        // Checked here so that a caller may dereference any returned row without a null test.
        if (!rows[i])
            throw std::runtime_error("formation seat row " + std::to_string(static_cast<uint32_t>(ids[i])) +
                                     " missing in config/function");
    }
    return rows;
}

uint32_t FormationSeats::PlayerLevel() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
}

// Only grows a list: two ids gain four zeros, while a list of six or more is left as it is.
void FormationSeats::PadToSix(std::vector<uint32_t>& list) {
    while (list.size() < static_cast<size_t>(SeatCount)) list.push_back(0);
}

// Zeros are not counted, so {5, 0, 7} gives 2; a null list gives 0.
int32_t FormationSeats::CountHeroes(const std::vector<uint32_t>* list) {
    if (!list)
        return 0;
    return static_cast<int32_t>(
        std::count_if(list->begin(), list->end(), [](uint32_t id) { return id != 0; }));
}

// Asking for id 0 finds an empty seat in the list, so pass a nonzero id to ask about a hero.
bool FormationSeats::Holds(const std::vector<uint32_t>* list, uint32_t heroId) {
    return list && std::find(list->begin(), list->end(), heroId) != list->end();
}

}  // namespace Zel::Map
