#include <gtest/gtest.h>

#if ZEL_TEST_CORE
#include "startup/InstallFrameworkHooks.h"
#endif

// Every test program starts here. It sets up the libraries it links as the client does at start-up, before
// any test runs, so that a test sees the same seams as the running client.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
#if ZEL_TEST_CORE
    Zel::Login::InstallFrameworkHooks();
#endif
    return RUN_ALL_TESTS();
}
