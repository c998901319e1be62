// zel-client: the headless game client. Runs the start-up and the frame loop; with --local against a dev
// server of its own, with --server against another login server. Prints a line per start-up step, then offers
// a console (or runs a script of console commands and exits).
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cxxopts.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "app/ClientSetup.h"
#include "app/Console.h"
#include "app/DevServerProcess.h"
#include "app/LocalPayment.h"
#include "app/StartupReport.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/device/BridgeHost.h"
#include "framework/log/MDebug.h"
#include "framework/net/ProtocolProxy.h"

namespace {

namespace fs = std::filesystem;

std::atomic<bool> g_stop{false};

void OnSignal(int) {
    g_stop = true;
}

// The program next to this one.
std::string Sibling(const std::string& name) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return name;
    return (self.parent_path() / name).string();
}

// The dev server's shipped answers and the content pack belong to the project this program was built from,
// wherever it is started: the first folder above the executable that holds the answers, else the source
// folder the build recorded (a build made outside the source tree).
constexpr const char* ShippedDevServerData = "devserver/data/local.json";
std::vector<fs::path> ProjectFolderCandidates() {
    std::vector<fs::path> folders;
    std::error_code ec;
    if (const fs::path self = fs::read_symlink("/proc/self/exe", ec); !ec)
        for (fs::path dir = self.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            folders.push_back(dir);
            if (dir == dir.root_path())
                break;
        }
    folders.emplace_back(ZEL_SOURCE_DIR);
    return folders;
}
std::optional<fs::path> FindProjectFolder() {
    std::error_code ec;
    for (const fs::path& dir : ProjectFolderCandidates())
        if (fs::is_regular_file(dir / ShippedDevServerData, ec))
            return dir;
    return std::nullopt;
}

// The dev server's data file: the one named, or the shipped one. A file that cannot be read stops the run
// (an account played as a new one would hide it); the error names the file.
std::optional<std::string> DevServerDataFile(const cxxopts::ParseResult& args, std::string& error) {
    std::string file;
    if (args.count("devserver-data")) {
        file = args["devserver-data"].as<std::string>();
    } else if (const std::optional<fs::path> project = FindProjectFolder()) {
        file = (*project / ShippedDevServerData).string();
    } else {
        error = std::string("the dev server data ") + ShippedDevServerData +
                " is in no folder above this program nor in its source folder " + ZEL_SOURCE_DIR +
                "; name it with --devserver-data FILE";
        return std::nullopt;
    }
    if (!std::ifstream(file)) {
        error = "the dev server data " + file + " cannot be read";
        return std::nullopt;
    }
    return file;
}

// The content pack: the one named, or the project's own.
std::string ContentFolder(const cxxopts::ParseResult& args) {
    if (args.count("content"))
        return args["content"].as<std::string>();
    const std::optional<fs::path> project = FindProjectFolder();
    return project ? (*project / "content").string() : std::string("content");
}

