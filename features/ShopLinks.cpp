/*
 * Joins the shops to the features they read from and to the windows that open them. LinkShop
 * assigns static hooks in both directions: the shop asks the guide, guild, arena, crusade and
 * uncharted models for values, while the guide, guild window, drop view, town camera and recycle
 * view reach the shop or the recruit preview. Models are looked up on each call, and a missing one
 * reads as 0, false, null or no action.
 */
#include "features/ShopLinks.h"

#include <algorithm>

#include "economy/lottery/RecruitPreviewView.h"
#include "economy/shop/GoodView.h"
#include "economy/shop/GoodsInfo.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopProxy.h"
#include "economy/shop/ShopView.h"
#include "guide/functionopen/FunctionOpenStep.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "heroscreens/equipview/ResDropView.h"
#include "home/HomeCameraController.h"
#include "items/recycle/RecycleResViewHeroAndRecruitToken.h"
#include "modes/arena/ArenaInfo.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/crusade/CrusadeProxy.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "protocol/proto/enums.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildView.h"
#include "ui/UIMgr.h"

namespace Zel::Features {

void LinkShop() {
    // The guide's copy of a goods row buys what the row sells.
    using Guide = NewHand::Controller::NewHandController;
    // Both objects must exist, since they are used without a check; what is checked is that each
    // has a GoodView and that the origin already has its goods. Otherwise the copy stays as it is.
    Guide::cloneGoods = [](Engine::SceneObject* copy, Engine::SceneObject* origin) {
        auto* from = origin->GetComponent<Shop::View::GoodView>();
        auto* to = copy->GetComponent<Shop::View::GoodView>();
        if (!from || !to || !from->goodInfo())
            return;
        to->SetGoodData(from->goodInfo());
        // The copy takes over the origin's purchase callback too; the goods data by itself would
        // not carry it across.
        to->onBuy = from->onBuy;
    };
    // Gives the subId of the first resource in the row. A missing row, view or good and an empty
    // resource list all give 0.
    Guide::goodsFirstResId = [](Engine::SceneObject* row) -> uint32_t {
        auto* view = row ? row->GetComponent<Shop::View::GoodView>() : nullptr;
        const Shop::Model::GoodsInfo* goods = view ? view->goodInfo() : nullptr;
        return goods && !goods->resDatas.empty() ? goods->resDatas.front().subId : 0;
    };
    // The good the guide forces leads the shop's order.
    Shop::Controller::ShopController::specificItemID = []() -> uint32_t {
        const Guide* guide = Guide::instance;
        return guide ? guide->SpeicificItemID() : 0;
    };
    // While the fourth-slot guide runs, a purchase it cannot pay is dropped without the lack tip.
    Shop::Controller::ShopController::quietLackTips = [] {
        const NewHand::Model::NewHandProxy* guide = NewHand::Model::NewHandProxy::instance;
        return guide &&
               guide->CurrentFunctionOpenName() == NewHand::Controller::FunctionOpenStep::TRIGGER_SLOT4;
    };
    // Translates a purchase restriction into the player's current value for it. A missing model, a
    // player without a guild and an unhandled kind all read as 0, so the reader of the value
    // cannot tell them from a real 0. A new kind of restriction needs its own case here.
    Shop::Model::GoodsInfo::standingReader = [](uint32_t kind) -> uint32_t {
        switch (kind) {
            case Protocol::eItemUseRestrict_GuildLevel: {
                const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
                // The conditional yields a temporary, and binding it to a const reference keeps it
                // alive to the end of this case.
                const auto& mine = guilds ? guilds->MyGuildInfo() : nullptr;
                return mine ? mine->level : 0;
            }
            case Protocol::eItemUseRestrict_ArenaRank: {
                // The better of the best and the current rank when both are known, else the one known.
                const Arena::Model::ArenaProxy* arena = Arena::Model::ArenaProxy::Instance();
                if (!arena)
                    return 0;
                const Arena::Model::ArenaInfo info = arena->GetArenaInfo();
                // A lower rank number is better and 0 stands for unknown. Best 12 and current 30
                // give min, 12; best 0 and current 30 give max, 30, where min would wrongly pick
                // the 0. Both unknown give 0.
                return info.bestRank != 0 && info.rank != 0 ? std::min(info.bestRank, info.rank)
                                                            : std::max(info.bestRank, info.rank);
            }
            case Protocol::eItemUseRestrict_CrusadeMax: {
                const Crusade::Model::CrusadeProxy* crusade = Crusade::Model::CrusadeProxy::Instance();
                return crusade ? crusade->CrusadeMaxLevel : 0;
            }
            case Protocol::eItemUseRestrict_SecretHole: {
                const Uncharted::Model::UnchartedProxy* uncharted =
                    Uncharted::Model::UnchartedProxy::Instance();
                return uncharted ? uncharted->HistoryStarCount() : 0;
            }
            default:
                return 0;
        }
    };
    // The guild window's shop button opens the guild shop and shows its dot.
    Guild::View::GuildView::openShop = [](uint32_t func) {
        // The window passes a plain number and the cast checks nothing, so func has to be a valid
        // FunctionType value.
        if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance())
            shops->OpenShopView(static_cast<Game::FunctionType>(func));
    };
    Guild::View::GuildView::shopReminderChecker = [](uint32_t func) {
        const Shop::Model::ShopProxy* shops = Shop::Model::ShopProxy::Instance();
        return shops && shops->CheckReminder(static_cast<Game::FunctionType>(func));
    };
    // Hands out the controller's own event, the one the main screen's shop reminder also follows.
    // The result is null while there is no controller, so test it before adding a handler; the
    // controller keeps ownership.
    Guild::View::GuildView::shopReminderEvent = []() -> Engine::Event<uint32_t, bool>* {
        Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance();
        return shops ? &shops->refreshShopsInFuncReminder : nullptr;
    };
    // The opposite direction: the shop window gets the guild controller's event for leaving the
    // guild, again null without a controller.
    Shop::View::ShopView::leftGuildEvent = []() -> Engine::Event<>* {
        Guild::Controller::GuildController* guild = Guild::Controller::GuildController::Instance();
        return guild ? &guild->leftGuildHandler : nullptr;
    };
    // The older equipment's shop drop line names its shop and its go button opens the general shop.
    Equip::View::ResDropView::shopRow = [](uint32_t shopId) {
        return Shop::Model::ShopData::GetShopData(shopId);
    };
    Equip::View::ResDropView::shopNameWord = [](const Shop::Model::ShopData& row) {
        return row.shopNameUIWordsID;
    };
    // The town's shop NPC opens the shop at once, with the NPC's values (the general shop without any).
    Home::Controller::HomeCameraController::openShopDirect = [](const std::vector<std::any>& values) {
        if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance())
            shops->OpenShopViewDirect(&values);
    };
    Equip::View::ResDropView::openShop = [](uint32_t func) {
        if (Shop::Controller::ShopController* shops = Shop::Controller::ShopController::Instance())
            shops->OpenShopView(static_cast<Game::FunctionType>(func));
    };
    // The hero-token recycle view shows its heroes in the recruit preview.
    Recycle::View::RecycleResViewHeroAndRecruitToken::openRecruitPreview =
        [](const std::vector<std::shared_ptr<const Hero::Model::HeroData>>& heroes) {
            using Lottery::View::RecruitPreviewView;
            UI::UIMgr* ui = UI::UIMgr::Instance();
            if (auto* preview = ui ? ui->Open<RecruitPreviewView>(RecruitPreviewView::PrefabPath) : nullptr) {
                // Set before the list is handed over, so the flag is already in place when
                // HeroDataList runs.
                preview->isShowHeroOrders = true;
                preview->HeroDataList(heroes);
            }
        };
}

}  // namespace Zel::Features
