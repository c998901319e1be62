/*
 * Turns clicks on slots and buttons into edits of the recycle model and into resolve requests. An
 * edit builds a new slot map and hands it to RecycleProxy, whose reset event comes back to
 * UpdateSelectRes and redraws the cells, so a part that has not called RegisterListener shows no
 * change. A resolve click fills resolveList and asks for a preview, and PreviewHandler later
 * passes that same list to the dialog. After the resolve itself, SetState empties the slots and
 * then shows the rewards. Handlers compare the event's kind with recycleType, because the parts
 * share one proxy.
 */
#include "items/recycle/RecycleResBase.h"

#include <algorithm>
#include <string>

#include "engine/SafeSort.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EItemType.h"
#include "game/EQuality.h"
#include "game/GameData.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "items/model/ItemProxy.h"
#include "items/model/ItemUtil.h"
#include "items/recycle/RecycleController.h"
#include "items/recycle/RecycleGetRewardView.h"
#include "items/recycle/RecycleUtil.h"
#include "items/recycle/SelectItemView.h"
#include "items/recycle/SoltTempletView.h"
#include "items/rewards/GetAwardController.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Recycle::View {

using Game::ERecycleType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::RecycleProxy;
namespace P = Zel::Protocol;

namespace {
RecycleProxy* Proxy() {
    return RecycleProxy::Instance();
}

void Fly(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}

// The equip parts whose pieces may be recycled. Parts 5, 6, 11 and 12 join the eight fixed ones
// only while recycleTreasureMode is 1. The selection list and auto-add both use this, so they draw
// on the same parts.
std::vector<uint32_t> DecomposeParts() {
    std::vector<uint32_t> parts = {1, 2, 3, 4, 7, 8, 9, 10};
    if (Game::GameData::GetGameData().recycleTreasureMode == 1)
        parts.insert(parts.end(), {5, 6, 11, 12});
    return parts;
}

// Moves each record into an object of its own under shared ownership, because a record placed in a
// slot is held by the model and the list at once.
std::vector<RecycleResBase::Record> Shared(std::vector<Game::RecycleResData> list) {
    std::vector<RecycleResBase::Record> out;
    out.reserve(list.size());
    for (auto& r : list) out.push_back(std::make_shared<Game::RecycleResData>(std::move(r)));
    return out;
}

bool IsEquipKind(ERecycleType type) {
    return type == ERecycleType::EquipNew || type == ERecycleType::EquipNewRebirth;
}

// The key by which SelectRes decides whether a placed record is still among the chosen ones: the
// guid for the two equip kinds, the subId for the others.
uint64_t Identity(ERecycleType type, const Game::RecycleResData& r) {
    return IsEquipKind(type) ? r.guid : r.subId;
}

// Takes the list by value, so the caller's order stays as it was. A negative comparison puts the
// first hero ahead.
std::vector<Hero::Model::HeroProxy::Hero> SortedHeroes(std::vector<Hero::Model::HeroProxy::Hero> heroes) {
    Engine::SafeSort(heroes, [](const auto& a, const auto& b) {
        return Hero::Model::HeroUtil::CompareHeroInfo(*a, *b) < 0;
    });
    return heroes;
}
}  // namespace

void RecycleResBase::Awake() {
    soltList.clear();
    // Cells are looked up as slot0, slot1 and so on until a name is missing, so a gap in the
    // numbering ends the row. An object without the cell component still takes its place in the
    // list, which keeps list position equal to slot number; that is why later code checks each
    // cell for null.
    for (int i = 0;; ++i) {
        Engine::SceneObject* slot = gameObject()->Find("slots/slot" + std::to_string(i));
        if (!slot)
            break;
        soltList.emplace_back(slot->GetComponent<SoltTempletView>());
    }
    // An argument that is not an int, or is negative, counts as slot 0.
    auto index = [](const Engine::MessageArg& arg) {
        const int* i = std::get_if<int>(&arg);
        return i && *i >= 0 ? static_cast<uint32_t>(*i) : 0u;
    };
    RegisterMessage("ClickOpenResBagHandler",
                    [this, index](const Engine::MessageArg& a) { ClickOpenResBagHandler(index(a)); });
    RegisterMessage("ClickRemoveHandler",
                    [this, index](const Engine::MessageArg& a) { ClickRemoveHandler(index(a)); });
    RegisterMessage("ClickAutoAddHandler", [this](const Engine::MessageArg&) { ClickAutoAddHandler(); });
    RegisterMessage("ClickResolveHandler", [this](const Engine::MessageArg&) { ClickResolveHandler(); });
    RegisterMessage("ClickDescHandler", [this](const Engine::MessageArg&) { ClickDescHandler(); });
}

