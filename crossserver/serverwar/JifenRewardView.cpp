/*
 * Fills and refreshes a scrolling list of reward quests, one row per quest. SetData sorts the
 * quest list owned by ServerWarProxy, clears the grid and makes a copy of a hidden template row
 * for each quest; the row then draws itself from the quest given to TaskInfo. A click on a row
 * sends its quest to ServerWarController, and updateRewardStatusHandler later triggers a full
 * rebuild, so no row is patched in place.
 */
#include "crossserver/serverwar/JifenRewardView.h"

#include <algorithm>
#include <string>

#include "crossserver/serverwar/ServerWarController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "guide/task/TaskInfo.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerWar::View {

using GameBase::Language::Language;
using Model::ServerWarProxy;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

namespace {
// Lays out the children of a container that has a UIGrid, a UITable or both. A null object is
// ignored, so callers can pass an optional node. It has to run after the children are added.
void Relay(Engine::SceneObject* o) {
    if (!o)
        return;
    if (auto* g = o->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (auto* t = o->GetComponent<Engine::UITable>())
        t->Reposition();
}
}  // namespace

// --- a row

void JifenRewardItemView::Awake() {
    Bind();
    RegisterMessage("ClickItem", [this](const Engine::MessageArg&) { ClickItem(); });
}

// Both Awake and TaskInfo call this, in either order. m_bound turns the later call into a no-op,
// so the controls are looked up once per row.
void JifenRewardItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    using UI::ViewParts::Part;
    iconSprite = Part<Engine::UISprite>(o, "iconSprite");
    nameLabel = Part<Engine::UILabel>(o, "nameLabel");
    rewardLabel = Part<Engine::UILabel>(o, "rewardLabel");
    baseResTable = o->Find("baseResTable");
    progressBar = Part<Engine::UIProgressBar>(o, "progressBar");
    progressLabel = Part<Engine::UILabel>(o, "progressLabel");
    canRewardGo = o->Find("canRewardGo");
    getedRewardGo = o->Find("getedRewardGo");
}

// Draws the whole row from one quest. A null quest is stored, but the controls keep what they
// showed before. A quest without its data row still gets its progress and claim state, with a goal
// of 0, while icon, name and rewards stay untouched.
void JifenRewardItemView::TaskInfo(Model::TaskPtr taskInfo) {
    Bind();
    _taskInfo = std::move(taskInfo);
    if (!_taskInfo)
        return;
    UI::UIUtil::SetText(canRewardGo.get(), Language::GetLanguageById(14810064));
    UI::UIUtil::SetText(getedRewardGo.get(), Language::GetLanguageById(14810065));
    Label(rewardLabel, Language::GetLanguageById(14810063));
    const auto& row = _taskInfo->data;
    const uint64_t goal = row ? row->targetVal2 : 0;
    if (row) {
        if (Engine::UISprite* s = iconSprite.get()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                s->atlas(ui->GetAtlas(row->iconAtlas));
            s->spriteName(row->iconName);
        }
        Label(nameLabel, Language::GetLanguageById(row->taskDesWordsID, row->targetVal1, row->targetVal2));
        if (Engine::SceneObject* table = baseResTable.get()) {
            // The old icons go first, so filling the same row again does not add a second set of
            // rewards.
            UI::TransformUtil::ClearChildren(table, true);
            for (const Game::GameResData& reward : row->taskReward) {
                UI::GameResSmallView* icon = UI::GameResUtil::GetGameResSmallView();
                if (!icon)
                    continue;
                icon->SetLabelColor({0, 0, 0, 1});
                // Colour and animation flag are set before the amount is assigned, while the 32 by
                // 32 size is applied to the icon sprite afterwards.
                icon->useIncreaseAni = false;
                icon->GameResData(reward);
                if (Engine::UISprite* s = icon->icon.get()) {
                    s->width(32);
                    s->height(32);
                }
                icon->gameObject()->SetParent(table, false);
            }
            Relay(table);
        }
    }
    // With a count of 3 and a goal of 10 the label reads "3/10" and the bar stands at 0.3.
    Label(progressLabel, std::to_string(_taskInfo->curCount) + "/" + std::to_string(goal));
    if (Engine::UIProgressBar* p = progressBar.get())
        // A goal of 0 is reached from the start; the bar is full rather than undefined.
        p->value(goal == 0 ? 1.0f
                           : static_cast<float>(static_cast<double>(_taskInfo->curCount) /
                                                static_cast<double>(goal)));
    // One of three states is shown: the claimed mark, the claim button or the progress text. A
    // claimed quest shows the mark whatever its count; an unclaimed one at 10 of 10 shows the
    // button, and at 3 of 10 the text.
    const bool claimed = _taskInfo->isGet;
    const bool reached = _taskInfo->curCount >= goal;
    Show(getedRewardGo, claimed);
    Show(canRewardGo, !claimed && reached);
    Show(progressLabel, !claimed && !reached);
}

