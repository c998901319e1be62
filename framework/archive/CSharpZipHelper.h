#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GameBase::Util {

// Unpacks zip archives into a folder and writes zip archives; every callback runs on the calling thread.
// Entry names that would leave the output folder (".." parts, drive or backslash forms) are refused with a
// log line and skipped; a leading "/" (as Zip writes them) is read as relative to the output folder.
class CSharpZipHelper {
public:
    using StartAction = std::function<void(int32_t)>;
    using Action = std::function<void()>;
    using NameAction = std::function<void(const std::string&)>;
    using CompleteZipAction = std::function<void(const std::vector<std::string>&, const std::string&)>;
    using FilterChecker = std::function<bool(const std::string&)>;

    static constexpr size_t BufferSize = 524288;

    CSharpZipHelper();

    // From bytes in memory.
    bool UnzipFile(const std::string* fileBytes, const std::string& outputPath,
                   const StartAction& onUnzipStart, const Action& onUnzipComplete,
                   const std::string* password, const NameAction& onFinishUnzipSingleFile,
                   const NameAction& onFinishUnzipSingleFolder, const Action& failAct);
    // From a file.
    bool UnzipFile(const std::string& filePathName, const std::string& outputPath,
                   const StartAction& onUnzipStart, const Action& onUnzipComplete,
                   const std::string* password, const NameAction& onFinishUnzipSingleFile,
                   const NameAction& onFinishUnzipSingleFolder, const Action& failAct);

    bool Zip(const std::vector<std::string>* fileOrDirectoryArray, const std::string& outputPathName,
             int zipLevel, const std::string* password, const CompleteZipAction& completeAct,
             const FilterChecker& filterChecker, const NameAction& singleFileSuccessAct,
             const NameAction& failAct);
    bool Zip(const std::string& fileOrDirectory, const std::string& outputPathName, int zipLevel,
             const std::string* password, const CompleteZipAction& completeAct,
             const FilterChecker& filterChecker, const NameAction& singleFileSuccessAct,
             const NameAction& failAct);

    const std::vector<std::string>& zippedFileNameList() const { return m_zippedFileNameList; }

    // The entry name as a path below the output folder, or empty when it is refused.
    static std::string SafeEntryPath(std::string_view entryName);

private:
    struct Source;
    bool Unzip(Source& source, const std::string& outputPath, const StartAction& onUnzipStart,
               const Action& onUnzipComplete, const std::string* password,
               const NameAction& onFinishUnzipSingleFile, const NameAction& onFinishUnzipSingleFolder,
               const Action& failAct);
    struct Writer;
    bool ZipDirectory(Writer& w, const std::string& folder, const std::string& parentRelPath);
    bool ZipFile(Writer& w, const std::string& file, const std::string& parentRelPath);

    // The copy buffer of every entry and file, made once.
    std::vector<char> buff;
    std::vector<std::string> m_zippedFileNameList;
};

}  // namespace GameBase::Util