void RecycleResBase::OnDestroy() {
    UnRegisterListener();
}

// May be called repeatedly: m_listening keeps the handlers from being added twice. Without a proxy
// the flag stays false, so a later call can still register.
void RecycleResBase::RegisterListener() {
    RecycleProxy* proxy = Proxy();
    if (!proxy || m_listening)
        return;
    proxy->resetRecycleResHandler.Add(this, &RecycleResBase::OnReset);
    proxy->updateRecycleGetItemHandler.Add(this, &RecycleResBase::OnGetItem);
    proxy->recyclePreviewResHandler.Add(this, &RecycleResBase::PreviewHandler);
    m_listening = true;
}

void RecycleResBase::UnRegisterListener() {
    if (!m_listening)
        return;
    // Cleared even when the proxy is already gone, since there is then no event left to detach
    // from and a later RegisterListener must start afresh.
    m_listening = false;
    if (RecycleProxy* proxy = Proxy()) {
        proxy->resetRecycleResHandler.Remove(this, &RecycleResBase::OnReset);
        proxy->updateRecycleGetItemHandler.Remove(this, &RecycleResBase::OnGetItem);
        proxy->recyclePreviewResHandler.Remove(this, &RecycleResBase::PreviewHandler);
    }
}

void RecycleResBase::Init() {
    isInit = true;
    for (uint32_t i = 0; i < soltList.size(); ++i)
        if (SoltTempletView* cell = soltList[i].get()) {
            cell->index = i;
            cell->Init();
        }
}

// Cells are matched to entries by position rather than by key, which works because the model keeps
// keys 0 to n - 1 in order. A null record resets the cell through Init, and entries beyond the
// last cell are ignored.
void RecycleResBase::UpdateSelectRes(ERecycleType type, const SlotMap& map) {
    if (type != recycleType)
        return;
    size_t i = 0;
    for (const auto& [slot, record] : map) {
        if (i >= soltList.size())
            break;
        if (SoltTempletView* cell = soltList[i].get()) {
            if (record) {
                cell->recycleType = type;
                cell->SetInfo(record);
            } else {
                cell->Init();
            }
        }
        ++i;
    }
}

