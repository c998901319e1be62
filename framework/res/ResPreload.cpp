/*
 * Runs the update from the manifest request to the last stored bundle. CheckVersion starts a
 * coroutine that fetches the remote manifest; CheckDifference then brings the local manifest into
 * line with it and fills two tables, one for bundles needed before the game and one for those that
 * may follow. Preload and LoadIngameRes queue these tables with ResMgr, whose events lead back to
 * OnComplete, which removes the finished entries. An empty table means its set is done, so the
 * tables are both work list and progress state. The check has to come before either queueing call.
 */
#include "framework/res/ResPreload.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/FrameworkHooks.h"
#include "framework/archive/CSharpZipAsyn.h"
#include "framework/archive/SevenZipUtil.h"
#include "framework/http/HttpRequest.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResUtil.h"

namespace GameBase::ResMgr {

thread_local ResPreload* ResPreload::instance = nullptr;

namespace {

float GameTime() {
    return static_cast<float>(Engine::Time::time());
}

// Read through a plain function: inside a coroutine GCC 12's sanitizer misreads the thread-local's address.
ResMgr* Manager() {
    return ResMgr::instance;
}

std::vector<std::pair<std::string, ManifestInfo::Entry>> Copy(const ManifestInfo::Map& map) {
    return {map.begin(), map.end()};
}

}  // namespace

ResPreload::ResPreload(const ResPreload& other) : Component(other) {}

void ResPreload::Awake() {
    Engine::ClaimSingleton(instance, this, "ResPreload must be singleton");
}

void ResPreload::OnDestroy() {
    _diffAssetDic.clear();
    _diffIngameAssetDic.clear();
    checkedVersionHandler.Clear();
    progressHandler.Clear();
    completeHandler.Clear();
    ingameUpdateCompleteHandler.Clear();
    // Without this, an update cut short would leave ResMgr's events bound to a destroyed
    // component.
    DetachFromManager();
    if (m_request)
        m_request->Close();
    m_request.reset();
    Engine::ReleaseSingleton(instance, this);
}

// Two routes can ask for the end: a completeHandler called from CheckDifference may run
// LoadIngameRes, whose cached bundles finish at once and end the component through OnComplete, and
// CheckDifference then finds the table empty and asks again. The flag lets only the first request
// through.
void ResPreload::DestroySelf() {
    if (m_destroying)
        return;
    m_destroying = true;
    Engine::Runtime::Current().QueueDestroyComponent(this);
}

void ResPreload::CheckVersion(std::vector<std::string> excludeSubpathRegexList) {
    if (_checkedVersion)
        return;
    _excludeSubpathRegexList.clear();
    _hasExcludeList = true;
    for (const std::string& pattern : excludeSubpathRegexList) {
        try {
            // A pattern that does not compile is logged and dropped; the remaining ones still
            // apply.
            _excludeSubpathRegexList.emplace_back(pattern, std::regex::ECMAScript);
        } catch (const std::regex_error& e) {
            MDebug::LogWarning("ResPreload: exclusion pattern refused: " + pattern + " (" + e.what() + ")");
        }
    }
    _checkedVersion = true;
    _loadRemoteManifestCount = 0;
    LoadRemoteManifest();
}

bool ResPreload::IsExclude(const std::string& subpath) const {
    if (!_hasExcludeList)
        return false;
    // The search is unanchored: "ui/" also excludes "art/ui/a", while "^ui/" excludes only paths
    // that begin with it.
    for (const std::regex& re : _excludeSubpathRegexList)
        if (std::regex_search(subpath, re))
            return true;
    return false;
}

// The old task is stopped before its request is dropped, because it reads m_request again after
// each wait.
void ResPreload::LoadRemoteManifest() {
    StopCoroutine("ManifestTask");
    if (m_request)
        m_request->Close();
    m_request.reset();
    StartCoroutine(ManifestTask(), "ManifestTask");
}

void ResPreload::GiveUpManifest(const std::string& url) {
    FrameworkHooks::HideWaitingView();
    FrameworkHooks::Confirm("", GameBase::Language::Language::GetLanguageById(ManifestFailedWordId, url),
                            [] { FrameworkHooks::ReloadGame(); });
}

// One request after another until a manifest reads, at most MaxManifestRequests of them.
Engine::Task ResPreload::ManifestTask() {
    for (;;) {
        std::string url = ResUtil::GetRemoteManifestPath();
        ++_loadRemoteManifestCount;
        // The count rises before the test, so passes 1 to 8 send a request and pass 9 gives up.
        // Stalls, request errors and unreadable manifests all draw on this one count.
        if (_loadRemoteManifestCount > MaxManifestRequests) {
            GiveUpManifest(url);
            co_return;
        }
        m_request = Http::HttpRequest::Get(url);
        // Starting at -1 makes a first reading of 0 count as a change. The clock restarts at each
        // change, so a slow download may take far longer than ERR_TIMEOUT in all; it is stalled
        // only after more than 10 seconds without movement.
        _currentProgress = -1;
        _lastProgressTime = GameTime();
        bool stalled = false;
        while (!m_request->isDone()) {
            float progress = m_request->progress();
            if (progress != _currentProgress) {
                _currentProgress = progress;
                _lastProgressTime = GameTime();
            } else if (GameTime() - _lastProgressTime > ERR_TIMEOUT) {
                stalled = true;
                break;
            }
            co_await Engine::NextFrame();
        }
        if (stalled) {
            MDebug::Log("manifest加载失败aaa:" + url);
            m_request->Close();
            m_request.reset();
            continue;
        }
        if (m_request->error().empty()) {
            MDebug::Log("manifest加载成功:" + url);
            std::shared_ptr<ManifestInfo> remote = ResUtil::GetManifestFromBytes(m_request->bytes());
            ResMgr* mgr = Manager();
            if (mgr)
                mgr->remoteManifest = remote;
            // An unreadable manifest, like a stall, is retried at once; only a request error waits
            // 0.2 seconds first.
            if (!remote || !mgr)
                continue;
            m_request->Close();
            m_request.reset();
            CheckDifference();
            co_return;
        }
        MDebug::Log("manifest加载失败bbb:" + url);
        m_request->Close();
        m_request.reset();
        co_await Engine::WaitSeconds(0.2);
    }
}

void ResPreload::CheckDifference() {
    ResMgr* mgr = ResMgr::instance;
    _totalLength = 0;
    _diffAssetDic.clear();
    _diffIngameAssetDic.clear();
    _hasIngameTable = true;
    if (!mgr->localManifest)
        mgr->localManifest = std::make_shared<ManifestInfo>();
    ManifestInfo& local = *mgr->localManifest;
    const ManifestInfo& remote = *mgr->remoteManifest;

    // A new version invalidates everything stored: with the table and the folder emptied, no
    // remote entry finds a stored match below, and each one not skipped is fetched again.
    if (remote.version != local.version) {
        {
            // The lock must end with this block, since saving the manifest below takes the same
            // mutex.
            std::lock_guard lock(local.mutex);
            local.version = remote.version;
            local.assetDicLocked().clear();
        }
        ResUtil::DelAllLocalAbRes();
    }
    for (const ManifestInfo::Entry& entry : local.Entries()) {
        if (remote.Contains(entry->SubPath()))
            continue;
        ResUtil::DelLocalAbRes(entry->SubPath());
        local.Remove(entry->SubPath());
    }
    // Saved after the deletions because the local manifest lies in the folder that
    // DelAllLocalAbRes removes.
    ResUtil::SaveManifest2Local(local);

    Engine::Log::Warning(std::string("ingameDownloadRes:") + (mgr->ingameDownloadRes ? "True" : "False"));
    for (const ManifestInfo::Entry& entry : remote.Entries()) {
        const std::string& subPath = entry->SubPath();
        if (IsExclude(subPath)) {
            Engine::Log::Warning(subPath + " Excluded");
            continue;
        }
        if (entry->ZippedFlag() == static_cast<int32_t>(AssetInfo::EZipFlag::EFileZipped))
            continue;
        bool before = ResUtil::PathFileMustBeDownloadedBeforeEnterGame(subPath);
        ManifestInfo::Entry stored = local.Find(subPath);
        // An equal manifest entry is enough for the EZipFile kind. For other kinds the bundle file
        // must also be on disk, so one deleted from the device is fetched again although its entry
        // still matches.
        if (stored && *stored == *entry) {
            if (entry->ZippedFlag() == static_cast<int32_t>(AssetInfo::EZipFlag::EZipFile))
                continue;
            std::string localPath;
            if (ResUtil::ExistsInLocal(subPath + ResUtil::ASSET_BUNDLE_SUFFIX, localPath))
                continue;
        }
        // Only the set needed before the game counts towards the announced length and number. With
        // ingameDownloadRes off, every entry belongs to it.
        if (before) {
            _diffAssetDic[subPath] = entry;
            _totalLength += entry->Length();
        } else {
            _diffIngameAssetDic[subPath] = entry;
        }
    }
    _totalNum = static_cast<int32_t>(_diffAssetDic.size());
    // Numbers the job in progress from 1, so three jobs report as 1, 2 and 3 of 3.
    _currentNum = 1;
    MDebug::Log("检查更新结束_totalLength:" + std::to_string(_totalLength) + ",_totalNum" +
                std::to_string(_totalNum));
    checkedVersionHandler(this, _totalLength, _totalNum);
    if (_totalNum == 0) {
        MDebug::Log("资源同步完成");
        completeHandler(this);
        // The in-game set found by this check is still to be fetched when the game starts: stay for it.
        if (!mgr->ingameDownloadRes || _diffIngameAssetDic.empty())
            DestroySelf();
    }
}

void ResPreload::Attach() {
    ResMgr* mgr = ResMgr::instance;
    if (m_attached || !mgr)
        return;
    m_attached = true;
    mgr->CompleteAction.Add(this, &ResPreload::OnComplete);
    mgr->ProgressAction.Add(this, &ResPreload::OnProgress);
    mgr->ErrorAction.Add(this, &ResPreload::OnError);
}

// The flag is cleared even when the manager has already gone, as there are then no events left to
// unbind from.
void ResPreload::DetachFromManager() {
    ResMgr* mgr = ResMgr::instance;
    if (!m_attached)
        return;
    m_attached = false;
    if (!mgr)
        return;
    mgr->CompleteAction.Remove(this, &ResPreload::OnComplete);
    mgr->ProgressAction.Remove(this, &ResPreload::OnProgress);
    mgr->ErrorAction.Remove(this, &ResPreload::OnError);
}

// Runs once, and only after the check: an earlier call would queue an empty table and turn later
// calls into no-ops.
void ResPreload::Preload() {
    if (_isPreloading)
        return;
    _isPreloading = true;
    Attach();
    ResMgr* mgr = ResMgr::instance;
    if (!mgr)
        return;
    // Copied first: a job for a cached bundle completes inside PushRes and changes the table.
    for (auto& [subPath, entry] : Copy(_diffAssetDic))
        mgr->PushRes(GameBase::ResMgr::ResObj(subPath, entry->Md5Hash()));
}

void ResPreload::LoadIngameRes() {
    // CheckDifference sets this flag, so a call before the check does nothing and can be repeated
    // later.
    if (!_hasIngameTable)
        return;
    Attach();
    ResMgr* mgr = ResMgr::instance;
    if (!mgr)
        return;
    for (auto& [subPath, entry] : Copy(_diffIngameAssetDic))
        mgr->PushRes(GameBase::ResMgr::ResObj(subPath, entry->Md5Hash()));
}

// Handles both sets. With one bundle needed before the game and two in-game ones, the first
// completion fires completeHandler and the component stays attached; the second fires nothing; the
// third empties the in-game table, fires ingameUpdateCompleteHandler and ends the component.
void ResPreload::OnComplete(std::string subPath, ResLoader*, std::shared_ptr<AssetBundle>) {
    ResMgr* mgr = ResMgr::instance;
    // Fetching only stores files; nothing stays open.
    if (mgr)
        mgr->RemoveRes(subPath);
    bool wasBefore = _diffAssetDic.erase(subPath) > 0;
    _diffIngameAssetDic.erase(subPath);
    ++_currentNum;
    if (!_diffAssetDic.empty())
        return;
    // The workers write the manifest once per batch; what the last batch recorded is on disk before we go on.
    ResUtil::SavePendingManifests();
    bool allDone = mgr && (!mgr->ingameDownloadRes || _diffIngameAssetDic.empty());
    if (allDone) {
        DetachFromManager();
        if (Core::SevenZipUtil::instance)
            Core::SevenZipUtil::instance->ProcessEnd();
        Util::CSharpZipAsyn::instance().ProcessEnd();
        if (mgr->ingameDownloadRes)
            ingameUpdateCompleteHandler(this);
    }
    // wasBefore keeps completeHandler from firing again for each in-game bundle that finishes
    // while the first table is already empty.
    if (wasBefore)
        completeHandler(this);
    if (allDone) {
        MDebug::Log("资源同步完成 : " + subPath);
        DestroySelf();
    }
}

void ResPreload::OnProgress(std::string subPath, float progress, float loadSpeed, bool isUnzipping) {
    progressHandler(this, subPath, progress, _totalNum, _currentNum, loadSpeed, isUnzipping);
}

// A failed job keeps its entry in the table, so its set does not count as finished until the
// bundle completes.
void ResPreload::OnError(std::string, GameBase::ResMgr::ResObj) {}

}  // namespace GameBase::ResMgr
