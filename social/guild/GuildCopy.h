#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/hub/RouteTable.h"
#include "social/guild/GuildFeature.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace Zel::Protocol {
class ClientBattlePlayer;
class ClientSource;
class GuildMapMonster;
class LOBBY2CLIENTGetPrizeRet;
}  // namespace Zel::Protocol
namespace Zel::Battle::Model {
class BattleStartInfo;
}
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

// The guild raid's traffic with the game server: the map information, the target choice, attacks with the
// monsters' saved hit points, their results, chests, first-clear rewards and the reset choice, and the
// openings of the raid screens. The guild controller creates it with its other feature handlers.
class GuildCopy final : public GuildFeature {
public:
    using Monsters = google::protobuf::RepeatedPtrField<Protocol::GuildMapMonster>;
    using Sources = google::protobuf::RepeatedPtrField<Protocol::ClientSource>;

    static constexpr const char* RAID_MAIN_VIEW = "ui/guild/guild_raid_main_view";
    static constexpr const char* RAID_DETAIL_VIEW = "ui/guild/guild_raid_detail_view";
    static constexpr const char* RAID_STAGE_VIEW = "ui/guild/guild_raid_stage_view";
    static constexpr const char* RAID_CLEAR_REWARD_VIEW = "ui/guild/guild_raid_clear_reward_view";
    static constexpr const char* RAID_REWARD_PREVIEW_VIEW = "ui/guild/guild_raid_reward_preview_view";
    static constexpr const char* RAID_FIRST_CLEAR_REWARD_VIEW = "ui/guild/guild_raid_first_clear_reward_view";
    static constexpr const char* RAID_RANKING_VIEW = "ui/guild/guild_raid_ranking_view";
    static constexpr const char* RAID_RESET_VIEW = "ui/guild/guild_raid_reset_view";

    // The raid handler of the running guild controller; null without one.
    static GuildCopy* Current();

    void RegisterProtocol() override;
    void RemoveProtocol() override;
    void DailyRefresh() override;
    void ClearGuildRecords() override;
    bool ShowMainReminder() const override;
    bool OnGuildPrize(const Protocol::LOBBY2CLIENTGetPrizeRet& msg) override;

    // --- hub handlers
    bool LOBBY2CLIENT_GuildMapInfo_Ntf_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_SelectGuildChapter_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AttackGuildMap_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_AttackGuildMapResult_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_GetGuildMapRewardList_Ret_Handler(Observers::INotification* n);
    bool LOBBY2CLIENT_ResetGuildMapType_Ret_Handler(Observers::INotification* n);

    // Builds the battle of an attack (the wave at the server's hit points) and hands it to the main
    // controller; the set-up, or null when the map cannot be fought.
    std::shared_ptr<Battle::Model::BattleStartInfo> StartBattle(
        uint32_t mapId, uint32_t attackedTimes, const Monsters& monsters,
        const Protocol::ClientBattlePlayer* battlePlayer);
    void RefreshMapInfo();
    void SetGuildChapterSuccess();
    void GetClearRewardSuccess();

    // --- the raid operations of the guild controller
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
    // The screens after a raid battle: the guild window, the raid list and, unless a new chapter opened, the
    // current target; false (nothing opened) without a guild.
    bool OpenHomeUIViewsWhenLeavingBattle();

    static int CustomSortByFormation(const Battle::Soldier::SoldierInstance& a,
                                     const Battle::Soldier::SoldierInstance& b);
    static int CustomSortPatrolHeroList(const Hero::Model::HeroInfo& a, const Hero::Model::HeroInfo& b);

private:
    using Route = Observers::Route<GuildCopy>;
    static const std::vector<Route>& Routes();

    Observers::RouteTable _routes;
    bool _hooked = false;
};

// Registers the raid's screens and installs the raid handler in the guild controller.
void RegisterGuildRaidViews();

}  // namespace Zel::Guild::Controller
