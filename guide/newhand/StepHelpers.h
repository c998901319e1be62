#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/UIButton.h"
#include "guide/newhand/NewHandController.h"
#include "home/mainui/MainUIView.h"
#include "home/mainui/UICustomMainButton.h"
#include "ui/UIMgr.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine
namespace Zel::Battle::View {
class BattleView;
}
namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Model {
class BattleSoldierInfo;
}
namespace Observers {
class INotification;
}
namespace Zel::MainUI {
class MainUIView;
}

namespace Zel::NewHand::Controller {

// The guide's controller (null outside the guide's world).
NewHandController* Guide();
// The view open under that layout path, or null.
template <class T>
T* OpenedView(const char* path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<T>(path) : nullptr;
}
// The object of a bound widget, and the object it sits on (a button's label sits on its button); null
// for a widget not bound.
Engine::SceneObject* ObjectOf(const Engine::Component* widget);
Engine::SceneObject* ParentOf(const Engine::Component* widget);
// Opens the overlay and highlights the close button of the open view of that class.
template <class View>
void PointAtCloseButton() {
    View* view = OpenedView<View>(View::PrefabPath);
    if (NewHandController* guide = Guide()) {
        guide->OpenNewHandView();
        if (view)
            guide->ExceptGameObject(view->closeBtn.get());
    }
}
// Turns a highlighted tab's copy into a button: its toggle goes and a tap runs `onTap` (which switches the
// real tab on). The copy, or null.
Engine::SceneObject* TabCopyAsButton(Engine::SceneObject* copy, std::function<void()> onTap);
// Opens the overlay over the open hero picker and highlights its first row; the copy shows the same hero. The
// copy, or null when no picker with a row is open.
Engine::SceneObject* HighlightFirstHeroListRow();
// Writes the trace code and blocks the picker with the overlay at once, then highlights its first row at the
// frame's end, when its rows exist.
Engine::Task PointToFirstHeroListRow(const char* trace);
// What the main-line steps share: the battle HUD and its items, the freeze, and reading view notes.
Battle::View::BattleView* Hud();
// Highlights the HUD item at a formation position; its copy acts for the same fighter. The copy or null.
Engine::SceneObject* HighlightHudItem(int32_t index);
// The battle fights a wave and its HUD shows: only then does the HUD take a release. Between waves the way to
// the next one runs on game time, so a lesson armed there would freeze a battle that nothing can move on.
bool BattleFighting();
// Stands a fighting battle still (time scale 0); a battle that is not fighting is left running. Whether it
// froze.
bool FreezeBattle();
// A fighter of the player's side whose anger is full.
bool OwnFighterAtFullAnger(const Battle::Soldier::SoldierInstance* soldier);
// The fighter's anger is still full when its waiting lesson arms (no release spent it meanwhile).
bool StillAtFullAnger(const Battle::Model::BattleSoldierInfo* fighter);
// The two heroes of the combination lesson, HUD entries 1 and 2, both at full anger.
bool ComboPairAtFullAnger(const Battle::View::BattleView* hud);
bool OwnFighter(const Battle::Soldier::SoldierInstance* soldier);
// The note says the view opened / closed.
bool IsOpen(const Observers::INotification* note);
bool IsClose(const Observers::INotification* note);
bool IsViewOpen(const std::string& path);
// The note's body is the given layout path (the town's camera moving to that view).
bool NoteBodyIs(const Observers::INotification* note, const char* path);
// Opens the overlay with its mask hidden / invisible but still blocking touches.
void OpenWithoutMask();
void OpenInvisible();
// A button the main screen holds, named by its member (of whatever widget type the screen gives it).
class MainScreenButton {
public:
    // Implicit, so that a call names the member itself: MainScreenWidget(&MainUI::MainUIView::btnHero).
    template <typename W>
    MainScreenButton(Engine::Ref<W> MainUI::MainUIView::*member)
        : m_object([member](const MainUI::MainUIView& view) -> Engine::SceneObject* {
              W* widget = (view.*member).get();
              if constexpr (std::is_same_v<W, Engine::SceneObject>)
                  return widget;
              else
                  return widget ? widget->gameObject() : nullptr;
          }) {}
    // The member's object on that screen, or null when the layout lacks it.
    Engine::SceneObject* operator()(const MainUI::MainUIView& view) const { return m_object(view); }

private:
    std::function<Engine::SceneObject*(const MainUI::MainUIView&)> m_object;
};
// That button's object, when the main screen is open.
Engine::SceneObject* MainScreenWidget(const MainScreenButton& button);
// The campaign card of the battle-mode hub, the newest normal stage of the chapter page, when open.
Engine::SceneObject* CampaignCard();
Engine::SceneObject* NewestStage();
// The button a widget of it shows: the widget's own object when that takes the tap, else its parent (a label
// or sprite inside the button); null for none.
Engine::SceneObject* ButtonOf(Engine::SceneObject* widget);
// The stage at that index of the chapter's normal track exists and has no stars yet.
bool StageLocked(uint32_t chapterId, int32_t index);
// The player owns the hero / has it in the sortie list.
bool OwnsHero(uint32_t heroId);
bool InSortie(uint32_t heroId);
// A name of digits only: the account number a server shows before the character is created.
bool IsDigitsOnly(std::string_view text);
// Opens the character creation unless the player already has a character (a server that creates it before
// the login bundle, as the dev server does): an empty or digits-only name means there is none yet.
void OpenCreateViewForANewPlayer();

}  // namespace Zel::NewHand::Controller
