#pragma once

#include <cstdint>
#include <vector>

namespace Zel::Map {

// The edit rules of one temporary formation list (sortie or support); the two controllers share them.
class TempFormationList {
public:
    explicit TempFormationList(bool sortie) : m_sortie(sortie) {}

    std::vector<uint32_t>& List() { return m_list; }
    const std::vector<uint32_t>& List() const { return m_list; }

    int32_t Count() const;
    bool IsSelected(uint32_t heroId) const;
    // First open empty seat, or -1 (the list stays padded). -1 without change when the id is already listed.
    int32_t Add(uint32_t heroId);
    // Writes into a seat whether open or not; nothing when the id is listed or the seat is outside 0..5.
    void Add(int32_t pos, uint32_t heroId);
    // The seat that held the id (now 0), or -1.
    int32_t Remove(uint32_t heroId);
    // Swaps two seats (empty ones included); nothing when either lies outside 0..5.
    void ChangeSeat(int32_t seatA, int32_t seatB);

private:
    bool m_sortie;
    std::vector<uint32_t> m_list;
};

}  // namespace Zel::Map
