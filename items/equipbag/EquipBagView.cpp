/*
 * Drives a bag window that shows item stacks and unworn equipment pieces as cells of one grid.
 * Start builds the cells, subscribes to the item, equipment and recycle events and selects a tab;
 * OnDestroy unsubscribes. ShowTab moves cells between the grid and the scroll view's own object so
 * that the grid lays out the current tab, while ClickTag, ClickItemBtn and OpenEquipInfoView
 * decide what the detail windows show. Additions and removals update m_dictItemBtn, m_itemDict and
 * equipList and then run ShowTab again, so these three have to stay in step with the cells.
 */
#include "items/equipbag/EquipBagView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/SafeSort.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EItemType.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "items/itembag/CombineChipView.h"
#include "items/itembag/EquipBtnView.h"
#include "items/itembag/EquipInfoWinView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/model/ItemController.h"
#include "items/model/ItemData.h"
#include "items/model/ItemUtil.h"
#include "items/recycle/RecycleProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/tips/ResSystemTips.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Equip::View {

using Game::EItemType;
using GameBase::MDebug;
using GameBase::Language::Language;
using Item::Model::ItemProxy;
using Item::View::EquipBtnView;

namespace {
using UI::ViewParts::Show;
const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kBlack{0, 0, 0, 1};

void Word(const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}
// Without a hub the notification is dropped, so the view also works where nobody can listen.
void Notify(const char* name, Observers::NotificationBody body) {
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(name, std::move(body));
}
// A pointComItemVal of 0 marks an item that cannot be combined. Without that test each such stack
// would pass, since any count is at least 0. With a value of 50, a stack of 49 fails and one of 50
// passes.
bool CanCombineNow(const Item::Model::ItemInfo& item) {
    return item.data && item.data->pointComItemVal != 0 && item.m_uiCount >= item.data->pointComItemVal;
}
}  // namespace

// Puts combinable stacks first, then higher quality, then larger counts; a negative result places
// a before b. An item without data ranks as quality 0. So a combinable stack of low quality still
// comes before a better one that cannot be combined. Ties give 0 in both argument orders, which
// keeps the comparison consistent for sorting.
int EquipBagView::CompareItems(const Item::Model::ItemInfo& a, const Item::Model::ItemInfo& b) {
    const bool ca = CanCombineNow(a), cb = CanCombineNow(b);
    if (ca != cb)
        return ca ? -1 : 1;
    const auto qa = a.data ? static_cast<uint32_t>(a.data->quality) : 0;
    const auto qb = b.data ? static_cast<uint32_t>(b.data->quality) : 0;
    if (qa != qb)
        return qa > qb ? -1 : 1;
    if (a.m_uiCount != b.m_uiCount)
        return a.m_uiCount > b.m_uiCount ? -1 : 1;
    return 0;
}

// Collects the parts by their path in the prefab. A part may be absent, which is why the code
// below tests each handle before use; a renamed node therefore shows up as a missing part and not
// as a crash.
void EquipBagView::Bind() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    m_goCore = self->Find("core");
    // Tabs are numbered from tab0 without gaps, as the first missing number ends the loop. Both
    // lists get one entry per tab, even if it is null, so an index means the same tab in either.
    for (uint32_t i = 0;; ++i) {
        Engine::SceneObject* t = self->Find("core/tabs/tab" + std::to_string(i));
        if (!t)
            break;
        m_listToggle.emplace_back(t->GetComponent<Engine::UIToggle>());
        m_listTipIcon.emplace_back(t->Find("tip"));
    }
    m_lbTitle = parts.TryGet<Engine::UILabel>("core/m_lbTitle");
    m_svItemList = parts.TryGet<Engine::UIScrollView>("core/list");
    m_gdItemList = parts.TryGet<Engine::UIGrid>("core/list/grid");
    m_spSlideHelper = parts.TryGet<Engine::UISprite>("core/list/m_spSlideHelper");
    m_T_ItemBtn = self->Find("core/m_T_ItemBtn");
    templateObject = self->Find("core/template");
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
    m_lbChipCombine = parts.TryGet<Engine::UILabel>(d + "combineGroup/m_lbChipCombine");
    m_lbPrice = parts.TryGet<Engine::UILabel>(d + "m_btnSale/m_lbPrice");
    m_lbSaleSingle = parts.TryGet<Engine::UILabel>(d + "m_lbSaleSingle");
    m_lbSale = parts.TryGet<Engine::UILabel>(d + "m_btnSale/m_lbSale");
    m_lbGain = parts.TryGet<Engine::UILabel>(d + "m_btnGain/m_lbGain");
    m_lbUse = parts.TryGet<Engine::UILabel>(d + "m_btnUse/m_lbUse");
    m_lbGainLong = parts.TryGet<Engine::UILabel>(d + "m_btnGainLong/m_lbGainLong");
    m_lbHeroSoul = parts.TryGet<Engine::UILabel>(d + "m_lbHeroSoul");
    restric = parts.TryGet<Engine::UILabel>(d + "restric");
    for (auto [ref, name] :
         {std::pair{&m_btnGain, "m_btnGain"}, std::pair{&m_btnUse, "m_btnUse"},
          std::pair{&m_btnUseMulti, "m_btnUseMulti"}, std::pair{&m_btnGainLong, "m_btnGainLong"},
          std::pair{&m_btnSale, "m_btnSale"}, std::pair{&m_btnCombine, "m_btnCombine"}})
        *ref = self->Find(d + name);
    equipInofView = parts.TryGet<Item::View::EquipInfoWinView>("core/equipInofView");
}

