#pragma once

#include <vector>

#include "crossserver/godslist/GodsListRewardPanel.h"
#include "crossserver/guildgodlist/ServerCompareData.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "game/GameResData.h"

namespace Zel::ServerGuildGodList::View {

// The reward screen of a cross-server guild ranked competition
// ("ui/server_guild_gods_list/server_guild_gods_list_reward_view"): its texts and bands, my guild's place
// (a recent joiner counts as unranked) and the countdown of its window.
class ServerGuildGodsListRewardView final : public GodList::View::GodsListRewardPanel {
    ZEL_COMPONENT(ServerGuildGodsListRewardView)

public:
    static constexpr const char* PATH = "ui/server_guild_gods_list/server_guild_gods_list_reward_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_xianyu";

    Model::ServerCompareData::Ptr compareData;
    Model::ServerRewardGodRankInfo rankInfo;

    void SetInfo(const Model::ServerCompareData::Ptr& c, const Model::ServerRewardGodRankInfo& ranking,
                 bool last);
    void RefreshRemainTime() override;
    void CheckRankHandler() override;
    void GetRankRewardHandler() override;
    void RefreshBtnStatusHandler(const std::vector<Game::GameResData>& rewards);
    void RealClose() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildGodList::View
