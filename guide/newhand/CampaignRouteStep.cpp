/*
 * Walks the player from the hub's campaign card to the end of a guided battle by answering view
 * notifications and two battle events. A typical handler saves its leave point if it has one,
 * reopens the overlay, which wipes the former highlight, and points at the next target from a
 * coroutine at the end of the frame. The flags m_enterHooked and m_endHooked record which battle
 * events were subscribed, so that OnDestroy can undo them.
 */
#include "guide/newhand/CampaignRouteStep.h"

#include "battle/BattleProxy.h"
#include "battle/EBattleEndType.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "game/GameController.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/StepHelpers.h"
#include "guide/newhand/TutorialFunctions.h"
#include "home/mainui/MainUIView.h"
#include "ui/util/UIUtil.h"

namespace Zel::NewHand::Controller {

void CampaignRouteStep::ObserveRoute() {
    Observe(NewHandController::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP,
            &CampaignRouteStep::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler);
    Observe(MapNew::View::ChapterInfoDetailView::m_strPrefabPath,
            &CampaignRouteStep::OpenedChapterInfoDetailView);
    Observe(UI::UIUtil::OPEN_VIEW_START_MOVE, &CampaignRouteStep::OpenViewStartMove);
    Observe(MapNew::View::ChapterInfoView::PrefabPath, &CampaignRouteStep::OpenedChapterInfoView);
    ObserveHub();
    // The flag keeps a repeated call from adding the handler twice. With no GameController yet it
    // stays false, so a later call can still subscribe.
    if (Game::GameController* game = Game::GameController::Instance(); game && !m_enterHooked) {
        game->enterBattleHandler.Add(this, &CampaignRouteStep::EnterBattleHandler);
        m_enterHooked = true;
    }
}

void CampaignRouteStep::ObserveHub() {
    Observe(MapNew::View::SelectBattleTypeView::PREFAB_PATH, &CampaignRouteStep::OpenSelectBattleTypeView);
}

bool CampaignRouteStep::OpenSelectBattleTypeView(Observers::INotification* note) {
    return PointToHubCampaignCard(note);
}

bool CampaignRouteStep::OpenViewStartMove(Observers::INotification* note) {
    // The note's body tells which view starts to move, so it has to name the chapter page before
    // the mask goes up.
    if (!NoteBodyIs(note, MapNew::View::ChapterInfoView::PrefabPath))
        return false;
    OpenInvisible();
    return true;
}

bool CampaignRouteStep::OpenedChapterInfoView(Observers::INotification* note) {
    if (IsOpen(note) && !Finished())
        OpenInvisible();
    return true;
}

bool CampaignRouteStep::NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP_Handler(Observers::INotification*) {
    NewHandController* guide = NewHandController::instance;
    if (!guide || Finished())
        return true;
    if (m_points.newestStage != 0)
        guide->SyncLeavePoint(m_points.newestStage);
    guide->OpenNewHandView();
    // The lambda captures nothing and looks up both the controller and the newest stage when it
    // runs, since either may have changed by the end of the frame.
    StartCoroutine(AtEndOfFrame([] {
                       if (NewHandController* g = NewHandController::instance)
                           g->ExceptGameObject(NewestStage(), Engine::Vector2{0, 80});
                   }),
                   "PointToNewestStage");
    return true;
}

bool CampaignRouteStep::OpenedChapterInfoDetailView(Observers::INotification* note) {
    NewHandController* guide = NewHandController::instance;
    if (!IsOpen(note) || !guide || Finished())
        return true;
    if (m_points.detailView != 0)
        guide->SyncLeavePoint(m_points.detailView);
    guide->OpenNewHandView();
    StartCoroutine(AtEndOfFrame([] {
                       Model::TutorialMainBattleFunctions::GuideToFightButtonInChapterDetailView(0, 0, 0, 0);
                   }),
                   "PointToFight");
    return true;
}

void CampaignRouteStep::EnterBattleHandler() {
    NewHandController* guide = NewHandController::instance;
    if (!guide || Finished())
        return;
    if (m_points.battle != 0)
        guide->SyncLeavePoint(m_points.battle);
    guide->OpenNewHandView();
    // OpenNewHandView turns the mask on, so this has to follow it, or the mask would stay over the
    // battle.
    guide->ShowMask(false);
    // A second battle must not add the end handler again. If BattleProxy is missing, the flag
    // stays false and the next entry tries once more.
    if (m_endHooked)
        return;
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        battle->battleEndHandler.Add(this, &CampaignRouteStep::BattleEndHandler);
        m_endHooked = true;
    }
}

void CampaignRouteStep::BattleEndHandler(Battle::Model::EBattleEndType, uint8_t) {
    NewHandController* guide = NewHandController::instance;
    if (!guide || Finished())
        return;
    guide->OpenNewHandView();
    EndGuidedBattle(m_points.battleEnd);
}

void CampaignRouteStep::PointToCampaignButton(uint32_t talk) {
    if (NewHandController* guide = NewHandController::instance)
        guide->OpenNewHandView();
    StartCoroutine(AtEndOfFrame([talk] {
                       NewHandController* guide = NewHandController::instance;
                       if (!guide)
                           return;
                       guide->ExceptGameObject(MainScreenWidget(&MainUI::MainUIView::btnCopy));
                       // The talk comes after the overlay was opened, because OpenNewHandView
                       // resets the talk to 0 and would wipe it.
                       if (talk != 0)
                           guide->GuiderTalk(talk);
                   }),
                   "PointToCampaign");
}

void CampaignRouteStep::StopHearingBattleEntry() {
    // Returning here on a cleared flag lets OnDestroy call this even after the step has stopped
    // listening by itself.
    if (!m_enterHooked)
        return;
    if (Game::GameController* game = Game::GameController::Instance())
        game->enterBattleHandler.Remove(this, &CampaignRouteStep::EnterBattleHandler);
    m_enterHooked = false;
}

void CampaignRouteStep::OnDestroy() {
    // The subscriptions hold this step's pointer, so they have to go before it does.
    StopObserving();
    StopHearingBattleEntry();
    if (m_endHooked)
        if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
            battle->battleEndHandler.Remove(this, &CampaignRouteStep::BattleEndHandler);
}

}  // namespace Zel::NewHand::Controller
