// Login framing (uint16 length, uint16 id, byte-laid body) with the login server's replies.
#include "fuzz/FrameFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return ZelFuzz::FuzzFrames(data, size, true);
}
