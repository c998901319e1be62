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

    // The file this transfer carries, kept by each direction under its own name.
    virtual void Set(std::shared_ptr<ChatObj> obj) = 0;
    virtual const std::shared_ptr<ChatObj>& Obj() const = 0;
    // Throws std::logic_error without a file or while loading.
    void Load();
    EResUpLoaderState State() const { return _state; }
    int32_t Attempts() const { return _reLoadNum; }
    float LastProgressTime() const { return _lastProgressTime; }

protected:
    virtual std::shared_ptr<GameBase::Http::HttpRequest> MakeRequest() const = 0;
    void OnDestroy() override;

private:
    Engine::Task Run();
    void SetProgress(float progress);

    std::shared_ptr<GameBase::Http::HttpRequest> m_request;
    int32_t _reLoadNum = 1;
    EResUpLoaderState _state = EResUpLoaderState::READY;
    float _currentProgress = -1;
    // Engine time of the last progress change.
    float _lastProgressTime = 0;
};

// An upload: a multipart form with the name and the file.
class ChatUpLoader final : public ChatTransfer {
    ZEL_COMPONENT(ChatUpLoader)

public:
    void Set(std::shared_ptr<ChatObj> obj) override { _resUpLoaderObj = std::move(obj); }
    const std::shared_ptr<ChatObj>& Obj() const override { return _resUpLoaderObj; }

protected:
    std::shared_ptr<GameBase::Http::HttpRequest> MakeRequest() const override;

private:
    std::shared_ptr<ChatObj> _resUpLoaderObj;
};

// A download: a form naming the file; completion carries the reply's bytes.
class ChatLoader final : public ChatTransfer {
    ZEL_COMPONENT(ChatLoader)

public:
    void Set(std::shared_ptr<ChatObj> obj) override { _resObj = std::move(obj); }
    const std::shared_ptr<ChatObj>& Obj() const override { return _resObj; }

protected:
    std::shared_ptr<GameBase::Http::HttpRequest> MakeRequest() const override;

private:
    std::shared_ptr<ChatObj> _resObj;
};

}  // namespace Zel::Chat
