#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
