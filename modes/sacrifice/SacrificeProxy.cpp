/*
 * Keeps the day's sacrifice state in memory and answers questions about it. SetSacrificeInfo
 * rebuilds the whole state from a notice, while UpdateSacrificeInfo and SetSacrificeBoxList apply
 * single changes and then raise the events a screen listens to. The price and chest queries work
 * their result out afresh from the altar map, the claimed list and the day's total, so there is no
 * cached result to keep in step.
 */
#include "modes/sacrifice/SacrificeProxy.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "protocol/proto/arena.pb.h"

namespace Zel::Sacrifice {

using GameBase::MDebug;

// Each thread has its own pointer, so Instance() finds the component only on the thread that
// claimed it in Awake.
thread_local SacrificeProxy* SacrificeProxy::instance = nullptr;

void SacrificeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "SacrificeProxy must be singleton");
}

void SacrificeProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// Raises no event, so a screen that is already open is not redrawn by this call.
void SacrificeProxy::SetSacrificeInfo(const google::protobuf::RepeatedPtrField<Protocol::SacrificeTab>& tabs,
                                      const google::protobuf::RepeatedField<uint32_t>& gotBoxs) {
    gotBoxIndexs.assign(gotBoxs.begin(), gotBoxs.end());
    TodaySacrificeTimes = 0;
    SacrificeInfoDic.clear();
    for (const Protocol::SacrificeTab& tab : tabs) {
        // The first report of an altar wins: a repeated one changes neither its count nor the
        // day's total.
        if (SacrificeInfoDic.contains(tab.tab())) {
            MDebug::LogWarning("sacrifice: altar " + std::to_string(tab.tab()) + " reported twice");
            continue;
        }
        SacrificeInfoDic.emplace(tab.tab(), SacrificeInfo(tab.tab(), tab.times()));
        TodaySacrificeTimes += tab.times();
    }
    // The map keeps insertion order, so these follow the reported altars. That order decides how
    // the cards are laid out and which price comes first in GetAllSacrCosts.
    for (const auto& row : SacrificeTabData::All())
        if (!SacrificeInfoDic.contains(row->ID))
            SacrificeInfoDic.emplace(row->ID, SacrificeInfo(row->ID, 0));
}

void SacrificeProxy::UpdateSacrificeInfo(const std::vector<uint32_t>& tabIDs) {
    TodaySacrificeTimes += static_cast<uint32_t>(tabIDs.size());
    for (uint32_t id : tabIDs) {
        auto it = SacrificeInfoDic.find(id);
        if (it == SacrificeInfoDic.end()) {
            MDebug::LogWarning("sacrifice: reward of unknown altar " + std::to_string(id) + " refused");
            continue;
        }
        // The entry is rebuilt whole so that its next price and rewards match the new count. The
        // map's iterator gives write access only through value().
        it.value() = SacrificeInfo(id, it->second.sacrTimes + 1);
    }
    UpdateSacrificeInfoHandler.Invoke();
    UpdateBoxState.Invoke();
}

void SacrificeProxy::SetSacrificeBoxList(uint32_t boxIndex) {
    if (!boxIsOpen(boxIndex))
        gotBoxIndexs.push_back(boxIndex);
    UpdateBoxState.Invoke();
}

std::vector<Game::GameResData> SacrificeProxy::GetAllSacrCosts() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    std::vector<Game::GameResData> totals;
    uint32_t contributing = 0;
    bool anyCost = false;
    for (const auto& [id, info] : SacrificeInfoDic) {
        if (!info.tabData || !info.tabData->isOpen || level < info.tabData->levelLimit)
            continue;
        const Game::GameResData cost = info.sacrificeData ? info.sacrificeData->CostRes : Game::GameResData();
        // Counted as the altars that add to an already non-zero price, the first one included.
        if (contributing == 0 || (cost.count != 0 && anyCost))
            ++contributing;
        // Set after the count above, so the first price over zero does not push it past one:
        // prices 0, 50, 50 count 1, 1, 2 and earn the discount, while 0, 50 stay at 1.
        anyCost = anyCost || cost.count != 0;
        auto same = std::find_if(totals.begin(), totals.end(), [&](const Game::GameResData& t) {
            return t.eGameResType == cost.eGameResType && t.subId == cost.subId;
        });
        if (same == totals.end())
            totals.push_back(cost);
        else
            same->count += cost.count;
    }
    // The cut is taken from each merged total, not from each altar, and rounds down: 55 becomes
    // 49. The 64-bit product keeps a large count from wrapping before the division.
    if (contributing > 1)
        for (Game::GameResData& t : totals)
            t.count = static_cast<uint32_t>(static_cast<uint64_t>(t.count) * 9 / 10);
    return totals;
}

std::optional<Game::GameResData> SacrificeProxy::GetAllSacrCost() const {
    std::vector<Game::GameResData> totals = GetAllSacrCosts();
    if (totals.empty())
        return std::nullopt;
    return totals.front();
}

bool SacrificeProxy::boxIsOpen(uint32_t boxID) const {
    return std::find(gotBoxIndexs.begin(), gotBoxIndexs.end(), boxID) != gotBoxIndexs.end();
}

// Looks at claims only, so a chest whose total is reached but which is not yet collected is still
// the next one.
std::shared_ptr<const SacrificeBoxData> SacrificeProxy::GetNextOpenBox() const {
    for (const auto& row : SacrificeBoxData::All())
        if (!boxIsOpen(row->ID))
            return row;
    return nullptr;
}

SacrificeBoxType SacrificeProxy::GetBoxType(uint32_t boxIndex) const {
    if (boxIsOpen(boxIndex))
        return SacrificeBoxType::IsOpen;
    // An id without a row cannot be opened; a total equal to the row's Times is enough.
    auto row = SacrificeBoxData::GetSacrificeBoxData(boxIndex);
    if (row && TodaySacrificeTimes >= row->Times)
        return SacrificeBoxType::CanOpen;
    return SacrificeBoxType::CannotOpen;
}

}  // namespace Zel::Sacrifice
