/*
 * Runs text commands against the live client: each line reads the screen or state, or acts on it
 * as a player would, and answers in text. Run passes a line to RunOne, which picks the command,
 * lets the client advance through m_runFrames and notes a failure in m_failed. Time limits are
 * measured with m_now, separately from the seconds of frames asked for. Touch commands find their
 * object by path, wait until a touch would reach it, act, and print what changed since a snapshot.
 * Objects are looked up again after frames have run, since those frames may destroy them.
 */
#include "app/Console.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "app/ConsoleChanges.h"
#include "app/ConsolePaths.h"
#include "battle/BattleProxy.h"
#include "battle/BattleResultView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/UITreeDump.h"
#include "framework/hub/Facade.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "game/EBaseResType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "guide/newhand/NewHandProxy.h"
#include "guide/newhand/StepBase.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/battle.pb.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace ZelApp {

namespace {

constexpr double kSettleSeconds = 0.3;  // what a command's effects get before the next command
constexpr double kLongestWaitSeconds = 60;
constexpr double kLongestUntilSeconds = 300;
constexpr double kUntilStepSeconds = 0.1;  // how often the screen is read again
constexpr double kPressSettleSeconds = 5;  // how long a press waits for its object to be uncovered
constexpr int kMostScrollDrags = 40;       // drags a scroll makes before it gives up on its object

// The limits in this text (5 s, 60 s, 300 s) are written by hand and repeat kPressSettleSeconds,
// kLongestWaitSeconds and kLongestUntilSeconds, so a change to one of those needs a change here.
const char* kHelp =
    "commands:\n"
    "  screen [PATH]     the open views (or the object at PATH and what lies under it) as a widget tree;\n"
    "                    rows of one name are numbered, e.g. template(Clone)#2, and a path takes the number\n"
    "  find WORD         the active objects whose name or shown text holds WORD (any case)\n"
    "  views             the open views\n"
    "  press PATH        tap the object at PATH (waiting up to 5 s while something covers it)\n"
    "  drag PATH DX DY   drag from the object at PATH by DX, DY screen pixels (y grows upwards), e.g. to\n"
    "                    scroll a list (waiting as press does)\n"
    "  scroll PATH       drag the scrolled list holding the object at PATH, up or down as needed, until the\n"
    "                    object shows in it (wherever the list sorted it)\n"
    "  tap PATH          tap the scene object at PATH (a 3D object that takes taps, e.g. a farm ground)\n"
    "  type PATH TEXT    type TEXT into the input at PATH\n"
    "  clear PATH        erase the text of the input at PATH, as the player deletes it\n"
    "  state             the player's state and owned item stacks\n"
    "  fight STAGE       challenge a campaign stage, fight it and show its stars, counts and unlocks;\n"
    "                    without a STAGE, the stages of the highest open chapter\n"
    "  wait SECONDS      let the client run (up to 60 s), e.g. until a pop-up may be closed\n"
    "  until SECONDS TEXT  let the client run until the screen or the state shows TEXT, or until an active\n"
    "                    object is at TEXT when it is a /PATH (up to SECONDS, at most 300), e.g. until a "
    "slow\n"
    "                    reply or a battle is over\n"
    "  help              this list\n"
    "  quit              stop the client (a battle under way is let end first)\n"
    "press, drag, tap and type then name what changed: views opened and closed, resources and items\n"
    "gained or spent, flying texts shown.\n";

// A count of seconds written out whole ("1", "0.5"); negative when it is not one.
double ParseSeconds(const std::string& amount) {
    try {
        size_t used = 0;
        // stod stops at the first character it cannot use and puts that position in `used`: "5s"
        // gives 5 with one character used out of two, which the next line turns into -1.
        const double seconds = std::stod(amount, &used);
        return used == amount.size() ? seconds : -1;
    } catch (const std::exception&) {
        // stod throws for text without a number, the empty string included, and for a number out
        // of range. Callers therefore see one kind of bad value.
        return -1;
    }
}

// A display name without its colour marks ("[FF5911]Guan Yu[-]" reads "Guan Yu").
// A PATH is the rest of the line, trimmed: object names may hold spaces (a town figure "Office of Ranks").
std::string RestOfLine(std::istream& in) {
    std::string rest;
    // When nothing is left on the line the read fails and `rest` stays empty, which callers treat
    // as a missing argument.
    std::getline(in >> std::ws, rest);
    const size_t end = rest.find_last_not_of(" \t\r\n");
    // Cuts everything after the last visible character, so "Office of Ranks \r" gives "Office of
    // Ranks" with its inner spaces kept.
    rest.erase(end == std::string::npos ? 0 : end + 1);
    return rest;
}

// Drops short bracketed marks and copies the rest; PrintState uses it for hero names.
std::string Plain(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '[' ? text.find(']', i) : std::string::npos;
        // The distance runs from the opening to the closing bracket: 7 for "[FF5911]" and 2 for
        // "[-]", so both are dropped. A longer bracketed text, or a bracket that is not closed, is
        // kept as it stands.
        if (close != std::string::npos && close - i <= 7) {
            // Moves onto the closing bracket; the loop's own increment then steps past it.
            i = close;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A connection given up (the connection-lost dialog) answers nothing more: waits for the server end at once.
constexpr const char* kConnectionLost =
    "the connection to the game server is lost (see the dialog `views` lists)";

// A battle stopped without an outcome (its formulas could not run or stopped it) never ends: its dialog leads
// home, so waits for its end stop at once. Why it stopped, while that dialog waits; empty otherwise.
std::string StoppedBattle() {
    auto* battle = Zel::Battle::Model::BattleProxy::instance;
    if (!battle)
        return "";
    // A failure to start takes precedence over a formula failure. When neither is set the reason
    // is empty, which callers read as a battle that has not stopped.
    const std::string& why =
        battle->FailedToStart().empty() ? battle->FormulaFailure() : battle->FailedToStart();
    Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
    // Both are needed: a reason alone is not enough once the dialog has been closed, and an open
    // dialog without a reason belongs to something else.
    return ui && ui->IsOpen(Zel::UI::SelectView::PATH) ? why : "";
}

// One wording for each place that gives up on a stopped battle: fight, until and quit.
std::string StoppedBattleLine(const std::string& why) {
    return "the battle stopped without a result, " + why + " (its dialog leads home: `views` lists it)";
}

// --- fight STAGE

constexpr double kFightBudgetSeconds = 120;  // real seconds a challenge may take, reply and battle included
// Used on quitting, for the reply that shows the server has got past the battle's result.
constexpr double kResultAnswerSeconds = 30;  // real seconds the server may take to answer after a battle
constexpr float kFightSpeed = 8;             // the battle's time scale while the console fights
constexpr double kLeaveResultSeconds = 10;   // real seconds the result may take before it lets itself be left
constexpr double kSceneLoadSeconds = 10;     // real seconds the way back home may take

// Shows the stage's own counts and how far the campaign is open for the same kind of stage.
// Without a map proxy the two highest values print as 0.
void PrintStage(std::ostream& out, const Zel::MapNew::Model::MapInfo& stage) {
    Zel::MapNew::Model::MapProxy* maps = Zel::MapNew::Model::MapProxy::Instance();
    const auto type = stage.data ? stage.data->mapSubType : Zel::Game::EMapSubType::Null;
    out << "stage " << stage.MapId() << ": stars " << stage.m_uiStar << ", challenges today "
        << stage.m_uiChallengeTimes << ", resets " << stage.m_uiResetTimes << "; highest open stage "
        << (maps ? maps->GetMaxUnlockedMapId(type) : 0) << ", highest open chapter "
        << (maps ? maps->GetMaxUnlockedChapterId(type) : 0) << "\n";
}

}  // namespace

// The stream is held by reference and must outlive the console. `runFrames` must be callable, as
// there is no default for it, while `now` may be left empty.
Console::Console(std::ostream& out, std::function<void(double seconds)> runFrames,
                 std::function<double()> now)
    : m_out(out), m_runFrames(std::move(runFrames)), m_now(std::move(now)) {
    // A steady clock never steps back, so a change of the system time cannot stretch or cut short
    // the waits below.
    if (!m_now)
        m_now = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
}

// Answers a fight command without a STAGE. It marks a failure only when the campaign is missing; a
// printed list counts as success, because Fight returns the opposite of m_failed.
void Console::ListOpenStages() {
    namespace M = Zel::MapNew;
    M::Model::MapProxy* maps = M::Model::MapProxy::Instance();
    if (!maps) {
        m_out << "error: the campaign is not running (log in first)\n";
        m_failed = true;
        return;
    }
    // Only the normal campaign is listed, and the chapter and the highest stage are both asked for
    // this kind.
    const auto type = Zel::Game::EMapSubType::Normal;
    const uint32_t chapter = maps->GetMaxUnlockedChapterId(type);
    const uint32_t highest = maps->GetMaxUnlockedMapId(type);
    m_out << "fight needs a STAGE; the stages of chapter " << chapter << " (highest open stage " << highest
          << "):\n";
    for (int32_t index = 0;; ++index) {
        // The chapter's length is not asked for: indexes are tried from 0 up, and the first one
        // without a stage ends the list.
        auto stage = maps->GetMapInfoByChapterIdAndMapIndex(chapter, type, index);
        if (!stage)
            break;
        // Stages open in their order: every one up to the highest open one can be fought.
        m_out << "  " << stage->MapId() << (stage->MapId() <= highest ? " open" : " locked") << ", stars "
              << stage->m_uiStar << "\n";
    }
}

// Holds up quitting while a battle runs, so that its result can reach the server. It waits first
// for the battle's end and then for proof that the server has handled the result; both waits are
// bounded and give up early when there is nothing left to wait for.
void Console::WaitForBattleEnd() {
    namespace B = Zel::Battle;
    // Over means that no battle exists any more or that its result view is up. Both are asked for
    // afresh on each call, since frames run between the calls.
    auto ended = [] {
        Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
        return !B::Model::BattleProxy::instance ||
               (ui && ui->Get<B::View::BattleResultView>(B::View::BattleResultView::PrefabPath));
    };
    // Without a battle, or with its result already showing, quit goes through at once and prints
    // nothing.
    if (ended())
        return;
    if (const std::string stopped = StoppedBattle(); !stopped.empty()) {
        m_out << "quit: " << StoppedBattleLine(stopped) << "; nothing to report\n";
        return;
    }
    m_out << "quit: a battle runs; waiting for its end, so that its result is reported\n";
    // Run flushes only after the whole command, so without this the line would stay in the buffer
    // for as long as the wait lasts.
    m_out.flush();
    // The battle's end sends the nearby-players request and then the result. The server answers a
    // connection's requests in their order, so once a nearby-players request sent after the result is
    // answered, the result has been handled: quitting sooner could close the connection before it is read.
    Observers::IFacade* hub = Observers::Facade::Instance();
    const std::string nearby = Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNEARBYPLAYERS_RET);
    // Shared with the observer below, so the counter lives as long as the callback does. Its
    // address doubles as the key under which the observer is registered and later removed.
    auto answers = std::make_shared<int>(0);
    const void* key = answers.get();
    // Registered before the battle ends, so that the answer to the battle's own nearby-players
    // request is counted too.
    if (hub)
        hub->RegisterObserver(nearby, Observers::NotifyCallback(key, [answers](Observers::INotification*) {
                                  ++*answers;
                                  return true;
                              }));
    std::string stopped;
    // The stop reason is looked up only while the battle has not ended and time is left, so a
    // battle that ends normally is not taken for a stopped one.
    for (const double start = m_now();
         !ended() && m_now() - start < kFightBudgetSeconds && (stopped = StoppedBattle()).empty();)
        m_runFrames(kUntilStepSeconds);
    if (!stopped.empty()) {
        m_out << "quit: " << StoppedBattleLine(stopped) << "; nothing to report\n";
    } else if (!ended()) {
        m_out << "quit: the battle did not end; quitting anyway\n";
    } else {
        m_out << "quit: the battle ended\n";
        auto* game = Zel::Game::GameController::Instance();
        // With the connection lost no answer can come, so neither the request nor the wait is
        // made.
        if (game && hub && !Zel::Net::ProtocolProxy::InstanceConnectionLost()) {
            game->RequestPlayerList();
            const double start = m_now();
            // Two answers are needed: the first belongs to the request the battle's end sent
            // before the result, the second to the one sent just above, after it. Stopping at one
            // would prove only that the server had reached the point before the result.
            while (*answers < 2 && m_now() - start < kResultAnswerSeconds &&
                   !Zel::Net::ProtocolProxy::InstanceConnectionLost())
                m_runFrames(kUntilStepSeconds);
            m_out << (*answers >= 2 ? "quit: the server has the battle's result\n"
                                    : "quit: the server did not answer after the battle; quitting anyway\n");
        }
    }
    // The hub is fetched again because many frames may have run since the observer was added. The
    // observer is removed on the lost-connection and timeout paths as well.
    if (Observers::IFacade* h = Observers::Facade::Instance())
        h->RemoveObserver(nearby,
                          Observers::NotifyCallback(key, [](Observers::INotification*) { return true; }));
}

// Checks the stage, watches for the two replies, sends the challenge, speeds the battle up, then
// prints the outcome and leads back home. Returns false when the challenge was not sent, was
// refused, or brought no result; a battle that was fought and lost still returns true.
bool Console::Fight(const std::string& argument) {
    namespace M = Zel::MapNew;
    if (argument.empty()) {
        ListOpenStages();
        return !m_failed;
    }
    uint32_t id = 0;
    try {
        size_t used = 0;
        const unsigned long v = std::stoul(argument, &used);
        // Refuses trailing characters ("12x" uses 2 of 3), zero, and ids beyond 32 bits:
        // 4294967296 would otherwise wrap to 0 in the cast. The throw leads to the same message as
        // text that is no number.
        if (used != argument.size() || v == 0 || v > 0xffffffffUL)
            throw std::invalid_argument(argument);
        id = static_cast<uint32_t>(v);
    } catch (const std::exception&) {
        m_out << "error: fight needs a STAGE id, got \"" << argument << "\"\n";
        return false;
    }
    // The checks that could leave a challenge waiting for nothing come first, before anything is
    // registered or sent.
    if (Zel::Net::ProtocolProxy::InstanceConnectionLost()) {
        m_out << "error: " << kConnectionLost << ": no challenge is sent\n";
        return false;
    }
    if (const std::string stopped = StoppedBattle(); !stopped.empty()) {
        m_out << "error: " << StoppedBattleLine(stopped) << ": no challenge is sent\n";
        return false;
    }
    M::Model::MapProxy* maps = M::Model::MapProxy::Instance();
    M::Controller::MapController* controller = M::Controller::MapController::Instance();
    Observers::IFacade* hub = Observers::Facade::Instance();
    if (!maps || !controller || !hub) {
        m_out << "error: the campaign is not running (log in first)\n";
        return false;
    }
    auto stage = maps->GetMapInfo(id, false);
    // An entry without its table data is treated like an unknown stage.
    if (!stage || !stage->data) {
        m_out << "error: no stage " << id << "\n";
        return false;
    }
    // Printed before the challenge, to be compared with the "after" line, which reads the same
    // stage object once the fight is over.
    m_out << "before: ";
    PrintStage(m_out, *stage);
    // The replies as they come: the challenge's (refused, or the battle starts) and the result's.
    struct Watch {
        // `refusal` is a language id, and 0 means accepted. Both replies write it, so a refusal
        // may come with the challenge's answer or only with the result's.
        bool challengeAnswered = false, resultAnswered = false;
        uint32_t refusal = 0;
        bool won = false;
    };
    // Each callback holds its own share, so the flags stay valid for as long as the hub keeps the
    // callbacks. The address serves as the key for removal.
    auto watch = std::make_shared<Watch>();
    const void* key = watch.get();
    // Both observers go in before the challenge is sent, so a quick reply cannot be missed.
    hub->RegisterObserver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET),
                          Observers::NotifyCallback(key, [watch](Observers::INotification* n) {
                              auto msg =
                                  Observers::MessageOf<Zel::Protocol::LOBBY2CLIENT_ChallengeInstanceRet>(n);
                              watch->challengeAnswered = true;
                              // A reply whose message cannot be read still counts as an answer and
                              // leaves the refusal at 0.
                              if (msg)
                                  watch->refusal = msg->ret();
                              return true;
                          }));
    hub->RegisterObserver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT),
                          Observers::NotifyCallback(key, [watch](Observers::INotification* n) {
                              auto msg = Observers::MessageOf<Zel::Protocol::LOBBY2CLIENT_ChallengeResult>(n);
                              watch->resultAnswered = true;
                              if (msg) {
                                  watch->refusal = msg->ret();
                                  watch->won = msg->iswin();
                              }
                              return true;
                          }));
    // Every way out after this point goes through here: once when the challenge is refused before
    // sending, otherwise right after the waiting loop. Removal names the observers by command and
    // key; the callback body given here is only a placeholder.
    auto unwatch = [&] {
        if (Observers::IFacade* h = Observers::Facade::Instance()) {
            h->RemoveObserver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET),
                              Observers::NotifyCallback(key, [](Observers::INotification*) { return true; }));
            h->RemoveObserver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT),
                              Observers::NotifyCallback(key, [](Observers::INotification*) { return true; }));
        }
    };
    // False means that the client itself held the challenge back, so no reply will come and
    // waiting would use up the whole budget.
    if (!controller->TryEnterFight(stage)) {
        unwatch();
        m_out << "fight: refused before sending (see the flying text, or the prompt `views` lists)\n";
        return false;
    }
    m_out << "fight: challenge of stage " << id << " sent\n";
    bool sped = false;
    bool lost = false;
    std::string stopped;
    // One budget covers the reply, the battle and the result. Frames run first in each pass, so
    // the checks below look at fresh state.
    for (const double start = m_now(); m_now() - start < kFightBudgetSeconds;) {
        m_runFrames(0.1);
        // An accepted challenge (refusal 0) keeps the loop going, because its result is still to
        // come.
        if (watch->challengeAnswered && watch->refusal != 0)
            break;
        if ((lost = Zel::Net::ProtocolProxy::InstanceConnectionLost()))
            break;
        if (!(stopped = StoppedBattle()).empty())
            break;
        // The battle exists only some time after the challenge is accepted, so each pass looks for
        // it. `sped` makes sure that the time scale is set once and the line printed once.
        if (auto* battle = Zel::Battle::Model::BattleProxy::instance; battle && !sped) {
            battle->CurrentSpeed(kFightSpeed);
            sped = true;
            m_out << "fight: the battle runs\n";
        }
        if (watch->resultAnswered)
            break;
    }
    // Removed before the outcome is printed: the code below only reads the flags, and the frames
    // it runs must not change them.
    unwatch();
    // The order decides which outcome is named. A refusal comes first, and a lost connection
    // matters only when no result had arrived. A refusal does not return here: the console still
    // prints the stage and leads back home, and the last line returns false.
    if (watch->refusal != 0) {
        m_out << "fight: refused by the server: \""
              << GameBase::Language::Language::GetLanguageById(watch->refusal) << "\" (" << watch->refusal
              << ")\n";
    } else if (lost && !watch->resultAnswered) {
        m_out << "error: " << kConnectionLost << ": no result\n";
        return false;
    } else if (!stopped.empty()) {
        m_out << "error: " << StoppedBattleLine(stopped) << "\n";
        return false;
    } else if (!watch->resultAnswered) {
        m_out << "error: no result within " << kFightBudgetSeconds << " s\n";
        return false;
    } else {
        m_out << "fight: " << (watch->won ? "won" : "lost") << "\n";
    }
    m_out << "after: ";
    // Reads the same stage object as the "before" line, so any difference is what was written into
    // it during the fight.
    PrintStage(m_out, *stage);
    // Leave the result as a player's tap would (it waits for its level bar first): back to the mode's screen.
    for (const double start = m_now(); m_now() - start < kLeaveResultSeconds;) {
        // The view is fetched anew in each pass because closing it may destroy it. The close is
        // repeated until the view is gone, as the result may not let itself be left at the first
        // try.
        Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
        auto* result =
            ui ? ui->Get<Zel::Battle::View::BattleResultView>(Zel::Battle::View::BattleResultView::PrefabPath)
               : nullptr;
        if (!result)
            break;
        result->CloseHandler();
        m_runFrames(0.25);
    }
    m_runFrames(0.5);
    // A mode without a screen of its own to return to: home, as its screen would on leaving.
    if (Zel::Battle::Model::BattleProxy::instance)
        if (auto* game = Zel::Game::GameController::Instance())
            game->LoadHome();
    // The home scene's load can take longer than a settle on a loaded machine: wait for it, within a bound.
    for (const double start = m_now();
         m_now() - start < kSceneLoadSeconds &&
         Engine::SceneManager::activeSceneName() != Zel::Game::GameController::HOME_SCENE;)
        m_runFrames(0.1);
    m_runFrames(0.5);
    // Names the open views and the scene, so whoever drives the console knows where the next
    // command starts.
    m_out << "fight: back on";
    if (Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance())
        for (const std::string& path : ui->OpenViews()) m_out << " " << path;
    m_out << " (scene " << Engine::SceneManager::activeSceneName() << ")\n";
    // Winning or losing makes no difference here; only a refusal makes the command a failure.
    return watch->refusal == 0;
}

