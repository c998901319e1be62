#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/FunctionType.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::TeamBattle::View {

// One friend of the invitation list: name, level, VIP mark, power, guild, portrait, when last online, and the
// invitation button for the list's feature.
class FriendHelpInfoTemplate final : public Engine::Component {
    ZEL_COMPONENT(FriendHelpInfoTemplate)
public:
    static constexpr uint32_t WordInvite = 14500217, WordPower = 134000022, WordGuild = 134000023,
                              WordNoGuild = 133900027, WordOnline = 134000038, WordJustNow = 134000049,
                              WordLongAgo = 134000044, WordDays = 134000042, WordHours = 134000041,
                              WordMinutes = 134000040;

    // The word and its number for a friend last logged in at `loginTime` (0: online now), at server second
    // `now`.
    static std::pair<uint32_t, int64_t> OnlineText(uint32_t loginTime, int64_t now);

    void SetFriendInfo(const Protocol::ClientFriendInfo& info, Game::FunctionType funcType);
    void ClickPhoto();
    void ClickAddFriend();
    const std::optional<Protocol::ClientFriendInfo>& FriendInfo() const { return m_clientInfo; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    bool m_bound = false;
    std::optional<Protocol::ClientFriendInfo> m_clientInfo;
    Game::FunctionType _funcType = Game::FunctionType::Null;
    Engine::Ref<Engine::SceneObject> m_vipSprite;
    Engine::Ref<Engine::UISprite> m_photoSprite;
    Engine::Ref<Engine::UILabel> m_lvLabel, m_nameLabel, m_powerLabel, m_guildLabel, m_addLabel,
        m_onlineLabel;
    Engine::Ref<Engine::UIButton> m_addBtn;
};

// The friend invitation list ("ui/team_battle/team_battle_friend_help_view") of the raid room (function 73)
// and of the cross-server team war (function 102, which lists only friends at its opening level).
class TeamBattleFriendHelpView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleFriendHelpView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/team_battle_friend_help_view";

    // The player's friends in the friend feature's order; installed by the raid lobby's registration.
    ZEL_HOOK static thread_local std::function<std::vector<Protocol::ClientFriendInfo>()> friendList;
    // The team war's invitation of a friend; installed by the team war.
    ZEL_HOOK static thread_local std::function<void(uint64_t friendId)> teamWarInvite;

    void SetFunc(Game::FunctionType type);
    void FuncType(Game::FunctionType type) { _funcType = type; }
    Game::FunctionType FuncType() const { return _funcType; }
    void SetFriendInfo();
    void ClickCloseHandler();
    void CloseViewHandler();
    std::vector<FriendHelpInfoTemplate*> Rows() const;

protected:
    void Awake() override;

private:
    Game::FunctionType _funcType = Game::FunctionType::Null;
    Engine::Ref<Engine::SceneObject> core, m_Template;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
};

}  // namespace Zel::TeamBattle::View
