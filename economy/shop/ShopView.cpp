/*
 * Builds the shop window and keeps it in step with the shop data. Opening picks a function, that
 * function's shops become tabs, and choosing a tab sets the controller's current shop, from which
 * the goods, refresh block and currency strip are then drawn. Most drawing methods take no shop
 * argument: they ask ShopController for CurrentShop again, so the current shop must be set before
 * they run. Clicks send requests through the controller, and changes come back through events
 * hooked in Start and released in OnDestroy. Two clocks run beside this: a coroutine for the
 * shop's automatic refresh and a repeating invoke for recovering free refreshes.
 */
#include "economy/shop/ShopView.h"

#include <algorithm>
#include <string>

#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/GoodListView.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopProxy.h"
#include "economy/shop/ShopTabTemplate.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "heroscreens/view/HeroAwakeResView.h"
#include "items/model/ItemProxy.h"
#include "platform/AdvertisementButton.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Shop::View {

using Controller::ShopController;
using Game::FunctionType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ShopProxy;

thread_local std::function<Engine::Event<>*()> ShopView::leftGuildEvent;

namespace {
using UI::ViewParts::Label;
// Accepts null, so callers can pass optional layout nodes without checking them first.
void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}
// Server time in seconds, or 0 without a GameProxy. With 0, the elapsed time in RefreshTime goes
// negative for a shop with a positive lastSTTS, and the clamp there then shows the full period.
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
ShopController* Shops() {
    return ShopController::Instance();
}
}  // namespace

