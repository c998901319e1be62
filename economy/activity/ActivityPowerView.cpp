/*
 * Turns an activity's list of last ranks into rank bands and shows one reward row for each band
 * that is not empty. SetData computes the bands with RankBands, makes a data row for each usable
 * band with its original index, and has the grid builder clone the template for them. Each row
 * then uses its index to find its band again, so bands and the activity's values must stay in the
 * same order and number.
 */
#include "economy/activity/ActivityPowerView.h"

#include "economy/activity/ActivityEverDayRows.h"
#include "economy/activity/ActivityPages.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivityPowerItem::Awake() {
    const Engine::UIBinder b(gameObject());
    labelTitle = b.TryGet<Engine::UILabel>("labelTitle");
    gridReward = b.TryGet<Engine::UIGrid>("gridReward");
}

void ActivityPowerItem::SetData(const Model::ClientData& row, const std::vector<uint32_t>& band) {
    // One number in the band selects the single-rank text and two select the range text; an empty
    // band leaves the title as it was.
    if (labelTitle && !band.empty())
        labelTitle->text(band.size() > 1 ? Language::GetLanguageById(137000903, band[0], band[1])
                                         : Language::GetLanguageById(137000902, band[0]));
    ActivityPages::FillRewards(gridReward.get(), row.sources, 75, true);
}

void ActivityPowerView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    lbTitle = b.TryGet<Engine::UILabel>("lbTitle");
    m_grid = b.TryGet<Engine::UIGrid>("m_grid");
    m_template = gameObject()->Find("m_template");
    texture_hero = b.TryGet<Engine::UITexture>("texture_hero");
    ActivityPages::ShowHeroFigure(texture_hero.get(), HeroId);
    if (lbTitle)
        lbTitle->text(Language::GetLanguageById(137000901));
    if (m_template)
        m_template->SetActive(false);
}

// Each band starts one past the previous last rank, so the input must ascend. Last ranks 1, 2, 3,
// 10, 20 give {1}, {2}, {3}, {4, 10}, {11, 20}.
std::vector<std::vector<uint32_t>> ActivityPowerView::RankBands(const std::vector<uint32_t>& lastRanks) {
    std::vector<std::vector<uint32_t>> bands;
    uint32_t first = 1;
    for (size_t i = 0; i < lastRanks.size(); ++i) {
        const uint32_t last = lastRanks[i];
        if (last < first) {
            GameBase::MDebug::LogWarning("power ranking: rank " + std::to_string(last) +
                                         " below its band's first " + std::to_string(first) + ", skipped");
            // The empty band keeps later bands at the index of their own value, and first does not
            // move. Last ranks 5, 3, 8 give {1, 5}, {}, {6, 8}.
            bands.emplace_back();
            continue;
        }
        // A single rank only where the band is the i-th rank itself; one rank after a range stays a range.
        const bool single = last == i + 1;
        // With last ranks 1, 5, 6 the third band becomes {6, 6}: its rank is 6 but its position is
        // 3, so it counts as a range.
        bands.push_back(single ? std::vector<uint32_t>{last} : std::vector<uint32_t>{first, last});
        first = last + 1;
    }
    return bands;
}

void ActivityPowerView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data || !m_grid || !m_template)
        return;
    const auto bands = RankBands({data->values().begin(), data->values().end()});
    std::vector<Model::ClientData> rows;
    // Rows carry the index within all bands, not their place among the visible rows; renumbering
    // them would pair rewards with the wrong ranks.
    for (size_t i = 0; i < bands.size(); ++i)
        if (!bands[i].empty())
            rows.emplace_back(*data, static_cast<int32_t>(i));
    ActivityEverDayRows::BuildGrid(m_grid.get(), m_template.get(), rows,
                                   [&bands](Engine::SceneObject* copy, const Model::ClientData& row) {
                                       // The bands are captured by reference, so this callback is
                                       // valid just while SetData is running.
                                       if (auto* item = copy->GetComponent<ActivityPowerItem>())
                                           item->SetData(row, bands[row.i]);
                                   });
}

}  // namespace Zel::Activity::View
