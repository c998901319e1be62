/*
 * Runs the recharge window, where goods are sold for money or game currency, and draws the card of
 * each good. InitFixedObjects has to find the parts before OnStartProc wires the tabs and selects
 * the default one. A tab change goes through ClickTabToggleHandler, which records the index,
 * empties the grid and lets Init clone a card for each good that RechargeShopProxy lists. A click
 * on a card comes back to the window, which calls the payment SDK or opens the count chooser, and
 * results return through the proxy's delegates. Most refreshes depend on _currentTabSelectedIndex
 * and on goodList, which must match the cards in the grid.
 */
#include "economy/recharge/RechargeShopView.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "economy/activity/ActivityProxy.h"
#include "economy/activity/CardStatusInfo.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "economy/recharge/VipBlock.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/welfare/RewardIcons.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "game/ERefershType.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"
#include "home/mainui/HomeLinks.h"
#include "platform/SdkBase.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;
using Model::RechargeShopProxy;
using Model::RechargeShopType;

namespace {
using UI::ViewParts::Show;

// A null label is skipped, so callers can hand over a part that was not found without testing it
// first.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

// Falls back to 0 without a game proxy, so purchase limits are then read as for VIP level 0.
int32_t VipLevel() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? static_cast<int32_t>(game->GetBaseRes(Game::EBaseResType::VipLevel)) : 0;
}

// The body is moved into the notification; without a hub both name and body are dropped silently.
void Notify(const std::string& name, Observers::NotificationBody body = {}) {
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(name, std::move(body));
}

// A true result implies that the SDK instance exists. Callers rely on this and use the SDK pointer
// without testing it again.
bool VoucherEdition() {
    const Platform::SdkBase* sdk = Platform::SdkBase::Instance();
    return sdk && std::find(std::begin(RechargeShopView::VoucherEditions),
                            std::end(RechargeShopView::VoucherEditions),
                            sdk->sdkSign) != std::end(RechargeShopView::VoucherEditions);
}

// Gives false without a game proxy, so the first-charge mark is shown only when the count is known
// to be zero.
bool NoFirstCharge() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->GetRefreshCount(Game::ERefershType::FirstChargeTimes) == 0;
}

}  // namespace

// Each thread has its own copy, so a function stored on one thread is not seen from another.
// Calling an empty std::function throws, which is why its users test it first.
thread_local std::function<void()> RechargeShopView::closeGuideView;

// Returns null when there is no UI manager or the window could not be opened, so callers must test
// the result. The tab is handed over as a default because OnStartProc makes the actual selection.
RechargeShopView* RechargeShopView::Open(int32_t defaultTab) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    RechargeShopView* view = ui ? ui->Open<RechargeShopView>(PrefabPath) : nullptr;
    if (view)
        view->DefaultTabSelectedIndex(defaultTab);
    return view;
}

// Reuses a window that is already open instead of opening it anew. Both the default and the live
// selection are set, because SelectTab does nothing while the toggle list is empty, and
// OnStartProc then picks up the default.
void RechargeShopView::OpenOnTab(int32_t tab) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* open = ui ? ui->Get(PrefabPath) : nullptr;
    RechargeShopView* view = open ? open->GetComponent<RechargeShopView>() : nullptr;
    if (!view) {
        Open(tab);
        return;
    }
    // A shop opened this frame has no toggles yet and starts on its default tab.
    view->DefaultTabSelectedIndex(tab);
    // If this tab is already the current one, ClickTabToggleHandler returns early and the cards
    // are not rebuilt.
    view->SelectTab(tab);
}

// Connects jumps from elsewhere in the game to this window. The VIP jump carries a tab index,
// while the other two carry a shop id and have a fixed tab.
void RechargeShopView::RegisterFunctionWindows() {
    // Set ahead of the proxy check, so this entry works even when there is no game proxy to
    // register the others with.
    UI::RechargeEntry::openShopOnTab = OpenOnTab;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    // The argument is narrowed to a tab index; SelectTab ignores a value that is negative or past
    // the last tab.
    game->RegisterFunctionWindow(Game::FunctionType::Vip,
                                 [](uint64_t tab) { OpenOnTab(static_cast<int32_t>(tab)); });
    // Tab 1 lists the Item goods, because Init adds one to the tab index to get the shop type. The
    // id is only remembered here, and Update looks for the card once the grid is filled.
    game->RegisterFunctionWindow(Game::FunctionType::RechargeItem, [](uint64_t shopId) {
        if (RechargeShopView* view = Open(1))
            view->SetTargetGoods(static_cast<uint32_t>(shopId));
    });
    // Works like the item jump, but on tab 2, which lists the gifts (type 3).
    game->RegisterFunctionWindow(Game::FunctionType::RechargeGift, [](uint64_t shopId) {
        if (RechargeShopView* view = Open(2))
            view->SetTargetGoods(static_cast<uint32_t>(shopId));
    });
}

// Undoes RegisterFunctionWindows. The types listed here must match the ones registered there, or a
// window function stays registered after the removal.
void RechargeShopView::RemoveFunctionWindows() {
    UI::RechargeEntry::openShopOnTab = nullptr;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        for (Game::FunctionType type :
             {Game::FunctionType::Vip, Game::FunctionType::RechargeItem, Game::FunctionType::RechargeGift})
            game->RemoveFunctionWindow(type);
}

