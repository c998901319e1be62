/*
 * Keeps one ordered slot map per recycling kind and passes server results on as events. Edits from
 * the screen parts end in UpdateResolveRes, which changes the live map and then raises the reset
 * event that redraws the cells. Resolve results and previews are parsed into GameResData and sent
 * out with the kind held in _recycleType, so that kind must be set before an answer arrives.
 */
#include "items/recycle/RecycleProxy.h"

#include "framework/log/MDebug.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Recycle::Model {

using Game::ERecycleType;

thread_local RecycleProxy* RecycleProxy::instance = nullptr;

void RecycleProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "RecycleProxy must be singleton");
    _recycleResDic.clear();
    for (ERecycleType type : Game::AllRecycleTypes) _recycleResDic.emplace(type, EmptySlots(type));
}

void RecycleProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// Keys go in ascending, and an ordered_map iterates in insertion order, so a walk over the map
// visits the slots from left to right.
RecycleProxy::SlotMap RecycleProxy::EmptySlots(ERecycleType type) {
    SlotMap map;
    for (uint32_t i = 0; i < Game::RecycleSlotCount(type); ++i) map.emplace(i, nullptr);
    return map;
}

const RecycleProxy::SlotMap* RecycleProxy::GetResDic(ERecycleType type) const {
    auto it = _recycleResDic.find(type);
    return it == _recycleResDic.end() ? nullptr : &it->second;
}

std::optional<std::vector<RecycleProxy::Record>> RecycleProxy::GetResDicValueList(ERecycleType type) const {
    const SlotMap* map = GetResDic(type);
    if (!map)
        return std::nullopt;
    std::vector<Record> records;
    for (const auto& [slot, record] : *map)
        if (record)
            records.push_back(record);
    return records;
}

// With count 4 and a map holding only keys 1 and 3, slots 0 and 2 become null and 1 and 3 take the
// given records. Keys must stay below count, since a larger one would add a slot to the kind.
void RecycleProxy::UpdateResolveRes(ERecycleType type, const SlotMap& map, uint32_t count) {
    auto it = _recycleResDic.find(type);
    if (it == _recycleResDic.end())
        return;
    SlotMap& slots = it.value();
    for (uint32_t k = 0; k < count; ++k)
        if (!map.contains(k))
            slots[k] = nullptr;
    for (const auto& [slot, record] : map) slots[slot] = record;
    resetRecycleResHandler.Invoke(type, slots);
}

void RecycleProxy::ResetRecycleResByType(ERecycleType type, uint32_t count) {
    SlotMap empty;
    for (uint32_t i = 0; i < count; ++i) empty.emplace(i, nullptr);
    UpdateResolveRes(type, empty, count);
}

void RecycleProxy::Clear() {
    // The iterator's second is read-only in tsl::ordered_map, so the new map is assigned through
    // value().
    for (auto it = _recycleResDic.begin(); it != _recycleResDic.end(); ++it)
        it.value() = EmptySlots(it->first);
}

void RecycleProxy::GetRecycleItem(const Sources& sources) {
    const std::vector<Game::GameResData> list = UI::GameResUtil::ParseGameResDataList(&sources);
    if (!updateRecycleGetItemHandler.Empty())
        updateRecycleGetItemHandler.Invoke(_recycleType, list);
}

void RecycleProxy::GetRcyclePreview(const Sources& sources) {
    const std::vector<Game::GameResData> list = UI::GameResUtil::ParseGameResDataList(&sources);
    // Lifts the mask that the resolve click raised, before and regardless of whether a listener
    // exists.
    UI::Alert::HideMaskView();
    if (!recyclePreviewResHandler.Empty())
        recyclePreviewResHandler.Invoke(_recycleType, list);
}

}  // namespace Zel::Recycle::Model