void EquipBagView::Awake() {
    Bind();
    // Handlers are registered by name because some are reached by string: ClickClose hands
    // "RealClose" to the closing animation and CountDown cancels itself by name. Renaming such a
    // method means changing those strings as well.
    UI::ViewParts::RegisterHandlers<EquipBagView>(*this, {{"ClickCombine", &EquipBagView::ClickCombine},
                                                          {"ClickSale", &EquipBagView::ClickSale},
                                                          {"ClickGain", &EquipBagView::ClickGain},
                                                          {"ClickUse", &EquipBagView::ClickUse},
                                                          {"ClickUseMulti", &EquipBagView::ClickUseMulti},
                                                          {"ClickClose", &EquipBagView::ClickClose},
                                                          {"RealClose", &EquipBagView::RealClose},
                                                          {"CountDown", &EquipBagView::CountDown}});
}

void EquipBagView::Start() {
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    for (auto& toggle : m_listToggle)
        if (toggle) {
            toggle->group = group;
            // Hooked before Start switches on the default tab further down, so that this change
            // already reaches ClickTag.
            toggle->onChange.Add(this, &EquipBagView::ClickTag);
        }
    Show(templateObject, false);
    if (m_goCore)
        UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
    m_dictItemBtn.clear();
    _dictClone.clear();
    equipList.clear();
    for (auto [label, word] :
         std::initializer_list<std::pair<Engine::UILabel*, uint32_t>>{{m_lbChipItemNeedCnt.get(), 10140009},
                                                                      {m_lbChipCombine.get(), 10140010},
                                                                      {m_lbSaleSingle.get(), 10140011},
                                                                      {m_lbSale.get(), 10140033},
                                                                      {m_lbGain.get(), 10140013},
                                                                      {m_lbGainLong.get(), 10140013},
                                                                      {m_lbUse.get(), 10140031},
                                                                      {m_lbHeroSoul.get(), 10140032}})
        if (label)
            label->text(Language::GetLanguageById(word));
    Show(m_spItemInfoWin, false);
    Word(m_lbTitle, WordTitle);
    for (size_t i = 0; i < m_listToggle.size(); ++i)
        if (Engine::UIToggle* toggle = m_listToggle[i].get()) {
            if (auto* label = toggle->gameObject()->GetComponentInChildren<Engine::UILabel>())
                label->text(Language::GetLanguageById(WordTabFirst + static_cast<uint32_t>(i)));
            toggle->gameObject()->SetActive(false);
            // Tabs from SHOW_TAB on stay hidden, though their toggles keep their place in the list
            // and so do not shift the indices.
            toggle->gameObject()->SetActive(i < SHOW_TAB);
        }
    m_itemDict.clear();
    // The keys run from 1 to MAX_TAB, one above the toggle index: toggle 0 shows key 1. Since each
    // key exists from here on, an empty tab is found as an empty list and not as a missing one.
    for (uint32_t t = 1; t <= MAX_TAB; ++t) m_itemDict[t] = {};
    // Children already in the grid would take up places and be counted by ResizeHelper, so they go
    // before the first cell is made.
    if (m_gdItemList)
        UI::TransformUtil::ClearChildren(m_gdItemList->gameObject(), true);
    ResetPanel();
    uint32_t mask = 0;
    // Each sign becomes one bit of the filter: signs 1 and 3 give binary 1010. The & 31 keeps the
    // shift below the width of the 32-bit mask, beyond which it would be undefined.
    for (uint32_t sign : Game::GameData::GetGameData().bagEquipTypeArr) mask |= 1u << (sign & 31);
    if (ItemProxy* items = ItemProxy::Instance()) {
        std::vector<Stack> list = items->GetItemInfoListWithSorting(mask, false);
        // The order lasts beyond the grid: CreateItemBtn appends each id to its tab's list in this
        // sequence, so the front of a list is the best-ranked stack, and that is the one ClickTag
        // selects. Comparing with < 0 gives the strict order a sort needs.
        Engine::SafeSort(list, [](const Stack& a, const Stack& b) { return CompareItems(*a, *b) < 0; });
        for (const Stack& item : list) CreateItemBtn(item);
    }
    if (m_gdItemList)
        m_gdItemList->Reposition();
    if (m_svItemList)
        m_svItemList->ResetPosition();
    Show(m_T_ItemBtn, false);
    ResizeHelper();
    // A hero id of 0 marks a piece that no hero wears. Proc_AddEquip applies the same test, and
    // the two have to agree on which pieces get a cell.
    if (const auto* equips = Hero::Model::EquipNewProxy::instance)
        for (const Piece& piece : equips->EquipList())
            if (piece && piece->EquippedOnHeroId() == 0)
                CreateEquipBtn(piece);
    ResetTip();
    // Subscribed only after the first cells exist, so that no event is handled against half-filled
    // lists. Each Add in this block has its Remove in OnDestroy; a new subscription needs both.
    if (ItemProxy* items = ItemProxy::Instance()) {
        items->Event_AddItemHandler.Add(this, &EquipBagView::Proc_AddItem);
        items->Event_RemoveItemHandler.Add(this, &EquipBagView::Proc_RemoveItem);
    }
    if (auto* equips = Hero::Model::EquipNewProxy::instance) {
        equips->addEquipListHandle.Add(this, &EquipBagView::Proc_AddEquip);
        equips->removeEquipHandler.Add(this, &EquipBagView::Proc_RemoveEquip);
    }
    if (auto* recycle = Recycle::Model::RecycleProxy::Instance())
        recycle->updateRecycleGetItemHandler.Add(this, &EquipBagView::RecycleGetItem);
    // Tells OnDestroy that there are subscriptions to remove; a view destroyed before Start ran
    // has none.
    m_hooked = true;
    const auto index = static_cast<size_t>(std::max(_defaultSelectedIndex, 0));
    // Comes after the cells and the toggle hooks, because ClickTag needs both to fill the tab and
    // select its first entry. A negative default index was raised to 0 above; one past the last
    // tab selects nothing.
    if (index < m_listToggle.size() && m_listToggle[index])
        m_listToggle[index]->value(true);
    if (equipInofView)
        equipInofView->gameObject()->SetActive(false);
}

