/*
 * Finds the next feature worth suggesting by pairing table rows with the test functions registered
 * here. SetTotalCanShowAideDic must run first; CanShowAideBtn then walks the rows from curIndex,
 * holds the first one whose test passes, and on a miss starts a timed wait. When the wait ends,
 * the position returns to the top and changeAideBtnHandler tells the listeners to look again. The
 * tests are static and read other systems' current state, and they answer false when the proxy or
 * hook they need is absent.
 */
#include "guide/aide/AideProxy.h"

#include <string>

#include "campaign/map/ArrangeHeroUtil.h"
#include "framework/log/MDebug.h"
#include "game/EArrangeHeroType.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"

namespace Zel::Aide::Model {

using Game::EBaseResType;
using Game::ERefershType;
using Game::FunctionType;
using GameBase::MDebug;
using Hero::Model::HeroUtil;

thread_local AideProxy* AideProxy::instance = nullptr;
// These hooks and the instance pointer are thread_local: what one thread installs is not seen by
// another.
thread_local std::function<uint32_t()> AideProxy::crusadeTodayResetCount;
thread_local std::function<bool()> AideProxy::officialRankReminder;

namespace {

// The resource at least the function's threshold of the global "Tljudge"; a function the setting leaves out
// suggests nothing (logged).
bool ReachesThreshold(FunctionType function, EBaseResType res) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    const auto& thresholds = Game::GameData::GetGameData().tljudgeDic;
    auto it = thresholds.find(static_cast<uint32_t>(function));
    if (it == thresholds.end()) {
        MDebug::LogWarning("advice: the global Tljudge has no threshold for function " +
                           std::to_string(static_cast<uint32_t>(function)));
        return false;
    }
    // Reaching the threshold exactly is enough: with a threshold of 30, a resource of 30 passes
    // and 29 does not.
    return game->GetBaseRes(res) >= it->second;
}

// A battle left today: used below the VIP level's daily count plus what was bought today. A count already
// over the limit (the server's to judge) is not one left.
bool BattleLeft(uint32_t vipTimes, ERefershType kind) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    // Widened to 64 bits before adding, so a large bought count cannot wrap the sum. With 3 daily
    // and 2 bought battles the limit is 5: 4 used leaves one, 5 used leaves none.
    const uint64_t limit = uint64_t{vipTimes} + game->GetBuyTimes(kind);
    return game->GetRefreshCount(kind) < limit;
}

// Null when the game proxy is absent; the battle tests then take the daily count as 0, so only
// bought battles can count.
std::shared_ptr<const Game::VipData> PlayerVipRow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? Game::VipData::GetVipData(game->GetBaseRes(EBaseResType::VipLevel)) : nullptr;
}

}  // namespace

void AideProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "AideProxy must be singleton");
}

void AideProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

bool AideProxy::CanStrengthenOrRefineEquip() {
    return Hero::Model::EquipNewUtil::CheckAllHeroEquipCanStrength() ||
           Hero::Model::EquipNewUtil::CheckAllHeroEquipCanRefine();
}

bool AideProxy::CanStrengthenTalent() {
    return HeroUtil::CheckAllHeroTalentStrengthenState();
}

bool AideProxy::HasTreasureEnergy() {
    return ReachesThreshold(FunctionType::Treasure, EBaseResType::JingLi);
}

bool AideProxy::HasEliteBattle() {
    // The resource is checked first, so the VIP row and the day's counts are read only when the
    // battle could be paid for.
    if (!ReachesThreshold(FunctionType::Elite, EBaseResType::TiLi))
        return false;
    auto vip = PlayerVipRow();
    return BattleLeft(vip ? vip->eliteMapMax : 0, ERefershType::Hard);
}

bool AideProxy::HasCrusadeReset() {
    // Calling an empty std::function throws, so a hook that was not installed is tested first and
    // counts as nothing to do.
    return crusadeTodayResetCount && crusadeTodayResetCount() != 0;
}

bool AideProxy::HasGodChallengeBattle() {
    if (!ReachesThreshold(FunctionType::GodChallenge, EBaseResType::TiLi))
        return false;
    auto vip = PlayerVipRow();
    return BattleLeft(vip ? vip->godChallengeMapTimes : 0, ERefershType::GodChallengeMapTimes);
}

bool AideProxy::HasEpicBattle() {
    if (!ReachesThreshold(FunctionType::Epic, EBaseResType::TiLi))
        return false;
    auto vip = PlayerVipRow();
    return BattleLeft(vip ? vip->epicMapTimes : 0, ERefershType::Epic);
}

bool AideProxy::CanWing() {
    return HeroUtil::CheckAllHeroWing();
}

bool AideProxy::CanChangeGod() {
    return HeroUtil::CheckAllHeroChangeGod();
}

bool AideProxy::CanAwake() {
    return HeroUtil::CheckAllHeroCanAwake();
}

bool AideProxy::CanTrain() {
    return HeroUtil::CheckHerosRedPoint(FunctionType::Train);
}

bool AideProxy::CanBreak() {
    return HeroUtil::CheckHerosRedPoint(FunctionType::Break);
}

