/*
 * Edits a list of hero ids in which the index is the seat and 0 marks an empty one. Methods that
 * write by seat number first pad the list to six, and both forms of Add refuse an id already
 * present, so a hero holds one seat at most.
 */
#include "campaign/map/TempFormationList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "campaign/map/FormationSeats.h"
#include "framework/log/MDebug.h"

namespace Zel::Map {

int32_t TempFormationList::Count() const {
    return FormationSeats::CountHeroes(&m_list);
}

bool TempFormationList::IsSelected(uint32_t heroId) const {
    return FormationSeats::Holds(&m_list, heroId);
}

int32_t TempFormationList::Add(uint32_t heroId) {
    if (IsSelected(heroId))
        return -1;
    FormationSeats::PadToSix(m_list);
    const auto rows = FormationSeats::ReadRows(m_sortie);
    const uint32_t level = FormationSeats::PlayerLevel();
    for (int32_t seat = 0; seat < FormationSeats::SeatCount; ++seat) {
        // The seat rows depend on whether this is the sortie list. With 11, 0, 12, 0, 0, 0 and
        // seat 1 closed at the player's level, the new hero lands in seat 3.
        if (FormationSeats::IsOpen(*rows[seat], level) && m_list[seat] == 0) {
            m_list[seat] = heroId;
            return seat;
        }
    }
    return -1;
}

void TempFormationList::Add(int32_t pos, uint32_t heroId) {
    if (IsSelected(heroId))
        return;
    // A seat outside the six would write past the padded list.
    if (pos < 0 || pos >= FormationSeats::SeatCount) {
        GameBase::MDebug::LogWarning("formation: seat " + std::to_string(pos) + " refused");
        return;
    }
    FormationSeats::PadToSix(m_list);
    // Replaces whoever sat there.
    m_list[pos] = heroId;
}

// The seat is zeroed rather than erased, so the other heroes keep their seats.
int32_t TempFormationList::Remove(uint32_t heroId) {
    auto it = std::find(m_list.begin(), m_list.end(), heroId);
    if (it == m_list.end())
        return -1;
    *it = 0;
    return static_cast<int32_t>(it - m_list.begin());
}

void TempFormationList::ChangeSeat(int32_t seatA, int32_t seatB) {
    if (seatA < 0 || seatA >= FormationSeats::SeatCount || seatB < 0 || seatB >= FormationSeats::SeatCount)
        return;
    FormationSeats::PadToSix(m_list);
    std::swap(m_list[seatA], m_list[seatB]);
}

}  // namespace Zel::Map
