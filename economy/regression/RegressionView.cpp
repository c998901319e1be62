/*
 * Runs the event window: a column of vertical tabs, an optional row of horizontal tabs, and the
 * shop, task list or privilege page they select. Tab changes arrive at OnToggle, which hands them
 * to the click handler of the right row; that clears the old content and clones templates for the
 * new. A click on a task row goes up to the view's ClickTaskHandler, which sends a claim through
 * the controller, and the answer returns as the proxy's updateTaskHandler event. Task state is
 * read from RegressionProxy, so the proxy must exist before the window starts for tabs to appear.
 */
#include "economy/regression/RegressionView.h"

#include <algorithm>

#include "battle/MapData.h"
#include "campaign/mapnew/ChapterData.h"
#include "economy/activity/ActivityPages.h"
#include "economy/regression/RegressionController.h"
#include "economy/regression/RegressionProxy.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/GoodListView.h"
#include "economy/shop/GoodsInfo.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopInfo.h"
#include "economy/welfare/RewardIcons.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "items/rewards/GetSelectAwardView.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Regression::View {

using GameBase::Language::Language;
using Model::ERegressionTabHType;
using Model::ERegressionVType;
using Model::RegressionProxy;
using Model::ReturnRewardData;
using Model::ReturnTabData;

namespace {
// The object of a bound part; null when the layout lacks it.
template <class W>
Engine::SceneObject* Obj(const Engine::Ref<W>& part) {
    return part ? part->gameObject() : nullptr;
}

constexpr uint32_t kExp = 101;
constexpr uint32_t kSelectTitle = 10032020;
constexpr uint32_t kSelectTip = 10032021;
constexpr uint32_t kSelectAlert = 135100002;

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void Show(Engine::SceneObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}

// Adds up the experience among a row's rewards: a RES reward with subId kExp counts, anything else
// does not. Rewards of 300 and 200 experience plus an item give 500.
uint32_t RowExp(const ReturnRewardData& row) {
    uint32_t exp = 0;
    for (const Game::GameResData& r : row.rewardDataArr)
        if (r.eGameResType == Game::EGameResType::RES && r.subId == kExp)
            exp += r.count;
    return exp;
}

// Takes two lookups, map to chapter to name; a gap in either table gives an empty string, so the
// task text still forms.
std::string ChapterName(uint32_t mapId) {
    auto map = MapNew::Model::MapData::GetMapData(mapId);
    auto chapter = map ? MapNew::Model::ChapterData::GetChapterData(map->chapterID) : nullptr;
    return chapter ? Language::GetLanguageById(chapter->nameUIWordsID) : std::string();
}

std::string MapName(uint32_t mapId) {
    auto map = MapNew::Model::MapData::GetMapData(mapId);
    return map ? Language::GetLanguageById(map->nameWordsID) : std::string();
}

}  // namespace

// --- experience catch-up

RegressionView::ExpTask RegressionView::GetExpTask() {
    // Works out how much experience the tab's tasks give and where the player would land after
    // claiming the rest. For example, let levels 10, 11 and 12 have playerExpSum 1000, 1500 and
    // 2200. At level 10 with 200 experience, 900 offered and 300 claimed, total is 1000 + 200 +
    // 600 = 1800. Level 12 is the first whose sum exceeds that, so the target is 11, and with
    // playerExp 700 there the percent is 300 * 100 / 700 = 42.
    ExpTask out;
    const RegressionProxy* proxy = RegressionProxy::Instance();
    if (proxy)
        for (const auto& row : proxy->TaskRows(static_cast<uint32_t>(ERegressionVType::Exp))) {
            const uint32_t exp = RowExp(*row);
            out.all += exp;
            const Protocol::ReturnTask* task = proxy->GetTask(row->taskID);
            if (task && task->status() == static_cast<uint32_t>(Model::EReturnTaskStatus::Claimed))
                out.claimed += exp;
        }
    const uint32_t level = BaseRes(Game::EBaseResType::Level);
    auto current = Game::PlayerExpData::GetPlayerExpData(level);
    // Starting from a uint64_t makes the whole sum 64-bit. The min keeps the unsigned subtraction
    // from wrapping.
    const uint64_t total = uint64_t{current ? current->playerExpSum : 0} + BaseRes(Game::EBaseResType::Exp) +
                           out.all - std::min(out.all, out.claimed);
    out.targetLevel = level;
    const uint32_t limit = Game::GameData::GetGameData().playerLvLimit;
    for (uint32_t lv = level; lv < limit; ++lv) {
        auto row = Game::PlayerExpData::GetPlayerExpData(lv);
        // playerExpSum is compared as the total needed to reach that level, so the first level out
        // of reach puts the target one below it; the scan relies on sums that grow with the level.
        if (row && total < row->playerExpSum) {
            out.targetLevel = row->playerLv > 0 ? row->playerLv - 1 : 0;
            break;
        }
    }
    auto target = Game::PlayerExpData::GetPlayerExpData(out.targetLevel);
    // A level row that needs nothing (or none at all) gives no percent instead of a division by zero.
    if (target && target->playerExp != 0 && total >= target->playerExpSum)
        out.targetPercent = static_cast<uint32_t>((total - target->playerExpSum) * 100 / target->playerExp);
    return out;
}

