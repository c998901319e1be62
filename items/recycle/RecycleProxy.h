#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/GameResData.h"
#include "game/RecycleResData.h"
#include "items/recycle/ERecycleType.h"

namespace Zel::Protocol {
class ClientSource;
}
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

namespace Zel::Recycle::Model {

// What the player has placed into the recycle screen's slots, per kind, which kind is on screen, and the
// three events through which results reach the views. The records are shared with the selection list and the
// screen parts, which never copy them. A singleton component of the start scene.
class RecycleProxy final : public Engine::Component {
    ZEL_COMPONENT(RecycleProxy)

public:
    using Record = std::shared_ptr<Game::RecycleResData>;
    // Slot index -> record; null for an empty slot. A kind's map always holds the keys 0 to n - 1 in order.
    using SlotMap = tsl::ordered_map<uint32_t, Record>;
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;

    static thread_local RecycleProxy* instance;
    static RecycleProxy* Instance() { return instance; }

    // (kind, the proxy's live slot map of that kind), after every change of a kind's slots.
    using ResetRecycleRes = Engine::Event<Game::ERecycleType, const SlotMap&>;
    // (kind on screen, what a resolve gave).
    using UpdateRecycleGetItem = Engine::Event<Game::ERecycleType, const std::vector<Game::GameResData>&>;
    // (kind on screen, what recycling would give).
    using RecyclePerviewResHandler = Engine::Event<Game::ERecycleType, const std::vector<Game::GameResData>&>;
    ResetRecycleRes resetRecycleResHandler;
    UpdateRecycleGetItem updateRecycleGetItemHandler;
    RecyclePerviewResHandler recyclePreviewResHandler;

    const tsl::ordered_map<Game::ERecycleType, SlotMap>& RecycleResDic() const { return _recycleResDic; }
    void RecycleType(Game::ERecycleType type) { _recycleType = type; }
    Game::ERecycleType RecycleType() const { return _recycleType; }

    // The kind's slot map; null when the kind has none.
    const SlotMap* GetResDic(Game::ERecycleType type) const;
    // The records of the kind's occupied slots in slot order; nothing when the kind has no slot map.
    std::optional<std::vector<Record>> GetResDicValueList(Game::ERecycleType type) const;
    // Brings slots 0 to count - 1 of the kind in line with the map (keys missing from it become empty) and
    // raises the reset event. A kind without a slot map changes nothing and raises nothing.
    void UpdateResolveRes(Game::ERecycleType type, const SlotMap& map, uint32_t count);
    void ResetRecycleResByType(Game::ERecycleType type, uint32_t count);
    // Every kind gets a fresh, empty slot map; no event.
    void Clear();
    void GetRecycleItem(const Sources& sources);
    void GetRcyclePreview(const Sources& sources);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static SlotMap EmptySlots(Game::ERecycleType type);

    tsl::ordered_map<Game::ERecycleType, SlotMap> _recycleResDic;
    Game::ERecycleType _recycleType = Game::ERecycleType::Null;
};

}  // namespace Zel::Recycle::Model
