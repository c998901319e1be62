/*
 * Holds the arena state on the client and tells the screens when it changes. Ladder info and
 * challenge results are stored as handed in, while the score rows are joined here from the config
 * table and the player's prize list. Changes go out through the event members, and the chests' red
 * dot is recomputed from the stored rows whenever the reminder feed asks for it.
 */
#include "modes/arena/ArenaProxy.h"

#include <algorithm>
#include <limits>

#include "game/EBaseResType.h"
#include "game/EPrizeType.h"
#include "game/GameProxy.h"
#include "modes/arena/ArenaRewardData.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Arena::Model {

thread_local ArenaProxy* ArenaProxy::instance = nullptr;

namespace {
namespace R = UI::Reminder::ArenaProxy;
void ScoreRedChanged() {
    UI::ReminderFeed::Get().Changed(R::CanShowAreneScoreRed);
}
}  // namespace

void ArenaProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ArenaProxy must be singleton");
    // The main screen, the home town and the mode hub read the score chests' red dot through the feed.
    UI::ReminderFeed::Get().Provide(R::CanShowAreneScoreRed, [] {
        // Looks the instance up on each read instead of capturing this, so the answer is 0 while
        // no proxy exists.
        const ArenaProxy* proxy = Instance();
        return int64_t{proxy && proxy->CanShowAreneScoreRed()};
    });
}

void ArenaProxy::OnDestroy() {
    // A duplicate component being destroyed must not withdraw the provider of the live one.
    if (instance == this)
        UI::ReminderFeed::Get().Withdraw(R::CanShowAreneScoreRed);
    Engine::ReleaseSingleton(instance, this);
}

void ArenaProxy::GetArenaInfo(const ArenaInfo& info) {
    // Stored before the event, so a listener that reads the proxy back already sees the new info.
    arenaInfo = info;
    if (!getArenaInfoHandler.Empty()) {
        getArenaInfoHandler.Invoke(arenaInfo);
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(ArenaViewPath);
}

// With best rank 50, a new rank of 49 passes (49 >= 49) and 50 does not; 0 - 1 wraps to the
// largest uint32_t, so a first rank passes.
bool ArenaProxy::OpenWinView() {
    // A best rank of 0 (none yet) counts as larger than every rank.
    const bool newBest =
        m_reward.newRank != 0 && m_reward.bestRank - 1 >= m_reward.newRank && m_reward.isShow;
    // Cleared on both outcomes, so a second call for the same result returns false.
    m_reward.isShow = false;
    if (!newBest)
        return false;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(WinViewPath);
    arenaInfo.rank = m_reward.newRank;
    if (arenaInfo.bestRank == 0)
        arenaInfo.bestRank = std::numeric_limits<uint32_t>::max();
    // The new rank is the new best: the best before the fight (0 for a first record) would keep the old one.
    arenaInfo.bestRank = std::min(arenaInfo.bestRank, m_reward.newRank);
    refreshArenaRankingHandler.Invoke();
    return true;
}

void ArenaProxy::SetArenaScoreInfo() {
    // Stops at the first missing id, so rows after a gap are not loaded.
    for (uint32_t id = 1;; ++id) {
        auto row = ArenaRewardData::GetArenaRewardData(id);
        if (!row)
            break;
        scoreDic[static_cast<int32_t>(id)].arenaRewardData = row;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<Protocol::PrizeInfo>* prizes =
        game ? game->GetPrizeInfo(Game::EPrizeType::ArenaScore) : nullptr;
    if (!prizes) {
        ScoreRedChanged();
        return;
    }
    for (const Protocol::PrizeInfo& prize : *prizes) {
        auto it = scoreDic.find(static_cast<int32_t>(prize.value()));
        if (it == scoreDic.end())
            continue;
        // Flags are only overwritten for listed prizes; other entries keep their earlier value, 0
        // when new.
        it->second.got = static_cast<int32_t>(prize.got());
        refreshArenaScoreHandler.Invoke(it->first, &it->second);
    }
    ScoreRedChanged();
}

void ArenaProxy::DailyRefresh() {
    dailyRefreshArenaHandler.Invoke(0, nullptr);
    ScoreRedChanged();
}

// A row counts from the exact score on: record 500 with score 500 and got 0 lights the dot.
bool ArenaProxy::CanShowAreneScoreRed() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t score = game ? game->GetBaseRes(Game::EBaseResType::ArenaScore) : 0;
    return std::any_of(scoreDic.begin(), scoreDic.end(), [score](const auto& entry) {
        const ArenaScoreInfo& info = entry.second;
        return info.arenaRewardData && info.arenaRewardData->record <= score && info.got < 1;
    });
}

}  // namespace Zel::Arena::Model