float RegressionView::ExpProgress(const ExpTask& task) {
    // 300 claimed of 900 gives about 0.33; a tab without experience gives 0 instead of dividing by
    // zero.
    return task.all == 0 ? 0.0f : static_cast<float>(task.claimed) / static_cast<float>(task.all);
}

// --- window

void RegressionView::RegisterDelegates() {
    // Each flag records that its source existed and was hooked, because any of the three may be
    // missing when this runs; UnregisterDelegates removes only what was added.
    if (auto* shop = Shop::Controller::ShopController::Instance()) {
        shop->initedShopHandler.Add(this, &RegressionView::RefreshShopHandler);
        shop->refreshShopHandler.Add(this, &RegressionView::RefreshShopHandler);
        shop->refreshPurchaseGoodsHandler.Add(this, &RegressionView::RefreshPurchaseGoodsHandler);
        m_hookedShop = true;
    }
    if (RegressionProxy* proxy = RegressionProxy::Instance()) {
        proxy->updateTaskHandler.Add(this, &RegressionView::UpdateTaskHandler);
        m_hookedProxy = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &RegressionView::SetBaseResHandler);
        m_hookedGame = true;
    }
}

void RegressionView::UnregisterDelegates() {
    // The flag alone is not enough: the singleton is fetched again, as it can be gone before the
    // window is.
    if (m_hookedShop)
        if (auto* shop = Shop::Controller::ShopController::Instance()) {
            shop->initedShopHandler.Remove(this, &RegressionView::RefreshShopHandler);
            shop->refreshShopHandler.Remove(this, &RegressionView::RefreshShopHandler);
            shop->refreshPurchaseGoodsHandler.Remove(this, &RegressionView::RefreshPurchaseGoodsHandler);
        }
    if (m_hookedProxy)
        if (RegressionProxy* proxy = RegressionProxy::Instance())
            proxy->updateTaskHandler.Remove(this, &RegressionView::UpdateTaskHandler);
    if (m_hookedGame)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &RegressionView::SetBaseResHandler);
}

void RegressionView::InitFixedObjects() {
    core = gameObject()->Find("core");
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    Engine::UIBinder parts(gameObject());
    title1 = parts.TryGet<Engine::UILabel>("core/title1");
    title2 = parts.TryGet<Engine::UILabel>("core/title2");
    surplusTime = parts.TryGet<Engine::UILabel>("core/surplusTime");
    shopDesc = parts.TryGet<Engine::UILabel>("core/topShop/shopDesc");
    ownRegressionPoint = parts.TryGet<Engine::UILabel>("core/topExp/ownRegressionPoint");
    level = parts.TryGet<Engine::UILabel>("core/topExp/level");
    expValue = parts.TryGet<Engine::UILabel>("core/topExp/expValue");
    expDesc = parts.TryGet<Engine::UILabel>("core/topExp/expDesc");
    privilegeDesc = parts.TryGet<Engine::UILabel>("core/privilegeDesc");
    horizontialGrid = gameObject()->Find("core/horizontialGrid");
    verticalGrid = gameObject()->Find("core/verticalGrid");
    grid = gameObject()->Find("core/scrollView/grid");
    topShop = gameObject()->Find("core/topShop");
    topExp = gameObject()->Find("core/topExp");
    topRecharge = gameObject()->Find("core/topRecharge");
    bg = parts.TryGet<Engine::UITexture>("core/bg");
    bgTop = parts.TryGet<Engine::UITexture>("core/bgTop");
    rolePhoto = parts.TryGet<Engine::UITexture>("core/rolePhoto");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    exp = parts.TryGet<Engine::UIProgressBar>("core/topExp/exp");
    horizontialToggleTemplate = parts.TryGet<ToggleTemplate>("core/horizontialToggleTemplate");
    verticalToggleTemplate = parts.TryGet<ToggleTemplate>("core/verticalToggleTemplate");
    taskTemplate = parts.TryGet<RegressionTaskTemplate>("core/taskTemplate");
    prerogativeTemplate = parts.TryGet<RegressionPrerogativeTemplate>("core/prerogativeTemplate");
    goods = parts.TryGet<Shop::View::GoodListView>("core/goods");
    Activity::View::ActivityPages::ShowTexture(bg.get(), BG_TEXTURE);
    Activity::View::ActivityPages::ShowTexture(bgTop.get(), BG_TOP_TEXTURE);
    Activity::View::ActivityPages::ShowHeroFigure(rolePhoto.get(), HeroId);
    SetText(title1.get(), Language::GetLanguageById(WordTitle));
    SetText(title2.get(), Language::GetLanguageById(WordTitle));
    SetText(shopDesc.get(), Language::GetLanguageById(WordShopDesc));
    SetText(privilegeDesc.get(), Language::GetLanguageById(WordPrivilegeDesc));
    if (goods)
        goods->onBuy = [this](const Shop::Model::GoodsInfo& good) { ClickShopBuyGoodsHandler(good); };
    // ClickCloseHandler only starts the closing animation, which is given the name
    // RealCloseHandler to call; the name registered here must match the string passed to
    // PlayCloseViewAni.
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("RealCloseHandler", [this](const Engine::MessageArg&) { RealCloseHandler(); });
}

