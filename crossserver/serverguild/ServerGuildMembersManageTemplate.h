#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::ServerGuild::Model {
class ServerGuildApplyInfo;
}

namespace Zel::ServerGuild::View {

// One application to my guild, with its agree and refuse buttons.
class ServerGuildMembersManageTemplate final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildMembersManageTemplate)

public:
    Engine::Ref<Engine::UILabel> lbName, lbServerName, lbLevel, lbEffect, lbAgree, lbDismiss;
    uint64_t charID = 0;

    void SetData(const Model::ServerGuildApplyInfo& info);
    void ClickAgreeBtn();
    void ClickDissmissBtn();
    // Whether one more member fits my guild; shows word 14400005 when not.
    static bool HasRoom();

protected:
    void Awake() override;
};

}  // namespace Zel::ServerGuild::View
