#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/RecycleResData.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewGoalData.h"

namespace Zel::Hero::Model {

class EquipNewInfo;
class HeroInfo;

// Rules over owned equipment: orders, slot lookups, better-piece tests and master rows.
class EquipNewUtil {
public:
    using Piece = std::shared_ptr<EquipNewInfo>;

    // Bag order: worn first, then higher quality, refine level, strengthen level, larger guid. -1, 0 or 1.
    static int32_t CompareEquipInfo(const EquipNewInfo& a, const EquipNewInfo& b);
    // Higher fateCount first, then CompareEquipInfo.
    static int32_t CompareEquipNewFata(const EquipNewInfo& a, const EquipNewInfo& b);
    // Equipment rows by quality, higher first; equal qualities compare equal.
    static int32_t CompareEquipNewData(const EquipNewData& a, const EquipNewData& b);
    // Sell order: lower quality, lower refine level, lower strengthen level, then larger guid first.
    static int32_t CompareEquipInfoOnSell(const EquipNewInfo& a, const EquipNewInfo& b);

    // The strengthen limit of the player's level ("StrengthenLimit" of "config/playerexp"); 0 without a row.
    static uint32_t EquipNewStrengLimit();
    // Below the strengthen limit, a cost row for the next level in the piece's cost column, and its first
    // cost covered.
    static bool CheckEquipCanStrength(const EquipNewInfo& piece);
    // Some piece worn by a hero of the sortie formation can be strengthened / refined
    // (HeroUtil::CheckEquipNewRefine).
    static bool CheckAllHeroEquipCanStrength();
    static bool CheckAllHeroEquipCanRefine();

    // The unworn owned pieces of a part (all parts for 0), in EquipList order.
    static std::vector<Piece> GetAllEquip(uint32_t part);
    static bool IsHaveEquip(uint32_t part, Piece& out);
    // True when an unworn piece of the part ranks above the worn one: higher quality; or equal quality and
    // higher strengthen level; or equal quality, strengthen level not lower and higher refine level.
    static bool IsHavePerfect(uint32_t part, const EquipNewInfo* worn, Piece& better);
    // The hero's worn piece of a config id / the first worn piece of a part; none without one.
    static Piece GetHeroEquipNew(const HeroInfo* hero, uint32_t configId);
    static Piece CheckEquipSoltIsHaveByPart(const HeroInfo* hero, uint32_t part);
    // The first owned piece that the equipment model lists for a config id.
    static Piece GetHeroEquipNew(uint32_t configId);
    static std::vector<Game::RecycleResData> GetRecycleResData(const std::vector<Piece>& pieces);

    // The unworn pieces whose row allows recycling and whose part is listed, in EquipList order.
    static std::vector<Piece> GetCanRecycleAllEquip(const std::vector<uint32_t>& parts);
    // The unworn pieces with a refine or strengthen level, in EquipList order.
    static std::vector<Piece> GetAllStrengAndRefineEquipNewInfo();
    // One-element lists of the row's strengthen or refine growth sets; empty lists without a row.
    static void GetEquipStrengthenPropertyAddition(const EquipNewInfo& piece,
                                                   std::vector<Game::PropertyData>& add,
                                                   std::vector<Game::PropertyData>& percent);
    static void GetEquipRefinePropertyAddition(const EquipNewInfo& piece,
                                               std::vector<Game::PropertyData>& add,
                                               std::vector<Game::PropertyData>& percent);
    // A fitted piece's strengthen or refine sets at its levels, appended to the lists.
    static void GetEquipFitStrengthenPropertyAddition(const EquipNewInfo& piece,
                                                      std::vector<Game::PropertyData>& add,
                                                      std::vector<Game::PropertyData>& percent);
    static void GetEquipFitRefinePropertyAddition(const EquipNewInfo& piece,
                                                  std::vector<Game::PropertyData>& add,
                                                  std::vector<Game::PropertyData>& percent);
    // The quality's name: word 10420001 for none, 10420002 to 10420010 for White (1) to DarkGold (9).
    static std::string GetEquipNewQuality(uint32_t quality);

    // The master row of a value: scanning the kind's rows in table order, the row before the first whose
    // goalVal exceeds the value (none when that is the first row); the last row when none exceeds it.
    static std::shared_ptr<const EquipNewGoalData> GetEquipNewGoalData(uint32_t value,
                                                                       EEquipNewGoalType kind);
};

}  // namespace Zel::Hero::Model