void ShopView::Awake() {
    const Engine::UIBinder b(gameObject());
    core = gameObject()->Find("core");
    closeBtn = gameObject()->Find("core/closeBtn");
    goods = b.TryGet<GoodListView>("core/goods");
    autoRefreshNode = gameObject()->Find("core/refresh/autoRefreshNode");
    manualRefreshNode = gameObject()->Find("core/refresh/manualRefreshNode");
    // goBtnRefresh and refreshBtn are found by the same path: one is the scene object, the other
    // its button component. EnableOperations works through the first and RefreshTrigger through
    // the second, so both switch the same button and the later write wins.
    goBtnRefresh = gameObject()->Find("core/refresh/manualRefreshNode/refreshBtn");
    refreshBtn = b.TryGet<Engine::UIButton>("core/refresh/manualRefreshNode/refreshBtn");
    refreshTimesLabel = b.TryGet<Engine::UILabel>("core/refresh/manualRefreshNode/refreshTimesLabel");
    freeRefreshTimesLabel = b.TryGet<Engine::UILabel>("core/refresh/manualRefreshNode/freeRefreshTimesLabel");
    refreshCostLabel = b.TryGet<Engine::UILabel>("core/refresh/manualRefreshNode/refreshCostLabel");
    refreshCostSprite = b.TryGet<Engine::UISprite>("core/refresh/manualRefreshNode/refreshCostSprite");
    lbNextAutoRecoverRefreshTimes =
        b.TryGet<Engine::UILabel>("core/refresh/manualRefreshNode/lbNextAutoRecoverRefreshTimes");
    // The same node as autoRefreshNode, held under a second name. Whatever is shown or hidden
    // through one reference changes the other.
    goTime = gameObject()->Find("core/refresh/autoRefreshNode");
    nextRefreshTimeLabel = b.TryGet<Engine::UILabel>("core/refresh/autoRefreshNode/nextRefreshTimeLabel");
    tableObtainCoins = b.TryGet<Engine::UITable>("core/tableObtainCoins");
    // The currency cells must be numbered from cost0 without a gap, because the scan ends at the
    // first missing name. With cost0, cost1 and cost3 in the layout, two cells are used and cost3
    // is never reached.
    for (int i = 0;; ++i) {
        Engine::SceneObject* node = gameObject()->Find("core/tableObtainCoins/cost" + std::to_string(i));
        if (!node)
            break;
        costNodes.emplace_back(node);
        const Engine::UIBinder n(node);
        // These entries are added even when a child is not found, so index i means the same cell
        // in all four cost vectors. InitLabels depends on that when it indexes them together.
        costTypeNameLabels.emplace_back(n.TryGet<Engine::UILabel>("name"));
        costTypeSprites.emplace_back(n.TryGet<Engine::UISprite>("sprite"));
        costNumLabels.emplace_back(n.TryGet<Engine::UILabel>("num"));
    }
    markBtnObject = gameObject()->Find("core/markBtn");
    markBtnLabel = b.TryGet<Engine::UILabel>("core/markBtn/label");
    leftGdTabs = b.TryGet<Engine::UIGrid>("core/leftGdTabs");
    leftTemplateTabs = gameObject()->Find("core/leftTemplateTabs");
    gdTabs = b.TryGet<Engine::UIGrid>("core/gdTabs");
    templateTabs = gameObject()->Find("core/templateTabs");
    UnchartedShopTemplateTabs = gameObject()->Find("core/UnchartedShopTemplateTabs");
    btnAds = b.TryGet<Platform::AdvertisementButton>("core/btnAds");
    // The templates sit in the layout only to be cloned. They are hidden here, and the tab
    // builders activate each clone themselves.
    for (auto* t : {leftTemplateTabs.get(), templateTabs.get(), UnchartedShopTemplateTabs.get()})
        Show(t, false);
    Label(markBtnLabel, Language::GetLanguageById(10100819));
    // The backgrounds come through the language loader: an edition may ship its own.
    bgTex = b.TryGet<Engine::UITexture>("core/bgTex");
    bgHero = b.TryGet<Engine::UITexture>("core/bgHero");
    UI::UIUtil::SetLanguageTexture(bgTex.get(), std::string("texture/") + TEXTURE_BG_1);
    UI::UIUtil::SetLanguageTexture(bgHero.get(), std::string("texture/") + TEXTURE_BG_2);
    if (goods)
        goods->onBuy = [this](const Model::GoodsInfo& g) { ClickShopBuyGoodsHandler(g); };
    // Handlers are found by these strings, so a name has to stay equal to the one its sender uses.
    // Inside this class, RecoverRefreshTimes passes "ShowAutoRecoverRefreshTimes" to
    // InvokeRepeating and CloseHandler passes "RealClose" to the closing animation.
    RegisterMessage("ClickShopRefreshHandler",
                    [this](const Engine::MessageArg&) { ClickShopRefreshHandler(); });
    RegisterMessage("ClickMarkShopListHandler",
                    [this](const Engine::MessageArg&) { ClickMarkShopListHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("ShowAutoRecoverRefreshTimes",
                    [this](const Engine::MessageArg&) { ShowAutoRecoverRefreshTimes(); });
}

void ShopView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    // Hooked before SetData below, so that a shop event raised while the tabs are being built
    // already reaches this window.
    RegisterShopChange();
    // Opened without a function (the main screen's button, the end of the town walk): the pending one, or
    // the first open one.
    if (!m_dataSet) {
        ShopController* c = Shops();
        SetData(c ? c->TakePendingFunction() : static_cast<FunctionType>(0));
    }
}

void ShopView::OnDestroy() {
    UnRegisterShopChange();
    CancelInvoke();
    // Puts the default tab back to the first one, since InitTabs reads this value the next time a
    // shop window is built.
    if (ShopProxy* shops = ShopProxy::Instance())
        shops->ChosenDefaultTab(0);
    StopCoroutine(std::string_view("RefreshTime"));
}

// The flag makes a repeated call harmless; without it every handler would be added twice and each
// event would redraw twice. Whatever is added here needs its matching Remove in
// UnRegisterShopChange, with the same event and the same method.
void ShopView::RegisterShopChange() {
    if (m_registered)
        return;
    m_registered = true;
    if (ShopController* c = Shops()) {
        // initedShopHandler gets two handlers: this one restarts the countdown for the new period,
        // the next redraws the goods. Both call UpdateRefreshData, which can be repeated because
        // it only rereads state and redraws.
        c->initedShopHandler.Add(this, &ShopView::OnAutoRefreshEnd);
        c->initedShopHandler.Add(this, &ShopView::RefreshShopHandler);
        c->refreshShopHandler.Add(this, &ShopView::RefreshShopHandler);
        c->refreshPurchaseGoodsHandler.Add(this, &ShopView::RefreshPurchaseGoodsHandler);
        c->refreshShopReminder.Add(this, &ShopView::RefreshShopTabReminder);
        c->enableOperationHandler.Add(this, &ShopView::EnableOperations);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setRefreshCountHandler.Add(this, &ShopView::RefreshTimesHandler);
    if (ShopProxy* shops = ShopProxy::Instance())
        shops->refreshMarkShopIDAction.Add(this, &ShopView::SetMarkInfo);
    if (Engine::Event<>* left = leftGuildEvent ? leftGuildEvent() : nullptr)
        left->Add(this, &ShopView::OnLeftGuildProcess);
}

void ShopView::UnRegisterShopChange() {
    if (!m_registered)
        return;
    m_registered = false;
    if (ShopController* c = Shops()) {
        c->initedShopHandler.Remove(this, &ShopView::OnAutoRefreshEnd);
        c->initedShopHandler.Remove(this, &ShopView::RefreshShopHandler);
        c->refreshShopHandler.Remove(this, &ShopView::RefreshShopHandler);
        c->refreshPurchaseGoodsHandler.Remove(this, &ShopView::RefreshPurchaseGoodsHandler);
        c->refreshShopReminder.Remove(this, &ShopView::RefreshShopTabReminder);
        c->enableOperationHandler.Remove(this, &ShopView::EnableOperations);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setRefreshCountHandler.Remove(this, &ShopView::RefreshTimesHandler);
    if (ShopProxy* shops = ShopProxy::Instance())
        shops->refreshMarkShopIDAction.Remove(this, &ShopView::SetMarkInfo);
    if (Engine::Event<>* left = leftGuildEvent ? leftGuildEvent() : nullptr)
        left->Remove(this, &ShopView::OnLeftGuildProcess);
}

void ShopView::OnLeftGuildProcess() {
    ShopController* c = Shops();
    const auto shop = c ? c->CurrentShop() : nullptr;
    // Shop type 5 is the guild shop. With another shop on screen the window stays open.
    if (shop && shop->data && shop->data->shopType == 5)
        CloseHandler();
}

// Chooses between two layouts. UnchartedShop has no function column, so its shops are loaded here
// and their tabs go into the left grid. Other functions get the column first, and their shops load
// once a function tab is chosen. Calling this before Start keeps Start from choosing a function
// itself.
void ShopView::SetData(FunctionType funcType) {
    m_dataSet = true;
    _funcType = funcType;
    if (funcType == FunctionType::UnchartedShop) {
        // Loading has to come before InitTabs, which builds its tabs from the controller's current
        // shop list.
        if (ShopController* c = Shops())
            c->LoadShops(funcType);
        InitTabs();
    } else {
        InitShopTypeTabs();
    }
    const ShopProxy* shops = ShopProxy::Instance();
    SetMarkInfo(shops ? shops->MarkShopIDList() : std::vector<uint32_t>{});
}

// Rebuilds the function column from LeftFunctions, keeping that order and leaving out functions
// that are not open. It ends by choosing one tab, and that choice is what loads the shops and
// builds the second row of tabs.
void ShopView::InitShopTypeTabs() {
    if (!leftGdTabs)
        return;
    UI::TransformUtil::ClearChildren(leftGdTabs->gameObject(), true);
    leftGdTabs->Reposition();
    _shopTabs.clear();
    shopDic.clear();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    Game::GameProxy* game = Game::GameProxy::Instance();
    for (uint32_t f : LeftFunctions) {
        const auto type = static_cast<FunctionType>(f);
        if (game && game->FunctionIsOpen(type, false)) {
            shopDic.push_back(type);
            // Zero stands for no function asked for, so the first open one is taken. If 37 is
            // closed and 26 is open, _funcType becomes 26, and the later open functions leave it
            // alone because it is no longer zero.
            if (static_cast<uint32_t>(_funcType) == 0)
                _funcType = type;
        }
    }
    Engine::UIToggle* chosen = nullptr;
    for (FunctionType type : shopDic) {
        if (!leftTemplateTabs)
            break;
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(leftTemplateTabs.get(), leftGdTabs->gameObject());
        o->name("func" + std::to_string(static_cast<uint32_t>(type)));
        o->SetActive(true);
        if (auto* tab = o->GetComponent<ShopTabTemplate>())
            tab->SetShopTypeData(type);
        auto* toggle = o->GetComponent<Engine::UIToggle>();
        // A clone without a toggle cannot be chosen and is left out of _shopTabs, so positions in
        // _shopTabs and shopDic agree only while every clone has one.
        if (!toggle)
            continue;
        toggle->group = group;
        toggle->onChange.Add(this, &ShopView::ClickLeftShopTypeToggle);
        _shopTabs.emplace_back(toggle);
        if (type == _funcType)
            chosen = toggle;
    }
    leftGdTabs->Reposition();
    if (chosen) {
        // A clone may already be switched on from its template. Its handler is then called
        // directly; otherwise setting the value is left to raise onChange, which leads to the same
        // handler.
        if (chosen->value())
            ClickLeftShopTypeToggle(chosen);
        else
            chosen->value(true);
    } else if (static_cast<uint32_t>(_funcType) != 0) {
        MDebug::LogWarning("shop window: function " + std::to_string(static_cast<uint32_t>(_funcType)) +
                           " has no tab here; no shop shown");
    }
}

void ShopView::ClickLeftShopTypeToggle(Engine::UIToggle* toggle) {
    // onChange is also raised for the tab being switched off, so only the toggle that is now on
    // may go further. Otherwise one click could load two functions.
    if (!toggle || !toggle->value())
        return;
    auto* tab = toggle->gameObject()->GetComponent<ShopTabTemplate>();
    if (!tab)
        return;
    if (ShopController* c = Shops())
        c->LoadShops(tab->functionType());
    // Set before InitTabs, which reads _funcType to pick the grid and the template.
    _funcType = tab->functionType();
    InitTabs();
}

// Rebuilds the shop tabs from the controller's current list, then chooses the default one. The
// shops must already be loaded. _funcType decides the place: UnchartedShop uses the left grid with
// its own template, and other functions use gdTabs.
void ShopView::InitTabs() {
    const bool uncharted = _funcType == FunctionType::UnchartedShop;
    Engine::UIGrid* grid = uncharted ? leftGdTabs.get() : gdTabs.get();
    Engine::SceneObject* templ = uncharted ? UnchartedShopTemplateTabs.get() : templateTabs.get();
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    grid->Reposition();
    _tabs.clear();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    ShopController* c = Shops();
    const std::vector<ShopController::ShopPtr> list =
        c ? c->CurrentShopList() : std::vector<ShopController::ShopPtr>{};
    const ShopProxy* shops = ShopProxy::Instance();
    const int32_t chosenIndex = shops ? shops->ChosenDefaultTab() : 0;
    Engine::UIToggle* chosen = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        // Empty list entries get no tab, yet i still counts them. The clone's name and the
        // comparison with chosenIndex therefore use positions in the full list, not positions in
        // _tabs.
        if (!list[i] || !templ)
            continue;
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(templ, grid->gameObject());
        o->name("shop" + std::to_string(i));
        if (auto* tab = o->GetComponent<ShopTabTemplate>())
            tab->SetData(list[i]);
        o->SetActive(true);
        auto* toggle = o->GetComponent<Engine::UIToggle>();
        if (!toggle)
            continue;
        toggle->group = group;
        toggle->onChange.Add(this, &ShopView::ClickShopTypeToggle);
        _tabs.emplace_back(toggle);
        if (static_cast<int32_t>(i) == chosenIndex)
            chosen = toggle;
    }
    // chosen stays null when the default index is past the end of the list or points at an empty
    // entry. No tab is chosen then, and the rest of the window keeps its former content.
    if (chosen) {
        if (chosen->value())
            ClickShopTypeToggle(chosen);
        else
            chosen->value(true);
    }
    grid->Reposition();
    if (c)
        c->RefreshShopGoodsRestrict(FunctionType::CrusadeShop);
    // The tabs were just created, so their reminders are drawn once here. Later changes arrive
    // through refreshShopReminder.
    RefreshShopTabReminder(0);
}

// Makes the chosen tab's shop the current one and redraws everything that depends on it. The order
// matters: the old countdown stops first, the current shop is set next, and only then do the
// drawing methods run, since they read it from the controller.
void ShopView::ClickShopTypeToggle(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    // The first selection is made by the window itself while opening and stays silent. The flag is
    // never reset, so later selections play the sound, including the one InitTabs makes after a
    // change of function.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    else
        _hasChosenDefaultTab = true;
    StopCoroutine(std::string_view("RefreshTime"));
    ShopController* c = Shops();
    if (!c)
        return;
    // The list index counts the absent shops too: find this tab's shop in it.
    auto* tab = toggle->gameObject()->GetComponent<ShopTabTemplate>();
    const auto& list = c->CurrentShopList();
    // In a list of A, empty, C the tab for C is the second toggle, but its index here is 2. The
    // index stays -1 when the toggle has no tab component or its shop is no longer in the list.
    int32_t index = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (tab && list[i] && list[i] == tab->Info())
            index = static_cast<int32_t>(i);
    c->SetCurrentShopByIndex(index);
    if (!c->CurrentShop())
        return;
    Show(goBtnRefresh.get(), true);
    // Only a starting state: UpdateRefreshData below shows or hides this same node according to
    // whether the shop may refresh automatically.
    Show(goTime.get(), true);
    // The refresh button stays off after a tab change until enableOperationHandler reports
    // otherwise or a running RefreshTrigger ends.
    EnableOperations(false);
    if (goods)
        goods->RefreshAllGoods(true);
    InitLabels();
    UpdateRefreshData();
    if (btnAds)
        btnAds->SetData();
    StartRefreshTime();
}

void ShopView::StartRefreshTime() {
    const ShopProxy* shops = ShopProxy::Instance();
    // Shops without automatic refresh never start the coroutine. Restarting by name keeps a single
    // countdown writing to the label.
    if (shops && shops->IsShopAllowAutoRefresh())
        RestartCoroutine(RefreshTime(), "RefreshTime");
}

// Redraws the refresh block for the current shop. It stores the free refresh counts in fields
// first, because RecoverRefreshTimes at the end decides from them whether a recovery countdown is
// needed. Without a shop or its data the block is left as it was.
void ShopView::UpdateRefreshData() {
    ShopController* c = Shops();
    const auto shop = c ? c->CurrentShop() : nullptr;
    if (!shop || !shop->data)
        return;
    const ShopProxy* shops = ShopProxy::Instance();
    const ShopProxy::LeftRefresh left = ShopProxy::ReadLeftRefreshCount(shop.get());
    _isFreeRefresh = left.isFree;
    _leftFreeRefreshCount = left.remainFree;
    _totalFreeRefreshCount = left.totalFree;
    Label(refreshTimesLabel, Language::GetLanguageById(10181031, left.left));
    Show(autoRefreshNode.get(), shops && shops->IsShopAllowAutoRefresh());
    // A shop whose moneyType is 0 offers no manual refresh, so its whole block, button included,
    // is hidden.
    Show(manualRefreshNode.get(), shop->data->moneyType > 0);
    Label(freeRefreshTimesLabel, Language::GetLanguageById(10151019, left.remainFree, left.totalFree));
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (_isFreeRefresh) {
        if (freeRefreshTimesLabel)
            freeRefreshTimesLabel->gameObject()->SetActive(true);
        Label(refreshCostLabel, "0");
    } else {
        const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
        const auto& cost = shop->data->refreshCost;
        // Only the first refreshCost entry is considered, and it counts only if ItemProxy has a
        // record for that item. An empty cost, no ItemProxy or an unknown item all lead to the
        // currency branch below.
        auto held = cost && !cost->empty() && items ? items->GetItemInfo(cost->front().subId) : nullptr;
        if (held) {
            if (refreshCostSprite) {
                if (ui)
                    refreshCostSprite->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(cost->front())));
                refreshCostSprite->spriteName(UI::GameResUtil::GetGameResIcon(cost->front()));
            }
            Label(refreshCostLabel, std::to_string(items->GetItemCount(cost->front().subId)));
        } else {
            if (refreshCostSprite) {
                if (ui)
                    refreshCostSprite->atlas(ui->GetAtlas("main"));
                refreshCostSprite->spriteName("currency_zuanshi");
            }
            const Game::GameProxy* game = Game::GameProxy::Instance();
            const int64_t used =
                game ? game->GetRefreshCount(ShopProxy::GetRefreshType(shop->data->shopType)) : 0;
            // Price steps start after the free refreshes. With 5 free and 7 used the index is 2;
            // with 3 used, 3 - 5 is raised to 0, the first step. A negative value must not get
            // through, since the cast to size_t would make it huge.
            const int64_t index = std::max<int64_t>(0, used - left.totalFree);
            auto row = Game::RefreshData::GetRefreshData(shop->data->refershType);
            Label(refreshCostLabel,
                  std::to_string(row ? row->GetrefreshValueArrByIndex(static_cast<size_t>(index)) : 0));
        }
    }
    RecoverRefreshTimes();
    UpdateCostNum();
}

