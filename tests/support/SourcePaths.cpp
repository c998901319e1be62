/*
 * Hands out the build's checkout folder and the fixtures folder below it.
 */
#include "tests/support/SourcePaths.h"

namespace TestSupport {

const char* SourceDir() {
    return ZEL_CHECKOUT_DIR;
}
const char* FixturesDir() {
    return ZEL_CHECKOUT_DIR "/tests/fixtures";
}

}  // namespace TestSupport
