/*
 * Runs the item bag screen: tabs of item stacks, a detail panel for the selected stack with its
 * actions, and the reveal of rewards with a hero show. Awake binds the layout and hooks the model
 * events; Start builds one sorted list per page and switches on the default tab, whose change
 * event fills the grid. The selection is kept as an item id and looked up again for each action,
 * so a stack that has gone is noticed. Add and remove events bring lists, cells and panel up to
 * date. The reveal runs from InstantiateObject through Finish and, for a hero, through a chain of
 * tweens that ends with the show being closable.
 */
#include "items/itembag/ItemBagView.h"

#include <algorithm>

#include "battle/soldier/SoldierInstance.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RecycleResData.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroFigure.h"
#include "items/itembag/CombineChipView.h"
#include "items/itembag/ItemCellList.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/itembag/ItemWrap.h"
#include "items/itembag/SaleItemView.h"
#include "items/model/ItemController.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "items/model/ItemUtil.h"
#include "items/recycle/RecycleProxy.h"
#include "items/recycle/RecycleView.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetSelectAwardView.h"
#include "items/tips/ResSystemTips.h"
#include "items/tips/TipsView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Item::View {

using Battle::Soldier::SoldierInstance;
using Game::EItemType;
using GameBase::MDebug;
using GameBase::Language::Language;

// The page numbers behind the tabs, one list per thread. Start takes them from the game data only
// while the list is empty, so a list already there outlives the closing and reopening of the bag.
thread_local std::vector<uint32_t> ItemBagView::bagTypes;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
constexpr uint32_t WordTitle = 10140001, WordOwned = 10140008, WordNeed = 10140009, WordUseCount = 10140035,
                   WordTransform = 139000501, WordTabTitle = 10140062, WordSaleShort = 10140034;
// Caps one multi use. The use count label and ClickUseMulti take the same minimum, so the number
// shown is the number sent.
constexpr uint32_t UseMax = 10;
constexpr float DetailIconPixels = 107;
constexpr const char* WinClip = "win";
// The model slides 143 units to the left, from x 0 to x -143; y and z stay the same.
constexpr Engine::Vector3 ModelStart{0, -149, -5}, ModelEnd{-143, -149, -5};
constexpr float ShowParticleScale = 0.4f, EntranceStepSeconds = 0.1f;

// Without a notifier the message is dropped.
void Notify(const char* name, Observers::NotificationBody body) {
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(name, std::move(body));
}
Model::ItemProxy* Items() {
    return Model::ItemProxy::Instance();
}
// The need must be above 0, or a row that cannot be combined would pass with any count. With a
// need of 10, a stack of 10 passes and one of 9 does not.
bool Combinable(const Model::ItemInfo& item) {
    return item.data && item.data->pointComItemVal > 0 && item.m_uiCount >= item.data->pointComItemVal;
}
// The bag order: the guide's item, combinable first, higher quality, larger stack.
int32_t SortItem(const Model::ItemInfo& a, const Model::ItemInfo& b) {
    // Returns a negative number when a goes first, a positive one when b does and 0 for a tie;
    // BuildLists turns that into the "less" of its sort.
    const uint32_t forced = Item::ItemUtil::SpeicificItemID();
    if (forced != 0) {
        // With the guide's item on both sides the answer is 1 in either direction, so neither is
        // less than the other and the sort treats them as equal.
        if (b.GetItemId() == forced)
            return 1;
        if (a.GetItemId() == forced)
            return -1;
    }
    if (Combinable(a) != Combinable(b))
        return Combinable(a) ? -1 : 1;
    // Higher quality first: an a of quality 4 against a b of quality 2 gives 2 - 4 = -2, which
    // puts a in front. The casts keep the difference signed.
    if (a.GetItemQuality() != b.GetItemQuality())
        return static_cast<int32_t>(b.GetItemQuality()) - static_cast<int32_t>(a.GetItemQuality());
    // Counts are compared and not subtracted, because the difference of two large unsigned counts
    // might not fit the signed result.
    return b.m_uiCount > a.m_uiCount ? 1 : b.m_uiCount < a.m_uiCount ? -1 : 0;
}
}  // namespace

// Builds what a cell shows for a stack, including its red point. Souls and chips light it once the
// count reaches the need; consumables and Stuff_equip do so only when the row asks for a notice
// and CheckItemRestric sets the flag. A stack without a config row still gets a cell, with the
// Null kind, page 0 and no red point.
UI::ItemBtnView::ItemCell ItemBagView::ItemCellOf(const Model::ItemInfo& item) {
    bool redPoint = false;
    if (item.data) {
        const EItemType kind = item.data->itemType;
        if (kind == EItemType::HeroSoul || kind == EItemType::Chip) {
            redPoint = item.m_uiCount >= item.data->pointComItemVal;
        } else if ((kind == EItemType::Consumable || kind == EItemType::Stuff_equip) &&
                   item.data->isNotice == 1) {
            // The check also hands back a text, which a cell has no use for.
            std::string why;
            Item::ItemUtil::CheckItemRestric(*item.data, redPoint, why);
        }
    }
    return {{Game::EGameResType::ITEM, item.GetItemId(), item.m_uiCount},
            item.data ? item.data->itemType : EItemType::Null,
            item.data ? static_cast<uint32_t>(item.data->pageSign) : 0,
            redPoint};
}

