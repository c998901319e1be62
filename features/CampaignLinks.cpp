/*
 * Assigns the campaign's hooks to lambdas that reach the bag, shop, arena, task and other
 * features. Models are looked up when a hook is called; when one is absent, the hook does nothing
 * or returns a neutral value such as 0 or false. The helpers above LinkCampaign manage event
 * subscriptions: Rewatch for a caller's key, FollowHub and FollowHubEvents for the battle-type
 * hub, which is both the key and the object refreshed.
 */
#include "features/CampaignLinks.h"

#include <functional>

#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/FormationPanel.h"
#include "campaign/mapnew/MapController.h"
#include "crossserver/teamwar/ServerTeamWarController.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/shop/ShopController.h"
#include "engine/Object.h"
#include "guide/task/TaskProxy.h"
#include "items/bag/BagNewProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/territory/TerritoryController.h"
#include "modes/treasure/TreasureAlertView.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/worldboss/WorldBossProxy.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

namespace {
// Points `key` at `changed` on the event, in place of what `key` watched there before; an empty `changed`
// only stops the watch. What the event passes is not needed.
template <class... Args>
void Rewatch(Engine::Event<Args...>& event, const void* key, std::function<void()> changed) {
    // Removing first means a second call with the same key replaces the callback instead of adding
    // another that would run as well.
    event.Remove(key);
    // An empty function must not be stored: calling it when the event fires would throw
    // std::bad_function_call.
    if (changed)
        event.Add(key, [changed = std::move(changed)](const Args&...) { changed(); });
}

using Hub = MapNew::View::SelectBattleTypeView;

// Joins one of the hub's card refreshes to a model's event, or takes it off; what the event passes is not
// needed.
template <class... Args>
void FollowHub(Engine::Event<Args...>& event, Hub& hub, std::function<void(Hub&)> refresh, bool follow) {
    // Done for both directions, so following twice still leaves one handler and unfollowing needs
    // no further step. The hub's address is the key and has to be the same in both calls.
    event.Remove(&hub);
    if (follow)
        event.Add(&hub, [view = Engine::Ref<Hub>(&hub), refresh = std::move(refresh)](const Args&...) {
            // The hub is held through a Ref and resolved anew each time the event fires, so the
            // refresh is skipped once the reference no longer yields a hub.
            if (Hub* open = view.get())
                refresh(*open);
        });
}

// The models' events that the hub's dots follow while it is open.
void FollowHubEvents(Hub& hub, bool follow) {
    // Each model is checked on its own, so a missing one costs only its own dots. One that is
    // absent when the hub starts to follow is not joined later, unless this is called again.
    if (WorldBoss::Model::WorldBossProxy* boss = WorldBoss::Model::WorldBossProxy::Instance()) {
        FollowHub(boss->updateMainUIReminderHandler, hub, &Hub::ResetHasExploitRewardToReceiveReminder,
                  follow);
        FollowHub(boss->DailyRefreshHandler, hub, &Hub::ResetHasExploitRewardToReceiveReminder, follow);
    }
    // Several events may share one refresh, but the hub can have just one refresh per event: a
    // second FollowHub on the same event would first remove the handler set by the other. Two
    // refreshes for one event have to go into a single function.
    if (Treasure::Model::TreasureProxy* treasure = Treasure::Model::TreasureProxy::Instance()) {
        FollowHub(treasure->updataDebrisHandler, hub, &Hub::ResetTreasureChapterChestReminder, follow);
        FollowHub(treasure->addTreasureToList, hub, &Hub::ResetTreasureChapterChestReminder, follow);
        FollowHub(treasure->updateRewardStatusHandler, hub, &Hub::ResetTreasureChapterChestReminder, follow);
    }
    if (ServerTeamWar::Controller::ServerTeamWarController* war =
            ServerTeamWar::Controller::ServerTeamWarController::Instance())
        FollowHub(war->battleStartDelegate, hub, &Hub::ResetServerTeamWarReminder, follow);
    if (Uncharted::Controller::UnchartedController* uncharted =
            Uncharted::Controller::UnchartedController::Instance()) {
        FollowHub(uncharted->refreshOnSaleDelegate, hub, &Hub::ResetUnchartedReminder, follow);
        FollowHub(uncharted->refreshRemainTimesDelegate, hub, &Hub::ResetUnchartedReminder, follow);
    }
    if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance())
        FollowHub(shops->refreshShopsInFuncReminder, hub, &Hub::ResetArenaShopReminder, follow);
    if (Arena::Model::ArenaProxy* arena = Arena::Model::ArenaProxy::Instance()) {
        FollowHub(arena->refreshArenaScoreHandler, hub, &Hub::ResetArenaShopReminder, follow);
        FollowHub(arena->dailyRefreshArenaHandler, hub, &Hub::ResetArenaShopReminder, follow);
    }
    if (Territory::Controller::TerritoryController* territory =
            Territory::Controller::TerritoryController::Instance())
        FollowHub(
            territory->refreshTerritoryStatusHandler, hub, [](Hub& h) { h.ResetTerritoryReminder(); },
            follow);
}
}  // namespace

