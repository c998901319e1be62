/*
 * Keeps the player's chapter records, best run, star count and current sale offer for the
 * uncharted mode, and answers from them what may be entered and at what price. Refresh methods
 * write this state, and the lookups, record text and entry check read it. Used and bought attempts
 * aren't stored here but are read from the game proxy on each call. While alive, the object also
 * feeds two reminders and gives battles their buff reader, all registered in Awake and taken back
 * in OnDestroy.
 */
#include "modes/uncharted/UnchartedProxy.h"

#include <algorithm>

#include "battle/ClientBattlePlayerSources.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "protocol/proto/login.pb.h"
#include "ui/Alert.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Uncharted::Model {

using GameBase::Language::Language;
namespace R = UI::Reminder::UnchartedProxy;

// The pointer is per thread: a thread on which it was not set sees null, so the reminder callbacks
// test it before use.
thread_local UnchartedProxy* UnchartedProxy::instance = nullptr;

namespace {
// Without a game proxy the value is 0, so a level check treats the player as level 0.
uint32_t PlayerValue(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
}  // namespace

void UnchartedProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "UnchartedProxy must be singleton");
    UI::ReminderFeed::Get().Provide(R::OnSaleGoodsInfo,
                                    [] { return instance && instance->_onSaleGoodsInfo ? 1 : 0; });
    UI::ReminderFeed::Get().Provide(R::ReadOpenChapterTimes, []() -> int64_t {
        if (!instance)
            return 0;
        uint32_t remain = 0, total = 0, cost = 0;
        instance->ReadOpenChapterTimes(remain, total, cost);
        // Attempts that must be paid for don't count for the reminder: with 2 remaining and a
        // non-zero cost it yields 0.
        return cost == 0 ? remain : 0;
    });
    // The battle's side reader adds the run's buffs to every hero of a side in uncharted battles.
    Battle::Model::ClientBattlePlayerSources::unchartedBuffs =
        [](const Protocol::ClientBattlePlayer& player) {
            Hero::Model::PropertyPair pair;
            ReadUnchartedBuffs({player.secrethole_buff().begin(), player.secrethole_buff().end()}, pair.value,
                               pair.percent);
            return pair;
        };
}

void UnchartedProxy::Start() {
    // m_hooked records that the handler was really added, so OnDestroy removes only what was
    // registered.
    if (Game::GameController* game = Game::GameController::Instance()) {
        game->charInfoModelsHandler.Add(this, &UnchartedProxy::OnCharInfo);
        m_hooked = true;
    }
}