// Writes to the given stream because it has two users: the state command prints it, and the until
// command searches the same text. Rewording a line here therefore changes what until can match.
void Console::PrintState(std::ostream& out) {
    using Zel::Game::EBaseResType;
    Zel::Game::GameProxy* proxy = Zel::Game::GameProxy::Instance();
    // Before the login has brought a player there is only the scene to show; until can still match
    // on that line.
    if (!proxy || !proxy->playerInfo()) {
        out << "state: no player yet (scene " << Engine::SceneManager::activeSceneName() << ")\n";
        return;
    }
    const Zel::Game::PlayerInfo& info = *proxy->playerInfo();
    out << "state: player " << info.playerName << " (id " << info.charId << ")"
        << ", level " << proxy->GetBaseRes(EBaseResType::Level) << ", exp "
        << proxy->GetBaseRes(EBaseResType::Exp) << ", vip " << proxy->GetBaseRes(EBaseResType::VipLevel)
        << ", gold " << proxy->GetBaseRes(EBaseResType::Gold) << ", diamonds "
        << proxy->GetBaseRes(EBaseResType::Diamond) << ", stamina " << proxy->GetBaseRes(EBaseResType::TiLi)
        << "/" << proxy->GetBaseRes(EBaseResType::TiLiMax) << ", energy "
        << proxy->GetBaseRes(EBaseResType::JingLi) << "/" << proxy->GetBaseRes(EBaseResType::JingLiMax)
        << ", power " << info.PlayerEffect << ", heroes "
        << (Zel::Hero::Model::HeroProxy::instance ? Zel::Hero::Model::HeroProxy::instance->Count() : 0)
        << "; scene " << Engine::SceneManager::activeSceneName() << "\n";
    // The formation by seat (0: an empty seat), each hero with its name, then the support seats.
    auto team = [&](const char* title, const std::vector<uint32_t>* ids) {
        // A missing list and an empty one both print "none".
        out << title << ":";
        if (!ids || ids->empty())
            out << " none";
        Zel::Hero::Model::HeroProxy* heroes = Zel::Hero::Model::HeroProxy::instance;
        for (uint32_t id : ids ? *ids : std::vector<uint32_t>{}) {
            // An empty seat (0) is printed without a lookup, and an id without a known hero is
            // printed as the bare number.
            const auto hero = id && heroes ? heroes->GetHero(id) : nullptr;
            out << " " << id;
            if (hero)
                out << " (" << Plain(hero->FullName()) << ")";
        }
    };
    team("formation", proxy->GetFormation());
    team("; support", proxy->GetSupportFormation());
    out << "\n";
    // Where the new-player guide stands, on one line: the main-line step that runs (a login bundle may have
    // set the model's number back to the step the server held when it was sent), then the function-open
    // guide's trigger ("" when none).
    if (Zel::NewHand::Model::NewHandProxy* guide = Zel::NewHand::Model::NewHandProxy::instance) {
        // Steps being destroyed may still be listed on the object, so they are passed over. If
        // several are alive, the last one found is shown.
        const Zel::NewHand::Controller::StepBase* running = nullptr;
        if (Engine::SceneObject* host = guide->gameObject())
            for (auto* step : host->GetComponents<Zel::NewHand::Controller::StepBase>())
                if (!step->gameObject()->destroying())
                    running = step;
        // The running step is preferred to the model's number; that number is shown only when no
        // step runs and the guide is not over.
        if (running)
            out << "guide progress: step " << running->stepIndex << " (" << running->ClassName() << ")";
        else if (guide->InNewHand())
            out << "guide progress: step " << guide->CurrentStep() << ", none running";
        else
            out << "guide progress: finished";
        out << ", function open \"" << guide->CurrentFunctionOpenName() << "\"\n";
    }
    // The owned stacks in the item model's order, one per line.
    if (const Zel::Item::Model::ItemProxy* items = Zel::Item::Model::ItemProxy::Instance()) {
        out << "items: " << items->Count() << " stacks\n";
        for (const auto& stack : items->GetItemInfoList())
            out << "  item " << stack->GetItemId() << " x" << stack->m_uiCount << " ("
                << GameBase::Language::Language::GetLanguageById(stack->data->nameUiWordsId) << ")\n";
    }
}

