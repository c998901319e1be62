/*
 * Keeps the player's stacks in one map by item id and applies server records to it. Each update
 * first changes the map and the bag's chip tabs, then raises its event, then marks the reminders
 * as changed, so listeners see the finished state. The initial load skips the bag and the event.
 * The queries read data without a null check, which works because both ways into the map turn away
 * stacks without a config row. Stacks are handed out as shared pointers, so a later count change
 * shows in lists already given out.
 */
#include "items/model/ItemProxy.h"

#include "engine/Random.h"
#include "engine/SafeSort.h"
#include "framework/lang/Format.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/bag/BagNewProxy.h"
#include "items/itembag/ItemBagView.h"
#include "items/model/ItemUtil.h"
#include "items/rewards/GetAwardController.h"
#include "platform/SdkBase.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"

namespace Zel::Item::Model {

using GameBase::MDebug;

// One instance per thread; code on another thread sees null here.
thread_local ItemProxy* ItemProxy::instance = nullptr;

namespace {
constexpr const char* kUseItemEvent = " EventId=EVENT_NAME_USE_ITEM|ItemId={0}|Amount={1}";

void SortByItemOrder(std::vector<ItemProxy::Stack>& list) {
    Engine::SafeSort(list, [](const ItemProxy::Stack& a, const ItemProxy::Stack& b) {
        return ItemUtil::CompareItemInfo(a.get(), b.get()) < 0;
    });
}

// Reports one stack's change to both fragment tabs of the bag (each keeps only what it shows).
template <class F>
void ForChipTabs(F&& report) {
    // Without a bag proxy there is nothing to refresh, and the callback is not run.
    if (auto* bag = BagNew::Model::BagNewProxy::Instance())
        for (Game::EBagNewTabType tab : {Game::EBagNewTabType::Equip_Chip, Game::EBagNewTabType::Hero_Chip})
            report(*bag, tab);
}

bool OwnsHero(uint32_t heroId) {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    // With no hero list every hero counts as not owned, so a soul stack that can combine still
    // raises its reminder.
    if (!heroes)
        return false;
    for (const auto& hero : heroes->GetHeroesList())
        if (hero && hero->data && hero->data->id == heroId)
            return true;
    return false;
}
}  // namespace

void ItemProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ItemProxy must be singleton.");
    auto& feed = UI::ReminderFeed::Get();
    // The callbacks look instance up on each call instead of capturing this, so they answer 0 once
    // the singleton is gone.
    feed.Provide(REMINDER_HAS_CONSUME_ITEM, [] { return instance && instance->HasConsumeItem() ? 1 : 0; });
    feed.Provide(REMINDER_HAS_HERO_SOUL_CAN_COMBINE,
                 [] { return instance && instance->HasHeroSoulCanCombine() ? 1 : 0; });
    feed.Provide(REMINDER_CHIP_PAGE_CONSUME,
                 [] { return instance && instance->HasChipCanCombineByPage(1) ? 1 : 0; });
    feed.Provide(REMINDER_CHIP_PAGE_EQUIP,
                 [] { return instance && instance->HasChipCanCombineByPage(4) ? 1 : 0; });
    feed.Provide(REMINDER_DIAMOND_ITEM_COUNT,
                 [] { return instance ? instance->GetItemCount(ItemData::JINZUAN_ID) : 0; });
}

void ItemProxy::OnDestroy() {
    // Only the registered instance withdraws the reminders; a second component being destroyed
    // must not remove those of the live one. The test stands before ReleaseSingleton because it
    // needs instance as it was.
    if (instance == this) {
        auto& feed = UI::ReminderFeed::Get();
        for (const std::string* name :
             {&REMINDER_HAS_CONSUME_ITEM, &REMINDER_HAS_HERO_SOUL_CAN_COMBINE, &REMINDER_CHIP_PAGE_CONSUME,
              &REMINDER_CHIP_PAGE_EQUIP, &REMINDER_DIAMOND_ITEM_COUNT})
            feed.Withdraw(*name);
    }
    Engine::ReleaseSingleton(instance, this);
}

