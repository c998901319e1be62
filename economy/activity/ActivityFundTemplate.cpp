/*
 * Draws one fund prize and turns a tap on it into the matching claim request. SetData keeps the
 * row and its type, and CheckCondition and ClickButton later go by what it kept, so it has to run
 * first. The type decides which fields of the row count: rewards, getTime and everyOneRewardGot
 * for EveryOne, and sources, maxValue and rewardGot otherwise.
 */
#include "economy/activity/ActivityFundTemplate.h"

#include "economy/activity/ActivityController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::ActivityFundType;

void ActivityFundTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelValue = b.TryGet<Engine::UILabel>("m_labelValue");
    m_labelGetAwardTip = b.TryGet<Engine::UILabel>("m_labelGetAwardTip");
    m_labelGetTip = b.TryGet<Engine::UILabel>("m_labelGetTip");
    m_labenBtn = b.TryGet<Engine::UILabel>("m_labenBtn");
    m_spriteRoot = gameObject()->Find("m_spriteRoot");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

void ActivityFundTemplate::SetData(const Model::ClientData& row, ActivityFundType type) {
    m_currentType = type;
    // The row is copied because CheckCondition also runs through the callback handed to
    // SetBtnLabelStat, and the caller's list may be gone by then.
    m_clientData.emplace(row);
    m_id = row.id;
    m_index = row.i;
    const bool everyOne = type == ActivityFundType::EveryOne;
    const std::vector<Protocol::ClientSource>& prizes = everyOne ? row.rewards : row.sources;
    // Just the first prize is shown; with none, the value label and the icon keep what they had.
    if (!prizes.empty()) {
        const Game::GameResData p = UI::GameResUtil::ConvertGameResDataFromClientSource(prizes.front());
        if (m_labelValue)
            m_labelValue->text(everyOne ? Language::GetLanguageById(
                                              WordEveryOnePrize, UI::GameResUtil::GetGameResName(p), p.count)
                                        : std::to_string(p.count) + UI::GameResUtil::GetGameResName(p));
        if (m_spriteRoot) {
            UI::TransformUtil::ClearChildren(m_spriteRoot.get(), true);
            if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(m_spriteRoot.get())) {
                icon->isShowCount = false;
                icon->isShowTip = true;
                icon->isEnabledCollider = true;
                icon->GameResData(p);
            }
        }
    }
    if (m_labelGetAwardTip)
        m_labelGetAwardTip->text(Language::GetLanguageById(everyOne ? WordEveryOneNeed : WordOpenServerNeed,
                                                           everyOne ? row.getTime : row.maxValue));
    const uint32_t got = everyOne ? row.everyOneRewardGot : row.rewardGot;
    if (m_labenBtn)
        m_labenBtn->gameObject()->SetActive(true);
    SetBtnLabelStat([this] { return CheckCondition(); }, got, false, 137000025, 137000028, 137000026);
}

bool ActivityFundTemplate::CheckCondition() const {
    if (!m_clientData)
        return false;
    // rechargeNumber has to reach getTime: 49 against 50 fails, 50 passes. Whether the player
    // bought the fund plays no part here, as value is not read.
    if (m_currentType == ActivityFundType::EveryOne)
        return m_clientData->rechargeNumber >= m_clientData->getTime;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // value is 0 until the fund is bought, so a high level alone is not enough; without a
    // GameProxy the condition counts as unmet.
    return m_clientData->value != 0 && game &&
           game->GetBaseRes(Game::EBaseResType::Level) >= m_clientData->maxValue;
}

void ActivityFundTemplate::ClickButton() {
    auto* controller = Controller::ActivityController::Instance();
    if (!controller)
        return;
    // EveryOne claims go out as a request of their own. m_index is the row's own i, not its place
    // in the sorted list.
    if (m_currentType == ActivityFundType::EveryOne)
        controller->RequestWelcomeGod(m_id, m_index);
    else
        controller->RequestActivityReward(m_id, m_index, "", 1);
}

}  // namespace Zel::Activity::View
