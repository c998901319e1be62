/*
 * Tracks the player's rank and turns the rank table into bonuses, promotion checks and display
 * texts. SetCurrentOfficialRank fetches the current and next rows and sums the bonus, and the
 * other instance methods answer from that state, so it has to run first and again after each rank
 * change. Awake also offers the bonus to the hero stat sources and to the battle player sources.
 * Those callbacks outlive a single call, so OnDestroy withdraws them before the singleton is
 * released.
 */
#include "modes/officialrank/OfficialRankProxy.h"

#include <array>

#include "battle/ClientBattlePlayerSources.h"
#include "engine/Numbers.h"
#include "framework/lang/Language.h"
#include "hero/stats/StatSources.h"
#include "protocol/proto/battle.pb.h"
#include "ui/component/GameResUtil.h"

namespace Zel::OfficialRank::Model {

using Game::PropertyData;
using GameBase::Language::Language;
using Hero::Model::EStatSource;
using Hero::Model::PropertyPair;
using Hero::Model::StatSources;

thread_local OfficialRankProxy* OfficialRankProxy::instance = nullptr;

namespace {

// The four shown attributes, in the order of their name words.
constexpr std::array<float PropertyData::*, OfficialRankProxy::TOTAL_PROP_NUMS> kShown = {
    &PropertyData::baseHp, &PropertyData::basePhyAtk, &PropertyData::baseSkillDef, &PropertyData::basePhyDef};

}  // namespace

void OfficialRankProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "OfficialRankProxy must be singleton");
    StatSources::Provide(EStatSource::OfficialRank, [](const Hero::Model::HeroInfo&, bool) {
        // The instance is looked up at call time instead of being captured, so a call made while
        // no proxy exists yields an empty pair.
        const OfficialRankProxy* proxy = instance;
        return proxy ? PropertyPair{proxy->_bonusBasePropData, proxy->_bonusPercentPropData} : PropertyPair{};
    });
    // Each battle side fights with the ladder bonus of its own rank.
    Battle::Model::ClientBattlePlayerSources::officialRank = [](const Protocol::ClientBattlePlayer& player) {
        PropertyPair pair;
        // The bonus comes from the position carried by the battle player, not from this proxy's
        // state, so it works for either side.
        ReadAllPropByRankId(player.position(), pair.value, pair.percent);
        return pair;
    };
}

