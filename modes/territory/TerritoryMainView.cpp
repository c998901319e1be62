/*
 * Runs the territory screen: it copies one tile per manor onto the scene's anchors and keeps the
 * tiles in step with the player's own land or a visited friend's. Own records come from
 * TerritoryProxy and a friend's from TerritoryController, whose handlers call the refresh methods
 * here. A tile keeps a shared record and redraws from it, with a local timer for the patrol
 * countdown. Tile indexes start at 0 and manor ids at 1, so the id is the index plus one
 * throughout. The template and anchors must be bound before the tiles are made, and the handlers
 * added on registering are removed again on unregistering.
 */
#include "modes/territory/TerritoryMainView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "modes/territory/TerritoryController.h"
#include "modes/territory/TerritoryProxy.h"
#include "modes/territory/TerritorySkillListView.h"
#include "ui/UIMgr.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Territory::View {

using Controller::TerritoryController;
using GameBase::Language::Language;
using Model::TerritoryProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// Without a controller there can be no visit, so the land counts as the player's own.
bool OwnTerritory() {
    const TerritoryController* c = TerritoryController::Instance();
    return !c || c->IsInOwnTerritory();
}
// Manor id 3 gives "texture/territory3_m".
std::string Picture(int32_t manorId) {
    return "texture/territory" + std::to_string(manorId) + "_m";
}
}  // namespace

// --- a tile

void TerritoryTemplate::Awake() {
    // A tap on the tile opens its manor (or says why not).
    RegisterMessage("ClickTile", [this](const Engine::MessageArg&) {
        // The index is read at the moment of the tap, so the handler stays right after the tile is
        // given another record.
        if (TerritoryController* c = TerritoryController::Instance())
            c->TryOpenTerritory(m_index);
    });
    Bind();
}

// Called from both Awake and Init, because Init needs the widgets whether or not Awake has run.
// The flag lets whichever comes first do the lookups and turns the other call into a no-op.
void TerritoryTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    texIcon = p.TryGet<Engine::UITexture>("icon");
    lbName = p.TryGet<Engine::UILabel>("name");
    lbSkillLevel = p.TryGet<Engine::UILabel>("skill/level");
    lbUnderSurrectHint = p.TryGet<Engine::UILabel>("riotHint");
    lbPatrolEndHint = p.TryGet<Engine::UILabel>("endHint");
    lbRemainSecondsToPatrolEnd = p.TryGet<Engine::UILabel>("countdown");
    goNextTargetMark = gameObject()->Find("nextTarget");
    goSealMark = gameObject()->Find("seal");
    goNoPatrolHeroMark = gameObject()->Find("noHero");
    goUnderSurrectMark = gameObject()->Find("riot");
    goSkillNode = gameObject()->Find("skill");
}

// Runs once when the tile is made and again on each full refresh, so it must overwrite whatever
// the previous record left on the widgets.
void TerritoryTemplate::Init(int32_t index, std::shared_ptr<Model::TerritoryInfo> info) {
    Bind();
    m_index = index;
    // The parameter is empty after the move; everything below has to use mInfo.
    mInfo = std::move(info);
    // A tile without a record still gets a name and a picture from the configuration row of its
    // id: index 2 looks up row 3. If that row is missing too, the name is blank and the picture
    // falls back to the index plus one.
    std::shared_ptr<const Model::PatrolData> row =
        mInfo && mInfo->Data() ? mInfo->Data() : Model::PatrolData::GetPatrolData(index + 1);
    Label(lbName, row ? Language::GetLanguageById(row->manorNameId) : std::string());
    UI::SetLanguageMaterial(texIcon.get(), Picture(row ? row->manorID : index + 1));
    // The tile may still be counting down for an earlier record. Unless the timer stops first, its
    // next tick would write a time over the sealed tile and, at zero, show the end hint.
    if (!mInfo) {
        // A friend with fewer manors than tiles: the rest stay sealed.
        CancelInvoke();
        Show(goNextTargetMark, false);
        Show(goSealMark, true);
        if (Engine::UITexture* icon = texIcon.get())
            icon->color(UI::UIUtil::BTN_DISABLE_COLOR);
        Show(goNoPatrolHeroMark, false);
        Show(goUnderSurrectMark, false);
        Show(goSkillNode, false);
        Show(lbUnderSurrectHint, false);
        Show(lbPatrolEndHint, false);
        Label(lbRemainSecondsToPatrolEnd, "");
    }
    if (Engine::UITexture* icon = texIcon.get())
        icon->MakePixelPerfect();
    // With no record this returns at once, so the sealed look set above stays.
    RefreshStatus();
}

