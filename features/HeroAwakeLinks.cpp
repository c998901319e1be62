/*
 * Sets static slots through which hero unlocking opens the hero-obtained view, and drop lines ask
 * the campaign about a stage and jump to it. Managers are looked up at call time; without one,
 * nothing opens.
 */
#include "features/HeroAwakeLinks.h"

#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "heroscreens/equipview/ResDropView.h"
#include "heroscreens/heroawake/HeroAwakeProxy.h"
#include "items/rewards/GetHeroView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

void LinkHeroAwake() {
    HeroAwake::Model::HeroAwakeProxy::showObtainedHero = [](uint32_t heroId) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Open<Item::View::GetHeroView>(Item::View::GetHeroView::m_strPrefabPath))
                view->ShowModelInterface(heroId);
    };
    // The older equipment's drop lines lead to the campaign's stages.
    Equip::View::ResDropView::stageLocked = [](uint32_t mapId) {
        // A missing proxy or missing stage info counts as locked, the same answer as the newer
        // equipment slots get.
        MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::instance;
        auto info = maps ? maps->GetMapInfo(mapId, false) : nullptr;
        return !info || info->isLock();
    };
    Equip::View::ResDropView::openChapter = [](Game::EMapSubType type, uint32_t chapterId, uint32_t mapId) {
        if (MapNew::Controller::MapController* maps = MapNew::Controller::MapController::instance)
            maps->OpenChapter(type, chapterId, mapId);
    };
}

}  // namespace Zel::Features
