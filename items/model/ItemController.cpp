/*
 * Carries item traffic between the game server and the item model. The SendMsg methods build
 * protobuf requests and pass them to Send; replies come back through the route table, where the
 * S2C handlers check the message, update ItemProxy and then have the bag and the reward widgets
 * show the outcome. Added and removed items arrive on a second path, as game controller events
 * hooked in Start. Requests do not change the model themselves: stacks change when a reply or one
 * of those events is applied.
 */
#include "items/model/ItemController.h"

#include <algorithm>

#include "campaign/mapnew/ChapterAchievableController.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "items/bag/BagNewProxy.h"
#include "items/model/ItemProxy.h"
#include "items/model/ItemResSource.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetHeroView.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Item::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ItemProxy;
namespace P = Zel::Protocol;

// Being thread_local, the pointer exists once per thread: Instance() called on a thread other than
// the one that ran Awake does not see this component.
thread_local ItemController* ItemController::instance = nullptr;
// Empty until it is installed, so S2C_RecvAllItem tests it before the call.
thread_local std::function<void(const ItemController::SeedRecords&)> ItemController::initAllSeeds;

namespace {
// Logs the missing model in one place but still returns null, so callers have to test the result.
ItemProxy* Items() {
    ItemProxy* proxy = ItemProxy::Instance();
    if (!proxy)
        MDebug::LogError("item message without the item model");
    return proxy;
}

void ShowRewards(const std::vector<Game::GameResData>& rewards) {
    if (auto* award = Rewards::GetAwardController::Instance())
        award->SetAwardList(rewards);
    else
        MDebug::LogWarning("item rewards without the reward pop-up");
}
}  // namespace

// Pairs the name of a reply command with the member that handles it. The table is built on the
// first call and shared afterwards; a new reply needs its entry here to reach a handler.
const std::vector<ItemController::Route>& ItemController::Routes() {
    using C = ItemController;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_LOAD_BAG_RET), &C::S2C_RecvAllItem},
        {Net::CommandName(P::LOBBY2CLIENT_SALE_ITEM_RET), &C::S2C_SaleItemRet},
        {Net::CommandName(P::LOBBY2CLIENT_SYN_ITEM_RET), &C::S2C_CombineItemRet},
        {Net::CommandName(P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET), &C::S2C_CompoundItemRet},
    };
    return routes;
}

void ItemController::Awake() {
    Engine::ClaimSingleton(instance, this, "ItemController must be singleton.");
    Model::InstallItemResSource();
}

void ItemController::Start() {
    m_routes.Register(this, Routes(), "ItemController");
    // The routes are registered whether or not the game controller exists; without it replies
    // still work and just the two item events stay unhooked, with m_hooked left false.
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->sendThingsModelsHandler.Add(this, &ItemController::OnSendThings);
        game->reduceThingsModelsHandler.Add(this, &ItemController::OnReduceThings);
        m_hooked = true;
    } else {
        MDebug::LogWarning("ItemController: no game controller; added and removed items are not applied");
    }
}

// Undoes Start before giving up the singleton. The game controller is looked up again because it
// may be gone by now, in which case there is nothing left to unhook from.
void ItemController::OnDestroy() {
    m_routes.Remove();
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance()) {
            game->sendThingsModelsHandler.Remove(this, &ItemController::OnSendThings);
            game->reduceThingsModelsHandler.Remove(this, &ItemController::OnReduceThings);
        }
    Engine::ReleaseSingleton(instance, this);
}

void ItemController::Send(const google::protobuf::Message& message) {
    Game::GameController::SendProtocol(message);
}

void ItemController::OnSendThings(const P::LOBBY2CLIENT_SendThings& msg) {
    // An empty notice ends here, before Items() could log an error about a missing model.
    if (msg.items_size() == 0)
        return;
    if (ItemProxy* items = Items())
        items->AddItem(msg.items());
}

void ItemController::OnReduceThings(const P::LOBBY2CLIENT_ReduceThings& msg) {
    if (ItemProxy* items = Items())
        items->RemoveItem(msg.items());
}

// --- requests

void ItemController::SendMsg_C2S_SaleItem(uint32_t uiItemCfgID, uint32_t uiCount) {
    P::CLIENT2LOBBY_SaleItemReq req;
    P::ItemInfo* record = req.add_items();
    record->set_templateid(uiItemCfgID);
    record->set_totalnum(uiCount);
    Send(req);
}

