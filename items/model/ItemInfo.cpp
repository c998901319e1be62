/*
 * Answers the bag's questions about one stack by setting the held count against its config row.
 * The row may be absent, so answers fall back to no price, false, an empty text or a need of 0.
 */
#include "items/model/ItemInfo.h"

#include "engine/Numbers.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"

namespace Zel::Item::Model {

using GameBase::Language::Language;

ItemInfo::ItemInfo(uint32_t itemId, uint32_t count)
    : m_uiCount(count), data(ItemData::GetItemData(itemId)), m_placeholderId(itemId) {}

bool ItemInfo::CanSell() const {
    // Relies on the numeric order of EQuality, so the sellable grades have to stay below Orange.
    return GetItemQuality() < Game::EQuality::Orange;
}

std::optional<Game::GameResData> ItemInfo::GetSellPrice() const {
    if (!data || data->sellPrices.empty())
        return std::nullopt;
    const Game::GameResData& unit = data->sellPrices.front();
    // Multiplied in 64 bits and then capped: 5,000,000 pieces at 1000 make 5,000,000,000, which is
    // returned as 4,294,967,295 instead of wrapping.
    const uint64_t total = static_cast<uint64_t>(m_uiCount) * unit.count;
    return Game::GameResData{unit.eGameResType, unit.subId,
                             total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total)};
}

bool ItemInfo::CanCombine() const {
    // Holding exactly the needed amount is enough: 30 of 30 passes, 29 does not.
    return data && m_uiCount >= data->pointComItemVal;
}

std::string ItemInfo::GetStatDetail() const {
    if (data && m_uiCount < data->pointComItemVal)
        return Language::GetLanguageById(WordNotEnoughToCombine);
    return {};
}

std::string ItemInfo::GetProps() const {
    const uint32_t need = data ? data->pointComItemVal : 0;
    return Language::GetLanguageById(m_uiCount < need ? WordPropsShort : WordPropsEnough, m_uiCount, need);
}

bool ItemInfo::ShouldDisplayInBagTab(int32_t tab) const {
    if (!data)
        return false;
    if (tab == TAB_HERO_CHIP)
        return data->pageSign == Game::EItemPageType::HeroSoul;
    if (tab == TAB_EQUIP_CHIP)
        return data->pageSign == Game::EItemPageType::EquipChip;
    return false;
}

bool ItemInfo::ShowReminderInBagTab() const {
    if (!CanCombine())
        return false;
    // data is not null here, because CanCombine has already returned false for a stack without a
    // row.
    const Game::GameResData* target = data->FirstCombineTarget();
    if (!target)
        return false;
    // While there is no HeroProxy no hero counts as owned, and the reminder shows.
    if (const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        for (const auto& hero : heroes->GetHeroesList())
            if (hero && hero->data && hero->data->id == target->subId)
                return false;
    return true;
}

}  // namespace Zel::Item::Model
