/*
 * Finds widgets on open views, makes highlighted copies of them for the guide, and answers
 * yes-or-no questions about the battle, the player and view notes. Views and singletons are looked
 * up afresh on each call and no result is kept here, so a caller should ask again after a wait
 * instead of holding a pointer. A missing singleton, view or entry comes back as null or false.
 * The highlighters pair a real widget with the clone that ExceptGameObject returns, then pass the
 * clone the data it must act on.
 */
#include "guide/newhand/StepHelpers.h"

#include <algorithm>

#include "battle/BattleProxy.h"
#include "battle/BattleSoldierItem.h"
#include "battle/BattleView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapInfo.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/INotification.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "guide/newhand/NewHandController.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroListView.h"
#include "home/mainui/MainUIView.h"
#include "startup/CreateView.h"
#include "ui/UIMgr.h"

namespace Zel::NewHand::Controller {

using GameBase::MDebug;

NewHandController* Guide() {
    return NewHandController::instance;
}

// The view may be held by the manager and still be hidden, which is why BattleFighting also asks
// IsShowing.
Battle::View::BattleView* Hud() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<Battle::View::BattleView>(Game::GameController::BATTLE_VIEW) : nullptr;
}

Engine::SceneObject* HighlightHudItem(int32_t index) {
    NewHandController* guide = NewHandController::instance;
    Battle::View::BattleView* hud = Hud();
    // With six entries, index 5 is accepted while 6 and -1 give null before the list is touched.
    if (!guide || !hud || index < 0 || static_cast<size_t>(index) >= hud->battleSoldierItemList.size())
        return nullptr;
    Battle::View::BattleSoldierItem* item = hud->battleSoldierItemList[static_cast<size_t>(index)].get();
    Engine::SceneObject* clone = item ? guide->ExceptGameObject(item->gameObject()) : nullptr;
    if (!clone)
        return nullptr;
    // The clone gets the fighter of the real item explicitly. A clone that lacks the item
    // component is still returned, just without a fighter.
    if (auto* copy = clone->GetComponent<Battle::View::BattleSoldierItem>())
        copy->BattleSoldierInfo(item->BattleSoldierInfo());
    return clone;
}

bool BattleFighting() {
    const Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    const Battle::View::BattleView* hud = Hud();
    return battle && battle->IsFighting() && hud && hud->IsShowing();
}

bool FreezeBattle() {
    const Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    // The check comes first so that time is not stopped between waves, when the way to the next
    // wave itself needs game time. No helper here sets the scale back.
    if (!battle || !battle->IsFighting()) {
        MDebug::LogWarning("new hand: the battle is not fighting; it is not frozen");
        return false;
    }
    Engine::Time::timeScale(0);
    return true;
}

// A soldier without battle info is not counted as the player's own, so false does not prove an
// enemy.
bool OwnFighter(const Battle::Soldier::SoldierInstance* soldier) {
    return soldier && soldier->BattleSoldierInfo() && !soldier->BattleSoldierInfo()->isEnemy;
}

bool OwnFighterAtFullAnger(const Battle::Soldier::SoldierInstance* soldier) {
    return OwnFighter(soldier) && StillAtFullAnger(soldier->BattleSoldierInfo().get());
}

bool StillAtFullAnger(const Battle::Model::BattleSoldierInfo* fighter) {
    return fighter && fighter->Anger() >= static_cast<float>(Game::GameData::GetGameData().angerMax);
}

bool ComboPairAtFullAnger(const Battle::View::BattleView* hud) {
    // Entry 2 is the highest one read, so three items are needed; a shorter list or an empty slot
    // counts as not ready.
    if (!hud || hud->battleSoldierItemList.size() < 3)
        return false;
    for (size_t entry : {size_t{1}, size_t{2}}) {
        const Battle::View::BattleSoldierItem* item = hud->battleSoldierItemList[entry].get();
        if (!item || !StillAtFullAnger(item->BattleSoldierInfo().get()))
            return false;
    }
    return true;
}

// A note without a type is neither open nor close, so a false result here must not be read as a
// close.
bool IsOpen(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "open";
}

bool IsClose(const Observers::INotification* note) {
    return note && note->Type() && *note->Type() == "close";
}

bool IsDigitsOnly(std::string_view text) {
    // Without this test the loop would find nothing to reject in an empty text and the result
    // would be true.
    if (text.empty())
        return false;
    for (unsigned char c : text)
        // A byte outside ASCII stands for a question mark: not a digit.
        if (c < '0' || c > '9')
            return false;
    return true;
}

void OpenCreateViewForANewPlayer() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::string name = game && game->playerInfo() ? game->playerInfo()->playerName : std::string();
    // Both tests are needed, because IsDigitsOnly is false for an empty name and would let it pass
    // as a character. "48213" and an empty name open the creation view, "Mira7" does not. Missing
    // player info also leaves the name empty and so opens the view.
    if (!name.empty() && !IsDigitsOnly(name)) {
        MDebug::Log("new hand: the character exists; no creation view");
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open<Login::CreateView>(Login::CreateView::PrefabPath);
}