void ShopView::RecoverRefreshTimes() {
    // Clears the previous repeating call first, because this runs on every refresh update and the
    // ticks would otherwise pile up.
    CancelInvoke();
    ShopController* c = Shops();
    const auto shop = c ? c->CurrentShop() : nullptr;
    if (shop && shop->IsAutoRefreshTimes() && _leftFreeRefreshCount < _totalFreeRefreshCount) {
        // The first InvokeRepeating tick comes after one second, so a direct call fills the label
        // at once and no text from the previous shop lingers.
        ShowAutoRecoverRefreshTimes();
        InvokeRepeating("ShowAutoRecoverRefreshTimes", 1, 1);
    } else {
        Label(lbNextAutoRecoverRefreshTimes, "");
    }
}

void ShopView::ShowAutoRecoverRefreshTimes() {
    ShopController* c = Shops();
    const auto shop = c ? c->CurrentShop() : nullptr;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!shop || !shop->data || !game)
        return;
    // The value read under the AutoRefreshCD type is used as a moment in server seconds, not as a
    // count. With 1000 stored and the clock at 940, 60 seconds remain; from 1000 on the label is
    // blank.
    const int64_t t = game->GetRefreshCount(static_cast<Game::ERefershType>(shop->data->AutoRefreshCD));
    const int64_t now = Now();
    if (now < t) {
        mNextAutoRecoverRefreshTimes = t - now;
        Label(lbNextAutoRecoverRefreshTimes,
              Language::GetLanguageById(10151105,
                                        UI::TimeUtil::FormatTimeToHHMMSS(mNextAutoRecoverRefreshTimes)));
    } else {
        mNextAutoRecoverRefreshTimes = 0;
        Label(lbNextAutoRecoverRefreshTimes, "");
    }
}

