/*
 * Holds the arguments of one UnzipFile call by value, so that the strings and callbacks of the
 * code that queues the job may be gone before the worker reaches it.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/archive/CSharpZipHelper.h"

namespace GameBase::Util {

// One job of the unpacking worker; every callback runs on the worker thread.
struct AsyncUnzipFile {
    AsyncUnzipFile() = default;
    AsyncUnzipFile(std::string fileBytes, std::string outputPath, CSharpZipHelper::StartAction onUnzipStart,
                   CSharpZipHelper::Action onUnzipComplete, std::optional<std::string> password,
                   CSharpZipHelper::NameAction onFinishUnzipSingleFile,
                   CSharpZipHelper::NameAction onFinishUnzipSingleFolder, CSharpZipHelper::Action failAct)
        : m_fileBytes(std::move(fileBytes)),
          m_outputPath(std::move(outputPath)),
          m_onUnzipStart(std::move(onUnzipStart)),
          m_onUnzipComplete(std::move(onUnzipComplete)),
          m_password(std::move(password)),
          m_onFinishUnzipSingleFile(std::move(onFinishUnzipSingleFile)),
          m_onFinishUnzipSingleFolder(std::move(onFinishUnzipSingleFolder)),
          m_failAct(std::move(failAct)) {}

    // Read in place by libzip, not copied, so it must not change while the job is being unpacked.
    std::string m_fileBytes;
    std::string m_outputPath;
    CSharpZipHelper::StartAction m_onUnzipStart;
    CSharpZipHelper::Action m_onUnzipComplete;
    // Without a value the helper gets a null pointer; it treats an empty password the same way.
    std::optional<std::string> m_password;
    CSharpZipHelper::NameAction m_onFinishUnzipSingleFile;
    CSharpZipHelper::NameAction m_onFinishUnzipSingleFolder;
    // CSharpZipAsyn also calls this when an exception leaves the helper, for instance one thrown
    // by m_onUnzipComplete.
    CSharpZipHelper::Action m_failAct;
};

}  // namespace GameBase::Util
