/*
 * Answers the UI layer's questions about an item id by looking up its ItemData row, except for the
 * held count, which comes from the ItemProxy. An id without a row yields false, an empty string, 0
 * or an empty std::any. The source keeps no state, so each call does its own lookup, and one
 * shared instance is registered for EGameResType::ITEM.
 */
#include "items/model/ItemResSource.h"

#include <memory>

#include "framework/lang/Language.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Item::Model {

namespace {

using GameBase::Language::Language;

class ItemResSource final : public UI::IGameResSource {
public:
    bool Has(uint32_t id) const override { return ItemData::GetItemData(id) != nullptr; }
    std::string Name(uint32_t id) const override {
        auto row = ItemData::GetItemData(id);
        return row ? Language::GetLanguageById(row->nameUiWordsId) : std::string();
    }
    std::string ColorName(uint32_t id) const override {
        auto row = ItemData::GetItemData(id);
        return row ? row->NameWithColor() : std::string();
    }
    std::string Desc(uint32_t id) const override {
        auto row = ItemData::GetItemData(id);
        return row ? Language::GetLanguageById(row->desUiWordsId) : std::string();
    }
    uint32_t Quality(uint32_t id) const override {
        auto row = ItemData::GetItemData(id);
        return row ? static_cast<uint32_t>(row->quality) : 0;
    }
    std::string Atlas(uint32_t id, bool) const override {
        auto row = ItemData::GetItemData(id);
        return row ? row->iconAtlas : std::string();
    }
    std::string Icon(uint32_t id, bool) const override {
        auto row = ItemData::GetItemData(id);
        return row ? row->itemIcon : std::string();
    }
    // The ItemData row is not consulted here. A result of 0 means either that nothing is held or
    // that there is no ItemProxy instance.
    uint64_t Count(uint32_t id, bool) const override {
        const ItemProxy* items = ItemProxy::Instance();
        return items ? items->GetItemCount(id) : 0;
    }
    // An unknown id gives an any without a value, not one that wraps a null pointer, so
    // has_value() tells the two cases apart.
    std::any Row(uint32_t id) const override {
        auto row = ItemData::GetItemData(id);
        return row ? std::any(row) : std::any();
    }
};

}  // namespace

void InstallItemResSource() {
    UI::GameResUtil::SetSource(Game::EGameResType::ITEM, std::make_shared<ItemResSource>());
}

}  // namespace Zel::Item::Model
