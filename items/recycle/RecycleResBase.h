#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "items/recycle/ERecycleType.h"
#include "items/recycle/RecycleProxy.h"
#include "protocol/proto/hero.pb.h"

namespace Zel::Recycle::View {

class SoltTempletView;

// The common part of the recycle screen's four parts: a row of slots that the player fills from the
// selection list or by auto-add, the resolve button that asks the server what recycling would give, the
// preview dialog with the answer, and after a resolve the emptied slots and the reward pop-up. The slots live
// in the recycle model; a part edits them there and redraws when the model reports a change.
class RecycleResBase : public Engine::Component {
public:
    using Record = Model::RecycleProxy::Record;
    using SlotMap = Model::RecycleProxy::SlotMap;

    static constexpr const char* SelectViewPath = "ui/recycle/select_item_view";
    static constexpr const char* PreviewPath = "ui/recycle/recycle_get_reward_view";

    std::vector<Engine::Ref<SoltTempletView>> soltList;
    uint32_t currIndex = 0;
    bool isInit = false;
    std::vector<Protocol::ResolveItem> resolveList;
    Game::ERecycleType recycleType = Game::ERecycleType::Null;

    // The layout gives the part as many slot cells as its kind has slots.
    uint32_t SlotCount() const { return Game::RecycleSlotCount(recycleType); }

    virtual void RegisterListener();
    virtual void UnRegisterListener();
    virtual void Init();
    virtual void InitUIWords() {}
    virtual void ClickResolveHandler();
    virtual void UpdateSelectRes(Game::ERecycleType type, const SlotMap& map);
    virtual void RecycleGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& list) {
        (void)type;
        (void)list;
    }

    void ClickOpenResBagHandler(uint32_t index);
    void ClickRemoveHandler(uint32_t index);
    void ClickAutoAddHandler();
    void ClickDescHandler();
    void SelectRes(const std::optional<std::vector<Record>>& chosen);
    void LimitAlert();
    static std::vector<Record> GetSelectTempRes(const std::vector<Record>& chosen, const SlotMap& map);
    void PreviewHandler(Game::ERecycleType type, const std::vector<Game::GameResData>& list);
    Engine::Task SetState(std::vector<Game::GameResData> list);

    // The candidates the selection list offers for the part's kind, and the flying-error word when there are
    // none (0 when there are some).
    std::vector<Record> Candidates(uint32_t& emptyWord) const;

protected:
    explicit RecycleResBase(Game::ERecycleType type) : recycleType(type) {}
    RecycleResBase(const RecycleResBase&) = default;

    void Awake() override;
    void OnDestroy() override;
    // Starts the slot-clearing task after a successful resolve.
    void StartSetState(const std::vector<Game::GameResData>& list);

private:
    void OnReset(Game::ERecycleType type, const SlotMap& map) { UpdateSelectRes(type, map); }
    void OnGetItem(Game::ERecycleType type, const std::vector<Game::GameResData>& list) {
        RecycleGetItem(type, list);
    }
    bool m_listening = false;
};

}  // namespace Zel::Recycle::View
