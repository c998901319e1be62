#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "framework/Hook.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Hero::Model {
class HeroInfo;
struct SkillInfo;
}  // namespace Zel::Hero::Model
namespace Zel::Protocol {
class ItemInfo;
}

namespace Zel::Item::Model {
class ItemData;
}

namespace Zel::Hero::View {

// What the hero screens open or send through features above them (the formation, the ways of getting a
// resource, the hero list, the wings pop-up). Installed at start-up; a call without its link is logged and
// does nothing.
struct HeroScreenLinks {
    using Hero = std::shared_ptr<Model::HeroInfo>;
    // The formation change of the hero screen's list (both lists as they stand).
    ZEL_HOOK static thread_local std::function<void(const std::vector<uint32_t>& sortie,
                                                    const std::vector<uint32_t>& support)>
        changeFormation;
    // The ways of getting a resource, under a title.
    ZEL_HOOK static thread_local std::function<void(const Game::GameResData& res, const std::string& title)>
        openAccessWay;
    // The fate details of a hero.
    ZEL_HOOK static thread_local std::function<void(Hero hero)> openFateDetail;
    // The formation screen.
    ZEL_HOOK static thread_local std::function<void()> openArrangeMain;
    // The list of candidates for a formation place; `chosen` gets the two new id lists and the hero put in.
    using Chosen = std::function<void(const std::vector<uint32_t>& sortie,
                                      const std::vector<uint32_t>& support, Hero putIn)>;
    ZEL_HOOK static thread_local std::function<void(const std::vector<Hero>& candidates, uint32_t arrangeType,
                                                    int32_t index, Hero inPlace, Chosen chosen)>
        openHeroList;
    // The wings activation pop-up for a hero without wings; `done` shows the tab afterwards.
    ZEL_HOOK static thread_local std::function<void(Hero hero, int32_t tab,
                                                    std::function<void(int32_t)> done)>
        openWingsActivate;

    // The resource confirm dialog: one cost, a text, and what a confirm does.
    ZEL_HOOK static thread_local std::function<void(const Game::GameResData& cost, const std::string& content,
                                                    std::function<void()> confirmed)>
        openResConfirm;
    // The recipe of an item: element 0 the combining currency, then the materials (empty: it cannot be
    // made); nullopt when the item has no row.
    ZEL_HOOK static thread_local std::function<std::optional<std::vector<Game::GameResData>>(uint32_t itemId)>
        itemRecipe;

    // Combining one item from its recipe (count, operation 1), and the awakening shop's marks (operation 1
    // add, 2 remove).
    ZEL_HOOK static thread_local std::function<void(uint32_t itemId, uint32_t count, uint32_t operation)>
        compoundItem;
    ZEL_HOOK static thread_local std::function<std::vector<uint32_t>()> markedItems;
    ZEL_HOOK static thread_local std::function<void(uint32_t itemId, uint32_t operation)> markItem;
    // The event raised after the marks changed (none while the shop model is missing).
    ZEL_HOOK static thread_local std::function<Engine::Event<const std::vector<uint32_t>&>*()> marksChanged;

    // An item's config row (none for an id without one); the tips view of an item row beside an anchor, and
    // closing it.
    ZEL_HOOK static thread_local std::function<std::shared_ptr<const Item::Model::ItemData>(uint32_t itemId)>
        itemRow;
    ZEL_HOOK static thread_local std::function<Engine::SceneObject*(const Item::Model::ItemData& row,
                                                                    Engine::SceneObject* anchor)>
        openItemTips;
    ZEL_HOOK static thread_local std::function<void()> closeTips;

    // The illustration of a hero config row.
    ZEL_HOOK static thread_local std::function<void(uint32_t heroId)> openIllustration;
    // The hero the guide wants first in hero lists (0: none; no link: none).
    ZEL_HOOK static thread_local std::function<uint32_t()> guideHeroId;
    // The recycle screen on its hero rebirth part.
    ZEL_HOOK static thread_local std::function<void()> openRecycleRebirth;
    // The first-recharge pop-ups that apply to the player; true when one opened.
    ZEL_HOOK static thread_local std::function<bool()> openFirstRecharge;
    // The attribute sets that awakening items give at level 0, summed into `add` and `percent` (items without
    // a row add nothing).
    ZEL_HOOK static thread_local std::function<void(const std::vector<uint32_t>& itemIds,
                                                    Game::PropertyData& add, Game::PropertyData& percent)>
        awakeItemProperties;

