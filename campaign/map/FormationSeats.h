#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/FunctionData.h"
#include "game/FunctionType.h"

namespace Zel::Map {

// The seat rules that both formation lists share: six seats, each opened by the player's level against its
// config/function row, 0 marking an empty seat.
class FormationSeats {
public:
    static constexpr int SeatCount = 6;
    static constexpr Game::FunctionType SupportAssist = Game::FunctionType::SupportAssist;

    // The function rows of the seats, seat 0 first.
    static const std::array<Game::FunctionType, SeatCount>& SortieRows();
    static const std::array<Game::FunctionType, SeatCount>& SupportRows();
    static const std::array<Game::FunctionType, SeatCount>& Rows(bool sortie) {
        return sortie ? SortieRows() : SupportRows();
    }

    // The six rows, read anew. Throws std::runtime_error naming the first missing row: a content pack without
    // them cannot open seats at all, and guessing would let the player fill seats the server refuses.
    static std::array<std::shared_ptr<const Game::FunctionData>, SeatCount> ReadRows(bool sortie);
    // The player's level (0 before the player state exists).
    static uint32_t PlayerLevel();
    static bool IsOpen(const Game::FunctionData& row, uint32_t level) { return level >= row.playerLevel; }

    // List helpers on a formation list.
    static void PadToSix(std::vector<uint32_t>& list);
    static int32_t CountHeroes(const std::vector<uint32_t>* list);
    static bool Holds(const std::vector<uint32_t>* list, uint32_t heroId);
};

}  // namespace Zel::Map
