#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crossserver/serverguild/ServerGuildInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Zel::ServerGuild::Model {

// The cross-server guild's state: my guild and job, the members, the pending applications, the page of the
// guild list last fetched and the inputs of a guild being founded. Filled by the guild's controller; the
// auction and the guild's god lists read the member list and close their screens on `beRemovedDelegate`.
// A singleton component of the start scene.
class ServerGuildProxy final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildProxy)

public:
    static thread_local ServerGuildProxy* instance;
    static ServerGuildProxy* Instance() { return instance; }

    using MemberPtr = std::shared_ptr<ServerGuildMemberInfo>;
    using GuildList = std::vector<Protocol::CenterGuildSynopsis>;

    using RefreshApplyInfoList = Engine::Event<uint64_t, bool>;
    RefreshApplyInfoList refreshApplyInfoListHandler;
    // A member changed job (info set) or was expelled (info null).
    using RefreshMemberInfoList = Engine::Event<MemberPtr, uint64_t>;
    RefreshMemberInfoList refreshMemberInfoList;
    using AddMemberList = Engine::Event<const std::vector<MemberPtr>&>;
    AddMemberList addMemberInfoList;
    Engine::Event<> refreshMemberLeaderInfoList;
    Engine::Event<> changeInsideBoardDelegate;
    Engine::Event<> refreshManagerBtnReminderDelegate;
    Engine::Event<> refreshMemberCountDelegate;
    // Every open screen of the guild, its auction and its god lists closes itself here.
    Engine::Event<> beRemovedDelegate;

    void SetMyServerGuildInfo(const Protocol::CenterGuildInfo& info, uint32_t jobLV);
    void SetApplyInfoList(const google::protobuf::RepeatedPtrField<Protocol::PlayerSynopsis>& list);
    void RefreshApplyInfosList(uint64_t charID, bool isAgree);
    void RefreshAllApplyInfosList();
    void SetMemberInfoList(const google::protobuf::RepeatedPtrField<Protocol::CenterGuildMember>& list);
    void AddMemberInfoList(const std::vector<const Protocol::CenterGuildMember*>& list);
    void RefreshMemberInfosList(uint64_t charID, uint32_t jobLV,
                                const Protocol::CenterGuildLeaderReplace* replace);
    void SetInsideBoard(const std::string& content);
    void SetOutSideBoard(const std::string& content);
    uint32_t GetJobNumByJobLv(uint32_t jobLV) const;
    // The member order: me first, then online, higher job, level, power. True when a goes before b.
    static bool CompareMembersInfo(const ServerGuildMemberInfo& a, const ServerGuildMemberInfo& b);

    // A stored page of the guild list; the founding inputs are reset by the list screen.
    void SetGuildList(uint32_t totalPage, uint32_t page, GuildList guilds);
    void ResetFoundingInputs();
    // The list row of that guild, null when it is not on the page.
    Protocol::CenterGuildSynopsis* FindListGuild(uint32_t guildId);

    uint32_t _totalPage = 0;
    uint32_t _currentGuildPage = 1;
    std::string _currentGuildName;
    std::string _currentFlagName;
    uint32_t _currentFlagPhotoID = 0;
    uint32_t _currentFlagBGID = 0;
    GuildList _listGuilds;
    std::vector<ServerGuildApplyInfo> applyInfoList;
    std::vector<MemberPtr> memberInfoList;
    std::shared_ptr<ServerGuildInfo> myServerGuildInfo;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static uint64_t MyCharId();
    static int64_t Now();
    void SortMembers();
};

}  // namespace Zel::ServerGuild::Model
