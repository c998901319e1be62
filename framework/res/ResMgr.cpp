/*
 * Answers asset requests out of asset bundles and runs the queue of jobs that fetch them. A path
 * is looked up in the local manifest; a path listed there is served from its bundle, first from
 * the memory cache, then from the stored file, and a path not listed goes to the engine's built-in
 * resources. A stored bundle that does not open is queued for fetching if the remote manifest
 * knows it. Jobs move from the waiting list to the loading list, and the handlers of their end
 * events start the next one. Awake has to run before any load or push, because it creates the
 * cache and the object that carries the loaders.
 */
#include "framework/res/ResMgr.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/device/Device.h"
#include "framework/FrameworkHooks.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResPreload.h"
#include "framework/res/ResUtil.h"

namespace GameBase::ResMgr {

// Each thread has its own pointer, so code on a worker thread does not see the manager claimed on
// the main thread.
thread_local ResMgr* ResMgr::instance = nullptr;

namespace {

// Set while the manager asks the engine for a built-in resource, so that its own provider stays out of it.
thread_local bool t_builtInOnly = false;

// Matches the name anywhere in the sub-path, not just as its last part.
bool IsCommonDependence(std::string_view subPath) {
    return subPath.find(ResUtil::ASSET_BUNDLE_COMMON_DEPENDENCIES_AB_NAME) != std::string_view::npos;
}

// A stored copy that differs from its recorded digest is treated as one that does not open.
std::shared_ptr<AssetBundle> OpenStored(const std::string& path, const std::string& name) {
    // A file that cannot be opened raises no exception here: it reads as an empty string and goes
    // on to the digest check like any other content.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!ResUtil::StoredCopyMatches(path, bytes)) {
        MDebug::LogWarning("ResMgr: the stored copy of " + name + " differs from its recorded digest");
        return nullptr;
    }
    return AssetBundle::LoadFromMemory(bytes, name);
}

}  // namespace

// Links the manager into the engine's resource lookup, so that plain engine loads also reach the
// bundles. Awake registers it and OnDestroy takes it out.
class ResMgr::Provider final : public Engine::ResourceProvider {
public:
    explicit Provider(ResMgr* owner) : m_owner(owner) {}
    // Once the manifest names a bundle for a path, that bundle alone answers: a missing, broken or
    // still-waiting bundle gives nothing rather than the older built-in copy. The path is matched as given,
    // as the untyped load does.
    std::optional<Asset> Find(std::string_view path) const override {
        ResMgr* mgr = m_owner.get();
        // During BuiltIn the provider has to stay silent, otherwise the engine's search would lead
        // straight back into the manager.
        if (t_builtInOnly || !mgr)
            return std::nullopt;
        std::optional<std::string> subPath = mgr->ExactBundleOf(path);
        if (!subPath)
            return std::nullopt;
        return mgr->GetRes(*subPath, path);
    }
    // True as soon as the manifest names a bundle, even if Find gives nothing for the path, so a
    // claimed but unavailable asset can be told from an unknown one.
    bool Owns(std::string_view path) const override {
        ResMgr* mgr = m_owner.get();
        return !t_builtInOnly && mgr && mgr->ExactBundleOf(path).has_value();
    }

private:
    Engine::Ref<ResMgr> m_owner;
};

// Takes over only the settings. The cache, job lists, manifests and provider are not shared with
// the source; Awake sets up the copy's own cache and provider.
ResMgr::ResMgr(const ResMgr& other)
    : Component(other),
      basePath(other.basePath),
      splitRes(other.splitRes),
      ingameDownloadRes(other.ingameDownloadRes) {}

// The upper bounds are inclusive: 1000 MB gives 15, 1001 gives 25, 2000 gives 30 and 2001 gives
// 40.
int32_t ResMgr::CacheSizeForMemory(int32_t megabytes) {
    if (megabytes <= 1000)
        return 15;
    if (megabytes <= 1500)
        return 25;
    if (megabytes <= 2000)
        return 30;
    return 40;
}