void ItemController::SendMsg_C2S_SaleItem(const std::vector<uint64_t>& uiItemCfgIDs) {
    P::CLIENT2LOBBY_SaleItemReq req;
    const ItemProxy* items = ItemProxy::Instance();
    for (uint64_t id : uiItemCfgIDs) {
        // The ids come as 64-bit values but stacks are looked up by 32-bit item id, hence the
        // cast. Without the item model each id counts as not held.
        ItemProxy::Stack stack = items ? items->GetItemInfo(static_cast<uint32_t>(id)) : nullptr;
        if (!stack) {
            MDebug::LogWarning("sale of item " + std::to_string(id) + " that is not held; left out");
            continue;
        }
        P::ItemInfo* record = req.add_items();
        record->set_templateid(static_cast<uint32_t>(id));
        record->set_totalnum(stack->m_uiCount);
    }
    Send(req);
}

void ItemController::SendMsg_C2S_SaleItem(const std::vector<uint64_t>& uiItemCfgIDs,
                                          const std::vector<uint32_t>& counts) {
    P::CLIENT2LOBBY_SaleItemReq req;
    const ItemProxy* items = ItemProxy::Instance();
    // The index ties the two lists together: counts[i] belongs to uiItemCfgIDs[i], so both must be
    // in the same order.
    for (size_t i = 0; i < uiItemCfgIDs.size(); ++i) {
        const auto id = static_cast<uint32_t>(uiItemCfgIDs[i]);
        const uint32_t held = items ? items->GetItemCount(id) : 0;
        if (held == 0) {
            MDebug::LogWarning("sale of item " + std::to_string(id) + " that is not held; left out");
            continue;
        }
        // A stack that grew after the player confirmed sells only what was confirmed.
        const uint32_t confirmed = i < counts.size() ? counts[i] : held;
        P::ItemInfo* record = req.add_items();
        record->set_templateid(id);
        // The smaller number wins: 5 confirmed with 8 held sells 5, and 5 confirmed with 3 held
        // sells 3.
        record->set_totalnum(std::min(confirmed, held));
    }
    Send(req);
}

// The enum travels as its number, 1 for Combine and 2 for Use, so its values are part of the
// protocol and must not be renumbered. S2C_CombineItemRet compares the reply's type with the same
// numbers.
void ItemController::SendMsg_C2S_CombineItem(uint32_t id, ECombineType type, uint32_t num,
                                             uint32_t selectIndex) {
    P::CLIENT2LOBBY_SynItemReq req;
    req.set_itemid(id);
    req.set_composetype(static_cast<uint32_t>(type));
    req.set_itemnum(num);
    req.set_usegotidx(selectIndex);
    Send(req);
}

void ItemController::SendMsg_C2S_CompoundItem(uint32_t itemID, uint32_t count, uint32_t operation) {
    P::CLIENT2LOBBY_SynWakeEquip_Req req;
    req.set_itemid(itemID);
    req.set_itemnum(count);
    req.set_operate(operation);
    Send(req);
}

Game::GameResData ItemController::GetResData(const P::ClientSource& source) {
    return Game::GameResData(source);
}

// --- replies

bool ItemController::S2C_RecvAllItem(Observers::INotification* n) {
    auto msg = n ? n->Body().As<P::LOBBY2CLIENT_LoadBagRet>() : nullptr;
    if (!msg) {
        MDebug::LogError("S2C: receive null message (item list).");
        return false;
    }
    ItemProxy* items = Items();
    if (!items)
        return false;
    std::vector<Model::ItemInfo> stacks;
    stacks.reserve(static_cast<size_t>(msg->propbag_size()));
    for (const P::ItemInfo& record : msg->propbag())
        stacks.emplace_back(record.templateid(), record.totalnum());
    // The model has to take the new list before the steps below, because the tabs are built from
    // it.
    items->InitAllItems(stacks);
    // The fragment tabs are built from the new list (rebuilt when a later login brings another).
    if (auto* bag = BagNew::Model::BagNewProxy::Instance())
        for (Game::EBagNewTabType tab : {Game::EBagNewTabType::Equip_Chip, Game::EBagNewTabType::Hero_Chip}) {
            // An existing tab still reflects the previous list and is rebuilt explicitly. For a
            // tab not there yet, GetTabInfo is called for its effect alone and the result is
            // dropped.
            if (bag->HasTab(tab))
                bag->GetTabInfo(tab)->Rebuild();
            else
                bag->GetTabInfo(tab);
        }
    if (auto* weapons = GodWeapon::Model::GodWeaponProxy::Instance())
        weapons->RefreshReminders();
    // The hook runs for an empty seed list too, so a bag without seeds also replaces the former
    // stock; the warning is kept for records that would be lost.
    if (initAllSeeds)
        initAllSeeds(msg->seedbag());
    else if (msg->seedbag_size() > 0)
        MDebug::LogWarning("item list: " + std::to_string(msg->seedbag_size()) +
                           " seed records without the farm; not kept");
    return true;
}