// Flushes after each command, failed ones included, so a reader on the other end of a pipe gets
// the full answer before sending the next line. False means quit, not failure.
bool Console::Run(const std::string& line) {
    const bool more = RunOne(line);
    m_out.flush();
    return more;
}

// Waits until a touch at the object's place would land on it, for at most kPressSettleSeconds.
// `found` is false when the object is gone; otherwise `point` is where to touch, and `cover` is
// empty or names what is in the way.
Console::Touchable Console::WaitUntilTouchable(const Engine::UIDriver& driver, const std::string& path) {
    // The touch goes to the object's screen point, so whatever covers it takes it, as for a player.
    Touchable at;
    Engine::SceneObject* hit = nullptr;
    bool reached = false;
    for (const double start = m_now();;) {
        // Looked up in each pass, because the frames run below may destroy or replace the object.
        Engine::SceneObject* object = ConsolePaths::Find(path);
        if (!object)
            return at;
        at.point = driver.ScreenPointOf(object);
        hit = Engine::UITouch::Get().HitTest(at.point);
        reached = hit && hit->IsChildOf(object);
        // The hit is tested before the time, so an object that is already free costs no frames,
        // and one is tested a last time after the limit has passed.
        if (reached || m_now() - start >= kPressSettleSeconds)
            break;
        m_runFrames(kUntilStepSeconds);
    }
    // Set even when the object is still covered: press and drag then touch anyway and name the
    // cover in their answer.
    at.found = true;
    // Named before the touch: the touch may close what covers the object.
    if (!reached)
        at.cover = hit ? hit->Path() : "nothing takes the touch there";
    return at;
}

