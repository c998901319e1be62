#include "features/CampaignLinks.h"

#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/FormationPanel.h"
#include "campaign/mapnew/MapController.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "guide/task/TaskProxy.h"
#include "items/bag/BagNewProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/treasure/TreasureAlertView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

namespace {
// Points `key` at `changed` on the event, in place of what `key` watched there before; an empty `changed`
// only stops the watch. What the event passes is not needed.
template <class... Args>
void Rewatch(Engine::Event<Args...>& event, const void* key, std::function<void()> changed) {
    event.Remove(key);
    if (changed)
        event.Add(key, [changed = std::move(changed)](const Args&...) { changed(); });
}
}  // namespace

void LinkCampaign() {
    using MapNew::Controller::MapController;
    MapController::bagOutNumEquip = []() -> uint32_t {
        BagNew::Model::BagNewProxy* bag = BagNew::Model::BagNewProxy::Instance();
        return bag ? bag->OutNumEquip() : 0;
    };
    MapController::openFirstRecharge = [] {
        if (FirstRecharge::Model::FirstRechargeProxy* offer =
                FirstRecharge::Model::FirstRechargeProxy::Instance())
            offer->OpenFirstRechargeView();
    };
    MapController::openStaminaAlert = [](const std::string& content,
                                         std::function<void(bool, bool)> confirmed) {
        using Treasure::View::TreasureAlertView;
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* alert = ui ? ui->Open<TreasureAlertView>(TreasureAlertView::PrefabPath) : nullptr;
        if (!alert)
            return;
        alert->Content(content);
        alert->setIsBaozi(true);
        alert->CallBack(std::move(confirmed));
    };
    MapNew::View::ChapterInfoDetailView::showVipLackTips = [](const std::string& text) {
        ResSystemTips::ResSystemTips::ShowResTips(
            Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::VipLevel),
                              0),
            Game::ResTipsType::Lack, text);
    };
    MapController::useItem = [](uint32_t itemId, uint32_t count) {
        using Item::Controller::ItemController;
        if (ItemController* items = ItemController::Instance())
            items->SendMsg_C2S_CombineItem(itemId, ItemController::ECombineType::Use, count, 0);
    };
    MapController::mainTaskUnfinished = [] {
        Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
        auto main = tasks ? tasks->GetMainTask() : nullptr;
        return main && !main->isComplete;
    };
    Map::View::FormationPanel::watchArenaDefence = [](const void* key, std::function<void()> changed) {
        if (Arena::Model::ArenaProxy* arena = Arena::Model::ArenaProxy::Instance())
            Rewatch(arena->refreshArenaDefenceHandler, key, std::move(changed));
    };
    Map::View::ArrangeHeroMainView::watchItemGains = [](const void* key, std::function<void()> gained) {
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance())
            Rewatch(items->Event_AddItemHandler, key, std::move(gained));
    };
}

}  // namespace Zel::Features