// Works everything out again from the record and may be called at any time. It reads the record in
// place and does not fetch a newer one.
void TerritoryTemplate::RefreshStatus() {
    if (!mInfo)
        return;
    const bool own = OwnTerritory();
    const int32_t manorId = m_index + 1;
    // Zero means no skill to show. A missing proxy, controller, map entry or skill leaves it at
    // zero, which hides the skill node.
    uint32_t level = 0;
    if (own) {
        if (const TerritoryProxy* proxy = TerritoryProxy::Instance())
            if (auto skill = proxy->TryGetSkillInfo(manorId))
                level = skill->skillLevel;
    } else if (const TerritoryController* c = TerritoryController::Instance()) {
        if (const auto* skills = c->FriendTerritorySkills())
            if (auto it = skills->find(manorId); it != skills->end() && it->second)
                level = it->second->skillLevel;
    }
    Show(goSkillNode, level > 0);
    if (level > 0)
        Label(lbSkillLevel, std::to_string(level));
    const TerritoryProxy* proxy = TerritoryProxy::Instance();
    // The null branch makes this expression a temporary, and binding it to a const reference keeps
    // it alive until the method ends.
    const auto& next = proxy ? proxy->NextTarget() : nullptr;
    // The mark needs the player's own land, a target with configuration data, a matching id and a
    // manor not yet obtained.
    Show(goNextTargetMark,
         own && next && next->Data() && next->Data()->manorID == manorId && !next->isObtained);
    Show(goSealMark, !mInfo->canEnter);
    if (Engine::UITexture* icon = texIcon.get())
        icon->color(mInfo->canEnter ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
    // Hero id 0 means that nobody patrols here.
    const bool patrolling = mInfo->patrolingHeroId != 0;
    Show(goNoPatrolHeroMark, mInfo->isObtained && !patrolling && own);
    // A riot counts only during a running patrol. Once the patrol has ended the marks go, even if
    // isUnderSurrect is still set.
    const bool riot = mInfo->isUnderSurrect && !mInfo->isPatrolEnd && patrolling;
    Show(goUnderSurrectMark, riot);
    Show(lbUnderSurrectHint, riot);
    if (riot)
        Label(lbUnderSurrectHint, Language::GetLanguageById(WordUnderSurrect));
    // Stop the old timer before a new one may start, or repeated refreshes would leave several
    // running and the countdown would lose more than one second per second.
    CancelInvoke();
    // The end hint is for the player's own manors. A friend's finished patrol takes the other
    // branch, skips the timer and ends with both hint and countdown cleared.
    if (own && patrolling && mInfo->isPatrolEnd) {
        Label(lbPatrolEndHint, Language::GetLanguageById(WordPatrolEnd));
        Show(lbPatrolEndHint, true);
    } else {
        Show(lbPatrolEndHint, false);
        if (patrolling && !mInfo->isPatrolEnd) {
            const Game::GameProxy* game = Game::GameProxy::Instance();
            // Measured against the server's clock, not the device's: an end time of 5000 at server
            // time 4400 leaves 600 seconds. A time already past gives zero or less, and the first
            // tick then shows the end hint.
            mRemainSecondsToPatrolEnd = mInfo->patrolEndTime - (game ? game->ServerTimeTicksSEC() : 0);
            InvokeRepeating("ShowPatrolCountDwon", 0, 1, [this] { ShowPatrolCountDwon(); });
            // Leaves before the line below, which would blank the countdown; that line is for
            // tiles with no running patrol.
            return;
        }
    }
    Label(lbRemainSecondsToPatrolEnd, "");
}

// Counts down from the stored number without asking the clock again; only RefreshStatus measures
// it anew. Starting from 2, the ticks show 2, then 1, and the third switches to the end hint.
void TerritoryTemplate::ShowPatrolCountDwon() {
    if (mRemainSecondsToPatrolEnd > 0) {
        Label(lbRemainSecondsToPatrolEnd, UI::TimeUtil::FormatTimeToHMS(mRemainSecondsToPatrolEnd));
        --mRemainSecondsToPatrolEnd;
        return;
    }
    // Only the widgets change at zero. The record's isPatrolEnd is left alone, so a later
    // RefreshStatus draws whatever the record says by then.
    Label(lbRemainSecondsToPatrolEnd, "");
    Label(lbPatrolEndHint, Language::GetLanguageById(WordPatrolEnd));
    Show(lbPatrolEndHint, true);
    Show(lbUnderSurrectHint, false);
    Show(goUnderSurrectMark, false);
}

// --- the screen

void TerritoryMainView::RegisterDelegates() {
    // Each handler added here needs its matching Remove in UnregisterDelegates, with the same
    // object and method, or the controller keeps a callback to a screen that is gone.
    if (TerritoryController* c = TerritoryController::Instance()) {
        c->refreshTerritoryStatusHandler.Add(this, &TerritoryMainView::RefreshTerritoryStatus);
        c->loadedTerritoryServerInfoHandler.Add(this, &TerritoryMainView::RefreshTerritories);
        c->refreshSupressTimesHandler.Add(this, &TerritoryMainView::RefreshSupressTimes);
        c->receivedAllPatrolRewardsHandler.Add(this, &TerritoryMainView::SwitchButtons);
        // Set only if a controller was there, so that unregistering knows whether anything was
        // added.
        m_hooked = true;
    }
}

void TerritoryMainView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    // The controller is looked up again because it may be gone by the time the screen unregisters.
    if (TerritoryController* c = TerritoryController::Instance()) {
        c->refreshTerritoryStatusHandler.Remove(this, &TerritoryMainView::RefreshTerritoryStatus);
        c->loadedTerritoryServerInfoHandler.Remove(this, &TerritoryMainView::RefreshTerritories);
        c->refreshSupressTimesHandler.Remove(this, &TerritoryMainView::RefreshSupressTimes);
        c->receivedAllPatrolRewardsHandler.Remove(this, &TerritoryMainView::SwitchButtons);
    }
}