// The folder for the client's own files: the one named, or a new one under the temporary folder, so that a
// run never writes into the folder it was started from. Empty when none could be made.
std::string DataFolder(const cxxopts::ParseResult& args) {
    if (args.count("data"))
        return args["data"].as<std::string>();
    std::string pattern = (fs::temp_directory_path() / "zel-client-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return std::string();
    return pattern;
}

cxxopts::Options MakeOptions() {
    cxxopts::Options options("zel-client", "Headless client of the Zel game");
    options.add_options()("local", "Start a dev server of our own and play against it")(
        "server", "Talk to the login server at HOST:PORT", cxxopts::value<std::string>()->default_value(""))(
        "script", "Run the console commands of FILE after the start-up and exit",
        cxxopts::value<std::string>()->default_value(""))(
        "user", "Platform user id of the player", cxxopts::value<std::string>()->default_value("local"))(
        "name", "Name of a character to create for a new account",
        cxxopts::value<std::string>()->default_value("Newcomer"))(
        "gender", "Gender of that character: male or female",
        cxxopts::value<std::string>()->default_value("male"))(
        "edition", "Edition (sdkSign) reported by the platform layer",
        cxxopts::value<int>()->default_value("1"))(
        "devserver-data",
        "Answers of the dev server (JSON; default: the project's devserver/data/local.json)",
        cxxopts::value<std::string>())("login-port", "Login port of the dev server (0: a free one)",
                                       cxxopts::value<int>()->default_value("0"))(
        "game-port", "Game port of the dev server (0: a free one)",
        cxxopts::value<int>()->default_value("0"))("timeout",
                                                   "Seconds the start-up may take before it counts as failed",
                                                   cxxopts::value<double>()->default_value("60"))(
        "manual", "Do not press Start or accept the update by itself")(
        "verbose", "Write the log to the terminal instead of <data>/zel-client.log")(
        "frames", "Stop after this many frames (0 = run until quit)",
        cxxopts::value<long>()->default_value("0"))(
        "data",
        "Folder for the client's own files (preferences, downloads; default: a new one under the temporary "
        "folder)",
        cxxopts::value<std::string>())("content",
                                       "Folder of the built-in content pack (default: the project's content)",
                                       cxxopts::value<std::string>())("h,help", "Show this help");
    return options;
}

// Where the login server is: a dev server of our own (--local), HOST:PORT (--server) or none. Fills the
// host and port, or prints why it can't and gives the exit status.
struct LoginServer {
    std::string host;
    int port = 0;
};
std::optional<int> FindLoginServer(const cxxopts::ParseResult& args, const std::string& data,
                                   const std::string& content, ZelApp::DevServerProcess& devserver,
                                   LoginServer& out) {
    const std::string server = args["server"].as<std::string>();
    // A loaded machine, or a sanitizer build with many clients starting at once, can take many seconds.
    constexpr double DevServerStartSeconds = 60;
    if (args.count("local")) {
        std::vector<std::string> devArgs{"--content",    content,
                                         "--login-port", std::to_string(args["login-port"].as<int>()),
                                         "--game-port",  std::to_string(args["game-port"].as<int>())};
        std::string error;
        const std::optional<std::string> file = DevServerDataFile(args, error);
        if (!file) {
            std::cerr << "zel-client: " << error << std::endl;
            return 1;
        }
        devArgs.push_back("--data-file");
        devArgs.push_back(*file);
        if (!devserver.Start(Sibling("zel-devserver"), devArgs,
                             (fs::path(data) / "zel-devserver.log").string(), DevServerStartSeconds,
                             &error)) {
            std::cerr << "zel-client: " << error << std::endl;
            return 1;
        }
        out.host = "127.0.0.1";
        out.port = devserver.loginPort();
        std::cout << "dev server: login 127.0.0.1:" << devserver.loginPort()
                  << ", game 127.0.0.1:" << devserver.gamePort() << std::endl;
    } else if (!server.empty()) {
        const size_t colon = server.rfind(':');
        try {
            if (colon == std::string::npos || colon == 0)
                throw std::invalid_argument("no port");
            out.host = server.substr(0, colon);
            size_t used = 0;
            out.port = std::stoi(server.substr(colon + 1), &used);
            if (used != server.size() - colon - 1 || out.port <= 0 || out.port > 65535)
                throw std::invalid_argument("bad port");
        } catch (const std::exception&) {
            std::cerr << "zel-client: --server wants HOST:PORT, got " << server << std::endl;
            return 2;
        }
    }
    return std::nullopt;
}

// In the local run this process plays the platform layer: its payments go to the dev server, which credits
// them as the platform's payment backend would tell a game server; card payments are recorded.
void ActAsPlatform(ZelApp::DevServerProcess& devserver) {
    ZelApp::LocalPayment::Forward(Engine::BridgeHost::Get(), [&devserver](const std::string& line) {
        const bool sent = devserver.Send(line);
        std::cout << "platform: payment " << (sent ? "reported to" : "lost, not taken by")
                  << " the dev server (" << line << ")" << std::endl;
        return sent;
    });
    ZelApp::LocalPayment::RecordCardPayments(Engine::BridgeHost::Get(), [](const std::string& line) {
        std::cout << "platform: card payment recorded (" << line << ")" << std::endl;
    });
}

// The script's commands in turn, until one quits or the client stops; the exit status (1 when one failed).
int RunScript(ZelApp::Console& console, const std::vector<std::string>& lines,
              const std::function<bool()>& running) {
    int status = 0;
    for (const auto& line : lines) {
        if (!running())
            break;
        if (line.empty() || line[0] == '#')
            continue;
        std::cout << "> " << line << std::endl;
        if (!console.Run(line))
            break;
        if (console.failed())
            status = 1;
    }
    return status;
}

// The commands typed at the prompt, the client running between them, until quit or the end of the input.
void RunInteractive(ZelApp::Console& console, const std::function<bool()>& running,
                    const std::function<void()>& frame) {
    std::cout << "console: type help for the commands" << std::endl;
    Engine::Log::Info("console ready");
    // The prompt says when the console takes the next command (a command may run for a while).
    auto prompt = [] { std::cout << "zel> " << std::flush; };
    prompt();
    while (running()) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        if (poll(&fd, 1, 0) > 0) {
            std::string line;
            if (!std::getline(std::cin, line))
                break;
            if (!console.Run(line))
                break;
            prompt();
        }
        frame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    ZelApp::ShareOneMallocArena();
    cxxopts::Options options = MakeOptions();
    cxxopts::ParseResult args;
    try {
        args = options.parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zel-client: " << e.what() << "\n" << options.help() << std::endl;
        return 2;
    }
    if (args.count("help")) {
        std::cout << options.help() << std::endl;
        return 0;
    }
    const long frames = args["frames"].as<long>();
    const bool local = args.count("local") > 0;
    const std::string server = args["server"].as<std::string>();
    const std::string script = args["script"].as<std::string>();
    const double timeout = args["timeout"].as<double>();
    if (frames < 0) {
        std::cerr << "zel-client: --frames must not be negative" << std::endl;
        return 2;
    }
    if (local && !server.empty()) {
        std::cerr << "zel-client: --local and --server exclude each other" << std::endl;
        return 2;
    }
    const std::optional<uint32_t> gender = ZelApp::StartupReport::GenderOf(args["gender"].as<std::string>());
    if (!gender) {
        std::cerr << "zel-client: --gender wants male or female" << std::endl;
        return 2;
    }
    const std::string data = DataFolder(args);
    if (data.empty()) {
        std::cerr << "zel-client: cannot make a data folder under " << fs::temp_directory_path().string()
                  << "; name one with --data" << std::endl;
        return 1;
    }
    if (!args.count("data"))
        std::cout << "data: " << data << " (a new folder; --data names another)" << std::endl;
    const std::string content = ContentFolder(args);
    std::error_code ec;
    fs::create_directories(data, ec);
    if (ec) {
        std::cerr << "zel-client: cannot create the data folder " << data << ": " << ec.message()
                  << std::endl;
        return 1;
    }
    std::vector<std::string> scriptLines;
    if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "zel-client: cannot read the script " << script << std::endl;
            return 2;
        }
        for (std::string line; std::getline(in, line);) scriptLines.push_back(line);
    }

    // The log goes to a file unless asked for: the terminal shows the steps and the console.
    std::mutex logLock;
    std::ofstream logFile;
    if (!args.count("verbose")) {
        logFile.open((fs::path(data) / "zel-client.log").string(), std::ios::trunc);
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view text) {
            std::lock_guard lock(logLock);
            logFile << text << std::endl;
        });
    }

    ZelApp::DevServerProcess devserver;
    LoginServer login;
    if (const std::optional<int> status = FindLoginServer(args, data, content, devserver, login))
        return *status;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);

    ZelApp::ClientSetup setup;
    setup.data = data;
    setup.content = content;
    setup.user = args["user"].as<std::string>();
    setup.loginHost = login.host;
    setup.loginPort = login.port;
    std::string setupError;
    auto runtimeOwner = ZelApp::SetUpClient(setup, std::make_unique<Engine::RealClock>(), &setupError);
    if (!runtimeOwner) {
        std::cerr << "zel-client: " << setupError << std::endl;
        return 1;
    }
    Engine::Runtime& runtime = *runtimeOwner;
    if (local)
        ActAsPlatform(devserver);

    const bool online = local || !server.empty();
    ZelApp::StartupReport report(std::cout, !args.count("manual"), args["name"].as<std::string>(), *gender);
    ZelApp::PlatformLogin platform(args["edition"].as<int>(), args["user"].as<std::string>());
    long ran = 0;
    auto next = std::chrono::steady_clock::now();
    auto frame = [&] {
        const int fps = Engine::Time::targetFrameRate() > 0 ? Engine::Time::targetFrameRate() : 30;
        next += std::chrono::microseconds(1000000 / fps);
        const auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // a slow frame does not make the next ones hurry
        runtime.Loop();
        ++ran;
        // Each new start scene hears from the platform layer: the edition, then the player's login.
        if (online)
            platform.Poll();
        if (online)
            report.Poll();
    };
    auto running = [&] { return !g_stop && (frames == 0 || ran < frames); };
    auto runFor = [&](double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (running() && std::chrono::steady_clock::now() < until) frame();
    };

    int status = 0;
    if (online) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
        auto ready = [&] { return report.ReachedHome() || report.ReachedFirstBattle(); };
        // A connection given up waits for the player's confirm in its dialog: the start-up goes no further.
        auto lost = [] { return Zel::Net::ProtocolProxy::InstanceConnectionLost(); };
        const auto start = std::chrono::steady_clock::now();
        while (running() && !ready() && !lost() && std::chrono::steady_clock::now() < until) frame();
        if (!ready() && running() && lost()) {
            // A frame more, so that the report names the dialog.
            frame();
            std::cout << "start-up stopped after "
                      << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                          start)
                             .count()
                      << " s: the connection was given up; last step: " << report.LastStep() << std::endl;
            status = 1;
        } else if (!ready() && running()) {
            std::cout << "start-up did not reach the home scene within " << timeout
                      << " s; last step: " << report.LastStep() << std::endl;
            status = 1;
        }
    }

    ZelApp::Console console(std::cout, runFor);
    if (!script.empty())
        status = std::max(status, RunScript(console, scriptLines, running));
    else if (running())
        RunInteractive(console, running, frame);
    // A few more frames let a scene load that is under way finish before the engine is torn down.
    for (int i = 0; i < 5; ++i) runtime.Loop();
    Engine::Log::Info("zel-client: stopped after " + std::to_string(ran) + " frames");
    // The client first (its connections close from its side), then the dev server.
    runtimeOwner.reset();
    devserver.Stop();
    Engine::Log::SetSink({});
    return status;
}
