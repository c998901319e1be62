/*
 * Fills one day row and sends its claim. SetData derives the progress, the texts and the button to
 * show from the row and its kind; after that ClickButton claims directly if the day is reached,
 * while ClickShare claims from the callback of a successful share. Both go through Claim, which
 * sends the id and index that SetData stored, so SetData has to run before a click.
 */
#include "economy/activity/ActivitySignTemplate.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "platform/PlatformController.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Kind = ActivityShareTemplate::ActivityType;

void ActivitySignTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelContent = b.TryGet<Engine::UILabel>("m_labelContent");
    m_labelRecharge = b.TryGet<Engine::UILabel>("m_labelRecharge");
    m_labelValue = b.TryGet<Engine::UILabel>("m_labelValue");
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    button_share = gameObject()->FindDeep("button_share");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
    RegisterMessage("ClickShare", [this](const Engine::MessageArg&) { ClickShare(); });
    RegisterMessage("ClickCharge", [this](const Engine::MessageArg&) { ClickCharge(); });
}

void ActivitySignTemplate::SetData(const Model::ClientData& row, Kind kind) {
    m_id = row.id;
    m_index = row.i;
    m_value = row.value;
    m_need = row.maxValue;
    // Needs both enough days and a reward not yet taken; ClickButton tests this flag and not the
    // look of the button.
    m_reached = row.value >= row.maxValue && row.rewardGot == 0;
    if (m_labelContent)
        m_labelContent->text(Language::GetLanguageById(137000029, row.i + 1));
    if (m_labelRecharge)
        m_labelRecharge->text(Language::GetLanguageById(137000017));
    // Progress is capped at the need: a value of 9 against a need of 7 shows "7/7".
    if (m_labelValue)
        m_labelValue->text(std::to_string(std::min(row.value, row.maxValue)) + "/" +
                           std::to_string(row.maxValue));
    // min keeps the end iterator inside the list when the row has fewer than MaxRewards rewards.
    std::vector<Protocol::ClientSource> shown(row.sources.begin(),
                                              row.sources.begin() + std::min(row.sources.size(), MaxRewards));
    ActivityPages::FillRewards(m_gridReward.get(), shown, 80);
    const bool share = kind == Kind::ActivityShare;
    SetBtnLabelStat([value = row.value, need = row.maxValue] { return value >= need; }, row.rewardGot, false,
                    share ? 137000072 : 137000025, 137000028, 137000026);
    if (share) {
        // The share button copies the state ReceiveBtn has at this point, so that state must be
        // read before ReceiveBtn is hidden; in the other order the share button would be hidden
        // too.
        if (button_share)
            button_share->SetActive(ReceiveBtn && ReceiveBtn->activeSelf());
        if (ReceiveBtn)
            ReceiveBtn->SetActive(false);
    } else if (button_share) {
        button_share->SetActive(false);
    }
}

// Names the day by its index in the activity, not by the days it needs.
void ActivitySignTemplate::Claim() const {
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(m_id, m_index, "", 1);
}

void ActivitySignTemplate::ClickButton() {
    if (m_reached)
        Claim();
}

void ActivitySignTemplate::ClickShare() {
    Platform::PlatformController* platform = Platform::PlatformController::Instance();
    if (!platform)
        return;
    // The row may be gone by the time the share ends, so the callback holds an engine reference
    // and asks it for the row; if it gets none, nothing is claimed.
    platform->ShareGame(
        Language::GetLanguageById(137000073),
        [row = Engine::Ref<ActivitySignTemplate>(this)](int32_t, int32_t stCode, const std::string&) {
            if (stCode == static_cast<int32_t>(ShareOk))
                if (const ActivitySignTemplate* self = row.get())
                    self->Claim();
        });
}

void ActivitySignTemplate::ClickCharge() {
    UI::RechargeEntry::OpenRechargeShop(0, UI::RechargeEntry::ECheck::Quiet);
}

}  // namespace Zel::Activity::View
