/*
 * Supplies the one-time offer's camp screen with its skill text, payment rows and choice callback.
 * The overrides take a camp position counted from 0, while the table and the shop controller count
 * from 1, so position 0 becomes camp 1 in both.
 */
#include "economy/firstrecharge/FirstRechargeOnceView.h"

#include "economy/firstrecharge/FirstRechargeData.h"
#include "economy/recharge/RechargeShopController.h"
#include "framework/lang/Language.h"
#include "hero/model/ComboSkillData.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::FirstRecharge::View {

using GameBase::Language::Language;

namespace {
// Camps are counted from 1 in the table.
auto RowOf(int32_t position) {
    return Model::FirstRechargeData::GetFirstRechargeByInfluence(static_cast<uint32_t>(position + 1));
}
}  // namespace

void FirstRechargeOnceView::OnOpening() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
}

void FirstRechargeOnceView::OnCampTapped() {
    UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
}

std::string FirstRechargeOnceView::ComboSkillText(int32_t position) const {
    auto row = RowOf(position);
    auto skill = row ? Hero::Model::ComboSkillData::GetComboSkillData(row->comboskill) : nullptr;
    return Language::GetLanguageById(WordComboSkill,
                                     skill ? Language::GetLanguageById(skill->nameWordID) : std::string());
}

std::vector<FirstRechargeCampView::PayStep> FirstRechargeOnceView::PaySteps(int32_t position) const {
    std::vector<PayStep> steps;
    auto row = RowOf(position);
    if (!row)
        return steps;
    // Amount i belongs to step i + 1, so firstPaySum[0] is paired with racharge_1. An amount past
    // the fourth has no rewards column and is skipped.
    for (size_t i = 0; i < row->firstPaySum.size(); ++i)
        if (const auto* rewards = row->GetRewardsByPayCount(static_cast<uint32_t>(i + 1)))
            steps.emplace_back(row->firstPaySum[i], *rewards);
    return steps;
}

std::function<void()> FirstRechargeOnceView::ChoiceSender(int32_t position) const {
    // Captures the position but not the view, so the callback does not depend on the view still
    // existing. The shop is looked up when the callback runs, and without one nothing is sent.
    return [position] {
        if (auto* shop = Recharge::Controller::RechargeShopController::Instance())
            shop->CanSelectCamp(static_cast<uint32_t>(position + 1));
    };
}

}  // namespace Zel::FirstRecharge::View
