/*
 * Fills one tier's row with its prize icons, its place or range of places, and the holder's name.
 * BindRow has to run first to find the parts; SetData then sets up the row, and ShowInfo can
 * replace the name afterwards from a ranking record.
 */
#include "economy/activity/ActivityConsumeRankingTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/EActivityType.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivityConsumeRankingTemplate::BindRow() {
    // The base binds the claim button's parts, which this override would otherwise leave unbound.
    ActivityCommonListItemTemplate::BindRow();
    Engine::UIBinder parts(gameObject());
    lbRanking = parts.TryGet<Engine::UILabel>("lbRanking");
    lbPlayerName = parts.TryGet<Engine::UILabel>("lbPlayerName");
    gdRewards = parts.TryGet<Engine::UIGrid>("gdRewards");
}

void ActivityConsumeRankingTemplate::SetData(int32_t kind, uint32_t rankFrom, uint32_t rankTo,
                                             const std::vector<Protocol::ClientSource>& rewards,
                                             const std::string& name) {
    if (gdRewards) {
        // Icons are added without emptying the grid first, so SetData expects a fresh row.
        for (const Protocol::ClientSource& s : rewards)
            if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(gdRewards->gameObject())) {
                icon->isShowTip = true;
                icon->isEnabledCollider = true;
                icon->isShowCount = true;
                icon->Scale(80);
                icon->GameResData(Game::GameResData(s));
            }
        gdRewards->Reposition();
    }
    const bool gold = kind == static_cast<int32_t>(Game::EActivityType::GoldConsumeRanking);
    // rankFrom is the last place of the tier before, so it lies outside this one: 0 and 1 give
    // place 1, while 3 and 10 give the range 4 to 10. Equal bounds also count as a single place.
    if (rankFrom == rankTo || rankTo == rankFrom + 1) {
        if (lbRanking)
            lbRanking->text(Language::GetLanguageById(gold ? WordPlaceGold : WordPlace, rankTo));
        if (lbPlayerName)
            lbPlayerName->text(name.empty() ? Language::GetLanguageById(WordEmpty) : name);
    } else {
        if (lbRanking)
            lbRanking->text(
                Language::GetLanguageById(gold ? WordRangeGold : WordRange, rankFrom + 1, rankTo));
        if (lbPlayerName)
            lbPlayerName->text("");
    }
}

// An empty character name marks a vacant place; otherwise the server's name goes in front.
void ActivityConsumeRankingTemplate::ShowInfo(const Protocol::CenterRankInfo& info) {
    if (lbPlayerName)
        lbPlayerName->text(info.charname().empty() ? Language::GetLanguageById(WordEmpty)
                                                   : info.servername() + " " + info.charname());
}

}  // namespace Zel::Activity::View