void TerritoryMainView::InitFixedObjects() {
    RegisterMessage("ClickTerritory", [this](const Engine::MessageArg& arg) {
        // A message whose argument is not an int is ignored.
        if (const int* index = std::get_if<int>(&arg))
            ClickTerritory(*index);
    });
    RegisterMessage("ClickTerritorySkill", [this](const Engine::MessageArg&) { ClickTerritorySkill(); });
    RegisterMessage("ClickVisitFriendTerritory",
                    [this](const Engine::MessageArg&) { ClickVisitFriendTerritory(); });
    RegisterMessage("ClickReturnToMyTerritory",
                    [this](const Engine::MessageArg&) { ClickReturnToMyTerritory(); });
    RegisterMessage("ClickReceiveAllRewards",
                    [this](const Engine::MessageArg&) { ClickReceiveAllRewards(); });
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbRemainSurrectTimes = p.TryGet<Engine::UILabel>("core/suppressTimes");
    territoryTemplate = gameObject()->Find("core/template");
    // Emptied first so that a second run does not list the anchors twice.
    territoryPositions.clear();
    // The order of the children decides which manor stands where: the first child takes manor 1.
    // Reordering them in the scene moves the manors.
    if (Engine::SceneObject* anchors = gameObject()->Find("core/positions"))
        for (const auto& anchor : anchors->children()) territoryPositions.emplace_back(anchor.get());
    goTerritorySkillBtn = gameObject()->Find("core/btnSkill");
    goVisitBtn = gameObject()->Find("core/btnVisit");
    goReturnToMyTerritoryBtn = gameObject()->Find("core/btnReturn");
    goReceiveAllRewardsBtn = gameObject()->Find("core/btnReceiveAll");
    Label(lbTitle, Language::GetLanguageById(WordTitle));
    lbTerritorySkillBtn = p.TryGet<Engine::UILabel>("core/btnSkill/label");
    lbVisitFriendTerritoryBtn = p.TryGet<Engine::UILabel>("core/btnVisit/label");
    lbReturnToMyTerritoryBtn = p.TryGet<Engine::UILabel>("core/btnReturn/label");
    lbReceiveAllRewardsBtn = p.TryGet<Engine::UILabel>("core/btnReceiveAll/label");
    Label(lbTerritorySkillBtn, Language::GetLanguageById(WordSkillBtn));
    Label(lbVisitFriendTerritoryBtn, Language::GetLanguageById(WordVisitBtn));
    Label(lbReturnToMyTerritoryBtn, Language::GetLanguageById(WordReturnBtn));
    Label(lbReceiveAllRewardsBtn, Language::GetLanguageById(WordReceiveAllBtn));
    Show(territoryTemplate, false);
    texBg = p.TryGet<Engine::UITexture>("core/bg");
    UI::SetLanguagePicture(texBg.get(), "texture/territory_bg");
    // Has to follow the binding of the template and the anchors, since it returns without making a
    // tile if the template is missing.
    InitTerritories();
    RefreshSupressTimes();
}

