/*
 * Fills the page of a ranked diamond contest from one activity record. Awake finds the labels, the
 * grid and the model row; SetData then writes the head texts and rebuilds the prize rows from
 * scratch, one per entry of the record's values. The countdown, own rank and prizes are worked out
 * by ActivityConsumeDiamondRankingView, so a change there shows here too. SetData relies on the
 * parts bound by Awake and skips those that are null.
 */
#include "economy/activity/ActivitySpConsumeDiamondRankingView.h"

#include "economy/activity/ActivityConsumeDiamondRankingView.h"
#include "economy/activity/ActivityConsumeRankingTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using W = ActivityConsumeDiamondRankingView;

namespace {
void Set(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}
}  // namespace

// --- the opening contest

void ActivitySpConsumeDiamondRankingView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_Template = gameObject()->Find("m_Template");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    lbGoBtn = b.TryGet<Engine::UILabel>("btnGo/lbGoBtn");
    lbCountDown = b.TryGet<Engine::UILabel>("lbCountDown");
    lbSubDesc = b.TryGet<Engine::UILabel>("lbSubDesc");
    lbMyRanking = b.TryGet<Engine::UILabel>("lbMyRanking");
    lbMyConsume = b.TryGet<Engine::UILabel>("lbMyConsume");
    Set(lbGoBtn, Language::GetLanguageById(W::WordGo));
    // The model row is hidden here, which is why SetData has to switch its clones on.
    if (m_Template)
        m_Template->SetActive(false);
    RegisterMessage("ClickCharge", [this](const Engine::MessageArg&) { ClickCharge(); });
}

void ActivitySpConsumeDiamondRankingView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    Set(lbCountDown, W::CountdownText(data->endtime()));
    Set(lbMyConsume, Language::GetLanguageById(W::WordDiamonds, data->value()));
    // A record without the threshold or the rank reads them as 0.
    Set(lbSubDesc,
        Language::GetLanguageById(WordSubDesc, data->everyvalues_size() > 0 ? data->everyvalues(0) : 0u));
    Set(lbMyRanking, W::MyRankText(data->everydonevalues_size() > 0 ? data->everydonevalues(0) : 0u));
    if (!m_grid || !m_Template)
        return;
    // SetData runs again on a refresh and would otherwise add a second set of rows below the
    // first.
    UI::TransformUtil::ClearChildren(m_grid->gameObject(), true);
    for (int i = 0; i < data->values_size(); ++i) {
        Engine::SceneObject* o = Engine::SceneObject::Instantiate(m_Template.get(), m_grid->gameObject());
        o->SetActive(true);
        auto* row = o->GetComponent<ActivityConsumeRankingTemplate>();
        if (!row)
            continue;
        const uint32_t to = data->values(i);
        // Neighbouring rows share a bound: values 1, 3, 10 give the pairs (1, 1), (1, 3) and (3,
        // 10). The first row has no predecessor and uses its own value twice.
        const uint32_t from = i == 0 ? data->values(0) : data->values(i - 1);
        const std::string name = i < data->childdesc_l_size()
                                     ? Language::GetLanguageFromI18N(data->childdesc_l(i))
                                     : std::string();
        row->SetData(static_cast<int32_t>(data->actype()), from, to, W::Prizes(*data, i), name);
    }
    // The layout comes before the scroll reset, so that the reset works on the new rows. A refresh
    // passes false and leaves the scroll position alone.
    m_grid->Reposition();
    if (isResetPosition && m_scrollView)
        m_scrollView->ResetPosition();
}

void ActivitySpConsumeDiamondRankingView::ClickCharge() {
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::WithTips);
}

}  // namespace Zel::Activity::View
