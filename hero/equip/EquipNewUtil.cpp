/*
 * Orders, filters and rates equipment pieces without changing them. The comparers return a
 * negative number when the first piece goes first, and EquipNewProxy sorts its list with
 * CompareEquipInfo. GetAllEquip keeps that order while dropping worn pieces, so the searches built
 * on it can take the first match as the highest ranked. The remaining helpers check whether a
 * piece can be strengthened, collect property sets and look up goal rows and quality words.
 */
#include "hero/equip/EquipNewUtil.h"

#include <algorithm>

#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewStrengData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Hero::Model {

namespace {
// Compares instead of subtracting, because a difference of unsigned values would wrap: Desc(5, 3)
// is -1 and Desc(3, 5) is 1.
template <class T>
int32_t Desc(T a, T b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}
}  // namespace

// Worn pieces first, then higher quality, refine level and strengthen level. The guid settles
// ties, so two different owned pieces do not compare equal and the order stays the same between
// calls.
int32_t EquipNewUtil::CompareEquipInfo(const EquipNewInfo& a, const EquipNewInfo& b) {
    const bool wornA = a.isEquippedOnHeroId != 0, wornB = b.isEquippedOnHeroId != 0;
    if (wornA != wornB)
        return wornA ? -1 : 1;
    if (int32_t c = Desc(a.Quality(), b.Quality()))
        return c;
    if (int32_t c = Desc(a.equipRefine, b.equipRefine))
        return c;
    if (int32_t c = Desc(a.equipStrengthenLevel, b.equipStrengthenLevel))
        return c;
    return Desc(a.guid, b.guid);
}

// Reads fateCount as stored, so call SetFateCount for the hero in question on each piece before
// sorting.
int32_t EquipNewUtil::CompareEquipNewFata(const EquipNewInfo& a, const EquipNewInfo& b) {
    if (int32_t c = Desc(a.fateCount, b.fateCount))
        return c;
    return CompareEquipInfo(a, b);
}

int32_t EquipNewUtil::CompareEquipNewData(const EquipNewData& a, const EquipNewData& b) {
    return Desc(a.quality, b.quality);
}

// Swapped arguments turn the order round, so the lowest quality and levels come first. The guid is
// not swapped: among equals the higher guid still leads.
int32_t EquipNewUtil::CompareEquipInfoOnSell(const EquipNewInfo& a, const EquipNewInfo& b) {
    if (int32_t c = Desc(b.Quality(), a.Quality()))
        return c;
    if (int32_t c = Desc(b.equipRefine, a.equipRefine))
        return c;
    if (int32_t c = Desc(b.equipStrengthenLevel, a.equipStrengthenLevel))
        return c;
    return Desc(a.guid, b.guid);
}

// Comes from the player's level row. The 0 given without a game or a row makes
// CheckEquipCanStrength refuse every piece.
uint32_t EquipNewUtil::EquipNewStrengLimit() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return 0;
    auto row = Game::PlayerExpData::GetPlayerExpData(game->GetBaseRes(Game::EBaseResType::Level));
    return row ? row->strengthenLimit : 0;
}

bool EquipNewUtil::CheckEquipCanStrength(const EquipNewInfo& piece) {
    if (!piece.data || piece.equipStrengthenLevel >= EquipNewStrengLimit())
        return false;
    // Costs are stored under the level being reached: a piece at 4 reads row 5, in the column its
    // costID names.
    auto row = EquipNewStrengData::GetEquipNewStrengData(piece.equipStrengthenLevel + 1);
    const std::vector<Game::GameResData>* cost = row ? row->GetStrengCost(piece.data->costID) : nullptr;
    if (!cost || cost->empty())
        return false;
    // Only the first entry of the cost list is compared with what the player has.
    return UI::GameResUtil::GetGameResCount(cost->front()) >= cost->front().count;
}

