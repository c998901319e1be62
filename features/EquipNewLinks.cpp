#include "features/EquipNewLinks.h"

#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "hero/equipview/EquipNewStrengthenRefineView.h"
#include "hero/equipview/EquipNewTemplateView.h"
#include "hero/equipview/EquipNewTreasureStrengthenView.h"
#include "items/bag/BagNewProxy.h"
#include "items/bag/ITabInfo.h"
#include "items/model/ItemProxy.h"
#include "items/tips/AccessWayData.h"

namespace Zel::Features {

void LinkEquipNew() {
    using EquipNew::View::EquipNewTemplateView;
    EquipNewTemplateView::accessWays = [](const Game::GameResData& res) {
        auto row = AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType);
        return row ? row->produceList : std::vector<EquipNewTemplateView::AccessWay>{};
    };
    EquipNewTemplateView::stageLocked = [](uint32_t mapId) {
        MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::instance;
        auto info = maps ? maps->GetMapInfo(mapId, false) : nullptr;
        return !info || info->isLock();
    };
    // The treasure feeding's selection shows its rows in the bag's treasure style.
    EquipNew::View::EquipNewTreasureStrengthenView::treasureTabStyle = [] {
        BagNew::Model::BagNewProxy* bag = BagNew::Model::BagNewProxy::Instance();
        BagNew::Model::ITabInfo* tab = bag ? bag->GetTabInfo(Game::EBagNewTabType::Treasure) : nullptr;
        return tab ? tab->UIStyle() : uint8_t{0};
    };
    // The detail screen's container redraws its costs when items arrive and its dot when they go.
    EquipNew::View::EquipNewStrengthenRefineView::followItems =
        [](const void* who, bool on, std::function<void()> added, std::function<void()> removed) {
            Item::Model::ItemProxy* items = Item::Model::ItemProxy::instance;
            if (!items)
                return;
            items->Event_AddItemHandler.Remove(who);
            items->Event_RemoveItemHandler.Remove(who);
            if (!on)
                return;
            items->Event_AddItemHandler.Add(who, [added](const auto&) { added(); });
            items->Event_RemoveItemHandler.Add(who, [removed](const auto&) { removed(); });
        };
}

}  // namespace Zel::Features