void JifenRewardItemView::ClickItem() {
    if (auto* c = Controller::ServerWarController::Instance())
        c->DoGetJifenWarReward(_taskInfo.get());
}

// --- the list

bool JifenRewardView::SortRule(const Model::TaskPtr& a, const Model::TaskPtr& b) {
    // Unclaimed quests come before claimed ones, then lower ids before higher: claimed 1,
    // unclaimed 3 and unclaimed 2 end up as 2, 3, 1. Both pointers are dereferenced unchecked, so
    // null entries must be gone before sorting.
    if (a->isGet != b->isGet)
        return !a->isGet;
    return a->uiId < b->uiId;
}

void JifenRewardView::Awake() {
    core = gameObject()->FindChild("core");
    titleLabel = UI::ViewParts::Part<Engine::UILabel>(gameObject(), "core/titleLabel");
    templateItem = gameObject()->Find("core/templateItem");
    parentGrid = gameObject()->Find("core/scrollView/parentGrid");
    UI::ViewParts::RegisterHandlers(
        *this, {{"ClickClose", &JifenRewardView::ClickClose}, {"RealClose", &JifenRewardView::RealClose}});
}

void JifenRewardView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Label(titleLabel, Language::GetLanguageById(14810052));
    // The template is only a source for copies and must not appear as a row itself.
    Show(templateItem, false);
    if (ServerWarProxy* proxy = ServerWarProxy::Instance()) {
        proxy->updateRewardStatusHandler.Add(this, &JifenRewardView::UpdateRewardStatusHandler);
        // Remembers that the handler was really added; OnDestroy removes it only then, and looks
        // the proxy up again because it may no longer exist.
        m_registered = true;
    }
    SetData();
}

void JifenRewardView::OnDestroy() {
    if (m_registered)
        if (ServerWarProxy* proxy = ServerWarProxy::Instance())
            proxy->updateRewardStatusHandler.Remove(this, &JifenRewardView::UpdateRewardStatusHandler);
}

void JifenRewardView::SetData() {
    Engine::SceneObject* grid = parentGrid.get();
    Engine::SceneObject* rowTemplate = templateItem.get();
    ServerWarProxy* proxy = ServerWarProxy::Instance();
    // Leaving before the grid is cleared keeps the rows already on screen.
    if (!grid || !rowTemplate || !proxy)
        return;
    UI::TransformUtil::ClearChildren(grid, true);
    // A reference, not a copy: dropping null entries and sorting change the proxy's own list.
    auto& list = proxy->JifenRewardList;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    std::stable_sort(list.begin(), list.end(), SortRule);
    for (const Model::TaskPtr& task : list) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(rowTemplate, grid);
        if (auto* item = row->GetComponent<JifenRewardItemView>())
            item->TaskInfo(task);
        // The copy is switched on after it has been filled, so it never appears with the
        // template's contents.
        row->SetActive(true);
    }
    Relay(grid);
}

// The changed quest is not looked at, because a claim can also move its row to another place in
// the order.
void JifenRewardView::UpdateRewardStatusHandler(const Model::TaskPtr&) {
    SetData();
}

// Returns the live rows in the grid's child order. Children already being destroyed are skipped,
// so rows cleared by SetData do not count.
std::vector<JifenRewardItemView*> JifenRewardView::Rows() const {
    std::vector<JifenRewardItemView*> rows;
    if (Engine::SceneObject* grid = parentGrid.get())
        for (const auto& child : grid->children())
            if (auto* item = child->GetComponent<JifenRewardItemView>(); item && !child->destroying())
                rows.push_back(item);
    return rows;
}

void JifenRewardView::ClickClose() {
    // The animation is given the name "RealClose", which Awake registered as a handler; the view
    // is closed there and not here.
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void JifenRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PREFAB_PATH);
}

}  // namespace Zel::ServerWar::View