void EquipBagView::OnDestroy() {
    _dictClone.clear();
    m_dictItemBtn.clear();
    if (!m_hooked)
        return;
    // The proxies are fetched and tested again, as one that was there in Start may be gone when
    // the view is destroyed.
    if (ItemProxy* items = ItemProxy::Instance()) {
        items->Event_AddItemHandler.Remove(this, &EquipBagView::Proc_AddItem);
        items->Event_RemoveItemHandler.Remove(this, &EquipBagView::Proc_RemoveItem);
    }
    if (auto* equips = Hero::Model::EquipNewProxy::instance) {
        equips->addEquipListHandle.Remove(this, &EquipBagView::Proc_AddEquip);
        equips->removeEquipHandler.Remove(this, &EquipBagView::Proc_RemoveEquip);
    }
    if (auto* recycle = Recycle::Model::RecycleProxy::Instance())
        recycle->updateRecycleGetItemHandler.Remove(this, &EquipBagView::RecycleGetItem);
}

// Keeps an id at most once per tab: adding it again or removing an absent one changes nothing, so
// callers need not check first. Tabs outside 1 to MAX_TAB are ignored, which is where the 0 passed
// for an item without data ends up.
void EquipBagView::ManageListByItemType(uint32_t tab, uint32_t id, bool remove) {
    if (tab == 0 || tab > MAX_TAB)
        return;
    std::vector<uint32_t>& list = m_itemDict[tab];
    auto it = std::find(list.begin(), list.end(), id);
    if (remove && it != list.end())
        list.erase(it);
    else if (!remove && it == list.end())
        list.push_back(id);
}

