/*
 * Reads the line-up table through one ConfigTable per thread and offers its rows by id or grouped
 * by country.
 */
#include "hero/model/TuiJianData.h"

#include "game/ConfigTable.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<TuiJianData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<TuiJianData, uint32_t> table(TuiJianData::PATH, TuiJianData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<TuiJianData>& TuiJianData::Bindings() {
    using R = TuiJianData;
    // The empty default belongs to HeroArr, so a line-up may come without heroes.
    static const Game::CSVBindings<R> bindings = {
        {"ID", &R::id},
        {"Country", &R::eCountry, "0"},
        {"ArrayNameWordsID", &R::arrayNameWordsID, "0"},
        {"ArrayDesWordsID", &R::arrayDesWordsID, "0"},
        {"HeroArr", &R::heroArr, ""},
    };
    return bindings;
}

std::shared_ptr<const TuiJianData> TuiJianData::GetTuiJianData(uint32_t id) {
    return Table().Get(id);
}

std::map<ECountry, std::vector<std::shared_ptr<const TuiJianData>>> TuiJianData::CountryDataDic() {
    std::map<ECountry, std::vector<std::shared_ptr<const TuiJianData>>> byCountry;
    // The map is built anew on each call, but its lists share the rows with the table. A country
    // without line-ups gets no key, so look it up with find or at, not by assuming an entry.
    for (const auto& [id, row] : Table().All()) byCountry[row->eCountry].push_back(row);
    return byCountry;
}

}  // namespace Zel::Hero::Model
