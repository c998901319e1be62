#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/PropertyData.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildRitualInfo.h"
#include "social/guild/GuildWarLog.h"

namespace Zel::Protocol {
class GuildSkill;
}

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

    // --- ritual
    // Null until the first ritual notice and after leaving the guild.
    const std::shared_ptr<GuildRitualInfo>& MyRitualInfo() const { return m_myRitual; }
    // A record that says no ritual today keeps the option held earlier today (only the day change clears
    // it).
    void MyRitualInfo(std::shared_ptr<GuildRitualInfo> info);
    // The guild's level, experience and ritual progress of the day (nothing without a guild).
    void UpdateGuildLvExp(uint32_t lv, uint32_t exp, uint32_t rate);
    // The guild shop's goods and red point follow the guild level: asks the shops to recompute them.
    static void RefreshGuildShop();
    static std::string GetRitualOption(uint32_t index);
    static uint32_t GetRitualExp(uint32_t index);
    bool ShowRitualReminder() const;

    // --- skills
    using SkillList = google::protobuf::RepeatedPtrField<Protocol::GuildSkill>;
    bool GuildSkillUnlocked(uint32_t skillId) const;
    const std::vector<uint32_t>& MyGuildSkillLevel() const { return _myGuildSkillLevel; }
    // The member's level of a skill; 0 for a skill the list does not hold.
    uint32_t MySkillLevel(uint32_t skillId) const;
    void UnlockGuildSkill(uint32_t skillId);
    // Writes the level of a skill the list holds and recomputes the bonus with every hero; false (nothing
    // written) for an id outside the list.
    bool RefreshMyGuildSkillLevel(uint32_t skillId, uint32_t skillLevel);
    static void RefreshGuildSkillBonusProp(const std::vector<uint32_t>& skillLevels,
                                           Game::PropertyData& basePropData,
                                           Game::PropertyData& percentPropData, bool shouldChangeMyData);
    // One level per skill id 1 to the table's count: the first record of the id, else 0. With
    // shouldChangeData the member's bonus is then recomputed from the member's levels, with every hero.
    static void SetSkillLevels(const SkillList& guildSkills, std::vector<uint32_t>& clientSkillLevel,
                               bool shouldChangeData);
    void SetMyGuildSkills(const SkillList& myGuildSkills);
    static void ReadAllPropBySkillLevels(const SkillList& skills, Game::PropertyData& basePropData,
                                         Game::PropertyData& percentPropData);
    void ReadTotalBonusPropertyData(Game::PropertyData& baseProp, Game::PropertyData& percentProp) const;

    // --- war
    static constexpr size_t MAX_MESSAGE_COUNT = GuildWarLog::MAX_MESSAGE_COUNT;
    GuildWarLog& WarLog() { return _warMessages; }
    const std::vector<std::string>& WarMessages() const { return _warMessages.WarMessages(); }
    // The log's operations, kept by the log itself.
    void RefreshWarMessages(const GuildWarLog::WarMsgs& list, bool shouldClearList) {
        _warMessages.RefreshWarMessages(list, shouldClearList);
    }
    void RefreshWarEndMessages(const GuildWarLog::EndMsgs& list) { _warMessages.RefreshWarEndMessages(list); }
    void RefreshWarEndMessages(const Protocol::ClientGuildWarEndMsg& msg) {
        _warMessages.RefreshWarEndMessages(msg);
    }
    static std::string ConvertServerWarMessage(const Protocol::ClientGuildWarMsg& msg, bool isOnGuildWarUI) {
        return GuildWarLog::ConvertServerWarMessage(msg, isOnGuildWarUI);
    }
    static std::string ConvertServerWarEndMessage(const Protocol::ClientGuildWarEndMsg& msg) {
        return GuildWarLog::ConvertServerWarEndMessage(msg);
    }
    static void SendToChat(const GuildWarLog::WarMsgs& list) { GuildWarLog::SendToChat(list); }
    static void SendToChatWindow(const std::string& word) { GuildWarLog::SendToChatWindow(word); }
    // After a war information reply: a phase reported with seconds left sets the reminder's flag. The
    // first form reads the phase from the war handler.
    void RefreshWarStat();
    void RefreshWarStat(bool isWarInProgress, uint32_t warRemainSeconds);
    // The VIP level's war attacks less the attacks made today, not below 0.
    uint32_t GetRemainWarTimes() const;
    bool ShowGuildWarReminder() const;
    bool CanStartGuildBattle() const { return _canStartGuildBattle; }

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
    std::shared_ptr<GuildRitualInfo> m_myRitual;
    std::vector<uint32_t> _myGuildSkillLevel;
    Game::PropertyData _guildTechPropAddBonus;
    Game::PropertyData _guildTechPropPercentBonus;
    GuildWarLog _warMessages;
    bool _canStartGuildBattle = false;
};

}  // namespace Zel::Guild::Model
