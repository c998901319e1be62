#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"
#include "hero/model/EModelPos.h"

namespace Zel::Battle::Buff {

// The numeric results a buff carries; a soldier's totals sum them over its buffs, and other parts of the
// battle read them by type (a value other than 0 means present).
enum class EBuffResultType : int32_t {
    Null = 0,
    pvHp = 1,
    ppHp = 2,
    pvAnger = 3,
    ppAnger = 4,
    restrictUI = 25,
    restrictAtk = 26,
    restrictMove = 27,
    onlyNormalSkill = 28,
    finalAtkHurt = 29,
    magAtkHurt = 30,
    phyAtkHurt = 31,
    finalHPRecover = 32,
    finalDefHurt = 33,
    magDefHurt = 34,
    phyDefHurt = 35,
    defHurt2HP = 36,
    magHurtBounce = 37,
    phyHurtBounce = 38,
    hurtBounce = 49,
    magHurtCancel = 40,
    phyHurtCancel = 41,
    hurtCancel = 42,
    reverseFriendEnemy = 43,
    isStopAct = 44,
    hpPlus = 45,
    hpMinus = 46,
    ClearBadBuff = 47,
    ClearGoodBuf = 48,
};

struct BuffResult {
    EBuffResultType eBuffResultType = EBuffResultType::Null;
    int32_t baseValue = 0;
    int32_t growValue = 0;
};

// A row of "config/buff".
class BuffData {
public:
    static constexpr const char* PATH = "config/buff";
    static constexpr const char* KEY = "BuffID";
    using Dic = tsl::ordered_map<uint32_t, std::shared_ptr<const BuffData>>;

    static const Dic& GetBuffDataDic();
    // The row, or nothing for an unknown id or a row whose results did not read.
    static std::shared_ptr<const BuffData> GetBuffData(uint32_t id);
    static void Clear();
    static const Game::CSVBindings<BuffData>& Bindings();
    // "type:base:grow" items joined by ";" (empty items skipped). Throws std::invalid_argument for an item
    // that does not read.
    static std::vector<BuffResult> ParseBuffResultList(std::string_view cell);

    uint32_t id = 0;
    std::string icon;
    std::string iconAtlas;
    int16_t priorityLv = 0;
    int16_t priorityNum = 0;
    std::string effectRes;
    std::string effectResUI;
    Game::EModelPos effectDummy = Game::EModelPos::Null;
    float totalTime = 0;
    float intervalTime = 0;
    bool isBuffAdd = false;
    uint8_t addBuffLim = 0;
    uint32_t flyWordsId = 0;
    bool isDeBuff = false;
    bool isToBoss = false;
    std::string buffSound;
    bool isGood = false;
    bool isBad = false;
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;
    std::vector<BuffResult> buffResultList;
    // The results cell did not read: the row is kept out of lookups.
    bool unreadable = false;
};

// Buff results by type: one buff's own values, or a soldier's totals over all its buffs.
class BuffEffect {
public:
    BuffEffect() = default;
    // Each result's value at the level through the formula "CalBuffResult"; results of one type add up.
    BuffEffect(const std::vector<BuffResult>* resultList, uint16_t skillLevel);

    void AddBuffEffect(const BuffEffect& other);
    // Lowers each entry this map holds by the other's value; an entry that reaches it exactly goes away.
    void RemoveBuffEffect(const BuffEffect& other);
    int32_t GetBuffResultByType(EBuffResultType type) const;
    void Clear() { _buffResultDic.clear(); }
    const tsl::ordered_map<int32_t, int32_t>& Results() const { return _buffResultDic; }

private:
    tsl::ordered_map<int32_t, int32_t> _buffResultDic;
};

}  // namespace Zel::Battle::Buff