// Clones a cell for a stack and enters it in m_dictItemBtn and in the id list of its tab. A
// missing stack, template or grid throws, so callers check the stack beforehand. The cell lands in
// the grid whatever tab is open; ShowTab sorts that out afterwards.
UI::ItemBtnView* EquipBagView::CreateItemBtn(const Stack& item) {
    if (!item || !m_T_ItemBtn || !m_gdItemList)
        throw std::runtime_error("Clone item btn failed: null item info.");
    // The template is switched on just for the cloning so that the copy comes out active, then off
    // again so that it does not appear as a cell itself.
    m_T_ItemBtn->SetActive(true);
    Engine::SceneObject* cell =
        Engine::SceneObject::Instantiate(m_T_ItemBtn.get(), m_gdItemList->gameObject());
    m_T_ItemBtn->SetActive(false);
    cell->localPosition({0, 0, 0});
    cell->localRotation(Engine::Quaternion::identity());
    cell->localScale({1, 1, 1});
    auto* button = cell->GetComponent<UI::ItemBtnView>();
    if (!button)
        return nullptr;
    button->SetTempletValue(item, true);
    if (auto* ui = cell->GetComponent<Engine::UIButton>()) {
        // The handler holds a handle and tests it on each click instead of keeping the raw
        // pointer, so a click after the button is gone does nothing.
        Engine::Ref<UI::ItemBtnView> ref(button);
        ui->onClick.Add(this, [this, ref] {
            if (UI::ItemBtnView* b = ref.get())
                ClickItemBtn(b);
        });
    }
    // There is one cell per item id, and a second clone would replace the entry while its
    // predecessor stayed in the scene. Proc_AddItem therefore looks here first and refreshes a
    // cell it finds.
    m_dictItemBtn[item->GetItemId()] = button;
    ManageListByItemType(item->data ? static_cast<uint32_t>(item->data->pageSign) : 0, item->GetItemId(),
                         false);
    return button;
}

// Clones a cell for one piece. Unlike CreateItemBtn it returns quietly when a part or the piece is
// missing. Cells go into equipList in creation order, and the first is the one ClickTag opens.
void EquipBagView::CreateEquipBtn(const Piece& piece) {
    if (!templateObject || !m_gdItemList || !piece)
        return;
    Engine::SceneObject* cell =
        Engine::SceneObject::Instantiate(templateObject.get(), m_gdItemList->gameObject());
    cell->SetActive(true);
    cell->localPosition({0, 0, 0});
    cell->localRotation(Engine::Quaternion::identity());
    cell->localScale({1, 1, 1});
    auto* button = cell->GetComponent<EquipBtnView>();
    if (!button)
        return;
    button->SetInfo(piece);
    if (auto* ui = cell->GetComponent<Engine::UIButton>()) {
        Engine::Ref<EquipBtnView> ref(button);
        ui->onClick.Add(this, [this, ref] {
            if (EquipBtnView* b = ref.get())
                OpenEquipInfoView(b);
        });
    }
    equipList.emplace_back(button);
}

void EquipBagView::ResizeHelper() {
    if (!m_spSlideHelper || !m_gdItemList)
        return;
    const size_t children = m_gdItemList->gameObject()->children().size();
    // Adding 4 before dividing by 5 rounds up to whole rows: 11 children give 15 / 5 = 3 rows, 10
    // give 2 and none give 0. Inactive children count too, so cells have to be moved before this
    // runs, and the 5 must match the grid's columns.
    const auto rows = static_cast<int>((children + 4) / 5);
    m_spSlideHelper->height(rows * static_cast<int>(m_gdItemList->cellHeight));
}

// All tips go dark first and then only the first tab's may come back, so a tip does not outlast
// the chips that caused it.
void EquipBagView::ResetTip() {
    for (auto& tip : m_listTipIcon) Show(tip, false);
    if (const ItemProxy* items = ItemProxy::Instance(); items && !m_listTipIcon.empty())
        Show(m_listTipIcon[0], items->HasChipCanCombineByPage(4));
}

// Puts the cells into a fixed starting state: item cells leave the grid and go inactive, equipment
// cells enter it and become active. ShowTab starts from here, so its result does not depend on the
// tab shown before.
void EquipBagView::ResetPanel() {
    Engine::SceneObject* hidden = m_svItemList ? m_svItemList->gameObject() : nullptr;
    Engine::SceneObject* grid = m_gdItemList ? m_gdItemList->gameObject() : nullptr;
    for (auto& [id, button] : m_dictItemBtn)
        if (UI::ItemBtnView* b = button.get()) {
            if (hidden)
                b->gameObject()->SetParent(hidden, false);
            b->gameObject()->SetActive(false);
        }
    for (auto& button : equipList)
        if (EquipBtnView* b = button.get()) {
            if (grid)
                b->gameObject()->SetParent(grid, false);
            b->gameObject()->SetActive(true);
        }
    ResizeHelper();
}

