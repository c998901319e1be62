/*
 * Lets the player set a count and sends one request for that many exchanges. The opener calls
 * SetData and then InitView, which draws the row and the current count; SetData alone draws
 * nothing. The plus and minus handlers change m_curr_exchange_count and redraw its label, and each
 * plus asks LeftCount again for the upper bound. Confirm sends the count and closes at once, while
 * cancel closes through the animation; both ways end in RealClose.
 */
#include "economy/activity/ActivityExchangeChooseNumView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::Language::Language;
}  // namespace

void ActivityExchangeChooseNumView::Awake() {
    core = gameObject()->Find("core");
    const Engine::UIBinder b(gameObject());
    gdRewards = b.TryGet<Engine::UIGrid>("core/gdRewards");
    lbBtnConfim = b.TryGet<Engine::UILabel>("core/btnConfirm/lbBtnConfim");
    lbBtnCancel = b.TryGet<Engine::UILabel>("core/btnCancel/lbBtnCancel");
    lbBtnAdd = b.TryGet<Engine::UILabel>("core/btnAddTen/lbBtnAdd");
    lbBtnReduce = b.TryGet<Engine::UILabel>("core/btnReduceTen/lbBtnReduce");
    lbOneInfos = b.TryGet<Engine::UILabel>("core/lbOneInfos");
    lbOneName = b.TryGet<Engine::UILabel>("core/lbOneName");
    labelCount = b.TryGet<Engine::UILabel>("core/labelCount");
    canExchangeCount = b.TryGet<Engine::UILabel>("core/canExchangeCount");
    // The buttons and the close animation reach the view by these names, so renaming one here
    // alone would leave its press without effect.
    RegisterMessage("ClickAddtionHandler", [this](const Engine::MessageArg&) { ClickAddtionHandler(); });
    RegisterMessage("ClickAddtionMultipeHandler",
                    [this](const Engine::MessageArg&) { ClickAddtionMultipeHandler(); });
    RegisterMessage("ClickMinusHandler", [this](const Engine::MessageArg&) { ClickMinusHandler(); });
    RegisterMessage("ClickMinusMultipeHandler",
                    [this](const Engine::MessageArg&) { ClickMinusMultipeHandler(); });
    RegisterMessage("ClickConfimHandler", [this](const Engine::MessageArg&) { ClickConfimHandler(); });
    RegisterMessage("ClickCancelHandler", [this](const Engine::MessageArg&) { ClickCancelHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ActivityExchangeChooseNumView::SetData(const Model::ClientData& row) {
    // The dialog keeps its own copy of the row, which InitView, LeftCount and the confirm handler
    // all work from.
    m_client_activity_data.emplace(row);
}

// Nothing is cached: each call returns what the proxy answers at that moment, and 0 without a
// proxy or before SetData.
uint32_t ActivityExchangeChooseNumView::LeftCount() const {
    Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    return proxy && m_client_activity_data ? proxy->GetExchangeRealTotalLeftCount(&*m_client_activity_data)
                                           : 0;
}

void ActivityExchangeChooseNumView::InitView() {
    if (!m_client_activity_data)
        return;
    const Model::ClientData& row = *m_client_activity_data;
    if (gdRewards) {
        // Icons of an earlier InitView go first, so a repeated call does not add a second set.
        UI::TransformUtil::ClearChildren(gdRewards->gameObject(), true);
        for (const Protocol::ClientSource& source : row.sources) {
            UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(gdRewards->gameObject());
            if (!icon)
                continue;
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = true;
            icon->GameResData(UI::GameResUtil::ConvertGameResDataFromClientSource(source));
            icon->gameObject()->localScale({0.7f, 0.7f, 1});
        }
        // Laid out once, after all the icons are in the grid.
        gdRewards->Reposition();
    }
    if (canExchangeCount)
        canExchangeCount->text(Language::GetLanguageById(WordCanExchange, LeftCount()));
    if (lbBtnAdd)
        lbBtnAdd->text("+10");
    if (lbBtnReduce)
        lbBtnReduce->text("-10");
    if (lbBtnConfim)
        lbBtnConfim->text(Language::GetLanguageById(WordConfirm));
    if (lbBtnCancel)
        lbBtnCancel->text(Language::GetLanguageById(WordCancel));
    std::string infos, name;
    // Name and description can describe only a single item, so they are filled when the exchange
    // gives exactly one; for several items, or none, both labels are emptied.
    if (row.sources.size() == 1) {
        const Game::GameResData res =
            UI::GameResUtil::ConvertGameResDataFromClientSource(row.sources.front());
        infos = UI::GameResUtil::GetGameResDescWordsId(res);
        name = UI::GameResUtil::GetGameResColorName(
            res, UI::GameUtil::GetColorByQuality(UI::GameResUtil::GetGameResQuality(res)));
    }
    if (lbOneInfos)
        lbOneInfos->text(infos);
    if (lbOneName)
        lbOneName->text(name);
    UpdateExchangeCount();
}

void ActivityExchangeChooseNumView::UpdateExchangeCount() {
    if (labelCount)
        labelCount->text(std::to_string(m_curr_exchange_count));
}

void ActivityExchangeChooseNumView::ClickAddtionHandler() {
    // Capped at what is left now: with 7 left, 4 becomes 5 and 7 stays 7. If the number left has
    // fallen below the count, a plus lowers it, as from 9 to 5 with 5 left.
    m_curr_exchange_count = std::min(m_curr_exchange_count + EXCHAGE_ONE_COUNT, LeftCount());
    UpdateExchangeCount();
}

void ActivityExchangeChooseNumView::ClickAddtionMultipeHandler() {
    // With 25 left, repeated presses give 11, 21 and 25; the last one adds only the 4 that remain.
    m_curr_exchange_count = std::min(m_curr_exchange_count + EXCHAGE_TEN_COUNT, LeftCount());
    UpdateExchangeCount();
}

void ActivityExchangeChooseNumView::ClickMinusHandler() {
    // The test holds the count at 1 and also keeps the unsigned value from wrapping round below 0.
    if (m_curr_exchange_count > 1)
        --m_curr_exchange_count;
    UpdateExchangeCount();
}

void ActivityExchangeChooseNumView::ClickMinusMultipeHandler() {
    // Compared before subtracting, because the count is unsigned: 25 goes to 15, then 5, then 1. A
    // count of exactly 10 also goes to 1, since the difference would be 0.
    m_curr_exchange_count =
        m_curr_exchange_count > EXCHAGE_TEN_COUNT ? m_curr_exchange_count - EXCHAGE_TEN_COUNT : 1;
    UpdateExchangeCount();
}

void ActivityExchangeChooseNumView::ClickConfimHandler() {
    if (m_client_activity_data) {
        // The count the player confirmed goes as it is (the server judges what is left); a count of 0, which
        // +1 leaves once the costs are gone, is never sent.
        const uint32_t count = m_curr_exchange_count;
        if (count == 0)
            GameBase::MDebug::LogWarning("exchange of 0 not sent: nothing left to exchange");
        else if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_client_activity_data->id, m_client_activity_data->i, "",
                                              count);
    }
    // Closes directly, without the animation that cancel plays, and whether or not a request went
    // out.
    RealClose();
}

void ActivityExchangeChooseNumView::ClickCancelHandler() {
    CloseHandler();
}

void ActivityExchangeChooseNumView::CloseHandler() {
    // Without a core part there is nothing to animate, so the dialog closes directly rather than
    // staying open.
    if (core)
        UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::NormalView);
    else
        RealClose();
}

void ActivityExchangeChooseNumView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Activity::View
