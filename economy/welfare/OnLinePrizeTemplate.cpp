/*
 * Shows one online prize and keeps its state up to date. SetInfo blanks the cell, stores the
 * shared reward and fills the prize slots, then leaves button and state text to UpdateGetState,
 * which the page calls again on its tick. A tap on the button goes up to the parent page, which
 * does the claiming.
 */
#include "economy/welfare/OnLinePrizeTemplate.h"

#include "economy/welfare/OnLinePirzeView.h"
#include "economy/welfare/PrizeResView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/OnlineRewardInfo.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;

void OnLinePrizeTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    m_buttonLabel = parts.TryGet<Engine::UILabel>("getBtn/Label");
    m_getButton = gameObject()->Find("getBtn");
    m_stateLabel = parts.TryGet<Engine::UILabel>("stateLabel");
    m_timeLabel = parts.TryGet<Engine::UILabel>("timeLabel");
    m_grid = gameObject()->Find("slots");
    // Passing true includes inactive slots, which matters because Init hides them. Without a
    // "slots" child the whole cell is searched.
    for (PrizeResView* slot :
         (m_grid ? m_grid.get() : gameObject())->GetComponentsInChildren<PrizeResView>(true))
        m_slots.emplace_back(slot);
    RegisterMessage("ClickGet", [this](const Engine::MessageArg&) {
        if (auto* view = gameObject()->GetComponentInParent<OnLinePirzeView>())
            view->GetPrizeHandler(m_info);
    });
}

// Puts the cell in a blank state, so that filling it again leaves no slot or text of the previous
// prize behind.
void OnLinePrizeTemplate::Init() {
    if (m_stateLabel)
        m_stateLabel->text("");
    if (m_getButton)
        m_getButton->SetActive(false);
    if (m_buttonLabel)
        m_buttonLabel->text(Language::GetLanguageById(WordGet));
    for (auto& slot : m_slots)
        if (slot)
            slot->gameObject()->SetActive(false);
}

void OnLinePrizeTemplate::SetInfo(std::shared_ptr<Game::OnlineRewardInfo> info) {
    Init();
    m_info = std::move(info);
    if (!m_info || !m_info->Data)
        return;
    if (m_timeLabel)
        m_timeLabel->text(Language::GetLanguageById(WordMinutes, m_info->Data->onlineTime / 60));
    const auto& prizes = m_info->Data->prizeArray;
    // Stops at the shorter of the two lists: with five prizes and four slots the fifth is not
    // shown, and spare slots stay hidden.
    for (size_t i = 0; i < prizes.size() && i < m_slots.size(); ++i)
        if (m_slots[i]) {
            m_slots[i]->gameObject()->SetActive(true);
            m_slots[i]->SetInfo(&prizes[i]);
        }
    UpdateGetState();
}

void OnLinePrizeTemplate::UpdateGetState() {
    if (!m_info || !m_info->Data)
        return;
    const bool claimable = m_info->IsCanGet();
    if (m_getButton)
        m_getButton->SetActive(claimable);
    if (!m_stateLabel)
        return;
    if (claimable) {
        m_stateLabel->text("");
    } else if (m_info->IsGot()) {
        m_stateLabel->text(Language::GetLanguageById(WordGot));
    } else {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // Without a proxy the online time counts as 0, so the full waiting time is displayed.
        const int64_t online = game ? game->OnlineTime() : 0;
        // Widened to 64 bits before subtracting, so the difference is signed. A prize at 1800
        // seconds with 1500 spent online has 300 left.
        m_stateLabel->text(UI::TimeUtil::FormatTimeToHMS(int64_t{m_info->Data->onlineTime} - online));
    }
}

}  // namespace Zel::Welfare::View
