/*
 * Fills static slots of the item, reward, compose, tips and raid reward code with lambdas that
 * draw on the guide, title, crusade, treasure, plant and task features. Proxies are fetched when a
 * lambda runs, so they may be created after linking. A missing one yields 0, false, null or
 * nullopt, or leaves the request undone. The last two slots belong to HeroScreenLinks, which
 * LinkHeroScreens fills as well.
 */
#include "features/ItemLinks.h"

#include <optional>

#include "battle/team/TeamBattleView.h"
#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/task/TaskProxy.h"
#include "guide/title/PlayerTitleProxy.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "items/compose/ComposeUtil.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/model/ItemData.h"
#include "items/model/ItemUtil.h"
#include "items/recycle/RecycleView.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/templateAward.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "items/tips/TipsPanels.h"
#include "items/tips/TipsView.h"
#include "modes/crusade/CrusadeProxy.h"
#include "modes/plant/PlantData.h"
#include "modes/plant/PlantInfo.h"
#include "modes/plant/PlantProxy.h"
#include "modes/treasure/TreasureData.h"
#include "modes/treasure/TreasureProxy.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

void LinkItems() {
    // Reads the same guide id as HeroScreenLinks::guideHeroId, with the same 0 when no controller
    // exists.
    Item::ItemUtil::speicificItemIdReader = []() -> uint32_t {
        const NewHand::Controller::NewHandController* guide =
            NewHand::Controller::NewHandController::instance;
        return guide ? guide->SpeicificItemID() : 0;
    };
    GetAward::Model::GetAwardProxy::reportObtainedTitles = [](const std::vector<uint32_t>& ids) {
        if (PlayerTitle::Model::PlayerTitleProxy* titles = PlayerTitle::Model::PlayerTitleProxy::Instance())
            titles->UpdateObtainedPlayerTitle(ids);
    };
    GetAward::View::templateAward::drawPlayerTitle = [](Engine::UISprite* bg, Engine::UILabel* name,
                                                        uint32_t titleId) {
        // A static call, so titles can be drawn even when no title proxy exists.
        PlayerTitle::Model::PlayerTitleProxy::DrawPlayerTitleUI(bg, name, titleId);
    };
    TeamBattle::View::Battle::TeamBattleRewardCell::fill = [](Engine::SceneObject* cell,
                                                              const Game::GameResData& reward) {
        // The cell itself must not be null. One without the reward component is left as it is and
        // logged by name, so a wrongly built layout shows up in the log instead of stopping the
        // raid view.
        if (auto* award = cell->GetComponent<GetAward::View::templateAward>())
            award->SetData(reward);
        else
            GameBase::MDebug::LogWarning("raid reward cell " + cell->name() + " is no reward cell");
    };
    Compose::ComposeUtil::crusadeMaxLevel = []() -> uint32_t {
        const Crusade::Model::CrusadeProxy* crusade = Crusade::Model::CrusadeProxy::Instance();
        return crusade ? crusade->CrusadeMaxLevel : 0;
    };
    using Item::View::ItemMultiUseView;
    ItemMultiUseView::treasureOffer =
        [](const Treasure::Model::TreasureData& row) -> std::optional<ItemMultiUseView::TreasureOffer> {
        const Treasure::Model::TreasureProxy* treasures = Treasure::Model::TreasureProxy::Instance();
        // First() is tested here because it is dereferenced below; without it, or without the
        // proxy, there is no offer.
        if (!treasures || !row.First())
            return std::nullopt;
        return ItemMultiUseView::TreasureOffer{*row.First(), treasures->MaxComposeTreasureCount(row)};
    };
    using Tips::View::TipsView;
    TipsView::seedInfoOf = [](uint32_t seedId) -> std::shared_ptr<const Plant::Model::SeedsInfo> {
        // The row is checked first. Otherwise an unknown id would reach the fallback below and
        // pass for a real seed with a stock of zero.
        if (!Plant::Model::SeedData::GetSeedData(seedId)) {
            GameBase::MDebug::LogWarning("tips: no seed row " + std::to_string(seedId));
            return nullptr;
        }
        const Plant::Model::PlantProxy* plant = Plant::Model::PlantProxy::Instance();
        auto held = plant ? plant->GetSeedInfo(seedId) : nullptr;
        // A known seed that the player doesn't hold still gets an info object: id 7 with a row but
        // no stock gives SeedsInfo(7, 0). Null therefore means an unknown seed, not an empty
        // stock.
        return held ? held : std::make_shared<Plant::Model::SeedsInfo>(seedId, 0);
    };
    TipsView::seedIdOf = [](const Plant::Model::SeedData& row) { return row.seedID; };
    Item::View::ItemTemplate::seedDataOf = [](uint32_t id) {
        return Plant::Model::SeedData::GetSeedData(id);
    };
    Tips::View::SeedTipsView::seedStockOf = [](const Plant::Model::SeedsInfo& seed) {
        return Tips::View::SeedTipsView::SeedStock{seed.SeedId(), seed.m_seedCount};
    };
    using Tips::View::LevelUpAlertTipsView;
    // Narrower than BaseView::guideRunning: a running function-open guide doesn't count here.
    LevelUpAlertTipsView::inNewHand = [] {
        const NewHand::Model::NewHandProxy* guide = NewHand::Model::NewHandProxy::instance;
        return guide && guide->InNewHand();
    };
    LevelUpAlertTipsView::everyDayTaskHasFinish = [] {
        const Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
        // Without a task proxy this is false, as is the reward question below.
        return tasks && tasks->EveryDayTaskHasFinish();
    };
    LevelUpAlertTipsView::isTaskRewardCanGet = [] {
        const Task::Model::TaskProxy* tasks = Task::Model::TaskProxy::Instance();
        return tasks && tasks->IsTaskRewardCanGet();
    };
    using Hero::View::HeroScreenLinks;
    // Opens the same recycling view as the equipment's openRecycle slot, but with the type fixed
    // to hero rebirth.
    HeroScreenLinks::openRecycleRebirth = [] {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (auto* view =
                ui ? ui->Open<Recycle::View::RecycleView>(Recycle::View::RecycleView::PrefabPath) : nullptr)
            view->Open(Game::ERecycleType::HeroRebirth, std::nullopt);
    };
    // Adds to what add and percent already hold and never resets them, so the caller has to hand
    // in starting values. An id listed twice counts twice: {5, 5, 9} with no row for 9 adds item
    // 5's values two times and skips 9.
    HeroScreenLinks::awakeItemProperties = [](const std::vector<uint32_t>& itemIds, Game::PropertyData& add,
                                              Game::PropertyData& percent) {
        for (uint32_t id : itemIds) {
            auto row = Item::Model::ItemData::GetItemData(id);
            if (!row)
                continue;
            // Flat and percent values are summed apart and must not be mixed.
            add = add + Game::PropertyData::CalProperty(row->baseValue, row->addValue, 0);
            percent = percent + Game::PropertyData::CalProperty(row->basePercent, row->addPercent, 0);
        }
    };
}

}  // namespace Zel::Features