void OfficialRankProxy::OnDestroy() {
    // Only the registered instance withdraws the callbacks; destroying a duplicate must not cut
    // off the live one. The test needs instance as it was before the release.
    if (instance == this) {
        StatSources::Provide(EStatSource::OfficialRank, nullptr);
        Battle::Model::ClientBattlePlayerSources::officialRank = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

void OfficialRankProxy::SetCurrentOfficialRank(uint32_t rankId) {
    _currentRankData = OfficialRankData::GetOfficialRankData(rankId);
    // Rank 0 has no row, so the current row is null and the next is rank 1. On the top rank the
    // next row is null, which is how the end of the ladder is recognised.
    _nextRankData = OfficialRankData::GetOfficialRankData(rankId + 1);
    // Recomputed from rank 1 every time: a repeated login bundle or a rank that moved by more than one step
    // must not add a rank's bonus twice or miss one.
    _bonusBasePropData = PropertyData();
    _bonusPercentPropData = PropertyData();
    if (_currentRankData)
        ReadAllPropByRankId(_currentRankData->id, _bonusBasePropData, _bonusPercentPropData);
}

void OfficialRankProxy::ReadAllPropByRankId(uint32_t rankId, PropertyData& base, PropertyData& percent) {
    if (!OfficialRankData::GetOfficialRankData(rankId))
        return;
    // Bonuses accumulate: rank 3 gets the rows of 1, 2 and 3. An id without a row is passed over.
    // The sums are added to whatever the two sets already hold, so callers start from empty ones.
    for (uint32_t i = 1; i <= rankId; ++i)
        if (auto row = OfficialRankData::GetOfficialRankData(i)) {
            base += row->pdBaseValue;
            percent += row->pdBasePercent;
        }
}

uint8_t OfficialRankProxy::IsPromoteRequirementReached() {
    if (!_nextRankData)
        return TopOfLadder;
    // Stops at the first resource that falls short and keeps it for LackResData(), which is
    // therefore meaningful only after a Lacking result. An empty cost list counts as Reached.
    for (const Game::GameResData& cost : _nextRankData->promoteCost)
        if (UI::GameResUtil::GetGameResCount(cost) < cost.count) {
            _lackResData = cost;
            return Lacking;
        }
    return Reached;
}

uint8_t OfficialRankProxy::GetCurrentDegreeIndex() const {
    if (!_currentRankData)
        return 1;
    const uint8_t degree = _currentRankData->degreeId;
    const OfficialRankData::RowList* rows = OfficialRankData::GetOfficialRankDataByDegreeIndex(degree);
    // rankIndex counts from 1 within a degree, so in a degree of 5 rows index 5 is the last. The
    // player is then shown the following degree, where the next rank lies, unless this is already
    // the final degree.
    const bool lastOfDegree = rows && _currentRankData->rankIndex == rows->size();
    if (lastOfDegree && degree != OfficialRankData::GetTotalDegreeNum())
        return static_cast<uint8_t>(degree + 1);
    return degree;
}

std::string OfficialRankProxy::GetNextRankCost() const {
    if (!_nextRankData || _nextRankData->promoteCost.empty())
        return {};
    // Only the first cost is put into words, with the amount owned and the amount needed, while
    // IsPromoteRequirementReached tests the whole list.
    const Game::GameResData& cost = _nextRankData->promoteCost.front();
    return Language::GetLanguageById(WordCost, UI::GameResUtil::GetGameResName(cost),
                                     UI::GameResUtil::GetGameResCount(cost), cost.count);
}

std::string OfficialRankProxy::GetCurrentOfficialRankName() const {
    return Language::GetLanguageById(_currentRankData ? _currentRankData->rankNameLangID : WordNoRank);
}

std::string OfficialRankProxy::GetDegreeNameByDegreeIndex(uint8_t degree) {
    const uint32_t word = OfficialRankData::GetDegreeNameIDByIndex(degree);
    return word == 0 ? std::string() : Language::GetLanguageById(word);
}

std::string OfficialRankProxy::GetNextRankTips() const {
    if (!_nextRankData)
        return {};
    const std::string tip = GetRankTipsByRankID(_nextRankData->id);
    return tip.empty() ? tip : Language::GetLanguageById(WordNextTips, tip);
}

std::string OfficialRankProxy::StarColourWord(uint32_t star) {
    // The test for stars below 2 comes first because the unsigned subtraction would wrap. The word
    // range spans 7, so star 9 is the last accepted; star 4 gives the first word plus 2.
    if (star < 2 || star - 2 > WordStarColourLast - WordStarColourFirst)
        return {};
    return Language::GetLanguageById(WordStarColourFirst + (star - 2));
}

std::string OfficialRankProxy::GetRankTipsByRankID(uint32_t id) {
    auto row = OfficialRankData::GetOfficialRankData(id);
    if (!row)
        return {};
    // A rank is described by one reward: items come before attributes, and attributes before a
    // star. ShowReward in the view uses the same order, so the two must change together.
    if (!row->rewardItems.empty()) {
        const Game::GameResData& item = row->rewardItems.front();
        return Language::GetLanguageById(WordItemTip, UI::GameResUtil::GetGameResName(item), item.count);
    }
    if (row->hasPropBonus) {
        for (uint32_t k = 0; k < kShown.size(); ++k) {
            // The first shown attribute with a positive value names the bonus; k picks both the
            // member and its name word.
            const float value = row->pdBaseValue.*kShown[k];
            if (value > 0)
                return Language::GetLanguageById(WordPropTip, Language::GetLanguageById(WordPropName + k),
                                                 value);
        }
        return {};
    }
    // A star is announced only where it rises above the rank below. The id test keeps 0 from
    // wrapping to the largest number.
    auto below = id > 0 ? OfficialRankData::GetOfficialRankData(id - 1) : nullptr;
    if (below && below->star < row->star)
        return Language::GetLanguageById(WordStarTip, StarColourWord(row->star));
    return {};
}

void OfficialRankProxy::ReadDisplayPropByIndex(uint32_t index, std::string& name, uint32_t& value,
                                               uint32_t& total) const {
    if (index >= kShown.size()) {
        name.clear();
        value = total = 0;
        return;
    }
    name = Language::GetLanguageById(WordPropName + index);
    // The player's sum and the ladder's total go through the same member and the same truncation,
    // so they can be compared as a progress.
    value = Engine::Numbers::Truncate<uint32_t>(_bonusBasePropData.*kShown[index]);
    total = Engine::Numbers::Truncate<uint32_t>(OfficialRankData::TotalPropAdd().*kShown[index]);
}

}  // namespace Zel::OfficialRank::Model
