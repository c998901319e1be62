/*
 * Runs the ghost lobby screen. Awake binds the click messages and widgets. Start enters the mode,
 * asks for the server ranking, fills in the texts and then subscribes to resource and diagram
 * updates, which repaint the three counters from current state. The buttons hand over to the UI
 * manager, the game proxy's function windows or the rank controller. Closing takes two steps,
 * ClickClose and then RealClose, and OnDestroy removes the subscriptions and may load the home
 * scene.
 */
#include "modes/ghost/GhostView.h"

#include "engine/ui/UIBinder.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/rank/RankController.h"
#include "ui/Alert.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
// Gives 0 while the game proxy or its player info is missing, so the counters can be painted
// before the player data exists.
uint32_t Held(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->GetBaseRes(type) : 0;
}
}  // namespace

void GhostView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickBattle", [this](const M&) { ClickBattle(); });
    RegisterMessage("ClickShop", [this](const M&) { ClickShop(); });
    RegisterMessage("ClickLottery", [this](const M&) { ClickLottery(); });
    RegisterMessage("ClickChart", [this](const M&) { ClickChart(); });
    RegisterMessage("ClickRank", [this](const M&) { ClickRank(); });
    RegisterMessage("ClickHelp", [this](const M&) { ClickHelp(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    // Not a button: ClickClose passes this name to the closing animation, so the two strings must
    // stay equal or the screen is never closed.
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    battleBtnLabel = b.TryGet<Engine::UILabel>("core/btnBattle/Label");
    shopBtnLabel = b.TryGet<Engine::UILabel>("core/btnShop/Label");
    lotteryBtnLabel = b.TryGet<Engine::UILabel>("core/btnLottery/Label");
    chartBtnLabel = b.TryGet<Engine::UILabel>("core/btnChart/Label");
    rnkBtnLabel = b.TryGet<Engine::UILabel>("core/btnRank/Label");
    labelRes1 = b.TryGet<Engine::UILabel>("core/res1");
    labelRes2 = b.TryGet<Engine::UILabel>("core/res2");
    labelRes3 = b.TryGet<Engine::UILabel>("core/res3");
    textureBg = b.TryGet<Engine::UITexture>("core/bg");
    textureBattle = b.TryGet<Engine::UITexture>("core/btnBattle");
    textureShop = b.TryGet<Engine::UITexture>("core/btnShop");
    textureLottery = b.TryGet<Engine::UITexture>("core/btnLottery");
    textureChart = b.TryGet<Engine::UITexture>("core/btnChart");
}

// The counters are painted once by hand before subscribing, because the handlers only run on later
// changes.
void GhostView::Start() {
    if (Controller::GhostController* c = Controller::GhostController::Instance())
        c->DoEnterGhost();
    Texture(textureBg.get(), "texture/ghost_bg4");
    Material(textureBattle.get(), "texture/ghost_btn3_m");
    Material(textureShop.get(), "texture/ghost_btn1_m");
    Material(textureLottery.get(), "texture/ghost_btn2_m");
    Material(textureChart.get(), "texture/ghost_btn4_m");
    Text(battleBtnLabel, Language::GetLanguageById(WordBattle));
    Text(shopBtnLabel, Language::GetLanguageById(WordShop));
    Text(lotteryBtnLabel, Language::GetLanguageById(WordLottery));
    Text(chartBtnLabel, Language::GetLanguageById(WordChart));
    Text(rnkBtnLabel, Language::GetLanguageById(WordRank));
    if (Controller::GhostController* c = Controller::GhostController::Instance())
        c->DoGlobalServerRank();
    // The handler ignores its arguments and reads the held amounts itself, so the zeros here are
    // never shown.
    UpdateGhostCoin(Game::EBaseResType::GhostCoin, 0, 0);
    UpdateDiagramChapter();
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &GhostView::UpdateGhostCoin);
        // Records that the subscription was really made. OnDestroy relies on it when the screen
        // goes away before Start ran or when no proxy existed at that time.
        m_gameHooked = true;
    }
    if (Model::GhostProxy* proxy = Model::GhostProxy::Instance()) {
        proxy->updateDiagramChapterHandler.Add(this, &GhostView::UpdateDiagramChapter);
        m_proxyHooked = true;
    }
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
}

// Each proxy is looked up again, since it may have gone since Start. The handlers must be removed
// here, otherwise a later update would call into a destroyed screen.
void GhostView::OnDestroy() {
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &GhostView::UpdateGhostCoin);
    if (m_proxyHooked)
        if (Model::GhostProxy* proxy = Model::GhostProxy::Instance())
            proxy->updateDiagramChapterHandler.Remove(this, &GhostView::UpdateDiagramChapter);
    Game::GameController* gc = Game::GameController::Instance();
    // Home is loaded only for a screen flagged by whenExitLoadHome, and not while the game
    // controller is waiting to enter a battle, so that the two scene changes do not compete.
    if (whenExitLoadHome && gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

// Runs for a change of whichever resource and repaints both labels without looking at the type. A
// change of the diagram value therefore needs no handler of its own.
void GhostView::UpdateGhostCoin(Game::EBaseResType, uint32_t, uint32_t) {
    Text(labelRes1, Language::GetLanguageById(WordCoins, Held(Game::EBaseResType::GhostCoin)));
    Text(labelRes2, Language::GetLanguageById(WordDiagramValue, Held(Game::EBaseResType::Diagram)));
}

// Shows 0 when the ghost model does not exist.
void GhostView::UpdateDiagramChapter() {
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    Text(labelRes3, Language::GetLanguageById(WordActivated, proxy ? proxy->GetAllChapterNum() : 0));
}

void GhostView::ClickBattle() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(Controller::GhostController::GHOST_BATTLE_VIEW);
}

void GhostView::ClickShop() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::GhostShop, 0);
}

void GhostView::ClickLottery() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::GhostLottery, 0);
}

void GhostView::ClickChart() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open("ui/ghost/ghost_chart_view");
}

// Opens no screen itself: it asks the rank controller for list 22, and without that controller the
// click does nothing.
void GhostView::ClickRank() {
    if (Rank::Controller::RankController* c = Rank::Controller::RankController::Instance())
        c->RequestRankData(DiagramRankType, true);
}

void GhostView::ClickHelp() {
    UI::Alert::Help(WordHelp);
}

// Starts the closing animation only. The screen stays open until the "RealClose" message arrives.
void GhostView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void GhostView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
