/*
 * Holds the stateless rules for item stacks: testing and describing use restrictions, ordering
 * lists, parsing drop places and converting stacks for other screens. The restriction functions
 * share RestrictText for wording and Passes for the verdict, while the three comparisons share
 * LeadingKeys and then add keys of their own. A negative comparison result puts the first argument
 * ahead. The one piece of shared state is the per-thread reader of the forced item, which
 * LeadingKeys queries on each comparison.
 */
#include "items/model/ItemUtil.h"

#include <optional>

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "items/model/ItemInfo.h"
#include "ui/Alert.h"

namespace Zel::Item {

using Model::DropData;
using Model::ItemData;
using Model::ItemInfo;

using Game::EItemUseRestrict;
using GameBase::MDebug;
using GameBase::Language::Language;

// Being thread_local, a reader set on one thread is not seen on another, where SpeicificItemID()
// returns 0 and no item is forced.
thread_local std::function<uint32_t()> ItemUtil::speicificItemIdReader;

namespace {
// Without a GameProxy the value is 0, so a level or VIP restriction of 1 or more then fails.
uint32_t PlayerRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

uint64_t PlayerEffect() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
}

// The text of one tested kind; none for the kinds the item code does not test.
std::optional<std::string> RestrictText(EItemUseRestrict kind, uint32_t value) {
    switch (kind) {
        case EItemUseRestrict::Level:
            return Language::GetLanguageById(ItemUtil::WordLevel, value);
        case EItemUseRestrict::FightingCapacity:
            return Language::GetLanguageById(ItemUtil::WordFightingCapacity, value);
        case EItemUseRestrict::VIP:
            return Language::GetLanguageById(ItemUtil::WordVip, value);
        case EItemUseRestrict::Genders:
            // The gender word is looked up first and then inserted into the sentence. Value 1
            // selects the male word and every other value the female one.
            return Language::GetLanguageById(
                ItemUtil::WordGender,
                Language::GetLanguageById(value == 1 ? ItemUtil::WordMale : ItemUtil::WordFemale));
        default:
            return std::nullopt;
    }
}

// Keep these cases in step with RestrictText: CheckItemRestric skips a kind that has no text
// before it gets here, so a case added only to this switch would not be applied.
bool Passes(EItemUseRestrict kind, uint32_t value) {
    switch (kind) {
        case EItemUseRestrict::Level:
            return PlayerRes(Game::EBaseResType::Level) >= value;
        case EItemUseRestrict::FightingCapacity:
            return PlayerEffect() >= value;
        case EItemUseRestrict::VIP:
            return PlayerRes(Game::EBaseResType::VipLevel) >= value;
        case EItemUseRestrict::Genders:
            return PlayerRes(Game::EBaseResType::PlayerGender) == value;
        default:
            return true;
    }
}

// The keys every ordering begins with: the forced item, then absent entries first. Nullopt when they tie.
std::optional<int32_t> LeadingKeys(const ItemInfo* a, const ItemInfo* b) {
    // The forced item outranks even the null entries below. With 7 forced, a of id 7 against b of
    // id 3 gives -1, and so does a of id 7 against a null b.
    if (const uint32_t forced = ItemUtil::SpeicificItemID(); forced != 0) {
        if (b && b->GetItemId() == forced)
            return 1;
        if (a && a->GetItemId() == forced)
            return -1;
    }
    if (!a && !b)
        return 0;
    if (!b)
        return 1;
    if (!a)
        return -1;
    // From here on both pointers are known to be non-null, which lets the callers dereference them
    // unchecked once they get nullopt.
    return std::nullopt;
}

// Compares instead of subtracting, so unsigned values cannot wrap: Order(2u, 5u) is -1, where 2u -
// 5u would be a huge positive number.
template <class T>
int32_t Order(T x, T y) {
    return x < y ? -1 : (y < x ? 1 : 0);
}
}  // namespace

void ItemUtil::CheckItemRestric(const ItemData::RestrictDic* restrictDic, bool& isUse,
                                std::string& restricContent) {
    isUse = true;
    restricContent.clear();
    if (!restrictDic)
        return;
    for (const auto& [kind, value] : *restrictDic) {
        std::optional<std::string> text = RestrictText(kind, value);
        if (!text)
            continue;
        // The text goes in before the test, so a failing restriction's wording is the last one in
        // the result. If Level passes and VIP then fails, both texts are present and later entries
        // are not read. Text also remains when everything passes, so callers must judge by isUse
        // and not by an empty string.
        restricContent += *text;
        if (!Passes(kind, value)) {
            isUse = false;
            return;
        }
    }
}

void ItemUtil::CheckItemRestric(const ItemData& itemData, bool& isUse, std::string& restricContent) {
    // Both outputs are set here because an item that is not Consumable never reaches the other
    // overload.
    isUse = true;
    restricContent.clear();
    if (itemData.itemType == Game::EItemType::Consumable)
        CheckItemRestric(&itemData.restrictDic, isUse, restricContent);
}

