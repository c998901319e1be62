/*
 * Gives activity pages their optional labels, panel ordering and countdowns. SetData stores the
 * record and starts one named coroutine, which rewrites both countdown labels at each step from
 * the server time until the next SetData replaces it.
 */
#include "economy/activity/ActivityBaseView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;

Engine::UILabel* FindLabel(Engine::SceneObject* root, const char* name) {
    Engine::SceneObject* o = root ? root->FindDeep(name) : nullptr;
    return o ? o->GetComponent<Engine::UILabel>() : nullptr;
}

// Without a GameProxy the time is 0, so a countdown with a later end stays visible.
int64_t Now() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

// One pass of a countdown label: the text while shown, then hidden for good once the time is reached.
void StepCountdown(Engine::UILabel* label, uint32_t word, int64_t end, int64_t now) {
    // An inactive label gets no new text. A time of 0 in the record also counts as reached, so a
    // label that SetData hid for that reason stays hidden.
    if (!label)
        return;
    if (label->gameObject()->activeSelf())
        label->text(Language::GetLanguageById(word, UI::TimeUtil::FormatTimeToHMS2(end - now)));
    if (now >= end)
        label->gameObject()->SetActive(false);
}
}  // namespace

void ActivityBaseView::Awake() {
    BindBase();
}

void ActivityBaseView::BindBase() {
    activityEndTime = FindLabel(gameObject(), "activityEndTime");
    activityGetPrizeTime = FindLabel(gameObject(), "activityGetPrizeTime");
    m_labelDesc = FindLabel(gameObject(), "m_labelDesc");
}

void ActivityBaseView::SetPanleDepthAndSortOrder(const Engine::UIPanel* parentPanel) {
    if (!parentPanel)
        return;
    std::vector<Engine::UIPanel*> panels = gameObject()->GetComponentsInChildren<Engine::UIPanel>(true);
    // With a parent depth of 10 the panels get 11, 12 and so on in list order; sortingOrder climbs
    // the same way.
    int k = 0;
    for (Engine::UIPanel* panel : panels) {
        ++k;
        panel->depth(parentPanel->depth() + k);
        panel->sortingOrder(parentPanel->sortingOrder() + k);
    }
}

void ActivityBaseView::SetData(Model::ConstClientActivityPtr data, bool /*isResetPosition*/) {
    // Stopped before the null check, so that no countdown for the old record survives, though
    // m_data still holds that record. Without this, two tasks would write to the same labels.
    StopCoroutine(CountdownTask);
    if (!data)
        return;
    m_data = data;
    if (activityEndTime)
        activityEndTime->gameObject()->SetActive(data->endtime() != 0);
    if (activityGetPrizeTime)
        activityGetPrizeTime->gameObject()->SetActive(data->showendtime() != 0);
    if (m_labelDesc)
        m_labelDesc->text(Language::GetLanguageFromI18N(data->desc_l()));
    StartCoroutine(RemainTimeTask(std::move(data)), CountdownTask);
}

// Owns its pointer to the record, so the times stay readable across each wait. The loop has no end
// of its own, even after both labels are hidden; it relies on being stopped from outside.
Engine::Task ActivityBaseView::RemainTimeTask(Model::ConstClientActivityPtr data) {
    for (;;) {
        const int64_t now = Now();
        StepCountdown(activityEndTime.get(), WordEndCountdown, data->endtime(), now);
        StepCountdown(activityGetPrizeTime.get(), WordPrizeCountdown, data->showendtime(), now);
        co_await Engine::WaitSeconds(CountdownStep);
    }
}

}  // namespace Zel::Activity::View