void ItemBagView::Bind() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    m_goCore = self->Find("core");
    titleLabelT1 = self->Find("core/titleLabelT1");
    titleLabelT2 = self->Find("core/titleLabelT2");
    tutorialCloseBtn = self->Find("core/btn_close");
    // Tabs are found by counting up until a number is missing: tab0, tab1 and tab2 without tab3
    // make three. A gap in the numbering hides the tabs after it. Toggle and tip are added
    // together, so one index serves both lists, even where a tab has no toggle.
    for (int i = 0;; ++i) {
        Engine::SceneObject* t = self->Find("core/tabs/tab" + std::to_string(i));
        if (!t)
            break;
        m_listToggle.emplace_back(t->GetComponent<Engine::UIToggle>());
        m_listTipIcon.emplace_back(t->Find("tip"));
    }
    m_svItemList = parts.TryGet<Engine::UIScrollView>("core/list");
    m_gdItemList = parts.TryGet<Engine::UIGrid>("core/list/grid");
    itemWrap = parts.TryGet<ItemWrap>("core/list/grid");
    m_T_ItemBtn = self->Find("core/m_T_ItemBtn");
    m_lbTitle = parts.TryGet<Engine::UILabel>("core/m_lbTitle");
    m_spItemInfoWin = self->Find("core/m_spItemInfoWin");
    const std::string d = "core/m_spItemInfoWin/";
    iconRoot = self->Find(d + "iconRoot");
    m_lbItemName = parts.TryGet<Engine::UILabel>(d + "m_lbItemName");
    m_lbItemCount = parts.TryGet<Engine::UILabel>(d + "m_lbItemCount");
    m_lbItemUseCount = parts.TryGet<Engine::UILabel>(d + "m_lbItemUseCount");
    m_lbItemDes = parts.TryGet<Engine::UILabel>(d + "m_lbItemDes");
    m_lbItemJoke = parts.TryGet<Engine::UILabel>(d + "m_lbItemJoke");
    m_lbChipItemNeedCnt = parts.TryGet<Engine::UILabel>(d + "m_lbChipItemNeedCnt");
    m_lbChipCount = parts.TryGet<Engine::UILabel>(d + "m_lbChipCount");
    combineGroup = self->Find(d + "combineGroup");
    m_lbChipCombine = parts.TryGet<Engine::UILabel>(d + "combineGroup/m_lbChipCombine");
    m_lbSale = parts.TryGet<Engine::UILabel>(d + "m_btnSale/m_lbSale");
    m_lbGain = parts.TryGet<Engine::UILabel>(d + "m_btnGain/m_lbGain");
    m_lbGainLong = parts.TryGet<Engine::UILabel>(d + "m_btnGainLong/m_lbGainLong");
    m_lbSaleSingle = parts.TryGet<Engine::UILabel>(d + "m_btnRealSell/m_lbSaleSingle");
    m_lbRealSell = parts.TryGet<Engine::UILabel>(d + "m_btnRealSell/m_lbRealSell");
    m_lbUse = parts.TryGet<Engine::UILabel>(d + "m_btnUse/m_lbUse");
    selectLabel = parts.TryGet<Engine::UILabel>(d + "m_multiSecect/selectLabel");
    nomalUseLabel = parts.TryGet<Engine::UILabel>(d + "m_multiNormalSelect/nomalUseLabel");
    m_wakenItemResolve = parts.TryGet<Engine::UILabel>(d + "m_resolve/m_wakenItemResolve");
    m_labelTips = parts.TryGet<Engine::UILabel>("m_heroPanel/m_btnClose/m_labelTips");
    m_lbPrice = parts.TryGet<Engine::UILabel>(d + "m_btnRealSell/m_lbPrice");
    restric = self->Find(d + "restric");
    m_btnGain = self->Find(d + "m_btnGain");
    m_btnGainLong = self->Find(d + "m_btnGainLong");
    m_btnRealSell = self->Find(d + "m_btnRealSell");
    m_btnSale = self->Find(d + "m_btnSale");
    m_btnUse = self->Find(d + "m_btnUse");
    m_btnUseMulti = self->Find(d + "m_btnUseMulti");
    m_btnCombine = self->Find(d + "btn_combine");
    m_multiSecect = self->Find(d + "m_multiSecect");
    m_multiNormalSelect = self->Find(d + "m_multiNormalSelect");
    m_resolve = self->Find(d + "m_resolve");
    m_heroPanel = self->Find("m_heroPanel");
    m_heroGrid = parts.TryGet<Engine::UIGrid>("m_heroPanel/m_heroGrid");
    m_hero_Template = self->Find("m_heroPanel/m_hero_Template");
    goFxStartRecruit = self->Find("m_heroPanel/goFxStartRecruit");
    m_btnClose = self->Find("m_heroPanel/m_btnClose");
    goFxRecruitHero = self->Find("m_goShowModel/goFxRecruitHero");
    m_goShowModel = self->Find("m_goShowModel");
    m_goModel = self->Find("m_goShowModel/m_goModel");
    m_boxShowModelBg = parts.TryGet<Engine::UIBoxCollider>("m_goShowModel");
    m_labelModelName = parts.TryGet<Engine::UILabel>("m_goShowModel/goDes/m_labelModelName");
    m_labelModelDes = parts.TryGet<Engine::UILabel>("m_goShowModel/goDes/m_labelModelDes");
    m_gridStar = parts.TryGet<Engine::UIGrid>("m_goShowModel/goDes/m_gridStar");
    m_spriteStar = self->Find("m_goShowModel/goDes/m_spriteStar");
    goDes = self->Find("m_goShowModel/goDes");
    goModelTrans = self->Find("m_goShowModel/goModelTrans");
    m_labelTransform = parts.TryGet<Engine::UILabel>("m_goShowModel/goModelTrans/m_labelTransform");
    goModelCloseBtn = self->Find("m_goShowModel/goModelCloseBtn");
    if (Engine::SceneObject* bg = self->Find("core/bg"))
        m_itemBg.emplace_back(bg);
}

void ItemBagView::Awake() {
    rootGo = gameObject();
    // Must come first, since the entrance effect below is attached to a part that Bind looks up.
    Bind();
    // Besides the click handlers the table holds RealClose, because ClickClose passes that name to
    // the close animation as the call to make at its end.
    UI::ViewParts::RegisterHandlers<ItemBagView>(
        *this, {{"ClickNomalUse", &ItemBagView::ClickNomalUse},
                {"ClickMultiSelect", &ItemBagView::ClickMultiSelect},
                {"ClickResolve", &ItemBagView::ClickResolve},
                {"ClickSell", &ItemBagView::ClickSell},
                {"ClickSale", &ItemBagView::ClickSale},
                {"ClickCombine", &ItemBagView::ClickCombine},
                {"ClickGain", &ItemBagView::ClickGain},
                {"ClickUse", &ItemBagView::ClickUse},
                {"ClickUseMulti", &ItemBagView::ClickUseMulti},
                {"ClickClose", &ItemBagView::ClickClose},
                {"RealClose", &ItemBagView::RealClose},
                {"OnClickCloseHeroModelHandler", &ItemBagView::OnClickCloseHeroModelHandler}});
    // Registered apart from the table because this handler takes the object to hide; the message
    // stands for the hero panel.
    RegisterMessage("CloseCallHandler",
                    [this](const Engine::MessageArg&) { CloseCallHandler(m_heroPanel.get()); });
    if (goFxRecruitHero)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (Engine::SceneObject* fx =
                    ui->AddEffect(goFxRecruitHero.get(), "ui_wujiangchuchang", rootGo.get(), true))
                // The entrance effect draws in the order of its place, not the one the manager gave it.
                if (auto* changer = fx->GetComponent<UI::RenderChanger>()) {
                    changer->sortingOrder = 0;
                    Engine::SceneObject::Destroy(changer);
                }
    Model::ItemProxy* items = Items();
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (items) {
        items->Event_AddItemHandler.Add(this, &ItemBagView::Proc_AddItem);
        items->Event_RemoveItemHandler.Add(this, &ItemBagView::Proc_RemoveItem);
    }
    if (game)
        game->setBaseResHandler.Add(this, &ItemBagView::Proc_PlayerLvUp);
    if (auto* recycle = Recycle::Model::RecycleProxy::Instance())
        recycle->updateRecycleGetItemHandler.Add(this, &ItemBagView::RecycleGetItem);
    // Remembers whether the item events were really added, so OnDestroy does not remove handlers
    // from a model that appeared only later.
    m_hooked = items != nullptr;
    if (!items)
        MDebug::LogError("item bag without the item model");
}

