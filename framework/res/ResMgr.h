#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Resources.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/ManifestInfo.h"
#include "framework/res/ResDic.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResObj.h"

namespace GameBase::ResMgr {

// The single owner of resource bundles at run time: loads assets by path through the local manifest (opening
// bundles from the device into a small cache, built-in resources for the rest), and runs the update flow's
// fetch jobs, at most three at once. While it lives it is also a provider of the engine's resources, so that
// every Resources::Find, LoadText and Instantiate sees the bundles first.
class ResMgr final : public Engine::Component {
    ZEL_COMPONENT(ResMgr)

public:
    using Asset = Engine::ResourceProvider::Asset;
    using Bundle = std::shared_ptr<GameBase::ResMgr::AssetBundle>;

    static constexpr uint8_t NUM_LOADING_MAX = 3;
    static constexpr int32_t ReLoadNumLimit = 19;
    static constexpr uint32_t ResFailedWordId = 10040050;
    // A bundle that arrives but does not decode or unpack: {0} the bundle, {1} what failed.
    static constexpr uint32_t ResDamagedWordId = 10040066;
    // The same, once restarting has not helped MaxDamagedRestarts times in this process.
    static constexpr uint32_t ResStillDamagedWordId = 10040067;
    static constexpr int32_t MaxDamagedRestarts = 3;
    static constexpr const char* DefaultBasePath = "http://127.0.0.1/zel/";

    static thread_local ResMgr* instance;

    ResMgr() = default;
    ResMgr(const ResMgr& other);

    // A job finished: the finished loader, or (loader null) the bundle that was already cached.
    Engine::Event<std::string, ResLoader*, Bundle> CompleteAction;
    Engine::Event<std::string, float, float, bool> ProgressAction;
    Engine::Event<std::string, GameBase::ResMgr::ResObj> ErrorAction;

    std::shared_ptr<ManifestInfo> remoteManifest;
    std::shared_ptr<ManifestInfo> localManifest;
    std::string basePath = DefaultBasePath;
    // Build flags that choose the resource kind; set before the component wakes, never changed by code.
    bool splitRes = false;
    bool ingameDownloadRes = false;

    // Asset loading. Paths the local manifest maps to a bundle come from it (null when it cannot be opened);
    // the others are built-in resources.
    std::optional<Asset> Load(std::string_view path);
    // Typed: the asset must have this extension (".xml", ".csv" ...). A bundle asset of another kind throws
    // std::runtime_error; a built-in one of another kind is not found. An upper-case path also finds a bundle
    // that the manifest lists in lower case.
    std::optional<Asset> Load(std::string_view path, std::string_view extension);
    // The same for a kind of several extensions: `ofKind` says whether an extension is one, `kind` names it.
    std::optional<Asset> Load(std::string_view path, const std::function<bool(std::string_view)>& ofKind,
                              std::string_view kind);
    // The bundle the local manifest names for a path, or for its lower-case form (the typed load's rule);
    // none before the manifest is loaded.
    std::optional<std::string> BundleOf(std::string_view path) const;
    // The bundle the local manifest names for the path as given (the untyped load's rule, and the engine's
    // resources').
    std::optional<std::string> ExactBundleOf(std::string_view path) const;

    std::optional<Asset> GetRes(const std::string& subPath, std::string_view resName);
    Bundle GetRes(const std::string& subPath);
    Bundle GetResFromMemory(const std::string& subPath) const;
    std::optional<Asset> GetResFromMemory(const std::string& subPath, std::string_view resName) const;
    Bundle GetResFromDisk(const std::string& subPath);
    std::optional<Asset> GetResFromDisk(const std::string& subPath, std::string_view resName);

    void PushRes(const GameBase::ResMgr::ResObj& resObj);
    bool RemoveRes(const std::string& subPath);
    void RemoveAllRes(bool unloadAllLoadedObjects, bool clearListAfterAllDownloaded);
    void LoadLocalManifest();
    void ResumeDownloading();

    static std::string GetProbableDependenceABName(std::string_view abName);
    void AddDependenceRela(const std::string& abDependenced, const std::string& abName);
    bool IsDependenceAbNeed(const std::string& dependencedAbPath) const;
    void UnloadResRela(const std::string& abUnloadedPath, const Bundle& abUnloaded);
    void RemoveResRela(const std::string& abUnloadedPath, const Bundle& abUnloaded);
    static int CompareResLoaderPrior(const ResLoader* a, const ResLoader* b);

    // For diagnostics and tests.
    const ResDic<std::string, Bundle>& resDic() const { return *_resDic; }
    std::vector<ResLoader*> waitingList() const;
    std::vector<ResLoader*> loadingList() const;
    const std::vector<std::string>& noCommonDependenceList() const { return _noCommonDependenceList; }
    Engine::SceneObject* loaderRoot() const { return _loaderRoot.get(); }
    int32_t releaseUnusedAssetsCount() const { return m_releaseUnusedAssets; }
    // Cache capacity for a device memory size in MB.
    static int32_t CacheSizeForMemory(int32_t megabytes);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class Provider;

    void AddToCache(const std::string& subPath, Bundle bundle);
    void TryLoadRes();
    void OnLoaderStart(ResLoader* loader);
    void OnLoaderProgress(ResLoader* loader, float progress, float loadSpeed, bool isUnzipping);
    void OnLoaderComplete(ResLoader* loader);
    void OnLoaderError(ResLoader* loader);
    void OnLoaderTryLoadNum(ResLoader* loader);
    void Detach(ResLoader* loader);
    void JobEnded(const std::string& subPath);
    std::optional<Asset> BuiltIn(std::string_view path) const;
    bool Waiting(const std::string& subPath) const;
    bool Loading(const std::string& subPath) const;
    void Prune();

    Engine::Ref<Engine::SceneObject> _loaderRoot;
    std::vector<Engine::Ref<ResLoader>> _waitingList;
    std::vector<Engine::Ref<ResLoader>> _loadingList;
    std::unique_ptr<ResDic<std::string, Bundle>> _resDic;
    std::vector<std::string> _noCommonDependenceList;
    std::unordered_map<std::string, std::vector<std::string>> depedenceAbRelaList;
    // Sub-paths whose waiting job put the mask on screen; the mask goes when the last of them is done.
    std::set<std::string> m_maskWaiting;
    std::shared_ptr<Provider> m_provider;
    int32_t m_releaseUnusedAssets = 0;
};

}  // namespace GameBase::ResMgr
