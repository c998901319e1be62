/*
 * Builds a random name out of a table kept separately for each thread. One pass over the rows
 * gathers the non-empty cells into a family pool and a given-name pool, then one pick from each is
 * joined, family part first. The pools are rebuilt on every call, so nothing is carried over
 * between names.
 */
#include "game/RandomNameData.h"

#include <vector>

#include "engine/Random.h"
#include "framework/log/MDebug.h"
#include "game/ConfigTable.h"
#include "game/EGender.h"

namespace Zel::Game {

namespace {
ConfigTable<RandomNameData, uint32_t>& Table() {
    static thread_local ConfigTable<RandomNameData, uint32_t> table(RandomNameData::PATH,
                                                                    RandomNameData::KEY);
    return table;
}
}  // namespace

const CSVBindings<RandomNameData>& RandomNameData::Bindings() {
    using R = RandomNameData;
    static const CSVBindings<R> bindings = {
        {"ID", &R::id},
        {"FirstName", &R::firstName, ""},
        {"MaleName", &R::maleName, ""},
        {"FemaleName", &R::femaleName, ""},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const RandomNameData>>&
RandomNameData::GetRandomNameDataDic() {
    return Table().All();
}

void RandomNameData::Clear() {
    Table().Clear();
}

std::string RandomNameData::GetRandomName(uint32_t gender) {
    // Each flag rules out only the opposite gender: 1 leaves just the male column, 2 just the
    // female one, and 0 or 7 sets both flags and merges the two columns into one pool.
    const bool male = gender != static_cast<uint32_t>(EGender::Female);
    const bool female = gender != static_cast<uint32_t>(EGender::Male);
    // These point at strings inside the table's rows, so the rows must stay in place until the
    // name is joined.
    std::vector<const std::string*> families, givens;
    for (const auto& [id, row] : GetRandomNameDataDic()) {
        if (!row->firstName.empty())
            families.push_back(&row->firstName);
        if (male && !row->maleName.empty())
            givens.push_back(&row->maleName);
        if (female && !row->femaleName.empty())
            givens.push_back(&row->femaleName);
    }
    if (givens.empty()) {
        GameBase::MDebug::LogWarning("GetRandomName: no given name for gender " + std::to_string(gender) +
                                     " in " + PATH);
        return {};
    }
    Engine::RandomSource& random = Engine::Random::Engine();
    // Family names are optional: with none in the table the result is the given name alone.
    std::string name = families.empty() ? std::string() : *random.Pick(families);
    return name + *random.Pick(givens);
}

}  // namespace Zel::Game
