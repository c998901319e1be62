/*
 * Binds the generic GodsListScreen to the server's own god-list types and adds what is particular
 * to this screen. The overrides are the points where the base hands over control, while the other
 * public methods mostly serve as targets for the messages and proxy events hooked up in Awake and
 * Start.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "crossserver/godslist/CompareData.h"
#include "crossserver/godslist/GodRankInfo.h"
#include "crossserver/godslist/GodsListScreen.h"
#include "crossserver/godslist/GodsListTaskTemplateView.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Protocol {
class Lobby2Client_GetGodRankTaskReward_Ret;
}
namespace Zel::GodList::Model {
class CompareProxy;
}

namespace Zel::GodList::View {

class GodsListTagToggleTemplateView;
class GodsListGoRankBtnTemplateView;

// Holds only type names, which the base template takes its model, tab, row and button types from.
// A forward declaration is enough to name a type here, but code that uses its members needs the
// full header.
struct ServerGodsListKinds {
    using Proxy = Model::CompareProxy;
    using Data = Model::CompareData;
    using TaskData = Model::CompareTaskData;
    using RankInfo = Model::GodRankInfo;
    using Tab = GodsListTagToggleTemplateView;
    using Row = GodsListTaskTemplateView;
    using GoRankBtn = GodsListGoRankBtnTemplateView;
};

// The server's god-list screen ("ui/gods_list/gods_list_view"): a tab per task competition of today, the
// selected one's tasks, the buttons to the running and the previous ranked competitions and the day's
// countdowns.
class GodsListView final : public GodsListScreen<ServerGodsListKinds> {
    ZEL_COMPONENT(GodsListView)

public:
    // RealClose closes the screen by this same path, so it must stay the one the screen is opened
    // with.
    static constexpr const char* PATH = "ui/gods_list/gods_list_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_compare";
    static constexpr const char* TEXTURE_BG_Hero = "bg_firstcharge";

    void InitInfo();
    void CreateGoRankListTemplate() override;
    // Can close the screen and clear the proxy's LastCompare, so a caller must not count on either
    // afterwards.
    void RefreshRemainTime() override;
    void GoGodRankHandler(bool isLast);
    void CreateGodsListRewardView(const std::vector<Protocol::ClientRankList>& list);
    void OpenLookRankinghandler();
    void RealClose() override;
    // The parameters follow the proxy event this is subscribed to.
    void RefreshTaskGridStatus(const Protocol::Lobby2Client_GetGodRankTaskReward_Ret& msg,
                               const std::vector<Game::GameResData>& rewards);
    void RefreshTaskList(Engine::SceneObject* row);
    void RefreshRankReminder(const std::vector<Game::GameResData>& rewards);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowRow(GodsListTaskTemplateView& row, const Model::CompareTaskData::Ptr& task, uint32_t taskValue,
                 TaskStatus status) override;
};

}  // namespace Zel::GodList::View
