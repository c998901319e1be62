/*
 * Fills a ranking row in two steps. SetData writes the place, adds the prize icons and blanks the
 * holder; ShowRankInfo then puts in the name and amount from the ranking record. The order
 * matters, since a later SetData would blank the holder again.
 */
#include "economy/activity/ActivityGoldDiamondRankTemplate.h"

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

// A part the layout lacks leaves its reference empty, so later uses test it first.
void ActivityGoldDiamondRankTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    Engine::UIBinder parts(gameObject());
    lbRanking = parts.TryGet<Engine::UILabel>("lbRanking");
    lbPlayerName = parts.TryGet<Engine::UILabel>("lbPlayerName");
    lbPlayerCost = parts.TryGet<Engine::UILabel>("lbPlayerCost");
    gdRewards = parts.TryGet<Engine::UIGrid>("gdRewards");
}

void ActivityGoldDiamondRankTemplate::SetData(const std::vector<Protocol::ClientSource>& rewards,
                                              int32_t actType, int32_t index) {
    if (gdRewards) {
        for (const Protocol::ClientSource& s : rewards)
            if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(gdRewards->gameObject())) {
                icon->isShowTip = true;
                icon->isEnabledCollider = true;
                icon->isShowCount = true;
                icon->Scale(70);
                icon->GameResData(Game::GameResData(s));
            }
        // Laid out once, after the last icon is in.
        gdRewards->Reposition();
    }
    if (lbPlayerName)
        lbPlayerName->text("");
    if (lbPlayerCost)
        lbPlayerCost->text("");
    // index is printed as passed, with nothing added, so the caller has to count places from 1 for
    // the first to read as 1. GoldConsumeRanking has its own word; other types share WordPlace.
    if (lbRanking)
        lbRanking->text(Language::GetLanguageById(
            actType == static_cast<int32_t>(Game::EActivityType::GoldConsumeRanking) ? WordPlaceGold
                                                                                     : WordPlace,
            index));
}

void ActivityGoldDiamondRankTemplate::ShowRankInfo(const Protocol::CenterRankInfo& info) {
    if (lbPlayerCost) {
        // The wording goes by the type inside the record, not by the actType given to SetData; a
        // type with no word here leaves the amount blank.
        if (info.type() == Protocol::ECenterRankType_DiamondConsume)
            lbPlayerCost->text(Language::GetLanguageById(WordDiamonds, info.value()));
        else if (info.type() == Protocol::ECenterRankType_RechargeScoreConsume)
            lbPlayerCost->text(Language::GetLanguageById(WordScore, info.value()));
        else
            lbPlayerCost->text("");
    }
    // An empty charname marks a place nobody holds. Server "S1" and character "Mira" give "S1
    // Mira".
    if (lbPlayerName)
        lbPlayerName->text(info.charname().empty() ? Language::GetLanguageById(WordEmpty)
                                                   : info.servername() + " " + info.charname());
}

}  // namespace Zel::Activity::View