// Undoes the event hooks of Awake. A handler left behind would be called on a view that no longer
// exists.
void ItemBagView::OnDestroy() {
    _dictClone.clear();
    if (Model::ItemProxy* items = Items(); items && m_hooked) {
        items->Event_AddItemHandler.Remove(this, &ItemBagView::Proc_AddItem);
        items->Event_RemoveItemHandler.Remove(this, &ItemBagView::Proc_RemoveItem);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &ItemBagView::Proc_PlayerLvUp);
    if (auto* recycle = Recycle::Model::RecycleProxy::Instance())
        recycle->updateRecycleGetItemHandler.Remove(this, &ItemBagView::RecycleGetItem);
}

// Puts the screen in its opening state. The order counts towards the end: tabs are hooked and
// mapped, then the lists are built, and only then is the default tab switched on, because that
// switch fills the first page.
void ItemBagView::Start() {
    for (Engine::SceneObject* title : {titleLabelT1.get(), titleLabelT2.get()})
        if (title)
            UI::UIUtil::SetText(title, Language::GetLanguageById(WordTabTitle));
    Show(m_T_ItemBtn, false);
    _iIndex = -1;
    Show(m_heroPanel, false);
    Show(m_hero_Template, false);
    Show(m_goShowModel, false);
    if (m_goCore)
        UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
    _dictClone.clear();
    Show(m_spItemInfoWin, false);
    Label(m_lbChipItemNeedCnt, Language::GetLanguageById(WordNeed));
    for (const auto& [label, word] :
         std::initializer_list<std::pair<Engine::UILabel*, uint32_t>>{{m_lbChipCombine.get(), 10140010},
                                                                      {m_lbSale.get(), 10140033},
                                                                      {m_lbGain.get(), 10140013},
                                                                      {m_lbGainLong.get(), 10140013},
                                                                      {m_lbSaleSingle.get(), 10140011},
                                                                      {m_lbUse.get(), 10140031},
                                                                      {selectLabel.get(), 10140031},
                                                                      {nomalUseLabel.get(), 10140031},
                                                                      {m_lbRealSell.get(), 10140012},
                                                                      {m_wakenItemResolve.get(), 10140064},
                                                                      {m_labelTips.get(), 10140052}})
        if (label)
            label->text(Language::GetLanguageById(word));
    if (bagTypes.empty())
        bagTypes = Game::GameData::GetGameData().bagTypeArr;
    // All tabs share one group number, so they act as one set. Each is hidden here, and those with
    // a page are shown again in the next loop.
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    for (auto& toggle : m_listToggle)
        if (toggle) {
            toggle->group = group;
            toggle->gameObject()->SetActive(false);
            toggle->onChange.Add(this, &ItemBagView::ClickTag);
        }
    toggleIndexDic.clear();
    // Stops at the shorter of pages and tabs. The key is the tab's own position, which ClickTag
    // stores in selectTagKey, so a missing toggle does not shift the others.
    for (size_t i = 0; i < bagTypes.size() && i < m_listToggle.size(); ++i) {
        if (!m_listToggle[i])
            continue;
        m_listToggle[i]->gameObject()->SetActive(true);
        const auto page = static_cast<Game::EItemPageType>(bagTypes[i]);
        if (auto* label = m_listToggle[i]->gameObject()->GetComponentInChildren<Engine::UILabel>())
            label->text(UI::UIUtil::GetItemBagPageName(static_cast<UI::UIUtil::EItemPageType>(bagTypes[i])));
        toggleIndexDic.emplace(static_cast<int32_t>(i), page);
    }
    // ClickTag reads these lists as soon as the default tab is switched on below.
    BuildLists();
    Label(m_lbTitle, Language::GetLanguageById(WordTitle));
    ClearGrid();
    ResetTip();
    // A negative default counts as tab 0. One past the last tab only logs a warning, and no page
    // is filled until the player picks a tab.
    const auto index = static_cast<size_t>(std::max(_defaultSelectedIndex, 0));
    if (index < m_listToggle.size() && m_listToggle[index])
        m_listToggle[index]->value(true);
    else
        MDebug::LogWarning("item bag: no tab " + std::to_string(_defaultSelectedIndex));
}

// Rebuilds the sorted stacks of every page in bagTypes. The grid and currPageItemListTemp are left
// alone, so callers have to refresh those themselves.
void ItemBagView::BuildLists() {
    m_itemDict.clear();
    Model::ItemProxy* items = Items();
    if (!items)
        return;
    for (uint32_t p : bagTypes) {
        // The page number becomes one bit of a mask: page 3 gives 1 << 3 = 8. The remainder keeps
        // the shift below 32, as shifting a 32-bit value further is undefined.
        std::vector<Stack> list = items->GetItemInfoListWithSorting(1u << (p % 32), true);
        Engine::SafeSort(list, [](const Stack& a, const Stack& b) { return SortItem(*a, *b) < 0; });
        m_itemDict[static_cast<Game::EItemPageType>(p)] = std::move(list);
    }
}

void ItemBagView::ClearGrid() {
    if (m_gdItemList)
        UI::TransformUtil::ClearChildren(m_gdItemList->gameObject(), true);
}