    // Whether the item table makes the item a hero soul (false for an item without a row).
    ZEL_HOOK static thread_local std::function<bool(uint32_t itemId)> isHeroSoulItem;
    // The item model's events: a chip combined, items added, items removed (each null while there is no
    // item model).
    using ItemRecords = google::protobuf::RepeatedPtrField<Protocol::ItemInfo>;
    struct ItemEvents {
        Engine::Event<>* combineChip = nullptr;
        Engine::Event<const ItemRecords&>* addItem = nullptr;
        Engine::Event<const ItemRecords&>* removeItem = nullptr;
    };
    ZEL_HOOK static thread_local std::function<ItemEvents()> itemEvents;

    // Every link back to not installed (a test's clean-up).
    static void ResetAll();
    // The tips view of a skill beside the anchor, on the tips layer; the view's object (null when none
    // opened).
    ZEL_HOOK static thread_local std::function<Engine::SceneObject*(
        std::shared_ptr<const Model::SkillInfo> skill, Engine::SceneObject* anchor)>
        openSkillTip;

    // Each of these logs when its link is not installed.
    static void ChangeFormation(const std::vector<uint32_t>& sortie, const std::vector<uint32_t>& support);
    static void OpenAccessWay(const Game::GameResData& res, const std::string& title);
    static void OpenFateDetail(Hero hero);
    static void OpenArrangeMain();
    static void OpenHeroList(const std::vector<Hero>& candidates, uint32_t arrangeType, int32_t index,
                             Hero inPlace, Chosen chosen);
    static void OpenWingsActivate(Hero hero, int32_t tab, std::function<void(int32_t)> done);
    static void OpenResConfirm(const Game::GameResData& cost, const std::string& content,
                               std::function<void()> confirmed);
    static void CompoundItem(uint32_t itemId, uint32_t count, uint32_t operation);
    static std::vector<uint32_t> MarkedItems();
    static void MarkItem(uint32_t itemId, uint32_t operation);
    // Whether the item is marked (not, while nothing reads the marks); and a mark that flips it.
    static bool IsMarked(uint32_t itemId);
    static void ToggleMark(uint32_t itemId);
    static std::shared_ptr<const Item::Model::ItemData> ItemRow(uint32_t itemId);
    // The tips view opened (none when it could not open).
    static Engine::SceneObject* OpenItemTips(const Item::Model::ItemData& row, Engine::SceneObject* anchor);
    static void CloseTips();
    static void OpenIllustration(uint32_t heroId);
    static void OpenRecycleRebirth();
    // False (nothing opened) without the link.
    static bool OpenFirstRecharge();
    // False (nothing summed) without the link.
    static bool AwakeItemProperties(const std::vector<uint32_t>& itemIds, Game::PropertyData& add,
                                    Game::PropertyData& percent);
    static Engine::SceneObject* OpenSkillTip(std::shared_ptr<const Model::SkillInfo> skill,
                                             Engine::SceneObject* anchor);
    // Without the link no item is a hero soul.
    static bool IsHeroSoulItem(uint32_t itemId);
    // Without the link (or the item model) every event is null.
    static ItemEvents ItemModelEvents();
    // Calls `changed` for `owner` after items were added to or removed from the bag, until
    // StopFollowingItems with the same owner.
    static void FollowItems(const void* owner, std::function<void()> changed);
    // The same with a handler of its own for each of the two events.
    static void FollowItems(const void* owner, std::function<void()> added, std::function<void()> removed);
    static void StopFollowingItems(const void* owner);
    // Without the link every item counts as having no row.
    static std::optional<std::vector<Game::GameResData>> ItemRecipe(uint32_t itemId);
};

}  // namespace Zel::Hero::View