namespace {
// The pieces worn by the owned heroes of the sortie formation.
template <class Test>
bool AnySortiePiece(Test test) {
    // Without a game, a hero proxy or a formation the answer is false. The search stops at the
    // first piece that passes.
    Game::GameProxy* game = Game::GameProxy::Instance();
    HeroProxy* heroes = HeroProxy::instance;
    const std::vector<uint32_t>* formation = game ? game->GetFormation() : nullptr;
    if (!heroes || !formation)
        return false;
    for (const auto& hero : heroes->GetHeroesList(*formation))
        for (const auto& piece : hero->EquipNewList())
            if (piece && test(*piece))
                return true;
    return false;
}
}  // namespace

bool EquipNewUtil::CheckAllHeroEquipCanStrength() {
    return AnySortiePiece([](const EquipNewInfo& piece) { return CheckEquipCanStrength(piece); });
}

bool EquipNewUtil::CheckAllHeroEquipCanRefine() {
    return AnySortiePiece([](const EquipNewInfo& piece) { return HeroUtil::CheckEquipNewRefine(&piece); });
}

// Part 0 means every part. A piece without a config row reports part 0, so it shows up only in
// that case.
std::vector<EquipNewUtil::Piece> EquipNewUtil::GetAllEquip(uint32_t part) {
    std::vector<Piece> pieces;
    EquipNewProxy* proxy = EquipNewProxy::instance;
    if (!proxy)
        return pieces;
    for (auto& piece : proxy->EquipList())
        if (piece->isEquippedOnHeroId == 0 && (part == 0 || piece->Part() == part))
            pieces.push_back(piece);
    return pieces;
}

// out is overwritten in both cases, with null when nothing is found.
bool EquipNewUtil::IsHaveEquip(uint32_t part, Piece& out) {
    auto pieces = GetAllEquip(part);
    out = pieces.empty() ? nullptr : pieces.front();
    return out != nullptr;
}

bool EquipNewUtil::IsHavePerfect(uint32_t part, const EquipNewInfo* worn, Piece& better) {
    better = nullptr;
    if (!worn)
        return false;
    for (auto& piece : GetAllEquip(part)) {
        const uint32_t q = piece->Quality(), wq = worn->Quality();
        // Refine counts only when strengthening is at least equal. Against a worn piece of the
        // same quality at strengthen 10, refine 2: strengthen 11, refine 0 ranks above, strengthen
        // 10, refine 3 does too, and strengthen 9, refine 5 does not.
        const bool ranksAbove = q > wq ||
                                (q == wq && piece->equipStrengthenLevel > worn->equipStrengthenLevel) ||
                                (q == wq && piece->equipStrengthenLevel >= worn->equipStrengthenLevel &&
                                 piece->equipRefine > worn->equipRefine);
        if (ranksAbove) {
            // The first match in list order, where refine comes before strengthening, so a later
            // piece may be strengthened further.
            better = piece;
            return true;
        }
    }
    return false;
}

EquipNewUtil::Piece EquipNewUtil::GetHeroEquipNew(const HeroInfo* hero, uint32_t configId) {
    if (!hero)
        return nullptr;
    for (const auto& piece : hero->EquipNewList())
        if (piece && piece->TemplateId() == configId)
            return piece;
    return nullptr;
}

EquipNewUtil::Piece EquipNewUtil::CheckEquipSoltIsHaveByPart(const HeroInfo* hero, uint32_t part) {
    if (!hero)
        return nullptr;
    for (const auto& piece : hero->EquipNewList())
        if (piece && piece->Part() == part)
            return piece;
    return nullptr;
}

// Worn pieces are included and sort first, so a worn copy is returned ahead of one in the bag.
EquipNewUtil::Piece EquipNewUtil::GetHeroEquipNew(uint32_t configId) {
    EquipNewProxy* proxy = EquipNewProxy::instance;
    if (!proxy)
        return nullptr;
    auto list = proxy->GetEquipNewInfoListByXmlId(configId, 1, false);
    return list.empty() ? nullptr : list.front();
}