void ResMgr::Awake() {
    Engine::ClaimSingleton(instance, this, "ResMgr must be singleton");
    _loaderRoot = Engine::SceneObject::Create("_loaderRoot", gameObject());
    _resDic = std::make_unique<ResDic<std::string, Bundle>>(
        CacheSizeForMemory(Engine::Device::Get().systemMemorySize()));
    // The pointer is kept because OnDestroy needs the same object to unregister it.
    m_provider = std::make_shared<Provider>(this);
    Engine::Resources::Get().AddProvider(m_provider);
    // The language-aware typed loads of text assets come here, for the typed load's lower-case retry.
    GameBase::Language::Language::loadTextAsset = [](std::string_view path) -> std::optional<Asset> {
        // Reads the instance at call time instead of capturing this, so the hook holds no pointer
        // to a manager that may be gone.
        ResMgr* mgr = instance;
        if (!mgr)
            return std::nullopt;
        return mgr->Load(path, GameBase::Language::Language::IsTextAsset, "text");
    };
}

void ResMgr::OnDestroy() {
    // Goes first, while the job lists and cache are still whole: it unloads the bundles with their
    // loaded objects and cancels the running loaders.
    RemoveAllRes(true, true);
    if (m_provider)
        Engine::Resources::Get().RemoveProvider(m_provider.get());
    m_provider.reset();
    // Has to be tested before the singleton is released. A second manager that never became the
    // instance must not clear the hook of the one in use.
    if (instance == this)
        GameBase::Language::Language::loadTextAsset = nullptr;
    Engine::ReleaseSingleton(instance, this);
}

// ---- asset loading ----

std::optional<ResMgr::Asset> ResMgr::BuiltIn(std::string_view path) const {
    t_builtInOnly = true;
    std::optional<Asset> asset;
    try {
        asset = Engine::Resources::Get().Find(path);
    } catch (...) {
        // The flag has to be cleared on a throw as well. Left set, it would keep the provider
        // silent for every later engine load on this thread.
        t_builtInOnly = false;
        throw;
    }
    t_builtInOnly = false;
    return asset;
}

// The untyped load matches the path exactly as given, without the lower-case retry of the typed
// loads.
std::optional<ResMgr::Asset> ResMgr::Load(std::string_view path) {
    if (std::optional<std::string> subPath = ExactBundleOf(path))
        return GetRes(*subPath, path);
    return BuiltIn(path);
}

// Without a local manifest no path belongs to a bundle, so every load falls through to the
// built-in resources.
std::optional<std::string> ResMgr::ExactBundleOf(std::string_view path) const {
    if (!localManifest)
        return std::nullopt;
    return localManifest->GetAssetBundlePathByRealPath(path);
}

std::optional<std::string> ResMgr::BundleOf(std::string_view path) const {
    if (!localManifest)
        return std::nullopt;
    if (std::optional<std::string> subPath = localManifest->GetAssetBundlePathByRealPath(path))
        return subPath;
    // Manifests list their paths in lower case; code may ask with capitals.
    std::string lower(path);
    // The cast to unsigned char is required: tolower is undefined for negative values, which bytes
    // outside ASCII can have as plain char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Nothing changed, so a second lookup would only repeat the first. For "UI/Icon" the second
    // lookup asks for "ui/icon"; for "ui/icon" it is skipped.
    if (lower == path)
        return std::nullopt;
    return localManifest->GetAssetBundlePathByRealPath(lower);
}

std::optional<ResMgr::Asset> ResMgr::Load(std::string_view path, std::string_view extension) {
    // The lambda holds a view of the caller's text, which is fine because it is used only during
    // this call.
    return Load(
        path, [extension](std::string_view found) { return found == extension; }, extension);
}

// A wrong kind is handled in two ways: a built-in asset of another kind counts as not found, while
// one from a bundle throws std::runtime_error. An asset that is missing altogether gives nullopt
// in both cases.
std::optional<ResMgr::Asset> ResMgr::Load(std::string_view path,
                                          const std::function<bool(std::string_view)>& ofKind,
                                          std::string_view kind) {
    const std::optional<std::string> subPath = BundleOf(path);
    if (!subPath) {
        std::optional<Asset> asset = BuiltIn(path);
        return asset && ofKind(asset->extension) ? asset : std::nullopt;
    }
    std::optional<Asset> asset = GetRes(*subPath, path);
    if (asset && !ofKind(asset->extension))
        throw std::runtime_error("ResMgr.Load: " + std::string(path) + " is a " + asset->extension +
                                 " asset, not " + std::string(kind));
    return asset;
}