// The argument counts from 0 like the toggles, while m_itemDict and EQUIP_TAB_INDEX count from 1,
// hence the tab + 1 throughout. Each living cell is placed anew, shown or not, so this can be
// called again after any change to the lists.
void EquipBagView::ShowTab(uint32_t tab) {
    m_eCurShowType = tab;
    ResetPanel();
    Engine::SceneObject* hidden = m_svItemList ? m_svItemList->gameObject() : nullptr;
    Engine::SceneObject* grid = m_gdItemList ? m_gdItemList->gameObject() : nullptr;
    auto list = m_itemDict.find(tab + 1);
    // Changes the parent as well as the active flag: ResizeHelper counts the grid's children
    // whatever their state, so a hidden cell left there would make the scroll area too long.
    auto place = [](Engine::SceneObject* o, Engine::SceneObject* parent, bool shown) {
        if (parent)
            o->SetParent(parent, false);
        o->SetActive(shown);
    };
    if (tab + 1 != EQUIP_TAB_INDEX) {
        for (auto& button : equipList)
            if (EquipBtnView* b = button.get())
                place(b->gameObject(), hidden, false);
        for (auto& [id, button] : m_dictItemBtn) {
            UI::ItemBtnView* b = button.get();
            if (!b)
                continue;
            // Met only for a tab outside the keys that Start created; no item cell is shown then.
            if (list == m_itemDict.end()) {
                place(b->gameObject(), grid, false);
                continue;
            }
            const bool in = std::find(list->second.begin(), list->second.end(), id) != list->second.end();
            place(b->gameObject(), in ? grid : hidden, in);
        }
    } else {
        for (auto& [id, button] : m_dictItemBtn)
            if (UI::ItemBtnView* b = button.get())
                place(b->gameObject(), hidden, false);
        for (auto& button : equipList)
            if (EquipBtnView* b = button.get())
                place(b->gameObject(), grid, true);
    }
    // Layout waits until each cell has its final parent: the grid arranges its children, the
    // scroll view returns to its start, and the helper's height follows from the new child count.
    if (m_gdItemList)
        m_gdItemList->Reposition();
    if (m_svItemList)
        m_svItemList->ResetPosition();
    ResizeHelper();
    ResetTip();
}

void EquipBagView::ClickTag(Engine::UIToggle* toggle) {
    // A change can also come from the toggle being switched off; acting on it would show the tab
    // just left.
    if (!toggle || !toggle->value())
        return;
    // Both detail windows close first because the new tab may have nothing to select. The branches
    // below reopen the fitting one; on the equipment tab without pieces a null button keeps its
    // window closed.
    Show(m_spItemInfoWin, false);
    if (equipInofView)
        equipInofView->gameObject()->SetActive(false);
    uint32_t tab = 0;
    for (size_t i = 0; i < m_listToggle.size(); ++i)
        if (m_listToggle[i].get() == toggle)
            tab = static_cast<uint32_t>(i);
    ShowTab(tab);
    if (tab + 1 == EQUIP_TAB_INDEX) {
        OpenEquipInfoView(equipList.empty() ? nullptr : equipList.front().get());
    } else if (auto list = m_itemDict.find(tab + 1); list != m_itemDict.end() && !list->second.empty()) {
        auto button = m_dictItemBtn.find(list->second.front());
        if (button != m_dictItemBtn.end() && button->second)
            ClickItemBtn(button->second.get());
    }
    // The payload is the 0-based tab as a shared int32_t, whereas ClickItemBtn sends its item id
    // as a shared uint32_t. Receivers have to read the type that was sent, so changing either
    // affects them.
    Notify(NEW_HAND_ITEM_BAG_VIEW_CHANGE_TOGGLE, std::make_shared<int32_t>(static_cast<int32_t>(tab)));
}

void EquipBagView::ClickItemBtn(UI::ItemBtnView* button) {
    if (!button)
        return;
    const ItemProxy* items = ItemProxy::Instance();
    // Runs before SetSelected(true), since it takes the mark off the previously selected cell.
    // That may be this very cell, and in the reverse order a second click on it would leave it
    // unmarked.
    ResetItemInfo(items ? items->GetItemInfo(button->m_uiItemCfgId) : nullptr);
    button->SetSelected(true);
    Show(m_spItemInfoWin, true);
    Notify(NEW_HAND_ITEM_HERO_SOUL_CLICK, std::make_shared<uint32_t>(button->m_uiItemCfgId));
}