// Each m_hooked flag records that its singleton existed at this point, so UnregisterDelegates
// removes handlers only where they were added. A delegate added here needs its counterpart there,
// since it calls back into this object.
void RechargeShopView::RegisterDelegates() {
    if (RechargeShopProxy* shop = RechargeShopProxy::Instance()) {
        shop->updateRechargeShopHandler.Add(this, &RechargeShopView::UpdateRechargeShopHandler);
        // Shares its handler with the update delegate above, so both kinds of purchase result
        // follow the same path.
        shop->addRechargeShopHandler.Add(this, &RechargeShopView::UpdateRechargeShopHandler);
        shop->updateRechargeShopGoodsInfoHandler.Add(this,
                                                     &RechargeShopView::UpdateRechargeShopGoodsInfoHandler);
        shop->refreshRechargeGoodsHandler.Add(this, &RechargeShopView::RefreshRechargeGoods);
        shop->refreshRechargeShopListWhenBoughtCardHandler.Add(this, &RechargeShopView::RefreshRechargeShop);
        shop->DailyRefreshHandler.Add(this, &RechargeShopView::DailyRefresh);
        m_hookedShop = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &RechargeShopView::VIPRechargeHandler);
        game->MyCardRechargeTimes.Add(this, &RechargeShopView::UpdateRechargeTimes);
        m_hookedGame = true;
    }
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance()) {
        sdk->quorvatIconAction.Add(this, &RechargeShopView::UpdateZuanShiJuanCount);
        m_hookedSdk = true;
    }
}

// Stops the pointer first, then detaches from each source. The singletons are fetched again
// because one may be gone by now, in which case there is nothing left to remove from.
void RechargeShopView::UnregisterDelegates() {
    StopWatchingPointer();
    if (m_hookedShop)
        if (RechargeShopProxy* shop = RechargeShopProxy::Instance()) {
            shop->updateRechargeShopHandler.Remove(this, &RechargeShopView::UpdateRechargeShopHandler);
            shop->addRechargeShopHandler.Remove(this, &RechargeShopView::UpdateRechargeShopHandler);
            shop->updateRechargeShopGoodsInfoHandler.Remove(
                this, &RechargeShopView::UpdateRechargeShopGoodsInfoHandler);
            shop->refreshRechargeGoodsHandler.Remove(this, &RechargeShopView::RefreshRechargeGoods);
            shop->refreshRechargeShopListWhenBoughtCardHandler.Remove(this,
                                                                      &RechargeShopView::RefreshRechargeShop);
            shop->DailyRefreshHandler.Remove(this, &RechargeShopView::DailyRefresh);
        }
    if (m_hookedGame)
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            game->setBaseResHandler.Remove(this, &RechargeShopView::VIPRechargeHandler);
            game->MyCardRechargeTimes.Remove(this, &RechargeShopView::UpdateRechargeTimes);
        }
    if (m_hookedSdk)
        if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
            sdk->quorvatIconAction.Remove(this, &RechargeShopView::UpdateZuanShiJuanCount);
    // This hook is added in InitFixedObjects, not in RegisterDelegates, and therefore has a flag
    // of its own.
    if (m_hookedScroll && sv)
        sv->onDragStarted.Remove(this, &RechargeShopView::HideTutorialFinger);
}