std::optional<ResMgr::Asset> ResMgr::GetRes(const std::string& subPath, std::string_view resName) {
    // A bundle still queued is not opened from disk. The request returns nothing and puts up the
    // mask. The sub-path stays in m_maskWaiting while its job moves on to the loading list, until
    // JobEnded or a general stop takes it out.
    if (Waiting(subPath)) {
        m_maskWaiting.insert(subPath);
        FrameworkHooks::ShowMaskView();
        return std::nullopt;
    }
    if (std::optional<Asset> a = GetResFromMemory(subPath, resName))
        return a;
    return GetResFromDisk(subPath, resName);
}

// Gives the bundle itself, without the waiting test and mask of the asset version. Null means it
// is neither cached nor able to be opened from disk.
ResMgr::Bundle ResMgr::GetRes(const std::string& subPath) {
    if (Bundle b = GetResFromMemory(subPath))
        return b;
    return GetResFromDisk(subPath);
}

ResMgr::Bundle ResMgr::GetResFromMemory(const std::string& subPath) const {
    // Starts as null, so a miss and a cached empty value look the same to callers.
    Bundle b;
    _resDic->TryGetValue(subPath, b);
    return b;
}

std::optional<ResMgr::Asset> ResMgr::GetResFromMemory(const std::string& subPath,
                                                      std::string_view resName) const {
    Bundle b = GetResFromMemory(subPath);
    // A streamed scene bundle contains scenes, not assets that can be loaded by name.
    if (!b || b->isStreamedSceneAssetBundle())
        return std::nullopt;
    return b->LoadAsset(resName);
}

// Opens the common-dependency bundle first, then the bundle itself, and caches both. Returns null
// when there is no stored file or it does not open; in the latter case a fetch may have been
// queued, so a later call can succeed.
ResMgr::Bundle ResMgr::GetResFromDisk(const std::string& subPath) {
    std::string localPath;
    if (!ResUtil::ExistsInLocal(subPath + ResUtil::ASSET_BUNDLE_SUFFIX, localPath))
        return nullptr;
    // A common-dependency bundle has no further dependency, so the search goes one level deep.
    if (!IsCommonDependence(subPath)) {
        std::string dep = GetProbableDependenceABName(subPath);
        if (!dep.empty() && std::find(_noCommonDependenceList.begin(), _noCommonDependenceList.end(), dep) ==
                                _noCommonDependenceList.end()) {
            std::string depPath;
            if (_resDic->ContainsKey(dep)) {
                // The relation has to be on record before the bundle is cached below. If that
                // insertion pushes the dependency out, UnloadResRela finds its new dependent in
                // the cache and puts it back.
                AddDependenceRela(dep, subPath);
            } else if (ResUtil::ExistsInLocal(dep + ResUtil::ASSET_BUNDLE_SUFFIX, depPath)) {
                AddDependenceRela(dep, subPath);
                if (Bundle d = OpenStored(depPath, dep))
                    AddToCache(dep, std::move(d));
            } else {
                // Remembers that this name was neither cached nor stored, which saves the file
                // lookup for the other bundles that share it.
                _noCommonDependenceList.push_back(dep);
            }
        }
    }
    Bundle b = OpenStored(localPath, subPath);
    if (b) {
        AddToCache(subPath, b);
    } else if (std::shared_ptr<AssetInfo> remote = remoteManifest ? remoteManifest->Find(subPath) : nullptr) {
        // A damaged stored copy (truncated, overwritten) is fetched again instead of being given up for good;
        // the loader finds it does not open and replaces it.
        if (!Waiting(subPath) && !Loading(subPath)) {
            MDebug::LogWarning("ResMgr: the stored copy of " + subPath + " does not open; fetching it again");
            PushRes(ResObj(subPath, remote->Md5Hash(), 0, 3));
        }
    } else {
        MDebug::LogWarning("ResMgr: the stored copy of " + subPath + " does not open");
    }
    return b;
}

std::optional<ResMgr::Asset> ResMgr::GetResFromDisk(const std::string& subPath, std::string_view resName) {
    Bundle b = GetResFromDisk(subPath);
    if (!b || b->isStreamedSceneAssetBundle())
        return std::nullopt;
    return b->LoadAsset(resName);
}

// ---- the cache and dependencies ----

