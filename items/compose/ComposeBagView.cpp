/*
 * Runs the compose screen: recipes are grouped by tab, shown as a grid of cells, and the selected
 * one is detailed and composed through a count picker. Awake binds the scene parts and hooks the
 * controller; Start groups the recipes and switches on the default tab, whose handler ClickTag
 * leads to CreatePage. CreatePage reads m_composeDict, so GroupRecipes has to come first.
 * m_uiSelectComposeID ties the highlighted cell, the detail and the compose button together. When
 * the controller raises its refresh delegate, RefreshView regroups the recipes and rebuilds the
 * page.
 */
#include "items/compose/ComposeBagView.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include "engine/SafeSort.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "items/compose/ComposeController.h"
#include "items/compose/ComposeCostResView.h"
#include "items/compose/ComposeData.h"
#include "items/compose/ComposeUtil.h"
#include "items/itembag/ItemCellList.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/itembag/ItemWrap.h"
#include "items/model/ItemData.h"
#include "items/tips/TipsView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Compose::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ComposeData;
using UI::GameResUtil;

namespace {
using UI::ViewParts::Show;
const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kBlack{0, 0, 0, 1};

}  // namespace

void ComposeBagView::Bind() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    m_goCore = self->Find("core");
    // Each tab gets an entry in both lists even if its node is missing, so a list index keeps
    // matching the tab number.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* t = self->Find("core/tabs/tab" + std::to_string(i));
        m_listToggle.emplace_back(t ? t->GetComponent<Engine::UIToggle>() : nullptr);
        m_listTipIcon.emplace_back(
            t ? parts.TryGet<Engine::UISprite>("core/tabs/tab" + std::to_string(i) + "/tip") : nullptr);
    }
    m_svItemList = parts.TryGet<Engine::UIScrollView>("core/list");
    m_gdItemList = parts.TryGet<Engine::UIGrid>("core/list/grid");
    itemWrap = parts.TryGet<Item::View::ItemWrap>("core/list/grid");
    m_T_ItemBtn = parts.TryGet<UI::ItemBtnView>("core/m_T_ItemBtn");
    titleLabelT1 = self->Find("core/titleLabelT1");
    titleLabelT2 = self->Find("core/titleLabelT2");
    m_heroPanel = parts.TryGet<Engine::UIPanel>("m_heroPanel");
    m_hero_Template = self->Find("m_heroPanel/m_hero_Template");
    const std::string d = "core/m_spItemInfoWin/";
    m_spItemInfoWin = parts.TryGet<Engine::UISprite>("core/m_spItemInfoWin");
    iconRoot = self->Find(d + "iconRoot");
    m_lbItemName = parts.TryGet<Engine::UILabel>(d + "m_lbItemName");
    m_lbItemCount = parts.TryGet<Engine::UILabel>(d + "m_lbItemCount");
    m_lbNeedGold = parts.TryGet<Engine::UILabel>(d + "m_lbNeedGold");
    m_lbNeedGoldCount = parts.TryGet<Engine::UILabel>(d + "m_lbNeedGoldCount");
    m_lbItemCompose = parts.TryGet<Engine::UILabel>(d + "btnCompose/Label");
    // The number of cost rows comes from the layout: cost0 to cost2 without a cost3 gives three
    // rows. A gap in the numbering ends the scan.
    for (int i = 0;; ++i) {
        Engine::SceneObject* row = self->Find(d + "costs/cost" + std::to_string(i));
        if (!row)
            break;
        costObj.emplace_back(row->GetComponent<ComposeCostResView>());
    }
}

