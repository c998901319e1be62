/*
 * Holds the row rules of the VIP daily pages as functions that keep no state between calls. Rows
 * picks and orders the entries for a VIP level, and BuildGrid turns that list into row objects,
 * leaving their content to the caller's fill function. VipProgress works out the way to the next
 * level from the VipData table.
 */
#include "economy/activity/ActivityEverDayRows.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "game/VipData.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/VipLevelDigits.h"

namespace Zel::Activity::View {

// Relies on ascending values, as it stops at the first one above the level. Starting at 1 takes in
// that next level too: values 1, 2, 3, 5 at level 2 give 3. When no value is above the level, the
// result is one more than the number of values, so callers must also check the size.
int32_t ActivityEverDayRows::GetMaxShowCount(const Protocol::ClientActivity& data, uint32_t level) {
    int32_t count = 1;
    for (uint32_t v : data.values()) {
        if (v > level)
            break;
        ++count;
    }
    return count;
}

std::vector<Model::ClientData> ActivityEverDayRows::Rows(const Protocol::ClientActivity& data,
                                                         uint32_t level) {
    std::vector<Model::ClientData> rows;
    const int32_t count = GetMaxShowCount(data, level);
    for (int32_t i = 0; i < count && i < data.values_size(); ++i) {
        if (data.values(i) < level)
            continue;
        Model::ClientData row(data, i);
        // Unclaimed rows whose value is reached go to the front, the others keep their order
        // behind them. Several such rows end up in reverse order among themselves.
        if (Model::At(data.rewardgot(), i) == 0 && data.value() >= data.values(i))
            rows.insert(rows.begin(), std::move(row));
        else
            rows.push_back(std::move(row));
    }
    return rows;
}

void ActivityEverDayRows::SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade,
                                            Engine::UISprite* unit) {
    UI::VipLevelDigits::Draw(level, decade, unit, UI::VipLevelDigits::OneDigitOn::Units);
}

// Gives a default Progress at the top level, without a table entry, or when the experience already
// covers the next level. These checks also prevent a division by zero and an unsigned wrap in the
// subtraction. With exp 30 and buyVal 120 the bar is 0.25 and 90 is missing.
ActivityEverDayRows::Progress ActivityEverDayRows::VipProgress(uint32_t level, uint32_t exp) {
    if (level >= MaxVipLevel)
        return {};
    const auto next = Game::VipData::GetVipData(level + 1);
    if (!next || next->buyVal == 0 || exp >= next->buyVal)
        return {};
    return {static_cast<float>(exp) / static_cast<float>(next->buyVal), next->buyVal - exp};
}

void ActivityEverDayRows::BuildGrid(
    Engine::UIGrid* grid, Engine::SceneObject* rowTemplate, const std::vector<Model::ClientData>& rows,
    const std::function<void(Engine::SceneObject*, const Model::ClientData&)>& fill) {
    if (!grid || !rowTemplate)
        return;
    // Removes the rows of an earlier fill, so a refresh replaces them; an empty list leaves the
    // grid empty.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    rowTemplate->SetActive(true);
    for (const Model::ClientData& row : rows) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(rowTemplate, grid->gameObject());
        copy->SetActive(true);
        copy->localPosition({0, 0, 0});
        copy->localScale({1, 1, 1});
        fill(copy, row);
    }
    rowTemplate->SetActive(false);
    grid->Reposition();
}

}  // namespace Zel::Activity::View
