/*
 * Turns taps on farm objects into actions and runs the countdown of a growing ground. The object's
 * name decides what it is: the well and the board have fixed names, and other names are read as a
 * ground id. Tap sends each kind to its own branch, and requests to the server go through
 * PlantControl. TapGround and StartTime both store the ground in curFarmInfo, which the countdown
 * reads again on each frame.
 */
#include "modes/plant/FarmObjControl.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "modes/plant/PlantBagView.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantLinks.h"
#include "modes/plant/PlantProxy.h"
#include "modes/plant/PlantUIView.h"
#include "modes/plant/PlantUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Plant::ObjController {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::PlantProxy;

// One event per thread, shared by all the farm objects, so a listener tells the grounds apart by
// the arguments.
thread_local FarmObjControl::UpdateOneGround FarmObjControl::refreshOneGroundDelegate;

namespace {
Controller::PlantControl* Control() {
    return Controller::PlantControl::Instance();
}
void FlyWord(const std::string& text) {
    UI::Alert::FlyWordErr(text);
}
}  // namespace

void FarmObjControl::Awake() {
    RegisterMessage("Tap", [this](const Engine::MessageArg&) { Tap(); });
}

// The farm's main view is not in this list, because TapGround shows its bottom menu while that
// view is open. Without a UI manager nothing counts as open and the tap goes on.
bool FarmObjControl::AnyFarmViewOpen() {
    const UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return false;
    static const char* const views[] = {
        View::PlantBagView::PrefabPath,        "ui/alert/buy_game_res_tips_view",
        View::PlantUIView::RECHARGE_SHOP_VIEW, "ui/alert/select_view",
        PlantLinks::CHARGE_REWARD_VIEW,        WELL_VIEW,
        "ui/plant/plant_friend_view",          NOTICE_VIEW};
    return std::any_of(std::begin(views), std::end(views), [ui](const char* p) { return ui->IsOpening(p); });
}

// The name is parsed as an unsigned number: "3" looks up ground 3, while "broad" does not parse
// and gives null.
std::shared_ptr<Model::FarmInfo> FarmObjControl::Ground() {
    PlantProxy* proxy = PlantProxy::Instance();
    auto id = Game::CSVCells::TryParse<uint32_t>(gameObject()->name());
    if (!proxy || !id)
        return nullptr;
    return proxy->GetFarmInfo(*id);
}

void FarmObjControl::Tap() {
    if (AnyFarmViewOpen()) {
        MDebug::Log("hasUI！！");
        return;
    }
    const std::string& name = gameObject()->name();
    if (name == WELL) {
        TapWell();
    } else if (name == BOARD) {
        // A missing proxy counts as the player's own farm here, so the own notice view opens.
        const PlantProxy* proxy = PlantProxy::Instance();
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(proxy && !proxy->isMyPlant ? FRIEND_NOTICE_VIEW : NOTICE_VIEW);
    } else {
        TapGround();
    }
}

void FarmObjControl::TapWell() {
    PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy)
        return;
    if (proxy->isMyPlant) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(WELL_VIEW);
        return;
    }
    // On a friend's farm two checks come before the request. With waterMax at 100, a curWater of
    // 100 is refused and 99 goes on to the second check.
    if (proxy->MyWeelInfo().curWater >= Game::GameData::GetGameData().waterMax) {
        FlyWord(Language::GetLanguageById(WordWellFull));
        return;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    auto vip = Game::VipData::GetVipData(game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0);
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::PlantHelpWaterTimes) : 0;
    // Without a VIP row the allowance is 0, so with no help counted yet 0 equals 0 and the tap
    // ends with the message.
    if (used == (vip ? vip->helpwatertimes : 0)) {
        FlyWord(Language::GetLanguageById(WordNoHelpLeft));
        return;
    }
    if (Controller::PlantControl* c = Control())
        c->DoFriendAddWater();
}