// Endless countdown to the shop's automatic refresh, ended only from outside by StopCoroutine or a
// restart under the name "RefreshTime". It sends no request at zero; the label stays there until
// initedShopHandler brings new data.
Engine::Task ShopView::RefreshTime() {
    uint32_t lastId = 0;
    ShopController::ShopPtr shop;
    for (;;) {
        ShopController* c = Shops();
        const auto current = c ? c->CurrentShop() : nullptr;
        if (!current || !current->data) {
            // Without a current shop the loop waits a frame before looking again. Continuing
            // without the wait would spin forever and freeze the game.
            co_await Engine::NextFrame();
            continue;
        }
        // The shop record is looked up once per shopID and then kept. A new record under the same
        // ID is picked up only by restarting the coroutine, as OnAutoRefreshEnd does.
        if (!shop || current->data->shopID != lastId) {
            const ShopProxy* shops = ShopProxy::Instance();
            shop = shops ? shops->GetShop(current->data->shopID) : nullptr;
            if (!shop)
                shop = current;
            lastId = current->data->shopID;
        }
        const int64_t elapsed = Now() - shop->lastSTTS();
        const int64_t total = shop->refreshTime();
        // The upper bound matters when the clock is behind lastSTTS. With a period of 3600 and
        // elapsed at -5, the difference of 3605 is cut to 3600, so the label never shows more than
        // one full period.
        const int64_t left = std::clamp<int64_t>(elapsed < total ? total - elapsed : 0, 0, total);
        Label(nextRefreshTimeLabel, Language::GetLanguageById(10181030, UI::TimeUtil::FormatTimeToHMS(left)));
        // Ticking twice a second keeps the displayed second from being skipped when a wait runs
        // slightly long.
        co_await Engine::WaitSeconds(0.5f);
    }
}

