/*
 * Declares the window that lists a guild's members: SetInfo asks for them, and the answer reaches
 * RefreshMemberList through an event of the guild controller.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "protocol/proto/guild.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::View {

// The members of a candidate opponent guild ("ui/guild/guild_war_opponent_member_view").
class GuildWarOpponentMemberView final : public UI::BaseView {
    ZEL_COMPONENT(GuildWarOpponentMemberView)
public:
    static constexpr const char* PATH = "ui/guild/guild_war_opponent_member_view";

    // Asks the server for the guild's members.
    void SetInfo(uint32_t guildId);
    // Replaces the whole list rather than adding to it, so an empty vector clears the window.
    void RefreshMemberList(const std::vector<Protocol::ClientGuildMember>& members);

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void LeftGuildProcess();
    Engine::Ref<Engine::UILabel> lbTitle, lbConfirmBtn;
    Engine::Ref<Engine::UIScrollView> svMembers;
    Engine::Ref<Engine::UIGrid> gdMembers;
    // Hidden by InitFixedObjects and copied for each member; it is never filled itself.
    Engine::Ref<Engine::SceneObject> templateMember;
};

}  // namespace Zel::Guild::View