// Finds the window's parts by their path in the prefab, so renaming or moving a node there means
// changing the string here. Missing parts are tolerated: the code that uses them tests each one.
void RechargeShopView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    for (size_t i = 0; i < TabCount; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        // A toggle that is not found still takes its place in the list, so index i stays tab i.
        // OnStartProc sees the gap and wires no tab at all.
        m_toggleList.emplace_back(parts.TryGet<Engine::UIToggle>(tab));
        m_tabTipsIcon.emplace_back(gameObject()->Find(tab + "/tips"));
    }
    m_grid = gameObject()->Find("core/sv/grid");
    sv = parts.TryGet<Engine::UIScrollView>("core/sv");
    m_template = gameObject()->Find("core/template");
    vipTop = gameObject()->Find("core/vipTop");
    vipBlock.Bind(vipTop.get());
    rechargeVipBtn = parts.TryGet<Engine::UILabel>("core/vipTop/btnVip/rechargeVipBtn");
    m_lbFirstRecharge = parts.TryGet<Engine::UILabel>("core/fristRechargeGO/btnFirstPay/m_lbFirstRecharge");
    bg1 = parts.TryGet<Engine::UITexture>("core/bg1");
    bg2 = parts.TryGet<Engine::UITexture>("core/bg2");
    bg3 = parts.TryGet<Engine::UITexture>("core/bg3");
    bgTex = parts.TryGet<Engine::UITexture>("core/bgTex");
    bgHero = parts.TryGet<Engine::UITexture>("core/bgHero");
    contentRoot = gameObject()->Find("core/contentRoot");
    m_goodDragScroll = gameObject()->Find("core/m_goodDragScroll");
    m_vipDragScroll = gameObject()->Find("core/m_vipDragScroll");
    fristRechargeGO = gameObject()->Find("core/fristRechargeGO");
    girlTexture = gameObject()->Find("core/girlTexture");
    gridFirstPay = gameObject()->Find("core/fristRechargeGO/gridFirstPay");
    firstRechargeTipsLabel1 = parts.TryGet<Engine::UILabel>("core/fristRechargeGO/firstRechargeTipsLabel1");
    firstRechargeTipsLabel2 = parts.TryGet<Engine::UILabel>("core/fristRechargeGO/firstRechargeTipsLabel2");
    firstRechargeTipsLabel3 = parts.TryGet<Engine::UILabel>("core/fristRechargeGO/firstRechargeTipsLabel3");
    firstRechargeTipsLabel4 = parts.TryGet<Engine::UILabel>("core/fristRechargeGO/firstRechargeTipsLabel4");
    traditionalGo = gameObject()->Find("core/traditionalGo");
    cardBtn = gameObject()->Find("core/traditionalGo/cardBtn");
    myCardFirstRecharge = gameObject()->Find("core/traditionalGo/myCardFirstRecharge");
    firstRechargeGo = gameObject()->Find("core/traditionalGo/myCardFirstRecharge/firstRechargeGo");
    cardLable = parts.TryGet<Engine::UILabel>("core/traditionalGo/cardBtn/cardLable");
    mcroLable = parts.TryGet<Engine::UILabel>("core/traditionalGo/mcroBtn/mcroLable");
    firstRechargeLabel =
        parts.TryGet<Engine::UILabel>("core/traditionalGo/myCardFirstRecharge/firstRechargeLabel");
    zuanShiJuan = gameObject()->Find("core/zuanShiJuan");
    zuanShiJuanCount = parts.TryGet<Engine::UILabel>("core/zuanShiJuan/zuanShiJuanCount");
    if (sv) {
        sv->onDragStarted.Add(this, &RechargeShopView::HideTutorialFinger);
        m_hookedScroll = true;
    }
    RegisterMessage("ClickTraditionalCard", [this](const Engine::MessageArg&) { ClickTraditionalCard(); });
    RegisterMessage("ClickTraditionalMcro", [this](const Engine::MessageArg&) { ClickTraditionalMcro(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("ClickPrivilege", [this](const Engine::MessageArg&) { ClickPrivilege(); });
    RegisterMessage("ClickFirstPayReward", [this](const Engine::MessageArg&) { ClickFirstPayReward(); });
}

// Three of the backgrounds and the hero backdrop are set by texture path, while bg2 shows a hero's
// body and needs a material instead.
void RechargeShopView::LoadPictures() {
    for (const auto& [picture, texture] :
         {std::pair{bg1.get(), "texture/huodong_bg_baowu"},
          std::pair{bg3.get(), "texture/shengxing_pingtai2"}, std::pair{bgTex.get(), "texture/shop_bg_1"},
          std::pair{bgHero.get(), "texture/shop_bg_2"}})
        UI::UIUtil::SetLanguageTexture(picture, texture);
    if (Engine::UITexture* picture = bg2.get()) {
        auto row = Hero::Model::HeroData::GetHeroData(BodyHero);
        // The row is tested first, so the body is loaded only for a known hero, and row->halfBody
        // is read below only when both steps succeeded.
        const bool found = row && Hero::Model::HeroUtil::LoadHeroBodyMat(BodyHero).has_value();
        picture->material(found ? "texture_hero/" + row->halfBody + "/b0_m" : std::string());
    }
}

// The order matters: the edition switch is read and the template hidden before SelectTab, because
// selecting the default tab already runs Init and fills the grid.
void RechargeShopView::OnStartProc() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Game::GameProxy* proxy = Game::GameProxy::Instance();
    Show(cardBtn, proxy && proxy->FunctionIsOpen(static_cast<Game::FunctionType>(CardFunction), false));
    LoadPictures();
    // Both groups start hidden and are shown further down only when the edition calls for them.
    Show(traditionalGo, false);
    Show(zuanShiJuan, false);
    // The edition's switch is read before the first tab is filled, so that the money tab of a card-payment
    // edition shows only the card-payment group from the start.
    if (const Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        shopIsMycard = sdk->UnityCallTraditional();
    if (m_template)
        m_template->SetActive(false);
    // The tabs are wired all together or not at all. With one toggle missing, no handler is
    // attached and no tab is selected, so the grid stays empty.
    if (m_toggleList.size() == TabCount && std::all_of(m_toggleList.begin(), m_toggleList.end(),
                                                       [](const auto& t) { return t.get() != nullptr; })) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        const int group = ui ? ui->ToggleGroupIndex() : 0;
        for (size_t i = 0; i < TabCount; ++i) {
            Engine::UIToggle* toggle = m_toggleList[i].get();
            SetText(Engine::UIBinder(toggle->gameObject()).TryGet<Engine::UILabel>("Label"),
                    Language::GetLanguageById(TabWords[i]));
            // The toggles share one group number, which makes them exclude each other.
            toggle->group = group;
            // Turned off silently and before the handler is attached, so this setup does not reach
            // ClickTabToggleHandler; the first selection it handles is the one made by SelectTab
            // below.
            toggle->Set(false, false);
            toggle->onChange.Add(this, &RechargeShopView::ClickTabToggleHandler);
        }
        SelectTab(_defaultTabSelectedIndex);
    }
    UpdateFirstRecharge();
    UpdateTabTipsIcon();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // With VIP switched off, both the VIP block and tab 2 disappear, since that tab sells one gift
    // per VIP level.
    if (game && !game->ShowVip()) {
        if (vipTop)
            vipTop->SetActive(false);
        if (m_toggleList.size() == TabCount && m_toggleList[2])
            m_toggleList[2]->gameObject()->SetActive(false);
    }
    UpdateVIPInfo();
    if (VoucherEdition()) {
        // The pointer needs no test here, because VoucherEdition is true only when an instance
        // exists.
        const Platform::SdkBase* sdk = Platform::SdkBase::Instance();
        if (!sdk->Quorvat_Diamond.empty()) {
            Show(zuanShiJuan, true);
            SetText(zuanShiJuanCount.get(), sdk->Quorvat_Diamond);
        }
    }
    if (shopIsMycard == "1") {
        Show(traditionalGo, true);
        SetText(cardLable.get(), Language::GetLanguageById(WordCard));
        SetText(mcroLable.get(), Language::GetLanguageById(WordMcro));
        SetText(firstRechargeLabel.get(), Language::GetLanguageById(WordMyCardFirst));
        Show(firstRechargeGo, false);
        Show(myCardFirstRecharge, NoFirstCharge());
    }
}

// Runs whenever the charge count changes, so the mark goes away after the first charge while the
// window is still open. Other editions have no such group and are left alone.
void RechargeShopView::UpdateRechargeTimes() {
    if (shopIsMycard == "1")
        Show(myCardFirstRecharge, NoFirstCharge());
}

// Unlike the setup in OnStartProc, this also hides the group again when the balance text becomes
// empty. The SDK pointer is read only after VoucherEdition has proved that it exists.
void RechargeShopView::UpdateZuanShiJuanCount() {
    const Platform::SdkBase* sdk = Platform::SdkBase::Instance();
    const bool shown = VoucherEdition() && !sdk->Quorvat_Diamond.empty();
    Show(zuanShiJuan, shown);
    if (shown)
        SetText(zuanShiJuanCount.get(), sdk->Quorvat_Diamond);
}

// Builds the call without making it, so both payment buttons share one format. For type "card",
// server 7 and role 1001 the parameters read Type=card|ServerId=7|RoleId=1001|PayDescription=透传. A
// missing proxy or player leaves the ids at 0, and the SDK sign alone decides which action name is
// used.
RechargeShopView::CardPayCall RechargeShopView::TraditionalCall(const std::string& type) {
    uint16_t serverId = 0;
    uint64_t roleId = 0;
    int32_t sign = 0;
    if (const Game::GameProxy* game = Game::GameProxy::Instance()) {
        serverId = static_cast<uint16_t>(game->baseConfigVO.currentServerData.serverId);
        if (const Game::PlayerInfo* player = game->playerInfo())
            roleId = player->charId;
    }
    if (const Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sign = sdk->sdkSign;
    return {Platform::SdkBase::DefaultModule,
            sign == Platform::SdkBase::MyCardSdkSign ? CardPayActionMyCard : CardPayAction,
            Zel::Format("Type={0}|ServerId={1}|RoleId={2}|PayDescription=透传", type, serverId, roleId)};
}

void RechargeShopView::ClickTraditionalCard() {
    const CardPayCall call = TraditionalCall("card");
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->TraditionalCallSdk(call.module, call.action, call.params);
}

// Differs from the card button only in the type word, "small" instead of "card".
void RechargeShopView::ClickTraditionalMcro() {
    const CardPayCall call = TraditionalCall("small");
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->TraditionalCallSdk(call.module, call.action, call.params);
}

// Dragging the list dismisses the finger, except while HomeLinks names a function being opened;
// the finger then stays through the drag.
void RechargeShopView::HideTutorialFinger() {
    if (MainUI::HomeLinks::CurrentFunctionOpenName().empty() && closeGuideView)
        closeGuideView();
}

// Switches tabs through the toggle instead of filling the grid itself, so a selection made in code
// passes the same checks in ClickTabToggleHandler as a click. An index out of range or a missing
// toggle is ignored.
void RechargeShopView::SelectTab(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_toggleList.size() || !m_toggleList[index])
        return;
    m_toggleList[static_cast<size_t>(index)]->Set(true);
}

// In a group one toggle goes off as another comes on, and both changes can arrive here; only the
// one now on is handled.
void RechargeShopView::ClickTabToggleHandler(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    // The first selection is the one made when the window starts, not a click, so it plays no
    // sound.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    _hasChosenDefaultTab = true;
    int32_t index = -1;
    for (size_t i = 0; i < m_toggleList.size(); ++i)
        if (m_toggleList[i].get() == toggle)
            index = static_cast<int32_t>(i);
    // A repeated selection of the current tab ends here. RefreshRechargeGoods sets the index to -1
    // beforehand to get past this check.
    if (index < 0 || index == _currentTabSelectedIndex)
        return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game ||
        !game->FunctionIsOpen(static_cast<Game::FunctionType>(TabFunctions[static_cast<size_t>(index)]))) {
        // The tab's function is closed, so the previous toggle is turned back on silently. Its
        // cards are still in the grid and need no refill. Before any tab has been chosen there is
        // nothing to go back to, and the clicked toggle is just turned off.
        if (_currentTabSelectedIndex >= 0)
            m_toggleList[static_cast<size_t>(_currentTabSelectedIndex)]->Set(true, false);
        else
            toggle->Set(false, false);
        return;
    }
    _currentTabSelectedIndex = index;
    Notify(ChangeToggleNotice, std::make_shared<int32_t>(index));
    // Takes down a pointer this window is still showing before ClearGrid removes the card it
    // points at.
    Notify(positionNewHand);
    ClearGrid();
    Init();
}

