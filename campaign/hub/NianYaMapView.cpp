/*
 * Runs a single sweep of one stage and shows its outcome. Awake binds the layout. Start subscribes
 * to the battle and level events, and Init then sends the challenge request and the finish report
 * together. The replies come back through two handlers that share gameResDataList:
 * Proc_ChallengeRet stores the rewards, and Proc_ChallengeRes builds the result row from them. The
 * mask stays up until showCloseBtn swaps it for the finish area. OnDestroy takes the subscriptions
 * off again.
 */
#include "campaign/hub/NianYaMapView.h"

#include <string>

#include "campaign/map/MapController.h"
#include "campaign/mapnew/ClearMapResultBtnView.h"
#include "campaign/mapnew/EBattleReqType.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapInfo.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "protocol/proto/battle.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

using GameBase::Language::Language;

namespace {
Controller::MapController* Campaign() {
    return Controller::MapController::Instance();
}
}  // namespace

void NianYaMapView::Awake() {
    const Engine::UIBinder bind(gameObject());
    m_goCore = gameObject()->Find("core");
    bind.Bind(m_lbTitle, "core/m_lbTitle");
    bind.Bind(m_lbClearFinish, "core/finish/m_lbClearFinish");
    bind.Bind(m_lbResult, "core/m_lbResult");
    bind.Bind(m_clearMapResultBtnTemplate, "core/template");
    bind.Bind(svClearMapResult, "core/sv");
    bind.Bind(m_gdClearMapResult, "core/sv/m_gdClearMapResult");
    m_Mask = gameObject()->Find("m_Mask");
    bind.Bind(playerLvLabel, "core/playerLvLabel");
    bind.Bind(playerExpBar, "core/playerExpBar");
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

// m_MapInfo has to be set through SetBaseData before this runs, because Init reads it once and
// sends the requests from it.
void NianYaMapView::Start() {
    if (Engine::SceneObject* core = m_goCore.get())
        UI::UIUtil::PlayOpenViewAni(core, UI::UIUtil::EViewAniType::Null);
    // The handlers are added before Init sends anything, so that no reply can arrive without a
    // listener.
    if (Controller::MapController* c = Campaign()) {
        c->onClearMapRetDelegate.Add(this, &NianYaMapView::Proc_ChallengeRet);
        c->onClearMapResNianYaDelegate.Add(this, &NianYaMapView::Proc_ChallengeRes);
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &NianYaMapView::Proc_PlayerLvUp);
    // Tells OnDestroy that Start ran. A panel destroyed before its Start has no subscriptions to
    // remove.
    m_hooked = true;
    Init();
}

void NianYaMapView::OnDestroy() {
    if (m_hooked) {
        if (Controller::MapController* c = Campaign()) {
            c->onClearMapRetDelegate.Remove(this, &NianYaMapView::Proc_ChallengeRet);
            c->onClearMapResNianYaDelegate.Remove(this, &NianYaMapView::Proc_ChallengeRes);
        }
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &NianYaMapView::Proc_PlayerLvUp);
    }
    // Drops a timed SendClearMapMsg that is still pending, so that it can't fire for a panel that
    // is gone.
    CancelInvoke("SendClearMapMsg");
    UI::Alert::HideWaitingView();
}

// Puts the panel into its waiting state, with the finish area hidden and the mask on, before it
// sends the requests. Without a GameProxy the level and exp both start from 0.
void NianYaMapView::Init() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    _prevLevel = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    _prevExp = game ? game->GetBaseRes(Game::EBaseResType::Exp) : 0;
    if (Engine::UILabel* l = m_lbTitle.get())
        l->text(Language::GetLanguageById(10170027));
    if (Engine::UILabel* l = m_lbClearFinish.get())
        l->text(Language::GetLanguageById(14844041));
    if (Engine::SceneObject* finish = FinishArea())
        finish->SetActive(false);
    if (Engine::SceneObject* mask = m_Mask.get())
        mask->SetActive(true);
    SetPlayerLvAndExp(_prevLevel, _prevExp);
    if (!m_MapInfo || !m_MapInfo->data) {
        // Nothing to overwhelm: let the player leave instead of waiting behind the mask.
        showCloseBtn();
        return;
    }
    if (Controller::MapController* c = Campaign()) {
        // The order matters: the challenge is requested first, and the finish report with its 3
        // stars refers to it. Neither call waits for a reply here; the results arrive in the Proc_
        // handlers.
        c->SendMsg_C2S_ChallengeReq(m_MapInfo->data->mapID, 1, Game::EBattleReqType::CLEAR_UP, true);
        c->SendMsg_C2S_FinishChallenge(1, 3);
    }
}