std::vector<Game::RecycleResData> EquipNewUtil::GetRecycleResData(const std::vector<Piece>& pieces) {
    std::vector<Game::RecycleResData> list;
    for (const auto& piece : pieces) {
        if (!piece)
            continue;
        Game::RecycleResData entry(Game::EGameResType::EQUIP, piece->TemplateId(), 1);
        // Copies of a template share type and id; the guid tells which piece is meant.
        entry.guid = piece->guid;
        list.push_back(std::move(entry));
    }
    return list;
}

// An empty parts list selects nothing, unlike part 0 in GetAllEquip.
std::vector<EquipNewUtil::Piece> EquipNewUtil::GetCanRecycleAllEquip(const std::vector<uint32_t>& parts) {
    std::vector<Piece> list;
    for (auto& piece : GetAllEquip(0))
        if (piece->data && piece->data->CanReclaim &&
            std::find(parts.begin(), parts.end(), piece->Part()) != parts.end())
            list.push_back(piece);
    return list;
}

std::vector<EquipNewUtil::Piece> EquipNewUtil::GetAllStrengAndRefineEquipNewInfo() {
    std::vector<Piece> list;
    for (auto& piece : GetAllEquip(0))
        if (piece->equipRefine != 0 || piece->equipStrengthenLevel != 0)
            list.push_back(piece);
    return list;
}

// Gives the row's raw strengthen additions, regardless of the piece's level, and replaces what the
// vectors held. The Fit variant below gives the amounts at the current level and appends, so
// several pieces can be gathered into the same vectors.
void EquipNewUtil::GetEquipStrengthenPropertyAddition(const EquipNewInfo& piece,
                                                      std::vector<Game::PropertyData>& add,
                                                      std::vector<Game::PropertyData>& percent) {
    add.clear();
    percent.clear();
    if (!piece.data)
        return;
    add.push_back(piece.data->strengAddValue);
    percent.push_back(piece.data->strengAddPercent);
}

void EquipNewUtil::GetEquipFitStrengthenPropertyAddition(const EquipNewInfo& piece,
                                                         std::vector<Game::PropertyData>& add,
                                                         std::vector<Game::PropertyData>& percent) {
    if (!piece.data)
        return;
    add.push_back(piece.ProperStrengAdd());
    percent.push_back(piece.ProperStrengPercent());
}

void EquipNewUtil::GetEquipFitRefinePropertyAddition(const EquipNewInfo& piece,
                                                     std::vector<Game::PropertyData>& add,
                                                     std::vector<Game::PropertyData>& percent) {
    if (!piece.data)
        return;
    add.push_back(piece.ProperRefineAdd());
    percent.push_back(piece.ProperRefinePercent());
}

// Clears both vectors even when the piece has no row, so old values do not remain.
void EquipNewUtil::GetEquipRefinePropertyAddition(const EquipNewInfo& piece,
                                                  std::vector<Game::PropertyData>& add,
                                                  std::vector<Game::PropertyData>& percent) {
    add.clear();
    percent.clear();
    if (!piece.data)
        return;
    add.push_back(piece.data->refineAddValue);
    percent.push_back(piece.data->refineAddPercent);
}

std::string EquipNewUtil::GetEquipNewQuality(uint32_t quality) {
    constexpr uint32_t WordNone = 10420001, DarkGold = 9;
    // Quality 3 gives word 10420004. Anything above 9 falls back to the word for 0.
    return GameBase::Language::Language::GetLanguageById(quality <= DarkGold ? WordNone + quality : WordNone);
}

// Finds the last goal reached, and relies on the rows rising by goalVal. With goals 10, 20 and 30,
// a value of 25 or exactly 20 gives the 20 row, 5 gives null and 35 gives the 30 row.
std::shared_ptr<const EquipNewGoalData> EquipNewUtil::GetEquipNewGoalData(uint32_t value,
                                                                          EEquipNewGoalType kind) {
    const auto& rows = EquipNewGoalData::GetGoalDataList(kind);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->goalVal > value)
            return i == 0 ? nullptr : rows[i - 1];
    return rows.empty() ? nullptr : rows.back();
}

}  // namespace Zel::Hero::Model