void ResMgr::AddToCache(const std::string& subPath, Bundle bundle) {
    // Adding to a full cache pushes an entry out and hands it back. It has to be unloaded here,
    // together with a dependency that nothing else needs any more.
    std::optional<std::string> popKey;
    Bundle popVal;
    _resDic->Add(subPath, std::move(bundle), popKey, popVal);
    if (popVal)
        UnloadResRela(*popKey, popVal);
}

// Cuts path parts off the end until at most one slash is left, then appends the common name.
// "a/b/c/d/e" shrinks to "a/b/c/d", "a/b/c" and "a/b", giving "a/b/" plus the name; "a/b" gives
// "a/" plus the name. A path without a slash, or with more than six, gives an empty string.
std::string ResMgr::GetProbableDependenceABName(std::string_view abName) {
    std::string rest(abName);
    for (int i = 0; i < 5; ++i) {
        size_t slash = rest.rfind('/');
        if (slash == std::string::npos)
            return {};
        rest.resize(slash);
        if (std::count(rest.begin(), rest.end(), '/') <= 1)
            return rest + "/" + ResUtil::ASSET_BUNDLE_COMMON_DEPENDENCIES_AB_NAME;
    }
    return {};
}

void ResMgr::AddDependenceRela(const std::string& abDependenced, const std::string& abName) {
    // Keyed by the dependency, with the bundles that use it as the value. A listed bundle need not
    // be cached any more; IsDependenceAbNeed tests its present state.
    auto& list = depedenceAbRelaList[abDependenced];
    if (std::find(list.begin(), list.end(), abName) == list.end())
        list.push_back(abName);
}

bool ResMgr::IsDependenceAbNeed(const std::string& dependencedAbPath) const {
    auto it = depedenceAbRelaList.find(dependencedAbPath);
    if (it == depedenceAbRelaList.end())
        return false;
    // Queued and running jobs count as well, so that a dependency is not dropped just before the
    // bundle that needs it arrives.
    for (const std::string& name : it->second)
        if (_resDic->ContainsKey(name) || Waiting(name) || Loading(name))
            return true;
    return false;
}

// Handles an entry the cache has pushed out. Putting a needed dependency back can push out another
// entry, so the loop goes on with that one until nothing more falls out or something is unloaded.
void ResMgr::UnloadResRela(const std::string& abUnloadedPath, const Bundle& abUnloaded) {
    std::string key = abUnloadedPath;
    Bundle value = abUnloaded;
    // A still-needed common-dependency bundle goes back in as the newest entry. When the cache holds nothing
    // else, that would go round for ever: after one round through the whole cache the bundle is unloaded.
    int32_t readds = 0;
    while (!key.empty() && value) {
        if (!IsCommonDependence(key)) {
            // Unload(false) leaves objects already loaded from the bundle alive. The key is
            // already out of the cache, so it no longer counts as a user of its dependency, which
            // goes too if this was the last one.
            value->Unload(false);
            std::string dep = GetProbableDependenceABName(key);
            Bundle depBundle;
            if (!dep.empty() && _resDic->TryGetValue(dep, depBundle) && !IsDependenceAbNeed(dep)) {
                _resDic->Remove(dep);
                if (depBundle)
                    depBundle->Unload(false);
            }
            return;
        }
        // With a cache size of 15 and nothing but needed dependencies, 15 entries are put back and
        // the sixteenth is unloaded, which ends the loop.
        if (!IsDependenceAbNeed(key) || readds >= _resDic->maxSize()) {
            value->Unload(false);
            return;
        }
        ++readds;
        std::optional<std::string> popKey;
        Bundle popVal;
        _resDic->Add(key, value, popKey, popVal);
        if (!popVal)
            return;
        key = *popKey;
        value = popVal;
    }
}

// Serves explicit removal, unlike UnloadResRela for evictions: a common-dependency bundle is not
// kept for its users but takes them along, whether they are cached, waiting or loading.
void ResMgr::RemoveResRela(const std::string& abUnloadedPath, const Bundle& abUnloaded) {
    if (abUnloadedPath.empty())
        return;
    if (abUnloaded)
        abUnloaded->Unload(false);
    if (!IsCommonDependence(abUnloadedPath))
        return;
    auto it = depedenceAbRelaList.find(abUnloadedPath);
    if (it == depedenceAbRelaList.end())
        return;
    // Works on a copy, because RemoveRes can start the next job, and whatever that sets off may
    // add to this list.
    std::vector<std::string> dependents = it->second;
    for (const std::string& name : dependents) RemoveRes(name);
}