// Order matters here. Templates are hidden first, the tabs are built, and m_started is set only
// then, so that a DefaultIndex call made earlier is kept for CrateVerticalToggle instead of
// searching an unfinished list. The red dots come last because they walk the finished tab lists.
void RegressionView::OnStartProc() {
    verticalToggleList.clear();
    horizontalToggleList.clear();
    Show(Obj(horizontialToggleTemplate), false);
    Show(Obj(scrollView), false);
    Show(Obj(prerogativeTemplate), false);
    Show(Obj(goods), false);
    Show(Obj(taskTemplate), false);
    // The repeating timer first fires after RefreshSeconds, so the remaining time is written once
    // by hand.
    RefreshTime();
    InvokeRepeating("RefreshTime", RefreshSeconds, RefreshSeconds, [this] { RefreshTime(); });
    CrateVerticalToggle();
    m_started = true;
    RefreshData();
    CheckHorizontalToggleRedDot();
    CheckVerticalToggleRedDot();
}

// The index is a position in the column, not a tab id: 1 means the second button, whichever tab it
// opens. Before the window has started it is just remembered; afterwards an index past the end
// selects nothing.
void RegressionView::DefaultIndex(uint32_t index) {
    _defaultIndex = index;
    if (m_started && index < verticalToggleList.size())
        if (Engine::UIToggle* toggle = verticalToggleList[index]->toggle.get())
            toggle->Set(true);
}

void RegressionView::CrateVerticalToggle() {
    Engine::SceneObject* templ = Obj(verticalToggleTemplate);
    Engine::SceneObject* tabs = verticalGrid.get();
    const RegressionProxy* proxy = RegressionProxy::Instance();
    if (!templ || !tabs || !proxy)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Buttons of one row share a group number, which makes them exclusive; the horizontal row asks
    // for its own number so that the two rows do not switch each other off.
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    for (uint32_t id : proxy->OpenTabList()) {
        auto row = ReturnTabData::GetReturnRewardDataDic(id);
        if (!row)
            continue;
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(templ, tabs);
        o->SetActive(true);
        auto* button = o->GetComponent<ToggleTemplate>();
        if (!button)
            continue;
        button->SetInfo(group, row->tab1Words, row->tab3Arr, 0, row->tab1ID, row->tab2ID);
        if (Engine::UIToggle* toggle = button->toggle.get()) {
            toggle->onChange.Add(this, &RegressionView::OnToggle);
            // The button is not in the list yet, so the list's size is its coming position.
            // Skipped ids do not count: with index 1 and no config row for the second id, the
            // third id's button is the one set.
            if (verticalToggleList.size() == _defaultIndex)
                toggle->Set(true);
        }
        button->SetOpen(proxy->IsOpenTab(row->tab1ID));
        verticalToggleList.push_back(button);
    }
    templ->SetActive(false);
    if (auto* g = tabs->GetComponent<Engine::UIGrid>())
        g->Reposition();
}

// Both rows share this listener, so the sender is found by comparing toggle pointers. It can also
// run for a button being switched off; the two click handlers filter that by checking value(). A
// toggle in neither list is ignored.
void RegressionView::OnToggle(Engine::UIToggle* toggle) {
    for (ToggleTemplate* button : verticalToggleList)
        if (button->toggle.get() == toggle)
            return ClickVerticalToggleHandler(button);
    for (ToggleTemplate* button : horizontalToggleList)
        if (button->toggle.get() == toggle)
            return ClickHorizontalToggle(button);
}