void TerritoryMainView::InitTerritories() {
    Engine::SceneObject* templ = territoryTemplate.get();
    TerritoryProxy* proxy = TerritoryProxy::Instance();
    if (!templ || !proxy)
        return;
    for (size_t i = 0; i < territoryPositions.size(); ++i) {
        Engine::SceneObject* anchor = territoryPositions[i].get();
        // Stops instead of skipping, because a tile's place in mTerritories must equal its index.
        // A skipped anchor would shift all later tiles, and RefreshTerritoryStatus would redraw
        // the wrong manor.
        if (!anchor)
            break;
        // The shorter list sets the number of tiles: 12 anchors and 10 records make 10 tiles.
        auto info = proxy->TryGetTerritoryInfo(static_cast<int32_t>(i));
        if (!info)
            break;
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, anchor);
        copy->name("tile");
        copy->localPosition(Engine::Vector3::zero());
        // The template itself is kept hidden, so the copy is switched on explicitly.
        copy->SetActive(true);
        auto* tile = copy->GetComponent<TerritoryTemplate>();
        // All copies come from one template, so if this one lacks the component the others would
        // too, and the loop ends.
        if (!tile) {
            GameBase::MDebug::LogError("territory: the tile template has no TerritoryTemplate");
            return;
        }
        tile->Init(static_cast<int32_t>(i), info);
        mTerritories.emplace_back(tile);
    }
    SwitchButtons();
}

// Gives the existing tiles new records and creates none. It serves both directions, entering a
// friend's land and coming back.
void TerritoryMainView::RefreshTerritories() {
    const TerritoryController* c = TerritoryController::Instance();
    const std::string& friendName = c ? c->CurrentVisitFriendName() : std::string();
    // An empty friend name means no visit, and the title returns to the screen's own.
    Label(lbTitle, !friendName.empty() ? friendName : Language::GetLanguageById(WordTitle));
    const auto* friends = c ? c->FriendTerritories() : nullptr;
    TerritoryProxy* proxy = TerritoryProxy::Instance();
    for (size_t i = 0; i < mTerritories.size(); ++i) {
        TerritoryTemplate* tile = mTerritories[i].get();
        if (!tile)
            continue;
        std::shared_ptr<Model::TerritoryInfo> info;
        // A null list and an empty one both mean the player's own records. During a visit, tiles
        // past the end of the friend's list get a null record and are sealed: with 8 tiles and 5
        // manors, indexes 5 to 7.
        if (!friends || friends->empty())
            info = proxy ? proxy->TryGetTerritoryInfo(static_cast<int32_t>(i)) : nullptr;
        else if (i < friends->size())
            info = (*friends)[i];
        tile->Init(static_cast<int32_t>(i), info);
    }
    SwitchButtons();
}

