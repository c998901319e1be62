#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Component.h"
#include "framework/archive/BatchWorker.h"
#include "framework/archive/SevenZipFile.h"

namespace GameBase::Core {

// The LZMA packed form (the .lzma "LZMA-alone" layout with a known length and no end marker) and a worker
// thread that codes queued jobs at below-normal priority and hands their completions back to the main thread,
// one per frame.
//
//   offset 0   1 byte   properties (pb * 5 + lp) * 9 + lc; the encoder writes 0x5D (lc 3, lp 0, pb 2)
//   offset 1   4 bytes  dictionary size, uint32 LE; the encoder writes 2^22
//   offset 5   8 bytes  unpacked length, int64 LE
//   offset 13  ...      LZMA1 stream
class SevenZipUtil final : public Engine::Component {
    ZEL_COMPONENT(SevenZipUtil)

public:
    static constexpr size_t HeaderSize = 13;
    static constexpr uint32_t DictionarySize = 1u << 22;
    static constexpr uint8_t PropertiesByte = 0x5D;
    // An unpacked length above this is refused: a header from the network must not make us allocate at will.
    static constexpr uint64_t MaxUnpackedLength = 1ull << 31;
    // The largest dictionary of the format's presets (xz -9); the encoder here writes 2^22.
    static constexpr uint32_t MaxDictionarySize = 64u << 20;

    static thread_local SevenZipUtil* instance;

    SevenZipUtil() = default;
    SevenZipUtil(const SevenZipUtil& other);
    ~SevenZipUtil() override;

    static std::string Compress(std::string_view data);
    // Throws std::runtime_error for a header or stream that does not decode to the length it announces.
    static std::string Decompress(std::string_view data);

    void DecompressAsync(std::shared_ptr<SevenZipFile> job);
    void CompressAsync(std::shared_ptr<SevenZipFile> job);
    void ProcessStart();
    void ProcessEnd();
    bool isProcessing() const { return _isProcessing; }
    // The worker's waiting jobs (a copy taken under their lock), the event that wakes it and its thread.
    std::deque<std::shared_ptr<SevenZipFile>> _waitQueue() const { return m_worker.WaitQueue(); }
    std::condition_variable& _waitSend() const { return m_worker.WaitSend(); }
    const std::thread& _processThread() const { return m_worker.ProcessThread(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Completed {
        std::mutex lock;
        std::deque<std::shared_ptr<SevenZipFile>> queue;
    };
    // Codes one job on the worker and queues it for the main thread; a failed job is reported to its owner.
    static void Code(std::shared_ptr<SevenZipFile>& job, Completed& completed);
    void Queue(std::shared_ptr<SevenZipFile> job);
    Engine::Task Dispatch();

    std::shared_ptr<Completed> _completeQueue = std::make_shared<Completed>();
    Util::BatchWorker<SevenZipFile> m_worker{
        [completed = _completeQueue](std::shared_ptr<SevenZipFile>& job) { Code(job, *completed); },
        AfterBatch};
    static void AfterBatch();
    bool _isProcessing = false;
    Engine::TaskHandle m_dispatch;
};

}  // namespace GameBase::Core
