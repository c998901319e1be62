#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
class UIToggle;
}  // namespace Engine
namespace Zel::ServerGuild::Model {
class ServerGuildMemberInfo;
}

namespace Zel::ServerGuild::View {

class ServerGuildChatView;
class ServerGuildInfoView;
class ServerGuildMembersView;

// The main screen of a member of a cross-server guild ("ui/server_guild/server_guild_view"): the guild's
// name, flag, level, experience, fund and member count, the applications button with its red dot, and the
// information, member and chat tabs.
class ServerGuildView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildView)

public:
    static constexpr const char* PrefabPath = "ui/server_guild/server_guild_view";
    static constexpr const char* ManageViewPath = "ui/server_guild/server_guild_members_manage_view";
    static constexpr size_t TabCount = 3;

    Engine::Ref<Engine::SceneObject> core, manageBtn, reminder;
    Engine::Ref<Engine::UILabel> lbGuildName, guildFlagName, guildLevel, guildExp, lbGuildExp, guildGold,
        lbGuildGold, lbMembersCount, lbManageBtn, lbTitle, lbGuildInfo, lbMembers, lbChat;
    Engine::Ref<Engine::UISprite> flagBg, guildFlag;
    Engine::Ref<Engine::UIProgressBar> guildExpSlider, guildGoldSlider;
    std::array<Engine::Ref<Engine::UIToggle>, TabCount> toggleList;
    Engine::Ref<ServerGuildInfoView> sgiv;
    Engine::Ref<ServerGuildMembersView> sgmv;
    Engine::Ref<ServerGuildChatView> sgcv;

    void ClickTag(Engine::UIToggle* toggle);
    void ClickManageBtn();
    void ClickHelpBtn();
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Fill();
    void ShowTab(size_t index);
    void RefreshLeaderInfo();
    void AddMembersList(const std::vector<std::shared_ptr<Model::ServerGuildMemberInfo>>&);
    void setManagerBtnReminder();
    void setMemberCountLabel();

    bool _hasChosenDefaultTab = false;
};

}  // namespace Zel::ServerGuild::View