// Builds fresh records on each call, so none of them is yet the object that sits in a slot. For
// HeroAndRecruitToken the order is fixed: the soul matching the guide item, the sorted heroes, the
// other souls, the tokens. The guide soul is held apart during the scan so that it comes first and
// is not listed twice. A missing hero or item model simply contributes nothing.
std::vector<RecycleResBase::Record> RecycleResBase::Candidates(uint32_t& emptyWord) const {
    using namespace Hero::Model;
    emptyWord = 0;
    std::vector<Record> out;
    const HeroProxy* heroes = HeroProxy::instance;
    switch (recycleType) {
        case ERecycleType::EquipNew:
            out = Shared(
                EquipNewUtil::GetRecycleResData(EquipNewUtil::GetCanRecycleAllEquip(DecomposeParts())));
            emptyWord = out.empty() ? 10710025 : 0;
            break;
        case ERecycleType::HeroAndRecruitToken: {
            const uint32_t guideItem = Item::ItemUtil::SpeicificItemID();
            std::vector<const Item::Model::ItemInfo*> souls, tokens;
            const Item::Model::ItemInfo* guideSoul = nullptr;
            if (const auto* items = Item::Model::ItemProxy::Instance())
                for (const auto& stack : items->GetItemInfoList()) {
                    if (!stack || !stack->data)
                        continue;
                    if (stack->data->itemType == Game::EItemType::HeroSoul) {
                        if (guideItem != 0 && stack->GetItemId() == guideItem)
                            guideSoul = stack.get();
                        else
                            souls.push_back(stack.get());
                    } else if (stack->data->itemType == Game::EItemType::RecruitToken) {
                        tokens.push_back(stack.get());
                    }
                }
            if (guideSoul)
                out.push_back(
                    std::make_shared<Game::RecycleResData>(Item::ItemUtil::GetRecycleResData(*guideSoul)));
            if (heroes) {
                auto list = Shared(HeroUtil::GetRecycleResDataList(
                    SortedHeroes(RecycleUtil::GetTargetHeroInfoList(heroes->GetHeroesList()))));
                out.insert(out.end(), list.begin(), list.end());
            }
            auto soulRecords = Shared(Item::ItemUtil::GetRecycleResDataList(souls));
            out.insert(out.end(), soulRecords.begin(), soulRecords.end());
            // The recruit tokens this part's auto-add takes are offered here too.
            auto tokenRecords = Shared(Item::ItemUtil::GetRecycleResDataList(tokens));
            out.insert(out.end(), tokenRecords.begin(), tokenRecords.end());
            emptyWord = out.empty() ? 10710053 : 0;
            break;
        }
        case ERecycleType::HeroRebirth:
            if (heroes)
                out = Shared(HeroUtil::GetRecycleResDataList(
                    SortedHeroes(RecycleUtil::GetRebirthHeroInfoList(heroes->GetHeroesList()))));
            emptyWord = out.empty() ? 10710024 : 0;
            break;
        case ERecycleType::EquipNewRebirth:
            out = Shared(EquipNewUtil::GetRecycleResData(EquipNewUtil::GetAllStrengAndRefineEquipNewInfo()));
            emptyWord = out.empty() ? 10710029 : 0;
            break;
        case ERecycleType::Null:
            break;
    }
    return out;
}

void RecycleResBase::ClickOpenResBagHandler(uint32_t index) {
    // Remembered until the list answers: SelectRes starts filling from this slot.
    currIndex = index;
    RecycleProxy* proxy = Proxy();
    auto occupied = proxy ? proxy->GetResDicValueList(recycleType) : std::nullopt;
    if (!occupied)
        return;
    std::vector<uint64_t> chosen;
    for (const Record& r : *occupied) chosen.push_back(r->guid);
    uint32_t emptyWord = 0;
    std::vector<Record> candidates = Candidates(emptyWord);
    if (candidates.empty()) {
        if (emptyWord)
            Fly(emptyWord);
        return;
    }
    // The records already placed are the ones the list shows as chosen, so it is given those objects.
    for (Record& c : candidates)
        for (const Record& r : *occupied)
            if (r->subId == c->subId && r->guid == c->guid)
                c = r;
    // The two rebirth kinds ask the list to close once it is full.
    const bool closeWhenFull =
        recycleType == ERecycleType::HeroRebirth || recycleType == ERecycleType::EquipNewRebirth;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* list = ui ? ui->Open<SelectItemView>(SelectViewPath) : nullptr;
    if (!list)
        return;
    list->recycleType = recycleType;
    // The list can outlive this part, so its callbacks hold a Ref and check it before each use.
    Engine::Ref<RecycleResBase> self(this);
    list->Open(
        candidates, SlotCount(), closeWhenFull,
        [self](const std::vector<Record>& picked) {
            if (RecycleResBase* part = self.get())
                part->SelectRes(picked);
        },
        chosen,
        [self] {
            if (RecycleResBase* part = self.get())
                part->LimitAlert();
        });
}