bool AideProxy::HasUnusedHeroAndSlot() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return false;
    using Map::ArrangeHeroUtil;
    // One free place in either arrangement is enough; the support check runs only when the sortie
    // check finds nothing.
    return ArrangeHeroUtil::HasUnusedHeroAndEmptySlot(game->GetFormation(), game->GetSupportFormation(),
                                                      Game::EArrangeHeroType::Sortie) ||
           ArrangeHeroUtil::HasUnusedHeroAndEmptySlot(game->GetFormation(), game->GetSupportFormation(),
                                                      Game::EArrangeHeroType::Support);
}

bool AideProxy::CanRaiseOfficialRank() {
    return officialRankReminder && officialRankReminder();
}

bool AideProxy::HasGodWeaponReminder() {
    const GodWeapon::Model::GodWeaponProxy* weapons = GodWeapon::Model::GodWeaponProxy::Instance();
    return weapons && weapons->ShowMainReminder();
}

// The size of this table is also the bound of the search in CanShowAideBtn. Fifteen entries let
// Orders 1 to 15 be reached, so a row with Order 16 needs a sixteenth test registered here.
void AideProxy::SetTotalCanShowAideDic() {
    if (!totalCanShowAideDic.empty())
        return;
    totalCanShowAideDic.insert({FunctionType::BagNew_Equip, &CanStrengthenOrRefineEquip});
    totalCanShowAideDic.insert({FunctionType::TalentStrengthen, &CanStrengthenTalent});
    totalCanShowAideDic.insert({FunctionType::Treasure, &HasTreasureEnergy});
    totalCanShowAideDic.insert({FunctionType::Elite, &HasEliteBattle});
    totalCanShowAideDic.insert({FunctionType::Crusade, &HasCrusadeReset});
    totalCanShowAideDic.insert({FunctionType::GodChallenge, &HasGodChallengeBattle});
    totalCanShowAideDic.insert({FunctionType::Epic, &HasEpicBattle});
    totalCanShowAideDic.insert({FunctionType::HeroWing, &CanWing});
    totalCanShowAideDic.insert({FunctionType::HeroGod, &CanChangeGod});
    totalCanShowAideDic.insert({FunctionType::HeroAwake, &CanAwake});
    totalCanShowAideDic.insert({FunctionType::Train, &CanTrain});
    totalCanShowAideDic.insert({FunctionType::Break, &CanBreak});
    totalCanShowAideDic.insert({FunctionType::HeroLineupAndSlot, &HasUnusedHeroAndSlot});
    totalCanShowAideDic.insert({FunctionType::Official_Rank, &CanRaiseOfficialRank});
    totalCanShowAideDic.insert({FunctionType::GodWeapon, &HasGodWeaponReminder});
}

// Drops the held suggestion before searching, so after a miss NextAideData is null. The search
// does not wrap around: rows before curIndex wait until the position is set back to 0.
bool AideProxy::CanShowAideBtn() {
    mNextAideData.reset();
    // Rows past the number of tests are never reached, however long the table.
    const int32_t count = static_cast<int32_t>(totalCanShowAideDic.size());
    // The position counts from 0 and Order from 1, so position 5 reads the row with Order 6. A
    // negative position starts at the top.
    for (int32_t p = curIndex < 0 ? 0 : curIndex; p < count; ++p) {
        std::shared_ptr<const AideData> row = AideData::GetAideData(static_cast<uint32_t>(p) + 1);
        // A gap in the orders or a row switched off is passed over and does not end the search.
        if (!row || !row->isShow())
            continue;
        auto test = totalCanShowAideDic.find(static_cast<FunctionType>(row->functionID));
        // A row whose functionID has no registered test is skipped like one whose test fails.
        if (test == totalCanShowAideDic.end() || !test->second || !test->second())
            continue;
        // The position stays on the hit, not after it: searching again at once returns the same
        // row while its test still passes. A caller that wants the next one must move CurIndex
        // first.
        curIndex = p;
        mNextAideData = std::move(row);
        return true;
    }
    DelayRepeatNextRound();
    return false;
}

std::shared_ptr<const AideData> AideProxy::GetCurAideData() {
    // The held row is returned as it is, without asking its test again.
    if (mNextAideData)
        return mNextAideData;
    curIndex = 0;
    CanShowAideBtn();
    return mNextAideData;
}

bool AideProxy::DelayDone() const {
    // Must come before the subtraction: taking the lowest int64 value away from the current time
    // would overflow.
    if (hideBtnServerTime == NeverHidden)
        return true;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without the game proxy the time counts as 0, so an entry hidden at second 1000 gives -1000
    // and is still waiting.
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    return now - hideBtnServerTime >= static_cast<int64_t>(HIDE_DELAY);
}

void AideProxy::DelayRepeatNextRound() {
    // Several searches can fail during one wait; the flag keeps them from starting a second
    // coroutine and so a second restart.
    if (mOnRepeating)
        return;
    mOnRepeating = true;
    StartCoroutine(WaitNextRound(), RepeatTask);
}

Engine::Task AideProxy::WaitNextRound() {
    co_await Engine::WaitSeconds(HIDE_DELAY);
    curIndex = 0;
    // Cleared before the event, because a listener may search again inside Invoke. If that search
    // misses, it calls DelayRepeatNextRound, which would refuse to start the next wait while the
    // flag was still set, and the rounds would stop.
    mOnRepeating = false;
    changeAideBtnHandler.Invoke();
}

}  // namespace Zel::Aide::Model
