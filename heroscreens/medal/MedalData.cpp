/*
 * Describes medals as rows of a CSV table and works out whether a medal is active and what bonus
 * it carries. Bindings ties the columns to the fields, and GetMedalData hands out shared read-only
 * rows. IsActive looks up the player's Medal resource on every call, so its answer can change
 * while the row stays the same.
 */
#include "heroscreens/medal/MedalData.h"

#include <optional>

#include "framework/log/MDebug.h"
#include "game/CSVTable.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"

namespace Zel::Medal::Model {

// Being thread_local, the table exists once per thread, so ResetForTests clears just the calling
// thread's copy.
thread_local Game::ConfigTable<MedalData, int32_t> MedalData::medalDataDic{
    PATH, KEY, Game::ConfigTable<MedalData, int32_t>::ELifetime::Process};

const Game::CSVBindings<MedalData>& MedalData::Bindings() {
    using R = MedalData;
    static const Game::CSVBindings<R> bindings = {
        {"MedalID", &R::medalID},
        {"Name", &R::nameWordsID, "0"},
        {"Text", &R::textWordsID, "0"},
        {"Icon", &R::spriteName, ""},
        {"CollectiveDrawings", &R::atlasName, ""},
        {"LimitVal", &R::limitVal, "0"},
        {"MedalQuality", &R::medalQuality, "0"},
        {"MedalPro",
         [](R& row, std::string_view cell) {
             // One cell fills all four property sets, so it needs a parser instead of a plain
             // field binding.
             Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, row.baseValue, row.addValue,
                                                                      row.basePercent, row.addPercent);
         },
         ""},
    };
    return bindings;
}

std::shared_ptr<const MedalData> MedalData::GetMedalData(int32_t id) {
    return medalDataDic.Get(id);
}

void MedalData::ResetForTests() {
    medalDataDic.Clear();
}

bool MedalData::IsActive() const {
    if (limitVal < 0)
        return true;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // With no GameProxy the player counts as owning 0: a limit of 0 is still reached, a limit of 1
    // is not.
    const int64_t owned = game ? static_cast<int64_t>(game->GetBaseRes(Game::EBaseResType::Medal)) : 0;
    return owned >= static_cast<int64_t>(limitVal);
}

Game::PropertyData MedalData::Value() const {
    return Game::PropertyData::CalProperty(baseValue, addValue, 0);
}

Game::PropertyData MedalData::Percent() const {
    return Game::PropertyData::CalProperty(basePercent, addPercent, 0);
}

}  // namespace Zel::Medal::Model
