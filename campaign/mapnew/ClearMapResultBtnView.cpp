/*
 * Fills one result row: gold and exp go to their own labels, the other rewards become icons, and a
 * caption shows when no icons remain. The data arrives through setData, which may run before
 * Awake, so both go through a Bind that works once. Start runs later and only places the row: it
 * looks up through the parents for the list and scrolls it. When an owning sweep screen is set,
 * setData ends by reporting back to it, so the owner has to be assigned before setData is called.
 */
#include "campaign/mapnew/ClearMapResultBtnView.h"

#include "campaign/mapnew/ClearMapView.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/EGameResType.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::MapNew::View {

namespace {
using GameBase::Language::Language;
}  // namespace

void ClearMapResultBtnView::Awake() {
    Bind();
}

void ClearMapResultBtnView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    timesLabel = Engine::UIBinder(self).TryGet<Engine::UILabel>("timesLabel");
    expNode = self->Find("rewardBaseResTable/expNode");
    goldNode = self->Find("rewardBaseResTable/goldNode");
    expValueLabel =
        Engine::UIBinder(self).TryGet<Engine::UILabel>("rewardBaseResTable/expNode/expValueLabel");
    goldValueLabel =
        Engine::UIBinder(self).TryGet<Engine::UILabel>("rewardBaseResTable/goldNode/goldValueLabel");
    rewardBaseResTable = Engine::UIBinder(self).TryGet<Engine::UITable>("rewardBaseResTable");
    rewardItemGrid = Engine::UIBinder(self).TryGet<Engine::UIGrid>("rewardItemGrid");
    noRewardLabel = Engine::UIBinder(self).TryGet<Engine::UILabel>("noRewardLabel");
}

void ClearMapResultBtnView::Start() {
    // The text is chosen here but the label's visibility is decided in setData, so isGuaJi must
    // already hold its value by the time Start runs.
    if (noRewardLabel)
        noRewardLabel->text(Language::GetLanguageById(isGuaJi ? 14844039 : 10170029));
    // The walk goes from the nearest parent outwards and keeps the first match of each kind; a
    // grid or scroll view assigned beforehand is left alone.
    for (Engine::SceneObject* p = gameObject()->parent(); p; p = p->parent()) {
        if (!grid)
            grid = p->GetComponent<Engine::UIGrid>();
        if (!scrollview)
            scrollview = p->GetComponent<Engine::UIScrollView>();
    }
    if (grid)
        grid->Reposition();
    // Goes to the end only when the rows fill the panel, otherwise stays at the top: 5 rows of
    // height 100 in a panel of 450 give 500, so the amount is 1; 4 rows give 400, so it is 0.
    if (scrollview && grid) {
        auto* panel = scrollview->gameObject()->GetComponent<Engine::UIPanel>();
        const float content = static_cast<float>(grid->gameObject()->childCount()) * grid->cellHeight;
        const bool full = panel && content >= panel->height();
        scrollview->SetDragAmount(0, full ? 1.0f : 0.0f, false);
    }
}

void ClearMapResultBtnView::setData(const std::string& times,
                                    const std::vector<Game::GameResData>& gameResDataList,
                                    int32_t displayIconFormt, bool guaJi) {
    Bind();
    isGuaJi = guaJi;
    if (timesLabel)
        timesLabel->text(times);
    if (expNode)
        expNode->SetActive(true);
    if (goldNode)
        goldNode->SetActive(true);
    m_items.clear();
    for (const Game::GameResData& res : gameResDataList) {
        // Testing the node as well means that gold or exp without a node to show it in falls
        // through to the icons instead of vanishing.
        if (res.eGameResType == Game::EGameResType::RES &&
            res.subId == static_cast<uint32_t>(Game::EBaseResType::Gold) && goldNode)
            goldValue = static_cast<uint32_t>(res.count);
        else if (res.eGameResType == Game::EGameResType::RES &&
                 res.subId == static_cast<uint32_t>(Game::EBaseResType::Exp) && expNode)
            expValue = static_cast<uint32_t>(res.count);
        else
            m_items.push_back(res);
    }
    ShowValues();
    for (size_t i = 0; i < m_items.size(); ++i)
        CloneDropItemButton(m_items[i], i, i + 1 == m_items.size(), displayIconFormt);
    // Only icon rewards count here, so a sweep that gave nothing but gold and exp still shows the
    // caption.
    if (noRewardLabel)
        noRewardLabel->gameObject()->SetActive(m_items.empty());
    // Comes last because OnShowComplete may close the owning screen, and this row with it.
    if (clearMapView) {
        clearMapView->RefreshExpBar();
        OnShowComplete();
    }
}

void ClearMapResultBtnView::ShowValues() {
    if (expValueLabel) {
        uint32_t base = 0, bonus = 0;
        // Fills base and bonus from the total. A bonus of 0 shows the plain total, anything else
        // shows the two parts through the worded text.
        MapNewUtil::SplitExp(expValue, base, bonus);
        expValueLabel->text(bonus != 0 ? Language::GetLanguageById(WordExpWithGuildBonus, base, bonus)
                                       : std::to_string(expValue));
    }
    if (goldValueLabel)
        goldValueLabel->text(std::to_string(goldValue));
    if (rewardBaseResTable)
        rewardBaseResTable->Reposition();
}

void ClearMapResultBtnView::CloneDropItemButton(const Game::GameResData& gameResData, size_t, bool,
                                                int32_t displayIconFormt) {
    if (!rewardItemGrid)
        return;
    UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(rewardItemGrid->gameObject());
    if (!icon)
        return;
    icon->Scale(75);
    icon->isEnabledCollider = true;
    icon->isShowTip = true;
    icon->isShowCount = true;
    // Works on a copy, so the prefix added to the mark never reaches m_items or what Items()
    // returns.
    Game::GameResData shown = gameResData;
    // Only format 0 adds the prefix, and only to a mark that exists; ClearMapView passes 1, so its
    // rows show the mark as it came.
    if (displayIconFormt == 0 && !shown.critMark.empty())
        shown.critMark = Language::GetLanguageById(15005005) + shown.critMark;
    icon->GameResData(shown);
    rewardItemGrid->Reposition();
}

void ClearMapResultBtnView::OnShowComplete() {
    if (clearMapView)
        clearMapView->OnCurrentClearFinish();
}

}  // namespace Zel::MapNew::View