// goodList holds plain pointers to the cards under the grid, so the two must be emptied together;
// otherwise later refreshes would follow pointers to removed cards.
void RechargeShopView::ClearGrid() {
    if (m_grid)
        UI::TransformUtil::ClearChildren(m_grid.get(), true);
    goodList.clear();
}

// Adds cards to whatever the grid already holds, so each caller runs ClearGrid first.
void RechargeShopView::Init() {
    if (shopIsMycard == "1") {
        // The money tab of a card-payment edition holds only the card-payment group.
        Show(traditionalGo, _currentTabSelectedIndex == 0);
        if (_currentTabSelectedIndex == 0)
            return;
    }
    const RechargeShopProxy* shop = RechargeShopProxy::Instance();
    if (!shop || !m_grid || !m_template || _currentTabSelectedIndex < 0)
        return;
    // Tab index plus one gives the shop type: tab 0 asks for Recharge (1), tab 1 for Item (2) and
    // tab 2 for Gift (3). Reordering the tabs or renumbering the enum breaks this link.
    std::vector<Goods> goods =
        shop->GetGoodsInfos(static_cast<RechargeShopType>(_currentTabSelectedIndex + 1));
    // Money goods are shown in the reverse of the proxy's order, so A, B, C appears as C, B, A.
    // Only the local list is turned round.
    if (_currentTabSelectedIndex == 0)
        std::reverse(goods.begin(), goods.end());
    const Activity::Model::ActivityProxy* activities = Activity::Model::ActivityProxy::Instance();
    for (const Goods& good : goods) {
        if (!good)
            continue;
        // A gift already bought is left out, judged by the record the proxy holds for its shop id.
        // A gift without such a record is still shown.
        if (good->shopType == RechargeShopType::Gift) {
            Goods held = shop->GetRechargeShopGoodsInfo(good->ShopId());
            if (held && held->already != 0)
                continue;
        }
        // A monthly card the player has already bought is left out as well. If its status is
        // unknown, or there is no activity proxy, the card stays in the list.
        if (!good->goods.empty() && good->monthlyCardType != 0 && activities) {
            const Activity::Model::CardStatusInfo* card = activities->GetCardStatus(good->monthlyCardType);
            if (card && card->HasBoughtCard())
                continue;
        }
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(m_template.get(), m_grid.get());
        // Numbered by cards made, not by goods read: if the second of three goods is skipped, the
        // names are good0 and good1, with no gap.
        o->name("good" + std::to_string(goodList.size()));
        // The template is inactive, so its clone has to be switched on. This comes before SetInfo
        // because Awake hides optional parts that SetInfo may show; running later, it would hide
        // them again.
        o->SetActive(true);
        if (auto* card = o->GetComponent<GoodTemplateView>()) {
            card->SetInfo(good);
            goodList.push_back(card);
        }
    }
    // The grid is laid out before the scroll view is reset, so that the reset works with the new
    // extent of the list.
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
    if (Engine::UIScrollView* scroll = sv.get())
        scroll->ResetPosition();
}