// Returns the chosen records that do not yet sit in a slot, in the order chosen. Subid and guid
// must both match to count as present. With A and B chosen and A in the map, only B comes back.
std::vector<RecycleResBase::Record> RecycleResBase::GetSelectTempRes(const std::vector<Record>& chosen,
                                                                     const SlotMap& map) {
    std::vector<Record> out;
    for (const Record& c : chosen) {
        const bool shown = std::any_of(map.begin(), map.end(), [&c](const auto& slot) {
            return slot.second && slot.second->subId == c->subId && slot.second->guid == c->guid;
        });
        if (!shown)
            out.push_back(c);
    }
    return out;
}

// Merges a selection into the slots without moving what stays: placed records that are still
// chosen keep their slot, the others are dropped, and new ones fill the gaps. No value means no
// change, whereas an empty list clears the kind.
void RecycleResBase::SelectRes(const std::optional<std::vector<Record>>& chosenList) {
    if (!chosenList)
        return;
    const std::vector<Record>& chosen = *chosenList;
    RecycleProxy* proxy = Proxy();
    const uint32_t n = SlotCount();
    if (chosen.empty() && proxy)
        proxy->ResetRecycleResByType(recycleType, n);
    const SlotMap* live = proxy ? proxy->GetResDic(recycleType) : nullptr;
    // Guards what follows: with exactly n entries, the copy below has every slot that the walk
    // visits.
    if (!live || live->size() != n) {
        MDebug::LogError("recycle resDic is null");
        return;
    }
    std::vector<uint64_t> ids;
    for (const Record& c : chosen) ids.push_back(Identity(recycleType, *c));
    // The edit is made on a copy, so the live map is not altered while it is being read and
    // listeners get one finished state.
    SlotMap kept;
    for (const auto& [slot, record] : *live) {
        const bool keep =
            record && std::find(ids.begin(), ids.end(), Identity(recycleType, *record)) != ids.end();
        kept.emplace(slot, keep ? record : nullptr);
    }
    const std::vector<Record> toPlace = GetSelectTempRes(chosen, kept);
    size_t next = 0;
    // The walk wraps round and visits each slot at most once. With n = 4 and currIndex = 2 the
    // order is 2, 3, 0, 1; if slot 3 is taken, two new records land in 2 and 0. The test for n = 0
    // avoids a modulo by zero.
    uint32_t slot = n == 0 ? 0 : currIndex % n;
    for (uint32_t visited = 0; visited < n && next < toPlace.size(); ++visited) {
        if (!kept[slot])
            kept[slot] = toPlace[next++];
        slot = (slot + 1) % n;
    }
    proxy->UpdateResolveRes(recycleType, kept, n);
}

void RecycleResBase::ClickRemoveHandler(uint32_t index) {
    RecycleProxy* proxy = Proxy();
    const SlotMap* live = proxy ? proxy->GetResDic(recycleType) : nullptr;
    if (!live) {
        MDebug::LogError("recycle resDic is null");
        return;
    }
    // The copy leaves out the removed slot as well as the empty ones; UpdateResolveRes sets keys
    // missing from it to null, and that is what empties the slot. Other records keep their places.
    SlotMap copy;
    for (const auto& [slot, record] : *live)
        if (record && slot != index)
            copy.emplace(slot, record);
    proxy->UpdateResolveRes(recycleType, copy, SlotCount());
}