// Lists the cells that can still be used. Objects already marked for destruction are left out,
// since they may remain referenced for a while after the grid is cleared.
const std::vector<Engine::SceneObject*> ItemBagView::Cells() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& c : currShowItemObjectList)
        if (Engine::SceneObject* o = c.get(); o && !o->destroying())
            out.push_back(o);
    return out;
}

bool ItemBagView::DetailShown() const {
    return m_spItemInfoWin && m_spItemInfoWin->activeSelf();
}

// Tips go by tab position: the first lights for a usable consumable, the second for a hero soul
// that can be combined. The tips of other tabs stay hidden.
void ItemBagView::ResetTip() {
    for (auto& tip : m_listTipIcon) Show(tip, false);
    Model::ItemProxy* items = Items();
    if (!items)
        return;
    if (m_listTipIcon.size() > 0)
        Show(m_listTipIcon[0], items->HasConsumeItem());
    if (m_listTipIcon.size() > 1)
        Show(m_listTipIcon[1], items->HasHeroSoulCanCombine());
}

void ItemBagView::ClickTag(Engine::UIToggle* toggle) {
    // The change event also comes for the tab being switched off; only the one switched on may
    // load a page.
    if (!toggle || !toggle->value())
        return;
    // The first call comes from Start choosing the default tab, so it makes no click sound; later
    // ones do.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    else
        _hasChosenDefaultTab = true;
    // Hidden first because an empty page has nothing to describe; CreatePageItemList shows the
    // panel again once it finds a stack.
    Show(m_spItemInfoWin, false);
    for (size_t i = 0; i < m_listToggle.size(); ++i)
        if (m_listToggle[i].get() == toggle)
            selectTagKey = static_cast<int32_t>(i);
    if (itemWrap)
        itemWrap->Clear();
    CreatePageItemList();
    // Sent after the page is built, so listeners find the new cells in place.
    Notify(NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE, std::make_shared<int32_t>(selectTagKey));
}

// Rebuilds the grid for the chosen tab from m_itemDict. Old cells and their references go first,
// so a tab without a page or an empty page ends as an empty grid.
void ItemBagView::CreatePageItemList() {
    ClearGrid();
    if (itemWrap)
        itemWrap->Clear();
    currShowItemObjectList.clear();
    auto page = toggleIndexDic.find(selectTagKey);
    if (page == toggleIndexDic.end())
        return;
    auto list = m_itemDict.find(page->second);
    if (list == m_itemDict.end())
        return;
    // A copy of the page list. The cells read from it, and Proc_RemoveItem edits it and writes it
    // back to the page.
    currPageItemListTemp = list->second;
    if (currPageItemListTemp.empty())
        return;
    // Each rebuild moves the selection to the first stack in sorted order. The id has to be set
    // before the cells are filled, because OnInitializeItem compares each stack with it to draw
    // the selection frame.
    m_uiSelectItemID = currPageItemListTemp.front()->GetItemId();
    ResetItemInfo(currPageItemListTemp.front());
    Show(m_spItemInfoWin, true);
    const int count = static_cast<int>(currPageItemListTemp.size());
    CloneItemCells(this, m_T_ItemBtn.get(), m_gdItemList.get(), m_svItemList.get(), count, MaxCells,
                   currShowItemObjectList, [this](UI::ItemBtnView* cell) { ClickItemBtn(cell); });
    if (!itemWrap)
        return;
    itemWrap->ShowList(count, PerRow, [this](Engine::SceneObject* cell, int child, int row) {
        OnInitializeItem(cell, child, row);
    });
}

// Fills one cell for the row it currently stands in; the wrap calls it as cells are put to use.
void ItemBagView::OnInitializeItem(Engine::SceneObject* cell, int childIndex, int row) {
    // Rows may be counted downwards as negative numbers, hence the absolute value. If PerRow were
    // 4, child 5 in row -2 would show stack 2 * 4 + 5 % 4 = 9.
    const size_t index = static_cast<size_t>(std::abs(row) * PerRow + childIndex % PerRow);
    // The last row may be only partly filled, so positions past the end of the list are left
    // alone.
    if (index >= currPageItemListTemp.size() || !cell)
        return;
    auto* view = cell->GetComponent<UI::ItemBtnView>();
    if (!view)
        return;
    const Stack& item = currPageItemListTemp[index];
    const bool selected = item->GetItemId() == m_uiSelectItemID;
    // The same cell can show different stacks over time, so the reference follows whichever cell
    // holds the selected one now. The call below also passes false, which clears a frame left from
    // an earlier stack.
    if (selected)
        currSelectItem = view;
    view->SetSelected(selected);
    view->SetTempletValue(item, false);
}

void ItemBagView::ClickItemBtn(UI::ItemBtnView* cell) {
    if (!cell)
        return;
    // The cell knows only the item id; a stack that has gone since the cell was filled makes the
    // click do nothing.
    Stack item = Items() ? Items()->GetItemInfo(cell->m_uiItemCfgId) : nullptr;
    if (!item)
        return;
    m_uiSelectItemID = item->GetItemId();
    ResetItemInfo(item);
    // The old cell is cleared before the new one is set. The other way round, clicking the
    // selected cell again would leave it without its frame.
    if (UI::ItemBtnView* previous = currSelectItem.get())
        previous->SetSelected(false);
    currSelectItem = cell;
    cell->SetSelected(true);
    Show(m_spItemInfoWin, true);
    Notify(NEW_HAND_ITEM_HERO_SOUL_CLICK, std::make_shared<uint32_t>(cell->m_uiItemCfgId));
}