// Empty when the object can be waited for. Callers ask this first, so a wrong path or an inactive
// object fails at once with its reason instead of after the waiting time.
std::string Console::WhyUntouchable(const std::string& path) {
    Engine::SceneObject* object = ConsolePaths::Find(path);
    return object ? ConsolePaths::WhyInactive(*object) : ConsolePaths::WhyNotFound(path);
}

// Returns an empty string once the object shows, otherwise the reason it does not. Each pass tests
// the object, drags the list towards it and looks again, so neither the list's length nor its
// sorting has to be known.
std::string Console::ScrollTo(const Engine::UIDriver& driver, const std::string& path) {
    if (const std::string why = WhyUntouchable(path); !why.empty())
        return why;
    auto onScreen = [](Engine::Vector3 world) {
        const Engine::Vector3 s = Engine::UICamera::WorldToScreen(Engine::UICamera::Main(), world);
        return Engine::Vector2{s.x, s.y};
    };
    // Taken once for the whole scroll: the patience for a covered list ends kPressSettleSeconds
    // after this point, however many drags were made before.
    const double start = m_now();
    for (int drags = 0;; ++drags) {
        // Looked up again after every drag: the frames run in between may close the list.
        Engine::SceneObject* object = ConsolePaths::Find(path);
        if (!object)
            return path + " went while the list scrolled";
        auto* list = object->GetComponentInParent<Engine::UIScrollView>();
        Engine::UIPanel* panel = list ? list->panel() : nullptr;
        if (!panel)
            return path + " lies in no scrolled list";
        const Engine::Vector2 at = driver.ScreenPointOf(object);
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(at);
        // The test is the same as for a press, so an object that passes here can be touched right
        // away.
        if (hit && hit->IsChildOf(object))
            return "";
        // Checked after the hit test, so the effect of the last allowed drag is still looked at
        // before giving up.
        if (drags == kMostScrollDrags)
            return path + " did not show within " + std::to_string(kMostScrollDrags) + " drags of its list";
        // A finger from the middle of the list towards where the object lies, by at most 40% of the list's
        // size: the list follows it and brings the object nearer, as a player scrolls looking for a row.
        const auto corners = panel->worldCorners();
        // Two opposite corners are enough to give the list's middle and its size on the screen.
        const Engine::Vector2 low = onScreen(corners[0]), high = onScreen(corners[2]);
        const Engine::Vector2 middle{(low.x + high.x) / 2, (low.y + high.y) / 2};
        const float reachX = std::abs(high.x - low.x) * 0.4f, reachY = std::abs(high.y - low.y) * 0.4f;
        // The finger moves by the way from the object to the middle, cut to the reach. In a list
        // 600 pixels high with its middle at y 300, a row at y -500 lies 800 away, so the drag
        // goes up by 240; a row at y 200 needs just 100. An axis the list cannot move along stays
        // at 0.
        Engine::Vector2 move{list->canMoveHorizontally() ? std::clamp(middle.x - at.x, -reachX, reachX) : 0.f,
                             list->canMoveVertically() ? std::clamp(middle.y - at.y, -reachY, reachY) : 0.f};
        // A screen still coming in (or the mask of a running animation) may cover the list for a while.
        Engine::SceneObject* grip = Engine::UITouch::Get().HitTest(middle);
        // The drag starts at the list's middle, so it would move something else if the touch there
        // did not land inside the list.
        if (!grip || !grip->IsChildOf(list->gameObject())) {
            if (m_now() - start >= kPressSettleSeconds)
                return "the list holding " + path + " is covered (" + (grip ? grip->Path() : "nothing") + ")";
            m_runFrames(kUntilStepSeconds);
            // Cancels the loop's increment: waiting for the list to be uncovered is not counted as
            // a drag.
            --drags;
            continue;
        }
        // With less than a pixel left to go, the object already sits in the middle, or lies off it
        // only along an axis the list cannot move. Another drag would change nothing, so whatever
        // took the touch is named.
        if (std::abs(move.x) < 1 && std::abs(move.y) < 1)
            return path + " shows in its list but something covers it (" + (hit ? hit->Path() : "nothing") +
                   ")";
        Engine::UITouch::Get().Drag(middle, middle + move);
        m_runFrames(kSettleSeconds);
        const Engine::SceneObject* moved = ConsolePaths::Find(path);
        // The drag was made, yet the object stayed where it was: the list has reached its end. An
        // object that is gone is left to the lookup at the top of the loop.
        if (moved && (driver.ScreenPointOf(moved) - at).magnitude() < 1)
            return "the list holding " + path + " ends before it shows";
    }
}

