#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#if ZEL_TEST_ENGINE
#include "engine/RegisterEngineComponents.h"
#endif
#if ZEL_TEST_CORE
#include "framework/RegisterFrameworkComponents.h"
#include "startup/InstallFrameworkHooks.h"
#include "startup/RegisterCoreComponents.h"
#endif
#if ZEL_TEST_FEATURES
#include "features/RegisterFeatureComponents.h"
#endif

// Every test program starts here. It sets up the libraries it links as the client does at start-up, before
// any test runs, so that a test sees the same components and seams as the running client.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#if ZEL_TEST_ENGINE
    Engine::RegisterEngineComponents();
#endif
#if ZEL_TEST_CORE
    Zel::Login::InstallFrameworkHooks();
    GameBase::RegisterFrameworkComponents();
    Zel::Login::RegisterCoreComponents();
#endif
#if ZEL_TEST_FEATURES
    Zel::Features::RegisterFeatureComponents();
#endif
    // Each test program works in a folder of its own: what a test leaves in the working folder (the device's
    // preference store among it, in a runtime without a data folder) cannot reach a test running at the same
    // time in another program.
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / ("zel-test-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::create_directories(work);
    fs::current_path(work);
    const int status = RUN_ALL_TESTS();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(work, ec);
    return status;
}
