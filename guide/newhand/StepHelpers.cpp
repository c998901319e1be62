#include "guide/newhand/StepHelpers.h"

#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Time.h"
#include "framework/hub/INotification.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "guide/newhand/NewHandController.h"
#include "startup/CreateView.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

Battle::View::BattleView* Hud() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<Battle::View::BattleView>(Game::GameController::BATTLE_VIEW) : nullptr;
}

Engine::SceneObject* HighlightHudItem(int32_t index) {
    NewHandController* guide = NewHandController::instance;
    Battle::View::BattleView* hud = Hud();
    if (!guide || !hud || index < 0 || static_cast<size_t>(index) >= hud->battleSoldierItemList.size())
        return nullptr;
    Battle::View::BattleSoldierItem* item = hud->battleSoldierItemList[static_cast<size_t>(index)].get();
    Engine::SceneObject* clone = item ? guide->ExceptGameObject(item->gameObject()) : nullptr;
    if (!clone)
        return nullptr;
    if (auto* copy = clone->GetComponent<Battle::View::BattleSoldierItem>())
        copy->BattleSoldierInfo(item->BattleSoldierInfo());
    return clone;
}

void FreezeBattle() {
    Engine::Time::timeScale(0);
}

bool OwnFighter(const Battle::Soldier::SoldierInstance* soldier) {
    return soldier && soldier->BattleSoldierInfo() && !soldier->BattleSoldierInfo()->isEnemy;
}

bool OwnFighterAtFullAnger(const Battle::Soldier::SoldierInstance* soldier) {
    return OwnFighter(soldier) && soldier->BattleSoldierInfo()->Anger() >=
                                      static_cast<float>(Game::GameData::GetGameData().angerMax);
}

bool IsOpen(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "open";
}

bool IsClose(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "close";
}

void OpenCreateViewForANewPlayer() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->playerInfo() && !game->playerInfo()->playerName.empty()) {
        MDebug::Log("new hand: the character exists; no creation view");
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open<Login::CreateView>(Login::CreateView::PrefabPath);
}

bool IsViewOpen(const std::string& path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui && ui->IsOpening(path);
}

}  // namespace Zel::NewHand::Controller
