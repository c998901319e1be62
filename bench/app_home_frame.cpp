// One frame of the whole client at the home scene: set up as zel-client sets itself up, logged in as the
// local run's prepared player (a new account would first play the tutorial's battle, whose lesson waits for
// the player) against the dev server of the same process, then on a clock stepped by hand at 30 frames per
// second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/ClientSetup.h"
#include "app/StartupReport.h"
#include "devserver/DevServer.h"
#include "engine/Log.h"
#include "framework/log/MDebug.h"
#include "framework/log/ProtobufLog.h"

namespace {

namespace fs = std::filesystem;

// The dev server and the client at home; made once, kept for the process.
struct HomeClient {
    fs::path data = fs::temp_directory_path() / ("zel-bench-home-" + std::to_string(getpid()));
    std::unique_ptr<Zel::DevServer::DevServer> server;
    std::unique_ptr<Engine::Runtime> runtime;
    std::ostringstream steps;
    std::unique_ptr<ZelApp::StartupReport> report;
    std::unique_ptr<ZelApp::PlatformLogin> platform;

    HomeClient() {
        const fs::path source = ZEL_SOURCE_DIR;
        fs::remove_all(data);
        fs::create_directories(data);
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        GameBase::InstallProtobufLog();
        Zel::DevServer::DevServer::Options options;
        options.contentDir = (source / "content").string();
        options.data = Zel::DevServer::DevServerData::Load((source / "devserver/data/local.json").string());
        server = std::make_unique<Zel::DevServer::DevServer>(std::move(options));
        std::string error;
        if (!server->Start(&error))
            throw std::runtime_error("home_frame: dev server: " + error);
        ZelApp::ClientSetup setup;
        setup.data = data.string();
        setup.content = (source / "content").string();
        setup.user = "local";
        setup.loginHost = "127.0.0.1";
        setup.loginPort = server->LoginPort();
        runtime = ZelApp::SetUpClient(setup, std::make_unique<Engine::ManualClock>(), &error);
        if (!runtime)
            throw std::runtime_error("home_frame: " + error);
        report = std::make_unique<ZelApp::StartupReport>(steps, true, "Bench");
        platform = std::make_unique<ZelApp::PlatformLogin>(1, setup.user);
        // The start-up talks to the server's threads: give them real time between the stepped frames.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!report->ReachedHome() && std::chrono::steady_clock::now() < until) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!report->ReachedHome())
            throw std::runtime_error("home_frame: the home scene was not reached; last step: " +
                                     report->LastStep());
        // Let the home settle (its first requests answered, its views built).
        for (int i = 0; i < 90; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~HomeClient() {
        runtime.reset();
        server->Stop();
        Engine::Log::SetSink({});
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    void Frame() {
        runtime->Step(1.0 / 30);
        platform->Poll();
        report->Poll();
    }
};

// Made by the first run, torn down in main before the engine's statics go.
std::unique_ptr<HomeClient> g_client;

void BM_HomeSceneFrame(benchmark::State& state) {
    if (!g_client)
        g_client = std::make_unique<HomeClient>();
    for (auto _ : state) g_client->Frame();
}

}  // namespace

BENCHMARK(BM_HomeSceneFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_client.reset();
    benchmark::Shutdown();
    return 0;
}
