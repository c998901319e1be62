#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/DelegatesDefine.h"
#include "social/guild/GuildFeature.h"

namespace google::protobuf {
class Message;
template <class T>
class RepeatedPtrField;
}  // namespace google::protobuf
namespace Zel::Protocol {
class ClientBattlePlayer;
class ClientGuildInfo;
class ClientGuildMember;
class ClientSource;
class LOBBY2CLIENTGetPrizeRet;
class LOBBY2CLIENT_NewDayUpdate_Ntf;
}  // namespace Zel::Protocol
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Hero::Model {
class HeroInfo;
}
namespace Zel::Guild::Model {
class GuildRaidInfo;
}

namespace Zel::Guild::Controller {

class GuildBase;

// The frame of the guild: creates the five feature handlers when it starts (the core, the ritual, the raid,
// the technology, the war, in this order), sends the core requests and carries the delegates through which
// every change of the guild model reaches the open screens. A singleton component of the start scene.
//
// Features other than the core join by installing a factory for their slot before the controller starts
// (InstallFeature, from their registration); a slot without a factory stays empty.
class GuildController final : public Engine::Component {
    ZEL_COMPONENT(GuildController)

public:
    using VOID_VOID_delegate = Game::DelegatesDefine::VOID_VOID_delegate;
    using VOID_INT_delegate = Game::DelegatesDefine::VOID_INT_delegate;
    using VOID_UINT_delegate = Game::DelegatesDefine::VOID_UINT_delegate;
    using ChooseAttackTargetSuccessDelegate = Engine::Event<const Model::GuildRaidInfo&>;
    using RefreshOpponentMembersList = Engine::Event<const std::vector<Protocol::ClientGuildMember>&>;

    enum class EFeature : size_t { Base = 0, Ritual = 1, Copy = 2, Tech = 3, War = 4, Count = 5 };
    using FeatureFactory = std::function<std::unique_ptr<GuildFeature>()>;

    static constexpr const char* GUILD_LIST_VIEW = "ui/guild/guild_list_view";
    static constexpr const char* GUILD_VIEW = "ui/guild/guild_view";
    static constexpr const char* GUILD_INFO_VIEW = "ui/guild/guild_info_view";
    static constexpr const char* GUILD_MEMBER_INFO_VIEW = "ui/guild/guild_member_info_view";
    static constexpr const char* NEW_HAND_REFRESHED_GUILD_LIST = "NEW_HAND_REFRESHED_GUILD_LIST";

    static thread_local GuildController* instance;
    static GuildController* Instance() { return instance; }

    // A feature's factory for this client thread; installing again replaces it. The core's slot is the
    // controller's own.
    static void InstallFeature(EFeature slot, FeatureFactory make);
    static void RemoveFeatureFactory(EFeature slot);
    // The factory installed for a slot (empty when none is).
    static FeatureFactory InstalledFeatureFactory(EFeature slot);

    GuildFeature* Feature(EFeature slot) const;
    template <class T>
    T* FeatureAs(EFeature slot) const {
        return dynamic_cast<T*>(Feature(slot));
    }
    GuildBase* Base() const;

    // --- state of the core requests
    bool IsApplyingQuitGuild = false;
    uint32_t CurrentPage() const;
    uint32_t TotalPage() const;
    const std::vector<Protocol::ClientGuildInfo>& GuildsList() const;
    uint64_t ApprovingCharID() const;

    // --- delegates of the open guild screens (raised only when a handler is set)
    VOID_VOID_delegate refreshGuildRitualProgressHandler;
    VOID_VOID_delegate refreshGuildTextHandler;
    VOID_VOID_delegate refreshGuildLvExpHandler;
    VOID_VOID_delegate refreshGuildLeaderHandler;
    VOID_VOID_delegate refreshMyPositionHandler;
    VOID_VOID_delegate refreshGuildListHandler;
    VOID_VOID_delegate joinedGuildHandler;
    VOID_VOID_delegate leftGuildHandler;
    VOID_VOID_delegate refreshGuildApprovalHandler;
    VOID_VOID_delegate approvalSuccessHandler;
    VOID_VOID_delegate retrieveApprovalListFailedHandler;
    VOID_VOID_delegate refreshGuildMemberHandler;
    VOID_VOID_delegate operateMemberSuccessHandler;
    VOID_VOID_delegate modifiedGuildTextSuccessHandler;
    VOID_VOID_delegate refreshMainReminderHandler;
    VOID_VOID_delegate refreshGuildNewsHandler;
    VOID_VOID_delegate dailyRefreshHandler;
    VOID_UINT_delegate applyGuildHandler;
    VOID_VOID_delegate refreshGuildTechHandler;
    // ritual
    VOID_VOID_delegate refreshMyRitualProgressHandler;
    VOID_VOID_delegate getGuildRitualRewardSuccessHandler;
    // raid
    VOID_VOID_delegate refreshGuildMapRewardsPreviewHandler;
    VOID_INT_delegate refreshGuildMapRewardsHandler;
    VOID_VOID_delegate receivedClearRewardHandler;
    VOID_INT_delegate receivedFirstClearRewardHandler;
    VOID_VOID_delegate refreshFirstClearRewardReminderHandler;
    VOID_INT_delegate refreshRaidClearReminderHandler;
    VOID_VOID_delegate refreshMapInfoHandler;
    ChooseAttackTargetSuccessDelegate chooseAttackTargetSuccessHandler;
    // war
    VOID_VOID_delegate refreshWarInfoHandler;
    VOID_VOID_delegate refreshWarMsgHandler;
    VOID_VOID_delegate refreshWarOpponentListHandler;
    RefreshOpponentMembersList refreshOpponentMembersList;
    VOID_VOID_delegate endGuildWarHandler;
    VOID_VOID_delegate refreshWarExpHandler;
    VOID_VOID_delegate refreshGuildWarReminderHandler;
    // technology and skills
    VOID_UINT_delegate guildSkillUnlockedHandler;
    VOID_UINT_delegate guildSkillLevelUpHandler;
    VOID_VOID_delegate receivedTechRewardHandler;