void EquipBagView::ResetItemInfo(const Stack& item) {
    // Without a stack or its data the window keeps its old content and the selection stays as it
    // was.
    if (!item || !item->data)
        return;
    if (auto previous = m_dictItemBtn.find(m_uiSelectItemID);
        previous != m_dictItemBtn.end() && previous->second)
        previous->second->SetSelected(false);
    m_uiSelectItemID = item->GetItemId();
    const Item::Model::ItemData& row = *item->data;
    // The icon is made once under iconRoot and reused for later items, which only change its
    // content.
    if (!resBigView && iconRoot)
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (UI::GameResBigView* icon = resBigView.get()) {
        icon->Scale(107);
        icon->GameResData({Game::EGameResType::ITEM, row.itemId, item->m_uiCount});
    }
    if (m_lbItemName) {
        m_lbItemName->text(Language::GetLanguageById(row.nameUiWordsId));
        m_lbItemName->color(UI::GameUtil::GetColorByQuality(row.quality));
    }
    if (m_lbItemCount)
        m_lbItemCount->text(Language::GetLanguageById(WordOwned, item->m_uiCount));
    if (m_lbItemDes)
        m_lbItemDes->text(Language::GetLanguageById(row.desUiWordsId));
    if (m_lbItemJoke)
        m_lbItemJoke->text(Language::GetLanguageById(row.jokeUiWordsId));
    const std::string count = std::to_string(item->m_uiCount) + "/" + std::to_string(row.pointComItemVal);
    Engine::SceneObject* combineGroup = m_lbChipCombine ? m_lbChipCombine->gameObject()->parent() : nullptr;
    const auto type = static_cast<uint32_t>(row.itemType);
    bool combine = false, restricted = false;
    // These types show the count against pointComItemVal: with 50 needed, a stack of 30 reads
    // "30/50" in red and one of 50 reads "50/50" in black. Recruit tokens get the same text but
    // not the combine group.
    if (row.itemType == EItemType::HeroSoul || row.itemType == EItemType::Chip ||
        row.itemType == EItemType::RecruitToken) {
        if (m_lbChipCount) {
            m_lbChipCount->text(count);
            m_lbChipCount->color(item->m_uiCount < row.pointComItemVal ? kRed : kBlack);
        }
        combine = row.itemType != EItemType::RecruitToken;
    } else if (row.itemType == EItemType::Consumable) {
        restricted = true;
        if (restric)
            restric->text(Item::ItemUtil::GetItemRestric(row));
    } else if (type >= 1 && type <= 10 && row.itemType != EItemType::Equip) {
        if (m_lbChipCount)
            m_lbChipCount->text(count);
    }
    if (combineGroup)
        combineGroup->SetActive(combine);
    if (restric)
        restric->gameObject()->SetActive(restricted);
    if (m_lbPrice)
        m_lbPrice->text(std::to_string(row.sellGolds));
    // The buttons follow the item's own rules. Both use buttons appear together, the short gain
    // button comes with the sale button, and the long gain button takes their place when the item
    // cannot be reclaimed.
    Show(m_btnUse, row.CanUse());
    Show(m_btnUseMulti, row.CanUse());
    Show(m_btnGain, row.CanReclaim());
    Show(m_btnSale, row.CanReclaim());
    Show(m_btnGainLong, !row.CanReclaim());
    Show(m_btnCombine, row.CanCombine());
    if (m_lbChipItemNeedCnt)
        m_lbChipItemNeedCnt->gameObject()->SetActive(row.CanCombine());
    if (m_lbChipCount)
        m_lbChipCount->gameObject()->SetActive(row.CanCombine());
    // Capped by MultiUseMax just as in ClickUseMulti, so the number shown is the number sent;
    // change both together.
    if (row.CanUse() && m_lbItemUseCount)
        m_lbItemUseCount->text(
            Language::GetLanguageById(WordUseCount, std::min(item->m_uiCount, MultiUseMax)));
}

void EquipBagView::OpenEquipInfoView(EquipBtnView* button) {
    Item::View::EquipInfoWinView* window = equipInofView.get();
    if (window && !window->gameObject()->activeSelf() && button)
        window->gameObject()->SetActive(true);
    // The old mark is taken off first, so clicking the marked piece again leaves it marked.
    // m_uiSelectEquipNewID changes only at the end of the method, so here it still names the
    // previous piece. The marks are found by guid, which also works if that piece's cell no longer
    // exists.
    for (auto& b : equipList)
        if (b && b->equip && b->equip->Guid() == m_uiSelectEquipNewID)
            b->SetSelected(false);
    if (!button) {
        if (window)
            window->gameObject()->SetActive(false);
        return;
    }
    button->SetSelected(true);
    if (window)
        window->SetEquip(button->equip);
    m_uiSelectEquipNewID = button->equip ? button->equip->Guid() : 0;
}