void TerritoryMainView::RefreshTerritoryStatus(uint32_t manorId) {
    // Ids run from 1 to the number of tiles. Zero must be refused before the subtraction below,
    // where the unsigned value would wrap to 4294967295.
    if (manorId == 0 || manorId > mTerritories.size())
        return;
    // The tile redraws from the record it already holds, so this is enough for a record changed in
    // place; a replaced record needs RefreshTerritories.
    if (TerritoryTemplate* tile = mTerritories[manorId - 1].get())
        tile->RefreshStatus();
}

void TerritoryMainView::RefreshSupressTimes() {
    const TerritoryProxy* proxy = TerritoryProxy::Instance();
    Label(lbRemainSurrectTimes,
          Language::GetLanguageById(WordSuppressTimes, proxy ? proxy->GetRemainSuppressTimes() : 0u));
}

// The return and skill buttons are opposites, one for a visit and one for home. The visit button
// is not touched, so it keeps its state in both cases.
void TerritoryMainView::SwitchButtons() {
    const bool own = OwnTerritory();
    TerritoryProxy* proxy = TerritoryProxy::Instance();
    Show(goReturnToMyTerritoryBtn, !own);
    Show(goTerritorySkillBtn, own);
    Show(goReceiveAllRewardsBtn, own && proxy && proxy->HasRewardToReceive());
}

void TerritoryMainView::ClickTerritory(int32_t index) {
    // The negative check comes first because the cast to size_t would lose the sign.
    if (index < 0 || static_cast<size_t>(index) >= mTerritories.size())
        return;
    if (TerritoryController* c = TerritoryController::Instance())
        if (TerritoryTemplate* tile = mTerritories[static_cast<size_t>(index)].get())
            c->TryOpenTerritory(tile->Index());
}

void TerritoryMainView::ClickTerritorySkill() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(TerritorySkillListView::PrefabPath);
}

// Only asks the controller for the list; the tiles change later, when
// loadedTerritoryServerInfoHandler calls RefreshTerritories.
void TerritoryMainView::ClickVisitFriendTerritory() {
    if (TerritoryController* c = TerritoryController::Instance())
        c->RetrieveFriendTerritoryStatList();
}

void TerritoryMainView::ClickReturnToMyTerritory() {
    if (TerritoryController* c = TerritoryController::Instance())
        c->LeaveFriendTerritory();
}

void TerritoryMainView::ClickReceiveAllRewards() {
    if (TerritoryController* c = TerritoryController::Instance())
        c->TryReceiveAllPatrolRewards();
    // Hidden at once, without waiting for the claim's result, so it cannot be tapped twice.
    // SwitchButtons decides again when receivedAllPatrolRewardsHandler fires.
    Show(goReceiveAllRewardsBtn, false);
}

void TerritoryMainView::RealClose() {
    // Ends a visit before the screen closes, with the same call as the return button, so the
    // controller is not left on a friend's land.
    if (TerritoryController* c = TerritoryController::Instance())
        c->LeaveFriendTerritory();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void TerritoryMainView::OnDestroy() {
    UI::BaseView::OnDestroy();
    mTerritories.clear();
    Game::GameController* gc = Game::GameController::Instance();
    // Home is loaded only when the exit from a battle asked for it and no new battle is about to
    // start; otherwise the home load would get in the way of entering that battle.
    if (whenExitLoadHome && gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

}  // namespace Zel::Territory::View
