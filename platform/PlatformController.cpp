/*
 * Sends share, rating, analytics and video requests out through SdkBase, and receives the share
 * and video results that SdkBase::OnBridgeMessage hands back. Awake has to run first, since it
 * claims the instance and settles the first-run flag. Between calls the object keeps the one
 * waiting share callback, that flag and the video state. No request leaves while there is no
 * SdkBase instance.
 */
#include "platform/PlatformController.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/WebView.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "platform/SdkBase.h"
#include "platform/SdkChannelData.h"
#include "ui/Alert.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::Platform {

using GameBase::MDebug;
using Json = nlohmann::json;

thread_local PlatformController* PlatformController::instance = nullptr;

void PlatformController::Awake() {
    Engine::ClaimSingleton(instance, this, "PlatformController must be singleton");
    // The key is tested before it is written; in the other order no run would count as the first.
    // The member then keeps the answer for this object's lifetime, although the key now exists.
    m_firstRun = !Engine::PlayerPrefs::HasKey(FIRST_RUN_KEY);
    if (m_firstRun)
        Engine::PlayerPrefs::SetInt(FIRST_RUN_KEY, 1);
    // The main screen shows the fan-page button only for a channel whose row names a page.
    UI::ReminderFeed::Get().Provide(UI::Reminder::SdkChannelData::fanPageURL, [] {
        auto row = SdkChannelData::GetSdkChannelData();
        return row && !row->fanPageURL.empty() ? 1 : 0;
    });
}

void PlatformController::OnDestroy() {
    // The test comes before the singleton is released, so only the current instance withdraws the
    // provider and another component's end leaves it in place.
    if (instance == this)
        UI::ReminderFeed::Get().Withdraw(UI::Reminder::SdkChannelData::fanPageURL);
    Engine::ReleaseSingleton(instance, this);
}

void PlatformController::ShareGame(int32_t platform, const std::string& text, ShareDelegate callback) {
    m_shareCallback = std::move(callback);
    if (SdkBase* sdk = SdkBase::Instance())
        sdk->TraditionalCallSdk(SdkBase::DefaultModule, "Share",
                                Json{{"platform", platform}, {"text", text}}.dump());
}

void PlatformController::OnShareResult(int32_t platform, int32_t stCode, const std::string& errorMsg) {
    // The stored callback is taken out and cleared before it is called, so it runs once per share
    // and may itself start a new share without having that one wiped afterwards. A result with no
    // share waiting is ignored.
    ShareDelegate callback = std::move(m_shareCallback);
    m_shareCallback = nullptr;
    if (callback)
        callback(platform, stCode, errorMsg);
}

void PlatformController::AlertComment() {
    auto row = SdkChannelData::GetSdkChannelData();
    if (!row || row->commentURL.empty() || row->commentURL == "0")
        return;
    if (row->commentMode == 1) {
        uint32_t serverId = 0;
        // Without a game proxy or player, the request still goes out with server 0 and role "0".
        std::string roleId = "0";
        if (Game::GameProxy* proxy = Game::GameProxy::Instance()) {
            serverId = proxy->baseConfigVO.currentServerData.serverId;
            if (const Game::PlayerInfo* player = proxy->playerInfo())
                roleId = std::to_string(player->charId);
        }
        if (SdkBase* sdk = SdkBase::Instance())
            sdk->TraditionalCallSdk(SdkBase::DefaultModule, "EvaluateGame",
                                    Json{{"serverId", serverId}, {"roleId", roleId}}.dump());
        return;
    }
    using GameBase::Language::Language;
    // The dialog's button runs later, so the closure holds its own copy of the address instead of
    // the row. The runtime is checked again at that moment.
    const std::string url = row->commentURL;
    // The dialog has one button: its word leads the text.
    UI::Alert::Confirm(
        Language::GetLanguageById(CommentTitleWord),
        Language::GetLanguageById(CommentTextWord) + "\n" + Language::GetLanguageById(CommentConfirmWord),
        [url] {
            if (Engine::Runtime::TryCurrent())
                Engine::WebView::Get().OpenURL(url);
        });
}

void PlatformController::TalkingUmengDataEvent(const std::string& key) {
    if (!m_firstRun)
        return;
    if (SdkBase* sdk = SdkBase::Instance())
        sdk->TraditionalCallSdk(SdkBase::DefaultModule, "TalkingDataEvent", key);
}

void PlatformController::OnVideoMessage(const std::string& kind) {
    // Any kind other than "video_did_load" clears the flag. So "videoAD_succ" first marks the
    // advert as used up, which hides the button at its next SetData, and then reports the watched
    // video.
    const bool loaded = kind == "video_did_load";
    // The flag is set before the event is raised, so a handler that reads videoDidLoad sees the
    // same value as its argument.
    videoDidLoad = loaded;
    videoStateHandler.Invoke(loaded);
    if (kind != "videoAD_succ")
        return;
    if (Game::GameController* game = Game::GameController::Instance())
        game->WatchVideoADComplete();
    else
        MDebug::LogWarning("a watched video advert with no game to report it to");
}

void PlatformController::ShowVideoAD() {
    if (SdkBase* sdk = SdkBase::Instance())
        sdk->CallSdkByFunctionName("show_videoAD");
}

}  // namespace Zel::Platform
