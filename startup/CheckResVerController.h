#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace GameBase::ResMgr {
class ResPreload;
}

namespace Zel::Login {

// Drives the resource update before the game server: loads the local manifest, skips the check when the
// version and the language of the last finished fetch match and a local manifest exists, else checks the
// remote manifest (without the folders of the languages not in use), asks the player before fetching, shows
// the progress in the login view, and hands over to the game-server connect when the set needed before
// entering is in place. With fetching in the game on, the rest resumes when the game starts.
class CheckResVerController final : public Engine::Component {
    ZEL_COMPONENT(CheckResVerController)

public:
    static constexpr const char* RES_VER_KEY = "ZEL_RES_VER_FAN";
    static constexpr const char* LANGUAGE_KEY = "ZEL_OLD_LANGUAGE_RES_VER";
    static constexpr uint32_t UpdateAskWord = 10220101;       // {0} version, {1} count, {2} size
    static constexpr uint32_t UpdateProgressWord = 10220102;  // {0} done, {1} total

    static thread_local CheckResVerController* instance;
    static CheckResVerController* Instance() { return instance; }

    void StartCheck(const std::string& resVersion);
    // At game start with in-game fetching on: queues the rest of the bundles.
    void ResumeInGame();

    // "^i18n_" + the name of every language but the current one.
    static std::vector<std::string> ExclusionPatterns();
    // "{n}kb" below one megabyte, else megabytes with two decimals and "M".
    static std::string SizeText(int64_t bytes);

    bool IsChecking() const { return m_checking; }
    const std::string& ResVersion() const { return m_resVersion; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCheckedVersion(GameBase::ResMgr::ResPreload* sender, int64_t totalBytes, int32_t count);
    void OnProgress(GameBase::ResMgr::ResPreload* sender, std::string subPath, float progress,
                    int32_t totalNum, int32_t currentNum, float loadSpeed, bool isUnzipping);
    void OnComplete(GameBase::ResMgr::ResPreload* sender);
    void OnIngameComplete(GameBase::ResMgr::ResPreload* sender);
    void RecordVersion();
    void Finish();
    GameBase::ResMgr::ResPreload* Preloader();

    std::string m_resVersion;
    bool m_checking = false;
    bool m_finished = false;
};

}  // namespace Zel::Login
