#pragma once

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/AssetInfo.h"
#include "framework/res/ManifestInfo.h"
#include "framework/res/ResObj.h"

namespace GameBase::Http {
class HttpRequest;
}

namespace GameBase::ResMgr {

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

enum class EResLoaderState : int32_t { READY = 0, Loading = 1, Complete = 2, Error = 3 };

// Carries out one fetch job of the bundle manager: opens the stored copy when its manifest entry matches the
// remote one, otherwise fetches the bundle, checks its digest, stores it (unpacking an LZMA bundle or a zip
// archive of bundles on a worker) and records it in the local manifest. Retries failed attempts by itself.
class ResLoader final : public Engine::Component {
    ZEL_COMPONENT(ResLoader)

public:
    static constexpr float ERR_TIMEOUT = 10.0f;

    ResLoader() = default;
    ResLoader(const ResLoader& other);

    Engine::Event<ResLoader*> startHandler;
    Engine::Event<ResLoader*, float, float, bool> progressHandler;
    Engine::Event<ResLoader*> completeHandler;
    Engine::Event<ResLoader*> errorHandler;
    Engine::Event<ResLoader*> tryLoadNumChangeHandler;

    // Throws std::logic_error without a job, or when not READY.
    void Load();

    const std::optional<GameBase::ResMgr::ResObj>& ResObj() const { return _resObj; }
    void ResObj(GameBase::ResMgr::ResObj job) { _resObj = std::move(job); }
    const AssetBundlePtr& AssetBundle() const { return _assetBundle; }
    bool FormLocal() const { return _formLocal; }
    int32_t ReLoadNum() const { return _reLoadNum; }
    EResLoaderState State() const { return _state; }
    const std::string& Bytes() const { return _bytes; }
    float CurrentProgress() const { return _currentProgress; }
    void CurrentProgress(float value);
    float averageSpeed() const { return _averageSpeed; }

    // Stops the job at once: its events and job are cleared, nothing more is reported, and the component goes
    // at the end of the frame. Work already handed to a worker still stores its files.
    void Cancel();
    bool cancelled() const { return m_cancelled; }
    // What broke the last attempt when the bundle itself was at fault (it did not decode or unpack); empty
    // for a failed or stalled transfer.
    const std::string& LastFailure() const { return m_lastFailure; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Progress of an archive being unpacked, shared with the unpacking worker.
    struct UnzipState {
        std::atomic<bool> _isStartUnzip{false};
        std::atomic<bool> m_isUnzipFinish{false};
        std::atomic<bool> failed{false};
        std::atomic<int32_t> _unzipFileNum{0};
    };

    bool BeginAttempt();
    Engine::Task Attempts(bool retryFirst);
    void CloseRequest();
    void Finish();
    void OnLzmaStored(const std::string& error);
    void StartUnzip();
    void LookUpRemoteEntry();
    float Elapsed() const;

    std::optional<GameBase::ResMgr::ResObj> _resObj;
    AssetBundlePtr _assetBundle;
    bool _formLocal = false;
    int32_t _reLoadNum = 1;
    EResLoaderState _state = EResLoaderState::READY;
    std::string _bytes;
    float _currentProgress = -1;
    float _startLoadTime = NAN;
    float _averageSpeed = NAN;
    float _lastProgressTime = -1;
    std::shared_ptr<AssetInfo> _remoteAssetInfo;
    int32_t _totalZippedFileNum = 0;
    int32_t _formerUnzipFileNum = 0;
    std::shared_ptr<UnzipState> m_unzip;
    std::shared_ptr<Http::HttpRequest> m_request;
    bool m_cancelled = false;
    std::string m_lastFailure;
};

}  // namespace GameBase::ResMgr
