#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "crossserver/guildgodlist/ServerGuildGodsListTaskTemplateView.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::ServerGuildGodList::View {

class ServerGuildGodsListTagToggleTemplateView;
class ServerGuildGodsListGoRankBtnTemplateView;

// The cross-server guild's god-list screen ("ui/server_guild_gods_list/server_guild_gods_list_view"): the
// tabs and tasks of today's guild competitions with the score each task earns, my score and my guild's, the
// buttons to the running and the previous guild rankings and the day's countdowns.
class ServerGuildGodsListView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildGodsListView)

public:
    static constexpr const char* PATH = "ui/server_guild_gods_list/server_guild_gods_list_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_xianyu";
    static constexpr const char* TEXTURE_BG_Hero = "bg_xianyunv";
    static constexpr float TickSeconds = 0.9f;

    Engine::Ref<Engine::SceneObject> Core, background, bgHero, closeBtn, title, leftTag, gridLeft,
        tagToggleTemplate, labelActivityTitle, labelActivityRemain, labelRewardRemain, btnLookRanking,
        LabelLookRanking, btnOpenFunctionWindow, LabelOpenFunctionWindow, scrollViewTask, gridTask,
        taskTemplate, labelScoreTitle, labelMyScoreTitle, labelMyScore, labelGroupTitle, labelGroupScore,
        labelScoreTip, labelRenctlyJoinedTip;
    std::array<Engine::Ref<ServerGuildGodsListGoRankBtnTemplateView>, 2> GoRankBtnList;
    uint32_t functionId = 0;
    Engine::Ref<ServerGuildGodsListTagToggleTemplateView> lastTag;
    int32_t rankType = 0;
    std::shared_ptr<Model::ServerGodRankInfo> godRankInfo;

    void InitInfo();
    void CreateTaskTemplate(const Model::ServerCompareData::Ptr& c);
    void SetTagBtnStatus(const Model::ServerCompareData& c);
    void GettaskTemplate(const std::vector<Model::ServerCompareTaskData::Ptr>& tasks, TaskStatus status);
    void CreateGoRankListTemplate();
    void RefreshRemainTime();
    void ClickTabToggleHandler(ServerGuildGodsListTagToggleTemplateView* tab);
    void GoThisGodRankHandler();
    void GoLastGodRankHandler();
    void GoPlayerScoreRankHandler();
    void OpenLookRankinghandler();
    void BtnOpenFunctionHandler();
    void RefeshGuildScore();
    void CloseHandler();
    void RealClose();
    void RefreshTaskGridStatus(const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret& msg,
                               const std::vector<Game::GameResData>& rewards);
    void RefreshTaskList(Engine::SceneObject* row);
    void RefreshRankReminder(const std::vector<Game::GameResData>& rewards);

    std::vector<ServerGuildGodsListTagToggleTemplateView*> Tabs() const;
    std::vector<ServerGuildGodsListTaskTemplateView*> Rows() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task ShowRemainTime();
    void Relayout();
};

}  // namespace Zel::ServerGuildGodList::View
