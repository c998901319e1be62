#pragma once

// zel-client --local run as a program by the integration tests: the script is written beside the data
// folder, the client's output and exit status read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace TestSupport {

// The folder of the client programs, beside the tests' own folder in the build tree.
inline std::filesystem::path AppDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
}

struct ClientRun {
    int status = -1;  // the exit status; -1 when the client did not exit normally
    std::string out;  // standard output and error
};

inline ClientRun RunLocalClient(const std::filesystem::path& data, const std::string& script,
                                const std::string& extra = "",
                                const std::string& devserverData = std::string(ZEL_SOURCE_DIR) +
                                                                   "/devserver/data/local.json",
                                int timeoutSeconds = 30) {
    const std::filesystem::path scriptFile = data.string() + ".script";
    std::ofstream(scriptFile) << script;
    const std::string source = ZEL_SOURCE_DIR;
    const std::string command = (AppDir() / "zel-client").string() + " --local --content " + source +
                                "/content --devserver-data " + devserverData + " --data " + data.string() +
                                " --timeout " + std::to_string(timeoutSeconds) + " --script " +
                                scriptFile.string() + " " + extra + " 2>&1";
    ClientRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe) {
        std::array<char, 4096> buffer{};
        size_t n = 0;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::error_code ec;
    std::filesystem::remove(scriptFile, ec);
    return run;
}

// Each expected text appears in the output, in this order.
inline void ExpectInOrder(const std::string& out, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const auto& text : texts) {
        const size_t found = out.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: \"" << text << "\" in\n" << out;
        at = found + text.size();
    }
}

}  // namespace TestSupport
