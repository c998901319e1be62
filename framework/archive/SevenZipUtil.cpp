/*
 * Packs and unpacks LZMA data, directly through Compress and Decompress or in the background
 * through queued jobs. A job goes through Queue to the worker, where Code replaces its data and
 * appends it to _completeQueue; the Dispatch coroutine takes one job per frame from there and runs
 * its completion. That queue has its own lock, but _isProcessing is a plain flag, so the async
 * calls, ProcessStart and ProcessEnd belong on the thread that runs the coroutine. Queueing a job
 * also starts worker and coroutine if they are idle.
 */
#include "framework/archive/SevenZipUtil.h"

#include <lzma.h>

#include <cstring>
#include <stdexcept>

#include "engine/Log.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResUtil.h"

namespace GameBase::Core {

// Each thread has its own copy of this pointer, so a value set on the main thread is not seen by
// code running on the worker.
thread_local SevenZipUtil* SevenZipUtil::instance = nullptr;

namespace {

void PutLittle(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The caller must make sure that offset + bytes lies within the input. The cast to uint8_t keeps a
// byte of 0x80 or more from being sign-extended over the higher bits.
uint64_t GetLittle(std::string_view in, size_t offset, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint64_t>(static_cast<uint8_t>(in[offset + i])) << (8 * i);
    return v;
}

std::string LzmaError(const char* what, lzma_ret rc) {
    return std::string("LZMA ") + what + " failed (code " + std::to_string(static_cast<int>(rc)) + ")";
}

}  // namespace

std::string SevenZipUtil::Compress(std::string_view data) {
    lzma_options_lzma options;
    // The preset call returns true on failure, not on success.
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT))
        throw std::runtime_error("LZMA preset failed");
    // The header still names the full window; the encoder's own window need not be larger than the input,
    // and its match finder grows with it (some 10 times the window, taken at once).
    uint32_t window = LZMA_DICT_SIZE_MIN;
    while (window < data.size() && window < DictionarySize) window <<= 1;
    // For 10000 bytes the window doubles from 4096 to 16384; above 2^21 bytes it stops at 2^22. It
    // must not exceed the size named in the header, or matches could reach further back than a
    // decoder's dictionary.
    options.dict_size = window;
    // lc, lp and pb must agree with PropertiesByte, from which the decoder takes them: (2 * 5 + 0)
    // * 9 + 3 = 93 = 0x5D. Changing one side alone makes the output undecodable.
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.nice_len = 32;
    options.mf = LZMA_MF_BT4;
    options.mode = LZMA_MODE_NORMAL;
    options.ext_flags = 0;  // no end marker: the length in the header ends the stream
    options.ext_size_low = UINT32_MAX;
    options.ext_size_high = UINT32_MAX;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    lzma_stream strm = LZMA_STREAM_INIT;
    lzma_ret rc = lzma_raw_encoder(&strm, filters);
    if (rc != LZMA_OK)
        throw std::runtime_error(LzmaError("encoder set-up", rc));

    std::string out;
    out.push_back(static_cast<char>(PropertiesByte));
    PutLittle(out, DictionarySize, 4);
    PutLittle(out, data.size(), 8);
    // Room for input that hardly shrinks: 1000 bytes get 13 + 1000 + 500 + 64 = 1577. The loop
    // doubles it if that is still too little.
    out.resize(HeaderSize + data.size() + data.size() / 2 + 64);
    strm.next_in = reinterpret_cast<const uint8_t*>(data.data());
    strm.avail_in = data.size();
    size_t written = HeaderSize;
    for (;;) {
        if (written == out.size())
            out.resize(out.size() * 2);
        // Set anew in each round, because a resize may have moved the buffer.
        strm.next_out = reinterpret_cast<uint8_t*>(out.data()) + written;
        strm.avail_out = out.size() - written;
        rc = lzma_code(&strm, LZMA_FINISH);
        written = out.size() - strm.avail_out;
        if (rc == LZMA_STREAM_END)
            break;
        if (rc != LZMA_OK) {
            lzma_end(&strm);
            throw std::runtime_error(LzmaError("encoding", rc));
        }
    }
    lzma_end(&strm);
    out.resize(written);
    return out;
}

