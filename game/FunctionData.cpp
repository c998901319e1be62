/*
 * Reads the function rows through a lazily created table and answers by id, as a whole dictionary
 * or per edition. The bindings tie the columns to the fields that the lookups hand out.
 */
#include "game/FunctionData.h"

#include <algorithm>

#include "game/ConfigTable.h"

namespace Zel::Game {

namespace {
ConfigTable<FunctionData, uint32_t>& Table() {
    // Each thread has a table of its own, so Clear affects only the calling thread's rows.
    static thread_local ConfigTable<FunctionData, uint32_t> table(FunctionData::PATH, FunctionData::KEY);
    return table;
}
}  // namespace

const CSVBindings<FunctionData>& FunctionData::Bindings() {
    using R = FunctionData;
    // Two names cross here: the column Iconid fills iconName, while the column IconName fills
    // functionNameWordsId.
    static const CSVBindings<R> bindings = {
        {"FunctionId", &R::functionId},
        {"OpenConditionLv", &R::playerLevel},
        {"OpenConditionVip", &R::vipLevel},
        {"IconAtlas", &R::iconAtlas},
        {"Iconid", &R::iconName},
        {"IconName", &R::functionNameWordsId},
        {"ISOrOpen", &R::isOrOpen},
        {"ISShow", &R::isShow},
        {"IsDisplay", &R::isDisplay},
        {"WordsID", &R::wordsId},
        {"Words", &R::guideDescInMainUIBtn},
        {"Reward", &R::reward},
        {"SDKID", &R::sdkID},
        {"GetUiText2", &R::descriptionContentWordsId, "0"},
        {"GetUiText1", &R::newBagFuncWordsId, "0"},
        {"LevelpackDesc", &R::levelpackDescWordsId, "0"},
    };
    return bindings;
}

std::shared_ptr<const FunctionData> FunctionData::GetFunctionData(uint32_t id) {
    return Table().Get(id);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const FunctionData>>& FunctionData::GetFunctionDataDic() {
    return Table().All();
}

void FunctionData::Clear() {
    Table().Clear();
}

bool FunctionData::AllowsEdition(int32_t sdkSign) const {
    if (sdkID.empty())
        return true;
    // A negative sign is refused before the cast, which would turn -1 into 4294967295. With a list
    // of 1 and 3, sign 3 passes and sign 2 does not.
    return sdkSign >= 0 &&
           std::find(sdkID.begin(), sdkID.end(), static_cast<uint32_t>(sdkSign)) != sdkID.end();
}

}  // namespace Zel::Game
