#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "protocol/proto/shared_records.pb.h"

namespace Observers {
class INotification;
}

namespace Zel::Rank::Controller {

// The leaderboards' server dialogue: asks for one ranking kind at a time (served from the proxy's cache
// unless forced), routes each ranking to the screen of its kind, and fetches a ranked entry's details (five
// formation heroes, a hero, a weapon) and the per-hero ranking. A singleton component of the start scene.
class RankController final : public Engine::Component {
    ZEL_COMPONENT(RankController)

public:
    static thread_local RankController* instance;
    static RankController* Instance() { return instance; }

    using RankLists = std::vector<Protocol::ClientRankList>;
    // A ranking screen of a feature that this one does not reach (ghost diagrams, uncharted floors, god
    // lists): installed by that feature for its kind, null withdraws it. Without one the ranking is logged.
    using FeatureScreen = std::function<void(const RankLists& list, int32_t type)>;
    static void InstallFeatureScreen(int32_t type, FeatureScreen open);
    // The god lists' pending reward view: installed by the god lists; true when it took the ranking (its
    // flag was set, and is cleared by it).
    ZEL_HOOK static thread_local std::function<bool(const RankLists& list)> godListRewardTakes;

    static constexpr const char* RankViewPath = "ui/rank/rank_view";
    static constexpr const char* RankArenaViewPath = "ui/rank/rank_arena_view";
    static constexpr uint32_t WordGuildWarEmpty = 14448012;
    static constexpr uint32_t WordRankingEmpty = 15000917;

    // From the cache when it holds a list of the kind and the request is not forced; otherwise asks the
    // server.
    void RequestRankData(int32_t type, bool forceRefresh);
    // Shows a ranking on the screen of its kind.
    static void OpenWithType(const RankLists& list, int32_t type);
    void RequestRankFiveHero(uint64_t charid, uint32_t formationType);
    void RequestRankHero(uint64_t charid, uint32_t templateId);
    void RequestRankWeapon(uint64_t charid, uint64_t instanceId);
    void RequestHeroRank(uint32_t heroID);

    bool LOBBY2CLIENT_GetRankData_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENTGetTargetUserInfoRet_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetRankHero_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetRankWeapon_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetHeroRank_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<RankController>;
    static const std::vector<Route>& Routes();
    static std::map<int32_t, FeatureScreen>& FeatureScreens();

    void CardAsked() { m_fiveHeroAsked = false; }

    Observers::RouteTable m_routes;
    // Reply 210001 also answers the friends' card requests; it is this controller's only while its own
    // five-hero request is the latest.
    bool m_fiveHeroAsked = false;
    bool m_hooked = false;
};

}  // namespace Zel::Rank::Controller
