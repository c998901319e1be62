/*
 * Binds the columns of the ranking table to row fields and hands the rows out. The lookups and
 * Clear go through one accessor whose table is built on first use in each thread, so they act on
 * the calling thread's table alone.
 */
#include "economy/sevendays/SevenDaysRankData.h"

#include "game/ConfigTable.h"

namespace Zel::SevendaysAward::Model {

namespace {
Game::ConfigTable<SevenDaysRankData, uint32_t>& _sevendaysRankDataDic() {
    static thread_local Game::ConfigTable<SevenDaysRankData, uint32_t> table(SevenDaysRankData::PATH,
                                                                             SevenDaysRankData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<SevenDaysRankData>& SevenDaysRankData::Bindings() {
    using R = SevenDaysRankData;
    // The strings are column names and differ from the fields they fill: "UIwordsID" goes to
    // desId, and "Name" goes to tabName, which is a number and not text.
    static const Game::CSVBindings<R> bindings = {
        {"Day", &R::day},
        {"Name", &R::tabName},
        {"type", &R::type},
        {"UIwordsID", &R::desId},
        {"SupplementaryWords", &R::supplementaryWords},
        {"Rank1_Reward", &R::reward1List},
        {"Rank2_Reward", &R::reward2List},
        {"Rank3_Reward", &R::reward3List},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const SevenDaysRankData>>&
SevenDaysRankData::GetSevendaysRankDataDic() {
    return _sevendaysRankDataDic().All();
}

std::shared_ptr<const SevenDaysRankData> SevenDaysRankData::GetSevendaysAwardData(uint32_t sevendaysID) {
    return _sevendaysRankDataDic().Get(sevendaysID);
}

void SevenDaysRankData::Clear() {
    _sevendaysRankDataDic().Clear();
}

}  // namespace Zel::SevendaysAward::Model
