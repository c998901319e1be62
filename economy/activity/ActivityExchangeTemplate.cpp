/*
 * Draws one exchange row and starts the exchange when its button is pressed. SetData fills the
 * labels and both icon grids and keeps a copy of the row, which ClickBuy works from later; a press
 * before SetData does nothing. The drawing goes by the row's own limit, while ClickBuy asks the
 * proxy how many exchanges are possible: none brings a notice, one is requested at once and more
 * open the count dialog.
 */
#include "economy/activity/ActivityExchangeTemplate.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityExchangeChooseNumView.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;

}  // namespace

void ActivityExchangeTemplate::Awake() {
    const Engine::UIBinder b(gameObject());
    equal = b.TryGet<Engine::UILabel>("equal");
    m_labelExchange = b.TryGet<Engine::UILabel>("m_btnExchange/m_labelExchange");
    m_labelBuyCount = b.TryGet<Engine::UILabel>("m_labelBuyCount");
    m_labelAlreadyExchange = b.TryGet<Engine::UILabel>("m_labelAlreadyExchange");
    m_btnExchange = gameObject()->Find("m_btnExchange");
    spriteArrows = gameObject()->Find("spriteArrows");
    m_grid = b.TryGet<Engine::UIGrid>("m_grid");
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
}

void ActivityExchangeTemplate::SetData(const Model::ClientData& row) {
    if (equal)
        equal->text(Language::GetLanguageById(WordEqual));
    if (m_labelExchange)
        m_labelExchange->text(Language::GetLanguageById(WordExchange));
    if (m_labelAlreadyExchange)
        m_labelAlreadyExchange->text(Language::GetLanguageById(WordExchanged));
    m_id = row.id;
    m_index = row.i;
    m_clientData.emplace(row);

    // Signed: a row with more exchanges done than its limit has none left, not a huge number.
    const int64_t left = std::max<int64_t>(0, int64_t{row.getTime} - int64_t{row.rewardGot});
    // With getTime 5 and rewardGot 3 the label reads 2/5; a getTime of 0 hides it.
    if (m_labelBuyCount) {
        m_labelBuyCount->gameObject()->SetActive(row.getTime != 0);
        m_labelBuyCount->text(std::to_string(left) + "/" + std::to_string(row.getTime));
    }
    // A getTime of 0 also makes left 0, so it is excluded here; otherwise a row without a limit
    // would lose its button.
    const bool usedUp = row.getTime != 0 && left == 0;
    if (m_labelAlreadyExchange)
        m_labelAlreadyExchange->gameObject()->SetActive(usedUp);
    if (m_btnExchange)
        m_btnExchange->SetActive(!usedUp);

    // The names cross over: m_grid shows the costs, which the row holds in rewards, and
    // m_gridReward shows the items given, held in sources.
    ActivityPages::FillRewards(m_grid.get(), row.rewards, 80);
    ActivityPages::FillRewards(m_gridReward.get(), row.sources, 80);

    // The row is laid out from the reward grid to the right: with that grid at 10, two items and
    // an arrow 40 wide, the arrow goes to 10 + 180 = 190 and the costs to 230.
    if (m_gridReward) {
        const float x0 = m_gridReward->gameObject()->localPosition().x;
        const float n = static_cast<float>(row.sources.size());
        float arrowWidth = 0;
        if (spriteArrows) {
            spriteArrows->localPosition({x0 + IconStep * n, 0, 0});
            if (auto* widget = spriteArrows->GetComponent<Engine::UIWidget>())
                arrowWidth = static_cast<float>(widget->width());
        }
        if (m_grid)
            m_grid->gameObject()->localPosition({x0 + IconStep * n + arrowWidth, 0, 0});
    }
}

void ActivityExchangeTemplate::ClickBuy() {
    if (!m_clientData)
        return;
    Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    const uint32_t left = proxy ? proxy->GetExchangeRealTotalLeftCount(&*m_clientData) : 0;
    if (left == 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(
            m_clientData->rewardGot != m_clientData->getTime ? WordCostsMissing : WordLimitUsed));
        return;
    }
    // With a single exchange possible there is no count to choose, so the dialog is skipped.
    if (left == 1) {
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_id, m_index, "", 1);
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* dialog = ui ? ui->Open(ActivityExchangeChooseNumView::PrefabPath) : nullptr;
    auto* chooser = dialog ? dialog->GetComponent<ActivityExchangeChooseNumView>() : nullptr;
    if (!chooser)
        return;
    // SetData has to come first, because InitView returns at once when it has no row.
    chooser->SetData(*m_clientData);
    chooser->InitView();
}

}  // namespace Zel::Activity::View
