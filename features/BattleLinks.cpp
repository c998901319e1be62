/*
 * Assigns the battle's hooks, so that battle code can call the home town, campaign, treasure,
 * guild and title features through plain function members. The lambdas capture nothing and look up
 * what they need when called, so linking itself needs no live model. A hook called before
 * LinkBattle has run does not yet hold what is set here.
 */
#include "features/BattleLinks.h"

#include "battle/BattleResMgr.h"
#include "battle/BattleResultView.h"
#include "battle/BattleScreens.h"
#include "battle/BattleStartInfo.h"
#include "battle/ClientBattlePlayerSources.h"
#include "battle/HeadViewTitleRow.h"
#include "battle/MapData.h"
#include "battle/soldier/CacheProxy.h"
#include "campaign/hub/SelectChallengeChapterView.h"
#include "campaign/map/CheerData.h"
#include "campaign/mapnew/ActivityData.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/SceneObject.h"
#include "guide/title/PlayerTitleData.h"
#include "home/HomeSoldierInstance.h"
#include "home/homenew/HomeNewProxy.h"
#include "modes/treasure/TreasureProxy.h"
#include "social/guild/GuildTech.h"

namespace Zel::Features {

void LinkBattle() {
    // Before the fighters are built the home town's buildings and its model go, as when the farm opens.
    Battle::BattleResMgr::putAwayHomeTown = [] {
        HomeNew::Model::HomeNewProxy* home = HomeNew::Model::HomeNewProxy::Instance();
        if (!home)
            return;
        // A missing cache skips only the NPCs; the home town below is still destroyed.
        if (Helper::CacheProxy* cache = Helper::CacheProxy::instance)
            cache->DestroyNpcs();
        // Destroys the object the proxy belongs to, so `home` must not be used after this.
        Engine::SceneObject::DestroyImmediate(home->gameObject());
    };

    using Battle::Model::ClientBattlePlayerSources;
    ClientBattlePlayerSources::cheerRow = [](uint32_t cheerId) -> std::optional<Hero::Model::PropertyPair> {
        // An unknown id gives no value, which the caller can tell apart from a row whose bonuses
        // are 0.
        auto row = Map::Model::CheerData::GetDataById(cheerId);
        if (!row)
            return std::nullopt;
        return Hero::Model::PropertyPair{row->pdBaseValue, row->pdBasePercent};
    };
    ClientBattlePlayerSources::godChallengeRow =
        [](const Battle::Model::BattleStartInfo& start) -> std::optional<Battle::Model::GodChallengeBonus> {
        // The chapter id can only be read when the start info carries map data; without it the
        // result is the same as for a chapter without a row.
        auto row =
            start.mapData ? MapNew::Model::ActivityData::GetActivityData(start.mapData->chapterID) : nullptr;
        if (!row)
            return std::nullopt;
        return Battle::Model::GodChallengeBonus{row->godChallengeSpecificHeroId, row->godHeroFinalDamageBonus,
                                                row->notGodHeroFinalDamageBonus};
    };

    Battle::View::BattleScreens::closeBattleView = [](Game::EMapSubType type) {
        MapNew::MapNewUtil::DoCloseBattleView(type);
    };

    using Battle::View::BattleResultView;
    BattleResultView::followTreasureClose = [](BattleResultView* view, bool join) {
        Treasure::Model::TreasureProxy* treasure = Treasure::Model::TreasureProxy::Instance();
        if (!treasure || !view)
            return;
        // Joining and leaving must name the same view and the same method, since that pair is what
        // Remove is given to find the handler. With no treasure model or no view, nothing is added
        // or removed.
        if (join)
            treasure->closeBattleResultHandler.Add(view, &BattleResultView::CloseBattleResultView);
        else
            treasure->closeBattleResultHandler.Remove(view, &BattleResultView::CloseBattleResultView);
    };
    // Both results come back through the references; the total is passed on unchanged.
    BattleResultView::splitExp = [](uint32_t total, uint32_t& base, uint32_t& bonus) {
        Guild::Controller::GuildTech::SplitExp(total, base, bonus);
    };
    BattleResultView::switchChallengeMapType = [](Engine::SceneObject* view, Game::EMapSubType type) {
        // A null view, or one without the selection component, leaves the map type as it is.
        if (auto* select = view ? view->GetComponent<MapNew::View::SelectChallengeChapterView>() : nullptr)
            select->SwitchMapType(type);
    };

    // The row comes back as a shared pointer to const, so the home town can hold and read it but
    // not change it.
    Home::HomeSoldierInstance::titleRow =
        [](uint32_t titleId) -> std::shared_ptr<const Battle::View::HeadViewTitleRow> {
        return PlayerTitle::Model::PlayerTitleData::GetTitleData(titleId);
    };
}

}  // namespace Zel::Features
