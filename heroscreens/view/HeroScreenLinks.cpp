/*
 * Keeps replaceable functions for what the hero screens need from other features, with static
 * wrappers in front of most of them. A wrapper tests its function, calls it when present, and
 * otherwise usually logs through Missing and returns a neutral value such as false, null or an
 * empty list. The functions are thread_local and start empty, so a link installed on one thread is
 * not there on another. FollowItems and StopFollowingItems build on the events that itemEvents
 * hands out.
 */
#include "heroscreens/view/HeroScreenLinks.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "hero/model/SkillInfo.h"

namespace Zel::Hero::View {

thread_local std::function<void(const std::vector<uint32_t>&, const std::vector<uint32_t>&)>
    HeroScreenLinks::changeFormation;
thread_local std::function<void(const Game::GameResData&, const std::string&)> HeroScreenLinks::openAccessWay;
thread_local std::function<void(HeroScreenLinks::Hero)> HeroScreenLinks::openFateDetail;
thread_local std::function<void()> HeroScreenLinks::openArrangeMain;
thread_local std::function<void(const std::vector<HeroScreenLinks::Hero>&, uint32_t, int32_t,
                                HeroScreenLinks::Hero, HeroScreenLinks::Chosen)>
    HeroScreenLinks::openHeroList;
thread_local std::function<void(HeroScreenLinks::Hero, int32_t, std::function<void(int32_t)>)>
    HeroScreenLinks::openWingsActivate;
thread_local std::function<void(const Game::GameResData&, const std::string&, std::function<void()>)>
    HeroScreenLinks::openResConfirm;
thread_local std::function<std::optional<std::vector<Game::GameResData>>(uint32_t)>
    HeroScreenLinks::itemRecipe;
thread_local std::function<void(uint32_t, uint32_t, uint32_t)> HeroScreenLinks::compoundItem;
thread_local std::function<std::vector<uint32_t>()> HeroScreenLinks::markedItems;
thread_local std::function<void(uint32_t, uint32_t)> HeroScreenLinks::markItem;
// No wrapper guards this link, so a caller must test the function before the call and then the
// returned pointer, which can be null too.
thread_local std::function<Engine::Event<const std::vector<uint32_t>&>*()> HeroScreenLinks::marksChanged;
thread_local std::function<std::shared_ptr<const Item::Model::ItemData>(uint32_t)> HeroScreenLinks::itemRow;
thread_local std::function<Engine::SceneObject*(const Item::Model::ItemData&, Engine::SceneObject*)>
    HeroScreenLinks::openItemTips;
thread_local std::function<void()> HeroScreenLinks::closeTips;
// Also without a wrapper: calling it while empty throws std::bad_function_call, so test it first.
thread_local std::function<uint32_t()> HeroScreenLinks::guideHeroId;
thread_local std::function<void(uint32_t)> HeroScreenLinks::openIllustration;
thread_local std::function<void()> HeroScreenLinks::openRecycleRebirth;
thread_local std::function<bool()> HeroScreenLinks::openFirstRecharge;
thread_local std::function<void(const std::vector<uint32_t>&, Game::PropertyData&, Game::PropertyData&)>
    HeroScreenLinks::awakeItemProperties;
thread_local std::function<Engine::SceneObject*(std::shared_ptr<const Model::SkillInfo>,
                                                Engine::SceneObject*)>
    HeroScreenLinks::openSkillTip;
thread_local std::function<bool(uint32_t)> HeroScreenLinks::isHeroSoulItem;
thread_local std::function<HeroScreenLinks::ItemEvents()> HeroScreenLinks::itemEvents;

namespace {
// Completes a sentence, so `what` starts with a bare verb: "open the hero list" logs "hero
// screens: did not open the hero list". Being void, it can be returned directly from the void
// wrappers.
void Missing(const char* what) {
    GameBase::MDebug::LogWarning(std::string("hero screens: did not ") + what);
}
}  // namespace

// Clears the links of the calling thread only. Handlers already added to the item events stay
// there, and StopFollowingItems cannot reach them once itemEvents is empty, so owners have to stop
// following first. A new link needs its own line here.
void HeroScreenLinks::ResetAll() {
    changeFormation = nullptr;
    openAccessWay = nullptr;
    openFateDetail = nullptr;
    openArrangeMain = nullptr;
    openHeroList = nullptr;
    openWingsActivate = nullptr;
    openResConfirm = nullptr;
    itemRecipe = nullptr;
    compoundItem = nullptr;
    markedItems = nullptr;
    markItem = nullptr;
    marksChanged = nullptr;
    itemRow = nullptr;
    openItemTips = nullptr;
    closeTips = nullptr;
    openIllustration = nullptr;
    guideHeroId = nullptr;
    openSkillTip = nullptr;
    openRecycleRebirth = nullptr;
    openFirstRecharge = nullptr;
    awakeItemProperties = nullptr;
    isHeroSoulItem = nullptr;
    itemEvents = nullptr;
}

void HeroScreenLinks::OpenRecycleRebirth() {
    if (!openRecycleRebirth)
        return Missing("open the hero rebirth");
    openRecycleRebirth();
}

// False means either no link or a link that opened nothing; only the first case is logged here.
bool HeroScreenLinks::OpenFirstRecharge() {
    if (!openFirstRecharge) {
        Missing("offer a first recharge");
        return false;
    }
    return openFirstRecharge();
}

bool HeroScreenLinks::AwakeItemProperties(const std::vector<uint32_t>& itemIds, Game::PropertyData& add,
                                          Game::PropertyData& percent) {
    if (!awakeItemProperties) {
        Missing("read the awakening items' attributes");
        return false;
    }
    // True tells only that the link ran; the sums may still be unchanged when no item has a row.
    // When the link is missing, `add` and `percent` are not touched.
    awakeItemProperties(itemIds, add, percent);
    return true;
}

void HeroScreenLinks::ChangeFormation(const std::vector<uint32_t>& sortie,
                                      const std::vector<uint32_t>& support) {
    if (!changeFormation)
        return Missing("change the formation");
    changeFormation(sortie, support);
}

void HeroScreenLinks::OpenAccessWay(const Game::GameResData& res, const std::string& title) {
    if (!openAccessWay)
        return Missing("show the ways of getting a resource");
    openAccessWay(res, title);
}

void HeroScreenLinks::OpenFateDetail(Hero hero) {
    if (!openFateDetail)
        return Missing("show the fate details");
    openFateDetail(std::move(hero));
}

void HeroScreenLinks::OpenArrangeMain() {
    if (!openArrangeMain)
        return Missing("open the formation screen");
    openArrangeMain();
}

// The hero and the callback are moved on, while the candidates go by reference: a link that needs
// the list after this call must take its own copy.
void HeroScreenLinks::OpenHeroList(const std::vector<Hero>& candidates, uint32_t arrangeType, int32_t index,
                                   Hero inPlace, Chosen chosen) {
    if (!openHeroList)
        return Missing("open the hero list");
    openHeroList(candidates, arrangeType, index, std::move(inPlace), std::move(chosen));
}

// `done` may be empty, as it is when HeroScreenWindows calls this, so the link has to test it
// before use.
void HeroScreenLinks::OpenWingsActivate(Hero hero, int32_t tab, std::function<void(int32_t)> done) {
    if (!openWingsActivate)
        return Missing("open the wings activation");
    openWingsActivate(std::move(hero), tab, std::move(done));
}

void HeroScreenLinks::OpenResConfirm(const Game::GameResData& cost, const std::string& content,
                                     std::function<void()> confirmed) {
    if (!openResConfirm)
        return Missing("ask for a resource confirm");
    openResConfirm(cost, content, std::move(confirmed));
}

bool HeroScreenLinks::IsHeroSoulItem(uint32_t itemId) {
    if (!isHeroSoulItem) {
        Missing("read an item's type");
        return false;
    }
    return isHeroSoulItem(itemId);
}

// Without the link the result holds only null pointers, so callers test each event before using
// it.
HeroScreenLinks::ItemEvents HeroScreenLinks::ItemModelEvents() {
    if (!itemEvents) {
        Missing("follow the item model");
        return {};
    }
    return itemEvents();
}

// Both events get a copy of the same handler, so an action that raises both calls it twice.
void HeroScreenLinks::FollowItems(const void* owner, std::function<void()> changed) {
    FollowItems(owner, changed, changed);
}

void HeroScreenLinks::FollowItems(const void* owner, std::function<void()> added,
                                  std::function<void()> removed) {
    // The events are looked up once. One that is null now is skipped and not tried again, so an
    // owner that follows before the item model exists hears nothing until it follows anew.
    const ItemEvents events = ItemModelEvents();
    auto follow = [owner](Engine::Event<const ItemRecords&>* event, std::function<void()> handler) {
        if (event)
            event->Add(owner, [handler = std::move(handler)](const ItemRecords&) {
                // An empty handler is allowed and simply ignores its event. The item records are
                // not passed on, so a handler has to read the current state itself.
                if (handler)
                    handler();
            });
    };
    follow(events.addItem, std::move(added));
    follow(events.removeItem, std::move(removed));
}

void HeroScreenLinks::StopFollowingItems(const void* owner) {
    // Tests the link itself instead of going through ItemModelEvents, so a clean-up without links
    // writes no warning.
    if (!itemEvents)
        return;
    const ItemEvents events = itemEvents();
    // Remove is repeated until it reports nothing more to take out, so an owner that followed
    // several times leaves no handler behind.
    for (Engine::Event<const ItemRecords&>* event : {events.addItem, events.removeItem})
        if (event)
            while (event->Remove(owner)) {
            }
}

std::optional<std::vector<Game::GameResData>> HeroScreenLinks::ItemRecipe(uint32_t itemId) {
    // A missing link gives the same nullopt as an item without a row; only the log tells them
    // apart. An empty list is a different answer, so callers check for nullopt first.
    if (!itemRecipe) {
        Missing("read an item's recipe");
        return std::nullopt;
    }
    return itemRecipe(itemId);
}

void HeroScreenLinks::CompoundItem(uint32_t itemId, uint32_t count, uint32_t operation) {
    if (!compoundItem)
        return Missing("combine an item");
    compoundItem(itemId, count, operation);
}

std::vector<uint32_t> HeroScreenLinks::MarkedItems() {
    if (!markedItems) {
        Missing("read the marked items");
        return {};
    }
    return markedItems();
}

void HeroScreenLinks::MarkItem(uint32_t itemId, uint32_t operation) {
    if (!markItem)
        return Missing("mark an item");
    markItem(itemId, operation);
}

bool HeroScreenLinks::IsMarked(uint32_t itemId) {
    // Reads the link directly, so a missing one means unmarked without a log entry. The whole list
    // is fetched and searched on each call; a loop over many items does better to fetch
    // MarkedItems once.
    const std::vector<uint32_t> marks = markedItems ? markedItems() : std::vector<uint32_t>{};
    return std::find(marks.begin(), marks.end(), itemId) != marks.end();
}

void HeroScreenLinks::ToggleMark(uint32_t itemId) {
    // With marks {5, 9}, toggling 9 sends operation 2 and toggling 7 sends operation 1. While
    // markedItems is not installed every item looks unmarked, so the operation is 1 each time.
    MarkItem(itemId, IsMarked(itemId) ? 2 : 1);
}

std::shared_ptr<const Item::Model::ItemData> HeroScreenLinks::ItemRow(uint32_t itemId) {
    if (!itemRow) {
        Missing("read an item row");
        return nullptr;
    }
    return itemRow(itemId);
}

// Null covers both a missing link and a link that opened no view, so test the result before using
// the object.
Engine::SceneObject* HeroScreenLinks::OpenItemTips(const Item::Model::ItemData& row,
                                                   Engine::SceneObject* anchor) {
    if (!openItemTips) {
        Missing("show an item's tips");
        return nullptr;
    }
    return openItemTips(row, anchor);
}

void HeroScreenLinks::CloseTips() {
    if (!closeTips)
        return Missing("close the tips");
    closeTips();
}

void HeroScreenLinks::OpenIllustration(uint32_t heroId) {
    if (!openIllustration)
        return Missing("show a hero's illustration");
    openIllustration(heroId);
}

// The skill comes as a shared pointer and is moved on, so the link can keep it beyond the call;
// OpenItemTips passes its row by plain reference instead.
Engine::SceneObject* HeroScreenLinks::OpenSkillTip(std::shared_ptr<const Model::SkillInfo> skill,
                                                   Engine::SceneObject* anchor) {
    if (!openSkillTip) {
        Missing("show a skill's tip");
        return nullptr;
    }
    return openSkillTip(std::move(skill), anchor);
}

}  // namespace Zel::Hero::View
