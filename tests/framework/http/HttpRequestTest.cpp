#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "devserver/http/ResourceServer.h"
#include "engine/Runtime.h"
#include "framework/http/HttpClient.h"
#include "framework/http/HttpRequest.h"
#include "framework/http/MWebRequest.h"

namespace {

using GameBase::Http::HttpRequest;
using GameBase::Util::MWebRequest;
using Zel::DevServer::ResourceServer;

bool WaitDone(const HttpRequest& r, int ms = 5000) {
    for (int i = 0; i < ms && !r.isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return r.isDone();
}

class HttpRequestTest : public ::testing::Test {
protected:
    Engine::Runtime m_runtime;
    ResourceServer m_server;
};

TEST_F(HttpRequestTest, GetGivesTheBodyProgressAndDoneFlag) {
    std::string body(300000, 'b');
    m_server.Put("files/a.png", body);
    auto r = HttpRequest::Get(m_server.baseUrl() + "files/a.png");
    ASSERT_TRUE(WaitDone(*r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->bytes(), body);
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    EXPECT_EQ(r->bytesDownloaded(), 300000);
}

TEST_F(HttpRequestTest, FailuresEndDoneWithAnErrorText) {
    m_server.FailWith("files/broken.png", 500);
    m_server.Put("files/stalled.png", std::string(100000, 's'));
    m_server.Stall("files/stalled.png");
    struct Case {
        const char* name;
        std::string url;
        long timeoutMs;
        const char* inError;
    };
    const std::vector<Case> cases = {
        {"not found", m_server.baseUrl() + "files/none.png", 0, "404"},
        {"server error", m_server.baseUrl() + "files/broken.png", 0, "500"},
        {"refused", "http://127.0.0.1:1/x", 0, ""},
        {"time-out", m_server.baseUrl() + "files/stalled.png", 300, ""},
        {"not http", "file:///etc/passwd", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = HttpRequest::Get(c.url, c.timeoutMs);
        ASSERT_TRUE(WaitDone(*r));
        EXPECT_NE(r->error(), "");
        EXPECT_NE(r->error().find(c.inError), std::string::npos) << r->error();
    }
}

TEST_F(HttpRequestTest, CloseAbortsARunningTransfer) {
    m_server.Put("files/stalled.png", std::string(100000, 's'));
    m_server.Stall("files/stalled.png");
    auto r = HttpRequest::Get(m_server.baseUrl() + "files/stalled.png");
    for (int i = 0; i < 2000 && r->progress() == 0.0f; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(r->isDone());
    EXPECT_GT(r->progress(), 0.0f);
    r->Close();
    ASSERT_TRUE(WaitDone(*r, 2000));
    EXPECT_EQ(r->error(), "aborted");
}

TEST_F(HttpRequestTest, PostsSendTheirBodyAndForms) {
    httplib::Server echo;
    echo.Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
        std::string out = req.get_header_value("Content-Type") + "|" + req.body;
        if (req.is_multipart_form_data())
            for (auto& [name, file] : req.files) out += "|" + name + "=" + file.filename + ":" + file.content;
        else
            for (auto& [name, value] : req.params) out += "|" + name + "=" + value;
        res.set_content(out, "text/plain");
    });
    echo.set_keep_alive_max_count(1);
    int port = echo.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { echo.listen_after_bind(); });
    std::string url = "http://127.0.0.1:" + std::to_string(port) + "/upload";

    auto raw = HttpRequest::Post(url, "voice bytes", "application/octet-stream");
    auto form = HttpRequest::PostForm(url, {{"order", "12 & 3", "", ""}, {"sign", "a=b", "", ""}});
    auto multi = HttpRequest::PostForm(url, {{"uid", "7", "", ""}, {"file", "AMR", "v.amr", "audio/amr"}});
    ASSERT_TRUE(WaitDone(*raw));
    ASSERT_TRUE(WaitDone(*form));
    ASSERT_TRUE(WaitDone(*multi));
    echo.stop();
    serving.join();

    EXPECT_EQ(raw->text(), "application/octet-stream|voice bytes");
    EXPECT_EQ(form->text().substr(0, form->text().find('|')), "application/x-www-form-urlencoded");
    EXPECT_NE(form->text().find("|order=12 & 3"), std::string::npos) << form->text();
    EXPECT_NE(form->text().find("|sign=a=b"), std::string::npos) << form->text();
    EXPECT_NE(multi->text().find("|file=v.amr:AMR"), std::string::npos) << multi->text();
    EXPECT_NE(multi->text().find("|uid=:7"), std::string::npos) << multi->text();
}

// A small server of our own for what the resource server does not do: redirects and echoing the method.
class HttpEchoServer {
public:
    HttpEchoServer() {
        m_server.Get("/to-b",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/b"); });
        m_server.Get("/dir/to-sibling", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("sibling?x=1");
        });
        m_server.Get("/loop",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        m_server.Post("/post-see-other",
                      [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/b", 303); });
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(
                req.method + " " + req.path + (req.has_param("x") ? "?x=" + req.get_param_value("x") : ""),
                "text/plain");
        };
        m_server.Get("/b", echo);
        m_server.Get("/dir/sibling", echo);
        m_server.set_keep_alive_max_count(1);  // no idle connection holds the server's stop
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the listener runs would be missed, and the join would wait for ever.
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpEchoServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

TEST_F(HttpRequestTest, RedirectsAreFollowedAFewTimesAndAPostTurnsIntoAGetOnSeeOther) {
    HttpEchoServer server;
    struct Case {
        const char* name;
        std::shared_ptr<HttpRequest> request;
        const char* body;
        const char* inError;
    };
    const std::vector<Case> cases = {
        {"absolute path", HttpRequest::Get(server.Url("/to-b")), "GET /b", nullptr},
        {"relative to the folder", HttpRequest::Get(server.Url("/dir/to-sibling")), "GET /dir/sibling?x=1",
         nullptr},
        {"see other", HttpRequest::Post(server.Url("/post-see-other"), "data", "text/plain"), "GET /b",
         nullptr},
        {"endless", HttpRequest::Get(server.Url("/loop")), "", "too many redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WaitDone(*c.request));
        if (c.inError) {
            EXPECT_NE(c.request->error().find(c.inError), std::string::npos) << c.request->error();
            continue;
        }
        EXPECT_EQ(c.request->error(), "");
        EXPECT_EQ(c.request->responseCode(), 200);
        EXPECT_EQ(c.request->text(), c.body);
    }
}

TEST_F(HttpRequestTest, AddressesThatCouldBendTheRequestAreRefusedUnsent) {
    HttpEchoServer server;
    for (const std::string& url :
         std::vector<std::string>{server.Url("/b\r\nX-Injected: 1"), server.Url("/b c"),
                                  "http://user:secret@127.0.0.1:1/b", "ftp://127.0.0.1/b", "http:///b"}) {
        SCOPED_TRACE(url);
        auto r = HttpRequest::Get(url);
        ASSERT_TRUE(WaitDone(*r));
        EXPECT_NE(r->error(), "");
        EXPECT_EQ(r->responseCode(), 0);
        EXPECT_EQ(r->bytes(), "");
    }
}

// More transfers than run at once wait their turn, and one closed while it waits ends aborted without being
// sent.
TEST_F(HttpRequestTest, TransfersBeyondTheWorkersQueueAndAClosedOneNeverRuns) {
    m_server.Put("files/stalled.png", std::string(100000, 's'));
    m_server.Stall("files/stalled.png");
    m_server.Put("files/small.png", "small");
    std::vector<std::shared_ptr<HttpRequest>> stalled;
    for (int i = 0; i < GameBase::Http::HttpClient::MaxWorkers; ++i)
        stalled.push_back(HttpRequest::Get(m_server.baseUrl() + "files/stalled.png"));
    auto waiting = HttpRequest::Get(m_server.baseUrl() + "files/small.png");
    auto closedWhileWaiting = HttpRequest::Get(m_server.baseUrl() + "files/small.png");
    closedWhileWaiting->Close();
    for (auto& r : stalled) r->Close();
    ASSERT_TRUE(WaitDone(*waiting));
    ASSERT_TRUE(WaitDone(*closedWhileWaiting));
    EXPECT_EQ(waiting->error(), "");
    EXPECT_EQ(waiting->text(), "small");
    EXPECT_EQ(closedWhileWaiting->error(), "aborted");
    EXPECT_EQ(closedWhileWaiting->bytes(), "");
    for (auto& r : stalled) {
        ASSERT_TRUE(WaitDone(*r));
        EXPECT_EQ(r->error(), "aborted");
    }
}

// A worker keeps its connection for the next transfer, but not for ever: the peer here answers one request
// on a kept-alive connection and then sees the client close it once it has been idle past its limit.
TEST_F(HttpRequestTest, AnIdleKeptAliveConnectionIsClosedByTheClient) {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::atomic<bool> closedByClient{false};
    std::thread peer([&] {
        int c = accept(listener, nullptr, nullptr);
        if (c < 0)
            return;
        timeval wait{5, 0};
        setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(c, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<size_t>(n));
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
        send(c, answer.data(), answer.size(), 0);
        closedByClient = recv(c, buffer, sizeof buffer, 0) == 0;  // 0: the client's end closed in time
        close(c);
    });
    GameBase::Http::HttpClient::Get().idleConnectionLimit(std::chrono::milliseconds(100));
    auto r = HttpRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    ASSERT_TRUE(WaitDone(*r));
    EXPECT_EQ(r->text(), "ok");
    peer.join();
    close(listener);
    EXPECT_TRUE(closedByClient);
}

class MWebRequestTest : public HttpRequestTest {
protected:
    struct Result {
        std::mutex lock;
        std::condition_variable cv;
        std::optional<std::pair<bool, std::string>> value;
        std::thread::id thread;
    };
    static void Watch(MWebRequest& web, Result& result) {
        web.onCompleteAction = [&result](bool ok, const std::string& text) {
            std::lock_guard g(result.lock);
            result.value = {ok, text};
            result.thread = std::this_thread::get_id();
            result.cv.notify_all();
        };
    }
    static bool Wait(Result& r) {
        std::unique_lock g(r.lock);
        return r.cv.wait_for(g, std::chrono::seconds(8), [&] { return r.value.has_value(); });
    }
};

TEST_F(MWebRequestTest, ReportsTheTextOnceAndRefusesASecondRequest) {
    m_server.Put("notice.txt", "公告 text");
    MWebRequest web;
    Result result;
    Watch(web, result);
    web.Request(m_server.baseUrl() + "notice.txt");
    ASSERT_TRUE(Wait(result));
    EXPECT_EQ(*result.value, (std::pair<bool, std::string>{true, "公告 text"}));
    EXPECT_NE(result.thread, std::this_thread::get_id());  // reported from the HTTP worker
    EXPECT_EQ(web.requestedUrl().rfind(m_server.baseUrl() + "notice.txt?v=", 0), 0u);
    try {
        web.Request(m_server.baseUrl() + "notice.txt");
        FAIL() << "a second request was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "MWebRequest can not be Request once!");
    }
    MWebRequest empty;
    try {
        empty.Request("");
        FAIL() << "an empty address was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "MWebRequest url can not be null or empty!");
    }
}

// The body is text: a malformed UTF-8 sequence reaches the action as U+FFFD, a well-formed one unchanged.
TEST_F(MWebRequestTest, TheBodyIsDecodedAsUtf8) {
    m_server.Put("broken.txt", std::string("ab\xFF\xC3(c \xE5\x85\xAC", 10));
    MWebRequest web;
    Result result;
    Watch(web, result);
    web.Request(m_server.baseUrl() + "broken.txt");
    ASSERT_TRUE(Wait(result));
    EXPECT_EQ(*result.value,
              (std::pair<bool, std::string>{true, "ab\xEF\xBF\xBD\xEF\xBF\xBD(c \xE5\x85\xAC"}));
}

TEST_F(MWebRequestTest, FailureReportsFalseWithTheError) {
    MWebRequest web;
    Result result;
    Watch(web, result);
    web.Request(m_server.baseUrl() + "missing.txt?lang=en", true);
    ASSERT_TRUE(Wait(result));
    EXPECT_FALSE(result.value->first);
    EXPECT_NE(result.value->second.find("404"), std::string::npos);
    // An address with a query takes the version as one more parameter.
    EXPECT_NE(web.requestedUrl().find("missing.txt?lang=en&v="), std::string::npos);

    // Version ticks count from 1 January of year 1: today is well past 6.3e17.
    EXPECT_GT(MWebRequest::LocalTicks(), 630000000000000000LL);
}

}  // namespace

namespace {

// A server stopped the moment it was made must still stop: its listener may not have started yet.
TEST(ResourceServerLifetime, MadeAndDestroyedAtOnceStops) {
    for (int i = 0; i < 100; ++i) {
        Zel::DevServer::ResourceServer server;
        ASSERT_GT(server.port(), 0);
    }
}

}  // namespace