// Runs one line and returns false only for quit. A failed command also returns true, so that the
// console goes on with the next line; the failure itself is kept in m_failed.
bool Console::RunOne(const std::string& line) {
    // Cleared for each line, so it speaks of the latest command alone.
    m_failed = false;
    std::istringstream in(line);
    std::string command;
    in >> command;
    // Blank lines and lines starting with # are skipped without an answer, which lets a script
    // hold comments.
    if (command.empty() || command[0] == '#')
        return true;
    // Returns true so that a command can print its error and leave the function in a single
    // statement.
    auto fail = [&](const std::string& why) {
        m_out << "error: " << why << "\n";
        m_failed = true;
        return true;
    };
    Engine::UIDriver driver;
    // An exception thrown by a command ends that command with an error line, and the console stays
    // usable.
    try {
        if (command == "help") {
            m_out << kHelp;
        } else if (command == "quit") {
            // Waits here, while frames can still be run; the caller stops after the false below.
            WaitForBattleEnd();
            return false;
        } else if (command == "views") {
            Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
            if (!ui)
                return fail("no view manager");
            for (const auto& view : ui->OpenViews()) m_out << view << "\n";
        } else if (command == "screen") {
            std::string path = RestOfLine(in);
            Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
            // Without a PATH the tree starts at the view manager's root, so the same dump serves
            // the whole screen and a single object.
            Engine::SceneObject* root = path.empty() ? (ui ? ui->Root() : nullptr) : ConsolePaths::Find(path);
            if (!root)
                return fail(path.empty() ? "no view manager" : ConsolePaths::WhyNotFound(path));
            m_out << ConsolePaths::Dump(*root);
        } else if (command == "find") {
            std::string word;
            // Takes the rest of the line, so the searched text may hold spaces; trailing ones
            // count as part of it.
            std::getline(in >> std::ws, word);
            if (word.empty())
                return fail("find needs a WORD");
            std::string found;
            for (Engine::SceneObject* root : Engine::SceneObject::Roots())
                if (!root->destroying())
                    found += ConsolePaths::FindWord(*root, word);
            m_out << (found.empty() ? "nothing active holds \"" + word + "\"\n" : found);
        } else if (command == "state") {
            PrintState(m_out);
        } else if (command == "fight") {
            std::string stage;
            in >> stage;
            // Fight has already printed its own reason, so only the flag is set; fail would add a
            // second error line.
            if (!Fight(stage))
                m_failed = true;
        } else if (command == "wait") {
            std::string amount;
            in >> amount;
            const double seconds = ParseSeconds(amount);
            // Written as a negated range so that "nan" is refused too: each comparison with it is
            // false. The -1 that ParseSeconds gives for bad text also falls outside.
            if (!(seconds >= 0 && seconds <= kLongestWaitSeconds))
                return fail("wait needs SECONDS from 0 to 60, got \"" + amount + "\"");
            m_runFrames(seconds);
            m_out << "waited " << amount << " s\n";
        } else if (command == "until") {
            std::string amount;
            in >> amount;
            std::string text;
            std::getline(in >> std::ws, text);
            const double seconds = ParseSeconds(amount);
            if (!(seconds >= 0 && seconds <= kLongestUntilSeconds) || text.empty())
                return fail("until needs SECONDS from 0 to 300 and a TEXT, got \"" + line + "\"");
            Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
            // "/PATH [TEXT]": an active object at PATH, showing TEXT in it or below when given.
            const bool isPath = text.front() == '/';
            std::string path, expected = text;
            if (isPath) {
                // The first space ends the path: "/Root/Window ready" looks for the object
                // /Root/Window showing "ready". A path given to until can therefore hold no
                // spaces, unlike one given to press.
                const size_t space = text.find(' ');
                path = text.substr(0, space);
                expected = space == std::string::npos ? "" : text.substr(text.find_first_not_of(' ', space));
            }
            // Captures by reference, so it uses the view manager as refreshed in the loop below.
            auto shown = [&] {
                if (isPath) {
                    Engine::SceneObject* object = ConsolePaths::Find(path);
                    // The object must be active as well as present, and a text, when given, must
                    // appear in its dump.
                    return object && object->activeInHierarchy() &&
                           (expected.empty() ||
                            Engine::UITreeDump::Dump(object).find(expected) != std::string::npos);
                }
                // Plain text is looked for in the state first and then on the whole screen, so it
                // may be part of either.
                std::ostringstream state;
                PrintState(state);
                return state.str().find(text) != std::string::npos ||
                       (ui && Engine::UITreeDump::Dump(ui->Root()).find(text) != std::string::npos);
            };
            const double start = m_now();
            // Slow things (a battle, a scene load) take what they take on a loaded machine: wait on what the
            // screen shows rather than on a guess of the time.
            while (!shown() && m_now() - start < seconds &&
                   !Zel::Net::ProtocolProxy::InstanceConnectionLost() && StoppedBattle().empty()) {
                // The condition is tested before the first frames, so a text already there is
                // found at once, and "until 0" works as a plain check.
                m_runFrames(kUntilStepSeconds);
                // A scene load during those frames may have replaced the view manager.
                ui = Zel::UI::UIMgr::Instance();
            }
            // The text is looked for once more, so if it appeared just as the battle stopped, the
            // command still succeeds. The lost-connection and timeout checks that follow give way
            // to the text in the same manner.
            if (const std::string stopped = StoppedBattle(); !shown() && !stopped.empty())
                return fail(StoppedBattleLine(stopped) + " after " +
                            Zel::Net::ProtocolProxy::SecondsText(m_now() - start) +
                            " s; stopped waiting for " + (isPath ? path : "\"" + text + "\""));
            if (!shown() && Zel::Net::ProtocolProxy::InstanceConnectionLost())
                return fail(std::string(kConnectionLost) + " after " +
                            Zel::Net::ProtocolProxy::SecondsText(m_now() - start) +
                            " s; stopped waiting for " + (isPath ? path : "\"" + text + "\""));
            if (!shown()) {
                // The message fits what was asked for: a text, an object, or a text within an
                // object.
                if (!isPath)
                    return fail("\"" + text + "\" not on the screen or in the state within " + amount + " s");
                return fail(expected.empty()
                                ? "nothing active at " + path + " within " + amount + " s"
                                : path + " did not show \"" + expected + "\" within " + amount + " s");
            }
            m_out << "shown \"" << text << "\"\n";
        } else if (command == "press") {
            // The path takes the rest of the line, since nothing follows it and object names may
            // hold spaces.
            std::string path = RestOfLine(in);
            if (path.empty())
                return fail("press needs a PATH");
            if (const std::string why = WhyUntouchable(path); !why.empty())
                return fail(why);
            const Touchable at = WaitUntilTouchable(driver, path);
            // The object was there a moment ago but went away during the wait.
            if (!at.found)
                return fail(ConsolePaths::WhyNotFound(path));
            // Taken after the wait and right before the tap, so that changes made by the waiting
            // frames are not put down to the press.
            const ConsoleChanges before = ConsoleChanges::Take();
            Engine::UITouch::Get().Tap(at.point);
            // The touch goes out even when something covers the object, as a player's would. The
            // answer says so, because the changes listed next may then come from the cover.
            m_out << (at.cover.empty() ? "pressed " : "pressed, but something covers ") << path;
            if (!at.cover.empty())
                m_out << " (" << at.cover << ")";
            m_out << "\n";
            // Gives the tap's effects time to show before the second snapshot is compared with the
            // first.
            m_runFrames(kSettleSeconds);
            m_out << ConsoleChanges::Take().Since(before) << "\n";
        } else if (command == "drag") {
            std::string path;
            // Read word by word because two numbers follow, so the path of a drag can hold no
            // spaces.
            float dx = 0, dy = 0;
            in >> path >> dx >> dy;
            if (path.empty() || in.fail())
                return fail("drag needs a PATH and two numbers");
            if (const std::string why = WhyUntouchable(path); !why.empty())
                return fail(why);
            const Touchable at = WaitUntilTouchable(driver, path);
            if (!at.found)
                return fail(ConsolePaths::WhyNotFound(path));
            const ConsoleChanges before = ConsoleChanges::Take();
            // The numbers are an offset from the object's point: from (100, 200), "0 150" ends at
            // (100, 350), which is higher on the screen.
            Engine::UITouch::Get().Drag(at.point, at.point + Engine::Vector2{dx, dy});
            m_out << (at.cover.empty() ? "dragged " : "dragged, but something covers ") << path;
            if (!at.cover.empty())
                m_out << " (" << at.cover << ")";
            m_out << "\n";
            m_runFrames(kSettleSeconds);
            m_out << ConsoleChanges::Take().Since(before) << "\n";
        } else if (command == "scroll") {
            std::string path = RestOfLine(in);
            if (path.empty())
                return fail("scroll needs a PATH");
            // An empty answer means that the object shows; anything else is the reason it does
            // not.
            const std::string why = ScrollTo(driver, path);
            if (!why.empty())
                return fail(why);
            m_out << "scrolled to " << path << "\n";
        } else if (command == "tap") {
            std::string path = RestOfLine(in);
            if (path.empty())
                return fail("tap needs a PATH");
            Engine::SceneObject* object = ConsolePaths::Find(path);
            if (!object)
                return fail(ConsolePaths::WhyNotFound(path));
            const ConsoleChanges before = ConsoleChanges::Take();
            // The message goes straight to the object, with no screen point and no hit test, so a
            // view lying over the scene does not stop it. False means that nothing on the object
            // handles it.
            if (!object->SendMessage("Tap"))
                return fail(path + " takes no taps");
            m_out << "tapped " << path << "\n";
            m_runFrames(kSettleSeconds);
            m_out << ConsoleChanges::Take().Since(before) << "\n";
        } else if (command == "type" || command == "clear") {
            // Both work an input as a player would: select it, then type into it or erase what it holds.
            const bool typing = command == "type";
            // One word only, since the text to type follows it; the text itself may hold spaces.
            std::string path;
            in >> path;
            std::string text;
            if (typing)
                std::getline(in >> std::ws, text);
            if (path.empty())
                return fail(typing ? "type needs a PATH and a TEXT" : "clear needs a PATH");
            if (const std::string why = WhyUntouchable(path); !why.empty())
                return fail(why);
            // Not tested for null: the check just above has found the object, and no frames have
            // run since.
            Engine::SceneObject* object = ConsolePaths::Find(path);
            auto* input = object->GetComponent<Engine::UIInput>();
            if (!input)
                return fail(path + " is no input");
            const ConsoleChanges before = ConsoleChanges::Take();
            // Selection comes before the editing, in the order a player's touch and keys would
            // come.
            Engine::UITouch::Get().selectedObject(object);
            input->isSelected(true);
            // Typing adds to what the input already holds; clear is the command that empties it,
            // by repeated backspaces.
            if (typing) {
                input->Insert(text);
                m_out << "typed \"" << text << "\" into " << path << "\n";
            } else {
                while (!input->value().empty()) input->Backspace();
                m_out << "cleared " << path << "\n";
            }
            m_runFrames(kSettleSeconds);
            m_out << ConsoleChanges::Take().Since(before) << "\n";
        } else {
            return fail("unknown command " + command + " (help lists them)");
        }
    } catch (const std::exception& e) {
        // Keeps the exception's own text as the reason, so a failure inside the engine reads like
        // any other failed command.
        return fail(e.what());
    }
    return true;
}

}  // namespace ZelApp
