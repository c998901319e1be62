/*
 * Answers who releases a combination and how urgent it is. The priority is built from the senders'
 * heroes on first request and then cached, while the sender queries read the list afresh and skip
 * soldiers that are gone.
 */
#include "battle/ComboSkillInfo.h"

#include <algorithm>

#include "battle/BattleSoldierInfo.h"
#include "battle/soldier/SoldierInstance.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"

namespace Zel::Battle::Controller {

uint64_t ComboSkillInfo::GetHeroActionPriority(const Model::BattleSoldierInfo* info) {
    if (!info || !info->heroInfo || info->isEnemy)
        return 0;
    auto* heroes = Hero::Model::HeroProxy::instance;
    if (!heroes)
        return 0;
    auto hero = heroes->GetHeroByDataID(info->xmlId);
    auto row = Hero::Model::HeroData::GetHeroData(info->xmlId);
    // The negated comparison would turn away NaN as well as zero and negative grades.
    if (!hero || !row || !(row->gradeVal > 0))
        return 0;
    // The product is cut to a whole number: power 1001 with gradeVal 1.5 gives 1501.
    return static_cast<uint64_t>(static_cast<double>(hero->power) * row->gradeVal);
}

void ComboSkillInfo::UpdateActionPriority() {
    uint64_t total = 0;
    size_t count = 0;
    for (const auto& ref : senderSoldierList) {
        // Counted before the null test, so a sender that is gone adds 0 but still divides: 300,
        // 200 and one gone give 500 / 3 = 166.
        ++count;
        if (SoldierInstance* s = ref.get())
            total += GetHeroActionPriority(s->BattleSoldierInfo().get());
    }
    _actionPriority = count == 0 ? 0 : total / count;
}

uint64_t ComboSkillInfo::ActionPriority() {
    // Tests for presence, not value, so a computed 0 is kept too. After a change to the senders,
    // UpdateActionPriority must be called to refresh it.
    if (!_actionPriority)
        UpdateActionPriority();
    return *_actionPriority;
}

bool ComboSkillInfo::HasSender(const SoldierInstance* soldier) const {
    // The null test matters because a reference to a destroyed soldier also reads as null and
    // would match.
    return soldier &&
           std::any_of(senderSoldierList.begin(), senderSoldierList.end(),
                       [soldier](const Engine::Ref<SoldierInstance>& r) { return r.get() == soldier; });
}

std::vector<ComboSkillInfo::SoldierInstance*> ComboSkillInfo::Senders() const {
    std::vector<SoldierInstance*> out;
    for (const auto& ref : senderSoldierList)
        if (SoldierInstance* s = ref.get())
            out.push_back(s);
    return out;
}

uint64_t ComboSkillInfo::GetComboSkillPlayerCharId() const {
    if (senderSoldierList.empty())
        return 0;
    // If the first sender is gone the answer is 0; later senders are not tried.
    const SoldierInstance* first = senderSoldierList.front().get();
    const auto* info = first ? first->BattleSoldierInfo().get() : nullptr;
    return info ? info->playerCharId : 0;
}

}  // namespace Zel::Battle::Controller
