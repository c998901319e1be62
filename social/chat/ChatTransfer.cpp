/*
 * Runs one HTTP form post as a coroutine and reports it through start, progress, complete and
 * error events. Set() must supply the file before Load(), which starts Run(); Run() gets the
 * request from the subclass's MakeRequest() and polls it once a frame. A failed attempt goes back
 * through Load() after a pause, and the component destroys its own scene object after the final
 * result.
 */
#include "social/chat/ChatTransfer.h"

#include <stdexcept>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/http/HttpRequest.h"
#include "framework/log/MDebug.h"
#include "framework/res/ResUtil.h"

namespace Zel::Chat {

using GameBase::MDebug;
using GameBase::Http::HttpRequest;
using GameBase::ResMgr::ResUtil;

namespace {
constexpr const char* TaskName = "ChatTransfer";
}  // namespace

void ChatTransfer::Load() {
    if (!Obj())
        throw std::logic_error("ResLoader:: you must set ResObj before Load");
    if (_state != EResUpLoaderState::READY)
        throw std::logic_error("ResLoader:: is loading you can not reload it");
    _state = EResUpLoaderState::Loading;
    ++_reLoadNum;
    // Starting from -1 makes a first reading of 0 count as a change, so it is reported too.
    SetProgress(-1);
    StartCoroutine(Run(), TaskName);
}

void ChatTransfer::OnDestroy() {
    if (m_request)
        m_request->Close();
    m_request.reset();
    startHandler.Clear();
    progressHandler.Clear();
    completeHandler.Clear();
    errorHandler.Clear();
    Set(nullptr);
}

void ChatTransfer::SetProgress(float progress) {
    _currentProgress = progress;
    _lastProgressTime = static_cast<float>(Engine::Time::time());
}

Engine::Task ChatTransfer::Run() {
    startHandler.Invoke(this);
    m_request = MakeRequest();
    while (m_request && !m_request->isDone()) {
        const float progress = m_request->progress();
        if (progress != _currentProgress) {
            SetProgress(progress);
            progressHandler.Invoke(this, progress);
        }
        co_await Engine::NextFrame();
    }
    if (!m_request || !m_request->error().empty())
        _state = EResUpLoaderState::Error;
    if (_state == EResUpLoaderState::Error) {
        m_request.reset();
        // The first attempt runs with the counter at 2 and a retry follows while the counter is within the
        // cap, so a cap of n allows n attempts.
        const uint8_t cap = Obj() ? Obj()->_maxTryLoadNum : 0;
        // With a cap of 3 the counter is 2, 3 and 4 at the three failures, and 4 <= 3 ends the
        // retries; a cap of 0 sets no limit.
        if (cap == 0 || _reLoadNum <= cap) {
            MDebug::LogError((Obj() ? Obj()->_fileName : std::string()) + "加载失败…第" +
                             std::to_string(_reLoadNum) + "次尝试加载");
            co_await Engine::WaitSeconds(1.0);
            // Load() throws unless the state is READY, and it starts a new Run(), so this one must
            // end right after.
            _state = EResUpLoaderState::READY;
            Load();
            co_return;
        }
        errorHandler.Invoke(this);
        Engine::SceneObject::Destroy(gameObject());
        co_return;
    }
    _state = EResUpLoaderState::Complete;
    SetProgress(1);
    // The bytes are copied out first because the request is released before the handlers receive a
    // reference to them.
    const std::string bytes = m_request->bytes();
    m_request.reset();
    completeHandler.Invoke(this, bytes);
    Engine::SceneObject::Destroy(gameObject());
}

std::shared_ptr<HttpRequest> ChatUpLoader::MakeRequest() const {
    const ChatObj& obj = *Obj();
    std::vector<HttpRequest::FormField> fields;
    fields.push_back({"name", obj._fileName, "", ""});
    fields.push_back(
        {"userfile", obj._postData.value_or(std::string()), obj._fileName, "application/octet-stream"});
    return HttpRequest::PostForm(ResUtil::GetRemoteChatPath() + "upload", std::move(fields), TimeoutMs);
}

std::shared_ptr<HttpRequest> ChatLoader::MakeRequest() const {
    std::vector<HttpRequest::FormField> fields;
    fields.push_back({"userfile", Obj()->_fileName, "", ""});
    return HttpRequest::PostForm(ResUtil::GetRemoteChatPath() + "download", std::move(fields), TimeoutMs);
}

}  // namespace Zel::Chat
