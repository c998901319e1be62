/*
 * Declares the component that stands between the territory's views and the server, with request
 * methods going out, one handler per server message coming in, and delegates that report the
 * results. Callers should wait for a delegate instead of reading state right after a request. The
 * optional friend lists decide whose territory is current: they are filled by an accepted visit
 * and dropped by LeaveFriendTerritory.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/hub/RouteTable.h"
#include "game/DelegatesDefine.h"
#include "modes/territory/TerritoryInfo.h"
#include "protocol/proto/territory.pb.h"

namespace Observers {
class INotification;
}

namespace Zel::Territory::View {
class TerritoryMainView;
}

namespace Zel::Territory::Controller {

// The territory's server dialogue: the player's manors and patrols, the conquest battle and its outcome,
// visits to friends' manors with their suppression, and the territory skills. A friend's manors live here
// while they are visited; the player's own in TerritoryProxy. A singleton component of the start scene.
class TerritoryController final : public Engine::Component {
    ZEL_COMPONENT(TerritoryController)

public:
    // Claimed in Awake and released in OnDestroy, separately for each thread.
    static thread_local TerritoryController* instance;
    static TerritoryController* Instance() { return instance; }

    // Language ids of the texts shown when an action is refused on the client.
    static constexpr uint32_t WordCannotEnter = 139109000;
    static constexpr uint32_t WordNoFriends = 139109001;  // also: not conquered while away
    static constexpr uint32_t WordFriendCannotEnter = 139109002;
    static constexpr uint32_t WordNoSuppressLeft = 139109004;

    using InfoPtr = std::shared_ptr<Model::TerritoryInfo>;
    using SkillPtr = std::shared_ptr<Model::TerritorySkillInfo>;

    // Fires after the player's own manors are loaded, after a friend's are loaded and when a visit
    // ends; IsInOwnTerritory() tells which set applies.
    Game::DelegatesDefine::VOID_VOID_delegate loadedTerritoryServerInfoHandler;
    Game::DelegatesDefine::VOID_UINT_delegate tempChosenPatrolHeroHandler;
    Game::DelegatesDefine::VOID_INT_delegate switchedPatrolModeHandler;
    // Carries an id counting from 1, not a list position; after a skill upgrade it carries the
    // skill's id.
    Game::DelegatesDefine::VOID_UINT_delegate refreshTerritoryStatusHandler;
    Game::DelegatesDefine::VOID_VOID_delegate receivedAllPatrolRewardsHandler;
    Game::DelegatesDefine::VOID_INT_delegate newTerritoryPatrolEventHandler;
    Game::DelegatesDefine::VOID_VOID_delegate refreshFriendListHandler;
    // Fires after GameProxy has been given the new suppression count.
    Game::DelegatesDefine::VOID_VOID_delegate refreshSupressTimesHandler;
    Game::DelegatesDefine::VOID_INT_delegate refreshSkillLevelHandler;

    // --- requests
    void RetrieveTerritoryStatus();
    void TryStartBattle(int32_t manorId);
    void SendEndTerritoryBattleRequest(bool isWin);
    // False (nothing sent) when the cost is lacking or the mode has no cost for the length.
    bool TryStartPatrol(int32_t manorId, uint32_t heroId, int32_t modeIndex, int32_t lengthIndex);
    void TryReceivePatrolRewards(int32_t manorId);
    void TryReceiveAllPatrolRewards();
    void RetrieveFriendTerritoryStatList();
    void RetrieveFriendTerritoryInfo(uint64_t friendId, const std::string& friendName);
    // True means that the request was sent; false means that no attempts were left and the player
    // has been told.
    bool TrySuppress(int32_t manorId);
    bool TryPromoteSkill(int32_t manorId);

    // --- other operations
    void TryOpenTerritory(int32_t position);
    void TryOpenChoosePatrolHeroView(int32_t manorId);
    void LeaveFriendTerritory();
    void TempraryChosenPatrolHero(uint32_t heroId);
    void SwitchPatrolMode(int32_t modeIndex);
    View::TerritoryMainView* OpenHomeUIViewsWhenLeavingTerritoryBattle();
    // Negative when a comes first: more riots, then more manors.
    static int CustomSortByRiotingCount(const Protocol::FriendTerritoryInfo& a,
                                        const Protocol::FriendTerritoryInfo& b);

    // A visited friend without manors also counts as own territory here, although
    // mFriendTerritories is set.
    bool IsInOwnTerritory() const { return !mFriendTerritories || mFriendTerritories->empty(); }
    const std::vector<Protocol::FriendTerritoryInfo>& FriendList() const { return mFriendList; }
    // Null outside a visit. The pointer leads into this component, so do not keep it past
    // LeaveFriendTerritory or the next friend's reply, which replace the contents.
    const std::vector<InfoPtr>* FriendTerritories() const {
        return mFriendTerritories ? &*mFriendTerritories : nullptr;
    }
    // Null after LeaveFriendTerritory, so test it before use.
    const std::map<int32_t, SkillPtr>* FriendTerritorySkills() const {
        return mFriendSkills ? &*mFriendSkills : nullptr;
    }
    // The manor of the last TryStartBattle call, or 0 before the first; it is not cleared when the
    // battle ends.
    int32_t CurrentTerritoryID() const { return _currentTerritoryId; }
    // Set as soon as a visit is requested, so a nonzero id does not prove that the friend's manors
    // have arrived.
    uint64_t CurrentVisitFriendId() const { return mCurrentVisitFriendId; }
    const std::string& CurrentVisitFriendName() const { return mCurrentVisitFriendName; }

    bool LOBBY2CLIENT_PlayerTerritoryRiotDone_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_PlayerTerritoryNewEvent_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetPlayerTerritoryInfo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetPlayerTerritoryBattlePlayer_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AttackPlayerTerritoryResult_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_PatrolPlayerTerritory_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetPlayerTerritoryReward_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetFriendTerritoryList_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetFriendTerritoryInfo_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SuppressFriendTerritory_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_UpTerritorySkill_Ret_Handler(Observers::INotification* n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Route = Observers::Route<TerritoryController>;
    // Pairs command names with the handlers above; the list is the same for all instances.
    static const std::vector<Route>& Routes();
    void OnLoginBundle();

    Observers::RouteTable m_routes;
    // True once OnLoginBundle is subscribed, so that OnDestroy removes only what Start added.
    bool m_hooked = false;
    // Replaced as a whole by each accepted list reply, then sorted by CustomSortByRiotingCount.
    std::vector<Protocol::FriendTerritoryInfo> mFriendList;
    // Unset means no visit. Entries are shared with the info view opened on them, so they can
    // outlive this list.
    std::optional<std::vector<InfoPtr>> mFriendTerritories;
    std::optional<std::map<int32_t, SkillPtr>> mFriendSkills = std::map<int32_t, SkillPtr>();
    int32_t _currentTerritoryId = 0;
    uint64_t mCurrentVisitFriendId = 0;
    std::string mCurrentVisitFriendName;
};

}  // namespace Zel::Territory::Controller