// ---- jobs ----

void ResMgr::Prune() {
    // Both tests are needed: a cancelled loader still exists until the end of the frame, while a
    // destroyed one leaves an empty reference.
    std::erase_if(_waitingList, [](const Engine::Ref<ResLoader>& r) { return !r || r->cancelled(); });
    std::erase_if(_loadingList, [](const Engine::Ref<ResLoader>& r) { return !r || r->cancelled(); });
}

bool ResMgr::Waiting(const std::string& subPath) const {
    // Cancelled loaders are skipped even before Prune drops them, so the same sub-path can be
    // queued again at once.
    for (auto& r : _waitingList)
        if (r && !r->cancelled() && r->ResObj() && r->ResObj()->SubPath() == subPath)
            return true;
    return false;
}

bool ResMgr::Loading(const std::string& subPath) const {
    for (auto& r : _loadingList)
        if (r && !r->cancelled() && r->ResObj() && r->ResObj()->SubPath() == subPath)
            return true;
    return false;
}

// A snapshot of the live loaders. The raw pointers hold only as long as the components exist, so
// they should not be kept across frames.
std::vector<ResLoader*> ResMgr::waitingList() const {
    std::vector<ResLoader*> out;
    for (auto& r : _waitingList)
        if (r && !r->cancelled())
            out.push_back(r.get());
    return out;
}

std::vector<ResLoader*> ResMgr::loadingList() const {
    std::vector<ResLoader*> out;
    for (auto& r : _loadingList)
        if (r && !r->cancelled())
            out.push_back(r.get());
    return out;
}

// Puts the higher priority first: 5 against 3 gives -1. A loader without a job counts as priority
// 0.
int ResMgr::CompareResLoaderPrior(const ResLoader* a, const ResLoader* b) {
    int pa = a && a->ResObj() ? a->ResObj()->Prior() : 0;
    int pb = b && b->ResObj() ? b->ResObj()->Prior() : 0;
    if (pa > pb)
        return -1;
    if (pa < pb)
        return 1;
    return 0;
}

// Queues a job unless its sub-path is already cached, waiting or loading. A duplicate is dropped
// whole, so pushing again with a higher priority does not move the job already queued.
void ResMgr::PushRes(const GameBase::ResMgr::ResObj& resObj) {
    const std::string& subPath = resObj.SubPath();
    Bundle cached;
    if (_resDic->TryGetValue(subPath, cached)) {
        MDebug::Log("加载重复：loaded " + subPath);
        // Listeners still get a completion for a cached bundle, with the bundle and no loader; a
        // finished fetch passes the loader and no bundle.
        CompleteAction(subPath, nullptr, cached);
        return;
    }
    if (Waiting(subPath)) {
        MDebug::Log("加载重复：beforeLoad " + subPath);
        return;
    }
    if (Loading(subPath)) {
        MDebug::Log("加载重复：loading");
        return;
    }
    ResLoader* loader = _loaderRoot->AddComponent<ResLoader>();
    loader->ResObj(resObj);
    _waitingList.emplace_back(loader);
    // Only the waiting list is sorted; a job already loading is not displaced by a more urgent
    // one.
    Engine::SafeSort(_waitingList, [](const Engine::Ref<ResLoader>& a, const Engine::Ref<ResLoader>& b) {
        return CompareResLoaderPrior(a.get(), b.get()) < 0;
    });
    TryLoadRes();
}

// Starts at most one job per call. As every new push and every job end calls it, the free slots
// are filled one after another.
void ResMgr::TryLoadRes() {
    // Without this, cancelled loaders would go on taking up loading slots, and the front of the
    // queue could be an empty reference.
    Prune();
    if (_waitingList.empty() || _loadingList.size() >= NUM_LOADING_MAX)
        return;
    Engine::Ref<ResLoader> next = _waitingList.front();
    _waitingList.erase(_waitingList.begin());
    // The move to the loading list and the handlers have to come before Load, so that an event
    // raised during Load finds the job in its proper list and is heard.
    _loadingList.push_back(next);
    ResLoader* loader = next.get();
    loader->startHandler.Add(this, &ResMgr::OnLoaderStart);
    loader->progressHandler.Add(this, &ResMgr::OnLoaderProgress);
    loader->completeHandler.Add(this, &ResMgr::OnLoaderComplete);
    loader->errorHandler.Add(this, &ResMgr::OnLoaderError);
    loader->tryLoadNumChangeHandler.Add(this, &ResMgr::OnLoaderTryLoadNum);
    loader->Load();
}

