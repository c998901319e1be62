/*
 * Records, sends and plays voice lines for the chat model. On the sending side CanStartSaveSound
 * starts the microphone, CanSendSound stops it, packs the samples and uploads them, and OnUploaded
 * sends a chat line whose tag names the file. On the playing side LoadAndPlay takes the file from
 * disk or queues a download, and both ways end in PlayCached. Playing holds the background music
 * off until a delayed call releases it. StartVoice must have connected the manager's events, or
 * finished uploads and downloads go unnoticed.
 */
#include "engine/SceneObject.h"
#include "framework/archive/ZipUtil.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EChatKind.h"
#include "game/EChatType.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/MicroPhoneInput.h"
#include "ui/Alert.h"

namespace Zel::Chat::Model {

using GameBase::MDebug;
using GameBase::Language::Language;
using View::microphone::MicroPhoneInput;

namespace {
constexpr uint32_t WordVoiceWait = 10161024;
constexpr const char* PlaybackEnd = "VoicePlaybackEnd";
}  // namespace

void ChatProxy::StartVoice() {
    if (ChatMgr* mgr = ChatMgr::Instance()) {
        mgr->loaderCompleteAction.Add(this, &ChatProxy::LoaderCompleteAction);
        mgr->uploaderCompleteAction.Add(this, &ChatProxy::OnUploaded);
    }
}

void ChatProxy::StopVoice() {
    if (ChatMgr* mgr = ChatMgr::Instance()) {
        mgr->loaderCompleteAction.Remove(this, &ChatProxy::LoaderCompleteAction);
        mgr->uploaderCompleteAction.Remove(this, &ChatProxy::OnUploaded);
    }
}

// What is left of the online time required before voice may be used: 600 required and 450 online
// give 150. The result is signed and goes negative for a player who has been online longer, so
// callers test for values above 0.
int64_t ChatProxy::GetOnlineInterval() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t online = game ? game->GetOnlineTime() : 0;
    return static_cast<int64_t>(Game::GameData::GetGameData().chatOnlineTime) - online;
}

bool ChatProxy::CanStartSaveSound() {
    // Both waits show the same word with their own number, the online time first; recording starts
    // only when neither remains and the function is open.
    const int64_t wait = GetOnlineInterval();
    if (wait >= 1) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordVoiceWait, wait));
        return false;
    }
    if (UiVoiceRecoverTime() > 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordVoiceWait, UiVoiceRecoverTime()));
        return false;
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::Voice))
        return false;
    MicroPhoneInput::getInstance()->StartRecord();
    return true;
}

std::string ChatProxy::NewVoiceFileName() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t me = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    const int64_t seconds = game ? game->ServerTimeTicksSEC() : 0;
    // Player 42 at second 1000 gives "421000". A negative time counts as 0, since a minus sign
    // would make IsVoiceFileName refuse the name.
    const std::string base = std::to_string(me) + std::to_string(seconds < 0 ? 0 : seconds);
    // A second recording with the same base becomes "4210001" and a third "4210002"; a new base
    // starts the count over.
    if (base == m_lastVoiceBase)
        return base + std::to_string(++m_sameSecondCount);
    m_lastVoiceBase = base;
    m_sameSecondCount = 0;
    return base;
}

void ChatProxy::CanSendSound(uint32_t chatType, const std::string& name) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The conditions are tested again because they may have changed since recording began; this
    // time no message is shown.
    if (GetOnlineInterval() > 0 || UiVoiceRecoverTime() > 0 || !game ||
        !game->FunctionIsOpen(Game::FunctionType::Voice, false))
        return;
    MicroPhoneInput* mic = MicroPhoneInput::getInstance();
    mic->StopRecord();
    std::optional<std::string> samples = mic->GetClipData();
    if (!samples)
        return;
    std::optional<std::string> packed = GameBase::Util::ZipUtil::Compress(*samples);
    if (!packed) {
        MDebug::LogError("voice message not packed");
        return;
    }
    // The upload object takes over the packed data and carries channel, length and partner name,
    // which OnUploaded needs to build the line once the file is stored.
    auto obj = std::make_shared<ChatObj>(NewVoiceFileName(), std::move(packed), ChatMgr::VoiceTryLoadNum,
                                         chatType, mic->Time(), name);
    if (ChatMgr* mgr = ChatMgr::Instance())
        mgr->UpLoad(obj);
}

