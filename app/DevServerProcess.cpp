/*
 * Runs a helper program as a child through fork and exec, with a pipe to its standard input and a
 * log file for its output. Start learns the child's ports by rereading that log until a ready line
 * shows, Send writes commands into the pipe, and Stop closes the pipe, then ends and reaps the
 * child. The methods share m_pid and m_input, where -1 stands for no child and no pipe.
 */
#include "app/DevServerProcess.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace ZelApp {

DevServerProcess::~DevServerProcess() {
    Stop();
}

bool DevServerProcess::Start(const std::string& program, const std::vector<std::string>& args,
                             const std::string& logFile, double timeoutSeconds, std::string* error) {
    // Stop copes with a missing child or pipe, so even the checks made before the fork can fail
    // through here.
    auto fail = [&](std::string why) {
        if (error)
            *error = std::move(why);
        Stop();
        return false;
    };
    if (access(program.c_str(), X_OK) != 0)
        return fail("no dev server program at " + program);
    // Truncating matters: a ready line left by an earlier run would otherwise be taken for this
    // child's.
    const int out = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return fail("cannot write " + logFile + ": " + std::strerror(errno));
    // The child reads its commands from a pipe; a write to it after the child is gone fails rather than
    // raising SIGPIPE.
    int in[2] = {-1, -1};
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out);
        return fail(std::string("cannot make the dev server's input: ") + std::strerror(errno));
    }
    // The pointers in argv point into these strings, so argvStore must not change until execv.
    // Both are built before the fork because allocating in the child could hang on a heap lock
    // another thread held.
    std::vector<std::string> argvStore;
    argvStore.push_back(program);
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The dev server must not outlive the client, even when the client is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent id shows that case.
        if (getppid() != parent)
            _exit(1);
        // The copies dup2 makes do not carry close-on-exec, so they stay open in the new program
        // while the originals close.
        dup2(in[0], STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    close(out);
    // With the parent's read end closed, a write after the child is gone fails instead of filling
    // a pipe nobody reads.
    close(in[0]);
    m_input = in[1];
    if (m_pid < 0)
        return fail(std::string("cannot start the dev server: ") + std::strerror(errno));

    // For example, "ready login=7001 game=7002" gives login port 7001 and game port 7002.
    const std::regex ready(R"(ready login=(\d+) game=(\d+))");
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // waitpid has reaped the child, so its id may be reused; clearing it keeps Stop from
            // signalling a stranger.
            m_pid = -1;
            std::ifstream log(logFile);
            std::ostringstream ss;
            ss << log.rdbuf();
            return fail("the dev server stopped: " + ss.str());
        }
        std::ifstream log(logFile);
        std::string line;
        while (std::getline(log, line)) {
            std::smatch m;
            if (std::regex_search(line, m, ready)) {
                m_loginPort = static_cast<uint16_t>(std::stoi(m[1]));
                m_gamePort = static_cast<uint16_t>(std::stoi(m[2]));
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fail("the dev server did not come up within " + std::to_string(timeoutSeconds) + " s");
}

bool DevServerProcess::Send(const std::string& line) {
    if (m_pid <= 0 || m_input < 0 || line.find_first_of("\r\n") != std::string::npos)
        return false;
    // SIGPIPE is held back on this thread while writing, and one that the write raised is taken, so that a
    // child gone away is a failed write and not the end of this process.
    sigset_t pipeSignal, old, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    sigpending(&pending);
    // A SIGPIPE pending before the write is not ours, and must still be there afterwards.
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    const std::string bytes = line + "\n";
    size_t done = 0;
    bool ok = true;
    int error = 0;
    // A write may take only part: if 12 of 20 bytes went, the next round sends the remaining 8.
    while (done < bytes.size()) {
        const ssize_t n = write(m_input, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            error = n < 0 ? errno : 0;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (!ok && error == EPIPE && !wasPending) {
        // The zero timeout takes the signal without waiting. This has to come before the old mask
        // returns, or the signal would be delivered.
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ok;
}

void DevServerProcess::Stop() {
    if (m_input >= 0) {
        close(m_input);
        m_input = -1;
    }
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    // 100 rounds of 20 ms give the child about two seconds to end by itself.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(m_pid, SIGKILL);
    // SIGKILL cannot be caught, so this blocking wait just reaps the child.
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

}  // namespace ZelApp
