#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Hook.h"
#include "framework/hub/RouteTable.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildFeature.h"

namespace Observers {
class INotification;
}
namespace Zel::Guild::Model {
class GuildInfo;
}

namespace Zel::Guild::Controller {

class GuildController;

// The core feature handler: the server's guild notices and the replies to the core requests, and the state
// of the requests in flight (one of each kind; a second request before the reply overwrites the first).
class GuildBase final : public GuildFeature {
public:
    explicit GuildBase(GuildController& owner) : _owner(owner) {}

    // True while a refused member-list reply should stay silent (the farm's screen asks for the list of a
    // player who may have no guild); installed by the farm.
    ZEL_HOOK static thread_local std::function<bool()> quietMemberListRefusal;

    void RegisterProtocol() override;
    void RemoveProtocol() override;

    // The own guild changed (a guild notice), or is gone (null, after the leave reply): tells who is
    // concerned by what changed.
    void UpdateMyGuildInfo(std::shared_ptr<Model::GuildInfo> info);
    void OnLeftGuildSuccess();

    // --- replies and notices
    bool OnGuildInfoNtf(Observers::INotification* n);
    bool OnGuildApplyNtf(Observers::INotification* n);
    bool OnGuildMemberNtf(Observers::INotification* n);
    bool OnGuildStateNtf(Observers::INotification* n);
    bool OnGetGuildListRet(Observers::INotification* n);
    bool OnCreateGuildRet(Observers::INotification* n);
    bool OnQuitGuildRet(Observers::INotification* n);
    bool OnApplyGuildRet(Observers::INotification* n);
    bool OnApplyGuildRespondRet(Observers::INotification* n);
    bool OnGetGuildApplyListRet(Observers::INotification* n);
    bool OnOperateGuildMemberRet(Observers::INotification* n);
    bool OnModifyGuildTextRet(Observers::INotification* n);
    bool OnGetGuildMemberListRet(Observers::INotification* n);
    bool OnGetGuildStateRet(Observers::INotification* n);

    std::vector<Protocol::ClientGuildInfo> _lstGuilds;
    uint32_t _currentGuildPage = 0;
    uint32_t _totalPage = 0;
    bool _joinedNewGuild = false;
    uint32_t _applyingGuildID = 0;
    uint64_t _approvingCharID = 0;
    uint32_t _approvalType = 0;
    uint32_t _operateType = 0;
    // A founding was confirmed before its guild notice arrived.
    bool _openMainOnJoin = false;

private:
    GuildController& _owner;
    Observers::RouteTable _routes;
};

}  // namespace Zel::Guild::Controller