void RegressionView::RefreshTime() {
    RegressionProxy* proxy = RegressionProxy::Instance();
    SetText(surplusTime.get(), Language::GetLanguageById(
                                   WordTime, UI::TimeUtil::FormatTimeToDHMSCN(proxy ? proxy->EndTime() : 0)));
}

void RegressionView::RefreshData() {
    Engine::UIBinder parts(gameObject());
    SetText(ownRegressionPoint.get(),
            Language::GetLanguageById(WordPoints, BaseRes(Game::EBaseResType::Regression_Point_Coin)));
    const ExpTask task = GetExpTask();
    if (auto* bar = exp.get())
        bar->value(ExpProgress(task));
    SetText(level.get(), Language::GetLanguageById(WordLevel, BaseRes(Game::EBaseResType::Level)));
    SetText(expValue.get(), Language::GetLanguageById(WordExpValue, task.claimed, task.all));
    SetText(expDesc.get(), Language::GetLanguageById(WordExpDesc, task.all - std::min(task.all, task.claimed),
                                                     task.targetLevel, task.targetPercent));
}

// A vertical tab lights when at least one of its tasks is claimable, whichever horizontal tab the
// task is under; a tab without tasks gets an empty row list and goes dark.
void RegressionView::CheckVerticalToggleRedDot() {
    const RegressionProxy* proxy = RegressionProxy::Instance();
    for (ToggleTemplate* button : verticalToggleList) {
        bool on = false;
        if (proxy)
            for (const auto& row : proxy->TaskRows(button->tab1)) {
                const Protocol::ReturnTask* task = proxy->GetTask(row->taskID);
                on = on ||
                     (task && task->status() == static_cast<uint32_t>(Model::EReturnTaskStatus::Claimable));
            }
        button->RedDotShow(on);
    }
}

void RegressionView::CheckHorizontalToggleRedDot() {
    const RegressionProxy* proxy = RegressionProxy::Instance();
    for (ToggleTemplate* button : horizontalToggleList) {
        bool on = false;
        if (proxy)
            for (const auto& row : proxy->TaskRows(button->tab1)) {
                // The proxy groups rows by vertical tab alone, so the horizontal tab's share has
                // to be picked out by tab_3ID.
                if (row->tab_3ID != button->tab3Value)
                    continue;
                const Protocol::ReturnTask* task = proxy->GetTask(row->taskID);
                on = on ||
                     (task && task->status() == static_cast<uint32_t>(Model::EReturnTaskStatus::Claimable));
            }
        button->RedDotShow(on);
    }
}

void RegressionView::ClearRows() {
    if (grid)
        UI::TransformUtil::ClearChildren(grid.get(), true);
    // The map holds plain pointers to components of the rows just removed; left in place, a later
    // task update would reach a destroyed row.
    taskTemplateDic.clear();
}

void RegressionView::AddTaskRow(const std::shared_ptr<const ReturnRewardData>& row) {
    Engine::SceneObject* templ = Obj(taskTemplate);
    if (!templ || !grid || !row)
        return;
    Engine::SceneObject* o = Engine::SceneObject::Instantiate(templ, grid.get());
    o->SetActive(true);
    if (auto* task = o->GetComponent<RegressionTaskTemplate>()) {
        task->SetData(row);
        taskTemplateDic[row->taskID] = task;
    }
}

void RegressionView::LayRows() {
    Show(Obj(taskTemplate), false);
    // Runs once after all rows are added: the grid places the children first, and then the scroll
    // view resets against their final positions.
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (auto* scroll = scrollView.get())
        scroll->ResetPosition();
}

std::vector<RegressionTaskTemplate*> RegressionView::TaskRows() const {
    std::vector<RegressionTaskTemplate*> out;
    if (grid)
        for (const auto& child : grid->children())
            if (!child->destroying())
                if (auto* row = child->GetComponent<RegressionTaskTemplate>())
                    out.push_back(row);
    return out;
}

