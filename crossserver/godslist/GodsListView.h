#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "crossserver/godslist/CompareData.h"
#include "crossserver/godslist/GodRankInfo.h"
#include "crossserver/godslist/GodsListTaskTemplateView.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class SceneObject;
}
namespace Zel::Protocol {
class Lobby2Client_GetGodRankTaskReward_Ret;
}

namespace Zel::GodList::View {

class GodsListTagToggleTemplateView;
class GodsListGoRankBtnTemplateView;

// The server's god-list screen ("ui/gods_list/gods_list_view"): a tab per task competition of today, the
// selected one's tasks, the buttons to the running and the previous ranked competitions and the day's
// countdowns.
class GodsListView final : public Engine::Component {
    ZEL_COMPONENT(GodsListView)

public:
    static constexpr const char* PATH = "ui/gods_list/gods_list_view";
    static constexpr const char* TEXTURE_BG_1 = "bg_compare";
    static constexpr const char* TEXTURE_BG_Hero = "bg_firstcharge";
    static constexpr float TickSeconds = 0.9f;

    Engine::Ref<Engine::SceneObject> Core, background, bgHero, closeBtn, title, leftTag, gridLeft,
        tagToggleTemplate, labelActivityTitle, labelActivityRemain, labelRewardRemain, btnLookRanking,
        LabelLookRanking, btnOpenFunctionWindow, LabelOpenFunctionWindow, scrollViewTask, gridTask,
        taskTemplate;
    std::array<Engine::Ref<GodsListGoRankBtnTemplateView>, 2> GoRankBtnList;
    uint32_t functionId = 0;
    Engine::Ref<GodsListTagToggleTemplateView> lastTag;
    int32_t rankType = 0;
    std::shared_ptr<Model::GodRankInfo> godRankInfo;

    void InitInfo();
    void CreateTaskTemplate(const Model::CompareData::Ptr& c);
    void SetTagBtnStatus(const Model::CompareData& c);
    void GettaskTemplate(const std::vector<Model::CompareTaskData::Ptr>& tasks, TaskStatus status);
    void CreateGoRankListTemplate();
    void RefreshRemainTime();
    void ClickTabToggleHandler(GodsListTagToggleTemplateView* tab);
    void GoGodRankHandler(bool isLast);
    void CreateGodsListRewardView(const std::vector<Protocol::ClientRankList>& list);
    void OpenLookRankinghandler();
    void BtnOpenFunctionHandler();
    void CloseHandler();
    void RealClose();
    void RefreshTaskGridStatus(const Protocol::Lobby2Client_GetGodRankTaskReward_Ret& msg,
                               const std::vector<Game::GameResData>& rewards);
    void RefreshTaskList(Engine::SceneObject* row);
    void RefreshRankReminder(const std::vector<Game::GameResData>& rewards);

    std::vector<GodsListTagToggleTemplateView*> Tabs() const;
    std::vector<GodsListTaskTemplateView*> Rows() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task ShowRemainTime();
    void Relayout();
};

}  // namespace Zel::GodList::View
