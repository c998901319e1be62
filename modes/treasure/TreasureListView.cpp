/*
 * Runs the screen that lists players who can be robbed for one fragment. Opening or refreshing it
 * sends a request through the controller; the rows are built later, when the proxy raises its list
 * event, by copying a hidden template. Clicks on a row become battle requests for one or five
 * robs, sent with the stored fragment id, so that id has to be set before the screen starts. A
 * coroutine rewrites the remaining protection time each second, and proxy events start and stop
 * it.
 */
#include "modes/treasure/TreasureListView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "modes/treasure/TreasureController.h"
#include "modes/treasure/TreasurePlayerTempletView.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Treasure::View {

using Controller::eTreasureTimes;
using Controller::TreasureController;
using GameBase::Language::Language;
using Model::TreasureProxy;

namespace {
// The coroutine is started and stopped under this name, so both calls have to use the same one.
constexpr const char* kAvoidTask = "StartAvoidTime";
// Gives 0 while there is no game proxy, so the energy label can still be written.
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
}  // namespace

void TreasureListView::RegisterDelegates() {
    if (TreasureProxy* p = TreasureProxy::Instance()) {
        p->addPlayerRobToListHandler.Add(this, &TreasureListView::AddPlayerRobToList);
        p->startAvoidTimeHandler.Add(this, &TreasureListView::StartAvoidTimeHandler);
        p->endAvoidTimeHandler.Add(this, &TreasureListView::EndAvoidTimeHandler);
        p->closePlayerListHandler.Add(this, &TreasureListView::ClickCloseHandler);
        // Remembers that the treasure proxy was there to subscribe to, so UnregisterDelegates
        // skips its removals otherwise. The energy subscription below belongs to another proxy and
        // does not depend on this flag.
        m_hooked = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &TreasureListView::UpdateEnergyHandler);
}

void TreasureListView::UnregisterDelegates() {
    // Dropped first, so TutorialFirstTarget stops handing out a row once the screen is being taken
    // down.
    _tutorialFirstTarget = nullptr;
    if (m_hooked)
        if (TreasureProxy* p = TreasureProxy::Instance()) {
            p->addPlayerRobToListHandler.Remove(this, &TreasureListView::AddPlayerRobToList);
            p->startAvoidTimeHandler.Remove(this, &TreasureListView::StartAvoidTimeHandler);
            p->endAvoidTimeHandler.Remove(this, &TreasureListView::EndAvoidTimeHandler);
            p->closePlayerListHandler.Remove(this, &TreasureListView::ClickCloseHandler);
        }
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &TreasureListView::UpdateEnergyHandler);
}

void TreasureListView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    m_lbDebrisName = p.TryGet<Engine::UILabel>("core/debrisName");
    m_lbCurrEnergy = p.TryGet<Engine::UILabel>("core/currEnergy");
    m_lbConsumeEnergy = p.TryGet<Engine::UILabel>("core/consumeEnergy");
    m_lbRefreshBtn = p.TryGet<Engine::UILabel>("core/btnRefresh/Label");
    m_lbFreeWarTimes = p.TryGet<Engine::UILabel>("core/freeWarTimes");
    m_scrollView = p.TryGet<Engine::UIScrollView>("core/scroll");
    m_playerGrid = p.TryGet<Engine::UIGrid>("core/scroll/grid");
    if (Engine::SceneObject* templ = gameObject()->Find("core/template"))
        m_playerTempletView = templ->GetComponent<TreasurePlayerTempletView>();
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    // Handlers are found by these strings, so the spelling has to match the sender's exactly.
    // "CallClose" is the name ClickCloseHandler hands to the closing animation.
    RegisterMessage("ClickRefreshHanlder", [this](const Engine::MessageArg&) { ClickRefreshHanlder(); });
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("CallClose", [this](const Engine::MessageArg&) { CallClose(); });
}

void TreasureListView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    // Has to be set before StartAvoidTimeHandler below, since the coroutine puts this title in
    // front of the time.
    _avoidTimeTitleStr = Language::GetLanguageById(WordAvoidTitle);
    Label(m_lbRefreshBtn, Language::GetLanguageById(WordRefresh));
    // The template is a source for copies and stays hidden itself; each copy is switched on
    // separately.
    Show(m_playerTempletView, false);
    Label(m_lbDebrisName,
          UI::GameResUtil::GetGameResColorName(Game::GameResData(Game::EGameResType::ITEM, m_debrisId, 0)));
    ShowEnergy();
    // Started here as well as by the event, because protection may already have been running
    // before this screen subscribed.
    StartAvoidTimeHandler();
    ClickRefreshHanlder();
}

