/*
 * Holds up to three sign-in activities and shows the rows of one at a time. InitData clears tabs
 * and rows, the Set methods then store the activities and add their tabs, and RefreshView builds
 * the rows and switches on the selected tab; without InitData first, the tabs would be added a
 * second time. A tab change goes from ClickToggle to ShowSign, which records the index and shows
 * or hides rows already built. m_index, m_listCA and m_toggleBtnList share one numbering.
 */
#include "economy/activity/ActivitySignView.h"

#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivitySignView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_tabBar = b.TryGet<Engine::UIGrid>("m_tabBar");
    m_tabTemplate = gameObject()->FindDeep("m_tabTemplate");
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_template = gameObject()->FindDeep("m_template");
    btnCharge = gameObject()->Find("btnCharge");
    if (auto* label = b.TryGet<Engine::UILabel>("btnCharge/label"))
        label->text(Language::GetLanguageById(137000010));
    if (m_tabTemplate)
        m_tabTemplate->SetActive(false);
    if (m_template)
        m_template->SetActive(false);
    RegisterMessage("ClickCharge", [this](const Engine::MessageArg&) { ClickCharge(); });
}

ActivitySignView::Slot ActivitySignView::SlotOf(Kind kind) {
    switch (kind) {
        case Kind::ActivitySuper:
            return {m_data2, m_listRich};
        case Kind::ActivityShare:
            return {m_data3, m_listShare};
        default:
            return {m_data1, m_listNormal};
    }
}

const ActivitySignView::Rows& ActivitySignView::RowsObjectsOf(Kind kind) const {
    return kind == Kind::ActivitySuper   ? m_listRich
           : kind == Kind::ActivityShare ? m_listShare
                                         : m_listNormal;
}

void ActivitySignView::DestroyRows(Rows& rows) {
    for (const auto& row : rows)
        if (row)
            Engine::SceneObject::Destroy(row.get());
    rows.clear();
}

// m_index is left as it is, so the next RefreshView comes back to the tab that was open, as long
// as enough tabs are added again.
void ActivitySignView::InitData() {
    m_listCA.clear();
    for (const auto& toggle : m_toggleBtnList)
        if (toggle)
            Engine::SceneObject::Destroy(toggle->gameObject());
    m_toggleBtnList.clear();
    for (Kind kind : Kinds) {
        Slot slot = SlotOf(kind);
        DestroyRows(slot.rows);
        slot.data = nullptr;
    }
}

// The three setters differ only in their slot and tab word; the tabs are added in the order in
// which the setters are called.
void ActivitySignView::SetNomalData(Model::ConstClientActivityPtr data) {
    SetSlot(Kind::ActivityNormal, std::move(data), 137000021);
}

void ActivitySignView::SetSuperData(Model::ConstClientActivityPtr data) {
    SetSlot(Kind::ActivitySuper, std::move(data), 137000022);
}

void ActivitySignView::SetShareData(Model::ConstClientActivityPtr data) {
    SetSlot(Kind::ActivityShare, std::move(data), 137000071);
}

void ActivitySignView::SetSlot(Kind kind, Model::ConstClientActivityPtr data, uint32_t tabWord) {
    Slot slot = SlotOf(kind);
    // The old rows go even when the new data is null, so none outlives the activity it shows.
    DestroyRows(slot.rows);
    slot.data = std::move(data);
    if (!slot.data || !m_tabTemplate || !m_tabBar)
        return;
    Engine::SceneObject* tab = Engine::SceneObject::Instantiate(m_tabTemplate.get(), m_tabBar->gameObject());
    tab->SetActive(true);
    tab->localPosition({0, 0, 0});
    tab->localScale({1, 1, 1});
    if (auto* label = tab->GetComponentInChildren<Engine::UILabel>())
        label->text(Language::GetLanguageById(tabWord));
    const std::vector<Engine::UISprite*> sprites = tab->GetComponentsInChildren<Engine::UISprite>();
    const Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    // The dot is found by its position among the sprites, so reordering the sprites of the tab
    // template would switch a different one. A tab with fewer than three sprites is left alone.
    if (sprites.size() > 2)
        sprites[2]->gameObject()->SetActive(proxy && proxy->CanGetReward(slot.data->id()));
    auto* toggle = tab->GetComponent<Engine::UIToggle>();
    if (toggle) {
        // Switched off before ClickToggle is attached, so that setting up a tab does not select
        // it.
        toggle->Set(false, false);
        toggle->onChange.Add(this, &ActivitySignView::ClickToggle);
    }
    // Pushed even when null, together with m_listCA, so that one position names the same tab in
    // both lists. An absent activity takes no position, so the index is not a Kind.
    m_toggleBtnList.emplace_back(toggle);
    m_listCA.push_back(slot.data);
}