    // --- the raid's own state (the raid feature keeps it current)
    bool mNewRaidUnlock = false;
    int32_t mCurrentFightingRaidId = 0;
    // The chapter of the stage last attacked: the battle set-up and the return from it read it.
    int32_t CurrentFightingRaidId() const { return mCurrentFightingRaidId; }
    // A new chapter became the target during a raid battle: the raid list plays its unlock once.
    bool ShowNewRaidUnlockEffect() const { return mNewRaidUnlock; }
    void ShownNewRaidUnlockEffect() { mNewRaidUnlock = false; }

    // --- core requests
    void SendRetrieveGuildListRequest(uint32_t page);
    void SendRetrieveGuildListNextPageRequest();
    void SendRetrieveGuildListPrevPageRequest();
    // Sends when the diamonds cover the founding cost; otherwise the recharge confirm and nothing sent.
    void SendCreateGuildRequest(const std::string& name, uint32_t emblem);
    void SendLeaveGuildRequest();
    void SendApplyGuildRequest(uint32_t guildId);
    void SendRetrieveApplicationListRequest();
    void SendApprovalRequest(uint64_t charId, uint32_t agree);
    void SendRetrieveMemberListRequest();
    void SendOperateMemberRequest(uint64_t charId, uint32_t type);
    void SendUpdateMessageRequest(uint32_t type, const std::string& text);
    void SendRetrieveGuildNewsRequest();
    // A raid battle's result: per formation slot 0 to 5 its enemy's hp at the stage's start (when the battle
    // kept one) and now (0 without an enemy there).
    void SendEndBattleRequest(bool win, uint32_t mapId,
                              const std::vector<Battle::Soldier::SoldierInstance*>& enemies);
    // A guild-war fight's result.
    void SendGuildWarResultRequest(bool win);

    // --- raid operations (the raid handler keeps the work; nothing happens without it)
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;
    void SendChooseAttackTargetRequest(uint32_t chapterId);
    void BuyGuildBattleTimes();
    void SendStartBattleRequest(uint32_t chapterId, uint32_t mapId);
    void SendRetrieveRewardListRequest(uint32_t chapterId);
    void SendGetRewardsRequest(uint32_t chapterId, uint32_t stageIndex, uint32_t chestIndex);
    void TryReceiveRaidFistClearReward(uint32_t chapterId);
    void LOBBY2CLIENT_GET_PRIZE_RET_Handler(const Protocol::LOBBY2CLIENTGetPrizeRet& msg);
    void LOBBY2CLIENT_GET_FIRST_CLEAR_PRIZE_RET_Handler(const Protocol::LOBBY2CLIENTGetPrizeRet& msg);
    static void CommonGotAwardProcess(const Sources& sources, bool merge);
    void SendRaidResetOption(int32_t choice);
    void OpenGuildStage();
    void OpenCurrentTargetRaid();
    void TryOpenRaidDetailView(const std::shared_ptr<Model::GuildRaidInfo>& info);
    void TryEnterRaidStage(int32_t stageIndex, const std::shared_ptr<Model::GuildRaidInfo>& info);
    void TryOpenRaidStageClearView(const std::shared_ptr<Model::GuildRaidInfo>& info);
    void OpenGuildCopyClearRewardPreview(const std::shared_ptr<Model::GuildRaidInfo>& info);
    bool OpenHomeUIViewsWhenLeavingBattle();
    static int CustomSortByFormation(const Battle::Soldier::SoldierInstance& a,
                                     const Battle::Soldier::SoldierInstance& b);
    static int CustomSortPatrolHeroList(const Hero::Model::HeroInfo& a, const Hero::Model::HeroInfo& b);