void RegressionView::ClickVerticalToggleHandler(ToggleTemplate* button) {
    // A toggle that is switched off can raise the event too; acting on it would redraw the tab
    // being left.
    if (!button || !button->toggle.get() || !button->toggle.get()->value())
        return;
    const RegressionProxy* proxy = RegressionProxy::Instance();
    // A closed tab gives a message and returns before any clearing, so the previous tab's content
    // stays.
    if (!proxy || !proxy->IsOpenTab(button->tab1)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordClosedTab));
        return;
    }
    const RegressionProxy::Rows& rows = proxy->TaskRows(button->tab1);
    // Emptied before the buttons are destroyed, so a late event from one of them finds no match in
    // OnToggle.
    horizontalToggleList.clear();
    if (horizontialGrid)
        UI::TransformUtil::ClearChildren(horizontialGrid.get(), true);
    ClearRows();
    for (Engine::SceneObject* part : {Obj(prerogativeTemplate), Obj(scrollView), Obj(goods), topShop.get(),
                                      topExp.get(), topRecharge.get()})
        Show(part, false);
    switch (static_cast<ERegressionVType>(button->tab1)) {
        case ERegressionVType::Shop:
            if (auto* shop = Shop::Controller::ShopController::Instance())
                shop->SetRetrunShop();
            Show(Obj(goods), true);
            if (goods)
                goods->RefreshAllGoods(false);
            Show(topShop.get(), true);
            return;
        case ERegressionVType::Exp:
            RefreshData();
            Show(topExp.get(), true);
            Show(Obj(scrollView), true);
            for (const auto& row : rows) AddTaskRow(row);
            LayRows();
            return;
        case ERegressionVType::Welfare:
        case ERegressionVType::Privilege:
            // These tabs have a second level: only the buttons are made here, and the scroll view
            // or privilege page appears when ClickHorizontalToggle runs.
            CreateHorizontalToggle(button->tab3List, button->tab1);
            // Needed after creation, as SetInfo switches the new buttons' dots off.
            CheckHorizontalToggleRedDot();
            return;
        case ERegressionVType::Charge:
            Show(topRecharge.get(), true);
            Show(Obj(scrollView), true);
            for (const auto& row : rows) AddTaskRow(row);
            LayRows();
            return;
        case ERegressionVType::None:
            return;
    }
}

void RegressionView::CreateHorizontalToggle(const std::vector<uint32_t>& values, uint32_t tabID) {
    auto row = ReturnTabData::GetReturnRewardDataDic(tabID);
    // Captions and values are paired by position, so lists of different length would put words on
    // the wrong tab; with three values and two captions no horizontal tabs are made. A Text tab
    // gets none either.
    if (!row || row->tab2ID == ERegressionTabHType::Text || row->tab3Arr.empty() ||
        row->wordsIDList.empty() || row->tab3Arr.size() != row->wordsIDList.size())
        return;
    Engine::SceneObject* templ = Obj(horizontialToggleTemplate);
    Engine::SceneObject* tabs = horizontialGrid.get();
    if (!templ || !tabs)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int group = ui ? ui->ToggleGroupIndex() : 0;
    for (size_t i = 0; i < values.size() && i < row->wordsIDList.size(); ++i) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(templ, tabs);
        o->SetActive(true);
        auto* button = o->GetComponent<ToggleTemplate>();
        if (!button)
            continue;
        button->SetInfo(group, row->wordsIDList[i], row->tab3Arr, values[i], tabID, row->tab2ID);
        if (Engine::UIToggle* toggle = button->toggle.get())
            toggle->onChange.Add(this, &RegressionView::OnToggle);
        horizontalToggleList.push_back(button);
    }
    if (auto* g = tabs->GetComponent<Engine::UIGrid>())
        g->Reposition();
}

void RegressionView::ClickHorizontalToggle(ToggleTemplate* button) {
    if (!button || !button->toggle.get() || !button->toggle.get()->value())
        return;
    const RegressionProxy* proxy = RegressionProxy::Instance();
    if (!proxy)
        return;
    Show(Obj(prerogativeTemplate), false);
    Show(Obj(scrollView), false);
    ClearRows();
    const RegressionProxy::Rows& rows = proxy->TaskRows(button->tab1);
    // tab2 decides the display: NormalTab lists all rows with this button's tab3Value, while
    // PrivilegeTab fills one page from the first match and ignores the rest. Say the rows have
    // tab_3ID 1, 1 and 2 and the button's value is 1: the list gets two rows, the page takes the
    // first.
    if (button->tab2 == ERegressionTabHType::NormalTab) {
        Show(Obj(scrollView), true);
        for (const auto& row : rows)
            if (row->tab_3ID == button->tab3Value)
                AddTaskRow(row);
        LayRows();
    } else if (button->tab2 == ERegressionTabHType::PrivilegeTab) {
        for (const auto& row : rows)
            if (row->tab_3ID == button->tab3Value) {
                Show(Obj(prerogativeTemplate), true);
                if (auto* page = prerogativeTemplate.get())
                    page->SetInfo(row);
                break;
            }
    }
}