// The names must match those given in Awake; one left out here would not be announced after an
// update.
void ItemProxy::ReminderChanged() const {
    auto& feed = UI::ReminderFeed::Get();
    for (const std::string* name :
         {&REMINDER_HAS_CONSUME_ITEM, &REMINDER_HAS_HERO_SOUL_CAN_COMBINE, &REMINDER_CHIP_PAGE_CONSUME,
          &REMINDER_CHIP_PAGE_EQUIP, &REMINDER_DIAMOND_ITEM_COUNT})
        feed.Changed(*name);
}

// --- queries

ItemProxy::Stack ItemProxy::GetItemInfo(uint32_t itemId) const {
    // An unknown id gives null, which GetItemCount turns into 0.
    auto it = m_dictItemInfo.find(itemId);
    return it == m_dictItemInfo.end() ? nullptr : it->second;
}

uint32_t ItemProxy::GetItemCount(uint32_t itemId) const {
    Stack stack = GetItemInfo(itemId);
    return stack ? stack->m_uiCount : 0;
}

std::vector<ItemProxy::Stack> ItemProxy::GetItemInfoList() const {
    std::vector<Stack> list;
    list.reserve(m_dictItemInfo.size());
    for (const auto& [id, stack] : m_dictItemInfo) list.push_back(stack);
    SortByItemOrder(list);
    return list;
}

std::vector<ItemProxy::Stack> ItemProxy::GetItemInfoListWithSorting(uint32_t pageSignValue,
                                                                    bool defaultSorting) const {
    std::vector<Stack> list;
    for (const auto& [id, stack] : m_dictItemInfo) {
        // The remainder keeps the shift below 32, the width of the mask. A mask of 18 has bits 1
        // and 4 set and so picks pages 1 and 4; page 33 would share the bit of page 1.
        const uint32_t page = static_cast<uint32_t>(stack->data->pageSign) % 32;
        if ((pageSignValue >> page) & 1u)
            list.push_back(stack);
    }
    // Unsorted results stay in the order in which the map received the stacks.
    if (defaultSorting)
        SortByItemOrder(list);
    return list;
}

bool ItemProxy::HasChipCanCombineByPage(int32_t pageId) const {
    for (const auto& [id, stack] : m_dictItemInfo) {
        const ItemData& row = *stack->data;
        if (row.itemType == Game::EItemType::Chip && static_cast<int32_t>(row.pageSign) == pageId &&
            stack->m_uiCount >= row.pointComItemVal)
            return true;
    }
    return false;
}

bool ItemProxy::HasHeroSoulCanCombine() const {
    for (const auto& [id, stack] : m_dictItemInfo) {
        const ItemData& row = *stack->data;
        if (row.itemType != Game::EItemType::HeroSoul || stack->m_uiCount < row.pointComItemVal)
            continue;
        const Game::GameResData* target = row.FirstCombineTarget();
        // A row without a combine target is passed over, and the search goes on to the next stack.
        if (target && !OwnsHero(target->subId))
            return true;
    }
    return false;
}

bool ItemProxy::HasConsumeItem() const {
    for (const auto& [id, stack] : m_dictItemInfo)
        if (stack->data->itemType == Game::EItemType::Consumable && stack->m_uiCount > 0)
            return true;
    return false;
}

Game::GameResData ItemProxy::ConvertToGameResData(const Protocol::ItemInfo& record) {
    return {Game::EGameResType::ITEM, record.templateid(), record.totalnum()};
}

// --- updates

void ItemProxy::InitAllItems(const std::vector<ItemInfo>& items) {
    m_dictItemInfo.clear();
    for (const ItemInfo& item : items) {
        // This check, with the one in AddItem, keeps the rule that a stored stack has a row.
        if (!item.data) {
            MDebug::LogWarning("item list: an item without a config/item row is skipped");
            continue;
        }
        if (m_dictItemInfo.contains(item.data->itemId))
            continue;  // the first record of an id wins
        // Stores a copy, so later changes to the caller's list do not reach the map.
        m_dictItemInfo.emplace(item.data->itemId, std::make_shared<ItemInfo>(item));
    }
    ReminderChanged();
}