// Fills the detail panel from the stack and its config row, and decides by kind and row values
// which buttons show. It does not change the selection or make the panel visible; callers do that.
void ItemBagView::ResetItemInfo(const Stack& item) {
    if (!item || !item->data)
        return;
    const Model::ItemData& row = *item->data;
    const uint32_t count = item->m_uiCount, need = row.pointComItemVal;
    // The icon is created for the first item shown and reused for later ones.
    if (!resBigView && iconRoot)
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (resBigView) {
        resBigView->Scale(DetailIconPixels);
        resBigView->GameResData({Game::EGameResType::ITEM, row.itemId, count});
    }
    Label(m_lbItemName, UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(row.quality),
                                                       Language::GetLanguageById(row.nameUiWordsId)));
    Label(m_lbItemCount, Language::GetLanguageById(WordOwned, count));
    Label(m_lbItemDes, Language::GetLanguageById(row.desUiWordsId));
    Label(m_lbItemJoke, Language::GetLanguageById(row.jokeUiWordsId));
    const EItemType kind = row.itemType;
    const bool soulLike =
        kind == EItemType::HeroSoul || kind == EItemType::Chip || kind == EItemType::RecruitToken;
    const bool stuffLike = kind == EItemType::Intensify || kind == EItemType::Stuff ||
                           kind == EItemType::Stuff_equip || kind == EItemType::Scroll ||
                           kind == EItemType::Fashion;
    // Both groups get the "owned/need" text, such as "7/10". Only the soul-like kinds are coloured
    // below: 7 of 10 turns red, 10 of 10 black.
    if (m_lbChipCount && (soulLike || stuffLike))
        m_lbChipCount->text(std::to_string(count) + "/" + std::to_string(need));
    if (m_lbChipCount && soulLike)
        m_lbChipCount->color(count < need ? Engine::Color(1, 0, 0, 1) : Engine::Color(0, 0, 0, 1));
    Show(combineGroup, kind == EItemType::HeroSoul || kind == EItemType::Chip);
    if (restric) {
        // Only consumables are asked for a restriction; an empty text hides the line.
        const std::string text =
            kind == EItemType::Consumable ? Item::ItemUtil::GetItemRestric(row) : std::string();
        restric->SetActive(!text.empty());
        UI::UIUtil::SetText(restric.get(), text);
    }
    auto page = toggleIndexDic.find(selectTagKey);
    // Resolving is offered only for stuff-like kinds, and only while the AwkeItem page is open, so
    // the same kind shows no such button elsewhere.
    const bool awakePage = page != toggleIndexDic.end() && page->second == Game::EItemPageType::AwkeItem;
    Show(m_resolve, stuffLike && awakePage);
    Show(m_btnRealSell, row.sellGolds != 0);
    Label(m_lbPrice, std::to_string(row.sellGolds));
    // With a sell price the short gain button shares the space with the sell button; with a price
    // of 0 the long one takes its place. The two conditions exclude each other.
    Show(m_btnGain, row.sellGolds != 0);
    Show(m_btnGainLong, row.sellGolds == 0);
    Show(m_btnUse, false);
    Show(m_btnUseMulti, false);
    Show(m_btnSale, false);
    Show(m_btnCombine, row.canCombine != 0);
    if (m_lbChipItemNeedCnt)
        m_lbChipItemNeedCnt->gameObject()->SetActive(row.canCombine != 0);
    if (m_lbChipCount)
        m_lbChipCount->gameObject()->SetActive(row.canCombine != 0);
    // An item with a list of rewards to pick from gets the choice button; any other usable item
    // gets the normal one. Both are never shown together.
    const bool choice = row.multiResData && !row.multiResData->empty();
    Show(m_multiSecect, choice);
    Show(m_multiNormalSelect, row.canUse != 0 && !choice);
    // A stack of 25 reads as 10, one of 4 as 4.
    if (row.canUse != 0)
        Label(m_lbItemUseCount, Language::GetLanguageById(WordUseCount, std::min(count, UseMax)));
}

// Looks the stack up anew on each call, so handlers work with the present count and get null once
// the item has gone.
ItemBagView::Stack ItemBagView::Selected() const {
    return Items() ? Items()->GetItemInfo(m_uiSelectItemID) : nullptr;
}

// Common end of all use actions: sends the stack's item id with a count and a choice. It raises no
// mask, so callers that need one do so beforehand.
void ItemBagView::SeedUseItem(const Stack& item, uint32_t count, uint32_t choice) {
    if (!item)
        return;
    if (auto* c = Controller::ItemController::Instance())
        c->SendMsg_C2S_CombineItem(item->GetItemId(), Controller::ItemController::ECombineType::Use, count,
                                   choice);
}

void ItemBagView::SeedResolve(const Stack& item, uint32_t count) {
    if (item)
        if (auto* c = Controller::ItemController::Instance())
            c->SendMsg_C2S_CompoundItem(item->GetItemId(), count, 2);
}

void ItemBagView::ClickNomalUse() {
    Stack item = Selected();
    if (!item || item->m_uiCount == 0)
        return;
    // A single item is used at once behind the mask. From two up a dialog asks for the amount and
    // hands it to SeedUseItem.
    if (item->m_uiCount == 1) {
        UI::Alert::ShowMaskView();
        SeedUseItem(item, 1);
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<ItemMultiUseView>(ItemMultiUseView::PrefabPath) : nullptr)
        view->Init(
            item, [this](std::shared_ptr<Model::ItemInfo> i, uint32_t n) { SeedUseItem(i, n); }, false);
}

void ItemBagView::ClickMultiSelect() {
    Stack item = Selected();
    // The reward list is dereferenced below, so an item without one, or with an empty one, stops
    // here.
    if (!item || !item->data || !item->data->multiResData || item->data->multiResData->empty())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view =
        ui ? ui->Open<GetAward::View::GetSelectAwardView>("ui/get_award/get_select_award_view") : nullptr;
    if (view)
        view->Open([this](int32_t i, int32_t n) { SendSelectIndex(i, n); }, *item->data->multiResData, true,
                   static_cast<int32_t>(item->m_uiCount), item->GetItemId(), -1, 10032020, 10032021,
                   135100002);
}

// Called back by the choice dialog with the picked option and the amount.
void ItemBagView::SendSelectIndex(int32_t choice, int32_t count) {
    UI::Alert::ShowMaskView();
    Stack item = Selected();
    // The stack may have been used up while the dialog was open. The mask has to come down again,
    // or it would stay up with no request sent.
    if (!item) {
        UI::Alert::HideMaskView();
        return;
    }
    // The request counts options from 1: picking index 2 sends choice 3. A negative count becomes
    // 0 and does not wrap to a huge unsigned number.
    SeedUseItem(item, static_cast<uint32_t>(std::max(count, 0)), static_cast<uint32_t>(choice + 1));
}

// Follows the same path as ClickNomalUse, but ends in SeedResolve and passes true to the amount
// dialog where a use passes false.
void ItemBagView::ClickResolve() {
    Stack item = Selected();
    if (!item || item->m_uiCount == 0)
        return;
    if (item->m_uiCount == 1) {
        UI::Alert::ShowMaskView();
        SeedResolve(item, 1);
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<ItemMultiUseView>(ItemMultiUseView::PrefabPath) : nullptr)
        view->Init(
            item, [this](std::shared_ptr<Model::ItemInfo> i, uint32_t n) { SeedResolve(i, n); }, true);
}