// Drops clicks that follow too closely. With an interval of 1 second and a click accepted at 10.0,
// one at 10.6 is ignored and does not restart the wait, so one at 11.1 goes through. Real time is
// used, so a change of game speed does not alter the wait.
void RechargeShopView::ClickBuyBtnHandler(GoodTemplateView* card) {
    const double now = Engine::Time::realtimeSinceStartup();
    if (!card || now - _time <= _interval)
        return;
    _time = now;
    const Goods& good = card->GoodsInfo();
    if (!good)
        return;
    // Money goods skip the count chooser: the shop id goes straight to the SDK, provided payment
    // is switched on. Nothing on the card changes here.
    if (good->shopType == RechargeShopType::Recharge) {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        if (!game || !game->ShowPay()) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordPayOff));
            return;
        }
        if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
            sdk->Recharge(good->ShopId());
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* chooser =
                ui->Open<Shop::View::BuyGoodChooseNumView>(Shop::View::BuyGoodChooseNumView::PrefabPath))
            chooser->SetGoodData(good);
    // Takes the pointer down once the chooser has been asked for; ClosePointerOnNotice listens for
    // this notice.
    Notify(positionNewHand);
}

// A nonzero result shows an error and leaves the cards untouched. On success only a gift loses its
// card, since Init would leave it out from now on too; other goods keep theirs.
void RechargeShopView::UpdateRechargeShopHandler(const Model::ReChargeShopInfo& info) {
    if (info.ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordBuyFailed));
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(BuySuccessPath);
    const RechargeShopProxy* shop = RechargeShopProxy::Instance();
    Goods good = shop ? shop->GetRechargeShopGoodsInfo(info.shopId()) : nullptr;
    if (!good || good->shopType != RechargeShopType::Gift)
        return;
    for (auto it = goodList.begin(); it != goodList.end(); ++it)
        if ((*it)->GoodsInfo() && (*it)->GoodsInfo()->ShopId() == info.shopId()) {
            // The object is fetched before the erase, because erasing invalidates the iterator.
            // The loop must end right after it for the same reason.
            Engine::SceneObject* o = (*it)->gameObject();
            goodList.erase(it);
            // Detached first, so that the Reposition below no longer counts it, even if the engine
            // destroys the object only later.
            o->SetParent(nullptr);
            Engine::SceneObject::Destroy(o);
            break;
        }
    if (m_grid)
        if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    if (Engine::UIScrollView* scroll = sv.get())
        scroll->ResetPosition();
}

// Updates matching cards in place instead of rebuilding the grid, which keeps the scroll position.
// Cards are matched by shop id, because the record passed in need not be the same object the card
// holds.
void RechargeShopView::UpdateRechargeShopGoodsInfoHandler(const Goods& good) {
    if (!good)
        return;
    for (GoodTemplateView* card : goodList)
        if (card->GoodsInfo() && card->GoodsInfo()->ShopId() == good->ShopId())
            card->RefreshPriceAndBuyAbleCount();
    // A change to a gift can alter whether any gift is left to buy, which is what the mark on tab
    // 2 shows.
    if (good->shopType == RechargeShopType::Gift)
        UpdateTabTipsIcon();
}

// Replays the selection of the money tab in full, including the open check and the notices. The
// index is reset to get past the same-tab check, and the toggle is set silently with the handler
// called directly, so it runs even if the toggle was already on.
void RechargeShopView::RefreshRechargeGoods() {
    if (_currentTabSelectedIndex != 0)
        return;
    _currentTabSelectedIndex = -1;
    if (!m_toggleList.empty() && m_toggleList[0]) {
        m_toggleList[0]->Set(true, false);
        ClickTabToggleHandler(m_toggleList[0].get());
    }
}

// Rebuilds the money tab without the notices of a tab change; Init then leaves out a monthly card
// that has just been bought.
void RechargeShopView::RefreshRechargeShop() {
    if (_currentTabSelectedIndex != 0)
        return;
    ClearGrid();
    Init();
}

// Only the item tab is rebuilt on the daily refresh; other tabs read their goods again the next
// time they are selected.
void RechargeShopView::DailyRefresh() {
    if (_currentTabSelectedIndex != 1)
        return;
    ClearGrid();
    Init();
}

