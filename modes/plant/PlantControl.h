#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/hub/RouteTable.h"
#include "game/DelegatesDefine.h"

namespace Observers {
class INotification;
}

namespace Zel::Protocol {
class GroundInfo;
class LOBBY2CLIENT_SendThings;
class LOBBY2CLIENT_ReduceThings;
}  // namespace Zel::Protocol

namespace Zel::Plant::Controller {

// The farm's server dialogue: every farm request, the replies and notices that fill PlantProxy, the success
// texts and reward pop-ups, and the delegates on which the farm scene and its views redraw. It also keeps the
// seed stock from the bag list and the added and removed things, and opens the farm scene for the function
// window. A singleton of the persistent root.
class PlantControl final : public Engine::Component {
    ZEL_COMPONENT(PlantControl)

public:
    static constexpr const char* PLANT_SCENE = "plant";
    static constexpr int PLANT_SCENE_INDEX = 4;

    static constexpr uint32_t WordReclaimed = 18010015;
    static constexpr uint32_t WordWatered = 18010022;
    static constexpr uint32_t WordHarvest = 18010023;
    static constexpr uint32_t WordHarvestCrit = 18010024;
    static constexpr uint32_t WordOneKeyCrit = 18010025;
    static constexpr uint32_t WordFriendWatered = 18010036;
    static constexpr uint32_t WordFriendWaterTitle = 10130024;
    static constexpr uint32_t WordLackGold = 10100502;
    static constexpr uint32_t WordLackDiamond = 136000008;

    using UpdateGroundHandler = Engine::Event<const Protocol::GroundInfo&>;
    using UpdateGroundsHandler = Engine::Event<const std::vector<Protocol::GroundInfo>&>;
    using UpdateNoticeInfo = Engine::Event<uint64_t>;

    static thread_local PlantControl* instance;
    static PlantControl* Instance() { return instance; }

    Game::DelegatesDefine::VOID_VOID_delegate refreshGroundsDelegate;
    Game::DelegatesDefine::VOID_VOID_delegate refreshWellDelegate;
    Game::DelegatesDefine::VOID_VOID_delegate refreshUpWaterWellDelegate;
    Game::DelegatesDefine::VOID_VOID_delegate changeSignatureDelegate;
    UpdateGroundHandler refreshOneGroundDelegate;
    UpdateGroundsHandler refreshMoreGroundDelegate;
    UpdateNoticeInfo refreshNoticeInfoDelegate;
    uint32_t friendCharID = 0;

    // --- requests
    void DoReclaimGround(uint32_t groundId);
    void DoPlantGround(uint32_t groundId, uint32_t seedId);
    void DoWaterGround(uint32_t groundId, bool fiveTimes);
    void DoHarvestGround(uint32_t groundId);
    void DoOneKeyHarvest();
    // The friend rows pass the low 32 bits of a 64-bit character id.
    void DoOtherPlayerFarm(uint32_t charId);
    void DoFriendAddWater();
    void DoThank(uint64_t noticeId);
    // The cost is the caller's estimate; the server prices it.
    void DoRipeImmediately(uint32_t groundId, uint32_t cost);
    void DoAllRipe(uint32_t cost);
    void DoOneKeyPlant();
    void DoAutoPlant();
    void DoUpWaterWeel(uint32_t times);
    void DoCancelAutoPlant();
    void GetFriendWaterWeel();
    void DoChangeBoard(const std::string& signature);
    // Back to the own farm, which the model still holds: nothing is sent.
    void DoReturnMyPlant();
    // The function window of the farm: leaves the home town, closes every view and loads the farm scene.
    static void EnterPlant();

    bool LOBBY2CLIENT_HARVESTGROUND_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_PLANTGROUND_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_RECLAIMGROUND_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_WATERGROUND_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_FARMINFO_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ONEKEYHARVEST_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CANADDWATER_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_OTHERPLAYERFARM_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ADDWATER_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_THINKTO_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_FARMNOTICE_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_RIPEIMMEDIATELY_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ALLRIPEIMMEDIATELY_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ONEKEYPLANT_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AUTOPLANT_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_UPWATER_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_FARMWELL_NTF_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_CANCELAUTOPLANT_RET_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_UpdateSignature_Ret_Handler(Observers::INotification* n);
    // The seed stock of the login bag list.

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<PlantControl>;
    static const std::vector<Route>& Routes();
    void OnSendThings(const Protocol::LOBBY2CLIENT_SendThings& msg);
    void OnReduceThings(const Protocol::LOBBY2CLIENT_ReduceThings& msg);
    void ShowAutoPlantEffect(bool startedNow);
    // One ground changed (planted, ripened): the model, then the farm's screens.
    void RefreshGround(const Protocol::GroundInfo& ground);
    // Several grounds changed at once (all ripened, one-key planting): the model, then the farm's screens.
    void RefreshGrounds(const std::vector<Protocol::GroundInfo>& grounds);

    Observers::RouteTable m_routes;
    bool m_hooked = false;
};

}  // namespace Zel::Plant::Controller
