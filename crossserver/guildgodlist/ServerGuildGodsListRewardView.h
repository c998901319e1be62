#pragma once

#include <array>
#include <vector>

#include "crossserver/guildgodlist/ServerCompareData.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuildGodList::View {

// The reward screen of a cross-server guild ranked competition
// ("ui/server_guild_gods_list/server_guild_gods_list_reward_view"): its texts and bands, my guild's place
// (a recent joiner counts as unranked) and the countdown of its window.
class ServerGuildGodsListRewardView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsListRewardView)

public:
    static constexpr const char* PATH = "ui/server_guild_gods_list/server_guild_gods_list_reward_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_xianyu";
    static constexpr float TickSeconds = 0.9f;

    Engine::Ref<Engine::SceneObject> Core, background, closeBtn, title, labelRewardBegin, labelRewardEnd,
        rewardSc, rewardgrid, rewardTemplate, btnLookRanking, LabelLookRankingTitle, LabelMyrank;
    std::array<Engine::Ref<Engine::SceneObject>, 3> labelActivityTitle;
    bool isLast = false;
    bool inRank = true;
    Model::ServerCompareData::Ptr compareData;
    Model::ServerRewardGodRankInfo rankInfo;

    void SetInfo(const Model::ServerCompareData::Ptr& c, const Model::ServerRewardGodRankInfo& ranking,
                 bool last);
    void RefreshRemainTime();
    void CheckRankHandler();
    void GetRankRewardHandler();
    void RefreshBtnStatusHandler(const std::vector<Game::GameResData>& rewards);
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task RefreshPosition();
    Engine::Task ShowRemainTime();
    void Closing();
};

}  // namespace Zel::ServerGuildGodList::View