// Looks the stack up by id on each call instead of keeping it from the click, so a count that
// changed in between is seen. The result can be null, and callers have to allow for that.
EquipBagView::Stack EquipBagView::Selected() const {
    const ItemProxy* items = ItemProxy::Instance();
    return items ? items->GetItemInfo(m_uiSelectItemID) : nullptr;
}

void EquipBagView::ClickCombine() {
    Stack item = Selected();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The stack is tested before Open is called, so no combine window appears without an item to
    // fill it.
    if (auto* view = item && ui
                         ? ui->Open<Item::View::CombineChipView>(Item::View::CombineChipView::m_strPrefabPath)
                         : nullptr)
        view->SetItemInfo(item, m_uiSelectItemID);
}

void EquipBagView::ClickSale() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::Recycle))
        return;
    Stack item = Selected();
    if (!Item::ItemUtil::CanSaleStack(item.get(), WordShort))
        return;
    // The sale entry goes no further: past the recycle and count checks nothing is sent.
    MDebug::Log("equipment bag: sale of item " + std::to_string(item->GetItemId()) +
                " prepared, nothing sent");
}

void EquipBagView::ClickGain() {
    ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, m_uiSelectItemID,
                                              Game::ResTipsType::Normal, std::nullopt);
}

void EquipBagView::Use(uint32_t count) {
    // The mask goes up before anything is sent, to hold back further input while the request is
    // under way. If the stack or the controller is missing, nothing is sent and no reply would
    // lift the mask, so it is taken down right here.
    UI::Alert::ShowMaskView();
    Stack item = Selected();
    auto* controller = Item::Controller::ItemController::Instance();
    if (!item || !controller) {
        UI::Alert::HideMaskView();
        return;
    }
    controller->SendMsg_C2S_CombineItem(item->GetItemId(),
                                        Item::Controller::ItemController::ECombineType::Use, count, 0);
}

void EquipBagView::ClickUse() {
    Use(1);
}

void EquipBagView::ClickUseMulti() {
    Stack item = Selected();
    // Sends the whole stack up to MultiUseMax. The 1 for a missing stack has no effect, because
    // Use looks the stack up again and sends nothing without it.
    Use(item ? std::min(item->m_uiCount, MultiUseMax) : 1);
}

void EquipBagView::CountDown() {
    // Cancelled first, so that no further timed call follows the one that gives the buttons back.
    CancelInvoke("CountDown");
    for (auto* button : {m_btnUse.get(), m_btnUseMulti.get()})
        if (auto* b = button ? button->GetComponent<Engine::UIButton>() : nullptr) {
            b->isEnabled(true);
            b->pressScale = true;
        }
}

// Handles new stacks and changed ones alike. A record only names the item; the stack itself is
// read from the proxy, so several records for one id just refresh the same cell. An item the proxy
// does not know, or a new one without data, gets no cell.
void EquipBagView::Proc_AddItem(const ItemProxy::Records& records) {
    const ItemProxy* items = ItemProxy::Instance();
    for (const auto& record : records) {
        Stack item = items ? items->GetItemInfo(record.templateid()) : nullptr;
        if (!item)
            continue;
        auto button = m_dictItemBtn.find(record.templateid());
        if (button != m_dictItemBtn.end() && button->second)
            button->second->SetTempletValue(item, true);
        else if (item->data)
            CreateItemBtn(item);
        if (record.templateid() == m_uiSelectItemID)
            ResetItemInfo(item);
    }
    // Run once after all records, as new cells start out visible in the grid even if they belong
    // to another tab.
    ShowTab(m_eCurShowType);
}

void EquipBagView::Proc_RemoveItem(const ItemProxy::Records& records) {
    const ItemProxy* items = ItemProxy::Instance();
    for (const auto& record : records) {
        const uint32_t id = record.templateid();
        Stack item = items ? items->GetItemInfo(id) : nullptr;
        auto button = m_dictItemBtn.find(id);
        // A stack the proxy still has was only reduced, so its cell is refreshed and kept. Cell
        // and id go only when the lookup fails, which relies on the proxy being up to date before
        // it raises this event.
        if (item) {
            if (button != m_dictItemBtn.end() && button->second)
                button->second->SetTempletValue(item, true);
            if (id == m_uiSelectItemID)
                ResetItemInfo(item);
            continue;
        }
        if (button != m_dictItemBtn.end()) {
            // The object is destroyed before its entry is erased, because the entry is how the
            // object is reached here.
            if (UI::ItemBtnView* b = button->second.get())
                Engine::SceneObject::Destroy(b->gameObject());
            m_dictItemBtn.erase(button);
        }
        // The id is taken out of all tab lists, since without the stack its page can no longer be
        // read. Lists that lack it are left unchanged.
        for (uint32_t t = 1; t <= MAX_TAB; ++t) ManageListByItemType(t, id, true);
        if (id == m_uiSelectItemID) {
            Show(m_spItemInfoWin, false);
            // Forgetting the id keeps a later record for the same item from filling the hidden
            // window and treating it as selected.
            m_uiSelectItemID = 0;
        }
    }
    ShowTab(m_eCurShowType);
}