// The states are tested in order: not reclaimed, empty, ripe, and last still growing. Each branch
// returns, so the later ones can rely on a reclaimed and sown ground. Taps on a friend's grounds
// do nothing.
void FarmObjControl::TapGround() {
    const PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy || !proxy->isMyPlant)
        return;
    curFarmInfo = Ground();
    const std::shared_ptr<Model::FarmInfo> ground = curFarmInfo;
    if (!ground)
        return;  // not a ground of the model
    if (!ground->isReclaimed) {
        auto [allowed, text] = PlantUtil::CheckFarmLimit(ground->data.get());
        if (!allowed) {
            FlyWord(text);
            return;
        }
        auto cost = ground->GetUnlockCost();
        if (!cost || !ground->data)
            return;
        // The id is copied because the confirmation runs later: the callback then needs neither
        // this object nor the ground record, and looks up the controller afresh.
        const uint32_t farmId = ground->data->farmID;
        UI::Alert::ConfirmWithClose(
            "",
            Language::GetLanguageById(WordReclaimCost, cost->count, UI::GameResUtil::GetGameResName(*cost)),
            [farmId] {
                if (Controller::PlantControl* c = Control())
                    c->DoReclaimGround(farmId);
            },
            nullptr);
        return;
    }
    if (ground->seedId == 0) {
        // The bag receives the ground's id after it opens; its use button then sows this ground
        // instead of searching for an empty one.
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* bag = ui->Open<View::PlantBagView>(View::PlantBagView::PrefabPath))
                bag->groundID = ground->groundId;
        return;
    }
    // This class only reads canHarvest. The end of the countdown does not set it but asks for a
    // redraw of the ground.
    if (canHarvest) {
        if (ground->data)
            if (Controller::PlantControl* c = Control())
                c->DoHarvestGround(ground->data->farmID);
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* main = ui->Get<View::PlantUIView>(View::PlantUIView::PrefabPath))
            main->ShowBottomMenu(ground);
}

// An object without a time node never starts a countdown. The ground is looked up again here, so
// the countdown begins with the current record.
void FarmObjControl::StartTime() {
    if (!m_timeObj.get())
        return;
    curFarmInfo = Ground();
    if (curFarmInfo)
        RestartCoroutine(StartTimer(), "StartTimer");
}

// Each pass takes its own shared pointer, which keeps the record alive for that pass even if a tap
// replaces curFarmInfo.
Engine::Task FarmObjControl::StartTimer() {
    while (true) {
        const std::shared_ptr<Model::FarmInfo> ground = curFarmInfo;
        auto need = ground ? PlantUtil::GrowTime(*ground) : std::nullopt;
        if (!ground || !need) {
            // A seed without its row has no growing time: nothing to count.
            if (Engine::UILabel* l = m_timeLabel.get())
                l->text("");
            co_return;
        }
        // With 600 seconds needed and 150 elapsed, the bar shows 0.25 and the label the remaining
        // 450. A need of 0 counts as full and avoids a division by zero; the clamp holds a
        // negative or overlong elapsed time within 0 to 1.
        const int64_t elapsed = PlantUtil::Elapsed(*ground);
        const float progress =
            *need == 0 ? 1.0f
                       : std::clamp(static_cast<float>(elapsed) / static_cast<float>(*need), 0.0f, 1.0f);
        if (Engine::UIProgressBar* bar = m_timeSlider.get())
            bar->value(progress);
        // The bar is already full when the event is raised, and the coroutine then ends, so one
        // run announces ripeness at most once.
        if (elapsed >= static_cast<int64_t>(*need)) {
            refreshOneGroundDelegate.Invoke(ground, gameObject()->parent());
            co_return;
        }
        if (Engine::UILabel* l = m_timeLabel.get())
            l->text(UI::TimeUtil::FormatTimeToHMS(static_cast<int64_t>(*need) - elapsed));
        // Yielding here gives control back to the engine; without it the loop would hold the
        // thread until the ground is ripe.
        co_await Engine::NextFrame();
    }
}

}  // namespace Zel::Plant::ObjController
