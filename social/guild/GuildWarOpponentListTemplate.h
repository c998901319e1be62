#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "protocol/proto/guild.pb.h"

namespace Zel::Guild::View {

// One candidate guild of the war's opponent choice; its button chooses the guild.
class GuildWarOpponentListTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildWarOpponentListTemplate)
public:
    void SetData(const Protocol::ClientGuildInfo& info);
    // 0 for a row without a record.
    uint32_t GuildID() const { return _info ? _info->info().id() : 0; }
    void ClickConfirm();
    void ClickShowMembers();

protected:
    void Awake() override;

private:
    std::optional<Protocol::ClientGuildInfo> _info;
};

}  // namespace Zel::Guild::View