void ShopView::OnAutoRefreshEnd() {
    UpdateRefreshData();
    StopCoroutine(std::string_view("RefreshTime"));
    ShopController* c = Shops();
    if (c && c->CurrentShop())
        StartRefreshTime();
}

void ShopView::RefreshShopHandler() {
    if (goods)
        goods->RefreshAllGoods(true);
    UpdateRefreshData();
}

void ShopView::RefreshTimesHandler(Game::ERefershType, uint32_t) {
    UpdateRefreshData();
}

// Blocks the refresh button for the given time so that quick repeated clicks do not each send a
// request. ClickShopRefreshHandler restarts it by name, which begins the pause anew.
Engine::Task ShopView::RefreshTrigger(float seconds) {
    if (refreshBtn)
        refreshBtn->isEnabled(false);
    co_await Engine::WaitSeconds(seconds);
    if (refreshBtn)
        refreshBtn->isEnabled(true);
}

void ShopView::ClickShopRefreshHandler() {
    RestartCoroutine(RefreshTrigger(1), "RefreshTrigger");
    if (ShopController* c = Shops())
        c->SendRefreshGoodsListRequest();
}

void ShopView::ClickShopBuyGoodsHandler(const Model::GoodsInfo& g) {
    if (g.sale) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(10181025));
        return;
    }
    const auto prices = g.priceTypes();
    // Only a good with a single price, in item 120, and no choice of amount is bought at once, one
    // piece. The size test comes first because front() on an empty list is undefined; a good
    // without a price goes to the chooser, as does one with two prices.
    if (prices.size() == 1 && prices.front().subId == 120 && !g.CanChooseBuyNum()) {
        if (ShopController* c = Shops())
            c->SendBuyGoodRequest(g, 1);
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* chooser = ui ? ui->Open<BuyGoodChooseNumView>(BuyGoodChooseNumView::PrefabPath) : nullptr)
        chooser->SetGoodData(&g);
}

