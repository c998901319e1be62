/*
 * Builds a screen of tabs on the left and task rows for the chosen tab, for any list whose classes
 * are named by Kinds. A derived screen calls FindParts first, then FillTabs, which makes the tabs,
 * starts the countdown and shows the first competition. A tap reaches ClickTabToggleHandler, which
 * moves the highlight and has CreateTaskTemplate rebuild the rows. The derived class supplies the
 * row content, the ranking buttons, the countdown texts and the actual close.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/godslist/GodsListTaskRow.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodList::View {

// What the two god-list screens (the server's and the cross-server guild's) share: the parts, a tab per
// task competition of today, the chosen competition's task rows, the function and ranking buttons, the
// close and the countdown's tick. `Kinds` names one list's classes: Proxy (the model), Data (a competition),
// TaskData, RankInfo (a competition's tasks by state), Tab, Row and GoRankBtn (the screen's parts).
template <class Kinds>
class GodsListScreen : public Engine::Component {
public:
    using Proxy = typename Kinds::Proxy;
    using Data = typename Kinds::Data;
    using TaskData = typename Kinds::TaskData;
    using Tab = typename Kinds::Tab;
    using Row = typename Kinds::Row;
    // Pause in seconds between two refreshes of the countdown.
    static constexpr float TickSeconds = 0.9f;

    Engine::Ref<Engine::SceneObject> Core, background, bgHero, closeBtn, title, leftTag, gridLeft,
        tagToggleTemplate, labelActivityTitle, labelActivityRemain, labelRewardRemain, btnLookRanking,
        LabelLookRanking, btnOpenFunctionWindow, LabelOpenFunctionWindow, scrollViewTask, gridTask,
        taskTemplate;
    std::array<Engine::Ref<typename Kinds::GoRankBtn>, 2> GoRankBtnList;
    // The function opened by the button; it keeps the last id other than 0, as SetTagBtnStatus
    // hides the button for a competition that has none.
    uint32_t functionId = 0;
    // The tab now highlighted, which the next tap has to set back to its normal size.
    Engine::Ref<Tab> lastTag;
    int32_t rankType = 0;
    // The shown competition's tasks by state, and the progress value shared by its rows; null when
    // the proxy has none for it.
    std::shared_ptr<typename Kinds::RankInfo> godRankInfo;

    // Gathered anew from the grid on each call, so the pointers should not be kept past a refill
    // that clears the grid.
    std::vector<Tab*> Tabs() const { return Below<Tab>(gridLeft); }
    std::vector<Row*> Rows() const { return Below<Row>(gridTask); }

    // The chosen competition's rows: the claimable tasks first, then the unfinished, then the claimed.
    void CreateTaskTemplate(const typename Data::Ptr& c) {
        Proxy* p = Proxy::Instance();
        if (!p || !c)
            return;
        // The rows of the earlier competition go first, or the new ones would be added behind
        // them.
        Parts::ClearNow(gridTask);
        // Has to be set before the rows are made, since GettaskTemplate reads TaskValue from it.
        // When it is null the buttons are still updated and the row list stays empty.
        godRankInfo = p->GetGodRankInfo(c);
        rankType = godRankInfo ? godRankInfo->RankType : 0;
        SetTagBtnStatus(*c);
        if (godRankInfo) {
            GettaskTemplate(godRankInfo->CanCompareTaskDataLis, TaskStatus::Can);
            GettaskTemplate(godRankInfo->NotCompareTaskDataLis, TaskStatus::Not);
            GettaskTemplate(godRankInfo->GotCompareTaskDataLis, TaskStatus::Got);
        }
        // Tells the model which competition is on screen; a null competition returns above and
        // leaves the earlier one in place.
        p->OpenCompare = c;
        Relayout();
    }
    void SetTagBtnStatus(const Data& c) {
        Parts::Show(btnLookRanking, c.isHaveRank());
        Parts::Show(btnOpenFunctionWindow, c.fuctionid != 0);
        if (c.fuctionid != 0)
            functionId = c.fuctionid;
    }
    // Adds one row per task behind those already in the grid, so the order of the calls is the
    // order on screen. A failed clone ends the batch.
    void GettaskTemplate(const std::vector<typename TaskData::Ptr>& tasks, TaskStatus status) {
        for (const auto& task : tasks) {
            Engine::SceneObject* copy = Parts::Clone(taskTemplate, gridTask);
            if (!copy)
                return;
            if (auto* row = copy->GetComponent<Row>())
                ShowRow(*row, task, godRankInfo ? godRankInfo->TaskValue : 0, status);
        }
    }
    // A tap on the tab already chosen does nothing, which spares a rebuild of the same rows.
    // Otherwise the old tab is reset before the new one grows, so that one tab at a time has
    // isChoose set.
    void ClickTabToggleHandler(Tab* tab) {
        if (!tab || tab->isChoose)
            return;
        if (auto* last = lastTag.get())
            last->SetLocalScale(false);
        tab->SetLocalScale(true);
        CreateTaskTemplate(tab->compareData);
        lastTag = tab;
    }
    // Opens the function's window and then closes this screen at once, without the closing
    // animation that CloseHandler plays.
    void BtnOpenFunctionHandler() {
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->OpenFunctionWindow(static_cast<Game::FunctionType>(functionId), 0);
        RealClose();
    }
    void CloseHandler() {
        // The name passed here is that of the message registered in FindParts, which runs
        // RealClose(); the two strings must stay equal.
        UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    }
    virtual void RealClose() = 0;
    virtual void RefreshRemainTime() = 0;

protected:
    // The shared parts and their buttons' messages.
    void FindParts() {
        Engine::SceneObject* o = gameObject();
        Core = o->Find("core");
        background = o->Find("core/background");
        bgHero = o->Find("core/bgHero");
        closeBtn = o->Find("core/closeBtn");
        title = o->Find("core/title");
        leftTag = o->Find("core/leftTag");
        gridLeft = o->Find("core/leftTag/gridLeft");
        tagToggleTemplate = o->Find("core/tagToggleTemplate");
        labelActivityTitle = o->Find("core/labelActivityTitle");
        labelActivityRemain = o->Find("core/labelActivityRemain");
        labelRewardRemain = o->Find("core/labelRewardRemain");
        btnLookRanking = o->Find("core/btnLookRanking");
        LabelLookRanking = o->Find("core/btnLookRanking/LabelLookRanking");
        btnOpenFunctionWindow = o->Find("core/btnOpenFunctionWindow");
        LabelOpenFunctionWindow = o->Find("core/btnOpenFunctionWindow/LabelOpenFunctionWindow");
        scrollViewTask = o->Find("core/scrollViewTask");
        gridTask = o->Find("core/scrollViewTask/gridTask");
        taskTemplate = o->Find("core/taskTemplate");
        // The buttons are named goRank0 and goRank1. One that is not found leaves its entry empty,
        // so users of the list must check for that.
        for (size_t i = 0; i < GoRankBtnList.size(); ++i)
            if (Engine::SceneObject* b = o->Find("core/goRank" + std::to_string(i)))
                GoRankBtnList[i] = b->template GetComponent<typename Kinds::GoRankBtn>();
        RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
        RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
        RegisterMessage("BtnOpenFunctionHandler",
                        [this](const Engine::MessageArg&) { BtnOpenFunctionHandler(); });
    }
    // A tab per competition of today, the first one chosen with its rows, the countdown running, then the
    // ranking buttons.
    void FillTabs(const Proxy& p) {
        Parts::ClearNow(gridLeft);
        // Cleared along with the old tabs, so that the loop below picks the first new tab.
        lastTag = nullptr;
        for (const auto& [row, group] : p.GodRankinfoDic) {
            Engine::SceneObject* copy = Parts::Clone(tagToggleTemplate, gridLeft);
            if (!copy)
                break;
            // Must come before SetInfo: the tab stores its current scale there as the size to
            // return to when it is not chosen. A chosen tab is shown at 1, the others at 0.8.
            copy->localScale({0.8f, 0.8f, 1});
            auto* tab = copy->template GetComponent<Tab>();
            if (!tab)
                continue;
            tab->SetInfo(row);
            // Only the first tab made is taken. The rows come from FirstCompare instead, so the
            // two have to name the same competition for the highlight to match the rows.
            if (!lastTag)
                lastTag = tab;
        }
        RestartCoroutine(ShowRemainTime(), "ShowRemainTime");
        // Without a task competition today there are no rows and no countdown of its own.
        if (p.FirstCompare)
            CreateTaskTemplate(p.FirstCompare);
        Parts::Relayout(gridLeft);
        Parts::ResetScroll(leftTag);
        // Also sets isChoose, so a tap on the first tab is ignored until another one has been
        // chosen.
        if (auto* tab = lastTag.get())
            tab->SetLocalScale(true);
        CreateGoRankListTemplate();
    }
    void Relayout() {
        Parts::Relayout(gridTask);
        Parts::ResetScroll(scrollViewTask);
    }
    // A claimed row moves to the end of the list.
    void MoveRowLast(Engine::SceneObject* row) {
        // Only a direct child of the task grid is moved; for null or any other object just the
        // layout is redone.
        if (row && gridTask && row->parent() == gridTask.get())
            row->SetAsLastSibling();
        Relayout();
    }
    // Fills one fresh row. taskValue is the competition's progress, the same for each of its
    // tasks, or 0 when there is no rank info.
    virtual void ShowRow(Row& row, const typename TaskData::Ptr& task, uint32_t taskValue,
                         TaskStatus status) = 0;
    // Called at the end of FillTabs, even when no tab was made.
    virtual void CreateGoRankListTemplate() = 0;

private:
    template <class T>
    static std::vector<T*> Below(const Engine::Ref<Engine::SceneObject>& parent) {
        // Collects the components in the order of the children, skipping children that have no T.
        std::vector<T*> out;
        for (Engine::SceneObject* o : Parts::Children(parent))
            if (auto* t = o->template GetComponent<T>())
                out.push_back(t);
        return out;
    }
    // Refreshes before the first wait, so the texts do not stay blank for a tick. The loop has no
    // end of its own; FillTabs restarts it by name.
    Engine::Task ShowRemainTime() {
        for (;;) {
            RefreshRemainTime();
            co_await Engine::WaitSeconds(TickSeconds);
        }
    }
};

}  // namespace Zel::GodList::View