// Fills the free slots with low-quality candidates that are not yet placed. Only
// HeroAndRecruitToken, which takes recruit tokens, and EquipNew support it; other kinds return
// without a message, as does a part whose slots are all full.
void RecycleResBase::ClickAutoAddHandler() {
    RecycleProxy* proxy = Proxy();
    auto occupied = proxy ? proxy->GetResDicValueList(recycleType) : std::nullopt;
    if (!occupied || occupied->size() >= SlotCount())
        return;
    std::vector<uint64_t> chosen;
    for (const Record& r : *occupied) chosen.push_back(r->guid);
    auto isChosen = [&chosen](uint64_t id) {
        return std::find(chosen.begin(), chosen.end(), id) != chosen.end();
    };
    std::vector<Record> candidates;
    if (recycleType == ERecycleType::HeroAndRecruitToken) {
        std::vector<const Item::Model::ItemInfo*> tokens;
        if (const auto* items = Item::Model::ItemProxy::Instance())
            for (const auto& stack : items->GetItemInfoList())
                if (stack && stack->data && stack->data->itemType == Game::EItemType::RecruitToken &&
                    stack->data->quality <= Game::EQuality::Purple && !isChosen(stack->GetItemId()))
                    tokens.push_back(stack.get());
        candidates = Shared(Item::ItemUtil::GetRecycleResDataList(tokens));
        if (candidates.empty()) {
            Fly(10710028);
            return;
        }
    } else if (recycleType == ERecycleType::EquipNew) {
        auto pieces = Hero::Model::EquipNewUtil::GetCanRecycleAllEquip(DecomposeParts());
        if (pieces.empty()) {
            Fly(10710025);
            return;
        }
        std::vector<Hero::Model::EquipNewUtil::Piece> kept;
        for (const auto& piece : pieces)
            if (piece && piece->Data() &&
                piece->Data()->quality < static_cast<uint32_t>(Game::EQuality::Purple) &&
                !isChosen(piece->Guid()))
                kept.push_back(piece);
        candidates = Shared(Hero::Model::EquipNewUtil::GetRecycleResData(kept));
        // Each piece becomes a record for itself alone, so ClickResolveHandler makes exactly one
        // item of it.
        for (Record& r : candidates) {
            r->sameResCount = {r->guid};
            r->recycleCount = 1;
        }
        if (candidates.empty()) {
            Fly(10710027);
            return;
        }
    } else {
        return;
    }
    // Neither proxy nor map can be null here, since the list of occupied slots was obtained from
    // both. Candidates are taken from the back: with A, B, C and slots 0 and 2 free, slot 0 gets C
    // and slot 2 gets B, while A is left over.
    const SlotMap* live = proxy->GetResDic(recycleType);
    SlotMap map;
    bool any = false;
    for (uint32_t i = 0; i < SlotCount(); ++i) {
        auto it = live->find(i);
        Record record = it != live->end() ? it->second : nullptr;
        if (!record && !candidates.empty()) {
            record = candidates.back();
            candidates.pop_back();
        }
        any = any || record != nullptr;
        map.emplace(i, record);
    }
    if (!any) {
        Fly(10710028);
        return;
    }
    proxy->UpdateResolveRes(recycleType, map, SlotCount());
}

// With nothing placed, the click opens the selection list for slot 0 instead. Otherwise the mask
// goes up before the request and comes down when the proxy receives the preview, or at once if
// there is no controller to send it.
void RecycleResBase::ClickResolveHandler() {
    RecycleProxy* proxy = Proxy();
    auto occupied = proxy ? proxy->GetResDicValueList(recycleType) : std::nullopt;
    if (!occupied || occupied->empty()) {
        ClickOpenResBagHandler(0);
        return;
    }
    UI::Alert::ShowMaskView();
    resolveList.clear();
    for (const Record& r : *occupied) {
        if (recycleType == ERecycleType::EquipNew) {
            // One equip record can stand for several equal pieces, and each needs an item with its
            // own guid. A recycleCount of 3 with five guids in sameResCount gives three items, for
            // the first three guids; the second bound stops the loop if there are fewer guids than
            // the count.
            for (uint32_t i = 0; i < r->recycleCount && i < r->sameResCount.size(); ++i) {
                P::ResolveItem item;
                item.set_type(P::EResolveType_Equip);
                item.set_id(r->sameResCount[i]);
                item.set_num(r->count);
                resolveList.push_back(item);
            }
            continue;
        }
        // For the other kinds, part kind and resource type together pick the resolve type, and a
        // pair not matched below stays None. The same hero record is HeroDel when recycled and
        // Hero when reborn.
        P::EResolveType type = P::EResolveType_None;
        uint32_t num = r->count;
        if (recycleType == ERecycleType::HeroAndRecruitToken && r->eGameResType == Game::EGameResType::HERO) {
            type = P::EResolveType_HeroDel;
        } else if (recycleType == ERecycleType::HeroAndRecruitToken &&
                   r->eGameResType == Game::EGameResType::ITEM) {
            type = P::EResolveType_HeroCard;
        } else if (recycleType == ERecycleType::HeroRebirth && r->eGameResType == Game::EGameResType::HERO) {
            type = P::EResolveType_Hero;
        } else if (recycleType == ERecycleType::EquipNewRebirth &&
                   r->eGameResType == Game::EGameResType::EQUIP) {
            type = P::EResolveType_EquipReset;
        }
        P::ResolveItem item;
        item.set_type(type);
        item.set_id(r->guid);
        item.set_num(num);
        resolveList.push_back(item);
    }
    if (auto* controller = Controller::RecycleController::Instance())
        controller->DoPreview(resolveList);
    else
        UI::Alert::HideMaskView();
}

