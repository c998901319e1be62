#pragma once

// zel-client --local run as a program by the integration tests: the script is written beside the data
// folder, the client's output and exit status read back.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SourcePaths.h"

namespace TestSupport {

// The folder of the client programs, beside the tests' own folder in the build tree.
inline std::filesystem::path AppDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
}

struct ClientRun {
    int status = -1;  // the exit status; -1 when the client did not exit normally
    std::string out;  // standard output and error
};

// The longest a run may take before it is stopped; the test's own limit (tests/CMakeLists.txt) is longer, so
// that a run that hangs still shows its output.
constexpr int LocalClientDeadlineSeconds = 300;

// Runs the command under /bin/sh in a process group of its own, gathers its output and, past the deadline,
// stops the group: SIGTERM first (the client stops its dev server), SIGKILL if it is still there graceSeconds
// later.
inline ClientRun RunCommandWithDeadline(const std::string& command, int deadlineSeconds,
                                        int graceSeconds = 15) {
    ClientRun run;
    int fds[2] = {-1, -1};
    if (pipe(fds) != 0)
        return run;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return run;
    }
    if (pid == 0) {
        setpgid(0, 0);
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    close(fds[1]);
    using Clock = std::chrono::steady_clock;
    // Past the deadline SIGTERM, after the grace SIGKILL, 5 s after that the output is left unread.
    const auto deadline = Clock::now() + std::chrono::seconds(deadlineSeconds);
    const std::array<std::pair<std::chrono::seconds, int>, 3> stages{
        {{std::chrono::seconds(0), SIGTERM},
         {std::chrono::seconds(graceSeconds), SIGKILL},
         {std::chrono::seconds(graceSeconds + 5), 0}}};
    size_t stage = 0;
    std::array<char, 4096> buffer{};
    for (;;) {
        if (stage < stages.size() && Clock::now() >= deadline + stages[stage].first) {
            if (stage == 0)
                run.out += "\n[test: the run did not end within " + std::to_string(deadlineSeconds) +
                           " s and was stopped]\n";
            if (stages[stage].second == 0)
                break;
            kill(-pid, stages[stage].second);
            ++stage;
        }
        pollfd fd{fds[0], POLLIN, 0};
        if (poll(&fd, 1, 200) < 0 && errno != EINTR)
            break;
        if (fd.revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = read(fds[0], buffer.data(), buffer.size());
            if (n > 0)
                run.out.append(buffer.data(), static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                break;
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The dev server's shipped data.
inline std::string ShippedDevServerData() {
    return std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json";
}

// The shipped dev server data with the server's clock pinned at `clockStart` (Unix seconds), written to
// `file`, for a run whose schedule must not depend on the day it runs.
inline nlohmann::json WritePinnedDevServerData(const std::filesystem::path& file, int64_t clockStart) {
    nlohmann::json data = nlohmann::json::parse(std::ifstream(ShippedDevServerData()));
    data["clockStart"] = clockStart;
    std::ofstream(file) << data.dump();
    return data;
}

// The first main screen of the day opens views by itself on an account that runs no guide: with the shipped
// dev server data, the reward panel (function 165) and the welfare window over it (sign-in, function 3). The
// console lines that wait for both and close them, top first, so that a script can go on to press the main
// screen.
inline std::string CloseDayOpenings() {
    return "until 60 /Main/ui/activity/activity_view/btnClose\n"
           "press /Main/ui/activity/activity_view/btnClose\n"
           "press /Main/ui/diao_chan_reward/diao_chan_reward_view/core/btnClose\n";
}

// The shipped accounts whose first main screen of the day opens those views: the ones no guide holds at the
// start (the default account is "local").
inline bool AccountMeetsTheDayOpenings(const std::string& clientArgs) {
    static const std::vector<std::string> accounts{"local", "tired", "sweep", "back", "lineup"};
    std::istringstream args(clientArgs);
    std::string account = "local";
    for (std::string word; args >> word;)
        if (word == "--user")
            args >> account;
    return std::find(accounts.begin(), accounts.end(), account) != accounts.end();
}

// Whether a run in `data` with these client arguments meets the day's openings: its data folder holds no
// preferences yet (a fresh device, so the day's openings were not shown) and its account meets them.
inline bool DayOpeningsDue(const std::filesystem::path& data, const std::string& clientArgs) {
    return !std::filesystem::exists(data / "prefs.db") && AccountMeetsTheDayOpenings(clientArgs);
}

// Runs the client on the script as it is: a first main screen of the day shows its openings.
inline ClientRun RunLocalClientAsIs(const std::filesystem::path& data, const std::string& script,
                                    const std::string& extra = "",
                                    const std::string& devserverData = ShippedDevServerData(),
                                    int timeoutSeconds = 30,
                                    int deadlineSeconds = LocalClientDeadlineSeconds) {
    const std::filesystem::path scriptFile = data.string() + ".script";
    std::ofstream(scriptFile) << script;
    const std::string source = ZEL_SOURCE_DIR;
    const std::string command = (AppDir() / "zel-client").string() + " --local --content " + source +
                                "/content --devserver-data " + devserverData + " --data " + data.string() +
                                " --timeout " + std::to_string(timeoutSeconds) + " --script " +
                                scriptFile.string() + " " + extra;
    ClientRun run = RunCommandWithDeadline(command, deadlineSeconds);
    std::error_code ec;
    std::filesystem::remove(scriptFile, ec);
    return run;
}

// Runs the client on the script; when the run meets the day's openings, the script first closes them.
inline ClientRun RunLocalClient(const std::filesystem::path& data, const std::string& script,
                                const std::string& extra = "",
                                const std::string& devserverData = ShippedDevServerData(),
                                int timeoutSeconds = 30, int deadlineSeconds = LocalClientDeadlineSeconds) {
    const std::string first = DayOpeningsDue(data, extra) ? CloseDayOpenings() : std::string();
    return RunLocalClientAsIs(data, first + script, extra, devserverData, timeoutSeconds, deadlineSeconds);
}

// What the local run's dev server wrote to its log in the data folder (empty when there is none).
inline std::string DevServerLog(const std::filesystem::path& data) {
    std::ifstream in(data / "zel-devserver.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A local run in a fresh folder of its own under the temporary folder ("zel-<name>-<pid>", removed
// afterwards): the client's exit status and output, and what its dev server logged. clientArgs go to the
// client's command line after the others (an account: "--user NAME").
struct LocalRunResult {
    int status = -1;
    std::string out, dev;
};
inline LocalRunResult RunInOwnFolder(const std::string& name, const std::string& script,
                                     int timeoutSeconds = 90,
                                     const std::string& devserverData = ShippedDevServerData(),
                                     const std::string& clientArgs = "") {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zel-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const ClientRun run = RunLocalClient(dir / "data", script, clientArgs, devserverData, timeoutSeconds);
    LocalRunResult result{run.status, run.out, DevServerLog(dir / "data")};
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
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