// Lays out the grid before the scroll view returns to its start, so the scroll reset works on the
// final positions.
void NianYaMapView::SetPlayerLvAndExp(uint32_t level, uint32_t exp) {
    if (Engine::UIGrid* g = m_gdClearMapResult.get())
        g->Reposition();
    if (Engine::UIScrollView* scroll = svClearMapResult.get())
        scroll->ResetPosition();
    ShowLevelAndExp(level, exp);
}

void NianYaMapView::ShowLevelAndExp(uint32_t level, uint32_t exp) {
    if (Engine::UILabel* l = playerLvLabel.get())
        l->text(Language::GetLanguageById(10180005, level));
    auto row = Game::PlayerExpData::GetPlayerExpData(level);
    // A level without a row counts as needing 0 exp, and the bar then shows 0 instead of dividing
    // by zero. With a playerExp of 200 and an exp of 50 the bar gets 50 / 200 = 0.25. The casts to
    // float keep that from becoming an integer division, which would give 0.
    const float needed = row ? static_cast<float>(row->playerExp) : 0.0f;
    if (Engine::UIProgressBar* p = playerExpBar.get())
        p->value(needed > 0 ? static_cast<float>(exp) / needed : 0.0f);
}

void NianYaMapView::RefreshExpBar() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        ShowLevelAndExp(game->GetBaseRes(Game::EBaseResType::Level),
                        game->GetBaseRes(Game::EBaseResType::Exp));
}

void NianYaMapView::Proc_ChallengeRet(const std::vector<uint32_t>&,
                                      const std::vector<std::vector<Game::GameResData>>& rewards) {
    // There is one reward list per sweep and this panel asks for one sweep, so only the first list
    // is kept. An empty reply leaves the stored list as it was.
    if (!rewards.empty())
        gameResDataList = rewards.front();
}

// A win writes the win text and adds a reward row, while a loss only writes its text. The row
// takes gameResDataList as it is at this moment, so Proc_ChallengeRet has to have run before for
// the rewards to appear.
void NianYaMapView::Proc_ChallengeRes(const Protocol::LOBBY2CLIENT_ChallengeResult& result) {
    Engine::UILabel* label = m_lbResult.get();
    if (result.iswin()) {
        if (label)
            label->text(Language::GetLanguageById(10170067));
        ClearMapResultBtnView* templ = m_clearMapResultBtnTemplate.get();
        Engine::UIGrid* g = m_gdClearMapResult.get();
        if (templ && g) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ->gameObject(), g->gameObject());
            // The row is placed by hand, one cell below the grid's origin: a cellHeight of 120
            // gives y = -120.
            row->localPosition({0, -g->cellHeight, 0});
            row->SetActive(true);
            if (auto* view = row->GetComponent<ClearMapResultBtnView>())
                view->setData(Language::GetLanguageById(10170028, 1), gameResDataList, 1, false);
        }
    } else if (label) {
        label->text(Language::GetLanguageById(10170068));
    }
    // Reached on a win and on a loss alike. It lifts the mask, without which the player would stay
    // locked in the panel.
    showCloseBtn();
}

// Returns null when the label isn't bound, so callers check the result before using it.
Engine::SceneObject* NianYaMapView::FinishArea() const {
    Engine::UILabel* label = m_lbClearFinish.get();
    return label ? label->gameObject()->parent() : nullptr;
}

void NianYaMapView::showCloseBtn() {
    if (Engine::SceneObject* finish = FinishArea())
        finish->SetActive(true);
    if (Engine::SceneObject* mask = m_Mask.get())
        mask->SetActive(false);
}

// The event reports changes of other base resources too, so everything but Level is dropped here.
void NianYaMapView::Proc_PlayerLvUp(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type != Game::EBaseResType::Level)
        return;
    m_pause = true;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    // The callback can run after the panel has closed. It therefore captures a Ref and tests it
    // instead of capturing a bare `this`.
    Engine::Ref<NianYaMapView> self(this);
    game->TriggerLevel([self] {
        if (NianYaMapView* view = self.get())
            view->CloseLevelUpView();
    });
    RefreshExpBar();
}

void NianYaMapView::CloseLevelUpView() {
    if (_closing)
        ClickClose();
}

void NianYaMapView::ClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

// Repeats the sweep for the same stage. Unlike the request in Init, it counts the run, sets 3
// stars on the other MapController first and passes false as the last argument of the challenge
// request.
void NianYaMapView::SendClearMapMsg() {
    if (!m_MapInfo || !m_MapInfo->data)
        return;
    ++m_currentClearTimes;
    if (Map::Controller::MapController* formation = Map::Controller::MapController::instance)
        formation->_Star(3);
    if (Controller::MapController* c = Campaign()) {
        c->SendMsg_C2S_ChallengeReq(m_MapInfo->data->mapID, 1, Game::EBattleReqType::CLEAR_UP, false);
        c->SendMsg_C2S_FinishChallenge(1, 3);
    }
}

}  // namespace Zel::MapNew::View
