/*
 * Runs one tier tab: Awake binds its parts, SetData stores the tier's index and sum and switches
 * the toggle on for the chosen tier, and RefreshReminder shows or hides the red dot.
 */
#include "economy/activity/ActivityEveryDayRechargeRewardTabTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"

namespace Zel::Activity::View {

void ActivityEveryDayRechargeRewardTabTemplate::Awake() {
    const Engine::UIBinder b(gameObject());
    lbName = b.TryGet<Engine::UILabel>("lbName");
    lbDesc = b.TryGet<Engine::UILabel>("lbDesc");
    goReminder = gameObject()->Find("goReminder");
    toggle = gameObject()->GetComponent<Engine::UIToggle>();
}

void ActivityEveryDayRechargeRewardTabTemplate::SetData(uint32_t index, uint32_t need, const std::string&,
                                                        uint32_t chosenIndex) {
    tabIndex = index;
    needRechargeNum = need;
    if (lbName)
        lbName->text(GameBase::Language::Language::GetLanguageById(WordNeed, need));
    // Only the chosen tab is switched on; the others keep the toggle state their copy came with.
    if (index == chosenIndex && toggle)
        toggle->value(true);
}

void ActivityEveryDayRechargeRewardTabTemplate::RefreshReminder(bool show) {
    if (goReminder)
        goReminder->SetActive(show);
}

}  // namespace Zel::Activity::View