void ShopView::RefreshPurchaseGoodsHandler(const Model::GoodsInfo& g, const std::vector<Game::GameResData>&) {
    ShopController* c = Shops();
    const auto shop = c ? c->CurrentShop() : nullptr;
    // The purchase may belong to a shop type that is no longer shown. The goods cell and currency
    // strip are then left alone, but the success window still opens.
    if (shop && shop->data && g.shopType == shop->data->shopType) {
        if (goods)
            goods->RefreshOneGood(g);
        UpdateCostNum();
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open("ui/alert/buy_success_tips_view");
    if (!shop || g.resDatas.empty() || !goods)
        return;
    // Other goods whose first resource is the same item are redrawn too, so that anything they
    // show about that item is current. Only the first resource counts, and the bought good is
    // skipped because it has its own redraw above.
    for (const Model::GoodsInfo& other : shop->goodsList)
        if (other.goodsID != g.goodsID && !other.resDatas.empty() &&
            other.resDatas.front().subId == g.resDatas.front().subId)
            goods->RefreshOneGood(other);
}

// The function argument is ignored and every tab in both rows is redrawn.
void ShopView::RefreshShopTabReminder(uint32_t) {
    for (auto& t : _tabs)
        if (t)
            if (auto* tab = t->gameObject()->GetComponent<ShopTabTemplate>())
                tab->RefreshReminder();
    for (auto& t : _shopTabs)
        if (t)
            if (auto* tab = t->gameObject()->GetComponent<ShopTabTemplate>())
                tab->LeftRefreshReminder();
}

void ShopView::InitLabels() {
    ShopController* c = Shops();
    const auto shop = c ? c->CurrentShop() : nullptr;
    const std::vector<Game::GameResData> coins =
        shop && shop->data ? shop->data->ShopCoinTypes : std::vector<Game::GameResData>{};
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Fits the strip to the shop's coin types. With four cells and two coins, cells 0 and 1 are
    // filled and 2 and 3 hidden; coins beyond the number of cells are not shown.
    for (size_t i = 0; i < costNodes.size(); ++i) {
        const bool shown = i < coins.size();
        Show(costNodes[i].get(), shown);
        if (!shown)
            continue;
        Label(costTypeNameLabels[i], UI::GameResUtil::GetGameResName(coins[i]));
        if (Engine::UISprite* s = costTypeSprites[i].get()) {
            if (ui)
                s->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(coins[i])));
            s->spriteName(UI::GameResUtil::GetGameResIcon(coins[i]));
        }
    }
    // Laid out after the loop, once it is settled which cells are visible.
    if (tableObtainCoins)
        tableObtainCoins->Reposition();
    UpdateCostNum();
}