// The amounts passed in are ignored, as the current values are read again. VipExp meets both
// conditions and updates the first-recharge panel, the marks and the VIP block; Diamond updates
// only the first two, and VipLevel only the block.
void RechargeShopView::VIPRechargeHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Diamond || type == Game::EBaseResType::VipExp) {
        UpdateFirstRecharge();
        UpdateTabTipsIcon();
    }
    // A recharge made while the window is open moves the VIP block too; nothing else redraws it.
    if (type == Game::EBaseResType::VipExp || type == Game::EBaseResType::VipLevel)
        UpdateVIPInfo();
}

// All marks are cleared first, then the gift tab's is set again from the proxy. Without a proxy
// they all stay off.
void RechargeShopView::UpdateTabTipsIcon() {
    for (const auto& dot : m_tabTipsIcon)
        if (dot)
            dot->SetActive(false);
    const RechargeShopProxy* shop = RechargeShopProxy::Instance();
    if (shop && m_tabTipsIcon.size() == TabCount && m_tabTipsIcon[2])
        m_tabTipsIcon[2]->SetActive(shop->CanBuyVipGift());
}

// Any VIP experience counts as having recharged. The girl picture and the first-recharge panel are
// alternatives: one is shown, the other hidden. Without a game proxy the player counts as not
// having recharged.
void RechargeShopView::UpdateFirstRecharge() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const bool recharged = game && game->GetBaseRes(Game::EBaseResType::VipExp) != 0;
    if (girlTexture)
        girlTexture->SetActive(recharged);
    if (fristRechargeGO)
        fristRechargeGO->SetActive(!recharged);
    if (recharged || !fristRechargeGO)
        return;
    // The loop below runs over FirstRechargeTips and indexes this array, so that list must not
    // grow beyond the four labels given here.
    const Engine::Ref<Engine::UILabel>* tips[] = {&firstRechargeTipsLabel1, &firstRechargeTipsLabel2,
                                                  &firstRechargeTipsLabel3, &firstRechargeTipsLabel4};
    for (size_t i = 0; i < FirstRechargeTips.size(); ++i)
        SetText(tips[i]->get(), Language::GetLanguageById(FirstRechargeTips[i]));
    const Activity::Model::ActivityProxy* activities = Activity::Model::ActivityProxy::Instance();
    const auto* sources = activities ? activities->GetFirstPayReward() : nullptr;
    if (!sources)
        return;
    std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(sources);
    // Six rewards are cut to the first four. The size test matters because resize alone would pad
    // a shorter list with blank entries.
    if (rewards.size() > 4)
        rewards.resize(4);
    Welfare::View::FillRewardIcons(gridFirstPay.get(), rewards, 80, true,
                                   Welfare::View::RewardTouch::DropSources);
}

void RechargeShopView::UpdateVIPInfo() {
    SetText(rechargeVipBtn.get(), Language::GetLanguageById(WordVipBtn));
    SetText(m_lbFirstRecharge.get(), Language::GetLanguageById(WordFirstRechargeBtn));
    vipBlock.UpdateVIPInfo();
}

void RechargeShopView::ClickPrivilege() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(VipDetailPath);
    Notify(positionNewHand);
}

void RechargeShopView::ClickFirstPayReward() {
    if (FirstRecharge::Model::FirstRechargeProxy* proxy =
            FirstRecharge::Model::FirstRechargeProxy::Instance())
        proxy->OpenFirstRechargeView();
}

// Switches between the goods content and the VIP content: each has its own drag area, and just one
// of the two is active at a time. The scroll position is reset because the area shown has changed.
void RechargeShopView::OnShowPrivilegeAction(bool show) {
    if (contentRoot)
        contentRoot->SetActive(!show);
    if (m_goodDragScroll)
        m_goodDragScroll->SetActive(!show);
    if (m_vipDragScroll)
        m_vipDragScroll->SetActive(show);
    if (Engine::UIScrollView* scroll = sv.get())
        scroll->ResetPosition();
    if (m_grid)
        if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
            grid->Reposition();
}

void RechargeShopView::SetTargetGoods(uint32_t shopID) {
    m_targetShopId = shopID;
    // Counts Update calls: the first finds 1, lowers it to 0 and returns; the second finds 0,
    // lowers it to -1 and points at the card; later calls see -1 and return at once. A new target
    // set in between simply replaces the old one and starts the wait again.
    m_targetFrames = 1;
}

// Looks for the target once per SetTargetGoods call. A shop id that has no card in the current
// list gets no finger.
void RechargeShopView::Update() {
    // The pointer waits one frame so that the grid is filled.
    if (m_targetFrames < 0 || m_targetFrames-- > 0)
        return;
    for (GoodTemplateView* card : goodList)
        if (card->GoodsInfo() && card->GoodsInfo()->ShopId() == m_targetShopId) {
            ShowFinger(card->gameObject());
            // Bring the card into view: the list moves by the card's place in the grid, kept within its
            // bounds.
            if (Engine::UIScrollView* scroll = sv.get()) {
                // The list moves opposite to the card's offset: a card at y -360 moves it by +360,
                // which brings the card to where the first one started. Near the end of the list
                // that would leave empty space, so the bounds pull it back.
                const Engine::Vector3 at = card->gameObject()->localPosition();
                scroll->MoveRelative({-at.x, -at.y, 0});
                scroll->RestrictWithinBounds(true);
            }
            break;
        }
    // The flag keeps the observer from being registered twice when a second target arrives while
    // the first pointer is still shown.
    if (!m_watchingPointer)
        if (Observers::IFacade* hub = Observers::Facade::Instance()) {
            hub->RegisterObserver(positionNewHand,
                                  Observers::NotifyCallback(this, &RechargeShopView::ClosePointerOnNotice));
            m_watchingPointer = true;
        }
}

// The content of the notice does not matter; its arrival alone ends the pointer.
bool RechargeShopView::ClosePointerOnNotice(Observers::INotification*) {
    StopWatchingPointer();
    return true;
}