void ItemProxy::AddItem(const Records& records) {
    for (const Protocol::ItemInfo& record : records) {
        Stack stack = GetItemInfo(record.templateid());
        if (stack) {
            // The total replaces the count: 5 held and a record of 8 give 8, not 13. Changing the
            // stack in place keeps pointers held elsewhere up to date.
            stack->m_uiCount = record.totalnum();
            ForChipTabs([&](BagNew::Model::BagNewProxy& bag, Game::EBagNewTabType tab) {
                bag.RefreshItem(tab, stack);
            });
        } else {
            auto added = std::make_shared<ItemInfo>(record.templateid(), record.totalnum());
            // A stack without a row could answer nothing about its kind, page or quality.
            if (!added->data) {
                MDebug::LogWarning("added item " + std::to_string(record.templateid()) +
                                   " has no config/item row; skipped");
                continue;
            }
            m_dictItemInfo.emplace(record.templateid(), added);
            stack = added;
            ForChipTabs(
                [&](BagNew::Model::BagNewProxy& bag, Game::EBagNewTabType tab) { bag.AddItem(tab, stack); });
        }
    }
    // Raised once for the whole batch after all records are applied. Handlers get the records as
    // they came, including those skipped for want of a row.
    Event_AddItemHandler.Invoke(records);
    ReminderChanged();
}

// A record carries what is left, not what was taken. With 10 held and a total of 7, 3 are reported
// as used and the stack stays with 7; a total of 0 removes it.
void ItemProxy::RemoveItem(const Records& records) {
    for (const Protocol::ItemInfo& record : records) {
        // This shared pointer keeps the stack alive after the erase below, so the bag can still be
        // told which one went.
        Stack stack = GetItemInfo(record.templateid());
        if (!stack)
            continue;
        // Read before the count is overwritten, since the used amount is the difference between
        // the two.
        const uint32_t before = stack->m_uiCount;
        stack->m_uiCount = record.totalnum();
        // A total above the held count used nothing; it must not wrap into a huge amount.
        const uint32_t used = before > record.totalnum() ? before - record.totalnum() : 0;
        if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
            sdk->TraditionalCallSdk("Default", "ReportQuilloPlayEvent",
                                    Zel::Format(kUseItemEvent, record.templateid(), used));
        if (record.totalnum() == 0) {
            m_dictItemInfo.erase(record.templateid());
            ForChipTabs([&](BagNew::Model::BagNewProxy& bag, Game::EBagNewTabType tab) {
                bag.RemoveItem(tab, stack);
            });
        } else {
            ForChipTabs([&](BagNew::Model::BagNewProxy& bag, Game::EBagNewTabType tab) {
                bag.RefreshItem(tab, stack);
            });
        }
    }
    Event_RemoveItemHandler.Invoke(records);
    ReminderChanged();
}

// Announces the compound rewards and hands them to the pop-up. It does not touch the stacks or
// their counts, and it returns true even when there is no pop-up.
bool ItemProxy::CompoundItem(const Sources& newItemList) {
    Event_CompoundItemHandler.Invoke(UI::GameResUtil::ParseGameResDataList(&newItemList));
    if (auto* award = Rewards::GetAwardController::Instance())
        award->SetAwardList(UI::GameResUtil::ParseGameResDataList(&newItemList));
    else
        MDebug::LogWarning("compound rewards without the reward pop-up");
    return true;
}

// Shuffles by drawing a random entry from left until none remain, so each reward appears exactly
// once. An empty source gives an empty order.
std::vector<View::sReward> ItemProxy::ShowHeroView(const Sources& clientSource) {
    std::vector<View::sReward> left;
    for (const Protocol::ClientSource& s : clientSource) {
        const auto type = static_cast<Game::EGameResType>(s.sourcetype());
        left.push_back({type, s.sourceid(), s.sourcenum(), type == Game::EGameResType::HERO});
    }
    // Setting randomSource lets a caller control the draw order.
    Engine::RandomSource& random = randomSource ? *randomSource : Engine::Random::Engine();
    std::vector<View::sReward> order;
    while (!left.empty()) {
        // The upper bound has to be exclusive: with three left, the valid picks are 0, 1 and 2.
        const int pick = random.Range(0, static_cast<int>(left.size()));
        order.push_back(left[static_cast<size_t>(pick)]);
        left.erase(left.begin() + pick);
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The view is looked up only if the UI manager exists. Without either, the order is still
    // returned and a warning is logged.
    if (auto* bag = ui ? ui->Get<View::ItemBagView>(ITEM_BAG_VIEW) : nullptr)
        bag->InstantiateObject(order);
    else
        MDebug::LogWarning("hero-orders rewards without the item bag view; not shown");
    return order;
}

}  // namespace Zel::Item::Model
