/*
 * Fills static slots of HeroScreenLinks, and one on the bag proxy, with lambdas that reach the
 * campaign, items, shop, lottery, guide and recharge code. Slots that open a view or send a
 * request do nothing when what they need is missing. Slots that answer a question then give an
 * empty value, null, 0 or false. Two slots hand out pointers to events inside proxies, so their
 * callers subscribe directly and depend on those proxies staying alive.
 */
#include "features/HeroScreenSeams.h"

#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/map/FateDetailView.h"
#include "campaign/map/MapController.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/lottery/HeroIllustrationView.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopProxy.h"
#include "guide/newhand/NewHandController.h"
#include "hero/model/HeroData.h"
#include "hero/model/SkillInfo.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroListView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/WingsActivateView.h"
#include "items/bag/BagNewProxy.h"
#include "items/model/ItemController.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "items/tips/TipsAlerts.h"
#include "items/tips/TipsView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

// The slots openRecycleRebirth and awakeItemProperties of the same class are set by LinkItems, so
// the hero screens need both link functions to have run.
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
    // The hero is taken by value and moved on to the view; if no view opens, it is simply
    // released.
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
    // The callback is moved into the view. If the view can't be opened it is never called, so the
    // caller must not wait for an answer.
    HeroScreenLinks::openResConfirm = [](const Game::GameResData& cost, const std::string& content,
                                         std::function<void()> confirmed) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view =
                    ui->Open<Tips::View::GameresAlertResView>(Tips::View::GameresAlertResView::PrefabPath)) {
                view->SetResData(cost);
                view->Content(content);
                view->CallBack(std::move(confirmed));
            }
    };
    // Two empty answers differ here: nullopt means there is no such item, while an empty vector
    // means the item exists but has no compose costs.
    HeroScreenLinks::itemRecipe = [](uint32_t itemId) -> std::optional<std::vector<Game::GameResData>> {
        auto row = Item::Model::ItemData::GetItemData(itemId);
        if (!row)
            return std::nullopt;
        return row->getComposeCostArr();
    };
    HeroScreenLinks::isHeroSoulItem = [](uint32_t itemId) {
        auto row = Item::Model::ItemData::GetItemData(itemId);
        // An unknown item id answers false instead of failing.
        return row && row->itemType == Game::EItemType::HeroSoul;
    };
    HeroScreenLinks::itemEvents = [] {
        // Without an item proxy the bundle goes back as it was constructed, so a caller has to
        // test its pointers. Filled ones point into the proxy, which keeps ownership: they must
        // not be deleted or used after it is gone.
        HeroScreenLinks::ItemEvents events;
        if (Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance()) {
            events.combineChip = &items->Event_CombineChipHandler;
            events.addItem = &items->Event_AddItemHandler;
            events.removeItem = &items->Event_RemoveItemHandler;
        }
        return events;
    };
    HeroScreenLinks::compoundItem = [](uint32_t itemId, uint32_t count, uint32_t operation) {
        if (Item::Controller::ItemController* items = Item::Controller::ItemController::Instance())
            items->SendMsg_C2S_CompoundItem(itemId, count, operation);
    };
    // Without a shop proxy the list is empty, so the caller can't tell this from having no marks.
    HeroScreenLinks::markedItems = []() -> std::vector<uint32_t> {
        const Shop::Model::ShopProxy* shops = Shop::Model::ShopProxy::Instance();
        return shops ? shops->MarkShopIDList() : std::vector<uint32_t>{};
    };
    HeroScreenLinks::markItem = [](uint32_t itemId, uint32_t operation) {
        if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance())
            shops->DoOperateMarkShopList(itemId, operation);
    };
    // Points at the proxy's own event, or is null without a proxy. Whoever subscribes has to test
    // it first and must not keep it beyond the proxy's life.
    HeroScreenLinks::marksChanged = []() -> Engine::Event<const std::vector<uint32_t>&>* {
        Shop::Model::ShopProxy* shops = Shop::Model::ShopProxy::Instance();
        return shops ? &shops->refreshMarkShopIDAction : nullptr;
    };
    HeroScreenLinks::openWingsActivate = [](HeroScreenLinks::Hero hero, int32_t tab,
                                            std::function<void(int32_t)> done) {
        Hero::View::WingsActivateView::Open(std::move(hero), tab, std::move(done));
    };
    // The arrange type comes as a plain number and is cast unchecked, so it must be a value of
    // EArrangeHeroType. As with openResConfirm, the chosen callback is lost when the view doesn't
    // open.
    HeroScreenLinks::openHeroList = [](const std::vector<HeroScreenLinks::Hero>& candidates,
                                       uint32_t arrangeType, int32_t index, HeroScreenLinks::Hero inPlace,
                                       HeroScreenLinks::Chosen chosen) {
        if (auto* view = Hero::View::HeroListView::Open())
            view->Init(candidates, static_cast<Hero::View::EArrangeHeroType>(arrangeType), index,
                       std::move(inPlace), std::move(chosen), nullptr);
    };
    // The row may be null for an unknown id, so the caller tests it before passing it to
    // openItemTips, which takes a reference.
    HeroScreenLinks::itemRow = [](uint32_t itemId) { return Item::Model::ItemData::GetItemData(itemId); };
    // Opens the tips on the TIPS layer and returns their scene object, so the caller can work with
    // the shown panel. Null means nothing was opened.
    HeroScreenLinks::openItemTips = [](const Item::Model::ItemData& row,
                                       Engine::SceneObject* anchor) -> Engine::SceneObject* {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* tips =
            ui ? ui->Open<Tips::View::TipsView>(Tips::View::TipsView::m_strPrefabPath, UI::EUILayer::TIPS)
               : nullptr;
        if (!tips)
            return nullptr;
        tips->SetTips(row, anchor);
        return tips->gameObject();
    };
    HeroScreenLinks::closeTips = [] {
        // Uses Get, not Open, so that closing doesn't bring up a tips view merely to close it.
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* tips = ui->Get<Tips::View::TipsView>(Tips::View::TipsView::m_strPrefabPath))
                tips->CloseTips();
    };
    HeroScreenLinks::openIllustration = [](uint32_t heroId) {
        auto row = Hero::Model::HeroData::GetHeroData(heroId);
        UI::UIMgr* ui = UI::UIMgr::Instance();
        // Both the row and the manager are tested before anything opens, so an unknown hero id
        // doesn't leave an illustration screen without a hero.
        if (!row || !ui)
            return;
        if (auto* view = ui->Open<Lottery::View::HeroIllustrationView>(
                Lottery::View::HeroIllustrationView::PrefabPath))
            view->HeroData(row);
    };
    HeroScreenLinks::guideHeroId = []() -> uint32_t {
        const NewHand::Controller::NewHandController* guide =
            NewHand::Controller::NewHandController::instance;
        // 0 stands for having no guide controller, so callers should not treat 0 as a hero to
        // point at.
        return guide ? guide->SpeicificItemID() : 0;
    };
    // Returns the panel's object or null just as openItemTips does, but opens the view through its
    // own static Open().
    HeroScreenLinks::openSkillTip = [](std::shared_ptr<const Hero::Model::SkillInfo> skill,
                                       Engine::SceneObject* anchor) -> Engine::SceneObject* {
        Tips::View::TipsView* tip = Tips::View::TipsView::Open();
        if (!tip)
            return nullptr;
        tip->SetTips(std::move(skill), anchor, true);
        return tip->gameObject();
    };
    HeroScreenLinks::openFirstRecharge = [] {
        auto* first = FirstRecharge::Model::FirstRechargeProxy::Instance();
        // True needs both a proxy and a successful call; without the proxy the call is not made.
        return first && first->OpenFirstRechargeView();
    };
    // The slot is static on the bag proxy's class, so it can be set before a bag exists.
    BagNew::Model::BagNewProxy::openHeroDetail = [](std::shared_ptr<Hero::Model::HeroInfo> hero) {
        if (auto* view = Hero::View::HeroDetailView::Open())
            view->CurrentHeroInfo(std::move(hero));
    };
}

}  // namespace Zel::Features