// Can be called at any time, and does nothing unless a pointer is being watched. The flag is
// cleared before the calls out, so a nested call returns at once. The callback is built from the
// same object and method as in Update, so that the hub can match it.
void RechargeShopView::StopWatchingPointer() {
    if (!m_watchingPointer)
        return;
    m_watchingPointer = false;
    if (closeGuideView)
        closeGuideView();
    if (Observers::IFacade* hub = Observers::Facade::Instance())
        hub->RemoveObserver(positionNewHand,
                            Observers::NotifyCallback(this, &RechargeShopView::ClosePointerOnNotice));
}

void RechargeShopView::CloseHandler() {
    // Without a body there is nothing to animate: the window goes at once.
    if (core)
        ClickClose();
    else
        RealClose();
}

// --- good card

void GoodTemplateView::Bind() {
    // Awake, SetInfo and RefreshPriceAndBuyAbleCount all call this, so whichever runs first finds
    // the parts and the others skip the lookup.
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    goodName = parts.TryGet<Engine::UILabel>("goodName");
    price = parts.TryGet<Engine::UILabel>("btnBuy/price");
    priceIconSprite = parts.TryGet<Engine::UISprite>("btnBuy/priceIconSprite");
    buyAbleCountLabel = parts.TryGet<Engine::UILabel>("buyAbleCountLabel");
    icon = gameObject()->Find("icon");
    giftNode = parts.TryGet<Engine::UITable>("giftNode");
    lbGiftWord = parts.TryGet<Engine::UILabel>("giftNode/lbGiftWord");
    spGift1 = parts.TryGet<Engine::UISprite>("giftNode/spGift1");
    lbGift1Count = parts.TryGet<Engine::UILabel>("giftNode/lbGift1Count");
    lbAndWord = parts.TryGet<Engine::UILabel>("giftNode/lbAndWord");
    spGift2 = parts.TryGet<Engine::UISprite>("giftNode/spGift2");
    lbGift2Count = parts.TryGet<Engine::UILabel>("giftNode/lbGift2Count");
    goOriginPriceNode = gameObject()->Find("goOriginPriceNode");
    originPrice = parts.TryGet<Engine::UILabel>("goOriginPriceNode/originPrice");
    originPriceIconSprite = parts.TryGet<Engine::UISprite>("goOriginPriceNode/originPriceIconSprite");
    doubleBG = gameObject()->Find("doubleBG");
}

namespace {
// Passes null through, so the lists of parts below can name components that may be missing.
Engine::SceneObject* NodeOf(const Engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}
}  // namespace

// Hides the parts that only some goods use; SetInfo and RefreshPriceAndBuyAbleCount show them
// again where needed.
void GoodTemplateView::Awake() {
    Bind();
    for (Engine::SceneObject* hidden :
         {NodeOf(buyAbleCountLabel.get()), NodeOf(giftNode.get()), goOriginPriceNode.get(), doubleBG.get()})
        if (hidden)
            hidden->SetActive(false);
    SetText(lbGiftWord.get(), Language::GetLanguageById(WordGiftWord));
    SetText(lbAndWord.get(), Language::GetLanguageById(WordAnd));
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) {
        // The window is looked up through the parents at the moment of the click, so the card
        // keeps no pointer to it. A card outside such a window ignores the click.
        if (auto* view = gameObject()->GetComponentInParent<RechargeShopView>())
            view->ClickBuyBtnHandler(this);
    });
}

// Gives the price of a single piece. An amount of 600 is printed as "600" for an item or gift, but
// for a money good it is treated as cents and formatted by DisplayCents.
std::string GoodTemplateView::PriceText() const {
    if (!m_goods)
        return {};
    const uint64_t price = RechargeShopProxy::GetCurrentPrice(*m_goods, 1);
    return m_goods->shopType == RechargeShopType::Recharge ? Model::RechargeShopGoodsInfo::DisplayCents(price)
                                                           : std::to_string(price);
}

