#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildInfo.h"

namespace Zel::Guild::Model {

// The guild model: the player's own guild, its members, applicants and news. A singleton component of the
// start scene. Lists stay unset until their first reply or notice, and all of them go with the guild.
class GuildProxy final : public Engine::Component {
    ZEL_COMPONENT(GuildProxy)

public:
    using Member = Protocol::ClientGuildMember;
    using MemberList = std::vector<Member>;

    static thread_local GuildProxy* instance;
    static GuildProxy* Instance() { return instance; }

    const std::optional<MemberList>& GuildMembersList() const { return m_members; }
    const std::optional<MemberList>& GuildApprovalList() const { return m_approvals; }
    const std::optional<std::vector<std::string>>& GuildNewsList() const { return m_news; }
    // Null when the player has no guild.
    const std::shared_ptr<GuildInfo>& MyGuildInfo() const { return m_myGuild; }
    void SetMyGuildInfo(std::shared_ptr<GuildInfo> info) { m_myGuild = std::move(info); }

    bool territorySuppressed = false;

    void AddApproval(const Member& member);
    void SetApprovalList(MemberList list);
    void SetGuildMemberList(MemberList list);
    // Merges one member notice into the member list (nothing without a list).
    void RefreshSpecificMemberInfo(const Member& member);
    void RefreshGuildMemberList();
    void SetGuildNews(const google::protobuf::RepeatedPtrField<Protocol::ClientGuildState>& states);
    // Removes the first applicant with this id; false when none was listed.
    bool OnMemberApproved(uint64_t charId);
    // Drops the lists (the guild is gone); skill levels and war messages stay.
    void ClearAllGuildInfo();
    void DailyRefresh();

    static std::string GetNewsString(const Protocol::ClientGuildState& state);
    static std::string GetPositionDescription(uint32_t job);

    bool ShowApprovalReminder() const;
    bool ShowTerritoryReminder() const;
    // The guild's red dot on the main screen: applicants, then every feature's share, then the territory.
    bool ShowMainReminder() const;

    // The orders of the guild list, the members and the applicants (true when a comes first).
    static bool CustomSortGuildList(const Protocol::ClientGuildInfo& a, const Protocol::ClientGuildInfo& b);
    static bool CustomSortMemberList(const Member& a, const Member& b);
    static bool CustomSortApprovalList(const Member& a, const Member& b);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<MemberList> m_members;
    std::optional<MemberList> m_approvals;
    std::optional<std::vector<std::string>> m_news;
    std::shared_ptr<GuildInfo> m_myGuild;
};

}  // namespace Zel::Guild::Model
