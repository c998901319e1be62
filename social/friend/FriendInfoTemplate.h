#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/friend/EFriendType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Protocol {
class ClientGuildMember;
}

namespace Zel::Friend::View {

// One player as a friend row: photo, name, level, VIP mark, power, guild, time since the last log-in, and the
// buttons of the list the row stands in. The friends window builds one per entry; other screens reuse it.
class FriendInfoTemplate final : public Engine::Component {
    ZEL_COMPONENT(FriendInfoTemplate)

public:
    static constexpr uint32_t WordCollect = 134000025, WordGive = 134000026, WordGiven = 134000028,
                              WordCollected = 134000027, WordAccept = 134000029, WordRefuse = 134000030,
                              WordRemove = 134000031, WordAdd = 134000004, WordPower = 134000022,
                              WordGuild = 134000023, WordNoGuild = 133900027, WordNeverOnline = 134000038,
                              WordJustNow = 134000049, WordLongAgo = 134000044, WordDays = 134000042,
                              WordHours = 134000041, WordMinutes = 134000040, WordVisitFarm = 135000018;

    const std::shared_ptr<const Protocol::ClientFriendInfo>& FriendInfo() const { return m_clientInfo; }
    Game::EFriendType FriendType() const { return m_type; }
    bool needRefresh = true;
    uint32_t thisCharID = 0;

    // Whether the farm lets the player water the fields of this player (low 32 bits of the id); installed by
    // the farm.
    ZEL_HOOK static thread_local std::function<bool(uint32_t charId)> canAddWater;
    // Visits that player's farm; installed by the farm.
    ZEL_HOOK static thread_local std::function<void(uint32_t charId)> doOtherPlayerFarm;

    void SetFriendInfo(const Protocol::ClientFriendInfo* info, Game::EFriendType type);
    void SetPlantFriendsInfo(const Protocol::ClientFriendInfo* info);
    void SetGuildMemberInfo(const Protocol::ClientGuildMember* member);
    // The hero portrait `photo` on `sprite`; photo 0 (no portrait) leaves the sprite as it is.
    static void SetPhoto(uint32_t photo, Engine::UISprite* sprite);
    // The text of the time since `loginTime` at server second `now`.
    static std::string OnlineText(uint32_t loginTime, int64_t now);

    void ClickPhoto();
    void ClickCollect();
    void ClickGive();
    void ClickAccept();
    void ClickRefuse();
    void ClickRemove();
    void ClickAdd();
    void ClickGoFriendPlant();
    // The add-friend button of the row (the friend guide lights it).
    Engine::Ref<Engine::SceneObject> m_addBtn;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The six friend buttons with their labels, in a fixed order.
    enum Button : size_t { Collect, Give, Accept, Refuse, Remove, Add, ButtonCount };
    void Bind();
    void ShowButton(size_t button, bool shown);
    void ShowOnly(std::initializer_list<Button> shown);
    void FillCommon(const Protocol::ClientFriendInfo& info);
    void OnFriendState(const Protocol::ClientFriendInfo& info, Game::EFriendType type);
    uint64_t CharId() const { return m_clientInfo ? m_clientInfo->charid() : 0; }

    Engine::Ref<Engine::UISprite> m_photoSprite;
    Engine::Ref<Engine::UILabel> m_nameLabel, m_lvLabel, m_powerLabel, m_guildLabel, m_onlineLabel;
    Engine::Ref<Engine::SceneObject> m_vipSprite, nationalSprite;
    Engine::Ref<Engine::SceneObject> m_getSuperEnergyBtn, m_giveSuperEnergyBtn, m_argeeBtn, m_disargeeBtn,
        m_removeBtn, m_goFriendPlantBtn, m_Reminder;
    Engine::Ref<Engine::UILabel> m_getSuperEnergyLabel, m_giveSuperEnergyLabel, m_argeeLabel, m_disargeeLabel,
        m_removeLabel, m_addLabel, m_goFriendLabel;

    std::shared_ptr<const Protocol::ClientFriendInfo> m_clientInfo;
    Game::EFriendType m_type = Game::EFriendType::Null;
    bool m_hooked = false;
    bool m_bound = false;
};

}  // namespace Zel::Friend::View
