/*
 * Runs HTTP transfers on worker threads that block while httplib sends and receives. Start queues
 * a request, Work takes it off the queue and Run carries it through its redirects to Finish. Watch
 * stops the httplib client of a transfer that was closed or ran out of time, which makes the
 * blocked send return. m_lock guards the queue, the idle count and the list of running transfers,
 * and it is released before a request is finished.
 */
#include "framework/http/HttpClient.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <random>
#include <string>

#include "engine/Runtime.h"
#include "framework/http/HttpRequest.h"

namespace GameBase::Http {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MaxRedirects = 5;
// A transfer without a time limit of its own still gives up on a server that never connects or goes silent.
constexpr long ConnectLimitMs = 10'000;
constexpr long SilenceLimitMs = 300'000;
// Closing a request does not wake the watchdog, so a close or a passed deadline may be noticed
// about one tick late.
constexpr auto WatchTick = std::chrono::milliseconds(50);

struct Address {
    std::string origin;  // "https://host:port"
    std::string path;    // "/a/b?q", never empty
};

// Only plain http and https addresses are fetched. Characters that could end the request line (spaces, line
// breaks) and a user name in the address are refused rather than sent.
std::optional<Address> ParseAddress(const std::string& url, std::string& error) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) {
        error = "bad characters in address: " + url;
        return std::nullopt;
    }
    size_t sep = url.find("://");
    // Without "://" the scheme is empty and fails the check below, so sep + 3 is never worked out
    // from npos.
    std::string scheme = url.substr(0, sep == std::string::npos ? 0 : sep);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") {
        error = "unsupported protocol in address: " + url;
        return std::nullopt;
    }
    size_t start = sep + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.empty() || authority.find('@') != std::string::npos) {
        error = "bad host in address: " + url;
        return std::nullopt;
    }
    std::string rest = end == std::string::npos ? "" : url.substr(end);
    if (size_t hash = rest.find('#'); hash != std::string::npos)
        rest.resize(hash);
    if (rest.empty() || rest[0] != '/')
        rest = "/" + rest;
    return Address{scheme + "://" + authority, rest};
}

