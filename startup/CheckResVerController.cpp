/*
 * Brings the local bundles to the version it is given, then lets Startup connect to the game
 * server. StartCheck either ends at once through Finish or hooks the preloader, whose events drive
 * the rest: the version check leads to the question and the fetch, and completion leads to Finish.
 * RecordVersion stores the version and language that let a later StartCheck skip the remote check.
 */
#include "startup/CheckResVerController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/device/PlayerPrefs.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResMgr.h"
#include "framework/res/ResPreload.h"
#include "framework/res/ResUtil.h"
#include "startup/LoginView.h"
#include "startup/Startup.h"
#include "ui/Alert.h"

namespace Zel::Login {

using GameBase::MDebug;
using GameBase::Language::ELanguageType;
using GameBase::Language::Language;
using GameBase::ResMgr::ResMgr;
using GameBase::ResMgr::ResPreload;
using GameBase::ResMgr::ResUtil;

thread_local CheckResVerController* CheckResVerController::instance = nullptr;

namespace {
// Gives 0 without a Language instance. The same value is stored, compared and used for the
// exclusions, so all three must go on sharing this function.
int32_t CurrentLanguageValue() {
    return Language::instance ? static_cast<int32_t>(Language::instance->CurrentLanguage()) : 0;
}
}  // namespace

void CheckResVerController::Awake() {
    Engine::ClaimSingleton(instance, this, "CheckResVerController must be singleton");
}

void CheckResVerController::OnDestroy() {
    // The preloader may sit on another object and outlive this one; a handler left on it would be
    // called on a destroyed controller.
    if (ResPreload* preload = ResPreload::instance) {
        preload->checkedVersionHandler.RemoveAll(this);
        preload->progressHandler.RemoveAll(this);
        preload->completeHandler.RemoveAll(this);
        preload->ingameUpdateCompleteHandler.RemoveAll(this);
    }
    Engine::ReleaseSingleton(instance, this);
}

std::vector<std::string> CheckResVerController::ExclusionPatterns() {
    const int32_t current = CurrentLanguageValue();
    std::vector<std::string> patterns;
    // Runs from zh_cn up to, but not including, Max, so a new language must lie between them for
    // its folder to be left out of the fetch.
    for (int32_t v = static_cast<int32_t>(ELanguageType::zh_cn); v < static_cast<int32_t>(ELanguageType::Max);
         ++v)
        if (v != current)
            patterns.push_back("^i18n_" +
                               GameBase::Language::LanguageTypeName(static_cast<ELanguageType>(v)));
    return patterns;
}

std::string CheckResVerController::SizeText(int64_t bytes) {
    constexpr int64_t MB = 1024 * 1024;
    // Kilobytes round up: 1 byte shows as 1kb and 1536 bytes as (1536 + 1023) / 1024 = 2kb, while
    // a negative size shows as 0kb. From 1048576 bytes on the other form applies: 1572864 gives
    // 1.50M.
    if (bytes < MB)
        return std::to_string((std::max<int64_t>(bytes, 0) + 1023) / 1024) + "kb";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fM", static_cast<double>(bytes) / MB);
    return text;
}

ResPreload* CheckResVerController::Preloader() {
    if (ResPreload::instance)
        return ResPreload::instance;
    return gameObject()->AddComponent<ResPreload>();
}

void CheckResVerController::StartCheck(const std::string& resVersion) {
    m_resVersion = resVersion;
    m_checking = true;
    // Cleared for each check, or Finish would return early on a second login and never connect.
    m_finished = false;
    ResMgr* res = ResMgr::instance;
    if (!res) {
        MDebug::LogWarning("CheckResVer: no bundle manager; the built-in resources serve");
        Finish();
        return;
    }
    if (resVersion.empty()) {
        // No versioned tree for this server: start from the built-in resources.
        ResUtil::DelAllLocalAbRes();
        // An empty manifest matches the deleted files; the old one would still list bundles that
        // are gone.
        res->localManifest = std::make_shared<GameBase::ResMgr::ManifestInfo>();
        Finish();
        return;
    }
    res->LoadLocalManifest();
    std::error_code ec;
    const bool haveManifest = std::filesystem::exists(ResUtil::GetLocalManifestPath(), ec);
    // All four must hold. The manifest file is asked for because the stored version outlives files
    // removed from the device, and HasKey keeps an unset language from passing as a stored one.
    if (haveManifest && Engine::PlayerPrefs::GetString(RES_VER_KEY) == resVersion &&
        Engine::PlayerPrefs::HasKey(LANGUAGE_KEY) &&
        Engine::PlayerPrefs::GetInt(LANGUAGE_KEY) == CurrentLanguageValue()) {
        MDebug::Log("CheckResVer: resources of version " + resVersion + " are in place");
        Finish();
        return;
    }
    if (LoginView* view = LoginView::Get())
        view->SetProgress(0, "");
    ResPreload* preload = Preloader();
    preload->checkedVersionHandler.Add(this, &CheckResVerController::OnCheckedVersion);
    preload->completeHandler.Add(this, &CheckResVerController::OnComplete);
    preload->CheckVersion(ExclusionPatterns());
}

void CheckResVerController::OnCheckedVersion(ResPreload* sender, int64_t totalBytes, int32_t count) {
    if (count <= 0)
        return;  // the preloader reports completion itself
    // The dialog may be answered after either object is gone, so the callback holds Refs and looks
    // at both again before it fetches.
    Engine::Ref<CheckResVerController> self(this);
    Engine::Ref<ResPreload> preload(sender);
    auto start = [self, preload] {
        CheckResVerController* me = self.get();
        ResPreload* p = preload.get();
        if (!me || !p)
            return;
        p->progressHandler.Add(me, &CheckResVerController::OnProgress);
        p->ingameUpdateCompleteHandler.Add(me, &CheckResVerController::OnIngameComplete);
        p->Preload();
    };
    if (totalBytes <= 0) {
        start();
        return;
    }
    UI::Alert::HideWaitingView();
    UI::Alert::Confirm(
        "", Language::GetLanguageById(UpdateAskWord, m_resVersion, count, SizeText(totalBytes)), start);
}

void CheckResVerController::OnProgress(ResPreload*, std::string, float progress, int32_t totalNum,
                                       int32_t currentNum, float, bool) {
    LoginView* view = LoginView::Get();
    if (!view || totalNum <= 0)
        return;
    // Files before the current one count as whole: the third of four at 0.5 gives (2 + 0.5) / 4 =
    // 0.625. The clamp catches a current number of 0, which at progress 0 would give a negative
    // share.
    const float done = std::clamp(
        (static_cast<float>(currentNum - 1) + progress) / static_cast<float>(totalNum), 0.0f, 1.0f);
    view->SetProgress(
        done, Language::GetLanguageById(UpdateProgressWord, std::min(currentNum, totalNum), totalNum));
}

void CheckResVerController::OnComplete(ResPreload* sender) {
    if (m_finished)
        return;
    ResMgr* res = ResMgr::instance;
    if (res)
        res->RemoveAllRes(false, true);
    // Without fetching in the game everything is in place; with it, only when nothing waits for the game.
    if (!res || !res->ingameDownloadRes || (sender && sender->diffIngameAssetDic().empty()))
        RecordVersion();
    Finish();
}

void CheckResVerController::OnIngameComplete(ResPreload*) {
    RecordVersion();
}

// Call this only once the whole set is in place: a version stored earlier would make the next
// StartCheck skip the bundles still to come.
void CheckResVerController::RecordVersion() {
    Engine::PlayerPrefs::SetString(RES_VER_KEY, m_resVersion);
    Engine::PlayerPrefs::SetInt(LANGUAGE_KEY, CurrentLanguageValue());
}

void CheckResVerController::ResumeInGame() {
    ResMgr* res = ResMgr::instance;
    ResPreload* preload = ResPreload::instance;
    if (!res || !res->ingameDownloadRes || !preload)
        return;
    // OnCheckedVersion may have hooked these two already; a second hook would report everything
    // twice.
    if (!preload->progressHandler.Contains(this, &CheckResVerController::OnProgress))
        preload->progressHandler.Add(this, &CheckResVerController::OnProgress);
    if (!preload->ingameUpdateCompleteHandler.Contains(this, &CheckResVerController::OnIngameComplete))
        preload->ingameUpdateCompleteHandler.Add(this, &CheckResVerController::OnIngameComplete);
    res->ResumeDownloading();
}

void CheckResVerController::Finish() {
    if (m_finished)
        return;
    // Set before the connect, so a completion that comes again in the meantime does not connect
    // twice.
    m_finished = true;
    m_checking = false;
    if (LoginView* view = LoginView::Get())
        view->SetProgress(1, "");
    if (Startup* startup = Startup::Instance())
        startup->ConnectGameServer();
}

}  // namespace Zel::Login
