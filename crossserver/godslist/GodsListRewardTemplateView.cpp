#include "crossserver/godslist/GodsListRewardTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"

namespace Zel::GodList::View {

void GodsListRewardTemplateView::Awake() {
    labelTitle = gameObject()->Find("labelTitle");
    labelTitle2 = gameObject()->Find("labelTitle2");
    titleSprite = gameObject()->Find("titleSprite");
    resGrid = gameObject()->Find("resGrid");
}

void GodsListRewardTemplateView::SetInfo(const Model::CompareRankData& band) {
    uint32_t previous = 0;
    const bool hasPrevious = band.rankIndex > 3 && band.id > 0;
    if (hasPrevious)
        if (auto row = Model::CompareRankData::GetCompareRankData(band.id - 1))
            previous = row->rankIndex;
    SetBand(band.rankIndex, hasPrevious ? &previous : nullptr, band.CompareRankReward);
}

void GodsListRewardTemplateView::SetBand(uint32_t rankIndex, const uint32_t* previousRankIndex,
                                         const std::vector<Game::GameResData>& rewards) {
    Parts::ShowRewardBand({labelTitle, labelTitle2, titleSprite, resGrid}, rankIndex, previousRankIndex,
                          rewards, scaleTmp);
}

void GodsListRewardTemplateView::SetTitleSprite(const std::string& spriteName, const std::string& rankText) {
    Parts::ShowBandTitle({labelTitle, labelTitle2, titleSprite, resGrid}, spriteName, rankText);
}

}  // namespace Zel::GodList::View
