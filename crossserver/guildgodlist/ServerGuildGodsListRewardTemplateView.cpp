/*
 * Fills one row of a reward table: the rewards of a band, then either a place sprite with its
 * number or a text with a range of places. Awake finds the nodes by name, so it has to run before
 * SetInfo writes to them.
 */
#include "crossserver/guildgodlist/ServerGuildGodsListRewardTemplateView.h"

#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
namespace Parts = GodList::View::Parts;

void ServerGuildGodsListRewardTemplateView::Awake() {
    labelTitle = gameObject()->Find("labelTitle");
    labelTitle2 = gameObject()->Find("labelTitle2");
    titleSprite = gameObject()->Find("titleSprite");
    resGrid = gameObject()->Find("resGrid");
}

void ServerGuildGodsListRewardTemplateView::SetInfo(const Model::ServerCompareRankData& band) {
    Parts::FillRewards(resGrid, band.CompareRankReward, {0.6f, 0.6f, 0.6f});
    // Sprite names run against the places: place 1 uses "5", place 2 uses "4" and place 3 uses
    // "3".
    switch (band.rankIndex) {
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
    uint32_t first = 1;  // a first band past place 3 begins at place 1
    // A band stores just its last place, so the first comes from the band one id lower: if that
    // ends at 3 and this one at 10, the text gets 4 and 10. Band 0, or a missing predecessor,
    // keeps 1.
    if (band.id > 0)
        if (auto previous = Model::ServerCompareRankData::GetCompareRankData(band.id - 1))
            first = previous->rankIndex + 1;
    Parts::Show(titleSprite, false);
    Parts::Show(labelTitle2, true);
    Parts::Text(labelTitle2, Language::GetLanguageById(14100614, first, band.rankIndex));
}

void ServerGuildGodsListRewardTemplateView::SetTitleSprite(const std::string& spriteName,
                                                           const std::string& rankText) {
    Parts::Sprite(titleSprite, spriteName);
    Parts::Show(labelTitle, true);
    Parts::Text(labelTitle, Language::GetLanguageById(14100613, rankText));
}

}  // namespace Zel::ServerGuildGodList::View
