/*
 * Ties the shared god-list screen to the guild competitions: a struct of type aliases picks the
 * data, tab, row and button classes, and the view derives from the template made with it. The view
 * overrides the steps that differ for guilds, namely row filling, ranking buttons, countdown and
 * closing, and adds the score labels. Proxy notices and click messages arrive at its public
 * handlers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/godslist/GodsListScreen.h"
#include "crossserver/guildgodlist/ServerCompareProxy.h"
#include "crossserver/guildgodlist/ServerGuildGodsListTaskTemplateView.h"
#include "engine/Task.h"
#include "game/GameResData.h"

namespace Zel::ServerGuildGodList::View {

// Names alone are enough for the aliases below; the .cpp includes both full headers because it
// calls into these classes.
class ServerGuildGodsListTagToggleTemplateView;
class ServerGuildGodsListGoRankBtnTemplateView;

// Compile-time parameter of GodsListScreen, holding types and no data. The alias names are what
// the template looks up, so renaming one here breaks the base.
struct ServerGuildGodsListKinds {
    using Proxy = Model::ServerCompareProxy;
    using Data = Model::ServerCompareData;
    using TaskData = Model::ServerCompareTaskData;
    using RankInfo = Model::ServerGodRankInfo;
    using Tab = ServerGuildGodsListTagToggleTemplateView;
    using Row = ServerGuildGodsListTaskTemplateView;
    using GoRankBtn = ServerGuildGodsListGoRankBtnTemplateView;
};

// The cross-server guild's god-list screen ("ui/server_guild_gods_list/server_guild_gods_list_view"): the
// tabs and tasks of today's guild competitions with the score each task earns, my score and my guild's, the
// buttons to the running and the previous guild rankings and the day's countdowns.
class ServerGuildGodsListView final : public GodList::View::GodsListScreen<ServerGuildGodsListKinds> {
    ZEL_COMPONENT(ServerGuildGodsListView)

public:
    static constexpr const char* PATH = "ui/server_guild_gods_list/server_guild_gods_list_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_xianyu";
    static constexpr const char* TEXTURE_BG_Hero = "bg_xianyunv";

    // Labels the shared screen does not have; Awake finds them under "core", and a recent joiner
    // gets labelRenctlyJoinedTip instead of the two score titles.
    Engine::Ref<Engine::SceneObject> labelScoreTitle, labelMyScoreTitle, labelMyScore, labelGroupTitle,
        labelGroupScore, labelScoreTip, labelRenctlyJoinedTip;

    void InitInfo();
    void CreateGoRankListTemplate() override;
    void RefreshRemainTime() override;
    void GoThisGodRankHandler();
    void GoLastGodRankHandler();
    void GoPlayerScoreRankHandler();
    void OpenLookRankinghandler();
    void RefeshGuildScore();
    void RealClose() override;
    void RefreshTaskGridStatus(const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret& msg,
                               const std::vector<Game::GameResData>& rewards);
    // row is the scene object to move to the end, not a task.
    void RefreshTaskList(Engine::SceneObject* row);
    void RefreshRankReminder(const std::vector<Game::GameResData>& rewards);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Row and task types here must match Row and TaskData in ServerGuildGodsListKinds, or this no
    // longer overrides the base's method.
    void ShowRow(ServerGuildGodsListTaskTemplateView& row, const Model::ServerCompareTaskData::Ptr& task,
                 uint32_t taskValue, TaskStatus status) override;
};

}  // namespace Zel::ServerGuildGodList::View
