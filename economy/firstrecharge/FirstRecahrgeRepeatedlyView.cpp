/*
 * Supplies the shared camp screen with the rows of the continued offer. It stores nothing itself:
 * each text or step query asks the FirstRechargeProxy singleton afresh, and a missing proxy gives
 * empty text or no steps.
 */
#include "economy/firstrecharge/FirstRecahrgeRepeatedlyView.h"

#include "economy/firstrecharge/FirstRechargeController.h"
#include "economy/firstrecharge/FirstRechargeProxy.h"
#include "framework/lang/Language.h"
#include "hero/model/ComboSkillData.h"

namespace Zel::FirstRecharge::View {

using GameBase::Language::Language;

std::string FirstRecahrgeRepeatedlyView::ComboSkillText(int32_t position) const {
    const Model::FirstRechargeProxy* proxy = Model::FirstRechargeProxy::Instance();
    // Zero stands both for a missing proxy and for no skill, and either way the table lookup is
    // skipped.
    const uint32_t skillId = proxy ? proxy->GetSkillNameByIndex(static_cast<uint32_t>(position)) : 0;
    auto skill = skillId ? Hero::Model::ComboSkillData::GetComboSkillData(skillId) : nullptr;
    // The inner lookup turns the skill's name id into text, which then fills the outer phrase.
    return skill ? Language::GetLanguageById(WordComboSkill, Language::GetLanguageById(skill->nameWordID))
                 : std::string();
}

std::string FirstRecahrgeRepeatedlyView::TypeTips() const {
    const Model::FirstRechargeProxy* proxy = Model::FirstRechargeProxy::Instance();
    return proxy ? proxy->GetTypeName() : std::string();
}

std::vector<FirstRechargeCampView::PayStep> FirstRecahrgeRepeatedlyView::PaySteps(int32_t position) const {
    std::vector<PayStep> steps;
    const Model::FirstRechargeProxy* proxy = Model::FirstRechargeProxy::Instance();
    auto stalls = proxy ? proxy->GetChargeStalls() : std::nullopt;
    if (!stalls)
        return steps;
    // A stall without rewards is left out, so the result can be shorter than the stall list: with
    // stalls 0, 1 and 2 and no rewards for 1, the steps are 0 and 2.
    for (size_t i = 0; i < stalls->size(); ++i)
        if (auto rewards =
                proxy->GetRewardsByIndex(static_cast<uint32_t>(position), static_cast<uint32_t>(i)))
            steps.emplace_back((*stalls)[i], std::move(*rewards));
    return steps;
}

// Captures the position by value and not the view, because this offer closes before the sender
// runs.
std::function<void()> FirstRecahrgeRepeatedlyView::ChoiceSender(int32_t position) const {
    return [position] {
        if (auto* controller = Controller::FirstRechargeController::Instance())
            controller->RequestChoose(static_cast<uint32_t>(position));
    };
}

}  // namespace Zel::FirstRecharge::View
