/*
 * Appends stamped lines to a file whose path is settled by the first write. That path is the only
 * shared state: Log picks it and copies it under the lock, then formats and writes with the lock
 * released, so slow storage never holds up a caller of outpath.
 */
#include "framework/log/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace GameBase::Util {

std::mutex LogFile::s_pathLock;
std::string LogFile::s_outpath;

std::string LogFile::outpath() {
    std::lock_guard<std::mutex> lock(s_pathLock);
    return s_outpath;
}

void LogFile::outpath(std::string path) {
    std::lock_guard<std::mutex> lock(s_pathLock);
    s_outpath = std::move(path);
}

// 9:05:03 with 1042 milliseconds gives "09:05:03.042": the modulo keeps the fraction to three
// digits.
std::string LogFile::TimeStamp(const std::tm& local, int milliseconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  milliseconds % 1000);
    return text;
}

void LogFile::Log(const std::string& logString) {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(s_pathLock);
        if (s_outpath.empty()) {
            Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
            s_outpath = (runtime ? runtime->dataFolder() : std::string(".")) + "/outLog.txt";
        }
        path = s_outpath;
    }
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::string line = TimeStamp(local, millis) + " " + logString + "\n";

    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        Engine::Log::Info("Log Exception, info=" + path + ": " + std::strerror(errno));
        return;
    }
    bool ok = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // Saved at once, because fclose may overwrite errno.
    int writeError = ok ? 0 : errno;
    // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close.
    // An earlier write error keeps precedence.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        writeError = errno;
    }
    if (!ok)
        Engine::Log::Info("Log Exception, info=" + path + ": " + std::strerror(writeError));
}

}  // namespace GameBase::Util
