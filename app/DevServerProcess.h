#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ZelApp {

// The zel-devserver program run as a child process: started with its arguments, its output going to a log
// file, considered up once it printed its ports, and stopped (SIGTERM, then SIGKILL) when this object goes.
// Its standard input is ours to write: one command a line.
class DevServerProcess {
public:
    DevServerProcess() = default;
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // Starts `program` and waits up to `timeoutSeconds` for its ready line. False, with a reason, on failure.
    bool Start(const std::string& program, const std::vector<std::string>& args, const std::string& logFile,
               double timeoutSeconds, std::string* error);
    void Stop();

    // Writes one command line to the child's standard input. False when it is not running, the line holds a
    // line break, or the write fails (the child gone).
    bool Send(const std::string& line);

    uint16_t loginPort() const { return m_loginPort; }
    uint16_t gamePort() const { return m_gamePort; }

private:
    pid_t m_pid = -1;
    int m_input = -1;  // the write end of the child's standard input
    uint16_t m_loginPort = 0;
    uint16_t m_gamePort = 0;
};

}  // namespace ZelApp
