/*
 * Answers whether a recipe is shown, whether it can be paid for and how often, by comparing its
 * row with what the player holds. CheckIsShowCompose joins the unlock limits with the drawing;
 * CheckComposeItemRestric and MaxComposeCount look at gold and materials, both counting materials
 * through OwnedCost. CheckComposeRestric looks for one recipe that is both shown and payable, and
 * Install offers that answer to the reminder feed as 1 or 0.
 */
#include "items/compose/ComposeUtil.h"

#include <algorithm>
#include <limits>

#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "items/compose/ComposeData.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Compose {

using Game::EItemUseRestrict;
using Model::ComposeData;
namespace R = UI::Reminder;

// One hook per thread: it has to be installed on the thread that runs the checks.
thread_local std::function<uint32_t()> ComposeUtil::crusadeMaxLevel;

namespace {
uint64_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a GameProxy the value is 0, so level and VIP limits above 0 fail rather than pass.
    return game ? game->GetBaseRes(type) : 0;
}
}  // namespace

uint64_t ComposeUtil::OwnedCost(const Game::GameResData& cost) {
    if (cost.eGameResType == Game::EGameResType::EQUIP) {
        const auto* equips = Hero::Model::EquipNewProxy::instance;
        return equips ? equips->GetBaseEqiupCountByXMLId(cost.subId) : 0;
    }
    return UI::GameResUtil::GetGameResCount(cost, true);
}

bool ComposeUtil::CheckComposeLimit(const ComposeData* row) {
    if (!row)
        return true;
    // All limits must hold, and the first that fails ends the check. A kind without a case of its
    // own passes, as does a recipe with no limits.
    for (const auto& [kind, value] : row->unlocklimitDic) {
        bool pass = true;
        switch (kind) {
            case EItemUseRestrict::Level:
                pass = BaseRes(Game::EBaseResType::Level) >= value;
                break;
            case EItemUseRestrict::FightingCapacity: {
                const Game::GameProxy* game = Game::GameProxy::Instance();
                const uint64_t power = game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
                pass = power >= value;
                break;
            }
            case EItemUseRestrict::VIP:
                pass = BaseRes(Game::EBaseResType::VipLevel) >= value;
                break;
            case EItemUseRestrict::CrusadeMax:
                pass = (crusadeMaxLevel ? crusadeMaxLevel() : 0) >= value;
                break;
            default:
                break;
        }
        if (!pass)
            return false;
    }
    return true;
}

bool ComposeUtil::CheckIsShowCompose(const ComposeData* row) {
    if (!CheckComposeLimit(row))
        return false;
    // The drawing must be held in the stated count, but it is a condition and not a cost: the two
    // cost checks below do not read it.
    if (!row || !row->drawingRes)
        return true;
    return UI::GameResUtil::GetGameResCount(*row->drawingRes) >= row->drawingRes->count;
}

bool ComposeUtil::CheckComposeItemRestric(const ComposeData* row) {
    // A null row is refused here, although the two checks above let it pass.
    if (!row || !row->composeGoldCost)
        return false;
    if (UI::GameResUtil::GetGameResCount(*row->composeGoldCost) < row->composeGoldCost->count)
        return false;
    return std::all_of(row->composeCost.begin(), row->composeCost.end(),
                       [](const Game::GameResData& cost) { return OwnedCost(cost) >= cost.count; });
}

uint32_t ComposeUtil::MaxComposeCount(const ComposeData* row) {
    if (!row || !row->composeGoldCost)
        return 0;
    // A cost of 0 sets no limit; a recipe that costs nothing at all is capped by the picker's own limit.
    uint64_t most = std::numeric_limits<uint32_t>::max();
    // Each cost lowers the result to the number of times it can be paid: 1000 gold at 300 each
    // gives 3, 5 pieces at 2 each give 2, so the answer is 2.
    auto limit = [&most](uint64_t owned, uint32_t each) {
        if (each != 0)
            most = std::min(most, owned / each);
    };
    limit(UI::GameResUtil::GetGameResCount(*row->composeGoldCost), row->composeGoldCost->count);
    for (const Game::GameResData& cost : row->composeCost) limit(OwnedCost(cost), cost.count);
    // most starts at the uint32_t maximum and can only shrink, so the cast loses nothing.
    return static_cast<uint32_t>(most);
}

bool ComposeUtil::CheckComposeRestric() {
    for (const auto& [id, row] : ComposeData::GetComposeDataDic())
        if (CheckIsShowCompose(row.get()) && CheckComposeItemRestric(row.get()))
            return true;
    return false;
}

void ComposeUtil::Install() {
    UI::ReminderFeed::Get().Provide(R::ComposeUtil::CheckComposeRestric,
                                    [] { return CheckComposeRestric() ? 1 : 0; });
}

void ComposeUtil::Uninstall() {
    UI::ReminderFeed::Get().Withdraw(R::ComposeUtil::CheckComposeRestric);
}

}  // namespace Zel::Compose
