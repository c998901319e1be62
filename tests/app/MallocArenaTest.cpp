#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientSetup.h"

namespace {

// The arenas malloc reports (one <heap> element each).
int ArenaCount() {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out)
        return -1;
    malloc_info(0, out);
    std::fclose(out);
    const std::string info(text, size);
    std::free(text);
    int count = 0;
    for (size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++count;
    return count;
}

TEST(MallocArena, ThreadsShareTheMainOne) {
    if (ArenaCount() != 1)
        GTEST_SKIP() << "an earlier test of this process already started allocating threads";
    ZelApp::ShareOneMallocArena();
    // Threads alive at once, each allocating: without the cap each gets an arena of its own.
    std::vector<std::thread> threads;
    std::vector<void*> blocks(4, nullptr);
    for (size_t i = 0; i < blocks.size(); ++i)
        threads.emplace_back([&blocks, i] { blocks[i] = std::malloc(1000); });
    for (std::thread& t : threads) t.join();
    for (void* b : blocks) {
        EXPECT_NE(b, nullptr);
        std::free(b);
    }
    EXPECT_EQ(ArenaCount(), 1);
}

}  // namespace
