#pragma once

#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/cross_guild.pb.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::ServerGuild::View {

// One cross-server guild of the list: flag, level, name, leader, declaration, members and the apply button
// or the application state.
class ServerGuildListTemplate final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildListTemplate)

public:
    static inline const Engine::Color COLOR_NOT_FULL{0, 0, 0, 1};
    static inline const Engine::Color COLOR_APPLIED{0, 1, 0, 1};
    static inline const Engine::Color COLOR_FULL{1, 0, 0, 1};

    Engine::Ref<Engine::UISprite> guildIcon;
    Engine::Ref<Engine::UILabel> guildFlagLabel, guildLevelLabel, guildNameLabel, guildLeaderNameLabel,
        guildManifestoLabel, guildMemberCountLabel, guildApplyButtonLabel, guildApplyStateLabel;
    Engine::Ref<Engine::SceneObject> guildApplyButton;

    void SetData(const Protocol::CenterGuildSynopsis& info);
    // Applied: the button gives way to the green state; not applied (a refused application): the button
    // comes back.
    void UpdateStatus(bool applied);
    uint32_t GuildID() const { return _hasData ? _info.guildid() : 0; }
    void ClickApply();

protected:
    void Awake() override;

private:
    Protocol::CenterGuildSynopsis _info;
    bool _hasData = false;
};

}  // namespace Zel::ServerGuild::View
