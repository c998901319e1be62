// EquipNewInfo's answers as a bag entry.
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewStrengData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::Model {

using GameBase::Language::Language;

namespace {
constexpr uint32_t WordWornBy = 17910010;
constexpr uint32_t WordProperty = 17911000;
constexpr uint32_t WordStrengthenLevel = 17911003;
constexpr uint32_t WordRefineLevel = 17911004;

// The gold spent on strengthening from level 1 to the piece's level.
uint64_t StrengthenGold(const EquipNewInfo& piece) {
    // A 64-bit sum, so the gold of many levels cannot wrap before GetSellPrice applies its
    // percentage and cap.
    uint64_t total = 0;
    for (uint32_t lv = 1; lv <= piece.equipStrengthenLevel; ++lv) {
        auto row = EquipNewStrengData::GetEquipNewStrengData(lv);
        // A level without a row, or a row without a cost for this piece's costID, adds nothing and
        // the loop goes on.
        const auto* cost = row && piece.data ? row->GetStrengCost(piece.data->costID) : nullptr;
        if (!cost)
            continue;
        for (const Game::GameResData& c : *cost)
            if (c.eGameResType == Game::EGameResType::RES &&
                c.subId == static_cast<uint32_t>(Game::EBaseResType::Gold))
                total += c.count;
    }
    return total;
}
}  // namespace

// Both conditions must hold: a worn piece is refused whatever its quality, and an unworn one must
// rank below Orange.
bool EquipNewInfo::CanSell() const {
    return isEquippedOnHeroId == 0 && Quality() < static_cast<uint32_t>(Game::EQuality::Orange);
}

std::optional<Game::GameResData> EquipNewInfo::GetSellPrice() const {
    if (!data || data->SellGolds.empty())
        return std::nullopt;
    // Only the first SellGolds entry counts. It is copied because the row is shared and const,
    // while the count is raised below.
    Game::GameResData price = data->SellGolds.front();
    if (!IsTreasure()) {
        // Multiplying before dividing keeps the fraction until the end. With a base of 200, 1050
        // gold spent and a sellPercentage of 50, back is 525 and the price 725. A treasure skips
        // this and sells for its base alone.
        const uint64_t back = StrengthenGold(*this) * Game::GameData::GetGameData().sellPercentage / 100;
        const uint64_t sum = price.count + back;
        // The count is 32 bits wide, so a larger sum is capped instead of wrapping to a small
        // price.
        price.count = sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum);
    }
    return price;
}

std::string EquipNewInfo::GetStatDetail() const {
    if (isEquippedOnHeroId == 0)
        return {};
    std::string wearer;
    const auto heroId = static_cast<uint32_t>(isEquippedOnHeroId);
    // The main hero goes by the player's own coloured name, other heroes by their table row. If
    // neither is found, wearer stays empty and the sentence is still returned.
    if (UI::GameUtil::IsMainHeroId(heroId)) {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        if (game && game->playerInfo())
            wearer = game->playerInfo()->ColorName();
    } else if (auto row = HeroData::GetHeroData(heroId)) {
        wearer = row->NameWithColor();
    }
    return Language::GetLanguageById(WordWornBy, wearer);
}

std::string EquipNewInfo::GetItemDesc() const {
    return Language::GetLanguageById(WordStrengthenLevel, equipStrengthenLevel);
}

std::string EquipNewInfo::GetSubLevel() const {
    return equipRefine == 0 ? std::string() : Language::GetLanguageById(WordRefineLevel, equipRefine);
}

std::string EquipNewInfo::GetPropsWhenSell() const {
    std::string text = Language::GetLanguageById(WordStrengthenLevel, equipStrengthenLevel);
    // An unrefined piece gets the strengthen line alone, with no trailing line break.
    if (equipRefine != 0)
        text += "\n" + Language::GetLanguageById(WordRefineLevel, equipRefine);
    return text;
}

bool EquipNewInfo::ShouldDisplayInBagTab(Game::EBagNewTabType tab) const {
    if (tab == Game::EBagNewTabType::Treasure)
        return EquipNewData::IsTreasurePart(Part());
    if (tab == Game::EBagNewTabType::Equip)
        return !EquipNewData::IsTreasurePart(Part());
    return false;
}

void EquipNewInfo::GenPropsInBagUI() {
    // The text is appended to below, so without this a second call would list the properties
    // twice.
    m_propsInBagUI.clear();
    const Game::PropertyData add = ProperStrengAdd() + ProperRefineAdd();
    const Game::PropertyData percent = ProperStrengPercent() + ProperRefinePercent();
    std::vector<std::string> names, values;
    UI::UIUtil::ReadPropertyValue(names, values, &add, &percent);
    // Names and values are paired by index, and the shorter list ends the loop. Each pair becomes
    // one line with its own line break.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        m_propsInBagUI += Language::GetLanguageById(WordProperty, names[i], values[i]) + "\n";
}

}  // namespace Zel::Hero::Model