void RegressionView::ClickTaskHandler(RegressionTaskTemplate* row) {
    if (!row || !row->Data() || !row->ReturnTask())
        return;
    // Kept in the view because Claim can run later, when the selection window reports back; it
    // must be set before either path.
    currSelectTaskID = row->Data()->taskID;
    const auto& data = row->Data();
    switch (static_cast<Model::EReturnTaskStatus>(row->ReturnTask()->status())) {
        case Model::EReturnTaskStatus::Unfinished:
            // A functionID of 0 means the task has no window to go to. The function must also be
            // open, and functionTargetVal goes along as the argument for its window.
            if (Game::GameProxy* game = Game::GameProxy::Instance();
                game && data->functionID != 0 &&
                game->FunctionIsOpen(static_cast<Game::FunctionType>(data->functionID)))
                game->OpenFunctionWindow(static_cast<Game::FunctionType>(data->functionID),
                                         data->functionTargetVal);
            return;
        case Model::EReturnTaskStatus::Claimable:
            // Without isFour the task gives all its rewards and the choice is sent as 0. With it,
            // the player picks from the reward list and the claim waits for that.
            if (!data->isFour) {
                Claim(0);
            } else if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
                // The callback's index goes out as the choice; a negative one is raised to 0,
                // since the cast to uint32_t would turn -1 into 4294967295.
                if (auto* select = ui->Open<GetAward::View::GetSelectAwardView>(
                        GetAward::View::GetSelectAwardView::PrefabPath))
                    select->Open(
                        [this](int32_t index, int32_t) { Claim(static_cast<uint32_t>(std::max(index, 0))); },
                        data->rewardDataArr, false, 1, 0, -1, kSelectTitle, kSelectTip, kSelectAlert);
            }
            return;
        case Model::EReturnTaskStatus::Claimed:
            return;
    }
}

void RegressionView::Claim(uint32_t choice) {
    if (auto* c = Controller::RegressionController::Instance())
        c->DoGetRetrunTaskReward(currSelectTaskID, choice);
}

void RegressionView::ClickShopBuyGoodsHandler(const Shop::Model::GoodsInfo& good) {
    if (good.sale) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordOnSale));
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* chooser =
                ui->Open<Shop::View::BuyGoodChooseNumView>(Shop::View::BuyGoodChooseNumView::PrefabPath))
            chooser->SetGoodData(&good);
}

void RegressionView::RefreshPurchaseGoodsHandler(const Shop::Model::GoodsInfo& good,
                                                 const std::vector<Game::GameResData>&) {
    const auto* shop = Shop::Controller::ShopController::Instance();
    // The list shows one shop at a time, so a bought good is redrawn only when its shopType
    // matches the current shop; the success window opens either way.
    if (shop && shop->CurrentShop() && good.shopType == static_cast<uint32_t>(shop->CurrentShop()->type))
        if (goods)
            goods->RefreshOneGood(good);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(BuySuccessPath);
}

void RegressionView::RefreshShopHandler() {
    if (goods)
        goods->RefreshAllGoods(true);
}

void RegressionView::UpdateTaskHandler(const Protocol::ReturnTask& task) {
    auto it = taskTemplateDic.find(task.id());
    if (it == taskTemplateDic.end())
        return;
    it->second->SetTaskStatus(task);
    // The proxy stored the task before raising this event, so the dot checks already see the new
    // status.
    CheckHorizontalToggleRedDot();
    CheckVerticalToggleRedDot();
    // Claimed experience counts toward the catch-up totals, so a changed task of that tab needs
    // them recomputed.
    if (it->second->Data() && it->second->Data()->tab_1ID == ERegressionVType::Exp)
        RefreshData();
}

void RegressionView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t newValue) {
    // Experience and level both move the projected level, so the full refresh runs; a change of
    // points touches one label and uses the value from the event.
    if (type == Game::EBaseResType::Exp || type == Game::EBaseResType::Level)
        RefreshData();
    else if (type == Game::EBaseResType::Regression_Point_Coin)
        SetText(ownRegressionPoint.get(), Language::GetLanguageById(WordPoints, newValue));
}

void RegressionView::ClickCloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealCloseHandler",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void RegressionView::RealCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// --- task row

void RegressionTaskTemplate::Bind() {
    // Bind can be reached from Awake, SetData or SetTaskStatus, whichever comes first, so the
    // lookups are guarded to run once.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_awardTitleLabel = parts.TryGet<Engine::UILabel>("m_awardTitleLabel");
    m_unfinishedLabel = parts.TryGet<Engine::UILabel>("m_unfinishedLabel");
    m_getawardLabel = parts.TryGet<Engine::UILabel>("m_getawardBtn/m_getawardLabel");
    unfinishedLabel = parts.TryGet<Engine::UILabel>("unfinishedLabel");
    alreadyGetT = parts.TryGet<Engine::UILabel>("alreadyGetT");
    m_getawardBtn = gameObject()->Find("m_getawardBtn");
    m_grid = gameObject()->Find("m_grid");
    statusSprite = parts.TryGet<Engine::UISprite>("statusSprite");
}