void ResMgr::Detach(ResLoader* loader) {
    loader->startHandler.Remove(this, &ResMgr::OnLoaderStart);
    loader->progressHandler.Remove(this, &ResMgr::OnLoaderProgress);
    loader->completeHandler.Remove(this, &ResMgr::OnLoaderComplete);
    loader->errorHandler.Remove(this, &ResMgr::OnLoaderError);
    loader->tryLoadNumChangeHandler.Remove(this, &ResMgr::OnLoaderTryLoadNum);
}

void ResMgr::OnLoaderStart(ResLoader* loader) {
    // The start event is wanted once per job, so a retry does not come back here.
    loader->startHandler.Remove(this, &ResMgr::OnLoaderStart);
}

void ResMgr::OnLoaderProgress(ResLoader* loader, float progress, float loadSpeed, bool isUnzipping) {
    if (loader->ResObj())
        ProgressAction(loader->ResObj()->SubPath(), progress, loadSpeed, isUnzipping);
}

namespace {
// Restarts offered in this process for a bundle that kept arriving damaged, by sub-path. It outlives the
// restarts themselves, so that a bundle broken on the server does not send the player round for ever.
thread_local std::map<std::string, int32_t> t_damagedRestarts;
}  // namespace

void ResMgr::OnLoaderComplete(ResLoader* loader) {
    // Copied first, because the listeners called below may cancel the loader, which clears its
    // job.
    std::string subPath = loader->ResObj() ? loader->ResObj()->SubPath() : std::string();
    // A good arrival resets the count, so earlier damage does not use up the restarts of a later
    // failure.
    t_damagedRestarts.erase(subPath);
    std::erase_if(_loadingList, [loader](const Engine::Ref<ResLoader>& r) { return r.get() == loader; });
    // Fetched bundles offer no opened bundle; an empty value would only take a cache slot.
    if (loader->AssetBundle())
        AddToCache(subPath, loader->AssetBundle());
    Detach(loader);
    // By now the job is off the loading list and detached, so listeners may push or remove the
    // same sub-path. The mask is lifted only after they have run, and the next job starts last.
    CompleteAction(subPath, loader, nullptr);
    JobEnded(subPath);
    TryLoadRes();
}

void ResMgr::OnLoaderError(ResLoader* loader) {
    std::string subPath = loader->ResObj() ? loader->ResObj()->SubPath() : std::string();
    // Frees the slot just as a completion does, but the count of damaged restarts stays as it is.
    std::erase_if(_loadingList, [loader](const Engine::Ref<ResLoader>& r) { return r.get() == loader; });
    Detach(loader);
    if (loader->ResObj())
        ErrorAction(subPath, *loader->ResObj());
    JobEnded(subPath);
    TryLoadRes();
}

void ResMgr::OnLoaderTryLoadNum(ResLoader* loader) {
    // Below the limit nothing happens here, as the loader retries by itself. At the limit every
    // fetch is stopped, not just this one.
    if (loader->ReLoadNum() < ReLoadNumLimit)
        return;
    // Sub-path and damage text have to be copied before the loop below, since this loader is among
    // those cancelled and loses its job there.
    const std::string subPath = loader->ResObj() ? loader->ResObj()->SubPath() : std::string();
    const std::string damage = loader->LastFailure();
    MDebug::LogError("ResMgr: " + (loader->ResObj() ? loader->ResObj()->ToString() : std::string()) +
                     " failed too often" + (damage.empty() ? "" : " (" + damage + ")") +
                     "; every fetch stops");
    // Goes through the components rather than the two lists, so a loader that is in neither is
    // stopped too.
    for (ResLoader* each : _loaderRoot->GetComponents<ResLoader>()) each->Cancel();
    _waitingList.clear();
    _loadingList.clear();
    if (!m_maskWaiting.empty())
        FrameworkHooks::HideMaskView();
    m_maskWaiting.clear();
    using GameBase::Language::Language;
    // No damage text means that the transfer failed or stalled. A restart is then offered without
    // any limit.
    if (damage.empty()) {
        FrameworkHooks::Confirm("", Language::GetLanguageById(ResFailedWordId),
                                [] { FrameworkHooks::ReloadGame(); });
        return;
    }
    // The bundle came but is broken: that is what the player is told, not a lost connection.
    int32_t& restarts = t_damagedRestarts[subPath];
    // The count goes up when a restart is offered, not when it is carried out. With a limit of 2,
    // the first two failures would offer a restart and the third would reach the final message.
    if (restarts < MaxDamagedRestarts) {
        ++restarts;
        FrameworkHooks::Confirm("", Language::GetLanguageById(ResDamagedWordId, subPath, damage),
                                [] { FrameworkHooks::ReloadGame(); });
        return;
    }
    MDebug::LogError("ResMgr: " + subPath + " is still damaged after " + std::to_string(restarts) +
                     " restarts; no further restart is offered");
    // Confirming does nothing here: the game goes on with its fetches stopped until a new job is
    // pushed.
    FrameworkHooks::Confirm("", Language::GetLanguageById(ResStillDamagedWordId, subPath, damage), [] {});
}

