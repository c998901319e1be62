#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "game/ERefershType.h"

namespace Observers {
class INotification;
}

namespace Zel::SearchDragonGetGold::Controller {

// The dragon search's server dialogue: the chapter records, searches, resolved events (with the battles'
// outcomes) and the purchases of move and fight points. A singleton component of the start scene.
class SearchDragonGetGoldController final : public Engine::Component {
    ZEL_COMPONENT(SearchDragonGetGoldController)

public:
    static thread_local SearchDragonGetGoldController* instance;
    static SearchDragonGetGoldController* Instance() { return instance; }

    static constexpr uint32_t RetNoMovePoints = 272, RetNoFightPoints = 100;
    static constexpr uint32_t WordBuyMoveTitle = 14900024, WordBuyFightTitle = 14900025,
                              WordBuyText = 10140006;
    static constexpr uint32_t WordVipLimit = 10610019, WordNoVip = 10610025;

    void DoGetSearchInfo();
    void DoGetSearchNextInfo(uint32_t chapterId);
    void DoGetSearchEventDone(uint32_t chapterId, uint32_t choose, bool isWin, bool isBoss);
    // The offers: a confirm dialog with the diamond price of the next purchase.
    void ClickBuyMove();
    void ClickBuyFight();
    // The confirmations: refused at the VIP limit, or with too few diamonds; otherwise sent. True when sent.
    bool ClickConfirmBuyMoveTime();
    bool ClickConfirmBuyFightTime();
    void SendBuyStageTimesRequest(Game::ERefershType type);

    bool LOBBY2CLIENT_GetSearchTombInfo_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SearchTombGo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SearchTombEventDone_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<SearchDragonGetGoldController>;
    static const std::vector<Route>& Routes();
    void Offer(Game::ERefershType type, uint32_t title);
    bool Confirm(Game::ERefershType type);

    Observers::RouteTable m_routes;
};

}  // namespace Zel::SearchDragonGetGold::Controller
