#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/guild.pb.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::PlayerInfoMsg::View {
class NationalSpriteTemp;
}
namespace Zel::Guild::View {

// One member of the guild information screen: portrait, job, name, power, contributions, online state and
// the button (another member: open the member screen; the own row: leave).
class GuildMemberTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildMemberTemplate)

public:
    static inline const Engine::Color COLOR_ONLINE{0.04f, 0.42f, 0.14f, 1};
    static inline const Engine::Color COLOR_OFFLINE{0.78f, 0, 0, 1};

    Engine::Ref<Engine::UISprite> spHead, spVip;
    // The member's flag; a layout may leave it out.
    Engine::Ref<PlayerInfoMsg::View::NationalSpriteTemp> nationalSprite;
    Engine::Ref<Engine::UILabel> lbLevel, lbJob, lbName, lbPower, lbDevote, lbDailyDevote, lbOnline, lbButton;

    void SetData(const Protocol::ClientGuildMember& member);
    const Protocol::ClientGuildMember& Member() const { return _info; }
    uint32_t OperationType() const { return _operationType; }
    void ClickOperation();
    void ClickOperation2();

protected:
    void Awake() override;

private:
    bool IsOwnRow() const;
    Protocol::ClientGuildMember _info;
    uint32_t _operationType = 0;
};

// One applicant: portrait, level, name, power, VIP level and the accept and decline buttons.
class GuildApplicationTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildApplicationTemplate)

public:
    Engine::Ref<Engine::UISprite> spHead, spVip, spVipTens, spVipUnits;
    Engine::Ref<Engine::UILabel> lbLevel, lbName, lbPower, lbAgree, lbDecline;

    void SetData(const Protocol::ClientGuildMember& applicant);
    uint64_t CharId() const { return _info.charid(); }
    void ClickAgree();
    void ClickDecline();

protected:
    void Awake() override;

private:
    Protocol::ClientGuildMember _info;
};

}  // namespace Zel::Guild::View
