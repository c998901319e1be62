#pragma once

#include <memory>

#include "framework/archive/AsyncUnzipFile.h"
#include "framework/archive/BatchWorker.h"

namespace GameBase::Util {

// Unpacks zip archives on a worker thread at below-normal priority. There is no hand-back to the main thread:
// the job's callbacks run on the worker and must lock what they share.
class CSharpZipAsyn {
public:
    // The client's one unpacker, made on first use.
    static CSharpZipAsyn& instance();

    CSharpZipAsyn() = default;
    CSharpZipAsyn(const CSharpZipAsyn&) = delete;
    CSharpZipAsyn& operator=(const CSharpZipAsyn&) = delete;

    void UnzipFileAsync(std::shared_ptr<AsyncUnzipFile> file);
    void ProcessStart() { m_worker.Start(); }
    void ProcessEnd() { m_worker.Stop(); }
    bool isProcessing() const { return m_worker.isRunning(); }

private:
    static void Unzip(std::shared_ptr<AsyncUnzipFile>& job);

    static void AfterBatch();

    BatchWorker<AsyncUnzipFile> m_worker{Unzip, AfterBatch};
};

}  // namespace GameBase::Util
