/*
 * Queues voice uploads and downloads and keeps the voice files in a local folder. Each direction
 * has a waiting and a running list: Push adds a transfer to the first, TryStart moves it to the
 * second and starts it, and its completion or error frees the place and calls TryStart again, so
 * the queue drives itself. Results go out through the public events. A finished download is
 * written to the folder before its event is raised.
 */
#include "social/chat/ChatMgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResUtil.h"
#include "game/GameData.h"
#include "social/chat/ChatProxy.h"
#include "social/chat/ChatTransfer.h"

namespace Zel::Chat {

namespace fs = std::filesystem;
using GameBase::MDebug;

thread_local ChatMgr* ChatMgr::instance = nullptr;

void ChatMgr::Awake() {
    Engine::ClaimSingleton(instance, this, "ChatMgr must be singleton");
    _uploaderRoot = Engine::SceneObject::Create("_uploaderRoot", gameObject());
    _loaderRoot = Engine::SceneObject::Create("_loaderRoot", gameObject());
}

void ChatMgr::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void ChatMgr::PushUploaderChatRes(const std::shared_ptr<ChatObj>& obj) {
    Push(obj, true);
}

void ChatMgr::PushloaderChatRes(const std::shared_ptr<ChatObj>& obj) {
    Push(obj, false);
}

// Also puts the player's own recording in the cache, so it can be played back without a download.
// The write doesn't wait for the upload or depend on its outcome.
void ChatMgr::UpLoad(const std::shared_ptr<ChatObj>& obj) {
    Push(obj, true);
    if (obj)
        SetChatToDisk(*obj);
}

// Each transfer is a component on its own scene object, named after the file and placed under the
// root for its direction. The roots are made in Awake; without them the request is dropped.
void ChatMgr::Push(const std::shared_ptr<ChatObj>& obj, bool upload) {
    if (!obj)
        return;
    Engine::SceneObject* parent = upload ? _uploaderRoot.get() : _loaderRoot.get();
    if (!parent)
        return;
    Engine::SceneObject* holder = Engine::SceneObject::Create(obj->_fileName, parent);
    ChatTransfer* transfer = upload ? static_cast<ChatTransfer*>(holder->AddComponent<ChatUpLoader>())
                                    : static_cast<ChatTransfer*>(holder->AddComponent<ChatLoader>());
    transfer->Set(obj);
    (upload ? _waitingUploadList : _waitingloadList).emplace_back(transfer);
    TryStart(upload);
}

void ChatMgr::TryStart(bool upload) {
    Transfers& waiting = upload ? _waitingUploadList : _waitingloadList;
    Transfers& running = upload ? _uploadingList : _loadingList;
    const size_t limit = upload ? NUM_UPLOADING_MAX : NUM_LOADING_MAX;
    // The lists hold references that go empty when the object is destroyed, so dead entries are
    // cleared before the front one is used.
    std::erase_if(waiting, [](const auto& t) { return !t; });
    while (!waiting.empty() && running.size() < limit) {
        Engine::Ref<ChatTransfer> next = waiting.front();
        waiting.erase(waiting.begin());
        // The transfer counts as running and has its handlers before Load is called, so an event
        // raised inside Load is not missed and the limit already includes it. The loop rereads
        // both lists on each pass, which keeps it right if such an event comes back into TryStart.
        running.push_back(next);
        ChatTransfer* transfer = next.get();
        transfer->startHandler.Add(this, &ChatMgr::OnStart);
        transfer->progressHandler.Add(this, &ChatMgr::OnProgress);
        transfer->completeHandler.Add(this, &ChatMgr::OnComplete);
        transfer->errorHandler.Add(this, &ChatMgr::OnError);
        transfer->Load();
    }
}

// Only the first start is of interest, so the handler takes itself off.
void ChatMgr::OnStart(ChatTransfer* transfer) {
    transfer->startHandler.Remove(this, &ChatMgr::OnStart);
}

void ChatMgr::OnProgress(ChatTransfer* transfer, float progress) {
    // The handlers are shared by both directions; the transfer's dynamic type tells which one it
    // belongs to.
    const bool upload = dynamic_cast<ChatUpLoader*>(transfer) != nullptr;
    const std::string name = transfer->Obj() ? transfer->Obj()->_fileName : std::string();
    (upload ? uploaderProgressAction : loaderProgressAction).Invoke(name, progress);
}

// Frees the place in the running list and detaches the handlers, so a transfer that has ended
// reports nothing more here. Dead references are swept out too, as they would otherwise hold the
// only place and block the queue.
void ChatMgr::Finished(ChatTransfer* transfer, bool upload) {
    Transfers& running = upload ? _uploadingList : _loadingList;
    std::erase_if(running, [&](const auto& t) { return !t || t.get() == transfer; });
    transfer->progressHandler.Remove(this, &ChatMgr::OnProgress);
    transfer->completeHandler.Remove(this, &ChatMgr::OnComplete);
    transfer->errorHandler.Remove(this, &ChatMgr::OnError);
}

void ChatMgr::OnComplete(ChatTransfer* transfer, const std::string& bytes) {
    const bool upload = dynamic_cast<ChatUpLoader*>(transfer) != nullptr;
    // Shared ownership is taken before the transfer is let go, so the object outlives it while the
    // listeners run.
    std::shared_ptr<ChatObj> obj = transfer->Obj();
    Finished(transfer, upload);
    if (obj) {
        if (upload) {
            uploaderCompleteAction.Invoke(obj);
        } else {
            // The downloaded bytes go into a temporary object for the disk write, and listeners
            // receive the original one, whose _postData is not filled in. The bytes are to be had
            // from GetChatFromDisk.
            ChatObj received(obj->_fileName, bytes, obj->_chatType, obj->_time, obj->_chatName);
            SetChatToDisk(received);
            loaderCompleteAction.Invoke(obj->_fileName, obj);
        }
    }
    TryStart(upload);
}

void ChatMgr::OnError(ChatTransfer* transfer) {
    const bool upload = dynamic_cast<ChatUpLoader*>(transfer) != nullptr;
    std::shared_ptr<ChatObj> obj = transfer->Obj();
    Finished(transfer, upload);
    if (obj)
        (upload ? uploaderErrorAction : loaderErrorAction).Invoke(obj->_fileName, obj);
    TryStart(upload);
}

// The name is checked before it becomes part of a path. An object without bytes writes an empty
// file, and an existing file of the same name is replaced.
bool ChatMgr::SetChatToDisk(const ChatObj& obj) {
    if (!Model::ChatProxy::IsVoiceFileName(obj._fileName)) {
        MDebug::LogWarning("voice file name refused: \"" + obj._fileName + "\"");
        return false;
    }
    const fs::path folder = GameBase::ResMgr::ResUtil::GetLocalChatPath();
    std::error_code error;
    fs::create_directories(folder, error);
    {
        // The inner block closes the stream before the folder is listed, so the new file is
        // complete and is counted.
        std::ofstream out(folder / obj._fileName, std::ios::binary | std::ios::trunc);
        if (obj._postData)
            out.write(obj._postData->data(), static_cast<std::streamsize>(obj._postData->size()));
        if (!out) {
            MDebug::LogError("voice file " + obj._fileName + " not written");
            return false;
        }
    }
    std::vector<fs::directory_entry> files;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry);
    const uint32_t limit = Game::GameData::GetGameData().maxStorageNumber;
    // At most one file is removed per write, which suffices as a write adds at most one: with a
    // limit of 50, the 51st file pushes out the oldest and 50 remain.
    if (files.size() > limit && !files.empty()) {
        // The oldest in whole seconds goes; among equals the first listed.
        auto seconds = [](const fs::directory_entry& e) {
            std::error_code ec;
            return std::chrono::duration_cast<std::chrono::seconds>(e.last_write_time(ec).time_since_epoch())
                .count();
        };
        auto oldest = files.begin();
        for (auto it = files.begin(); it != files.end(); ++it)
            if (seconds(*it) < seconds(*oldest))
                oldest = it;
        fs::remove(oldest->path(), error);
    }
    return true;
}

// Gives nothing for a refused name or a file that can't be opened; an empty file gives an empty
// string, which is a different answer.
std::optional<std::string> ChatMgr::GetChatFromDisk(const ChatObj& obj) const {
    if (!Model::ChatProxy::IsVoiceFileName(obj._fileName))
        return std::nullopt;
    const fs::path file = fs::path(GameBase::ResMgr::ResUtil::GetLocalChatPath()) / obj._fileName;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace Zel::Chat
