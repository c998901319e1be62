/*
 * Runs a list row that shows a target, the progress towards it, its rewards and one button whose
 * effect depends on the row's state. SetData stores a copy of the row before anything else;
 * Reached, Ended and ClickButton work from that copy and report false or do nothing until it
 * exists. Type 48 measures value against maxValue and shows rewards, while the other type measures
 * curTime against saleValue and shows sources.
 */
#include "economy/activity/ActivityTargetTimesTemplate.h"

#include <algorithm>

#include "economy/activity/ActivityChooseHeroView.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

namespace {
// Clamping n keeps the end iterator inside the list: with n = 4, six entries give four and two
// give two.
std::vector<Protocol::ClientSource> FirstOf(const std::vector<Protocol::ClientSource>& list, size_t n) {
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), n))};
}
}  // namespace

void ActivityTargetTimesTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelContent = b.TryGet<Engine::UILabel>("m_labelContent");
    m_labelCount = b.TryGet<Engine::UILabel>("m_labelCount");
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

bool ActivityTargetTimesTemplate::Reached() const {
    if (!m_clientData)
        return false;
    if (m_type == 48)
        return m_clientData->value >= m_clientData->maxValue;
    return m_clientData->curTime >= m_clientData->saleValue;
}

bool ActivityTargetTimesTemplate::Ended() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The end second itself still counts as running: with endTime 1000 the row has ended from 1001
    // on. Without a row or a GameProxy the answer is false.
    return m_clientData && game && game->ServerTimeTicksSEC() > int64_t{m_clientData->endTime};
}

void ActivityTargetTimesTemplate::SetData(const Model::ClientData& row, uint32_t type) {
    m_clientData.emplace(row);
    m_type = type;
    const uint32_t need = type == 48 ? row.maxValue : row.saleValue;
    const uint32_t done = type == 48 ? row.value : row.curTime;
    if (m_labelContent)
        m_labelContent->text(type == 48
                                 ? Language::GetLanguageById(137000138, row.maxValue)
                                 : Model::ActivityFormat(row.childdesc, std::to_string(row.saleValue)));
    if (m_labelCount) {
        // A target of 0 hides the counter; otherwise 3 out of 10 is passed to the word as "3/10".
        m_labelCount->gameObject()->SetActive(need != 0);
        m_labelCount->text(
            Language::GetLanguageById(137000127, std::to_string(done) + "/" + std::to_string(need)));
    }
    ActivityPages::FillRewards(m_gridReward.get(),
                               FirstOf(type == 48 ? row.rewards : row.sources, MaxRewards), 80);
    // This one kind of type 27 row has its own button word, and ClickButton gives it no jump while
    // the target is unreached.
    const bool special = type == 27 && row.maxValue == 19;
    SetBtnLabelStat([this] { return Reached(); }, row.rewardGot, true, 137000027, 137000028,
                    special ? 137000026 : (Ended() ? WordEnded : 137000143));
}

void ActivityTargetTimesTemplate::ClickButton() {
    if (!m_clientData)
        return;
    // Checked again on the click, because the button word was chosen in SetData and the end may
    // have passed since. It comes before Reached, so a reached target can't be claimed after the
    // end either.
    if (Ended()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordEnded));
        return;
    }
    if (!Reached()) {
        if (m_type == 27 && m_clientData->maxValue == 19)
            return;
        Game::GameProxy* game = Game::GameProxy::Instance();
        const auto function = static_cast<Game::FunctionType>(m_clientData->intNumber);
        if (game && game->FunctionIsOpen(function, true))
            game->OpenFunctionWindow(function, 0);
        return;
    }
    if (m_type == 27) {
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_clientData->id, m_clientData->i, "", 1);
        return;
    }
    // The sources go to the proxy before the chooser opens, so that a chooser reading the list
    // while it opens finds this row's entries.
    if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance())
        proxy->SetHeroListFromCountry(m_clientData->sources);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* chooser = ui->Open<ActivityChooseHeroView>(ActivityChooseHeroView::PrefabPath))
            chooser->SetActivityID(m_clientData->id, m_clientData->i);
}

}  // namespace Zel::Activity::View
