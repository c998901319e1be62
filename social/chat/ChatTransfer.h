#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "social/chat/ChatObj.h"

namespace GameBase::Http {
class HttpRequest;
}

namespace Zel::Chat {

// One HTTP transfer of a voice file, retried a second after each failure while attempts are left; an attempt
// that takes longer than TimeoutSeconds counts as failed. The upload and the download differ only in their
// request and in what completion carries.
class ChatTransfer : public Engine::Component {
public:
    static constexpr long TimeoutMs = 15000;

    Engine::Event<ChatTransfer*> startHandler;
    Engine::Event<ChatTransfer*, float> progressHandler;
    Engine::Event<ChatTransfer*, const std::string&> completeHandler;
    Engine::Event<ChatTransfer*> errorHandler;

    void Set(std::shared_ptr<ChatObj> obj) { m_obj = std::move(obj); }
    const std::shared_ptr<ChatObj>& Obj() const { return m_obj; }
    // Throws std::logic_error without a file or while loading.
    void Load();
    EResUpLoaderState State() const { return _state; }
    int32_t Attempts() const { return _reLoadNum; }

protected:
    virtual std::shared_ptr<GameBase::Http::HttpRequest> MakeRequest() const = 0;
    void OnDestroy() override;

private:
    Engine::Task Run();

    std::shared_ptr<ChatObj> m_obj;
    std::shared_ptr<GameBase::Http::HttpRequest> m_request;
    int32_t _reLoadNum = 1;
    EResUpLoaderState _state = EResUpLoaderState::READY;
    float _currentProgress = -1;
};

// An upload: a multipart form with the name and the file.
class ChatUpLoader final : public ChatTransfer {
    ZEL_COMPONENT(ChatUpLoader)

protected:
    std::shared_ptr<GameBase::Http::HttpRequest> MakeRequest() const override;
};

// A download: a form naming the file; completion carries the reply's bytes.
class ChatLoader final : public ChatTransfer {
    ZEL_COMPONENT(ChatLoader)

protected:
    std::shared_ptr<GameBase::Http::HttpRequest> MakeRequest() const override;
};

}  // namespace Zel::Chat
