#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/archive/AsyncUnzipFile.h"

namespace GameBase::Util {

// Unpacks zip archives on a worker thread at below-normal priority. There is no hand-back to the main thread:
// the job's callbacks run on the worker and must lock what they share.
class CSharpZipAsyn {
public:
    // The client's one unpacker, made on first use.
    static CSharpZipAsyn& instance();

    CSharpZipAsyn() = default;
    ~CSharpZipAsyn();
    CSharpZipAsyn(const CSharpZipAsyn&) = delete;
    CSharpZipAsyn& operator=(const CSharpZipAsyn&) = delete;

    void UnzipFileAsync(std::shared_ptr<AsyncUnzipFile> file);
    void ProcessStart();
    void ProcessEnd();
    bool isProcessing() const { return m_isProcessing; }

private:
    struct Queues {
        std::mutex waitLock;
        std::deque<std::shared_ptr<AsyncUnzipFile>> waitQueue;
        std::mutex eventLock;
        std::condition_variable event;
        bool signalled = true;
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> running;
        std::shared_ptr<std::atomic<bool>> exited;
    };

    void Signal();
    static void Run(std::shared_ptr<Queues> queues, std::shared_ptr<std::atomic<bool>> running,
                    std::shared_ptr<std::atomic<bool>> exited);
    void JoinRetired(bool all);

    std::shared_ptr<Queues> m_queues = std::make_shared<Queues>();
    bool m_isProcessing = false;
    Worker m_processThread;
    std::vector<Worker> m_retired;
};

}  // namespace GameBase::Util
