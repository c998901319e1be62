/*
 * Serves the nationality rows singly by id or all together from one config table, with Bindings
 * tying each CSV column to its field.
 */
#include "game/NationalData.h"

#include "game/ConfigTable.h"

namespace Zel::Game {

namespace {
ConfigTable<NationalData, uint32_t>& Table() {
    // Built on a thread's first call and separate for each thread, so Clear acts only on the
    // calling thread's table.
    static thread_local ConfigTable<NationalData, uint32_t> table(NationalData::PATH, NationalData::KEY);
    return table;
}
}  // namespace

const CSVBindings<NationalData>& NationalData::Bindings() {
    using R = NationalData;
    static const CSVBindings<R> bindings = {
        {"ID", &R::id},
        {"order", &R::order},
        {"Icon", &R::icon},
        {"CollectiveDrawings", &R::iconAtlas},
    };
    return bindings;
}

std::shared_ptr<const NationalData> NationalData::GetNationalData(uint32_t id) {
    return Table().Get(id);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const NationalData>>& NationalData::GetNationalDataDic() {
    return Table().All();
}

void NationalData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Game
