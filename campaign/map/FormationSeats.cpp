#include "campaign/map/FormationSeats.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/EBaseResType.h"
#include "game/GameProxy.h"

namespace Zel::Map {

using Game::FunctionType;

namespace {
// The function rows that open the seats, by seat.
constexpr FunctionType HeroLineupAndSlot1{15}, HeroLineupAndSlot2{16}, HeroLineupAndSlot3{17},
    HeroLineupAndSlot4{18}, HeroLineupAndSlot5{19}, HeroLineupAndSlot6{74};
constexpr FunctionType SupportSlot1{49}, SupportSlot2{50}, SupportSlot3{51}, SupportSlot4{52},
    SupportSlot5{53}, SupportSlot6{75};
}  // namespace

const std::array<FunctionType, FormationSeats::SeatCount>& FormationSeats::SortieRows() {
    static const std::array<FunctionType, SeatCount> rows = {HeroLineupAndSlot1, HeroLineupAndSlot2,
                                                             HeroLineupAndSlot3, HeroLineupAndSlot4,
                                                             HeroLineupAndSlot5, HeroLineupAndSlot6};
    return rows;
}

const std::array<FunctionType, FormationSeats::SeatCount>& FormationSeats::SupportRows() {
    static const std::array<FunctionType, SeatCount> rows = {SupportSlot1, SupportSlot2, SupportSlot3,
                                                             SupportSlot4, SupportSlot5, SupportSlot6};
    return rows;
}

std::array<std::shared_ptr<const Game::FunctionData>, FormationSeats::SeatCount> FormationSeats::ReadRows(
    bool sortie) {
    std::array<std::shared_ptr<const Game::FunctionData>, SeatCount> rows;
    const auto& ids = Rows(sortie);
    for (int i = 0; i < SeatCount; ++i) {
        rows[i] = Game::FunctionData::GetFunctionData(ids[i]);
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

void FormationSeats::PadToSix(std::vector<uint32_t>& list) {
    while (list.size() < static_cast<size_t>(SeatCount)) list.push_back(0);
}

int32_t FormationSeats::CountHeroes(const std::vector<uint32_t>* list) {
    if (!list)
        return 0;
    return static_cast<int32_t>(
        std::count_if(list->begin(), list->end(), [](uint32_t id) { return id != 0; }));
}

bool FormationSeats::Holds(const std::vector<uint32_t>* list, uint32_t heroId) {
    return list && std::find(list->begin(), list->end(), heroId) != list->end();
}

}  // namespace Zel::Map
