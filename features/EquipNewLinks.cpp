/*
 * Fills static callback slots on the equipment views with lambdas that reach the campaign, the
 * bag, the item events and the recycling screens. Linking only stores the lambdas. The singletons
 * they need are looked up when a view calls a slot, so linking may happen before those exist. A
 * missing proxy or screen gives an empty list, a locked stage, a null tab or no action. Unlinking
 * sets the same slots back to null.
 */
#include "features/EquipNewLinks.h"

#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "game/ITabInfo.h"
#include "heroscreens/equipview/EquipNewRecommendedView.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewTreasureStrengthenView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "items/bag/BagNewProxy.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/RecycleView.h"
#include "items/recycle/SelectItemView.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

// Plain assignment replaces what a slot held, so linking twice leaves one set of links.
void LinkEquipNew() {
    using EquipNew::View::EquipNewTemplateView;
    // The row is found by sub id and resource type together. A resource without a row yields an
    // empty list.
    EquipNewTemplateView::accessWays = [](const Game::GameResData& res) {
        auto row = AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType);
        return row ? row->produceList : std::vector<EquipNewTemplateView::AccessWay>{};
    };
    // Unknown counts as locked: without a map proxy, or without info for mapId, the answer is
    // true. A stage is open only when its info exists and isLock() is false.
    EquipNewTemplateView::stageLocked = [](uint32_t mapId) {
        MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::instance;
        auto info = maps ? maps->GetMapInfo(mapId, false) : nullptr;
        return !info || info->isLock();
    };
    // The treasure feeding's selection is handed the bag's treasure tab.
    EquipNew::View::EquipNewTreasureStrengthenView::treasureTab = []() -> BagNew::Model::ITabInfo* {
        BagNew::Model::BagNewProxy* bag = BagNew::Model::BagNewProxy::Instance();
        // Null comes back when there is no bag proxy, so the view has to accept a missing tab.
        return bag ? bag->GetTabInfo(Game::EBagNewTabType::Treasure) : nullptr;
    };
    // The detail screen's container redraws its costs when items arrive and its dot when they go.
    EquipNew::View::EquipNewStrengthenRefineView::followItems =
        [](const void* who, bool on, std::function<void()> added, std::function<void()> removed) {
            Item::Model::ItemProxy* items = Item::Model::ItemProxy::instance;
            if (!items)
                return;
            // Both old handlers are removed whether following is turned on or off. Turning it on
            // twice for the same who therefore leaves one pair of handlers, and one redraw per
            // event, not two.
            items->Event_AddItemHandler.Remove(who);
            items->Event_RemoveItemHandler.Remove(who);
            if (!on)
                return;
            // The events' arguments are dropped. The copied callbacks stay in the events until who
            // is removed, so what they capture has to stay valid that long.
            items->Event_AddItemHandler.Add(who, [added](const auto&) { added(); });
            items->Event_RemoveItemHandler.Add(who, [removed](const auto&) { removed(); });
        };
    // The recommended panel shows its piece in the item-source widget of its layout.
    EquipNew::View::EquipNewRecommendedView::showAccessWay =
        [](Engine::SceneObject* recommended, const Game::GameResData& res, const std::string& title,
           Engine::Vector3 icon) {
            auto* widget =
                recommended ? recommended->GetComponent<AccessWay::View::AccessWayViewInShow>() : nullptr;
            if (!widget)
                return;
            widget->SetDataInstantly(
                res, AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType));
            widget->title(title);
            widget->grbvLocalPosition(icon);
        };
    // The detail screen's replacement list and recycle button open the items feature's screens.
    using EquipNew::View::EquipNewView;
    EquipNewView::openSelectList = [](const EquipNewView::Selection& entries,
                                      EquipNewView::SelectCallback select,
                                      const EquipNewView::HeroPtr& hero) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* list =
            ui ? ui->Open<Recycle::View::SelectItemView>(Recycle::View::SelectItemView::PrefabPath) : nullptr;
        if (!list)
            return;
        // The list works on shared pointers while the view's selection holds plain values. Each
        // entry is copied into an object of its own, in the same order, so the list never touches
        // the caller's entries.
        std::vector<Recycle::View::SelectItemView::Entry> offered;
        for (const Game::RecycleResData& e : entries)
            offered.push_back(std::make_shared<Game::RecycleResData>(e));
        // The callback is captured by copy because the choice can come after this lambda has
        // returned. Null choices are skipped: {a, null, b} reaches select as {a, b}, and an empty
        // choice still calls select with an empty selection.
        list->Open(offered, [select](const std::vector<Recycle::View::SelectItemView::Entry>& chosen) {
            EquipNewView::Selection picked;
            for (const auto& c : chosen)
                if (c)
                    picked.push_back(*c);
            if (select)
                select(picked);
        });
        list->ShowEquipFateActivateCount(hero.get());
    };
    // The plain number is cast without a range check, so it must be a value of ERecycleType.
    EquipNewView::openRecycle = [](uint32_t recycleType) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* view =
                ui ? ui->Open<Recycle::View::RecycleView>(Recycle::View::RecycleView::PrefabPath) : nullptr)
            view->Open(static_cast<Game::ERecycleType>(recycleType), std::nullopt);
    };
}

// Keep this list in step with LinkEquipNew. Only the slots are cleared: handlers that followItems
// has already added stay on the item events, so views should stop following first.
void UnlinkEquipNew() {
    EquipNew::View::EquipNewTemplateView::accessWays = nullptr;
    EquipNew::View::EquipNewTemplateView::stageLocked = nullptr;
    EquipNew::View::EquipNewTreasureStrengthenView::treasureTab = nullptr;
    EquipNew::View::EquipNewStrengthenRefineView::followItems = nullptr;
    EquipNew::View::EquipNewRecommendedView::showAccessWay = nullptr;
    EquipNew::View::EquipNewView::openSelectList = nullptr;
    EquipNew::View::EquipNewView::openRecycle = nullptr;
}

}  // namespace Zel::Features
