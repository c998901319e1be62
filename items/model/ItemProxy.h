#pragma once

#include <google/protobuf/repeated_ptr_field.h>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "items/itembag/sReward.h"
#include "items/model/ItemInfo.h"
#include "ui/reminder/ReminderNames.h"

namespace Engine {
class RandomSource;
}
namespace Zel::Protocol {
class ItemInfo;
class ClientSource;
}  // namespace Zel::Protocol

namespace Zel::Item::Model {

// The player's item stacks as the game server reports them (at most one per item id), the queries views and
// features ask of them, and the events that tell them about changes. Totals in server records are the new
// absolute counts. A singleton component of the start scene.
class ItemProxy final : public Engine::Component {
    ZEL_COMPONENT(ItemProxy)

public:
    using Records = google::protobuf::RepeatedPtrField<Protocol::ItemInfo>;
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;
    using Stack = std::shared_ptr<ItemInfo>;
    using AddItemHandler = Engine::Event<const Records&>;
    using RemoveItemHandler = Engine::Event<const Records&>;
    using SaleItemHandler = Engine::Event<uint32_t>;
    using CombineChipHandler = Engine::Event<>;

    static constexpr const char* ITEM_BAG_VIEW = "ui/itembag/item_bag_view";
    // The red-dot queries the main screen reads.
    static inline const std::string REMINDER_HAS_CONSUME_ITEM = UI::Reminder::ItemProxy::HasConsumeItem;
    static inline const std::string REMINDER_HAS_HERO_SOUL_CAN_COMBINE =
        UI::Reminder::ItemProxy::HasHeroSoulCanCombine;
    static inline const std::string REMINDER_CHIP_PAGE_CONSUME =
        UI::Reminder::ItemProxy::HasChipCanCombineByPage(1);
    static inline const std::string REMINDER_CHIP_PAGE_EQUIP =
        UI::Reminder::ItemProxy::HasChipCanCombineByPage(4);
    static inline const std::string REMINDER_DIAMOND_ITEM_COUNT =
        UI::Reminder::ItemProxy::GetItemCount(125021510);

    static thread_local ItemProxy* instance;
    static ItemProxy* Instance() { return instance; }

    AddItemHandler Event_AddItemHandler;
    RemoveItemHandler Event_RemoveItemHandler;
    SaleItemHandler Event_SaleItemHandler;
    CombineChipHandler Event_CombineChipHandler;
    Engine::Event<const std::vector<Game::GameResData>&> Event_CompoundItemHandler;
    // The source of the reveal's random order; the engine's source when null.
    Engine::RandomSource* randomSource = nullptr;

    // --- queries
    Stack GetItemInfo(uint32_t itemId) const;
    uint32_t GetItemCount(uint32_t itemId) const;
    // All stacks by CompareItemInfo.
    std::vector<Stack> GetItemInfoList() const;
    std::vector<Stack> GetItemInfoList(uint32_t pageSignValue) const {
        return GetItemInfoListWithSorting(pageSignValue, true);
    }
    // The stacks whose page bit (pageSign mod 32) is set in the mask, sorted by CompareItemInfo when asked.
    std::vector<Stack> GetItemInfoListWithSorting(uint32_t pageSignValue, bool defaultSorting) const;
    bool HasChipCanCombineByPage(int32_t pageId) const;
    // Soul stones enough to combine into a hero the player does not own yet.
    bool HasHeroSoulCanCombine() const;
    bool HasConsumeItem() const;
    size_t Count() const { return m_dictItemInfo.size(); }
    static Game::GameResData ConvertToGameResData(const Protocol::ItemInfo& record);

    // --- updates
    // Replaces every stack; records without a config row and repeated ids are skipped. Raises no event.
    void InitAllItems(const std::vector<ItemInfo>& items);
    void AddItem(const Records& records);
    void RemoveItem(const Records& records);
    void SaleItemResult(uint32_t result) { Event_SaleItemHandler.Invoke(result); }
    void CombineChipResult() { Event_CombineChipHandler.Invoke(); }
    bool CompoundItem(const Sources& newItemList);
    // The reveal of a hero-orders item's rewards, in a random order, by the open item bag view; returns that
    // order.
    std::vector<View::sReward> ShowHeroView(const Sources& clientSource);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReminderChanged() const;

    tsl::ordered_map<uint32_t, Stack> m_dictItemInfo;
};

}  // namespace Zel::Item::Model