void RegressionTaskTemplate::Awake() {
    Bind();
    SetText(alreadyGetT.get(), Language::GetLanguageById(WordClaimed));
    // The two similar labels differ in use: m_unfinishedLabel invites the player to go to the
    // task's window, unfinishedLabel just states that the task is not done.
    SetText(m_unfinishedLabel.get(), Language::GetLanguageById(WordGo));
    SetText(m_getawardLabel.get(), Language::GetLanguageById(WordClaim));
    SetText(unfinishedLabel.get(), Language::GetLanguageById(WordUnfinished));
    // The row does not act itself; it passes the click to the window above it, which owns the
    // claim and the selected task id.
    RegisterMessage("ClickTaskHandler", [this](const Engine::MessageArg&) {
        if (auto* view = gameObject()->GetComponentInParent<RegressionView>())
            view->ClickTaskHandler(this);
    });
}

const Protocol::ReturnTask* RegressionTaskTemplate::ReturnTask() const {
    return _returnTask ? &*_returnTask : nullptr;
}

void RegressionTaskTemplate::SetData(std::shared_ptr<const ReturnRewardData> data) {
    Bind();
    const RegressionProxy* proxy = RegressionProxy::Instance();
    // Looked up before data is moved away. A row for a task the proxy does not hold keeps its
    // former content.
    const Protocol::ReturnTask* task = proxy && data ? proxy->GetTask(data->taskID) : nullptr;
    if (!task)
        return;
    // Must be set before SetTaskStatus, which returns at once without _data.
    _data = std::move(data);
    SetTaskStatus(*task);
    Welfare::View::FillRewardIcons(m_grid.get(), _data->rewardDataArr, 75, false,
                                   Welfare::View::RewardTouch::DropSources);
    Show(m_grid.get(), true);
}

void RegressionTaskTemplate::SetTaskStatus(const Protocol::ReturnTask& task) {
    if (!_data)
        return;
    Bind();
    _returnTask = task;
    const auto status = static_cast<Model::EReturnTaskStatus>(task.status());
    const bool claimed = status == Model::EReturnTaskStatus::Claimed;
    const bool claimable = status == Model::EReturnTaskStatus::Claimable;
    // Any status other than claimable or claimed counts as open, so an unknown value looks
    // unfinished.
    const bool open = !claimed && !claimable;
    Show(m_getawardBtn.get(), claimable);
    Show(Obj(alreadyGetT), claimed);
    // An open task shows one of two labels: with functionID 12 the one that leads somewhere, with
    // 0 the plain notice.
    Show(Obj(m_unfinishedLabel), open && _data->functionID != 0);
    Show(Obj(unfinishedLabel), open && _data->functionID == 0);
    if (statusSprite) {
        statusSprite->gameObject()->SetActive(!open);
        statusSprite->spriteName(UI::UIUtil::GetStatusSpriteName(static_cast<int32_t>(task.status())));
    }
    SetText(m_awardTitleLabel.get(), TaskDesc(*_data, task));
}

std::string RegressionTaskTemplate::Description() const {
    return m_awardTitleLabel ? m_awardTitleLabel->text() : std::string();
}

std::string RegressionTaskTemplate::TaskDesc(const ReturnRewardData& data, const Protocol::ReturnTask& task) {
    // The 64-bit counter wins when the message carries it; otherwise step is used.
    const uint64_t step = task.has_step64() ? task.step64() : task.step();
    // Progress past the goal is shown as the goal: step 7 of 5 reads 5/5.
    const std::string capped =
        std::to_string(std::min<uint64_t>(step, data.num)) + "/" + std::to_string(data.num);
    std::string text;
    std::string progress = capped;
    // taskType decides what num and achieveId mean and so which arguments fill the text. Several
    // types share a case because their texts take the same arguments in the same order; a type not
    // listed falls to default, which passes num alone.
    switch (data.taskType) {
        case 1:
            // achieveId is a map id in this case, and the chapter name is found through the map.
            text = Language::GetLanguageById(data.taskWordsID, ChapterName(data.achieveId),
                                             MapName(data.achieveId));
            break;
        case 19:
        case 20:
        case 66:
        case 67:
            // num is a quality here, not an amount, so step/num would mean nothing; progress reads
            // 0/1 while the status is 0 and 1/1 after that.
            text = Language::GetLanguageById(data.taskWordsID, UI::GameUtil::GetColorNameByQuality(data.num));
            progress = task.status() != 0 ? "1/1" : "0/1";
            break;
        case 31:
            text = Language::GetLanguageById(data.taskWordsID, ChapterName(data.achieveId));
            break;
        case 34:
        case 35:
            text = Language::GetLanguageById(data.taskWordsID, MapName(data.achieveId));
            break;
        case 91:
        case 99:
        case 100:
            text = Language::GetLanguageById(data.taskWordsID, data.num, data.achieveId);
            // Uses the uncapped step, so 7 of 5 reads 7/5 for these types.
            progress = std::to_string(step) + "/" + std::to_string(data.num);
            break;
        case 105:
        case 106:
        case 109:
            text = Language::GetLanguageById(data.taskWordsID, data.num,
                                             UI::GameUtil::GetColorNameByQuality(data.achieveId));
            break;
        default:
            text = Language::GetLanguageById(data.taskWordsID, data.num);
            break;
    }
    return text + Zel::Format("  ({0})", progress);
}

