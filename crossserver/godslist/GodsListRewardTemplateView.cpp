/*
 * Turns one reward band into a row of the reward list. SetInfo works out where the band begins by
 * looking up the band with the id one lower, then SetBand draws the rewards and either a medal for
 * places 1 to 3 or a range of places.
 */
#include "crossserver/godslist/GodsListRewardTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"

namespace Zel::GodList::View {

using GameBase::Language::Language;

void GodsListRewardTemplateView::Awake() {
    labelTitle = gameObject()->Find("labelTitle");
    labelTitle2 = gameObject()->Find("labelTitle2");
    titleSprite = gameObject()->Find("titleSprite");
    resGrid = gameObject()->Find("resGrid");
}

void GodsListRewardTemplateView::SetInfo(const Model::CompareRankData& band) {
    uint32_t previous = 0;
    // Ids are unsigned, so the check for id 0 keeps id - 1 from wrapping round. If the lookup
    // finds no row, previous stays 0 and the range begins at place 1.
    const bool hasPrevious = band.rankIndex > 3 && band.id > 0;
    if (hasPrevious)
        if (auto row = Model::CompareRankData::GetCompareRankData(band.id - 1))
            previous = row->rankIndex;
    SetBand(band.rankIndex, hasPrevious ? &previous : nullptr, band.CompareRankReward);
}

void GodsListRewardTemplateView::SetBand(uint32_t rankIndex, const uint32_t* previousRankIndex,
                                         const std::vector<Game::GameResData>& rewards) {
    Parts::FillRewards(resGrid, rewards, scaleTmp);
    switch (rankIndex) {
        // A medal row returns early, so the range label below is filled only for later places.
        case 1:
            SetTitleSprite("5", "1");
            return;
        case 2:
            SetTitleSprite("4", "2");
            return;
        case 3:
            SetTitleSprite("3", "3");
            return;
        default:
            break;
    }
    Parts::Show(titleSprite, false);
    Parts::Show(labelTitle2, true);
    // A first band past place 3 begins at place 1.
    const uint32_t first = previousRankIndex ? *previousRankIndex + 1 : 1;
    // With a previous band ending at 3 and a rankIndex of 10, the text gets 4 and 10.
    Parts::Text(labelTitle2, Language::GetLanguageById(14100614, first, rankIndex));
}

void GodsListRewardTemplateView::SetTitleSprite(const std::string& spriteName, const std::string& rankText) {
    Parts::Sprite(titleSprite, spriteName);
    Parts::Show(labelTitle, true);
    Parts::Text(labelTitle, Language::GetLanguageById(14100613, rankText));
}

}  // namespace Zel::GodList::View
