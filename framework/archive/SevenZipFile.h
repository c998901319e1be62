#pragma once

#include <functional>
#include <memory>
#include <string>

namespace GameBase::ResMgr {
class ManifestInfo;
}

namespace GameBase::Core {

// One job of the LZMA worker: the bytes to code and what to do with the result.
class SevenZipFile {
public:
    using Action = std::function<void(SevenZipFile&)>;

    SevenZipFile() = default;
    SevenZipFile(std::string data, std::string fileName, Action complateAction, Action complateActionInThread)
        : data(std::move(data)),
          complateAction(std::move(complateAction)),
          complateActionInThread(std::move(complateActionInThread)),
          fileName(std::move(fileName)) {}

    // Replaced by the result of the coding.
    std::string data;
    // True while `data` is packed and waits to be unpacked.
    bool isSevenZip = false;
    // Runs on the main thread after the job (one job per frame).
    Action complateAction;
    // Runs on the worker right after the coding; only when the coding succeeded.
    Action complateActionInThread;
    std::shared_ptr<ResMgr::ManifestInfo> manifestInfo;
    std::string fileName;
    // Empty on success; the reason when the coding or the in-thread action failed. The main-thread action
    // still runs, so that its owner hears of the failure instead of waiting for ever.
    std::string error;
};

}  // namespace GameBase::Core
