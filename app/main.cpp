// zel-client: the headless game client. Runs the frame loop at the target frame rate until interrupted or until
// the requested number of frames has run.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cxxopts.hpp>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UILayout.h"
#include "framework/log/ProtobufLog.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

void RegisterScenes() {
    // The start scene; the start-up sequence grows it.
    Engine::SceneManager::Register(0, "start", [] { Engine::SceneObject::Create("start"); });
}

}  // namespace

int main(int argc, char** argv) {
    cxxopts::Options options("zel-client", "Headless client of the Zel game");
    options.add_options()
        ("frames", "Stop after this many frames (0 = run until interrupted)", cxxopts::value<long>()->default_value("0"))
        ("fast", "Step a manual clock as fast as possible instead of waiting for real time")
        ("data", "Folder for the client's own files (preferences, downloads)", cxxopts::value<std::string>()->default_value("."))
        ("content", "Folder of the built-in content pack", cxxopts::value<std::string>()->default_value("content"))
        ("h,help", "Show this help");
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
    const bool fast = args.count("fast") > 0;
    const std::string data = args["data"].as<std::string>();
    if (frames < 0) {
        std::cerr << "zel-client: --frames must not be negative" << std::endl;
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) {
        std::cerr << "zel-client: cannot create the data folder " << data << ": " << ec.message() << std::endl;
        return 1;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::unique_ptr<Engine::Clock> clock;
    if (fast)
        clock = std::make_unique<Engine::ManualClock>();
    else
        clock = std::make_unique<Engine::RealClock>();
    GameBase::InstallProtobufLog();
    Engine::RegisterMotionComponents();
    Engine::Runtime runtime(std::move(clock));
    runtime.dataFolder(data);
    Engine::Resources::Get().contentRoot(args["content"].as<std::string>());
    Engine::UILayout::Install();
    Engine::InstallMotionLoaders();
    Engine::Time::targetFrameRate(30);
    RegisterScenes();
    Engine::SceneManager::LoadScene(0);

    long ran = 0;
    auto next = std::chrono::steady_clock::now();
    while (!g_stop && (frames == 0 || ran < frames)) {
        int fps = Engine::Time::targetFrameRate() > 0 ? Engine::Time::targetFrameRate() : 30;
        if (fast) {
            runtime.manualClock()->Advance(1.0 / fps);
        } else {
            next += std::chrono::microseconds(1000000 / fps);
            std::this_thread::sleep_until(next);
        }
        runtime.Loop();
        ++ran;
    }
    Engine::Log::Info("zel-client: stopped after " + std::to_string(ran) + " frames");
    return 0;
}
