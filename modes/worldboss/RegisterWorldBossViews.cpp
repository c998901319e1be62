#include "modes/worldboss/RegisterWorldBossViews.h"

#include "engine/ComponentRegistry.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldView.h"
#include "modes/worldboss/WorldBossNotificationView.h"
#include "ui/UIMgr.h"

namespace Zel::WorldBoss {

void RegisterWorldBossViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::WorldBossNotificationView>();
    SearchDragonGetGold::View::SearchDragonGetGoldView::openBossNotice =
        [](std::shared_ptr<const SearchDragonGetGold::Model::XunLongData> row) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            auto* notice =
                ui ? ui->Open<View::WorldBossNotificationView>(View::WorldBossNotificationView::PATH)
                   : nullptr;
            if (notice)
                notice->SetInfo(std::move(row));
        };
}

}  // namespace Zel::WorldBoss