// The cost is supplied by the caller; this screen just formats it.
void TreasureListView::SetNeedEnergy(uint32_t energy) {
    Label(m_lbConsumeEnergy, Language::GetLanguageById(WordConsumeEnergy, energy));
}

void TreasureListView::ShowEnergy() {
    Label(m_lbCurrEnergy, Language::GetLanguageById(WordCurrEnergy, BaseRes(Game::EBaseResType::JingLi),
                                                    BaseRes(Game::EBaseResType::JingLiMax)));
}

// The old and new values of the event are ignored: ShowEnergy reads the current and maximum energy
// again, so both numbers in the label come from the same moment.
void TreasureListView::UpdateEnergyHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::JingLi)
        ShowEnergy();
}

TreasurePlayerTempletView* TreasureListView::TutorialFirstTarget() const {
    return _tutorialFirstTarget.get();
}

size_t TreasureListView::RowCount() const {
    return m_playerGrid ? m_playerGrid->gameObject()->children().size() : 0;
}

// Rebuilds the list from scratch on each event instead of matching old rows to new players.
// Without a grid or template it leaves everything as it was.
void TreasureListView::AddPlayerRobToList(const TreasureProxy::PlayerMap& players) {
    if (!m_playerGrid || !m_playerTempletView)
        return;
    ClearChildren(m_playerGrid->gameObject());
    // The old target was one of the rows just cleared, so it must not outlive them. An empty
    // player list leaves it null.
    _tutorialFirstTarget = nullptr;
    size_t index = 0;
    for (const auto& [charId, player] : players) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(m_playerTempletView->gameObject(), m_playerGrid->gameObject());
        // Names follow the map's order, "player0", "player1" and so on, not the character id. The
        // counter moves on even if the copy turns out to have no row component.
        copy->name("player" + std::to_string(index++));
        copy->SetActive(true);
        auto* row = copy->GetComponent<TreasurePlayerTempletView>();
        if (!row)
            continue;
        row->SetData(player, m_debrisId);
        // The first usable row is stored before the event is raised, so a listener that calls
        // TutorialFirstTarget already gets it. The event is raised at most once per rebuild, and
        // not at all for an empty list.
        if (!_tutorialFirstTarget) {
            _tutorialFirstTarget = row;
            if (TreasureController* c = TreasureController::Instance())
                c->gotTreasureListHandler.Invoke();
        }
    }
    // Laid out once after the last row is added; the scroll position is reset afterwards, when the
    // content has its final extent.
    m_playerGrid->Reposition();
    if (Engine::UIScrollView* scroll = m_scrollView.get())
        scroll->ResetPosition();
}

void TreasureListView::StartAvoidTimeHandler() {
    Show(m_lbFreeWarTimes, true);
    // Stopping the earlier loop first keeps repeated start events from leaving two loops writing
    // to one label.
    StopCoroutine(kAvoidTask);
    StartCoroutine(StartAvoidTime(), kAvoidTask);
}

void TreasureListView::EndAvoidTimeHandler() {
    Show(m_lbFreeWarTimes, false);
    StopCoroutine(kAvoidTask);
}

// Asks the proxy for the remaining time on each pass instead of counting down itself, so a late
// wake-up causes no lasting drift. It ends when the proxy is gone or the text comes back empty.
Engine::Task TreasureListView::StartAvoidTime() {
    while (true) {
        TreasureProxy* p = TreasureProxy::Instance();
        if (!p)
            co_return;
        const std::string left = p->GetAvoidTime();
        if (left.empty())
            co_return;
        Label(m_lbFreeWarTimes, _avoidTimeTitleStr + left);
        co_await Engine::WaitSeconds(1.0);
    }
}

void TreasureListView::ClickRefreshHanlder() {
    if (TreasureController* c = TreasureController::Instance())
        c->RequestGetRobList(m_debrisId);
}

void TreasureListView::ClickOneWarHandler(uint64_t charId) {
    if (TreasureController* c = TreasureController::Instance())
        c->RequestBattleStart(m_debrisId, charId, eTreasureTimes::One);
}

// Whether the function is open is checked at the click, before a request is sent; the single rob
// above has no such check here.
void TreasureListView::ClickFiveWarHandler(uint64_t charId) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::RobFive, true))
        return;
    if (TreasureController* c = TreasureController::Instance())
        c->RequestBattleStart(m_debrisId, charId, eTreasureTimes::Five);
}

// Closing takes two steps: the animation plays on the core, or on the whole object if there is no
// core, and "CallClose" then closes the layout. The proxy's close event comes through here too, so
// it gets the same animation.
void TreasureListView::ClickCloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "CallClose", closeAniType);
}

void TreasureListView::CallClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Treasure::View
