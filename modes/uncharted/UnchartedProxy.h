#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/PropertyData.h"
#include "modes/uncharted/UnchartedChapterInfo.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::Protocol {
class LOBBY2CLIENT_CharInfo;
}

namespace Zel::Uncharted::Model {

// The uncharted floors' model: the server's chapter records, the best star total and floor count, the day's
// entries, the on-sale offer and the highest elite boss beaten. Written by the controller and the login
// bundle; read by the mode's screens, the battle's side reader (the buff sums), the hub and the shops.
class UnchartedProxy final : public Engine::Component {
    ZEL_COMPONENT(UnchartedProxy)

public:
    static thread_local UnchartedProxy* instance;
    static UnchartedProxy* Instance() { return instance; }

    static constexpr uint32_t WordNoRecord = 15000901, WordNoChapter = 15000903, WordLevelLow = 15000902;
    static constexpr uint32_t WordHistoryRecord = 15001010, WordNoHistoryRecord = 15001011;

    using ChapterPtr = std::shared_ptr<UnchartedChapterInfo>;

    uint32_t HistoryStarCount() const { return _historyStarCount; }
    uint32_t HistoryRecordMaxChapter() const { return _historyRecordMaxChapter; }
    int32_t HistoryRecordMaxStage() const { return _historyRecordMaxStage; }
    const std::optional<Protocol::ClientGoodsInfo>& OnSaleGoodsInfo() const { return _onSaleGoodsInfo; }
    void RefreshStarCount(uint32_t count);
    void RefreshOnSaleGoods(const Protocol::ClientGoodsInfo* offer);

    void RefreshAllChapters(const std::vector<const Protocol::SecretHole*>& list);
    void TryAddNextNewChapter();
    void RestoreChapterInfo(const UnchartedChapterInfo& record);
    void RefreshStageStar(int32_t chapterId, int32_t stageIndex, uint32_t star);
    ChapterPtr GetChapterInfoById(int32_t chapterId) const;
    const std::map<int32_t, ChapterPtr>& Chapters() const { return _chapterDic; }
    std::string GetChapterNameById(int32_t chapterId) const;
    std::string GetHistoryRecordWord() const;

    // The day's entries: the remaining count (never below 0), the total and the price of the next one.
    void ReadOpenChapterTimes(uint32_t& remainTimes, uint32_t& totalAllowedTimes,
                              uint32_t& costForNextTime) const;
    // Whether the player may enter the chapter; reports why not.
    bool CanEnterChapter(int32_t chapterId) const;
    // The sums of the listed buffs' base value and base percent sets (ids without a row skipped).
    static void ReadUnchartedBuffs(const std::vector<uint32_t>& buffIds, Game::PropertyData& baseValue,
                                   Game::PropertyData& basePercent);

    uint32_t MaxEliteId() const { return _maxEliteId; }
    void MaxEliteId(uint32_t id) { _maxEliteId = id; }
    // Elite tries left today, never below 0.
    uint32_t EliteChallengeLeftTime() const;

    // Tells the hub and the main screen that the offer or the entries changed.
    void Changed() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharInfo(const Protocol::LOBBY2CLIENT_CharInfo& msg);

    std::map<int32_t, ChapterPtr> _chapterDic;
    uint32_t _historyStarCount = 0;
    uint32_t _historyRecordMaxChapter = 0;
    int32_t _historyRecordMaxStage = 0;
    std::optional<Protocol::ClientGoodsInfo> _onSaleGoodsInfo;
    uint32_t _maxEliteId = 0;
    bool m_hooked = false;
};

}  // namespace Zel::Uncharted::Model
