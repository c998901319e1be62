// zel-devserver: the login, game and resource servers of the local run on loopback. Prints the ports it bound
// ("ready login=<port> game=<port> resources=<port>"), then one line per answered request. Commands on
// standard input: "drop" closes the game connections, "down" also refuses new ones, "quit" stops, and
// "pay <character id> <shop id>" is a payment the platform reports (nothing is charged).
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cxxopts.hpp>
#include <iostream>
#include <string>

#include "devserver/DevServer.h"
#include "framework/log/ProtobufLog.h"

namespace {

std::atomic<bool> g_stop{false};
void OnSignal(int) {
    g_stop = true;
}

}  // namespace

int main(int argc, char** argv) {
    cxxopts::Options options("zel-devserver", "Login, game and resource servers of the Zel local run");
    options.add_options()("content", "Content pack to serve as bundles",
                          cxxopts::value<std::string>()->default_value("content"))(
        "data-file", "JSON file of the answers (servers, accounts, queue)",
        cxxopts::value<std::string>()->default_value(""))("login-port", "Login server port (0: a free one)",
                                                          cxxopts::value<int>()->default_value("0"))(
        "game-port", "Game server port (0: a free one)", cxxopts::value<int>()->default_value("0"))(
        "quiet", "Print only the ready line")("h,help", "Show this help");
    cxxopts::ParseResult args;
    try {
        args = options.parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zel-devserver: " << e.what() << "\n" << options.help() << std::endl;
        return 2;
    }
    if (args.count("help")) {
        std::cout << options.help() << std::endl;
        return 0;
    }
    Zel::DevServer::DevServer::Options config;
    config.contentDir = args["content"].as<std::string>();
    const int loginPort = args["login-port"].as<int>();
    const int gamePort = args["game-port"].as<int>();
    if (loginPort < 0 || loginPort > 65535 || gamePort < 0 || gamePort > 65535) {
        std::cerr << "zel-devserver: ports are 0 to 65535" << std::endl;
        return 2;
    }
    config.loginPort = static_cast<uint16_t>(loginPort);
    config.gamePort = static_cast<uint16_t>(gamePort);
    try {
        if (const std::string file = args["data-file"].as<std::string>(); !file.empty())
            config.data = Zel::DevServer::DevServerData::Load(file);
    } catch (const std::exception& e) {
        std::cerr << "zel-devserver: " << e.what() << std::endl;
        return 1;
    }
    const bool quiet = args.count("quiet") > 0;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    GameBase::InstallProtobufLog();
    Zel::DevServer::DevServer server(std::move(config));
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "zel-devserver: " << error << std::endl;
        return 1;
    }
    std::cout << "ready login=" << server.LoginPort() << " game=" << server.GamePort()
              << " resources=" << server.ResourcePort() << " bundles=" << server.BundleCount() << std::endl;

    bool input = true;
    std::string line;
    while (!g_stop) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        if (input && poll(&fd, 1, 100) > 0) {
            if (!std::getline(std::cin, line)) {
                input = false;  // no more commands; keep serving
            } else if (line == "drop") {
                server.DropGame(false);
            } else if (line == "down") {
                server.DropGame(true);
            } else if (line == "quit") {
                g_stop = true;
            } else if (line == "pay" || line.rfind("pay ", 0) == 0) {
                server.PayCommand(line);
            } else if (!line.empty()) {
                std::cout << "unknown command: " << line << " (drop, down, quit, pay)" << std::endl;
            }
        } else if (!input) {
            usleep(100000);
        }
        for (const auto& event : server.TakeEvents())
            if (!quiet)
                std::cout << event << std::endl;
    }
    server.Stop();
    // What was handled after the last turn of the loop is still told, however the server was stopped.
    for (const auto& event : server.TakeEvents())
        if (!quiet)
            std::cout << event << std::endl;
    return 0;
}
