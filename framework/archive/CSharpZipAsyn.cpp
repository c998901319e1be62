#include "framework/archive/CSharpZipAsyn.h"

#include <sys/resource.h>
#include <unistd.h>

#include "framework/log/MDebug.h"

namespace GameBase::Util {

CSharpZipAsyn& CSharpZipAsyn::instance() {
    thread_local CSharpZipAsyn one;
    return one;
}

CSharpZipAsyn::~CSharpZipAsyn() {
    ProcessEnd();
    JoinRetired(true);
}

void CSharpZipAsyn::UnzipFileAsync(std::shared_ptr<AsyncUnzipFile> file) {
    if (!file)
        return;
    {
        std::lock_guard lock(m_queues->waitLock);
        m_queues->waitQueue.push_back(std::move(file));
    }
    Signal();
    ProcessStart();
}

void CSharpZipAsyn::Signal() {
    {
        std::lock_guard lock(m_queues->eventLock);
        m_queues->signalled = true;
    }
    m_queues->event.notify_all();
}

void CSharpZipAsyn::ProcessStart() {
    if (m_isProcessing)
        return;
    m_isProcessing = true;
    JoinRetired(false);
    m_processThread.running = std::make_shared<std::atomic<bool>>(true);
    m_processThread.exited = std::make_shared<std::atomic<bool>>(false);
    m_processThread.thread = std::thread(Run, m_queues, m_processThread.running, m_processThread.exited);
}

void CSharpZipAsyn::ProcessEnd() {
    if (!m_isProcessing)
        return;
    m_isProcessing = false;
    m_processThread.running->store(false);
    Signal();
    m_retired.push_back(std::move(m_processThread));
    m_processThread = Worker{};
}

void CSharpZipAsyn::JoinRetired(bool all) {
    std::erase_if(m_retired, [all](Worker& w) {
        if (!all && !w.exited->load())
            return false;
        if (w.thread.joinable())
            w.thread.join();
        return true;
    });
}

void CSharpZipAsyn::Run(std::shared_ptr<Queues> queues, std::shared_ptr<std::atomic<bool>> running,
                        std::shared_ptr<std::atomic<bool>> exited) {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    while (running->load()) {
        {
            std::unique_lock lock(queues->eventLock);
            queues->event.wait(lock, [&] { return queues->signalled; });
            queues->signalled = false;
        }
        std::vector<std::shared_ptr<AsyncUnzipFile>> batch;
        {
            std::lock_guard lock(queues->waitLock);
            batch.assign(queues->waitQueue.begin(), queues->waitQueue.end());
            queues->waitQueue.clear();
        }
        for (auto& job : batch) {
            // A job that throws fails alone; the worker goes on with the next one.
            try {
                CSharpZipHelper helper;
                helper.UnzipFile(&job->m_fileBytes, job->m_outputPath, job->m_onUnzipStart,
                                 job->m_onUnzipComplete, job->m_password ? &*job->m_password : nullptr,
                                 job->m_onFinishUnzipSingleFile, job->m_onFinishUnzipSingleFolder,
                                 job->m_failAct);
            } catch (const std::exception& e) {
                GameBase::MDebug::LogError(std::string("UnzipFileAsync failed: ") + e.what());
                if (job->m_failAct)
                    job->m_failAct();
            }
        }
    }
    exited->store(true);
}

}  // namespace GameBase::Util
