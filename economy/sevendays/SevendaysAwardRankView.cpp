/*
 * Fills the ranking tab for one day and keeps its time label running near the end. SetData
 * rebuilds both grids from scratch and then restarts ShowTimer, which reads _curday on its ticks,
 * so the day has to be stored before the timer starts. The remaining time is not kept here:
 * SetData and ShowTimer both ask SevendaysAwardProxy for it.
 */
#include "economy/sevendays/SevendaysAwardRankView.h"

#include "economy/sevendays/RankTempView.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::SevendaysAward::View {

using GameBase::Language::Language;

namespace {
constexpr const char* TimerTask = "ShowTimer";
}

void SevendaysAwardRankView::Awake() {
    Engine::UIBinder parts(gameObject());
    rankGrid = parts.TryGet<Engine::UIGrid>("rankGrid");
    rewardGrid = parts.TryGet<Engine::UIGrid>("rewardGrid");
    if (Engine::SceneObject* temp = gameObject()->Find("rankTemp"))
        rankTempView = temp->GetComponent<RankTempView>();
    rankTimer = parts.TryGet<Engine::UILabel>("timer");
    labelTitle = parts.TryGet<Engine::UILabel>("title");
    if (rankTempView)
        rankTempView->gameObject()->SetActive(false);
}

void SevendaysAwardRankView::SetData(const std::vector<Model::SevenDayRankElement>* list,
                                     const Model::SevenDaysRankData& row, uint32_t day) {
    _curday = day;
    Model::SevendaysAwardProxy* proxy = Model::SevendaysAwardProxy::Instance();
    if (labelTitle)
        labelTitle->text(Language::GetLanguageById(WordTitle));
    if (rankTimer && proxy)
        rankTimer->text(proxy->GetRankTimerStrByDay(day));
    if (rankGrid) {
        // Old rows go first, because SetData runs again on later visits to the tab. A null list is
        // allowed and leaves the grid empty.
        UI::TransformUtil::ClearChildren(rankGrid->gameObject(), true);
        if (list && rankTempView)
            for (const Model::SevenDayRankElement& e : *list) {
                Engine::SceneObject* o =
                    Engine::SceneObject::Instantiate(rankTempView->gameObject(), rankGrid->gameObject());
                // The template was hidden in Awake, so its clone is switched on here.
                o->SetActive(true);
                if (auto* r = o->GetComponent<RankTempView>())
                    r->SetData(e, 0, row);
            }
        rankGrid->Reposition();
    }
    if (rewardGrid) {
        UI::TransformUtil::ClearChildren(rewardGrid->gameObject(), true);
        for (const Game::GameResData& reward : row.reward1List)
            if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(rewardGrid->gameObject())) {
                icon->isShowName = true;
                icon->isShowCount = true;
                icon->isShowResDrop = true;
                icon->isEnabledCollider = true;
                icon->Scale(75);
                icon->GameResData(reward);
            }
        rewardGrid->Reposition();
    }
    // One countdown at a time, however often the tab is shown.
    RestartCoroutine(ShowTimer(), TimerTask);
}

Engine::Task SevendaysAwardRankView::ShowTimer() {
    for (;;) {
        // The wait comes first because SetData has already written the current text.
        co_await Engine::WaitSeconds(1.0);
        Model::SevendaysAwardProxy* proxy = Model::SevendaysAwardProxy::Instance();
        if (!proxy)
            co_return;
        const int64_t left = proxy->GetRankTimerByDay(_curday);
        // The cast folds two tests into one, since a negative remainder turns into a huge unsigned
        // number. So -1 and 86401 both end the task, while 0 and 86400 keep it ticking. Once
        // ended, it starts again only with the next SetData.
        if (static_cast<uint64_t>(left) > 86400)
            co_return;  // more than a day left, or over: the label keeps its text
        if (rankTimer)
            rankTimer->text(proxy->GetRankTimerStrByDay(_curday));
    }
}

}  // namespace Zel::SevendaysAward::View
