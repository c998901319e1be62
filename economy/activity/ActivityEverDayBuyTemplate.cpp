/*
 * Fills one row of the VIP daily buy page and answers its button. SetData stores the row's id,
 * index and required VIP level, then sets up the price, button and rewards. A click requests the
 * reward through ActivityController when the level is reached, and otherwise opens the recharge
 * shop.
 */
#include "economy/activity/ActivityEverDayBuyTemplate.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::Activity::View {

void ActivityEverDayBuyTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    m_labelName = b.TryGet<Engine::UILabel>("m_labelName");
    m_labelPrice = b.TryGet<Engine::UILabel>("m_labelPrice");
    m_spPriceIcon = b.TryGet<Engine::UISprite>("m_spPriceIcon");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

// Reads the player's current VIP level, so the answer can change after the row was filled. Without
// a GameProxy the condition is unmet.
bool ActivityEverDayBuyTemplate::CheckCondition() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->GetBaseRes(Game::EBaseResType::VipLevel) >= maxVal;
}

void ActivityEverDayBuyTemplate::SetData(const Model::ClientData& row) {
    if (m_labelName)
        m_labelName->text(row.childdesc);
    m_id = row.id;
    m_index = row.i;
    // Must be set before the CheckCondition call below, which compares the player's level with it.
    maxVal = row.maxValue;
    const bool reached = CheckCondition();
    if (m_spPriceIcon)
        m_spPriceIcon->gameObject()->SetActive(reached);
    if (m_labelPrice) {
        m_labelPrice->gameObject()->SetActive(reached);
        m_labelPrice->text(std::to_string(row.saleValue));
    }
    SetBtnLabelStat([this] { return CheckCondition(); }, row.rewardGot, true, WordButton, WordClaimed,
                    WordUnmet);
    ActivityPages::FillRewards(m_gridReward.get(), row.sources, 80);
}

// Tests the level again, so a player who reached it since SetData claims instead of being sent to
// the shop.
void ActivityEverDayBuyTemplate::ClickButton() {
    if (CheckCondition()) {
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_id, m_index, "", 1);
        return;
    }
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::WithTips);
}

}  // namespace Zel::Activity::View
