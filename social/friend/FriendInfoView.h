#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "home/HomePlayerInfo.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/chat/ChatProxy.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Protocol {
class LOBBY2CLIENTGetTargetUserInfoRet;
}

namespace Zel::Friend::View {

// The short player card: portrait, name, level, VIP, power and guild, with the friend, chat, duel,
// black-list, mail and look buttons. Its opener fills it from a record it holds or a reply brought; every
// button acts on the shown player's id.
class FriendInfoView final : public Engine::Component {
    ZEL_COMPONENT(FriendInfoView)

public:
    static constexpr const char* m_strPrefabPath = "ui/friend/friend_info_view";
    static constexpr uint32_t WordKick = 134000048, WordAddFriend = 134000004, WordRemoveFriend = 134000033,
                              WordFriend = 134000013, WordChat = 134000014, WordDuel = 134000015,
                              WordBlack = 134000016, WordUnblack = 134000031, WordMail = 134000017,
                              WordLook = 134000018, WordPower = 134000022, WordGuild = 134000023,
                              WordNoGuild = 133900027, WordChatSelf = 10161019;

    void SetClientFriendInfo(const Protocol::ClientFriendInfo* info, bool isFriend, bool isBlack,
                             bool isApply);
    void SetClientChatInfo(const Chat::Model::ChatLine& info, bool isFriend, bool isBlack, bool isApply);
    void SetServerTeamMemberInfo(const Protocol::ClientFriendInfo* info, bool isFriend, bool isBlack,
                                 bool isApply);
    void SetData(const Protocol::LOBBY2CLIENTGetTargetUserInfoRet& msg);
    void SetData(const Home::Model::HomePlayerInfo* player);

    void ClickRemoveFriend();
    void ClickChat();
    void ClickBattle();
    void ClickBlack();
    void ClickSendMail();
    void ClickLook();
    void ClickKickFromServerTeam();
    void ClickClose();

    // The pop-up's frame, the VIP badge with its tens and units digits, the portrait, and the level, name,
    // power and guild lines.
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UISprite> m_vipSprite, vipLevelUnit, vipLevelDecade, m_photoSprite;
    Engine::Ref<Engine::UILabel> m_lvLabel, m_nameLabel, m_powerLabel, m_guildLabel;
    // The captions of the six buttons and the kick button with its caption.
    Engine::Ref<Engine::UILabel> m_removeFriendLabel, m_chatLabel, m_battleLabel, m_blackLabel,
        m_sendMailLabel, m_lookLabel, lbKickBtn;
    Engine::Ref<Engine::SceneObject> btnKickFromServerTeam;

    uint64_t CharId() const { return m_charId; }
    bool IsFriend() const { return m_isFriend; }
    bool IsBlack() const { return m_isBlack; }
    // The badge's digit sprites for a VIP level: {tens, units}; units empty when hidden.
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade, Engine::UISprite* unit);
    // A photo id of 0 leaves the sprite as it is.
    static void SetPhoto(uint32_t photoId, Engine::UISprite* sprite);
    // The duel, which sits above the friends, installs how the battle button challenges a player.
    ZEL_HOOK static inline thread_local std::function<void(uint64_t charId)> startDuel;
    // The cross-server team war, which sits above the friends too, installs whether the player leads its
    // team and how a member is kicked from it.
    ZEL_HOOK static inline thread_local std::function<bool()> serverTeamLeader;
    ZEL_HOOK static inline thread_local std::function<void(uint64_t charId)> kickFromServerTeam;

protected:
    void Awake() override;

private:
    void Fill(uint64_t charId, const std::string& name, uint32_t level, uint32_t vip, uint64_t power,
              const std::string& guild, uint32_t photo);
    void ProcessRelationship(bool isFriend, bool isBlack, bool isApply);
    static void Text(const Engine::Ref<Engine::UILabel>& label, const std::string& text);
    static void Caption(const Engine::Ref<Engine::UILabel>& label, uint32_t word);

    bool m_isFriend = false, m_isBlack = false;
    uint64_t m_charId = 0;
    Chat::Model::ChatLine m_clientChatInfo;
    std::shared_ptr<const Protocol::ClientFriendInfo> m_clientFriendInfo;
    std::optional<Home::Model::HomePlayerInfo> _homePlayerInfo;
};

}  // namespace Zel::Friend::View
