#pragma once

#include <deque>
#include <memory>
#include <thread>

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
    void ProcessStart();
    void ProcessEnd();
    bool isProcessing() const { return m_isProcessing; }
    // The worker's thread while processing.
    std::thread::id processThread() const { return m_processThread; }

private:
    static void Unzip(std::shared_ptr<AsyncUnzipFile>& job);

    static void AfterBatch();

    BatchWorker<AsyncUnzipFile> m_worker{Unzip, AfterBatch};
    // Completed jobs are never handed back (the callbacks run on the worker), so this stays empty.
    std::deque<std::shared_ptr<AsyncUnzipFile>> _completeQueue;
    bool m_isProcessing = false;
    std::thread::id m_processThread;
};

}  // namespace GameBase::Util