void ComposeBagView::Awake() {
    Bind();
    RegisterMessage("ClickCompose", [this](const Engine::MessageArg&) { ClickCompose(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    // The hero-show panel's reward cell holds its tips while pressed; the panel's close control clears it.
    RegisterMessage("ShowTipsHandler", [this](const Engine::MessageArg& arg) {
        // A non-zero int means pressed; a missing argument or one of another type counts as
        // released.
        const int* shown = std::get_if<int>(&arg);
        ShowTipsHandler(m_hero_Template.get(), shown && *shown != 0);
    });
    RegisterMessage("CloseCallHandler", [this](const Engine::MessageArg&) {
        CloseCallHandler(m_heroPanel ? m_heroPanel->gameObject() : nullptr);
    });
    if (auto* controller = Controller::ComposeController::Instance()) {
        controller->refreshComposeViewDelegate.Add(this, &ComposeBagView::RefreshView);
        // Remembered so that OnDestroy removes the subscription only if one was made.
        m_hooked = true;
    } else {
        MDebug::LogError("compose view without the compose controller");
    }
}

void ComposeBagView::OnDestroy() {
    _dictClone.clear();
    // Without this removal the controller's delegate would still refer to a view that is gone.
    if (m_hooked)
        if (auto* controller = Controller::ComposeController::Instance())
            controller->refreshComposeViewDelegate.Remove(this, &ComposeBagView::RefreshView);
}

void ComposeBagView::Start() {
    for (auto* t : {titleLabelT1.get(), titleLabelT2.get()})
        if (t)
            UI::UIUtil::SetText(t, Language::GetLanguageById(WordTitle));
    // These are the cell template and the hero panel with its template, which must not show in
    // their raw state.
    Show(m_T_ItemBtn, false);
    Show(m_heroPanel, false);
    Show(m_hero_Template, false);
    if (m_goCore)
        UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
    _dictClone.clear();
    ShowInfoWin(false);
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    for (size_t i = 0; i < m_listToggle.size(); ++i) {
        Engine::UIToggle* toggle = m_listToggle[i].get();
        if (!toggle)
            continue;
        // One shared group for the three tabs makes them exclude one another.
        toggle->group = group;
        // Toggled off and on after the group is set but before ClickTag is attached, so a change
        // raised by this step builds no page.
        toggle->gameObject()->SetActive(false);
        toggle->gameObject()->SetActive(true);
        toggle->onChange.Add(this, &ComposeBagView::ClickTag);
        if (auto* label = toggle->gameObject()->GetComponentInChildren<Engine::UILabel>())
            label->text(Language::GetLanguageById(WordTabs[i]));
    }
    GroupRecipes();
    ResetListWindow();
    // A negative index falls back to tab 0, so -1 opens the first tab. An index past the last tab
    // just logs a warning and leaves the page unbuilt.
    const auto index = static_cast<size_t>(std::max(_defaultSelectedIndex, 0));
    if (index < m_listToggle.size() && m_listToggle[index])
        m_listToggle[index]->value(true);
    else
        MDebug::LogWarning("compose view: no tab " + std::to_string(_defaultSelectedIndex));
    ResetTips();
}

// Orders by composeID, highest first, then by the larger target amount, a recipe without a target
// counting as 0. IDs 12 and 7 give -1, so 12 comes first; equal IDs with amounts 5 and 10 give 1,
// so the second comes first.
int ComposeBagView::SortItem(const ComposeData& a, const ComposeData& b) {
    if (a.composeID != b.composeID)
        return a.composeID > b.composeID ? -1 : 1;
    const uint32_t ca = a.targetGameRes ? a.targetGameRes->count : 0;
    const uint32_t cb = b.targetGameRes ? b.targetGameRes->count : 0;
    if (ca != cb)
        return ca > cb ? -1 : 1;
    return 0;
}

// Starts from nothing each time, because whether a recipe is shown can change between calls. A tab
// with no visible recipe gets no key, so readers must use find and expect a miss.
void ComposeBagView::GroupRecipes() {
    m_composeDict.clear();
    for (const auto& [id, row] : ComposeData::GetComposeDataDic())
        if (ComposeUtil::CheckIsShowCompose(row.get()))
            m_composeDict[static_cast<EComposeType>(row->tabInt)].push_back(row);
    for (auto& [type, list] : m_composeDict)
        Engine::SafeSort(list, [](const Row& a, const Row& b) { return SortItem(*a, *b) < 0; });
}

// Lights a tab's icon when at least one of its listed recipes passes CheckComposeItemRestric. It
// reads the grouped recipes, so it has to follow GroupRecipes.
void ComposeBagView::ResetTips() {
    for (auto& tip : m_listTipIcon) Show(tip, false);
    for (EComposeType type : {EComposeType::Hero, EComposeType::Equip, EComposeType::Stuff}) {
        auto it = m_composeDict.find(type);
        if (it == m_composeDict.end())
            continue;
        // Types count from 1 and icons from 0, so the type with value 1 owns icon 0. ClickTag
        // makes the opposite step.
        const size_t index = static_cast<size_t>(type) - 1;
        const bool any = std::any_of(it->second.begin(), it->second.end(), [](const Row& r) {
            return ComposeUtil::CheckComposeItemRestric(r.get());
        });
        if (any && index < m_listTipIcon.size())
            Show(m_listTipIcon[index], true);
    }
}

void ComposeBagView::ResetListWindow() {
    if (m_lbItemCompose)
        m_lbItemCompose->text(Language::GetLanguageById(WordCompose));
    if (m_gdItemList)
        UI::TransformUtil::ClearChildren(m_gdItemList->gameObject(), true);
    // The template stays hidden; CreatePage clones the visible cells from it.
    Show(m_T_ItemBtn, false);
}

void ComposeBagView::ShowInfoWin(bool show) {
    Show(m_spItemInfoWin, show);
}

bool ComposeBagView::DetailShown() const {
    return m_spItemInfoWin && m_spItemInfoWin->gameObject()->activeSelf();
}

std::vector<Engine::SceneObject*> ComposeBagView::Cells() const {
    std::vector<Engine::SceneObject*> out;
    // Cells that are gone or about to be destroyed are left out, so callers get pointers that are
    // usable at this moment.
    for (const auto& c : currShowItemObjectList)
        if (Engine::SceneObject* o = c.get(); o && !o->destroying())
            out.push_back(o);
    return out;
}

void ComposeBagView::ClickTag(Engine::UIToggle* toggle) {
    // A tab reporting that it went off is ignored, so a switch between tabs builds the page once,
    // for the tab that went on.
    if (!toggle || !toggle->value())
        return;
    // Start makes the first selection itself, so that one is silent and the sound begins with the
    // next.
    if (_hasChosenDefaultTab)
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    else
        _hasChosenDefaultTab = true;
    ShowInfoWin(false);
    for (size_t i = 0; i < m_listToggle.size(); ++i)
        if (m_listToggle[i].get() == toggle)
            selectTagKey = static_cast<int32_t>(i) + 1;
    if (itemWrap)
        itemWrap->Clear();
    CreatePage();
}

void ComposeBagView::CreatePage() {
    if (m_gdItemList)
        UI::TransformUtil::ClearChildren(m_gdItemList->gameObject(), true);
    if (itemWrap)
        itemWrap->Clear();
    // The old cells have just been cleared away, so the references to them and to the selected one
    // must go as well.
    currShowItemObjectList.clear();
    currSelectItem = nullptr;
    auto it = m_composeDict.find(static_cast<EComposeType>(selectTagKey));
    // The page works on its own copy, so regrouping m_composeDict does not shift the rows under
    // cells already on show.
    currPageItemListTemp = it == m_composeDict.end() ? std::vector<Row>{} : it->second;
    if (currPageItemListTemp.empty())
        return;
    const Row& first = currPageItemListTemp.front();
    // Set before the cells are filled, because OnInitializeItem compares against it to highlight
    // the first cell. Each rebuild, a refresh included, therefore returns the selection to the
    // first recipe.
    m_uiSelectComposeID = first->composeID;
    ShowDetail(*first);
    ShowInfoWin(true);
    const int count = static_cast<int>(currPageItemListTemp.size());
    // The cells have to exist before ShowList runs, since that call has them filled through
    // OnInitializeItem.
    Item::View::CloneItemCells(this, m_T_ItemBtn ? m_T_ItemBtn->gameObject() : nullptr, m_gdItemList.get(),
                               m_svItemList.get(), count, MaxCells, currShowItemObjectList,
                               [this](UI::ItemBtnView* cell) { ClickItemBtn(cell); });
    if (!itemWrap)
        return;
    itemWrap->ShowList(count, PerRow, [this](Engine::SceneObject* cell, int child, int row) {
        OnInitializeItem(cell, child, row);
    });
}

void ComposeBagView::OnInitializeItem(Engine::SceneObject* cell, int childIndex, int row) {
    // Rows may arrive negative, hence the abs, and the child index counts only by its column. Were
    // PerRow 4, child 6 in row -2 would give 2 * 4 + 2 = 10.
    const size_t index = static_cast<size_t>(std::abs(row) * PerRow + childIndex % PerRow);
    // Cells beyond the last recipe are left untouched.
    if (index >= currPageItemListTemp.size() || !cell)
        return;
    auto* view = cell->GetComponent<UI::ItemBtnView>();
    const Row& recipe = currPageItemListTemp[index];
    if (!view || !recipe->targetGameRes)
        return;
    const bool selected = recipe->composeID == m_uiSelectComposeID;
    // Kept so that ClickItemBtn can take the highlight off this cell when another is chosen.
    if (selected)
        currSelectItem = view;
    // Set for both outcomes, because a cell that is filled again may still carry the highlight of
    // its former recipe.
    view->SetSelected(selected);
    view->SetComposeTempletValue(recipe, false);
}

void ComposeBagView::ClickItemBtn(UI::ItemBtnView* cell) {
    if (!cell)
        return;
    // The cell's m_uiItemCfgId is used as a compose ID here, and a cell without a matching recipe
    // is ignored.
    Row row = ComposeData::GetComposeData(cell->m_uiItemCfgId);
    if (!row)
        return;
    m_uiSelectComposeID = row->composeID;
    ShowDetail(*row);
    // The old highlight goes off before the new one goes on. In the other order, a tap on the cell
    // already selected would leave it dark.
    if (UI::ItemBtnView* previous = currSelectItem.get())
        previous->SetSelected(false);
    currSelectItem = cell;
    cell->SetSelected(true);
    if (!DetailShown())
        ShowInfoWin(true);
}

// Fills the detail window but does not show it; the callers do that. A recipe without a target
// changes nothing.
void ComposeBagView::ShowDetail(const ComposeData& row) {
    if (!row.targetGameRes)
        return;
    const Game::GameResData& target = *row.targetGameRes;
    if (iconRoot) {
        resBigView = GameResUtil::GetBaseResBigView(iconRoot.get(), true);
        if (UI::GameResBigView* icon = resBigView.get()) {
            icon->Scale(107);
            icon->isEnabledCollider = true;
            icon->isShowTip = true;
            icon->isShowCount = true;
            // Written after the resource data is set, so the plain number of the target amount is
            // what remains on the icon.
            icon->GameResData(target);
            if (icon->count)
                icon->count->text(std::to_string(target.count));
        }
    }
    if (m_lbItemName) {
        m_lbItemName->text(GameResUtil::GetGameResName(target));
        m_lbItemName->color(UI::GameUtil::GetColorByQuality(GameResUtil::GetGameResQuality(target)));
    }
    // Blanked because the amount is already shown on the icon.
    if (m_lbItemCount)
        m_lbItemCount->text("");
    if (row.composeGoldCost) {
        const Game::GameResData& gold = *row.composeGoldCost;
        if (m_lbNeedGold)
            m_lbNeedGold->text(Language::GetLanguageById(WordNeed) + GameResUtil::GetGameResName(gold));
        if (m_lbNeedGoldCount) {
            m_lbNeedGoldCount->text(std::to_string(gold.count));
            // Red only if the player owns less than the price: at a price of 500, 499 is red and
            // 500 is black.
            m_lbNeedGoldCount->color(GameResUtil::GetGameResCount(gold) < gold.count ? kRed : kBlack);
        }
    }
    for (size_t i = 0; i < costObj.size(); ++i) {
        ComposeCostResView* cost = costObj[i].get();
        if (!cost)
            continue;
        // Rows without a cost are hidden: with three rows and two costs the third goes off. Costs
        // beyond the rows of the layout are not displayed.
        const bool shown = i < row.composeCost.size();
        cost->gameObject()->SetActive(shown);
        if (shown)
            cost->setCostViewInfo(row.composeCost[i], row.tabInt);
    }
}

void ComposeBagView::ClickCompose() {
    Row row = ComposeData::GetComposeData(m_uiSelectComposeID);
    if (!row)
        return;
    // Nothing can be composed at the moment, so the player gets a message and the picker is not
    // opened.
    if (ComposeUtil::MaxComposeCount(row.get()) == 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNothingToCompose));
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* picker =
        ui ? ui->Open<Item::View::ItemMultiUseView>(Item::View::ItemMultiUseView::PrefabPath) : nullptr;
    if (!picker)
        return;
    // The picker may confirm after this view is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Engine::Ref<ComposeBagView> self(this);
    picker->InitCompose(
        row,
        [self](std::shared_ptr<const ComposeData> data, uint32_t n) {
            if (ComposeBagView* view = self.get())
                view->composeItem(data, n);
            else
                UI::Alert::HideMaskView();
        },
        false);
}

void ComposeBagView::composeItem(const Row& row, uint32_t count) {
    if (!row)
        return;
    // Without a controller no request goes out, so the mask is taken down here instead of staying
    // over the screen.
    if (auto* controller = Controller::ComposeController::Instance())
        controller->DoComposeItem(row->composeID, count);
    else
        UI::Alert::HideMaskView();
}

// Keeps the current tab but regroups first, as a compose can change which recipes are shown. The
// cells are then rebuilt from the new groups.
void ComposeBagView::RefreshView() {
    MDebug::LogWarning("刷新界面");
    GroupRecipes();
    ResetListWindow();
    CreatePage();
}

void ComposeBagView::ShowTipsHandler(Engine::SceneObject* cell, bool show) {
    if (!cell)
        return;
    auto* reward = cell->GetComponent<Item::View::ItemTemplate>();
    if (!reward)
        return;
    // Opened for hiding too, since this call is how the tips view is reached before CloseTips.
    auto* tips = Tips::View::TipsView::Open();
    if (!tips)
        return;
    if (!show) {
        tips->CloseTips();
        return;
    }
    reward->SetTips(*tips, cell);
}

void ComposeBagView::CloseCallHandler(Engine::SceneObject* object) {
    // The clones are destroyed first and the map cleared afterwards, so no entry is left pointing
    // at a destroyed object.
    for (auto& [key, clone] : _dictClone)
        if (clone)
            Engine::SceneObject::Destroy(clone.get());
    _dictClone.clear();
    if (object)
        object->SetActive(false);
}

void ComposeBagView::ClickClose() {
    if (!m_goCore) {
        RealClose();
        return;
    }
    // The animation is given this object and the name of the RealClose message registered in
    // Awake, so the two names must match. Without a core node there is nothing to animate and the
    // view closes at once.
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void ComposeBagView::RealClose() {
    // Closes only if the manager still holds this very object under the path, so a late message
    // from an old view cannot close a newer one.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(m_strPrefabPath) == gameObject())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Compose::View
