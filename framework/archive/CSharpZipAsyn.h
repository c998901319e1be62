#pragma once

#include <condition_variable>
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
    // The client's one unpacker (one per engine thread), made on first use.
    static CSharpZipAsyn& instance() { return m_instance; }

    CSharpZipAsyn() = default;
    CSharpZipAsyn(const CSharpZipAsyn&) = delete;
    CSharpZipAsyn& operator=(const CSharpZipAsyn&) = delete;

    void UnzipFileAsync(std::shared_ptr<AsyncUnzipFile> file);
    void ProcessStart();
    void ProcessEnd();
    bool isProcessing() const { return m_isProcessing; }
    // The worker's thread while processing.
    std::thread::id processThread() const { return m_processThread; }
    // The worker's waiting jobs (a copy taken under their lock) and the event that wakes it.
    std::deque<std::shared_ptr<AsyncUnzipFile>> _waitQueue() const { return m_worker.WaitQueue(); }
    std::condition_variable& _waitSend() const { return m_worker.WaitSend(); }

private:
    static thread_local CSharpZipAsyn m_instance;

    static void Unzip(std::shared_ptr<AsyncUnzipFile>& job);

    static void AfterBatch();

    BatchWorker<AsyncUnzipFile> m_worker{Unzip, AfterBatch};
    // Completed jobs are never handed back (the callbacks run on the worker), so this stays empty.
    std::deque<std::shared_ptr<AsyncUnzipFile>> _completeQueue;
    bool m_isProcessing = false;
    std::thread::id m_processThread;
};

}  // namespace GameBase::Util
