// Game framing (int32 length, uint32 id, Protocol Buffers body) with every registered body.
#include "fuzz/FrameFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return ZelFuzz::FuzzFrames(data, size, false);
}
