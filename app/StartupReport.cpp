/*
 * Compares the state of the game's start-up objects with what was already printed, and writes a
 * line for each change. One-time steps are remembered by key in m_said, while the logo, dialog and
 * queue position are compared with their last value. Poll is meant to be called again and again,
 * and in auto play the same pass also acts for the player. A new start-up identity clears the
 * keys, so the steps are reported anew.
 */
#include "app/StartupReport.h"

#include "app/Console.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "framework/net/ProtocolProxy.h"
#include "game/GameController.h"
#include "game/NewHandHooks.h"
#include "startup/CheckResVerController.h"
#include "startup/CreateView.h"
#include "startup/LoginServerController.h"
#include "startup/LoginView.h"
#include "startup/LogoView.h"
#include "startup/Startup.h"
#include "ui/UIMgr.h"
#include "ui/alert/SelectView.h"

namespace ZelApp {

using namespace Zel;

namespace {
constexpr const char* kBattleView = "ui/battle/battle_view";
}  // namespace

std::optional<uint32_t> StartupReport::GenderOf(const std::string& word) {
    // The match is exact, so "Male" gives none.
    if (word == "male" || word == "1")
        return 1;
    if (word == "female" || word == "2")
        return 2;
    return std::nullopt;
}

void StartupReport::Say(const std::string& key, const std::string& text) {
    // An empty key means a line that may repeat. A keyed line prints once per start-up, and a
    // repeat returns before it can change m_last.
    if (!key.empty()) {
        if (Said(key))
            return;
        m_said.insert(key);
    }
    m_last = text;
    m_out << text << std::endl;
}

void StartupReport::Poll() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Login::Startup* startup = Login::Startup::Instance();
    // Everything below uses these two without further checks.
    if (!ui || !startup)
        return;

    // A full restart builds everything anew: the start-up is reported again.
    if (startup->InstanceId() != m_startup) {
        // m_startup is 0 until the first start-up is seen, so that one is not announced as a
        // restart.
        if (m_startup)
            Say("", "restart: the start-up runs again");
        m_startup = startup->InstanceId();
        m_said.clear();
        m_logo.clear();
        m_queue = -1;
        // ReachedHome turns false again until the new start-up gets there.
        m_home = false;
        m_firstBattle = false;
    }

    if (auto* logo = ui->Get<Login::LogoView>(Login::Startup::LOGO_VIEW); logo && logo->Texture() != m_logo) {
        m_logo = logo->Texture();
        Say("", "logo: " + m_logo);
    }
    Login::LoginView* login = Login::LoginView::Get();
    if (login)
        Say("login_view", "login view: open");

    if (Login::LoginServerController* ls = Login::LoginServerController::Instance();
        ls && !ls->ServerDataList().empty()) {
        // Gives text such as "Alpha (1), Beta (2)". It is rebuilt on each poll while the list is
        // there, and Say drops the repeats.
        std::string servers;
        for (const auto& s : ls->ServerDataList())
            servers += (servers.empty() ? "" : ", ") + s.serverName + " (" + std::to_string(s.serverId) + ")";
        Say("server_list", "login server: logged in; servers: " + servers + "; note: \"" + ls->Note() + "\"");
    }
    if (login && login->StartEnabled() && !Said("start")) {
        // The step is marked before the click, so Start is pressed at most once per start-up.
        Say("start",
            "server choice: " + login->ServerName() + (m_autoPlay ? "; pressing Start" : "; press Start"));
        if (m_autoPlay)
            if (Engine::SceneObject* button = login->gameObject()->Find("core/btnStart"))
                if (auto* b = button->GetComponent<Engine::UIButton>())
                    b->onClick.Invoke();
    }

    if (auto* dialog = ui->Get<UI::SelectView>(UI::SelectView::PATH)) {
        Login::CheckResVerController* check = Login::CheckResVerController::Instance();
        // A dialog left open keeps its text and is reported, or confirmed, only once; a change of
        // text counts as a new dialog.
        if (dialog->content != m_dialog) {
            m_dialog = dialog->content;
            // Only a dialog shown during the resource check, before the game is entered, is
            // accepted automatically. Others are printed and left for the player.
            const bool update = check && check->IsChecking() && !startup->IsGameEntered();
            Say("", std::string(update ? "resource check: " : "dialog: ") + m_dialog +
                        (update && m_autoPlay ? "; accepting" : ""));
            if (update && m_autoPlay) {
                // Confirming may restart the game, which frees the start-up and the views read below; the
                // next poll looks at what is there then.
                dialog->Confirm();
                return;
            }
        }
    } else {
        // Forgetting the text lets a later dialog with the same words be reported again.
        m_dialog.clear();
    }

    Net::ProtocolProxy* proxy = Net::ProtocolProxy::Instance();
    // A connection to the login server does not count as this step.
    if (proxy && !proxy->IsLoginServer() && proxy->Connected()) {
        // The version is read only on the poll that first sees the game server, so its line comes
        // just before that one.
        if (!Said("game_server")) {
            const std::string ver = Engine::PlayerPrefs::GetString(Login::CheckResVerController::RES_VER_KEY);
            Say("resources",
                "resources: version " + (ver.empty() ? std::string("(built in)") : ver) + " in place");
        }
        Say("game_server", "game server: connected, authenticating");
    }
    // Only a changed position prints: 12, 12, 9 gives two lines. As m_queue starts at -1, position
    // 0 is printed too.
    if (startup->IsInQueue() && static_cast<long>(startup->QueueNumber()) != m_queue) {
        m_queue = startup->QueueNumber();
        Say("", "login queue: " + std::to_string(m_queue) + " ahead");
    }
    if (startup->IsPreloaded())
        Say("preload", "preload: words, scripts and tables loaded; authenticating again");

    if (auto* create = ui->Get<Login::CreateView>(Login::CreateView::PrefabPath);
        create && !create->IsWaiting()) {
        // Each branch marks the step, so a refused name is not tried again on every poll.
        if (!Said("create")) {
            if (!m_autoPlay)
                Say("create", "character creation: waiting for a name");
            else if (create->Create(m_characterName, m_gender))
                Say("create", "character creation: creating " + m_characterName);
            else
                Say("create",
                    "character creation: the name " + m_characterName + " was refused; waiting for a name");
        }
    }

    Game::GameController* game = Game::GameController::Instance();
    // The hook may be unset, so it is tested before it is called.
    if (const Game::NewHandHooks& guide = Game::NewHandHooks::Get();
        game && !game->IsLoginComplete() && guide.isFirstNewHandBattle && guide.isFirstNewHandBattle() &&
        ui->IsOpening(kBattleView) && !Said("first_battle")) {
        Say("first_battle", "tutorial: the first battle, before the character is created");
        m_firstBattle = true;
    }
    if (game && game->IsLoginComplete() && !Said("login_complete")) {
        Say("login_complete", "login data complete");
        Console::PrintState(m_out);
        m_out.flush();
    }
    // Both conditions are needed: the home scene counts only once the login data is complete.
    // m_home then stays true even if the scene is left, until a restart.
    if (game && game->IsLoginComplete() &&
        Engine::SceneManager::activeSceneName() == Game::GameController::HOME_SCENE) {
        if (!Said("home")) {
            Say("home", std::string("home scene: ") + Game::GameController::HOME_SCENE);
            m_home = true;
        }
    }
}

}  // namespace ZelApp
