#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "game/GameResData.h"

namespace Observers {
class INotification;
}
namespace google::protobuf {
class Message;
}
namespace Zel::Protocol {
class ClientSource;
class SeedSource;
class LOBBY2CLIENT_SendThings;
class LOBBY2CLIENT_ReduceThings;
}  // namespace Zel::Protocol

namespace Zel::Item::Controller {

// The item replies of the game server (the full list, sale, use and combine, compound) and the three item
// requests; it also applies the items of the game core's add-things and remove-things notices and tells the
// reward widgets the names of items. A singleton component of the start scene.
class ItemController final : public Engine::Component {
    ZEL_COMPONENT(ItemController)

public:
    enum class ECombineType : uint32_t { Combine = 1, Use = 2 };

    static constexpr uint32_t WordFreeTime = 10032019;
    static constexpr uint32_t STAMINA_SOURCE = 102;
    static constexpr uint32_t PUNITIVE_FREE_TIME = 124;

    static thread_local ItemController* instance;
    static ItemController* Instance() { return instance; }

    using SeedRecords = google::protobuf::RepeatedPtrField<Protocol::SeedSource>;
    // Replaces the farm's seed stock with the seed records of the whole bag; the farm installs it.
    ZEL_HOOK static thread_local std::function<void(const SeedRecords& seedBag)> initAllSeeds;

    // --- requests
    void SendMsg_C2S_SaleItem(uint32_t uiItemCfgID, uint32_t uiCount);
    // Sells the whole held count of each id; ids without a stack are left out (logged).
    void SendMsg_C2S_SaleItem(const std::vector<uint64_t>& uiItemCfgIDs);
    // Sells the count the player confirmed of each id (no more than is held now); ids not held are left out.
    void SendMsg_C2S_SaleItem(const std::vector<uint64_t>& uiItemCfgIDs, const std::vector<uint32_t>& counts);
    void SendMsg_C2S_CombineItem(uint32_t id, ECombineType type, uint32_t num, uint32_t selectIndex);
    void SendMsg_C2S_CompoundItem(uint32_t itemID, uint32_t count, uint32_t operation);
    static Game::GameResData GetResData(const Protocol::ClientSource& source);

    // --- replies
    bool S2C_RecvAllItem(Observers::INotification* n);
    bool S2C_SaleItemRet(Observers::INotification* n);
    bool S2C_CombineItemRet(Observers::INotification* n);
    bool S2C_CompoundItemRet(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<ItemController>;
    static const std::vector<Route>& Routes();
    void Send(const google::protobuf::Message& message);
    void OnSendThings(const Protocol::LOBBY2CLIENT_SendThings& msg);
    void OnReduceThings(const Protocol::LOBBY2CLIENT_ReduceThings& msg);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Item::Controller