bool ItemController::S2C_SaleItemRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SaleItemRet>(n);
    if (!msg)
        return false;
    // A missing model does not end the handler: the refusal word and the rewards are still shown,
    // and the two model steps below are skipped.
    ItemProxy* items = Items();
    // The server's lists are the truth whatever `ret` holds: a refusal shows its word, then what the reply
    // still says was yielded and what is left.
    if (msg->ret() != 0)
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
    if (msg->sources_size() > 0)
        ShowRewards(UI::GameResUtil::ParseGameResDataList(&msg->sources()));
    // The stacks are corrected before the result is announced, and the bag applies its changes
    // last, so both later steps work on the new counts.
    if (items)
        items->RemoveItem(msg->items());
    if (items)
        items->SaleItemResult(msg->ret());
    if (auto* bag = BagNew::Model::BagNewProxy::Instance())
        bag->ApplyChanges();
    return true;
}

bool ItemController::S2C_CombineItemRet(Observers::INotification* n) {
    // Comes before any check, so the mask is lifted for an unreadable reply and for a refusal as
    // well; otherwise an early return would leave it up.
    UI::Alert::HideMaskView();
    auto msg = n ? n->Body().As<P::LOBBY2CLIENT_SynItemRet>() : nullptr;
    if (!msg) {
        MDebug::LogError("S2C: receive null message (combine item).");
        return false;
    }
    if (msg->ret() != 0) {
        // Without the server's own text the reply code names the word.
        UI::Alert::FlyWordErr(msg->err_str().empty() ? Language::GetLanguageById(msg->ret())
                                                     : msg->err_str());
        return false;
    }
    if (msg->items_size() > 0) {
        const P::ClientSource& first = msg->items(0);
        // A lone hero gets the hero view instead of the pop-up. If that view cannot be opened, the
        // hero is listed in the ordinary pop-up, so the reward is still shown.
        if (msg->items_size() == 1 && first.sourcetype() == static_cast<uint32_t>(Game::EGameResType::HERO)) {
            UI::UIMgr* ui = UI::UIMgr::Instance();
            auto* show = ui ? ui->Open<View::GetHeroView>(View::GetHeroView::m_strPrefabPath) : nullptr;
            if (show)
                show->ShowModelInterface(first.sourceid(), static_cast<int32_t>(Game::EGameResType::HERO), 0);
            else
                ShowRewards({GetResData(first)});
        } else {
            std::vector<Game::GameResData> rewards;
            for (const P::ClientSource& s : msg->items()) rewards.push_back(GetResData(s));
            auto used = Model::ItemData::GetItemData(msg->useditemid());
            auto& store = MapNew::Controller::ChapterAchievableController::getInstance();
            // The order of these branches decides how the rewards appear. Items of subtype
            // HeroOrders go to the model's hero display; a single RES reward with id 124 becomes a
            // flying word with its count; a single source 102 is kept silent when the store asks
            // for it; the rest opens the pop-up. `used` may be null for an unknown item id and is
            // tested first.
            if (used && used->subType == Game::EItemSubType::HeroOrders) {
                if (ItemProxy* items = Items())
                    items->ShowHeroView(msg->items());
            } else if (rewards.size() == 1 && rewards[0].eGameResType == Game::EGameResType::RES &&
                       rewards[0].subId == PUNITIVE_FREE_TIME) {
                UI::Alert::FlyWordErr(Language::GetLanguageById(WordFreeTime, rewards[0].count));
            } else if (msg->items_size() == 1 && first.sourceid() == STAMINA_SOURCE &&
                       store.is_hide_baozi_reward) {
                // The request to hide is good for one reply: clearing the flag lets the next
                // reward of this kind appear again.
                store.is_hide_baozi_reward = false;
            } else {
                ShowRewards(rewards);
            }
        }
    }
    // Runs even when the reply lists no items. A Use reply skips it, since CombineChipResult
    // concerns type 1.
    if (msg->type() == static_cast<uint32_t>(ECombineType::Combine))
        if (ItemProxy* items = Items())
            items->CombineChipResult();
    // The bag redraws what the stack messages before this reply changed.
    if (auto* bag = BagNew::Model::BagNewProxy::Instance())
        bag->ApplyChanges();
    return true;
}

// Lifts the mask first, as the combine reply does, so no exit leaves it up. A refusal shows its
// word and returns true, unlike the combine handler, which returns false there; the model is then
// left untouched.
bool ItemController::S2C_CompoundItemRet(Observers::INotification* n) {
    UI::Alert::HideMaskView();
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SynWakeEquip_Ret>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    if (ItemProxy* items = Items())
        items->CompoundItem(msg->sources());
    return true;
}

}  // namespace Zel::Item::Controller
