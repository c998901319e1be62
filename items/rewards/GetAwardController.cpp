/*
 * Brings rewards from several sources to one reward window. Server lists, ready-made lists and
 * task rewards all pass through SetAwardListWithFinish, which fills GetAwardProxy and then opens
 * the view with an optional finish action. The singleton is claimed in Awake and released in
 * OnDestroy, which also undoes the subscription made in Start.
 */
#include "items/rewards/GetAwardController.h"

#include <optional>

#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/GetAwardView.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"

namespace Zel::GetAward::Controller {

using GameBase::MDebug;
using Model::GetAwardProxy;

// Being thread_local, the instance and the reader exist once per thread; a value set on one thread
// is not seen on another.
thread_local GetAwardController* GetAwardController::instance = nullptr;
thread_local std::function<std::optional<std::vector<Game::GameResData>>(uint32_t)>
    GetAwardController::taskRewardReader;

void GetAwardController::Awake() {
    Engine::ClaimSingleton(instance, this, "GetAwardController must be singleton");
}

void GetAwardController::Start() {
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->awardListHandler.Add(this, &GetAwardController::OnAwardList);
        // Records that the handler was really added, so OnDestroy removes it only in that case.
        m_hooked = true;
    }
}

void GetAwardController::OnDestroy() {
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->awardListHandler.Remove(this, &GetAwardController::OnAwardList);
    Engine::ReleaseSingleton(instance, this);
}

void GetAwardController::SetAwardList(
    const google::protobuf::RepeatedPtrField<Protocol::ClientSource>& sources) {
    std::vector<Game::GameResData> list;
    for (const Protocol::ClientSource& source : sources) list.emplace_back(source);
    SetAwardList(list);
}

void GetAwardController::SetAwardList(const std::vector<Game::GameResData>& listAward) {
    SetAwardListWithFinish(listAward, nullptr);
}

void GetAwardController::SetAwardListWithFinish(const std::vector<Game::GameResData>& listAward,
                                                std::function<void()> act) {
    GetAwardProxy* proxy = GetAwardProxy::Instance();
    if (!proxy) {
        MDebug::LogError("rewards without the reward model; not shown");
        return;
    }
    // The view is opened without being passed the list, so the model has to be filled first.
    proxy->InitAward(listAward);
    ShowGetAwardInterface(std::move(act));
}

void GetAwardController::SetTaskAward(uint32_t id) {
    // An unset reader and a reader that finds nothing both give nullopt and end here with a log
    // line; an empty list, by contrast, goes on and opens the window.
    std::optional<std::vector<Game::GameResData>> rewards =
        taskRewardReader ? taskRewardReader(id) : std::nullopt;
    if (!rewards) {
        MDebug::Log("task " + std::to_string(id) + " has no rewards to show");
        return;
    }
    std::vector<Game::GameResData> shown;
    // Entries whose subId is TASK_SCORE are left out of the window; the reader's other rewards
    // keep their order.
    for (const Game::GameResData& r : *rewards)
        if (r.subId != TASK_SCORE)
            shown.push_back(r);
    // TriggerLevel is handed over as the finish action and not called here, so it waits for the
    // view to run it.
    SetAwardListWithFinish(shown, [] {
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->TriggerLevel(nullptr);
    });
}

void GetAwardController::ShowGetAwardInterface(std::function<void()> onFinishAction) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui) {
        MDebug::LogError("rewards without the view manager; not shown");
        return;
    }
    // A window that is already open is closed first, so its finish action is not simply
    // overwritten by the new one on the same view.
    if (ui->IsOpening(View::GetAwardView::PrefabPath))
        ui->Close(View::GetAwardView::PrefabPath);
    // The action is attached after opening; if no view comes back, it is dropped without being
    // run.
    if (View::GetAwardView* view = ui->Open<View::GetAwardView>(View::GetAwardView::PrefabPath))
        view->onFinishAction = std::move(onFinishAction);
}

}  // namespace Zel::GetAward::Controller