void ChatProxy::OnUploaded(const std::shared_ptr<ChatObj>& obj) {
    auto* controller = Controller::ChatController::Instance();
    if (!obj || !controller)
        return;
    // A five-second file gives "<type:Sound|421000|5>", the form that CanSubString splits and
    // CanActOnTag checks: name in the second field, seconds in the third.
    const std::string text = "<type:Sound|" + obj->_fileName + "|" + std::to_string(obj->_time) + ">";
    const bool isPrivate = obj->_chatType == static_cast<uint32_t>(Game::EChatType::Private);
    // The partner's name is passed for private chat only; other channels get an empty string.
    controller->C2SSendChat(obj->_chatType, text, 0, static_cast<int32_t>(Game::EChatKind::Sound), true,
                            isPrivate ? obj->_chatName : std::string());
}

void ChatProxy::LoadAndPlay(const std::string& fileName, int32_t seconds) {
    ChatMgr* mgr = ChatMgr::Instance();
    // The name may come from another player's line, so it is checked before it is used to look up
    // a file. The stop event is raised on failure too, as no playback end will follow to raise it.
    if (!mgr || !IsVoiceFileName(fileName)) {
        MDebug::LogWarning("voice file not played: \"" + fileName + "\"");
        soundCarttonStopHandler.Invoke();
        return;
    }
    ChatObj probe(fileName, std::nullopt, 0, seconds, "");
    // A file already on disk plays at once; otherwise the request is queued and
    // LoaderCompleteAction plays it when the download is done.
    if (mgr->GetChatFromDisk(probe)) {
        PlayCached(fileName, seconds);
        return;
    }
    mgr->PushloaderChatRes(
        std::make_shared<ChatObj>(fileName, std::nullopt, ChatMgr::VoiceTryLoadNum, 0, seconds, ""));
}

void ChatProxy::LoaderCompleteAction(const std::string& fileName, const std::shared_ptr<ChatObj>& obj) {
    PlayCached(fileName, obj ? obj->_time : 0);
}

void ChatProxy::PlayCached(const std::string& fileName, int32_t seconds) {
    ChatMgr* mgr = ChatMgr::Instance();
    std::optional<std::string> file =
        mgr ? mgr->GetChatFromDisk(ChatObj(fileName, std::nullopt, 0, seconds, "")) : std::nullopt;
    // A missing manager, a missing or empty file and a failed unpacking all end in the same branch
    // below, before the background music is touched.
    std::optional<std::string> raw =
        file && !file->empty() ? GameBase::Util::ZipUtil::Decompress(*file) : std::nullopt;
    if (!raw) {
        MDebug::LogWarning("voice file " + fileName + " missing or unreadable; nothing played");
        soundCarttonStopHandler.Invoke();
        return;
    }
    std::vector<int16_t> samples;
    samples.reserve(raw->size() / 2);
    // Each pair of bytes is one 16-bit sample, low byte first: 0x34, 0x12 gives 0x1234. The casts
    // to unsigned stop a low byte above 0x7F from spreading its sign into the high byte; an odd
    // last byte is ignored.
    for (size_t i = 0; i + 1 < raw->size(); i += 2)
        samples.push_back(static_cast<int16_t>(static_cast<uint8_t>((*raw)[i]) |
                                               (static_cast<uint8_t>((*raw)[i + 1]) << 8)));
    // A line played over another (or over a recording) keeps the setting from before the first.
    bgEnable = m_voiceBgHold.Take();
    MicroPhoneInput::getInstance()->PlayClipData(samples);
    // The end call of an earlier line must go first, or it would bring the music back in the
    // middle of this one.
    CancelInvoke(PlaybackEnd);
    // The end comes one second after the stated length: 5 seconds give 6.0, and a negative or
    // unknown length counts as 0 and gives 1.0.
    Invoke(PlaybackEnd, static_cast<float>(seconds < 0 ? 0 : seconds) + 1.0f, [this] {
        RestoreBgAfterVoice();
        soundCarttonStopHandler.Invoke();
    });
}

void ChatProxy::RestoreBgAfterVoice() {
    m_voiceBgHold.Release();
}

// Only raises the event; this method itself neither stops the clip nor cancels the pending
// playback end.
void ChatProxy::StopOtherSoundCartton() {
    soundCarttonStopHandler.Invoke();
}

}  // namespace Zel::Chat::Model