// Shows the answer to the last resolve click. The dialog receives the placed records for display
// and the resolveList built at that click, so a confirm sends the items that were previewed.
void RecycleResBase::PreviewHandler(ERecycleType type, const std::vector<Game::GameResData>& list) {
    if (type != recycleType)
        return;
    RecycleProxy* proxy = Proxy();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* dialog = ui ? ui->Open<RecycleGetRewardView>(PreviewPath) : nullptr;
    if (!dialog)
        return;
    auto occupied = proxy ? proxy->GetResDicValueList(recycleType) : std::nullopt;
    dialog->Open(type, occupied, list, resolveList);
}

void RecycleResBase::StartSetState(const std::vector<Game::GameResData>& list) {
    // Stops a run that is still waiting under this name, so two runs never overlap on one part.
    StopCoroutine("SetState");
    StartCoroutine(SetState(list), "SetState");
}

// The list is taken by value because the coroutine goes on after its caller has returned. The
// first pause leaves the filled slots visible for 0.2 seconds; the reset then empties them through
// the model's event, and the rewards follow 0.2 seconds later. Without an award controller the
// mask is lifted here instead.
Engine::Task RecycleResBase::SetState(std::vector<Game::GameResData> list) {
    co_await Engine::WaitSeconds(0.2);
    if (RecycleProxy* proxy = Proxy())
        proxy->ResetRecycleResByType(recycleType, SlotCount());
    co_await Engine::WaitSeconds(0.2);
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(list);
    else
        UI::Alert::HideMaskView();
}

// Called by the selection list through the callback given in ClickOpenResBagHandler. The slot
// count is passed as the argument of the message text.
void RecycleResBase::LimitAlert() {
    uint32_t word = 0;
    switch (recycleType) {
        case ERecycleType::EquipNew:
        case ERecycleType::EquipNewRebirth:
            word = 10710040;
            break;
        case ERecycleType::HeroAndRecruitToken:
            word = 10710041;
            break;
        case ERecycleType::HeroRebirth:
            word = 10710042;
            break;
        case ERecycleType::Null:
            break;
    }
    UI::Alert::FlyWordErr(word ? Language::GetLanguageById(word, static_cast<int32_t>(SlotCount()))
                               : std::string());
}

void RecycleResBase::ClickDescHandler() {
    uint32_t word = 0;
    switch (recycleType) {
        case ERecycleType::EquipNew:
            word = 10710010;
            break;
        case ERecycleType::HeroAndRecruitToken:
            word = 10710011;
            break;
        case ERecycleType::HeroRebirth:
            word = 10710012;
            break;
        case ERecycleType::EquipNewRebirth:
            word = 10710061;
            break;
        case ERecycleType::Null:
            return;
    }
    UI::Alert::Help(word);
}

}  // namespace Zel::Recycle::View
