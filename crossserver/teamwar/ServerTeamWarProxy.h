#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "protocol/proto/cross_war.pb.h"

namespace Zel::ServerTeamWar::Model {

// My team of the team war (members by position 1 to 5), my honour place and the honour leaderboard. Written
// only by the team-war controller. A singleton component of the start scene.
class ServerTeamWarProxy final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamWarProxy)

public:
    static thread_local ServerTeamWarProxy* instance;
    static ServerTeamWarProxy* Instance() { return instance; }

    static constexpr uint8_t SeatCount = 5;
    using Member = Protocol::ClientServerTeamPlayer;

    Member* GetPlayerAtPos(uint8_t pos);
    Member* GetPlayerById(uint64_t id);
    // Records whose position is not a seat (1 to 5) are refused with a log line.
    void AddMembers(const google::protobuf::RepeatedPtrField<Member>& items);
    void RemoveMemberAtPos(uint8_t pos) { m_TeamMembers.erase(pos); }
    void ClearMembers() { m_TeamMembers.clear(); }
    void RemoveMemberById(uint64_t charId, uint32_t newLeaderPos);
    void UpdateReadyStatByMemberId(uint64_t charId, bool ready);
    void UpdatePos(const google::protobuf::RepeatedPtrField<Protocol::ServerTeamPos>& items);
    void ResetTeamStatAfterBattle();
    bool ImReady();
    bool IsLeader() const;
    uint32_t GetRemainRewardTimes() const;
    const std::map<uint8_t, Member>& Members() const { return m_TeamMembers; }

    void UpdateMyRanking(uint32_t ranking) { _myRanking = ranking; }
    uint32_t MyRanking() const { return _myRanking; }
    void SetRankingList(std::vector<Member> list) { _rankings = std::move(list); }
    const std::optional<std::vector<Member>>& GetRankingList() const { return _rankings; }

    // The title name for a number of wins (0: my own wins); empty without a title table.
    static std::string GetWinRank(uint32_t winTimes);
    std::string GetMyRanking() const;
    static std::string GetVipAndRank(uint32_t vipLevel, uint32_t winTimes);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static uint64_t MyCharId();

    uint32_t _myRanking = 0;
    std::optional<std::vector<Member>> _rankings;
    std::map<uint8_t, Member> m_TeamMembers;
};

}  // namespace Zel::ServerTeamWar::Model