void ActivitySignView::RefreshView(bool isResetPosition) {
    if (m_tabBar)
        m_tabBar->Reposition();
    const Model::ConstClientActivityPtr selected =
        m_index >= 0 && static_cast<size_t>(m_index) < m_listCA.size()
            ? m_listCA[static_cast<size_t>(m_index)]
            : nullptr;
    for (Kind kind : Kinds) {
        const Slot slot = SlotOf(kind);
        if (!slot.data)
            continue;
        // Only the selected activity gets its rows at once. After InitData, RowsOf returns an
        // empty list for the other kinds until their delayed build has run.
        if (slot.data == selected)
            BuildRows(kind);
        else
            Invoke("ActivitySignView.LaterRows", LaterRows, [this, kind] { BuildRows(kind); });
    }
    // Comes after the selected rows are built, because ClickToggle listens to this toggle and
    // ShowSign can only show rows that exist.
    if (m_index >= 0 && static_cast<size_t>(m_index) < m_toggleBtnList.size())
        if (Engine::UIToggle* toggle = m_toggleBtnList[static_cast<size_t>(m_index)].get())
            toggle->Set(true, true);
    if (m_grid)
        m_grid->Reposition();
    if (isResetPosition && m_scrollView)
        m_scrollView->ResetPosition();
}

void ActivitySignView::BuildRows(Kind kind) {
    Slot slot = SlotOf(kind);
    // A delayed call can arrive after InitData has emptied the slot; it then ends here.
    if (!slot.data || !m_template || !m_grid)
        return;
    // The old rows go first, so a second build of the same kind does not double its days.
    DestroyRows(slot.rows);
    std::vector<Model::ClientData> first, open, claimed;
    for (int i = 0; i < slot.data->values_size(); ++i) {
        Model::ClientData row(*slot.data, i);
        // Claimed is tested first, since a claimed day can still have value >= maxValue and would
        // land among the claimable ones. With value 2, needs of 1, 2, 3 and 4 and the first day
        // claimed, the order by need is 2, 3, 4, 1.
        if (row.rewardGot == 1)
            claimed.push_back(std::move(row));
        else if (row.value >= row.maxValue)
            first.push_back(std::move(row));
        else
            open.push_back(std::move(row));
    }
    first.insert(first.end(), open.begin(), open.end());
    first.insert(first.end(), claimed.begin(), claimed.end());
    // Read at build time and not when the build was scheduled, so late rows follow a tab change
    // made during the wait: those of the newly opened tab are created visible.
    const Model::ConstClientActivityPtr selected =
        m_index >= 0 && static_cast<size_t>(m_index) < m_listCA.size()
            ? m_listCA[static_cast<size_t>(m_index)]
            : nullptr;
    m_template->SetActive(true);
    for (const Model::ClientData& row : first) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_template.get(), m_grid->gameObject());
        // The name carries the day's zero-based index in the activity, not its place after
        // sorting.
        copy->name("day" + std::to_string(row.i));
        copy->localPosition({0, 0, 0});
        copy->localScale({1, 1, 1});
        if (auto* t = copy->GetComponent<ActivitySignTemplate>())
            t->SetData(row, kind);
        copy->SetActive(slot.data == selected);
        slot.rows.emplace_back(copy);
    }
    m_template->SetActive(false);
    m_grid->Reposition();
    if (m_scrollView)
        m_scrollView->ResetPosition();
}

void ActivitySignView::ClickToggle(Engine::UIToggle* toggle) {
    // A toggle that reports being switched off is ignored; only the one switched on selects a tab.
    if (!toggle || !toggle->value())
        return;
    for (size_t k = 0; k < m_toggleBtnList.size(); ++k)
        if (m_toggleBtnList[k].get() == toggle) {
            ShowSign(static_cast<int32_t>(k));
            return;
        }
}

// Activities are matched by pointer and not by content. A kind whose rows are not built yet has
// nothing to switch here; BuildRows sets their visibility itself.
void ActivitySignView::ShowRowsOf(const Model::ConstClientActivityPtr& selected) {
    for (Kind kind : Kinds) {
        const Slot slot = SlotOf(kind);
        for (const auto& row : slot.rows)
            if (row)
                row->SetActive(slot.data && slot.data == selected);
    }
}

void ActivitySignView::ShowSign(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_listCA.size())
        return;
    m_index = index;
    // This is a reference into m_listCA, so nothing called below may clear or grow that list while
    // it is in use.
    const Model::ConstClientActivityPtr& selected = m_listCA[static_cast<size_t>(index)];
    ShowRowsOf(selected);
    ActivityBaseView::SetData(selected, true);
    if (btnCharge)
        btnCharge->SetActive(index == 1);
    if (m_grid)
        m_grid->Reposition();
    if (m_scrollView)
        m_scrollView->ResetPosition();
}

// Follows build order, so the first entry is a claimable day if there is one, and not necessarily
// the first day.
std::vector<ActivitySignTemplate*> ActivitySignView::RowsOf(Kind kind) const {
    std::vector<ActivitySignTemplate*> rows;
    for (const auto& row : RowsObjectsOf(kind))
        if (row)
            if (auto* t = row->GetComponent<ActivitySignTemplate>())
                rows.push_back(t);
    return rows;
}

void ActivitySignView::ClickCharge() {
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::Quiet);
}

}  // namespace Zel::Activity::View
