#include "crossserver/guildgodlist/ServerGuildGodsListRewardTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"

namespace Zel::ServerGuildGodList::View {

namespace Parts = GodList::View::Parts;

void ServerGuildGodsListRewardTemplateView::Awake() {
    labelTitle = gameObject()->Find("labelTitle");
    labelTitle2 = gameObject()->Find("labelTitle2");
    titleSprite = gameObject()->Find("titleSprite");
    resGrid = gameObject()->Find("resGrid");
}

void ServerGuildGodsListRewardTemplateView::SetInfo(const Model::ServerCompareRankData& band) {
    uint32_t previous = 0;
    const bool hasPrevious = band.rankIndex > 3 && band.id > 0;
    if (hasPrevious)
        if (auto row = Model::ServerCompareRankData::GetCompareRankData(band.id - 1))
            previous = row->rankIndex;
    Parts::ShowRewardBand({labelTitle, labelTitle2, titleSprite, resGrid}, band.rankIndex,
                          hasPrevious ? &previous : nullptr, band.CompareRankReward, {0.6f, 0.6f, 0.6f});
}

void ServerGuildGodsListRewardTemplateView::SetTitleSprite(const std::string& spriteName,
                                                           const std::string& rankText) {
    Parts::ShowBandTitle({labelTitle, labelTitle2, titleSprite, resGrid}, spriteName, rankText);
}

}  // namespace Zel::ServerGuildGodList::View
