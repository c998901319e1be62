/*
 * Brings one resource bundle onto the device and reports through handlers. Load starts the
 * Attempts coroutine, which takes the stored copy when its entry and digest match, and otherwise
 * downloads the bundle, checks its MD5 digest and hands the bytes on for LZMA or zip unpacking.
 * Attempts then ends: an LZMA job answers through OnLzmaStored, a zip job through flags in a
 * shared UnzipState that Update polls. Either can start Attempts again for a retry. A handler may
 * cancel the job, which drops _resObj, so m_cancelled is tested after handler calls and waits
 * before work goes on.
 */
#include "framework/res/ResLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/archive/CSharpZipAsyn.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/http/HttpRequest.h"
#include "framework/log/LogFile.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResUtil.h"

namespace GameBase::ResMgr {

using Core::SevenZipFile;
using Core::SevenZipUtil;
using Util::LogFile;

namespace {

float Now() {
    return static_cast<float>(Engine::Time::realtimeSinceStartup());
}

// Binary mode keeps the bytes as stored, which the digest check needs. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// Copies the base and the job description only; the request, handlers and unpacking state of the
// other loader are not shared.
ResLoader::ResLoader(const ResLoader& other) : Component(other), _resObj(other._resObj) {}

// Cancel calls this directly, before the component is removed, so running it a second time must
// leave the same empty state.
void ResLoader::OnDestroy() {
    _resObj.reset();
    startHandler.Clear();
    progressHandler.Clear();
    completeHandler.Clear();
    errorHandler.Clear();
    tryLoadNumChangeHandler.Clear();
    CloseRequest();
}

// The flag goes up first, so a nested call returns at once. Afterwards _resObj is null: a
// coroutine that led here must return without touching it.
void ResLoader::Cancel() {
    if (m_cancelled)
        return;
    m_cancelled = true;
    StopAllCoroutines();
    OnDestroy();
    Engine::Runtime::Current().QueueDestroyComponent(this);
}

void ResLoader::Finish() {
    // The component goes at the end of the frame; from now on it reports nothing.
    Cancel();
}

void ResLoader::CloseRequest() {
    if (m_request)
        m_request->Close();
    m_request.reset();
}

// Throws std::logic_error without a _resObj or in any state but READY. The first attempt is
// counted here, which is why Attempts starts with retryFirst false.
void ResLoader::Load() {
    if (!_resObj)
        throw std::logic_error("ResLoader:: you must set ResObj before Load");
    if (_state != EResLoaderState::READY)
        throw std::logic_error("ResLoader:: is loading you can not reload it");
    if (!BeginAttempt())
        return;
    StartCoroutine(Attempts(false), "Attempts");
}

// Counts the attempt and resets its measurements. Starting from -1 makes a first progress of 0
// count as a change, so it is reported and starts the stall clock. False means the job was
// cancelled and the caller must stop.
bool ResLoader::BeginAttempt() {
    _state = EResLoaderState::Loading;
    ++_reLoadNum;
    tryLoadNumChangeHandler(this);
    // The manager may have given up on every job inside that call.
    if (m_cancelled)
        return false;
    m_lastFailure.clear();
    _currentProgress = -1;
    _lastProgressTime = -1;
    _startLoadTime = Now();
    return true;
}

// Fills _remoteAssetInfo only while it is null, so it costs one manifest look-up once the entry
// has been found.
void ResLoader::LookUpRemoteEntry() {
    if (_remoteAssetInfo || !_resObj || !ResMgr::instance || !ResMgr::instance->remoteManifest)
        return;
    _remoteAssetInfo = ResMgr::instance->remoteManifest->Find(_resObj->SubPath());
}

// Reports a value only when it changes. Outside unpacking, a value that stands still for longer
// than ERR_TIMEOUT sets the Error state, which the polling loops in Attempts test; the limit is on
// time without progress, not on total time. Unpacking has no such limit.
void ResLoader::CurrentProgress(float value) {
    LookUpRemoteEntry();
    bool unzipping = m_unzip && m_unzip->_isStartUnzip.load();
    if (!unzipping) {
        if (value != _currentProgress) {
            _currentProgress = value;
            _lastProgressTime = Now();
            progressHandler(this, value, _averageSpeed, false);
        } else if (Now() - _lastProgressTime > ERR_TIMEOUT) {
            _state = EResLoaderState::Error;
        }
    } else if (value != _currentProgress) {
        _currentProgress = value;
        progressHandler(this, value, _averageSpeed, true);
    }
}

float ResLoader::Elapsed() const {
    float elapsed = Now() - _startLoadTime;
    // Keeps the speed division away from zero: a job that ends on the same clock reading counts as
    // 0.001 seconds.
    return std::fabs(elapsed) < 1e-6f ? 0.001f : elapsed;
}

// Each pass of the loop is one attempt. A failure sets retry and continues, so the limit, the
// pause and the new count are handled in one place at the top. Callers whose failure came after
// the coroutine ended pass retryFirst true to enter there.
Engine::Task ResLoader::Attempts(bool retryFirst) {
    bool retry = retryFirst;
    for (;;) {
        if (retry) {
            retry = false;
            CloseRequest();
            // A limit of 0 means no limit. With a limit of 3, a failure while _reLoadNum is 3 is
            // tried again, and one while it is 4 ends the job.
            if (_resObj->MaxTryLoadNum() != 0 && _resObj->MaxTryLoadNum() < _reLoadNum) {
                errorHandler(this);
                Finish();
                co_return;
            }
            MDebug::LogError(_resObj->ToString() + "加载失败…第" + std::to_string(_reLoadNum) + "次尝试加载");
            co_await Engine::WaitSeconds(1.0);
            if (m_cancelled)
                co_return;
            _state = EResLoaderState::READY;
            if (!BeginAttempt())
                co_return;
        }

        startHandler(this);
        if (m_cancelled)
            co_return;
        const std::string subPath = _resObj->SubPath();
        // Refused without a retry, since the same path would fail each time.
        if (!ResUtil::IsSafeSubPath(subPath)) {
            MDebug::LogWarning("ResLoader refused, the path would leave the data folder: " + subPath);
            _state = EResLoaderState::Error;
            errorHandler(this);
            Finish();
            co_return;
        }
        // The manifests are held by shared pointer for the whole attempt, so it keeps working on
        // the same two tables even if the manager replaces its own.
        ResMgr* mgr = ResMgr::instance;
        std::shared_ptr<ManifestInfo> local = mgr ? mgr->localManifest : nullptr;
        std::shared_ptr<ManifestInfo> remote = mgr ? mgr->remoteManifest : nullptr;
        AssetInfo::EZipFlag zipFlag = AssetInfo::EZipFlag::EFileZipNone;

        // The stored copy, when its entry matches the remote one.
        std::shared_ptr<AssetInfo> localEntry = local ? local->Find(subPath) : nullptr;
        std::shared_ptr<AssetInfo> remoteEntry = remote ? remote->Find(subPath) : nullptr;
        if (remoteEntry)
            _remoteAssetInfo = remoteEntry;
        std::string localPath;
        bool openedLocal = false;
        // Entries are equal when sub-path, creation date and digest agree; a newer date on the
        // server is enough to skip the stored copy and download.
        if (localEntry && remoteEntry && *localEntry == *remoteEntry &&
            ResUtil::ExistsInLocal(subPath + ResUtil::ASSET_BUNDLE_SUFFIX, localPath)) {
            _bytes = ReadFile(localPath);
            if (ResUtil::StoredCopyMatches(localPath, _bytes)) {
                _formLocal = true;
                AssetBundleCreateRequest opening(_bytes, subPath);
                // The request does not open in the frame it was made, so this waits at least one
                // frame. CurrentProgress can end the loop by setting Error.
                while (!opening.isDone() && _state != EResLoaderState::Error) {
                    CurrentProgress(opening.progress());
                    if (m_cancelled)
                        co_return;
                    co_await Engine::NextFrame();
                    if (m_cancelled)
                        co_return;
                }
                if (_state == EResLoaderState::Error) {
                    retry = true;
                    continue;
                }
                _assetBundle = opening.assetBundle();
                openedLocal = _assetBundle != nullptr;
            }
            if (!openedLocal) {
                // A damaged copy (truncated, overwritten, changed since it was stored) is repaired from the
                // server instead of being trusted.
                MDebug::LogWarning("ResLoader " + subPath +
                                   (_formLocal
                                        ? ": the stored copy does not open; fetching it again"
                                        : ": the stored copy differs from its recorded digest; fetching "
                                          "it again"));
                // Falls through to the download within the same attempt, so a bad stored copy does
                // not use up a try.
                _formLocal = false;
                _bytes.clear();
            }
        }
        if (openedLocal) {
            _state = EResLoaderState::Complete;
            CurrentProgress(1.0f);
            if (m_cancelled)
                co_return;
            // Length per second: a length of 3000000 over 2 seconds gives 1500000. Without a
            // remote entry the speed is 0.
            _averageSpeed = static_cast<float>(_remoteAssetInfo ? _remoteAssetInfo->Length() : 0) / Elapsed();
            completeHandler(this);
            Finish();
            co_return;
        }

        // Fetch it.
        std::string url =
            ResUtil::GetRemotePath(subPath + ResUtil::dynamicSuffix + ResUtil::ASSET_BUNDLE_SUFFIX);
        m_request = Http::HttpRequest::Get(url);
        while (!m_request->isDone() && _state != EResLoaderState::Error) {
            CurrentProgress(m_request->progress());
            if (m_cancelled)
                co_return;
            co_await Engine::NextFrame();
            if (m_cancelled)
                co_return;
        }
        // Two ways to fail: a stall has set the Error state, or the request ended with its own
        // error. Only the second has a message to log.
        if (_state == EResLoaderState::Error || !m_request->error().empty()) {
            if (_state != EResLoaderState::Error)
                MDebug::LogWarning("ResLoader " + subPath + ": " + m_request->error());
            retry = true;
            continue;
        }
        _bytes = m_request->bytes();
        // The digest covers the body as delivered, before unpacking, so nothing that fails it
        // reaches the unpackers or the disk.
        std::string digest = ResUtil::EncryptMD5(_bytes);
        if (digest != _resObj->Md5Hash()) {
            MDebug::LogWarning("MD5验证失败" + subPath);
            MDebug::LogWarning("_resObj.Md5Hash:" + _resObj->Md5Hash());
            MDebug::LogWarning("_bytes:" + digest);
            CloseRequest();
            _state = EResLoaderState::Error;
            // A wrong body is a failed attempt: the job's attempt limit applies to it too.
            if (_resObj->MaxTryLoadNum() != 0 && _resObj->MaxTryLoadNum() < _reLoadNum) {
                errorHandler(this);
                Finish();
                co_return;
            }
            // This path leaves retry false and starts the next attempt itself, so it waits one
            // frame instead of the one-second pause.
            co_await Engine::NextFrame();
            if (m_cancelled)
                co_return;
            _state = EResLoaderState::READY;
            if (!BeginAttempt())
                co_return;
            continue;
        }
        LogFile::Log("MD5验证成功:" + subPath);
        _state = EResLoaderState::Complete;
        CloseRequest();
        _averageSpeed = static_cast<float>(_remoteAssetInfo ? _remoteAssetInfo->Length() : 0) / Elapsed();
        CurrentProgress(1.0f);
        if (m_cancelled)
            co_return;
        // Without a remote entry the flag stays EFileZipNone and the body is treated as an
        // LZMA-packed bundle.
        if (_remoteAssetInfo)
            zipFlag = static_cast<AssetInfo::EZipFlag>(_remoteAssetInfo->ZippedFlag());

        if (zipFlag == AssetInfo::EZipFlag::EFileZipNone) {
            auto* lzma = SevenZipUtil::instance;
            if (!lzma) {
                MDebug::LogError("ResLoader " + subPath + ": no SevenZipUtil to unpack it");
                retry = true;
                continue;
            }
            // The worker stores the file first and records it in the local manifest after, so that a saved
            // manifest never names a file that is not there yet.
            std::string target = ResUtil::GetLocalPath(subPath + ResUtil::ASSET_BUNDLE_SUFFIX);
            std::string manifestPath = ResUtil::GetLocalManifestPath();
            std::shared_ptr<AssetInfo> entry = _remoteAssetInfo;
            auto job = std::make_shared<SevenZipFile>(
                std::move(_bytes), _remoteAssetInfo ? _remoteAssetInfo->SubPath() : subPath,
                [self = Engine::Ref<ResLoader>(this)](SevenZipFile& done) {
                    // The job can outlast the loader; its result is dropped when the loader is
                    // gone or cancelled.
                    if (ResLoader* loader = self.get(); loader && !loader->m_cancelled)
                        loader->OnLzmaStored(done.error);
                },
                [target, manifestPath, entry, subPath](SevenZipFile& done) {
                    ResUtil::WriteStoredBundle(target, done.data);
                    if (done.manifestInfo) {
                        if (entry)
                            done.manifestInfo->Set(subPath, entry);
                        ResUtil::SaveManifestLater(manifestPath, done.manifestInfo);
                    }
                });
            // A moved-from string has an unspecified value; clearing makes it empty for certain.
            _bytes.clear();
            // Set before the job is queued, since the storing callback reads it to record the
            // entry.
            job->manifestInfo = local;
            lzma->DecompressAsync(job);
        } else if (zipFlag == AssetInfo::EZipFlag::EZipFile) {
            StartUnzip();
        }
        // The coroutine ends while unpacking may still be running; completion is reported later by
        // OnLzmaStored or Update.
        co_return;
    }
}

// An empty error means the bundle is stored and the job completes. Otherwise a new coroutine
// enters the retry rule, because the one that downloaded the body has already returned.
void ResLoader::OnLzmaStored(const std::string& error) {
    if (error.empty()) {
        completeHandler(this);
        Finish();
        return;
    }
    m_lastFailure = "LZMA: " + error;
    _state = EResLoaderState::Error;
    StartCoroutine(Attempts(true), "Attempts");
}

namespace {

// An archive is unpacked into a folder of its own beside its target and moved into place only once every
// file of it is there: an archive that breaks half-way leaves nothing behind.
std::string UnpackFolder(const std::string& outputFolder, const std::string& subPath) {
    // A sub-path "ui/pack" gives the name "pack" and the folder ".unpack-pack.part". With no
    // slash, npos + 1 wraps to 0 and the whole sub-path is the name.
    std::string name = subPath.substr(subPath.find_last_of('/') + 1);
    return outputFolder + "/.unpack-" + name + ".part";
}

// Joining a std::filesystem path with an absolute one discards the left side, so "/a/b" must
// become "a/b" before it is put under a folder. A name of slashes alone gives an empty string.
std::string WithoutLeadingSlashes(const std::string& name) {
    size_t start = name.find_first_not_of('/');
    return start == std::string::npos ? std::string() : name.substr(start);
}

}  // namespace

// Queues the downloaded archive for unpacking. The callbacks capture shared or copied values and
// never the loader, so the job can finish its work even if the loader is cancelled meanwhile.
void ResLoader::StartUnzip() {
    const std::string subPath = _resObj->SubPath();
    ResMgr* mgr = ResMgr::instance;
    std::shared_ptr<ManifestInfo> local = mgr ? mgr->localManifest : nullptr;
    std::shared_ptr<ManifestInfo> remote = mgr ? mgr->remoteManifest : nullptr;
    // A fresh state for each archive, so flags raised by an earlier job cannot be taken for this
    // one's.
    auto state = std::make_shared<UnzipState>();
    m_unzip = state;
    _formerUnzipFileNum = 0;
    const int32_t total = _remoteAssetInfo ? _remoteAssetInfo->ZippedFileNum() : 0;
    const std::string folder = ResUtil::GetDirectoryByPath(subPath);
    const std::string manifestPath = ResUtil::GetLocalManifestPath();
    const std::string outputFolder = ResUtil::GetDirectoryByPath(ResUtil::GetLocalPath(subPath));
    const std::string unpackFolder = UnpackFolder(outputFolder, subPath);
    {
        std::error_code ec;
        std::filesystem::remove_all(unpackFolder, ec);  // left by a process that ended mid-way
    }
    // The files unpacked so far and their manifest entries (null for a file no key names); worker only.
    struct Unpacked {
        std::string name;
        std::string key;
        std::shared_ptr<AssetInfo> entry;
    };
    auto unpacked = std::make_shared<std::vector<Unpacked>>();
    auto job = std::make_shared<Util::AsyncUnzipFile>(
        std::move(_bytes), unpackFolder,
        [state, subPath](int32_t) {
            // From here CurrentProgress reports as unpacking, and Update starts to pass on the
            // file count.
            state->_isStartUnzip.store(true);
            LogFile::Log("UnzipStart, subPath=" + subPath);
        },
        [state, local, subPath, manifestPath, archiveEntry = _remoteAssetInfo, unpacked, unpackFolder,
         outputFolder] {
            namespace fs = std::filesystem;
            std::error_code ec;
            for (const Unpacked& file : *unpacked) {
                const fs::path from = fs::path(unpackFolder) / file.name;
                const fs::path to = fs::path(outputFolder) / file.name;
                fs::create_directories(to.parent_path(), ec);
                // A successful rename clears ec, so an error from create_directories matters only
                // if the move then fails as well.
                fs::rename(from, to, ec);
                if (ec) {
                    // The message is read before remove_all reuses ec. Returning here leaves the
                    // manifest without this archive's entries.
                    MDebug::LogWarning("ResLoader " + subPath + ": cannot move " + file.name +
                                       " into place: " + ec.message());
                    fs::remove_all(unpackFolder, ec);
                    state->failed.store(true);
                    return;
                }
                // Only files with a bundle suffix get a recorded digest, the one that
                // StoredCopyMatches later checks for a stored bundle.
                if (!file.key.empty())
                    ResUtil::RecordStoredDigest(to.string());
            }
            fs::remove_all(unpackFolder, ec);
            // The bundles are recorded once they are all in place, and the archive with them.
            size_t size = 0;
            if (local) {
                // One lock covers the whole batch, so other threads see all of its entries or
                // none. Set would lock the same mutex again and deadlock, hence the direct map
                // access; the later Set for the archive runs after this lock is released.
                std::lock_guard lock(local->mutex);
                for (const Unpacked& file : *unpacked)
                    if (file.entry) {
                        local->assetDicLocked()[file.key] = file.entry;
                        LogFile::Log("OnFinishUnzipSingleFile, save to localManifest, subPath=" + subPath +
                                     ", fileName=" + file.name +
                                     ", sizeNow=" + std::to_string(local->assetDicLocked().size()));
                    }
                size = local->assetDicLocked().size();
            }
            if (local && archiveEntry)
                local->Set(subPath, archiveEntry);
            if (local)
                ResUtil::SaveManifestLater(manifestPath, local);
            // Raised last: once Update sees it, completeHandler runs and may rely on the files and
            // manifest entries being in place.
            state->m_isUnzipFinish.store(true);
            LogFile::Log("UnzipComplete, subPath=" + subPath + ", manifestSize=" + std::to_string(size));
        },
        std::nullopt,
        [state, remote, subPath, folder, unpacked](const std::string& fileName) {
            const std::string name = WithoutLeadingSlashes(fileName);
            size_t cut = fileName.find(ResUtil::ASSET_BUNDLE_SUFFIX);
            if (cut == std::string::npos) {
                // Not a bundle file: stored, but no manifest key can name it.
                LogFile::Log("OnFinishUnzipSingleFile, not a bundle, subPath=" + subPath +
                             ", fileName=" + fileName);
                unpacked->push_back({name, std::string(), nullptr});
                return;
            }
            // The key is built from the raw entry name, cut at the suffix, while the file on disk
            // goes by the name without leading slashes.
            std::string key = folder + fileName.substr(0, cut);
            LogFile::Log("OnFinishUnzipSingleFile, subPath=" + subPath + ", fileName=" + fileName +
                         ", combineFileName=" + key);
            std::shared_ptr<AssetInfo> entry = remote ? remote->Find(key) : nullptr;
            // A bundle the remote manifest does not know is still moved into place, but it gets no
            // manifest entry and is not counted as progress.
            unpacked->push_back({name, key, entry});
            if (entry)
                state->_unzipFileNum.fetch_add(1);
        },
        nullptr,
        [state, unpackFolder] {
            // Removes the partial folder before raising the flag, because Update may answer the
            // flag with a new attempt that uses the same folder name.
            std::error_code ec;
            std::filesystem::remove_all(unpackFolder, ec);
            state->failed.store(true);
        });
    _totalZippedFileNum = total;
    _bytes.clear();
    Util::CSharpZipAsyn::instance().UnzipFileAsync(job);
}

// Turns the job's atomic flags into handler calls and retries from the frame update, so the
// unpacking callbacks never call the loader's handlers themselves.
void ResLoader::Update() {
    if (m_cancelled || !m_unzip)
        return;
    if (m_unzip->failed.load()) {
        // A broken archive is a failed attempt: fetch it again by the retry rule.
        MDebug::LogWarning("ResLoader " + (_resObj ? _resObj->SubPath() : std::string()) +
                           ": archive did not unpack");
        m_lastFailure = "zip: the archive does not unpack";
        // Dropped before the retry, so the failure is handled once and CurrentProgress treats the
        // next download as a download again.
        m_unzip.reset();
        _state = EResLoaderState::Error;
        StartCoroutine(Attempts(true), "Attempts");
        return;
    }
    int32_t done = m_unzip->_unzipFileNum.load();
    if (m_unzip->_isStartUnzip.load() && done > _formerUnzipFileNum) {
        _formerUnzipFileNum = done;
        // With 8 files expected and 2 done, the progress is 0.25. A total of 0 gives no progress
        // reports, which also avoids dividing by zero.
        if (_totalZippedFileNum != 0)
            CurrentProgress(static_cast<float>(done) / static_cast<float>(_totalZippedFileNum));
        if (m_cancelled)
            return;
    }
    if (m_unzip->m_isUnzipFinish.load()) {
        LogFile::Log("ResLoder.Update, toFinish, subPath=" + (_resObj ? _resObj->SubPath() : std::string()) +
                     ", totalNum=" + std::to_string(_totalZippedFileNum) +
                     ", unzippedNum=" + std::to_string(done));
        // Reset before the handler runs, so a later Update cannot report completion twice.
        m_unzip.reset();
        completeHandler(this);
        Finish();
    }
}

}  // namespace GameBase::ResMgr
