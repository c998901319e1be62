#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace GameBase::Util {

// Lowers the calling thread below normal priority, so that unpacking never competes with the frame loop.
void LowerThisThreadPriority();

// A queue of jobs worked off by one thread below normal priority, taken in batches. Stop lets the worker
// finish the batch it holds and leave; the next Push starts a new worker while the old one may still be
// finishing. Every worker is joined by the next Start (once it has left) or by the destructor. An after-batch
// call, when given, runs on the worker once each batch is worked off (also the last one before a stop).
template <class Job>
class BatchWorker {
public:
    // Runs on the worker for every job, in queue order; it must catch what it may throw.
    using Work = std::function<void(std::shared_ptr<Job>& job)>;

    explicit BatchWorker(Work work, std::function<void()> afterBatch = {})
        : m_shared(std::make_shared<Shared>()) {
        m_shared->work = std::move(work);
        m_shared->afterBatch = std::move(afterBatch);
    }
    ~BatchWorker() {
        Stop();
        JoinRetired(true);
    }
    BatchWorker(const BatchWorker&) = delete;
    BatchWorker& operator=(const BatchWorker&) = delete;

    void Push(std::shared_ptr<Job> job) {
        {
            std::lock_guard lock(m_shared->waitLock);
            m_shared->_waitQueue.push_back(std::move(job));
        }
        Signal();
        Start();
    }

    void Start() {
        if (m_worker.running)
            return;
        JoinRetired(false);
        m_worker.running = std::make_shared<std::atomic<bool>>(true);
        m_worker.exited = std::make_shared<std::atomic<bool>>(false);
        m_worker._processThread = std::thread(Run, m_shared, m_worker.running, m_worker.exited);
    }

    void Stop() {
        if (!m_worker.running)
            return;
        m_worker.running->store(false);
        Signal();  // wakes the worker so that it sees the flag
        m_retired.push_back(std::move(m_worker));
        m_worker = Worker{};
    }

    bool isRunning() const { return m_worker.running != nullptr; }
    // The jobs that wait for the worker (a copy taken under the queue's lock), the event that wakes it, and
    // its thread (none while stopped).
    std::deque<std::shared_ptr<Job>> WaitQueue() const {
        std::lock_guard lock(m_shared->waitLock);
        return m_shared->_waitQueue;
    }
    std::condition_variable& WaitSend() const { return m_shared->_waitSend; }
    const std::thread& ProcessThread() const { return m_worker._processThread; }
    // The running worker's thread; none while stopped.
    std::thread::id ThreadId() const { return m_worker._processThread.get_id(); }

private:
    // Shared with the workers, which may outlive a Stop but not the destructor.
    struct Shared {
        Work work;
        std::function<void()> afterBatch;
        std::mutex waitLock;
        std::deque<std::shared_ptr<Job>> _waitQueue;
        // A manual-reset event: set by a producer, reset by the worker that takes the queue.
        std::mutex _waitSendLock;
        std::condition_variable _waitSend;
        bool signalled = true;
    };
    struct Worker {
        std::thread _processThread;
        std::shared_ptr<std::atomic<bool>> running;
        std::shared_ptr<std::atomic<bool>> exited;
    };

    void Signal() {
        {
            std::lock_guard lock(m_shared->_waitSendLock);
            m_shared->signalled = true;
        }
        m_shared->_waitSend.notify_all();
    }

    void JoinRetired(bool all) {
        std::erase_if(m_retired, [all](Worker& w) {
            if (!all && !w.exited->load())
                return false;
            if (w._processThread.joinable())
                w._processThread.join();
            return true;
        });
    }

    static void Run(std::shared_ptr<Shared> shared, std::shared_ptr<std::atomic<bool>> running,
                    std::shared_ptr<std::atomic<bool>> exited) {
        LowerThisThreadPriority();
        while (running->load()) {
            {
                // A stopped worker must not sleep on: the new worker may have taken the signal that woke
                // both.
                std::unique_lock lock(shared->_waitSendLock);
                shared->_waitSend.wait(lock, [&] { return shared->signalled || !running->load(); });
                shared->signalled = false;
            }
            std::deque<std::shared_ptr<Job>> batch;
            {
                std::lock_guard lock(shared->waitLock);
                batch.swap(shared->_waitQueue);
            }
            for (auto& job : batch) shared->work(job);
            if (!batch.empty() && shared->afterBatch)
                shared->afterBatch();
        }
        exited->store(true);
    }

    std::shared_ptr<Shared> m_shared;
    Worker m_worker;
    std::vector<Worker> m_retired;
};

}  // namespace GameBase::Util
