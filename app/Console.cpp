#include "app/Console.h"

#include <sstream>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/UITreeDump.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroProxy.h"
#include "ui/UIMgr.h"

namespace ZelApp {

namespace {

constexpr double kSettleSeconds = 0.3;  // what a command's effects get before the next command

const char* kHelp =
    "commands:\n"
    "  screen            the open views as a widget tree\n"
    "  views             the open views\n"
    "  press PATH        tap the object at PATH\n"
    "  type PATH TEXT    type TEXT into the input at PATH\n"
    "  state             the player's state\n"
    "  help              this list\n"
    "  quit              stop the client\n";

// Object names may hold '/' (a view is named after its layout path), so a path is matched against names rather
// than split: "/Main/ui/alert/select_view/core/btnConfirm" finds "Main", then "ui/alert/select_view", ...
Engine::SceneObject* FindUnder(Engine::SceneObject* object, std::string_view rest) {
    if (rest.empty()) return object;
    if (rest.front() != '/') return nullptr;
    rest.remove_prefix(1);
    for (const auto& owned : object->children()) {
        Engine::SceneObject* child = owned.get();
        if (child->destroying()) continue;
        const std::string& name = child->name();
        if (rest.substr(0, name.size()) != name) continue;
        if (Engine::SceneObject* found = FindUnder(child, rest.substr(name.size()))) return found;
    }
    return nullptr;
}

Engine::SceneObject* FindPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (Engine::SceneObject* root : Engine::SceneObject::Roots()) {
        if (root->destroying() || path.substr(0, root->name().size()) != root->name()) continue;
        if (Engine::SceneObject* found = FindUnder(root, path.substr(root->name().size()))) return found;
    }
    return nullptr;
}

}  // namespace

void Console::PrintState(std::ostream& out) {
    using Zel::Game::EBaseResType;
    Zel::Game::GameProxy* proxy = Zel::Game::GameProxy::Instance();
    if (!proxy || !proxy->playerInfo()) {
        out << "state: no player yet (scene " << Engine::SceneManager::activeSceneName() << ")\n";
        return;
    }
    const Zel::Game::PlayerInfo& info = *proxy->playerInfo();
    out << "state: player " << info.playerName << " (id " << info.charId << ")"
        << ", level " << proxy->GetBaseRes(EBaseResType::Level) << ", exp " << proxy->GetBaseRes(EBaseResType::Exp)
        << ", vip " << proxy->GetBaseRes(EBaseResType::VipLevel) << ", gold " << proxy->GetBaseRes(EBaseResType::Gold)
        << ", diamonds " << proxy->GetBaseRes(EBaseResType::Diamond) << ", stamina "
        << proxy->GetBaseRes(EBaseResType::TiLi) << ", heroes "
        << (Zel::Hero::Model::HeroProxy::instance ? Zel::Hero::Model::HeroProxy::instance->Count() : 0) << "; scene " << Engine::SceneManager::activeSceneName() << "\n";
}

bool Console::Run(const std::string& line) {
    const bool more = RunOne(line);
    m_out.flush();
    return more;
}

bool Console::RunOne(const std::string& line) {
    m_failed = false;
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command.empty() || command[0] == '#') return true;
    auto fail = [&](const std::string& why) {
        m_out << "error: " << why << "\n";
        m_failed = true;
        return true;
    };
    Engine::UIDriver driver;
    try {
        if (command == "help") {
            m_out << kHelp;
        } else if (command == "quit") {
            return false;
        } else if (command == "views") {
            Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
            if (!ui) return fail("no view manager");
            for (const auto& view : ui->OpenViews()) m_out << view << "\n";
        } else if (command == "screen") {
            Zel::UI::UIMgr* ui = Zel::UI::UIMgr::Instance();
            if (!ui) return fail("no view manager");
            m_out << Engine::UITreeDump::Dump(ui->Root());
        } else if (command == "state") {
            PrintState(m_out);
        } else if (command == "press") {
            std::string path;
            in >> path;
            if (path.empty()) return fail("press needs a PATH");
            Engine::SceneObject* object = FindPath(path);
            if (!object) return fail("no object at " + path);
            // A tap at the object's screen point, so that whatever covers it takes the touch, as for a player.
            const Engine::Vector2 point = driver.ScreenPointOf(object);
            Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(point);
            const bool reached = hit && hit->IsChildOf(object);
            Engine::UITouch::Get().Tap(point);
            m_out << (reached ? "pressed " : "pressed, but something covers ") << path << "\n";
            m_runFrames(kSettleSeconds);
        } else if (command == "type") {
            std::string path;
            in >> path;
            std::string text;
            std::getline(in >> std::ws, text);
            if (path.empty()) return fail("type needs a PATH and a TEXT");
            Engine::SceneObject* object = FindPath(path);
            if (!object) return fail("no object at " + path);
            auto* input = object->GetComponent<Engine::UIInput>();
            if (!input) return fail(path + " is no input");
            Engine::UITouch::Get().selectedObject(object);
            input->isSelected(true);
            input->Insert(text);
            m_out << "typed \"" << text << "\" into " << path << "\n";
            m_runFrames(kSettleSeconds);
        } else {
            return fail("unknown command " + command + " (help lists them)");
        }
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return true;
}

}  // namespace ZelApp