// Pieces that arrive already worn get no cell. ShowTab then hides the new cells again if another
// tab is open.
void EquipBagView::Proc_AddEquip(std::vector<Piece> pieces) {
    for (const Piece& piece : pieces)
        if (piece && piece->EquippedOnHeroId() == 0)
            CreateEquipBtn(piece);
    ShowTab(m_eCurShowType);
}

void EquipBagView::Proc_RemoveEquip(uint64_t guid, Piece) {
    auto it = std::find_if(equipList.begin(), equipList.end(),
                           [guid](const auto& b) { return b && b->equip && b->equip->Guid() == guid; });
    // A piece without a cell, such as a worn one, ends here, so its removal neither rebuilds the
    // tab nor resets the scroll position.
    if (it == equipList.end())
        return;
    if (EquipBtnView* b = it->get())
        Engine::SceneObject::Destroy(b->gameObject());
    equipList.erase(it);
    ShowTab(m_eCurShowType);
    if (equipInofView)
        equipInofView->gameObject()->SetActive(false);
}

void EquipBagView::RecycleGetItem(Game::ERecycleType, const std::vector<Game::GameResData>& rewards) {
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(rewards);
}

void EquipBagView::InstantiateObject(const std::vector<Game::GameResData>&) {
    for (auto& [index, clone] : _dictClone)
        if (clone)
            Engine::SceneObject::Destroy(clone.get());
    _dictClone.clear();
}

// Gives null for an unknown index, for a clone that is gone and for one without an ItemTemplate,
// so a single test covers all three.
Item::View::ItemTemplate* EquipBagView::GetDictTemplate(int index) const {
    auto it = _dictClone.find(index);
    return it != _dictClone.end() && it->second ? it->second->GetComponent<Item::View::ItemTemplate>()
                                                : nullptr;
}

void EquipBagView::Finish() {
    for (auto& [index, clone] : _dictClone)
        if (auto* t = clone ? clone->GetComponent<Item::View::ItemTemplate>() : nullptr)
            t->MyStart();
}

void EquipBagView::CloseCallHandler(Engine::SceneObject* object) {
    InstantiateObject({});
    if (object)
        object->SetActive(false);
}

// Reads the grid and not m_dictItemBtn, so the ids come in the grid's child order and for the
// current tab only. Cells waiting for destruction can still be children and are left out.
std::vector<uint32_t> EquipBagView::ShownItems() const {
    std::vector<uint32_t> out;
    if (m_gdItemList)
        for (const auto& child : m_gdItemList->gameObject()->children())
            if (auto* b = child->GetComponent<UI::ItemBtnView>();
                b && child->activeSelf() && !child->destroying())
                out.push_back(b->m_uiItemCfgId);
    return out;
}

// The counterpart of ShownItems for equipment: both kinds of cell share the grid, and the
// component on a cell tells them apart. A cell without a piece has no guid to report and is
// skipped.
std::vector<uint64_t> EquipBagView::ShownPieces() const {
    std::vector<uint64_t> out;
    if (m_gdItemList)
        for (const auto& child : m_gdItemList->gameObject()->children())
            if (auto* b = child->GetComponent<EquipBtnView>();
                b && b->equip && child->activeSelf() && !child->destroying())
                out.push_back(b->equip->Guid());
    return out;
}

void EquipBagView::RegisterWindow(Game::GameProxy& game) {
    // The function's value is ignored here, unlike in ComposeController, so the view opens on its
    // own default tab.
    game.RegisterFunctionWindow(Game::FunctionType::Equip_Bag, [](uint64_t) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open<EquipBagView>(m_strPrefabPath);
    });
}

void EquipBagView::RemoveWindow(Game::GameProxy& game) {
    game.RemoveFunctionWindow(Game::FunctionType::Equip_Bag);
}

void EquipBagView::ClickClose() {
    // With a core object the closing animation plays first and is given this object and the name
    // "RealClose" to finish with. Without one there is nothing to animate, so the view closes at
    // once.
    if (!m_goCore) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void EquipBagView::RealClose() {
    // Closes the path only while UIMgr still has this very object under it, so a late call from
    // the animation cannot close another view opened there in the meantime.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(m_strPrefabPath) == gameObject())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Equip::View