// The address a redirect names, read against the one that answered.
std::string Resolve(const Address& base, const std::string& location) {
    if (location.find("://") != std::string::npos)
        return location;
    // An address starting with "//" names its own host and takes just the scheme from the base.
    if (location.rfind("//", 0) == 0)
        return base.origin.substr(0, base.origin.find(':')) + ":" + location;
    if (!location.empty() && location[0] == '/')
        return base.origin + location;
    // The query is cut off first, since a slash inside it would be taken for the end of the
    // directory. With base path "/a/b?q", the location "c" gives "/a/c".
    std::string dir = base.path.substr(0, base.path.find('?'));
    return base.origin + dir.substr(0, dir.rfind('/') + 1) + location;
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Percent-encodes all but the unreserved characters, as form bodies expect.
std::string Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned, or one above 0x7F could give a negative index into hex. Byte 0xE9
    // becomes "%E9", and a space becomes "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A name or file name inside a quoted part header: quotes and line breaks would end it early.
std::string QuotePart(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

// A boundary found inside a value would end that part early, so a new one is drawn until no field
// value contains it.
std::string Boundary(const std::vector<HttpRequest::FormField>& fields) {
    static const char* digits = "0123456789abcdef";
    std::random_device seed;
    std::mt19937 random(seed());
    for (;;) {
        std::string b = "----ZelFormBoundary";
        for (int i = 0; i < 24; ++i) b += digits[random() % 16];
        bool clash = std::any_of(fields.begin(), fields.end(),
                                 [&](const auto& f) { return f.value.find(b) != std::string::npos; });
        if (!clash)
            return b;
    }
}

// The body and content type a request sends.
std::pair<std::string, std::string> Body(const HttpRequest& r) {
    if (r.fields().empty())
        return {r.requestBody(), r.contentType()};
    // One file part is enough to send all the fields as multipart.
    bool multipart =
        std::any_of(r.fields().begin(), r.fields().end(), [](auto& f) { return !f.fileName.empty(); });
    std::string body;
    if (!multipart) {
        for (auto& f : r.fields()) {
            if (!body.empty())
                body += '&';
            // Names and values are escaped apart from each other, so an "&" or "=" inside them
            // cannot split a field: a=1 and b="x y" give "a=1&b=x%20y".
            body += Escape(f.name) + "=" + Escape(f.value);
        }
        return {body, "application/x-www-form-urlencoded"};
    }
    std::string boundary = Boundary(r.fields());
    for (auto& f : r.fields()) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + QuotePart(f.name) + "\"";
        if (!f.fileName.empty())
            body += "; filename=\"" + QuotePart(f.fileName) + "\"";
        body += "\r\n";
        if (!f.contentType.empty())
            body += "Content-Type: " + QuotePart(f.contentType) + "\r\n";
        // The value goes in as raw bytes. The line break after it belongs to the next boundary,
        // not to the value.
        body += "\r\n" + f.value + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return {body, "multipart/form-data; boundary=" + boundary};
}

// The connection limit is split into seconds and microseconds: 2500 ms becomes 2 and 500000. Read
// and write limits apply to each wait on the socket, so a slow but steady server can outlast them;
// the deadline in Watch bounds the whole transfer.
void SetLimits(httplib::Client& client, long remainingMs) {
    long connect = std::min(remainingMs, ConnectLimitMs);
    client.set_connection_timeout(connect / 1000, (connect % 1000) * 1000);
    client.set_read_timeout(std::chrono::milliseconds(remainingMs));
    client.set_write_timeout(std::chrono::milliseconds(remainingMs));
}

}  // namespace

// One transfer as the watchdog sees it. `client` is set only while a request is on the wire; both are guarded
// by the worker's lock, so the watchdog never stops a client that is being replaced.
struct HttpClient::Running {
    std::shared_ptr<HttpRequest> request;
    Clock::time_point deadline;
    httplib::Client* client = nullptr;
    bool timedOut = false;
};

// The server a worker last talked to, kept open for the next transfer to the same place.
struct HttpClient::Connection {
    std::unique_ptr<httplib::Client> client;
    std::string origin;
};

HttpClient::HttpClient(Engine::Runtime&) {
    // Started in the constructor body, when the members that Watch uses have been built.
    m_watchdog = std::thread([this] { Watch(); });
}

HttpClient::~HttpClient() {
    {
        // The flag is set under the lock so that a thread about to wait cannot miss it. Run checks
        // it under the same lock before it publishes a client, so no new send begins after this
        // loop.
        std::lock_guard lock(m_lock);
        m_stop.store(true);
        for (Running* r : m_running)
            if (r->client)
                r->client->stop();
    }
    m_wake.notify_all();
    m_watch.notify_all();
    // Joined without the lock, because Run needs it to take its transfer off the list. Start adds
    // no threads once m_stop is set.
    for (auto& worker : m_workers) worker.join();
    m_watchdog.join();
    std::deque<std::shared_ptr<HttpRequest>> left;
    {
        std::lock_guard lock(m_lock);
        left.swap(m_pending);
    }
    // Requests that no worker took are still finished, so their callbacks run and pollers see them
    // done.
    for (auto& r : left) {
        m_active.fetch_sub(1);
        r->Finish(0, "aborted");
    }
}

HttpClient& HttpClient::Get() {
    return Engine::Runtime::Current().Service<HttpClient>();
}

void HttpClient::idleConnectionLimit(std::chrono::milliseconds limit) {
    std::lock_guard lock(m_lock);
    m_idleConnectionLimit = limit;
}

void HttpClient::Start(std::shared_ptr<HttpRequest> request) {
    if (!request)
        return;
    {
        std::lock_guard lock(m_lock);
        if (!m_stop.load()) {
            m_active.fetch_add(1);
            m_pending.push_back(request);
            // A thread is added only when no worker is waiting, up to MaxWorkers; beyond that the
            // request stays queued until a worker is free.
            if (m_idle == 0 && static_cast<int>(m_workers.size()) < MaxWorkers)
                m_workers.emplace_back([this] { Work(); });
            request = nullptr;
        }
    }
    // Still set only when the client is stopping. The request is then finished on the calling
    // thread, outside the lock.
    if (request) {
        request->Finish(0, "aborted");
        return;
    }
    m_wake.notify_one();
}

void HttpClient::Work() {
    // Belongs to this thread alone, so it can be replaced without the lock while no client is
    // published in m_running.
    Connection connection;
    for (;;) {
        std::shared_ptr<HttpRequest> request;
        {
            std::unique_lock lock(m_lock);
            auto ready = [this] { return m_stop.load() || !m_pending.empty(); };
            ++m_idle;
            // A kept-alive connection left idle is closed, so no socket stays open to a server that is asked
            // nothing more (the server has usually closed its end by then).
            if (connection.client && !m_wake.wait_for(lock, m_idleConnectionLimit, ready)) {
                // Taken off the idle count before unlocking, so a Start during the close does not
                // count on this worker.
                --m_idle;
                lock.unlock();
                connection.client.reset();
                continue;
            }
            // Returns at once if the timed wait above already found work.
            m_wake.wait(lock, ready);
            --m_idle;
            // Stopping comes before queued work; the destructor finishes what is left.
            if (m_stop.load())
                return;
            request = std::move(m_pending.front());
            m_pending.pop_front();
        }
        Run(request, connection);
    }
}

void HttpClient::Run(const std::shared_ptr<HttpRequest>& request, Connection& connection) {
    // A timeout of zero or less means no deadline, held as the latest time point so that the
    // watchdog's comparison does not reach it.
    long limitMs = request->timeoutMs() > 0 ? request->timeoutMs() : 0;
    Running running{
        request, limitMs > 0 ? Clock::now() + std::chrono::milliseconds(limitMs) : Clock::time_point::max()};
    {
        std::lock_guard lock(m_lock);
        m_running.push_back(&running);
    }
    m_watch.notify_one();

    // Built once and reused on each hop that keeps the method.
    auto [body, contentType] = Body(*request);
    bool post = request->method() == HttpRequest::Method::Post;
    std::string url = request->url();
    long code = 0;
    std::string error;
    bool tooLarge = false;
    // Each pass sends one request. Hop 0 is the original address, and a redirect answered at hop 5
    // is an error, so at most six requests are sent.
    for (int hop = 0;; ++hop) {
        // Redirect targets go through the same checks as the first address, so a redirect to
        // another protocol ends here.
        auto address = ParseAddress(url, error);
        if (!address)
            break;
        // The connection is reused only for the same scheme, host and port.
        if (!connection.client || connection.origin != address->origin) {
            connection.client = std::make_unique<httplib::Client>(address->origin);
            connection.origin = address->origin;
            if (!connection.client->is_valid()) {
                connection.client.reset();
                error = "bad host in address: " + url;
                break;
            }
            connection.client->set_keep_alive(true);
            connection.client->set_decompress(false);  // the bytes as the server stores them
            connection.client->enable_server_certificate_verification(true);
        }
        long remainingMs = SilenceLimitMs;
        if (limitMs > 0) {
            // The deadline covers all hops together: with a 5000 ms limit and 3200 ms spent, the
            // next hop gets 1800. The floor of 1 keeps a passed deadline from giving a zero or
            // negative limit.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(running.deadline - Clock::now())
                            .count();
            remainingMs = std::max<long>(1, static_cast<long>(left));
        }
        SetLimits(*connection.client, remainingMs);
        {
            // The check and the publishing share one lock. Otherwise a stop or timeout could fall
            // between them, find no client to stop and let the send run on. The error text for
            // these exits is set after the loop.
            std::lock_guard lock(m_lock);
            if (request->closed() || m_stop.load() || running.timedOut)
                break;
            running.client = connection.client.get();
        }

        httplib::Request req;
        req.method = post ? "POST" : "GET";
        req.path = address->path;
        if (post) {
            req.body = body;
            if (!contentType.empty())
                req.set_header("Content-Type", contentType);
        }
        std::string location;
        // Runs when the headers are in, before the body. Returning false cancels the read, so the
        // text of a redirect page never reaches the request's body.
        req.response_handler = [&](const httplib::Response& res) {
            if (IsRedirect(res.status) && res.has_header("Location")) {
                location = res.get_header_value("Location");
                return false;
            }
            return true;
        };
        req.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
            if (request->AppendBody(data, size))
                return true;
            // AppendBody refuses data for two reasons; if the request is not closed, the size
            // limit was the cause.
            tooLarge = !request->closed();
            return false;
        };
        req.progress = [&](uint64_t now, uint64_t total) {
            request->Progress(static_cast<int64_t>(now), static_cast<int64_t>(total));
            return !request->closed();
        };
        httplib::Response res;
        httplib::Error err = httplib::Error::Success;
        bool ok = connection.client->send(req, res, err);
        {
            // Must come before the resets below, which would leave the watchdog with a pointer to
            // a destroyed client.
            std::lock_guard lock(m_lock);
            running.client = nullptr;
        }
        // httplib leaves the status at -1 when no answer came, which is reported as 0.
        code = std::max(0, res.status);
        // Tested before ok, because a redirect cancelled in the response handler makes send report
        // a failure.
        if (!location.empty()) {
            connection.client.reset();  // the rest of that answer was never read
            if (hop >= MaxRedirects) {
                error = "too many redirects";
                break;
            }
            url = Resolve(*address, location);
            // A 303, or a 301 or 302 after a POST, is followed with a GET without a body. A 307 or
            // 308 repeats the method and body.
            if (res.status == 303 || (post && (res.status == 301 || res.status == 302))) {
                post = false;
                body.clear();
                contentType.clear();
            }
            continue;
        }
        if (!ok) {
            // A failed send may leave half an answer on the socket, so the next transfer must open
            // a new one.
            connection.client.reset();
            error = httplib::to_string(err);
        } else if (code < 200 || code >= 400) {
            // The body of an error answer stays in the request for the caller to read, and the
            // connection is kept.
            error = std::to_string(code) + " HTTP error";
        }
        break;
    }
    {
        std::lock_guard lock(m_lock);
        // The list points at a local of this function, so the entry must go before Run returns.
        m_running.erase(std::find(m_running.begin(), m_running.end(), &running));
        // These causes replace httplib's own text, which would only tell of a cancelled or failed
        // transfer. Closing outranks a timeout, even when the answer had already arrived in full.
        if (request->closed() || m_stop.load())
            error = "aborted";
        else if (running.timedOut)
            error = "timed out after " + std::to_string(limitMs) + " ms";
        else if (tooLarge)
            error = "response body too large";
    }
    // Lowered first, so a callback no longer counts this transfer. Finish runs without m_lock
    // because a callback may call Start, which takes it.
    m_active.fetch_sub(1);
    request->Finish(code, std::move(error));
}

void HttpClient::Watch() {
    std::unique_lock lock(m_lock);
    while (!m_stop.load()) {
        // With nothing running it sleeps until Run adds a transfer; otherwise it looks again every
        // tick.
        if (m_running.empty())
            m_watch.wait(lock, [this] { return m_stop.load() || !m_running.empty(); });
        else
            m_watch.wait_for(lock, WatchTick);
        auto now = Clock::now();
        for (Running* r : m_running) {
            bool closed = r->request->closed();
            // Between hops there is no client to stop. The mark stays set, and Run sees it before
            // the next send.
            if (!closed && now >= r->deadline)
                r->timedOut = true;
            // Stopping shuts the socket, so a transfer waiting on a silent server ends at once.
            if ((closed || r->timedOut) && r->client)
                r->client->stop();
        }
    }
}

}  // namespace GameBase::Http
