#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "social/chat/ChatObj.h"

namespace Zel::Chat {

class ChatTransfer;

// The voice transfers, one at a time in each direction, and the voice cache on disk (the newest
// MaxStorageNumber files under the local chat folder).
class ChatMgr final : public Engine::Component {
    ZEL_COMPONENT(ChatMgr)

public:
    static constexpr uint8_t NUM_UPLOADING_MAX = 1;
    static constexpr uint8_t NUM_LOADING_MAX = 1;
    // Attempts a voice transfer of this client may make before it gives up and lets the next one run.
    static constexpr uint8_t VoiceTryLoadNum = 4;

    static thread_local ChatMgr* instance;
    static ChatMgr* Instance() { return instance; }

    Engine::Event<const std::shared_ptr<ChatObj>&> uploaderCompleteAction;
    Engine::Event<const std::string&, float> uploaderProgressAction;
    Engine::Event<const std::string&, const std::shared_ptr<ChatObj>&> uploaderErrorAction;
    Engine::Event<const std::string&, const std::shared_ptr<ChatObj>&> loaderCompleteAction;
    Engine::Event<const std::string&, float> loaderProgressAction;
    Engine::Event<const std::string&, const std::shared_ptr<ChatObj>&> loaderErrorAction;

    void PushUploaderChatRes(const std::shared_ptr<ChatObj>& obj);
    void PushloaderChatRes(const std::shared_ptr<ChatObj>& obj);
    void UpLoad(const std::shared_ptr<ChatObj>& obj);
    // Writes the file into the cache and drops the oldest beyond the limit; a name that is not all digits is
    // refused (false), so a name from another player never leaves the folder.
    bool SetChatToDisk(const ChatObj& obj);
    std::optional<std::string> GetChatFromDisk(const ChatObj& obj) const;

    size_t Waiting(bool upload) const { return upload ? _waitingUploadList.size() : _waitingloadList.size(); }
    size_t Running(bool upload) const { return upload ? _uploadingList.size() : _loadingList.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Transfers = std::vector<Engine::Ref<ChatTransfer>>;
    void Push(const std::shared_ptr<ChatObj>& obj, bool upload);
    void TryStart(bool upload);
    void OnStart(ChatTransfer* transfer);
    void OnProgress(ChatTransfer* transfer, float progress);
    void OnComplete(ChatTransfer* transfer, const std::string& bytes);
    void OnError(ChatTransfer* transfer);
    void Finished(ChatTransfer* transfer, bool upload);

    Engine::Ref<Engine::SceneObject> _uploaderRoot;
    Engine::Ref<Engine::SceneObject> _loaderRoot;
    Transfers _waitingUploadList;
    Transfers _uploadingList;
    Transfers _waitingloadList;
    Transfers _loadingList;
};

}  // namespace Zel::Chat