void LinkCampaign() {
    // The hub calls this with true to follow and false to leave, and the same list of events
    // serves both ways, so an event added to FollowHubEvents is also taken off again.
    Hub::followFeatureEvents = FollowHubEvents;
    using MapNew::Controller::MapController;
    MapController::bagOutNumEquip = []() -> uint32_t {
        BagNew::Model::BagNewProxy* bag = BagNew::Model::BagNewProxy::Instance();
        // With no bag model the hook reports 0.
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
        // If the alert cannot be opened, `confirmed` is dropped without being called, so the
        // caller gets no answer, not even a refusal.
        if (!alert)
            return;
        alert->Content(content);
        alert->setIsBaozi(true);
        // Content and tick are set before the callback is handed over; `confirmed` is moved, so it
        // must not be used after this.
        alert->CallBack(std::move(confirmed));
    };
    // The tip is built for the VIP level as a base resource with a count of 0; the wording comes
    // from the caller.
    MapNew::View::ChapterInfoDetailView::showVipLackTips = [](const std::string& text) {
        ResSystemTips::ResSystemTips::ShowResTips(
            Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::VipLevel),
                              0),
            Game::ResTipsType::Lack, text);
    };
    MapController::useItem = [](uint32_t itemId, uint32_t count) {
        using Item::Controller::ItemController;
        // This only sends the request to the server; nothing is returned to the caller, and
        // without a controller no request goes out.
        if (ItemController* items = ItemController::Instance())
            items->SendMsg_C2S_CombineItem(itemId, ItemController::ECombineType::Use, count, 0);
    };
    MapController::mainTaskUnfinished = [] {
        Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
        // No task model and no main task both end in false, the same answer as a completed task,
        // so only a main task that exists and is open counts as unfinished.
        auto main = tasks ? tasks->GetMainTask() : nullptr;
        return main && !main->isComplete;
    };
    // The key identifies the watcher, and an empty `changed` ends its watch. Without an arena
    // model nothing is registered, and the call is not repeated later by itself.
    Map::View::FormationPanel::watchArenaDefence = [](const void* key, std::function<void()> changed) {
        if (Arena::Model::ArenaProxy* arena = Arena::Model::ArenaProxy::Instance())
            Rewatch(arena->refreshArenaDefenceHandler, key, std::move(changed));
    };
    using ItemRecords = Map::View::ArrangeHeroMainView::ItemRecords;
    Map::View::ArrangeHeroMainView::watchItemGains = [](const void* key,
                                                        std::function<void(const ItemRecords&)> gained) {
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
            // Follows the same replace-or-stop rule as Rewatch, written out here because the
            // handler needs the item records that Rewatch would discard.
            items->Event_AddItemHandler.Remove(key);
            if (gained)
                items->Event_AddItemHandler.Add(key, std::move(gained));
        }
    };
}

}  // namespace Zel::Features