void ItemBagView::ClickSell() {
    Stack item = Selected();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = item && ui ? ui->Open<SaleItemView>(SaleItemView::m_strPrefabPath) : nullptr)
        view->SetItemInfo(item);
}

void ItemBagView::ClickCombine() {
    Stack item = Selected();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The dialog opens only if the selected stack still exists, so it is not left without a
    // fragment.
    if (auto* view = item && ui ? ui->Open<CombineChipView>(CombineChipView::m_strPrefabPath) : nullptr) {
        view->m_ChipItemInfo = item;
        view->m_chipItemUid = m_uiSelectItemID;
        view->SetItemInfo(item, m_uiSelectItemID);
    }
}

void ItemBagView::ClickSale() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The one-argument check shows the function's own notice when it is not open.
    if (!game || !game->FunctionIsOpen(Game::FunctionType::Recycle))
        return;
    Stack item = Selected();
    if (!Item::ItemUtil::CanSaleStack(item.get(), WordSaleShort))
        return;
    // The whole stack goes in, as the recycle screen decomposes a soul stack whole.
    auto record = std::make_shared<Game::RecycleResData>(Item::ItemUtil::GetRecycleResData(*item));
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The recycle screen opens with just this one record in its list, under the type for heroes
    // and recruit tokens.
    if (auto* view =
            ui ? ui->Open<Recycle::View::RecycleView>(Recycle::View::RecycleView::PrefabPath) : nullptr)
        view->Open(Game::ERecycleType::HeroAndRecruitToken,
                   std::vector<Recycle::Model::RecycleProxy::Record>{record});
}

// Passes the rewards of a recycle on to the award display. It is hooked for the whole life of the
// bag, so it also covers a recycle started from ClickSale.
void ItemBagView::RecycleGetItem(Game::ERecycleType, const std::vector<Game::GameResData>& rewards) {
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
}

// Serves both halves of a press on a reward cell: pressing opens the tips and lets the cell fill
// them, releasing closes them.
void ItemBagView::ShowTipsHandler(Engine::SceneObject* cell, bool pressed) {
    if (!cell)
        return;
    if (!pressed) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(Tips::View::TipsView::m_strPrefabPath);
        return;
    }
    auto* tips = Tips::View::TipsView::Open();
    if (!tips)
        return;
    if (auto* reveal = cell->GetComponent<ItemTemplate>())
        reveal->SetTips(*tips, cell);
}

void ItemBagView::ClickGain() {
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, m_uiSelectItemID,
                                              Game::ResTipsType::Normal, std::nullopt);
}

void ItemBagView::ClickUse() {
    UI::Alert::ShowMaskView();
    Stack item = Selected();
    // The mask is already up at this point, so leaving without a request has to lower it.
    if (!item) {
        UI::Alert::HideMaskView();
        return;
    }
    SeedUseItem(item, 1);
}

void ItemBagView::ClickUseMulti() {
    UI::Alert::ShowMaskView();
    Stack item = Selected();
    if (!item) {
        UI::Alert::HideMaskView();
        return;
    }
    // A stack of 25 sends 10 and one of 4 sends 4, so the request never asks for more than is
    // owned.
    SeedUseItem(item, std::min(item->m_uiCount, UseMax));
}

// With a core object the closing animation plays first and RealClose follows by name; without one
// there is nothing to animate and the view closes at once.
void ItemBagView::ClickClose() {
    if (m_goCore)
        UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void ItemBagView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void ItemBagView::Proc_AddItem(const Model::ItemProxy::Records& records) {
    // All pages are rebuilt, because a new stack may belong to another tab and a larger count can
    // change the sort order.
    BuildLists();
    auto page = toggleIndexDic.find(selectTagKey);
    if (page != toggleIndexDic.end())
        if (auto list = m_itemDict.find(page->second); list != m_itemDict.end()) {
            currPageItemListTemp = list->second;
            // Only a page that fits in MaxCells is rebuilt at once. A longer one just gets its new
            // list, which cells read the next time OnInitializeItem fills them.
            if (currPageItemListTemp.size() <= static_cast<size_t>(MaxCells)) {
                // This moves the selection to the first stack, so the check on the selected id
                // below works with the new selection.
                CreatePageItemList();
                for (const auto& record : records) {
                    Stack owned = Items() ? Items()->GetItemInfo(record.templateid()) : nullptr;
                    if (!owned)
                        continue;
                    for (Engine::SceneObject* o : Cells())
                        if (auto* cell = o->GetComponent<UI::ItemBtnView>();
                            cell && cell->m_uiItemCfgId == owned->GetItemId())
                            cell->SetTempletValue(owned, false);
                    if (owned->GetItemId() == m_uiSelectItemID)
                        ResetItemInfo(owned);
                }
            }
        }
    ResetTip();
}

// Handles two cases per record: a stack that has gone completely, which changes the page, and one
// that only shrank, which changes numbers.
void ItemBagView::Proc_RemoveItem(const Model::ItemProxy::Records& records) {
    for (const auto& record : records) {
        Stack owned = Items() ? Items()->GetItemInfo(record.templateid()) : nullptr;
        if (!owned) {
            // Clearing the id keeps later button clicks from looking up the removed item. If other
            // stacks remain on the page, the rebuild below selects the first of them and shows the
            // panel again.
            if (record.templateid() == m_uiSelectItemID) {
                Show(m_spItemInfoWin, false);
                m_uiSelectItemID = 0;
            }
            auto it =
                std::find_if(currPageItemListTemp.begin(), currPageItemListTemp.end(),
                             [&](const Stack& s) { return s && s->GetItemId() == record.templateid(); });
            // The removed item may belong to another tab, in which case the open page has nothing
            // to erase.
            if (it != currPageItemListTemp.end())
                currPageItemListTemp.erase(it);
            // The page list keeps what the bag shows; the whole page follows the edited list.
            auto page = toggleIndexDic.find(selectTagKey);
            if (page != toggleIndexDic.end())
                m_itemDict[page->second] = currPageItemListTemp;
            // The last stack of the page has gone: the cells are cleared without a rebuild, since
            // there is nothing left to select.
            if (currPageItemListTemp.empty()) {
                if (itemWrap)
                    itemWrap->ClearChilds();
                currShowItemObjectList.clear();
            } else {
                CreatePageItemList();
            }
        } else if (owned->GetItemId() == m_uiSelectItemID) {
            if (UI::ItemBtnView* cell = currSelectItem.get())
                cell->SetTempletValue(owned, false);
            ResetItemInfo(owned);
        }
    }
    ResetTip();
}

// The event covers every base resource; only a change of level matters here.
void ItemBagView::Proc_PlayerLvUp(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Level)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->TriggerLevel(nullptr);
}