void ResMgr::JobEnded(const std::string& subPath) {
    // Hides the mask only when this job was one being waited for and the last of them. With a and
    // b awaited, the end of a leaves it up and the end of b hides it; the end of some other job
    // changes nothing.
    if (m_maskWaiting.erase(subPath) && m_maskWaiting.empty())
        FrameworkHooks::HideMaskView();
}

// Looks in the cache, then the waiting list, then the loading list, and stops at the first hit.
// False means that the sub-path was in none of them.
bool ResMgr::RemoveRes(const std::string& subPath) {
    Bundle cached;
    if (_resDic->TryGetValue(subPath, cached)) {
        // Taken out of the cache before its relations are handled, so the entry is no longer found
        // there while its dependents are removed. An empty cached value is dropped as well, and
        // the search goes on among the jobs.
        _resDic->Remove(subPath);
        if (cached) {
            RemoveResRela(subPath, cached);
            return true;
        }
    }
    for (auto it = _waitingList.begin(); it != _waitingList.end(); ++it) {
        if (*it && !(*it)->cancelled() && (*it)->ResObj() && (*it)->ResObj()->SubPath() == subPath) {
            (*it)->Cancel();
            _waitingList.erase(it);
            // A cancelled loader reports nothing more, so the mask has to be settled here or it
            // would stay up.
            JobEnded(subPath);
            return true;
        }
    }
    for (auto it = _loadingList.begin(); it != _loadingList.end(); ++it) {
        if (*it && !(*it)->cancelled() && (*it)->ResObj() && (*it)->ResObj()->SubPath() == subPath) {
            (*it)->Cancel();
            _loadingList.erase(it);
            JobEnded(subPath);
            // Only cancelling a running job frees a slot, which is why the waiting case above does
            // not start another.
            TryLoadRes();
            return true;
        }
    }
    return false;
}

// The first flag decides whether objects already loaded from the bundles go too. The second, when
// true, cancels all waiting and running jobs at once; when false they carry on.
void ResMgr::RemoveAllRes(bool unloadAllLoadedObjects, bool clearListAfterAllDownloaded) {
    // The cache does not exist until Awake has run, and OnDestroy calls this without checking.
    if (_resDic) {
        // Unloads directly, without the dependency handling, since users and dependencies all go
        // together.
        for (auto& [key, bundle] : _resDic->Dic())
            if (bundle)
                bundle->Unload(unloadAllLoadedObjects);
        ++m_releaseUnusedAssets;
        _resDic->Clear();
    }
    if (!clearListAfterAllDownloaded)
        return;
    for (auto& r : _waitingList)
        if (r)
            r->Cancel();
    for (auto& r : _loadingList)
        if (r)
            r->Cancel();
    _waitingList.clear();
    _loadingList.clear();
    if (!m_maskWaiting.empty())
        FrameworkHooks::HideMaskView();
    m_maskWaiting.clear();
}

void ResMgr::LoadLocalManifest() {
    localManifest = ResUtil::GetManifestFromLocal();
    // An empty manifest stands in when none is stored, so localManifest is set after this call and
    // code may use it without a null check.
    if (!localManifest)
        localManifest = std::make_shared<ManifestInfo>();
}

void ResMgr::ResumeDownloading() {
    // Does nothing while no preloader exists.
    if (ResPreload::instance)
        ResPreload::instance->LoadIngameRes();
}

}  // namespace GameBase::ResMgr
