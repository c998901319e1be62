/*
 * Builds two lists for the hero chip tab: the owned chips in retList, and in retListNoHave the
 * same chips followed by zero-count placeholders. The constructor fills both through Rebuild.
 */
#include "items/bag/HeroChipTabInfo.h"

#include "engine/SafeSort.h"
#include "game/EBaseResType.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "items/bag/BagTabActions.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemProxy.h"
#include "ui/util/GameUtil.h"

namespace Zel::BagNew::Model {

namespace {
constexpr uint32_t HeroChipPage = 2;
}

HeroChipTabInfo::HeroChipTabInfo()
    : ChipTabInfo(EBagNewTabType::Hero_Chip, 17919005, static_cast<uint32_t>(Game::EBaseResType::HeroSoul)) {
    Rebuild();
}

void HeroChipTabInfo::Rebuild() {
    BagTabActions::OwnedItemsOfPage(retList, HeroChipPage);
    // Copied before the placeholders are appended, so owned chips lead this list and retList stays
    // free of them.
    retListNoHave.emplace(retList);
    std::vector<std::shared_ptr<const Hero::Model::HeroData>> lacking;
    // A hero without a soul item has no chip to lack: its placeholder would be an empty cell of item 0.
    for (const auto& [id, row] : Hero::Model::HeroData::GetHeroDataDic())
        if (row && row->isShowInTeam && row->heroSoulID != 0 && !UI::GameUtil::IsMainHeroId(row->id))
            lacking.push_back(row);
    Engine::SafeSort(lacking, [](const auto& a, const auto& b) {
        return Hero::Model::HeroUtil::compareHeroesByBaseStar(*a, *b) < 0;
    });
    // A hero whose soul item is already owned needs no placeholder: owning item 501 drops each row
    // with heroSoulID 501.
    for (const Entry& owned : retList)
        std::erase_if(lacking, [&](const auto& row) { return row->heroSoulID == owned->GetItemId(); });
    // Appended in the sorted order; the count 0 tells a placeholder from an owned stack.
    for (const auto& row : lacking)
        retListNoHave->push_back(std::make_shared<Item::Model::ItemInfo>(row->heroSoulID, 0));
    ClearChanges();
}

bool HeroChipTabInfo::CheckReminder() const {
    const auto* items = Item::Model::ItemProxy::Instance();
    return items && items->HasHeroSoulCanCombine();
}

}  // namespace Zel::BagNew::Model
