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

namespace Zel::Guild::View {

// One guild of the list: emblem, level, name, leader, manifesto, members and the apply button or the
// application state.
class GuildListTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildListTemplate)

public:
    static inline const Engine::Color COLOR_NOT_FULL{0, 0, 0, 1};
    static inline const Engine::Color COLOR_APPLIED{0, 1, 0, 1};
    static inline const Engine::Color COLOR_FULL{1, 0, 0, 1};

    Engine::Ref<Engine::UISprite> spEmblem;
    Engine::Ref<Engine::UILabel> lbLevel, lbName, lbLeader, lbManifesto, lbMembers, lbState, lbApply;
    Engine::Ref<Engine::SceneObject> btnApply;

    void SetData(const Protocol::ClientGuildInfo& guild);
    void UpdateStatus(bool applied);
    uint32_t GuildID() const { return _hasData ? _info.info().id() : 0; }
    void ClickApply();

protected:
    void Awake() override;

private:
    Protocol::ClientGuildInfo _info;
    bool _hasData = false;
};

}  // namespace Zel::Guild::View
