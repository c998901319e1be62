/*
 * Shows one share row and runs its claim in two steps: SetData copies what the claim needs out of
 * the row, ClickButton opens the platform's share, and the share's callback sends the reward
 * request. BindRow has to run before SetData for the text to appear, since an unbound label is
 * skipped.
 */
#include "economy/activity/ActivityShareTemplate.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "platform/PlatformController.h"

namespace Zel::Activity::View {

void ActivityShareTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelContent = b.TryGet<Engine::UILabel>("m_labelContent");
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

void ActivityShareTemplate::SetData(const Model::ClientData& row) {
    m_id = row.id;
    m_value = row.maxValue;
    m_shareText = row.sharedesc;
    if (m_labelContent)
        m_labelContent->text(row.childdesc);
    ActivityPages::FillRewards(m_gridReward.get(), row.sources, 80, true);
    // shareValue counts only as zero or not zero: 1 and 5 both make the row reached.
    const bool reached = row.shareValue != 0;
    SetBtnLabelStat([reached] { return reached; }, row.rewardGot, false, WordShare, WordShared,
                    WordNotReached);
}

void ActivityShareTemplate::ClickButton() {
    Platform::PlatformController* platform = Platform::PlatformController::Instance();
    // canGot comes from the base class; while it is false a click opens no share.
    if (!canGot || !platform)
        return;
    // The claim rests on the share alone: the row may be rebuilt, or its page closed, while the player
    // shares.
    platform->ShareGame(m_shareText,
                        [id = m_id, value = m_value](int32_t, int32_t stCode, const std::string&) {
                            // A share that ends with any status but 200 sends no request and
                            // leaves the row as it is.
                            if (stCode != ShareOk)
                                return;
                            if (auto* controller = Controller::ActivityController::Instance())
                                controller->RequestActivityReward(id, value, "", 1);
                        });
}

}  // namespace Zel::Activity::View