std::string ItemUtil::GetItemRestric(const ItemData& itemData) {
    // Returning early on an empty dictionary keeps the closing word from appearing with no
    // restriction before it.
    if (itemData.itemType != Game::EItemType::Consumable || itemData.restrictDic.empty())
        return {};
    std::string text;
    for (const auto& [kind, value] : itemData.restrictDic)
        if (std::optional<std::string> entry = RestrictText(kind, value))
            text += *entry + ",";
    return text + Language::GetLanguageById(WordRestrictEnd);
}

int32_t ItemUtil::CompareItemInfo(const ItemInfo* a, const ItemInfo* b) {
    if (auto lead = LeadingKeys(a, b))
        return *lead;
    return Order(a->GetItemId(), b->GetItemId());
}

int32_t ItemUtil::CompareItemInfoInNewBag(const ItemInfo* a, const ItemInfo* b, bool showNotOwned) {
    if (auto lead = LeadingKeys(a, b))
        return *lead;
    // Two stacks on the same side of this test, both held or both at 0, fall through to the keys
    // below.
    if (showNotOwned) {
        const bool aHeld = a->m_uiCount > 0, bHeld = b->m_uiCount > 0;
        if (aHeld != bHeld)
            return aHeld ? 1 : -1;
    }
    if (a->CanCombine() != b->CanCombine())
        return a->CanCombine() ? -1 : 1;
    // Swapped arguments make the order descending: quality 5 for a and 3 for b calls Order(3, 5),
    // which is -1 and puts a first. The count below works the same way.
    if (int32_t q = Order(b->GetItemQuality(), a->GetItemQuality()))
        return q;
    if (int32_t c = Order(b->m_uiCount, a->m_uiCount))
        return c;
    return Order(a->GetItemId(), b->GetItemId());
}

int32_t ItemUtil::CompareItemInfoInNewBagOnSell(const ItemInfo* a, const ItemInfo* b) {
    if (auto lead = LeadingKeys(a, b))
        return *lead;
    // Here the arguments are not swapped, so low quality and small counts come first, the reverse
    // of the bag's normal order.
    if (int32_t q = Order(a->GetItemQuality(), b->GetItemQuality()))
        return q;
    if (int32_t c = Order(a->m_uiCount, b->m_uiCount))
        return c;
    return Order(a->GetItemId(), b->GetItemId());
}

std::vector<DropData> ItemUtil::ParseGameResData(std::string_view value) {
    std::vector<DropData> out;
    // "1:205;x;3:40" yields two drops, (1, 205) and (3, 40), and one warning for "x". Parts after
    // the second are ignored, so "1:205:9" reads like "1:205".
    for (std::string_view entry : Game::CSVCells::Split(value, ";")) {
        std::vector<std::string_view> parts = Game::CSVCells::Split(entry, ":");
        std::optional<int32_t> type =
            parts.size() >= 2 ? Game::CSVCells::TryParse<int32_t>(parts[0]) : std::nullopt;
        std::optional<uint32_t> sub =
            parts.size() >= 2 ? Game::CSVCells::TryParse<uint32_t>(parts[1]) : std::nullopt;
        if (!type || !sub) {
            MDebug::LogWarning("drop place \"" + std::string(entry) + "\" wants type:id; skipped");
            continue;
        }
        out.push_back({static_cast<Game::EDropType>(*type), *sub});
    }
    return out;
}

std::vector<Game::GameResData> ItemUtil::GetGameResDataList(const std::vector<const ItemInfo*>& itemList) {
    std::vector<Game::GameResData> out;
    // Null entries are dropped, so the result may be shorter than the input and its indexes need
    // not match.
    for (const ItemInfo* item : itemList)
        if (item)
            out.emplace_back(Game::EGameResType::ITEM, item->GetItemId(), item->m_uiCount);
    return out;
}

Game::RecycleResData ItemUtil::GetRecycleResData(const ItemInfo& item) {
    Game::RecycleResData res(Game::EGameResType::ITEM, item.GetItemId(), item.m_uiCount);
    // The guid repeats the item id, so a recycle entry made from a stack is identified by its
    // item.
    res.guid = item.GetItemId();
    return res;
}

std::vector<Game::RecycleResData> ItemUtil::GetRecycleResDataList(
    const std::vector<const ItemInfo*>& itemList) {
    std::vector<Game::RecycleResData> out;
    for (const ItemInfo* item : itemList)
        if (item)
            out.push_back(GetRecycleResData(*item));
    return out;
}

bool ItemUtil::CanSaleStack(const ItemInfo* item, uint32_t shortWordId) {
    if (!item || !item->data)
        return false;
    // The limit is inclusive: with pointComItemVal 10, a count of 9 shows the message and 10
    // passes. The null cases above refuse silently.
    if (item->m_uiCount < item->data->pointComItemVal) {
        UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(shortWordId));
        return false;
    }
    return true;
}

}  // namespace Zel::Item