// --- privilege page

void RegressionPrerogativeTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    heroTexture = parts.TryGet<Engine::UITexture>("heroTexture");
    prerogativeTitle1 = parts.TryGet<Engine::UILabel>("prerogativeTitle1");
    prerogativeTitle2 = parts.TryGet<Engine::UILabel>("prerogativeTitle2");
    prerogativeTitle3 = parts.TryGet<Engine::UILabel>("prerogativeTitle3");
    btnGoLabel = parts.TryGet<Engine::UILabel>("btnGo/btnGoLabel");
}

void RegressionPrerogativeTemplate::Awake() {
    Bind();
    RegisterMessage("ClickGotoHandler", [this](const Engine::MessageArg&) { ClickGotoHandler(); });
}

void RegressionPrerogativeTemplate::SetInfo(std::shared_ptr<const ReturnRewardData> data) {
    // Stored before the null check, so a null row also disarms ClickGotoHandler, though the labels
    // keep their former text.
    _data = std::move(data);
    if (!_data)
        return;
    Bind();
    Activity::View::ActivityPages::ShowHeroFigure(heroTexture.get(), RegressionView::HeroId);
    SetText(prerogativeTitle1.get(), Language::GetLanguageById(_data->title1WordsId));
    SetText(prerogativeTitle2.get(), Language::GetLanguageById(_data->title2WordsId));
    SetText(prerogativeTitle3.get(), Language::GetLanguageById(_data->title3WordsId));
    SetText(btnGoLabel.get(), Language::GetLanguageById(WordGo));
}

void RegressionPrerogativeTemplate::ClickGotoHandler() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (_data && game && game->FunctionIsOpen(static_cast<Game::FunctionType>(_data->functionID)))
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(_data->functionID),
                                 _data->functionTargetVal);
}

// --- tab button

void ToggleTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    toggle = gameObject()->GetComponent<Engine::UIToggle>();
    toggleText = parts.TryGet<Engine::UILabel>("toggleText");
    redDot = parts.TryGet<Engine::UISprite>("redDot");
    unselectedBg = parts.TryGet<Engine::UISprite>("unselectedBg");
    selectedBg = parts.TryGet<Engine::UISprite>("selectedBg");
}

// Serves both tab rows. A vertical button gets the whole tab3 list to build its horizontal row
// from and 0 as its own value; a horizontal button gets the one value that filters its tasks. tab1
// is the vertical tab in both cases, because the proxy groups rows by it.
void ToggleTemplate::SetInfo(int group, uint32_t caption, std::vector<uint32_t> values, uint32_t value,
                             uint32_t tab1Id, Model::ERegressionTabHType tab2Kind) {
    Bind();
    if (toggle)
        toggle->group = group;
    SetText(toggleText.get(), Language::GetLanguageById(caption));
    RedDotShow(false);
    tab3List = std::move(values);
    tab3Value = value;
    tab1 = tab1Id;
    tab2 = tab2Kind;
}

// Only records the state and tints the button: a closed tab stays clickable, and
// ClickVerticalToggleHandler asks the proxy again before showing content.
void ToggleTemplate::SetOpen(bool open) {
    Bind();
    isOpen = open;
    for (Engine::UISprite* sprite : {unselectedBg.get(), selectedBg.get()})
        if (sprite)
            sprite->color(open ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
}

void ToggleTemplate::RedDotShow(bool show) {
    Bind();
    if (redDot)
        Show(redDot->gameObject(), show);
}

bool ToggleTemplate::RedDotShown() const {
    return redDot && redDot->gameObject()->activeSelf();
}

}  // namespace Zel::Regression::View