// --- the reward reveal

void ItemBagView::InstantiateObject(const std::vector<sReward>& rewards) {
    // Cells of an earlier reveal are destroyed before the map is emptied, as the map is how this
    // view reaches them.
    for (auto& [k, cell] : _dictClone)
        if (cell)
            Engine::SceneObject::Destroy(cell.get());
    _dictClone.clear();
    if (!m_hero_Template || !m_heroGrid)
        return;
    // The copies take their active state from the template, so it is switched on for the loop and
    // off again afterwards.
    m_hero_Template->SetActive(true);
    UI::TransformUtil::ClearChildren(m_heroGrid->gameObject(), true);
    for (size_t k = 0; k < rewards.size(); ++k) {
        const sReward& r = rewards[k];
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(m_hero_Template.get(), m_heroGrid->gameObject());
        copy->name(std::to_string(k));
        // A single reward is placed by hand at the template's spot, and the grid is switched off
        // so it does not move it. The copy sits under the grid, so the grid's offset has to be
        // cancelled: with the template at (0, 0) and the grid at (-200, 100), the copy gets (200,
        // -100). This holds for a grid to the left of and above its parent's origin.
        if (rewards.size() == 1) {
            m_heroGrid->enabled(false);
            const Engine::Vector3 t = m_hero_Template->localPosition(),
                                  g = m_heroGrid->gameObject()->localPosition();
            copy->localPosition({t.x + std::abs(g.x), t.y - std::abs(g.y), t.z});
        } else {
            m_heroGrid->enabled(true);
        }
        if (auto* button = copy->GetComponent<Engine::UIButton>()) {
            // Both closures share this reference, and ShowTipsHandler does nothing when it yields
            // null.
            Engine::Ref<Engine::SceneObject> held(copy);
            button->onPress.Add(this, [this, held] { ShowTipsHandler(held.get(), true); });
            button->onRelease.Add(this, [this, held] { ShowTipsHandler(held.get(), false); });
        }
        if (auto* cell = copy->GetComponent<ItemTemplate>()) {
            // The same number is the cell's key in _dictClone, so a hero show started for this
            // position can find its way back to the cell.
            cell->iIndex = static_cast<int32_t>(k);
            cell->id = r.id;
            cell->SetData(r.eReward, r.id, r.count, r.bNewHero);
        }
        _dictClone.emplace(static_cast<int32_t>(k), copy);
    }
    // The copies have to exist before the grid can arrange them; a lone reward has its position
    // already.
    if (rewards.size() > 1)
        m_heroGrid->Reposition();
    Show(m_hero_Template, false);
    // The close button stays away until ShowBtn, and the backgrounds until Finish, so the reveal
    // cannot be left by that button before it is through.
    Show(m_btnClose, false);
    for (auto& bg : m_itemBg) Show(bg, false);
    Show(m_heroPanel, true);
    if (goFxStartRecruit) {
        // A fresh copy is made for each reveal, leaving the original in the layout for the next
        // one.
        Engine::SceneObject* fx = Engine::SceneObject::Instantiate(goFxStartRecruit.get(), m_heroPanel.get());
        fx->SetActive(true);
        const std::string& sound = Game::GameData::GetGameData().soundUIgacha;
        if (!sound.empty())
            UI::SoundMgr::PlayEff(fx, sound);
    }
}

// Second step of the reveal, called by EffectItem once its delay is over: starts each cell's own
// animation and brings back the backgrounds that InstantiateObject hid.
void ItemBagView::Finish() {
    for (auto& [k, cell] : _dictClone)
        if (cell)
            if (auto* t = cell->GetComponent<ItemTemplate>())
                t->MyStart();
    for (auto& bg : m_itemBg) Show(bg, true);
}

// Gives null for a position without a cell, which includes the -1 that stands for no hero show.
ItemTemplate* ItemBagView::GetDictTemplate(int32_t position) const {
    auto it = _dictClone.find(position);
    if (it == _dictClone.end() || !it->second)
        return nullptr;
    return it->second->GetComponent<ItemTemplate>();
}

