#pragma once

#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/res/ManifestInfo.h"
#include "framework/res/ResObj.h"

namespace GameBase::Http {
class HttpRequest;
}

namespace GameBase::ResMgr {

class ResLoader;
class AssetBundle;

// Brings the stored bundles up to the announced resource version: fetches the remote manifest, compares it
// with the local one, divides what must be fetched into the set needed before entering and the set that may
// follow in the game, queues the jobs with the bundle manager and reports progress and completion.
class ResPreload final : public Engine::Component {
    ZEL_COMPONENT(ResPreload)

public:
    static constexpr float ERR_TIMEOUT = 10.0f;
    static constexpr int32_t MaxManifestRequests = 8;
    static constexpr uint32_t ManifestFailedWordId = 10220106;

    static thread_local ResPreload* instance;

    ResPreload() = default;
    ResPreload(const ResPreload& other);

    Engine::Event<ResPreload*, int64_t, int32_t> checkedVersionHandler;
    Engine::Event<ResPreload*, std::string, float, int32_t, int32_t, float, bool> progressHandler;
    Engine::Event<ResPreload*> completeHandler;
    Engine::Event<ResPreload*> ingameUpdateCompleteHandler;

    // Patterns (ECMAScript regular expressions) of sub-paths never fetched. A second call does nothing.
    void CheckVersion(std::vector<std::string> excludeSubpathRegexList);
    void Preload();
    void LoadIngameRes();
    bool IsExclude(const std::string& subpath) const;

    int64_t TotalLength() const { return _totalLength; }
    int32_t totalNum() const { return _totalNum; }
    int32_t currentNum() const { return _currentNum; }
    const ManifestInfo::Map& diffAssetDic() const { return _diffAssetDic; }
    const ManifestInfo::Map& diffIngameAssetDic() const { return _diffIngameAssetDic; }
    int32_t loadRemoteManifestCount() const { return _loadRemoteManifestCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadRemoteManifest();
    Engine::Task ManifestTask();
    void GiveUpManifest(const std::string& url);
    void CheckDifference();
    void OnComplete(std::string subPath, ResLoader* loader, std::shared_ptr<AssetBundle> bundle);
    void OnProgress(std::string subPath, float progress, float loadSpeed, bool isUnzipping);
    void OnError(std::string subPath, GameBase::ResMgr::ResObj job);
    void Attach();
    void DetachFromManager();
    void DestroySelf();

    ManifestInfo::Map _diffAssetDic;
    ManifestInfo::Map _diffIngameAssetDic;
    bool _hasIngameTable = false;
    int32_t _totalNum = 0;
    int32_t _currentNum = 0;
    int64_t _totalLength = 0;
    std::vector<std::regex> _excludeSubpathRegexList;
    bool _hasExcludeList = false;
    bool _checkedVersion = false;
    bool _isPreloading = false;
    int32_t _loadRemoteManifestCount = 0;
    float _currentProgress = -1;
    float _lastProgressTime = 0;
    std::shared_ptr<Http::HttpRequest> m_request;
    bool m_attached = false;
    bool m_destroying = false;
};

}  // namespace GameBase::ResMgr
