#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::ServerGuild::Model {
class ServerGuildMemberInfo;
}

namespace Zel::ServerGuild::View {

// One member row of the guild's member tab, with the buttons the player's rights allow on it: the leader's
// job offer, expelling the member, or leaving on the player's own row.
class ServerGuildMembersTemplate final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildMembersTemplate)

public:
    Engine::Ref<Engine::UILabel> lbName, lbServerName, lbJob, lbLevel, lbCont, lbEffect, lbTime, lbManage,
        lbExit;
    Engine::Ref<Engine::SceneObject> btnManage, btnExit;
    uint64_t charID = 0;
    uint32_t jobLV = 0;

    void SetData(const Model::ServerGuildMemberInfo& info);
    void ClickManageBtn();
    void ClickExitBtn();

protected:
    void Awake() override;
};

}  // namespace Zel::ServerGuild::View