    // --- ritual operations
    // index: the option's position + 1.
    void SendGuildRitualRequest(uint32_t index);
    // index: the chest number, 1 to 4.
    void SendRetriveGuildRitualRewardRequest(uint32_t index);
    void SendRetrieveRitualSevenDayRewardRequest();
    void RefreshGuildRitualProgress();
    void RefreshMyRitualProgress();

    // --- technology and skill operations
    void TryUnlockSkill(uint32_t skillId);
    void SendUnlockSkillRequest(uint32_t skillId);
    void SendLevelUpSkillRequest(uint32_t skillId);
    void SendGetTechRewardsRequest();
    void LOBBY2CLIENT_GET_TECH_PRIZE_RET_Handler(const Protocol::LOBBY2CLIENTGetPrizeRet& msg);
    void GetTechRewardSuccess();

    // --- war operations
    void SendRetrieveWarInfoRequest();
    void SendRetrieveOpponentListRequest();
    void SendRetrieveOpponentMembersRequest(uint32_t targetGuildId);
    void SendChooseWarOpponentRequest(const Protocol::ClientGuildInfo& targetGuild);
    void SendStartWarRequest();
    void TryStartWar();
    void StartGuildWarBattle();
    // Without the war handler: no enemy, no war, no opponents.
    const std::optional<Protocol::ClientGuildInfo>& CurrentInWarEnemy() const;
    bool IsWarInProgress() const;
    uint32_t WarRemainSeconds() const;
    const std::vector<Protocol::ClientGuildInfo>& OpponentGuildList() const;
    const std::optional<Protocol::ClientBattlePlayer>& EnemyPlayer() const;
    bool OpenHomeUIViewsWhenLeavingGuildWar();
    void OpenChooseGuildWarOpponent();
    void OpenGuildWarOpponentMembersView(uint32_t targetGuildId);
    void OpenGuildWarRanking();

    // --- other operations
    void OpenGuildInfo();
    // The orders of the guild list, the members and the applicants (true when a comes first).
    static bool CustomSortGuildList(const Protocol::ClientGuildInfo& a, const Protocol::ClientGuildInfo& b);
    static bool CustomSortMemberList(const Protocol::ClientGuildMember& a,
                                     const Protocol::ClientGuildMember& b);
    static bool CustomSortApprovalList(const Protocol::ClientGuildMember& a,
                                       const Protocol::ClientGuildMember& b);
    // The entries of the ritual, technology and war screens (their feature handlers hold the checks).
    void OpenGuildRitual();
    void OpenGuildTech();
    void OpenGuildWar();
    // A player-experience reward as its base and the guild technology's share.
    static void SplitExp(uint32_t totalExp, uint32_t& baseExp, uint32_t& addExp);
    // The guild's main window (with a guild); the list (without one).
    void OpenGuildMain();
    // The layout the guild entry opens for the player's state.
    static std::string GuildEntryPath();
    void DailyRefresh();
    void RefreshMainReminderStat();
    void RefreshGuildLevelExp();
    // The war's reminder flag changed: its followers and the guild's dot on the main screen are told.
    void RefreshGuildWarStat();
    // Raises a delegate only when a handler is set.
    template <class D, class... A>
    static void CallRefreshDelegate(const D& d, A&&... args) {
        if (!d.Empty())
            d.Invoke(static_cast<A&&>(args)...);
    }
    // The guild's red dot may have changed: the main screen's watchers and the open screens are told.
    void NotifyMainReminder();
    // The guild is gone: every feature drops what it kept of it.
    void ClearFeatureGuildRecords();

    static void Send(const google::protobuf::Message& message);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGuildPrize(const Protocol::LOBBY2CLIENTGetPrizeRet& msg);
    void OnNewDay(const Protocol::LOBBY2CLIENT_NewDayUpdate_Ntf& msg);
    void UnregisterProtocol();

    // A copy (a cloned component) starts without features: they belong to the original's registrations.
    struct FeatureSlot : std::unique_ptr<GuildFeature> {
        FeatureSlot() = default;
        FeatureSlot(const FeatureSlot&) : std::unique_ptr<GuildFeature>() {}
        FeatureSlot& operator=(const FeatureSlot&) { return *this; }
        FeatureSlot& operator=(std::unique_ptr<GuildFeature> f) {
            std::unique_ptr<GuildFeature>::operator=(std::move(f));
            return *this;
        }
    };
    // The five feature handlers, in the order they are created and registered.
    std::array<FeatureSlot*, static_cast<size_t>(EFeature::Count)> Features() {
        return {&_guildBase, &_guildRitual, &_guildCopy, &_guildTech, &_guildWar};
    }
    FeatureSlot _guildBase;
    FeatureSlot _guildRitual;
    FeatureSlot _guildCopy;
    FeatureSlot _guildTech;
    FeatureSlot _guildWar;
    bool _hooked = false;
};

}  // namespace Zel::Guild::Controller
