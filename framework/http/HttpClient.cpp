#include "framework/http/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/Runtime.h"
#include "framework/http/HttpRequest.h"
#include "framework/log/MDebug.h"

namespace GameBase::Http {

struct HttpRequest::Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    std::string form;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

using Transfer = HttpRequest::Transfer;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (!t->request->AppendBody(data, n)) {
        if (!t->request->closed())
            t->tooLarge = true;
        return 0;
    }
    return n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    t->request->Progress(dlnow, dltotal);
    return t->request->closed() ? 1 : 0;
}

void Cleanup(CURLM* multi, Transfer& t) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    if (t.mime)
        curl_mime_free(t.mime);
    if (t.headers)
        curl_slist_free_all(t.headers);
}

void Prepare(Transfer& t) {
    HttpRequest& r = *t.request;
    t.easy = curl_easy_init();
    curl_easy_setopt(t.easy, CURLOPT_URL, r.url().c_str());
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(t.easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(t.easy, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(t.easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    if (r.timeoutMs() > 0)
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, r.timeoutMs());
    if (r.method() != HttpRequest::Method::Post)
        return;
    if (!r.fields().empty()) {
        bool multipart = false;
        for (auto& f : r.fields()) multipart = multipart || !f.fileName.empty();
        if (multipart) {
            t.mime = curl_mime_init(t.easy);
            for (auto& f : r.fields()) {
                curl_mimepart* part = curl_mime_addpart(t.mime);
                curl_mime_name(part, f.name.c_str());
                curl_mime_data(part, f.value.data(), f.value.size());
                if (!f.fileName.empty())
                    curl_mime_filename(part, f.fileName.c_str());
                if (!f.contentType.empty())
                    curl_mime_type(part, f.contentType.c_str());
            }
            curl_easy_setopt(t.easy, CURLOPT_MIMEPOST, t.mime);
            return;
        }
        for (auto& f : r.fields()) {
            char* name = curl_easy_escape(t.easy, f.name.data(), static_cast<int>(f.name.size()));
            char* value = curl_easy_escape(t.easy, f.value.data(), static_cast<int>(f.value.size()));
            if (!t.form.empty())
                t.form += '&';
            t.form += std::string(name ? name : "") + "=" + (value ? value : "");
            curl_free(name);
            curl_free(value);
        }
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.form.size()));
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.form.c_str());
        return;
    }
    curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.requestBody().size()));
    curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, r.requestBody().data());
    if (!r.contentType().empty()) {
        t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.contentType()).c_str());
        curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    }
}

}  // namespace

HttpClient::HttpClient(Engine::Runtime&) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    m_thread = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
    m_stop.store(true);
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    if (m_thread.joinable())
        m_thread.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

HttpClient& HttpClient::Get() {
    return Engine::Runtime::Current().Service<HttpClient>();
}

void HttpClient::Start(std::shared_ptr<HttpRequest> request) {
    if (!request)
        return;
    if (m_stop.load()) {
        request->Finish(0, "aborted");
        return;
    }
    m_active.fetch_add(1);
    {
        std::lock_guard lock(m_lock);
        m_pending.push_back(std::move(request));
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void HttpClient::Run() {
    auto* multi = static_cast<CURLM*>(m_multi);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    auto finish = [&](Transfer& t, long code, std::string error) {
        Cleanup(multi, t);
        m_active.fetch_sub(1);
        t.request->Finish(code, std::move(error));
    };
    while (!m_stop.load()) {
        std::deque<std::shared_ptr<HttpRequest>> fresh;
        {
            std::lock_guard lock(m_lock);
            fresh.swap(m_pending);
        }
        for (auto& r : fresh) {
            auto t = std::make_unique<Transfer>();
            t->request = std::move(r);
            Prepare(*t);
            curl_multi_add_handle(multi, t->easy);
            running.emplace(t->easy, std::move(t));
        }
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        while (CURLMsg* msg = curl_multi_info_read(multi, &stillRunning)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            auto it = running.find(msg->easy_handle);
            if (it == running.end())
                continue;
            Transfer& t = *it->second;
            long code = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
            std::string error;
            if (t.request->closed())
                error = "aborted";
            else if (t.tooLarge)
                error = "response body too large";
            else if (msg->data.result != CURLE_OK)
                error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(msg->data.result);
            else if (code >= 400 || code < 200)
                error = std::to_string(code) + " HTTP error";
            finish(t, code, std::move(error));
            running.erase(it);
        }
        // Requests closed while waiting for the server end at once.
        for (auto it = running.begin(); it != running.end();) {
            if (it->second->request->closed()) {
                finish(*it->second, 0, "aborted");
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        curl_multi_poll(multi, nullptr, 0, running.empty() ? 1000 : 50, nullptr);
    }
    for (auto& [easy, t] : running) finish(*t, 0, "aborted");
    std::lock_guard lock(m_lock);
    for (auto& r : m_pending) {
        m_active.fetch_sub(1);
        r->Finish(0, "aborted");
    }
    m_pending.clear();
}

}  // namespace GameBase::Http