std::string SevenZipUtil::Decompress(std::string_view data) {
    if (data.size() < HeaderSize)
        throw std::runtime_error("LZMA data shorter than its header");
    uint32_t props = static_cast<uint8_t>(data[0]);
    // The largest valid byte is (4 * 5 + 4) * 9 + 8 = 224. For 93 the steps below give lc = 93 % 9
    // = 3, then 93 / 9 = 10, lp = 10 % 5 = 0 and pb = 10 / 5 = 2.
    if (props >= 9 * 5 * 5)
        throw std::runtime_error("LZMA properties byte out of range");
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT))
        throw std::runtime_error("LZMA preset failed");
    options.lc = props % 9;
    props /= 9;
    options.lp = props % 5;
    options.pb = props / 5;
    if (options.lc + options.lp > LZMA_LCLP_MAX)
        throw std::runtime_error("LZMA lc + lp above 4");
    options.dict_size = static_cast<uint32_t>(GetLittle(data, 1, 4));
    // The decoder allocates the whole dictionary up front: a header may not make it take gigabytes.
    if (options.dict_size > MaxDictionarySize)
        throw std::runtime_error("LZMA dictionary of " + std::to_string(options.dict_size) +
                                 " bytes is too large");
    if (options.dict_size < LZMA_DICT_SIZE_MIN)
        options.dict_size = LZMA_DICT_SIZE_MIN;
    const uint64_t length = GetLittle(data, 5, 8);
    // Eight 0xFF bytes mark an unknown length. Both size halves below are then UINT32_MAX, which
    // tells the decoder to rely on an end marker.
    const bool knownLength = length != UINT64_MAX;
    if (knownLength && length > MaxUnpackedLength)
        throw std::runtime_error("LZMA unpacked length too large");
    // Nothing refers back further than what was unpacked.
    if (knownLength && length < options.dict_size)
        options.dict_size = std::max<uint32_t>(static_cast<uint32_t>(length), LZMA_DICT_SIZE_MIN);
    // A known length ends the stream; an end marker right at that length is accepted too.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options.ext_size_low = static_cast<uint32_t>(length);
    options.ext_size_high = static_cast<uint32_t>(length >> 32);
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    lzma_stream strm = LZMA_STREAM_INIT;
    lzma_ret rc = lzma_raw_decoder(&strm, filters);
    if (rc != LZMA_OK)
        throw std::runtime_error(LzmaError("decoder set-up", rc));

    // Grown as the stream yields, so that a header announcing a large length costs nothing until it is real.
    const size_t limit = knownLength ? static_cast<size_t>(length) : static_cast<size_t>(MaxUnpackedLength);
    std::string out;
    // With 1000 packed bytes that announce 1000000, this starts at 65536 and doubles up to 524288,
    // then stops at exactly 1000000. An announced length of 0 leaves the buffer empty and the loop
    // ends before decoding.
    out.resize(std::min(limit, std::max<size_t>(data.size() * 4, 65536)));
    strm.next_in = reinterpret_cast<const uint8_t*>(data.data()) + HeaderSize;
    strm.avail_in = data.size() - HeaderSize;
    size_t written = 0;
    for (;;) {
        if (written == out.size()) {
            if (out.size() >= limit) {
                if (knownLength)
                    break;  // all announced bytes are out
                lzma_end(&strm);
                throw std::runtime_error("LZMA unpacked length too large");
            }
            out.resize(std::min(limit, out.size() * 2));
        }
        strm.next_out = reinterpret_cast<uint8_t*>(out.data()) + written;
        strm.avail_out = out.size() - written;
        rc = lzma_code(&strm, LZMA_FINISH);
        written = out.size() - strm.avail_out;
        if (rc == LZMA_STREAM_END)
            break;
        if (rc != LZMA_OK) {
            lzma_end(&strm);
            // The output has room at every call, so a decoder that can make no progress has run
            // out of input.
            if (rc == LZMA_BUF_ERROR)
                throw std::runtime_error("LZMA stream cut short");
            throw std::runtime_error(LzmaError("decoding", rc));
        }
    }
    lzma_end(&strm);
    if (knownLength && written != length)
        throw std::runtime_error("LZMA stream cut short");
    out.resize(written);
    return out;
}