void UnchartedProxy::OnDestroy() {
    if (m_hooked)
        if (Game::GameController* game = Game::GameController::Instance())
            game->charInfoModelsHandler.Remove(this, &UnchartedProxy::OnCharInfo);
    // An object that isn't the current instance must leave the reminders and battle hook alone, as
    // they serve another one. The test needs the pointer intact, so the release comes last.
    if (instance == this) {
        UI::ReminderFeed::Get().Withdraw(R::OnSaleGoodsInfo);
        UI::ReminderFeed::Get().Withdraw(R::ReadOpenChapterTimes);
        Battle::Model::ClientBattlePlayerSources::unchartedBuffs = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

void UnchartedProxy::OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg) {
    _maxEliteId = msg.passsecretholeelitemaxid();
}

void UnchartedProxy::Changed() const {
    UI::ReminderFeed::Get().Changed(R::OnSaleGoodsInfo);
    UI::ReminderFeed::Get().Changed(R::ReadOpenChapterTimes);
}

// Zero leaves the stored count as it was; any other value replaces it, even a lower one.
void UnchartedProxy::RefreshStarCount(uint32_t count) {
    if (count != 0)
        _historyStarCount = count;
}

// The offer is copied, so the caller's message may go away afterwards; null clears the stored
// offer.
void UnchartedProxy::RefreshOnSaleGoods(const Protocol::ClientGoodsInfo* offer) {
    if (offer)
        _onSaleGoodsInfo = *offer;
    else
        _onSaleGoodsInfo.reset();
    Changed();
}

// Rebuilds everything from the list, whose order doesn't matter; null entries are skipped. The
// record is the highest chapter id with the length of its star list.
void UnchartedProxy::RefreshAllChapters(const std::vector<const Protocol::SecretHole*>& list) {
    _chapterDic.clear();
    _historyRecordMaxChapter = 0;
    _historyRecordMaxStage = 0;
    for (const Protocol::SecretHole* hole : list) {
        if (!hole)
            continue;
        const auto id = static_cast<int32_t>(hole->id());
        _chapterDic[id] = std::make_shared<UnchartedChapterInfo>(id, hole);
        if (hole->id() > _historyRecordMaxChapter) {
            _historyRecordMaxChapter = hole->id();
            // Stops a lower chapter's stage count carrying over: chapter 2 with 9 stars, then
            // chapter 3 with 4, gives 3 and 4, not 3 and 9.
            _historyRecordMaxStage = 0;
        }
        if (hole->id() == _historyRecordMaxChapter)
            _historyRecordMaxStage = std::max(_historyRecordMaxStage, hole->star_size());
    }
    TryAddNextNewChapter();
}

// Adds at most one starless entry, so that the next chapter can be found and entered. With 10
// chapters in total, a cleared 4 as highest adds 5, while a cleared 10 adds nothing.
void UnchartedProxy::TryAddNextNewChapter() {
    if (_chapterDic.empty()) {
        _chapterDic[1] = std::make_shared<UnchartedChapterInfo>(1, nullptr);
        return;
    }
    const auto& [lastId, last] = *_chapterDic.rbegin();
    if (last && last->IsChapterCleared() && lastId < UnchartedChapterData::GetTotalCount())
        _chapterDic[lastId + 1] = std::make_shared<UnchartedChapterInfo>(lastId + 1, nullptr);
}

void UnchartedProxy::RestoreChapterInfo(const UnchartedChapterInfo& record) {
    const int32_t id = record.ChapterId();
    // The reference points at the map's own slot, so filling a null one below also stores the new
    // record.
    ChapterPtr& stored = _chapterDic[id];
    if (!stored)
        stored = std::make_shared<UnchartedChapterInfo>(id, record.TotalStarCount());
    stored->RefreshStageStarByInfo(&record);
}

void UnchartedProxy::RefreshStageStar(int32_t chapterId, int32_t stageIndex, uint32_t star) {
    ChapterPtr record = GetChapterInfoById(chapterId);
    // A missing chapter gets an entry on its first star, except id 0, which stands for no chapter
    // here.
    if (!record && chapterId != 0) {
        record = std::make_shared<UnchartedChapterInfo>(chapterId, nullptr);
        _chapterDic[chapterId] = record;
    }
    if (record)
        record->RefreshStageStar(stageIndex, star);
    if (stageIndex > _historyRecordMaxStage)
        _historyRecordMaxStage = stageIndex;
}

UnchartedProxy::ChapterPtr UnchartedProxy::GetChapterInfoById(int32_t chapterId) const {
    auto it = _chapterDic.find(chapterId);
    return it == _chapterDic.end() ? nullptr : it->second;
}

std::string UnchartedProxy::GetChapterNameById(int32_t chapterId) const {
    auto row = UnchartedChapterData::GetDataById(chapterId);
    return row ? Language::GetLanguageById(row->nameId) : std::to_string(chapterId);
}

std::string UnchartedProxy::GetHistoryRecordWord() const {
    // The map alone proves no history, since an empty list still leaves chapter 1 in it; the
    // record fields must be set too.
    if (!_chapterDic.empty() && _historyRecordMaxChapter != 0 && _historyRecordMaxStage > 0)
        return Language::GetLanguageById(WordHistoryRecord,
                                         GetChapterNameById(static_cast<int32_t>(_historyRecordMaxChapter)),
                                         _historyRecordMaxStage);
    return Language::GetLanguageById(WordNoHistoryRecord);
}

void UnchartedProxy::ReadOpenChapterTimes(uint32_t& remainTimes, uint32_t& totalAllowedTimes,
                                          uint32_t& costForNextTime) const {
    const auto vip = Game::VipData::GetVipData(PlayerValue(Game::EBaseResType::VipLevel));
    const uint32_t free = Game::GameData::GetGameData().unchartedFreeBattleTimes;
    // Bought attempts don't raise this total; they only decide whether the next entry costs
    // anything.
    totalAllowedTimes = (vip ? vip->unchartedBattleTimes : 0) + free;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::UnchartedBattleTimes) : 0;
    const uint32_t bought = game ? game->GetBuyTimes(Game::ERefershType::UnchartedBattleTimes) : 0;
    // More used than allowed (a day's change of VIP level) leaves none, not a wrapped count.
    remainTimes = used >= totalAllowedTimes ? 0 : totalAllowedTimes - used;
    // With 2 free, 3 from VIP and 1 bought, the total is 5. After 1 use, 4 remain at cost 0; after
    // 3 uses, 2 remain but 3 < 3 fails, so the price at index 1 applies. One more purchase makes
    // the next entry cost 0 again.
    costForNextTime = used < free + bought ? 0
                                           : Game::RefreshData::GetrefreshValueArrByIndex(
                                                 Game::ERefershType::UnchartedBattleTimes, bought);
}

// Stops at the first failed test and shows its message, so call it on a player's action, not as a
// silent query. Remaining attempts aren't tested.
bool UnchartedProxy::CanEnterChapter(int32_t chapterId) const {
    if (!GetChapterInfoById(chapterId)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoRecord));
        return false;
    }
    auto row = UnchartedChapterData::GetDataById(chapterId);
    if (!row) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoChapter));
        return false;
    }
    // Reaching the required level is enough: at 30 required, 30 passes and 29 is refused.
    if (PlayerValue(Game::EBaseResType::Level) < row->requiredLevel) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordLevelLow, row->requiredLevel));
        return false;
    }
    return true;
}

void UnchartedProxy::ReadUnchartedBuffs(const std::vector<uint32_t>& buffIds, Game::PropertyData& baseValue,
                                        Game::PropertyData& basePercent) {
    // Both outputs start from empty, so earlier contents are lost. Unknown ids add nothing, and an
    // id listed twice counts twice.
    baseValue = Game::PropertyData();
    basePercent = Game::PropertyData();
    for (uint32_t id : buffIds)
        if (auto row = UnchartedBuffData::GetDataById(static_cast<int32_t>(id))) {
            baseValue += row->pdBaseValue;
            basePercent += row->pdBasePercent;
        }
}

uint32_t UnchartedProxy::EliteChallengeLeftTime() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Unlike chapter attempts, bought ones extend this allowance: 3 configured plus 2 bought, with
    // 4 used, leaves 1. The sum is made in 64 bits so it can't wrap.
    const uint64_t allowed = static_cast<uint64_t>(Game::GameData::GetGameData().unchartedEliteAttackTime) +
                             (game ? game->GetBuyTimes(Game::ERefershType::UnChartedEliteTimes) : 0);
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::UnChartedEliteTimes) : 0;
    return used >= allowed ? 0 : static_cast<uint32_t>(allowed - used);
}

}  // namespace Zel::Uncharted::Model
