#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/guild.pb.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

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
    // A row may be filled before it first wakes: it finds its parts on first use.
    void Bind();
    std::optional<Protocol::ClientGuildInfo> _info;
    bool m_bound = false;
    Engine::Ref<Engine::UISprite> spIcon;
    Engine::Ref<Engine::UILabel> lbLevel, lbName, lbLeaderName, lbTotalPower, lbMemberCount, lbConfirmButton;
};

}  // namespace Zel::Guild::View