// Only the base part is copied; queue, worker and processing flag start fresh, so a copy shares no
// jobs with its source.
SevenZipUtil::SevenZipUtil(const SevenZipUtil& other) : Component(other) {}

SevenZipUtil::~SevenZipUtil() = default;  // the worker joins its threads

void SevenZipUtil::Awake() {
    Engine::ClaimSingleton(instance, this, "SevenZipUtil must be singleton");
}

void SevenZipUtil::OnDestroy() {
    ProcessEnd();
    Engine::ReleaseSingleton(instance, this);
}

// From here until its completion runs, the job belongs to the worker, which rewrites data without
// a lock. A null job is ignored and gets no callback.
void SevenZipUtil::DecompressAsync(std::shared_ptr<SevenZipFile> job) {
    if (!job)
        return;
    job->isSevenZip = true;
    Queue(std::move(job));
}

void SevenZipUtil::CompressAsync(std::shared_ptr<SevenZipFile> job) {
    if (!job)
        return;
    job->isSevenZip = false;
    Queue(std::move(job));
}

void SevenZipUtil::Queue(std::shared_ptr<SevenZipFile> job) {
    m_worker.Push(std::move(job));
    ProcessStart();
}

void SevenZipUtil::ProcessStart() {
    if (_isProcessing)
        return;
    // Must be set before the coroutine starts, since Dispatch leaves its loop when it finds the
    // flag false.
    _isProcessing = true;
    m_worker.Start();
    m_dispatch = StartCoroutine(Dispatch(), "Dispatch");
}

void SevenZipUtil::ProcessEnd() {
    if (!_isProcessing)
        return;
    _isProcessing = false;
    // Jobs finished here but not yet dispatched stay in _completeQueue; a Dispatch started later
    // hands them out.
    m_worker.Stop();  // it codes what it holds and then leaves
    if (m_dispatch)
        StopCoroutine(m_dispatch);
    m_dispatch = {};
}

// What the batch stored is recorded in one manifest write.
void SevenZipUtil::AfterBatch() {
    ResMgr::ResUtil::SavePendingManifests();
}

void SevenZipUtil::Code(std::shared_ptr<SevenZipFile>& job, Completed& completed) {
    // A failed job is reported to its owner and the worker goes on with the next one.
    try {
        if (job->isSevenZip) {
            // The result is assigned only after the coding has succeeded, so a failed coding
            // leaves data and isSevenZip as they were. If the in-thread action throws instead,
            // both already describe the result although error is set.
            job->data = Decompress(job->data);
            job->isSevenZip = false;
        } else {
            job->data = Compress(job->data);
            job->isSevenZip = true;
        }
        if (job->complateActionInThread) {
            // Moved out first, so that whatever the action captured is released on the worker and
            // not kept until the job dies.
            auto action = std::move(job->complateActionInThread);
            job->complateActionInThread = nullptr;
            action(*job);
        }
    } catch (const std::exception& e) {
        job->error = e.what();
        job->complateActionInThread = nullptr;
        Engine::Log::Error(std::string("MException:") + e.what() + " (" + job->fileName + ")");
    }
    std::lock_guard lock(completed.lock);
    completed.queue.push_back(job);
}

Engine::Task SevenZipUtil::Dispatch() {
    while (_isProcessing) {
        std::shared_ptr<SevenZipFile> job;
        {
            // The lock covers only the removal. The completion runs without it, so it may take
            // long or queue new jobs without holding up the worker in Code.
            std::lock_guard lock(_completeQueue->lock);
            if (!_completeQueue->queue.empty()) {
                job = std::move(_completeQueue->queue.front());
                _completeQueue->queue.pop_front();
            }
        }
        if (job && job->complateAction) {
            auto action = std::move(job->complateAction);
            job->complateAction = nullptr;
            action(*job);
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace GameBase::Core
