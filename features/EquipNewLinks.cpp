#include "features/EquipNewLinks.h"

#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "hero/equipview/EquipNewTemplateView.h"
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
}

}  // namespace Zel::Features