// Opens the hero show for one reward cell. It fills name, stars and texts, then starts the model's
// slide; the rest follows from tween ends: OnFinishModelMove, ShowModelDes, OnDesModelMove and
// OnTransformLabelModel.
void ItemBagView::ShowModelInterface(uint32_t heroId, int32_t position, bool isNew, Game::EGameResType kind,
                                     uint32_t rewardId, uint32_t rewardCount, bool) {
    // Kept so that CloseModelInterface can go back to the cell that opened the show.
    _iIndex = position;
    // While this collider is off, OnClickCloseHeroModelHandler ignores clicks; the last step of
    // the chain turns it on again.
    if (m_boxShowModelBg)
        m_boxShowModelBg->enabled(false);
    auto hero = std::make_shared<Hero::Model::HeroInfo>(heroId);
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    // Starts a new record of the show with no model, no clip and no tweens. Each step adds one for
    // the tween it starts, so a complete run counts 4: model, description, transform line and
    // close button.
    m_show = {heroId, {}, {}, 0};
    if (row)
        Label(m_labelModelName, row->NameWithColor());
    if (m_gridStar) {
        // Stars of the previous hero go first. A baseStar of 3 then makes three copies, each
        // switched on by hand because the template may be hidden, and the grid lines them up at
        // the end.
        UI::TransformUtil::ClearChildren(m_gridStar->gameObject(), true);
        if (m_spriteStar && row)
            for (uint32_t i = 0; i < row->baseStar; ++i) {
                Engine::SceneObject* star =
                    Engine::SceneObject::Instantiate(m_spriteStar.get(), m_gridStar->gameObject());
                star->SetActive(true);
            }
        Show(m_spriteStar, false);
        m_gridStar->Reposition();
    }
    if (row)
        Label(m_labelModelDes, Language::GetLanguageById(row->heroDescWordsId));
    Show(goFxRecruitHero, true);
    SoldierInstance* figure = nullptr;
    if (m_goModel) {
        // The figure is given the panel's sorting order, or 0 when the view has no panel.
        const auto* panel = gameObject()->GetComponent<Engine::UIPanel>();
        figure = Hero::View::HeroFigure::CreateShowModel(m_goModel.get(), panel ? panel->sortingOrder() : 0,
                                                         hero, ShowParticleScale);
        if (figure)
            m_show.model = figure->SoldierModelPath();
        m_goModel->localPosition(ModelStart);
        // One second of delay plus one of sliding ends at 2.0 s. ShowModelDes waits 0.5 s more,
        // then the description and the transform line take 0.1 s each, so the show can be closed
        // after about 2.7 s.
        if (auto* tween = Engine::TweenPosition::Begin(m_goModel.get(), 1.0f, ModelEnd)) {
            tween->from = ModelStart;
            tween->delay = 1.0f;
            tween->onFinished.Add(this, &ItemBagView::OnFinishModelMove);
            ++m_show.tweens;
        }
    }
    // A new hero has no exchange to report, so the line is blanked. Otherwise an item reward is
    // named here with its count and its quality colour.
    if (isNew) {
        Label(m_labelTransform, "");
    } else if (kind == Game::EGameResType::ITEM) {
        if (auto item = Model::ItemData::GetItemData(rewardId))
            Label(m_labelTransform,
                  Language::GetLanguageById(
                      WordTransform, rewardCount,
                      UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(item->quality),
                                                     Language::GetLanguageById(item->nameUiWordsId))));
    }
    if (m_goShowModel && !m_goShowModel->activeInHierarchy())
        m_goShowModel->SetActive(true);
    if (figure) {
        figure->PlayAni(WinClip);
        m_show.clip = WinClip;
        if (row && !row->soundShow.empty())
            UI::SoundMgr::PlayEff(figure->gameObject(), row->soundShow);
    }
    // These three start hidden and are brought in one after another by the steps that follow the
    // model's slide.
    Show(goDes, false);
    Show(goModelTrans, false);
    Show(goModelCloseBtn, false);
}

void ItemBagView::OnFinishModelMove() {
    // Stopping a run still waiting keeps two of them from starting the description twice.
    StopCoroutine("ShowModelDes");
    StartCoroutine(ShowModelDes(), "ShowModelDes");
}

Engine::Task ItemBagView::ShowModelDes() {
    co_await Engine::WaitSeconds(0.5f);
    // Without a description the chain must still go on, because its last step is what makes the
    // show closable.
    if (!goDes) {
        OnDesModelMove();
        co_return;
    }
    // Moved to its starting point before it is switched on, so it does not flash at its final
    // place.
    goDes->localPosition({100, 0, 0});
    auto* tween = Engine::TweenPosition::Begin(goDes.get(), EntranceStepSeconds, {0, 0, 0});
    goDes->SetActive(true);
    if (!tween) {
        OnDesModelMove();
        co_return;
    }
    tween->from = {100, 0, 0};
    tween->onFinished.Add(this, &ItemBagView::OnDesModelMove);
    ++m_show.tweens;
}

void ItemBagView::OnDesModelMove() {
    StopCoroutine("ShowModelDes");
    if (goModelTrans) {
        goModelTrans->SetActive(true);
        goModelTrans->localScale({0, 0, 0});
        // The finished tween continues the chain, hence the return. If the object or the tween is
        // missing, the code falls through to the next step directly.
        if (auto* tween = Engine::TweenScale::Begin(goModelTrans.get(), EntranceStepSeconds, {1, 1, 1})) {
            tween->from = {0, 0, 0};
            tween->onFinished.Add(this, &ItemBagView::OnTransformLabelModel);
            ++m_show.tweens;
            return;
        }
    }
    OnTransformLabelModel();
}

// Last step of the chain. The collider is switched on without waiting for the close button to
// finish growing, so a click can already end the show during those 0.1 s.
void ItemBagView::OnTransformLabelModel() {
    if (goModelCloseBtn) {
        goModelCloseBtn->SetActive(true);
        goModelCloseBtn->localScale({0, 0, 0});
        if (auto* tween = Engine::TweenScale::Begin(goModelCloseBtn.get(), EntranceStepSeconds, {1, 1, 1})) {
            tween->from = {0, 0, 0};
            ++m_show.tweens;
        }
    }
    // Only now may the show be closed.
    if (m_boxShowModelBg)
        m_boxShowModelBg->enabled(true);
}

void ItemBagView::OnClickCloseHeroModelHandler() {
    if (m_boxShowModelBg && !m_boxShowModelBg->enabled())
        return;
    // Tweens are removed at once so that none keeps running, or reports its end, after the show
    // has closed. The close button's may well be unfinished at this point.
    for (Engine::SceneObject* o : {m_goModel.get(), goDes.get()})
        if (o)
            if (auto* t = o->GetComponent<Engine::TweenPosition>())
                Engine::SceneObject::DestroyImmediate(t);
    for (Engine::SceneObject* o : {goModelTrans.get(), goModelCloseBtn.get()})
        if (o)
            if (auto* t = o->GetComponent<Engine::TweenScale>())
                Engine::SceneObject::DestroyImmediate(t);
    CloseModelInterface();
}

// Hides the show and lets the cell that opened it carry on through SetTweenEvent. The position is
// reset last because the cell lookup still needs it.
void ItemBagView::CloseModelInterface() {
    if (m_goShowModel && m_goShowModel->activeSelf())
        m_goShowModel->SetActive(false);
    if (ItemTemplate* cell = GetDictTemplate(_iIndex))
        cell->SetTweenEvent();
    // The figure was created under this object, so clearing the children removes it before the
    // next show adds its own.
    if (m_goModel)
        UI::TransformUtil::ClearChildren(m_goModel.get(), true);
    _iIndex = -1;
}

// Counterpart to InstantiateObject, which hides this button when a reveal begins.
void ItemBagView::ShowBtn() {
    Show(m_btnClose, true);
}

// Ends the reveal: destroys the reward cells and hides the given object, which is the hero panel
// when the message from Awake triggers it.
void ItemBagView::CloseCallHandler(Engine::SceneObject* object) {
    for (auto& [k, cell] : _dictClone)
        if (cell)
            Engine::SceneObject::Destroy(cell.get());
    _dictClone.clear();
    if (object)
        object->SetActive(false);
}

}  // namespace Zel::Item::View
