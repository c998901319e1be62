#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class SceneObject;
}
namespace Zel::Battle::View {
class BattleView;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Observers {
class INotification;
}

namespace Zel::NewHand::Controller {

// What the main-line steps share: the battle HUD and its items, the freeze, and reading view notes.
Battle::View::BattleView* Hud();
// Highlights the HUD item at a formation position; its copy acts for the same fighter. The copy or null.
Engine::SceneObject* HighlightHudItem(int32_t index);
void FreezeBattle();
// A fighter of the player's side whose anger is full.
bool OwnFighterAtFullAnger(const Battle::Soldier::SoldierInstance* soldier);
bool OwnFighter(const Battle::Soldier::SoldierInstance* soldier);
// The note says the view opened / closed.
bool IsOpen(const Observers::INotification* note);
bool IsClose(const Observers::INotification* note);
bool IsViewOpen(const std::string& path);
// Opens the character creation unless the player already has a character (a server that creates it before
// the login bundle, as the dev server does).
void OpenCreateViewForANewPlayer();

}  // namespace Zel::NewHand::Controller
