#include "features/HeroScreenSeams.h"

#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/FateDetailView.h"
#include "campaign/map/MapController.h"
#include "hero/view/HeroDetailView.h"
#include "hero/view/HeroScreenLinks.h"
#include "items/bag/BagNewProxy.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

void LinkHeroScreens() {
    using Hero::View::HeroScreenLinks;
    HeroScreenLinks::changeFormation = [](const std::vector<uint32_t>& sortie,
                                          const std::vector<uint32_t>& support) {
        if (Map::Controller::MapController* maps = Map::Controller::MapController::instance)
            maps->SendMsg_C2S_ChangeFormation(sortie, support);
    };
    HeroScreenLinks::openAccessWay = [](const Game::GameResData& res, const std::string& title) {
        AccessWay::View::AccessWayView::Open(
            res, AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType), title);
    };
    HeroScreenLinks::openFateDetail = [](HeroScreenLinks::Hero hero) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Open<Map::View::FateDetailView>(Map::View::FateDetailView::PrefabPath))
                view->SetFateDetail(std::move(hero));
    };
    HeroScreenLinks::openArrangeMain = [] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view =
                    ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH))
                view->SetInfo(static_cast<Game::EChallengeType>(1));
    };
    BagNew::Model::BagNewProxy::openHeroDetail = [](std::shared_ptr<Hero::Model::HeroInfo> hero) {
        if (auto* view = Hero::View::HeroDetailView::Open())
            view->CurrentHeroInfo(std::move(hero));
    };
}

}  // namespace Zel::Features