// May be called before Awake, hence the Bind. A null good clears the stored one, and a good with
// no contents ends early too, because everything below reads its first entry.
void GoodTemplateView::SetInfo(RechargeShopView::Goods good) {
    Bind();
    m_goods = std::move(good);
    if (!m_goods)
        return;
    if (m_goods->goods.empty())
        return;
    const Game::GameResData& g = m_goods->goods.front();
    if (goodName) {
        goodName->text(Language::GetLanguageById(WordName, UI::GameResUtil::GetGameResName(g), g.count));
        goodName->color(UI::GameResUtil::GetGameResColor(g));
    }
    Engine::SceneObject* iconRoot = icon.get();
    // The big icon made under it draws the good; the plain sprite would show beneath it.
    if (auto* plain = iconRoot ? iconRoot->GetComponent<Engine::UISprite>() : nullptr)
        plain->enabled(false);
    // The big icon is created once and reused when the card is given another good; otherwise a
    // second one would pile up on the first.
    if (!m_icon && iconRoot)
        m_icon = UI::GameResUtil::GetBaseResBigView(iconRoot);
    const bool money = m_goods->shopType == RechargeShopType::Recharge;
    if (m_icon) {
        m_icon->isShowCount = true;
        if (money && g.eGameResType == Game::EGameResType::RES) {
            // A bundle of a base resource shows the good's own picture in an orange frame.
            m_icon->SetResInfo(5, m_goods->goodsIconAtlas, m_goods->goodsIcon);
        } else {
            m_icon->isShowEffect = !money;
            m_icon->GameResData(g);
        }
    }
    Engine::UILabel* limit = buyAbleCountLabel.get();
    if (!m_goods->descLanguageId.empty() && limit) {
        // The text id is stored as decimal digits, so "1203" becomes 1203. Text that does not
        // start with a number gives 0 rather than an error.
        const uint32_t word =
            static_cast<uint32_t>(std::strtoul(m_goods->descLanguageId.c_str(), nullptr, 10));
        // Month cards are recognised by the sub id of their first good. Their description already
        // includes the gift count, so the matching gift parts are hidden; for other goods they are
        // switched back on, in case the card showed a month card before.
        const bool monthCard =
            std::find(MonthCardGoods.begin(), MonthCardGoods.end(), g.subId) != MonthCardGoods.end();
        for (Engine::SceneObject* part :
             {NodeOf(lbGiftWord.get()), NodeOf(spGift1.get()), NodeOf(lbGift1Count.get())})
            if (part)
                part->SetActive(!monthCard);
        // The sentence takes its second value from the first gift, so a month card without gifts
        // gets a blank text instead of reading an empty list.
        if (monthCard)
            limit->text(m_goods->gifts.empty()
                            ? std::string()
                            : Language::GetLanguageById(word, m_goods->goodGift,
                                                        std::to_string(m_goods->gifts.front().count),
                                                        m_goods->monthCardPrize));
        else
            limit->text(Language::GetLanguageById(word));
        limit->gameObject()->SetActive(true);
    }
    if (Engine::SceneObject* origin = goOriginPriceNode.get()) {
        // The former price appears only for money goods and only when it differs: 1200 against a
        // base price of 600 is shown, 600 against 600 is not.
        const bool shown = m_goods->shopType == RechargeShopType::Recharge && m_goods->originPrice &&
                           m_goods->originPrice->count != m_goods->basePrice.count;
        origin->SetActive(shown);
        if (shown)
            SetText(originPrice.get(),
                    Model::RechargeShopGoodsInfo::DisplayCents(m_goods->originPrice->count));
    }
    SetPriceIcon(priceIconSprite.get(), *m_goods);
    // Other goods do not show a former price, so its icon is set only here.
    if (money)
        SetPriceIcon(originPriceIconSprite.get(), *m_goods);
    // Must come last: for an Item good it writes the purchase count into the same label that
    // received the description above.
    RefreshPriceAndBuyAbleCount();
}

// Goods sold for game currency show the icon of the resource they cost. Money goods have no such
// resource, so they show the sprite for the currency unit, taken from the main atlas.
void GoodTemplateView::SetPriceIcon(Engine::UISprite* icon, const Model::RechargeShopGoodsInfo& good) {
    if (good.shopType != RechargeShopType::Recharge) {
        UI::ViewParts::ResIcon(icon, good.basePrice);
        return;
    }
    if (!icon)
        return;
    if (const UI::UIMgr* ui = UI::UIMgr::Instance())
        icon->atlas(ui->GetAtlas("main"));
    icon->spriteName(UI::GameResUtil::ProcessPriceUnitDisplay());
}

// Can run again on a live card, so each part it handles is switched on or off explicitly. Items
// get a count of purchases left, money goods get the bonus row, and gifts only their price.
void GoodTemplateView::RefreshPriceAndBuyAbleCount() {
    if (!m_goods)
        return;
    Bind();
    SetText(price.get(), PriceText());
    if (m_goods->shopType == RechargeShopType::Item) {
        const RechargeShopProxy* shop = RechargeShopProxy::Instance();
        // The proxy's record is preferred because it carries the current purchase count; the
        // card's own good serves when there is none.
        auto held = shop ? shop->GetRechargeShopGoodsInfo(m_goods->ShopId()) : nullptr;
        const auto& info = held ? held : m_goods;
        const int32_t limit = info->GetTimesLimitByIndex(VipLevel());
        if (Engine::UILabel* label = buyAbleCountLabel.get()) {
            // An unlimited good hides the label altogether. Both the limit and the number left
            // depend on the player's VIP level.
            label->gameObject()->SetActive(limit != Model::RechargeShopGoodsInfo::Unlimited);
            if (limit != Model::RechargeShopGoodsInfo::Unlimited)
                label->text(Language::GetLanguageById(WordLeft, info->LeftTimes(VipLevel())));
        }
        return;
    }
    if (m_goods->shopType != RechargeShopType::Recharge)
        return;
    std::vector<Game::GameResData> bonus;
    // The bonus applies only until the first purchase. It copies the first good to keep its icon
    // and replaces the count, and it is placed ahead of the regular gifts. With a bonus of 60 and
    // one gift of 5, the row reads 60 and 5; after a purchase it reads just 5.
    if (m_goods->already == 0 && m_goods->BonusDiamond() != 0 && !m_goods->goods.empty()) {
        Game::GameResData extra = m_goods->goods.front();
        extra.count = m_goods->BonusDiamond();
        bonus.push_back(extra);
    }
    bonus.insert(bonus.end(), m_goods->gifts.begin(), m_goods->gifts.end());
    Engine::SceneObject* node = NodeOf(giftNode.get());
    if (!node)
        return;
    // With nothing extra to offer the whole row is hidden, and bonus[0] below is never read from
    // an empty list.
    if (bonus.empty()) {
        node->SetActive(false);
        return;
    }
    UI::ViewParts::ResIcon(spGift1.get(), bonus[0]);
    SetText(lbGift1Count.get(), std::to_string(bonus[0].count));
    // The row has room for two entries, so a third or later one is not shown. With a single entry
    // the joining word goes along with the second icon and count.
    const bool second = bonus.size() > 1;
    for (Engine::SceneObject* part :
         {NodeOf(spGift2.get()), NodeOf(lbGift2Count.get()), NodeOf(lbAndWord.get())})
        if (part)
            part->SetActive(second);
    if (second) {
        UI::ViewParts::ResIcon(spGift2.get(), bonus[1]);
        SetText(lbGift2Count.get(), std::to_string(bonus[1].count));
    }
    node->SetActive(true);
    // The row closes up over the entries it hides and opens for the ones it shows again.
    giftNode->Reposition();
}

}  // namespace Zel::Recharge::View