// The path must not be null, since it is compared as a C string. A null note, or a body that
// yields no string, gives false.
bool NoteBodyIs(const Observers::INotification* note, const char* path) {
    const std::shared_ptr<std::string> body = note ? note->Body().As<std::string>() : nullptr;
    return body && *body == path;
}

Engine::SceneObject* ObjectOf(const Engine::Component* widget) {
    return widget ? widget->gameObject() : nullptr;
}

Engine::SceneObject* ParentOf(const Engine::Component* widget) {
    Engine::SceneObject* o = ObjectOf(widget);
    return o ? o->parent() : nullptr;
}

Engine::SceneObject* TabCopyAsButton(Engine::SceneObject* copy, std::function<void()> onTap) {
    if (!copy)
        return nullptr;
    // The toggle is destroyed at once, not later, so it is already gone when the button is looked
    // up or added and the copy never answers a tap as both.
    if (Engine::UIToggle* toggle = copy->GetComponent<Engine::UIToggle>())
        Engine::SceneObject::DestroyImmediate(toggle);
    Engine::UIButton* button = copy->GetComponent<Engine::UIButton>();
    if (!button)
        button = copy->AddComponent<Engine::UIButton>();
    // The tap is added to the click event, so an existing button on the copy is reused and keeps
    // what its event already holds.
    button->onClick.Add(button, std::move(onTap));
    return copy;
}

Engine::SceneObject* HighlightFirstHeroListRow() {
    NewHandController* guide = NewHandController::instance;
    auto* list = OpenedView<Hero::View::HeroListView>(Hero::View::HeroListView::PrefabPath);
    // The row is checked before the overlay opens, so a picker with no rows does not end up under
    // an overlay with nothing highlighted by this call.
    if (!guide || !list || list->templateList.empty() || !list->templateList.front())
        return nullptr;
    guide->OpenNewHandView();
    Hero::View::HeroListTemplateView* row = list->templateList.front().get();
    Engine::SceneObject* clone = guide->ExceptGameObject(row->gameObject(), Engine::Vector2{132, 0});
    // The clone receives the row's hero by assignment; a tap on it would otherwise have no such
    // link to rely on.
    if (auto* copy = clone ? clone->GetComponent<Hero::View::HeroListTemplateView>() : nullptr)
        copy->heroInfo = row->heroInfo;
    return clone;
}

Engine::Task PointToFirstHeroListRow(const char* trace) {
    MDebug::Log(trace);
    if (NewHandController* guide = NewHandController::instance)
        guide->OpenNewHandView();
    // The trace pointer is read only before this wait. Afterwards the picker is looked up again,
    // so one closed in the meantime is simply not highlighted, though the overlay opened above
    // stays.
    co_await Engine::EndOfFrame();
    HighlightFirstHeroListRow();
}

void OpenWithoutMask() {
    if (NewHandController* guide = NewHandController::instance) {
        guide->OpenNewHandView();
        guide->ShowMask(false);
    }
}

void OpenInvisible() {
    if (NewHandController* guide = NewHandController::instance) {
        guide->OpenNewHandView();
        guide->SetMaskAlphaAsInvisible();
    }
}

Engine::SceneObject* MainScreenWidget(const MainScreenButton& button) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* main = ui ? ui->Get<MainUI::MainUIView>(UI::UIMgr::MAIN_UI_VIEW) : nullptr;
    return main ? button(*main) : nullptr;
}

Engine::SceneObject* CampaignCard() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using Hub = MapNew::View::SelectBattleTypeView;
    Hub* hub = ui ? ui->Get<Hub>(Hub::PREFAB_PATH) : nullptr;
    // Null also covers an open hub that has no button for this function.
    auto* card = hub ? hub->GetButtonByFunc(Game::FunctionType::NormalCopymap) : nullptr;
    return card ? card->gameObject() : nullptr;
}

Engine::SceneObject* NewestStage() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    using Page = MapNew::View::ChapterInfoView;
    Page* page = ui ? ui->Get<Page>(Page::PrefabPath) : nullptr;
    return page ? page->GetNewestMap(Game::EMapSubType::Normal) : nullptr;
}

Engine::SceneObject* ButtonOf(Engine::SceneObject* widget) {
    if (!widget)
        return nullptr;
    // Climbs one level at most and does not test the parent for a button, so the result may be
    // null or an object without one.
    return widget->GetComponent<Engine::UIButton>() ? widget : widget->parent();
}

bool StageLocked(uint32_t chapterId, int32_t index) {
    MapNew::Model::MapProxy* maps = MapNew::Model::MapProxy::Instance();
    auto stage =
        maps ? maps->GetMapInfoByChapterIdAndMapIndex(chapterId, Game::EMapSubType::Normal, index) : nullptr;
    // A stage that is not found gives false just like an unlocked one, so false alone does not
    // show that the stage can be played.
    return stage && stage->isLock();
}

bool OwnsHero(uint32_t heroId) {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    return heroes && heroes->GetHero(heroId) != nullptr;
}

bool InSortie(uint32_t heroId) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* sortie = game ? game->GetFormation() : nullptr;
    return sortie && std::find(sortie->begin(), sortie->end(), heroId) != sortie->end();
}

bool IsViewOpen(const std::string& path) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui && ui->IsOpening(path);
}

}  // namespace Zel::NewHand::Controller