void ShopView::UpdateCostNum() {
    ShopController* c = Shops();
    const auto shop = c ? c->CurrentShop() : nullptr;
    if (!shop || !shop->data)
        return;
    const auto& coins = shop->data->ShopCoinTypes;
    // Bounded by both sizes, since the number of cells comes from the layout and the number of
    // coins from the shop data.
    for (size_t i = 0; i < costNumLabels.size() && i < coins.size(); ++i)
        Label(costNumLabels[i], UI::UIUtil::ParseResCount(UI::GameResUtil::GetGameResCount(coins[i])));
    if (tableObtainCoins)
        tableObtainCoins->Reposition();
}

void ShopView::EnableOperations(bool enable) {
    if (goBtnRefresh)
        if (auto* button = goBtnRefresh->GetComponent<Engine::UIButton>())
            button->isEnabled(enable);
}

void ShopView::SetMarkInfo(const std::vector<uint32_t>& list) {
    // The button needs both conditions: the awake shop as the chosen function and at least one
    // marked entry.
    Show(markBtnObject.get(), _funcType == FunctionType::HeroAwakeShop && !list.empty());
}

void ShopView::ClickMarkShopListHandler() {
    const ShopProxy* shops = ShopProxy::Instance();
    const std::vector<uint32_t> list = shops ? shops->MarkShopIDList() : std::vector<uint32_t>{};
    if (!list.empty())
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(Hero::View::HeroAwakeSelectItemView::PrefabPath);
    // If the list has emptied since the button was drawn, no window opens and this call hides the
    // button.
    SetMarkInfo(list);
}

void ShopView::CloseHandler() {
    // With a core node the window closes in two steps: the animation is given this object and the
    // message name, and RealClose does the actual closing. Without one there is nothing to
    // animate, so it closes directly.
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void ShopView::RealClose() {
    // Closing goes by path, so the window registered there must be this very object. Otherwise a
    // late RealClose from an old window could close a newer one opened under the same path.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Shop::View
