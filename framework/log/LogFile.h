#pragma once

#include <chrono>
#include <ctime>
#include <mutex>
#include <string>

namespace GameBase::Util {

// Appends time-stamped lines to "outLog.txt" in the application's data folder. Every call opens and closes
// the file, so the record survives a crash; nothing is buffered and the file is never shortened.
class LogFile {
public:
    // Writes "HH:mm:ss.fff <logString>" and a line end. A failure is reported on the platform log as
    // "Log Exception, info=<error>" and never reaches the caller.
    static void Log(const std::string& logString);

    // The path of the file; empty until the first line is written.
    static std::string outpath();
    // Chooses the file explicitly (tests); an empty path means the data folder again on the next line.
    static void outpath(std::string path);

    // "HH:mm:ss.fff" of a local time and its milliseconds.
    static std::string TimeStamp(const std::tm& local, int milliseconds);

private:
    static std::mutex s_pathLock;  // guards s_outpath only; lines are not serialised
    static std::string s_outpath;
};

}  // namespace GameBase::Util
