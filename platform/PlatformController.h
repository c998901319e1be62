#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::Platform {

// The platform's side of features: sharing, the rating prompt, analytics events of the first run, and the
// state of the rewarded video advertisement.
class PlatformController final : public Engine::Component {
    ZEL_COMPONENT(PlatformController)

public:
    // Share targets.
    static constexpr int32_t FACEBOOK = 11;
    // A share result code that means shared.
    static constexpr int32_t ShareSucceeded = 200;
    // The device preference that records that the device's first run has begun.
    static constexpr const char* FIRST_RUN_KEY = "ZEL_FIRST_RUN";
    static constexpr uint32_t CommentTitleWord = 10040304;
    static constexpr uint32_t CommentTextWord = 10040305;
    static constexpr uint32_t CommentConfirmWord = 10040306;

    // (platform, stCode, errorMsg)
    using ShareDelegate = std::function<void(int32_t platform, int32_t stCode, const std::string& errorMsg)>;

    static thread_local PlatformController* instance;
    static PlatformController* Instance() { return instance; }

    // Shares the text on a platform; the callback gets the result once the Android layer reports it. A share
    // started while another waits replaces it (the earlier callback hears nothing).
    void ShareGame(int32_t platform, const std::string& text, ShareDelegate callback);
    void ShareGame(const std::string& text, ShareDelegate callback) {
        ShareGame(FACEBOOK, text, std::move(callback));
    }
    void OnShareResult(int32_t platform, int32_t stCode, const std::string& errorMsg);

    // Asks the player to rate the game: nothing when the edition's comment address is empty or "0"; editions
    // whose row says so ask the platform ("EvaluateGame" with server and role id); others show a dialog that
    // opens the address.
    void AlertComment();

    // Reports an analytics event, only on the device's first run.
    void TalkingUmengDataEvent(const std::string& key);
    bool IsFirstRun() const { return m_firstRun; }

    // The rewarded video: whether one is loaded, raised with the new state; videoAD_succ then reports the
    // watched advert (GameController::WatchVideoADComplete), which asks the server for its reward.
    bool videoDidLoad = false;
    Engine::Event<bool> videoStateHandler;
    void OnVideoMessage(const std::string& kind);
    // Shows the video advertisement.
    void ShowVideoAD();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShareDelegate m_shareCallback;
    bool m_firstRun = false;
};

}  // namespace Zel::Platform
