// A poor link: the game server of the local run writes a few bytes at a time at about 3 kB/s, and the
// account's character record is 210 kB. The login data take over a minute to arrive, and the client waits for
// them.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "devserver/net/FrameServer.h"
#include "tests/support/LocalClient.h"

namespace {

namespace fs = std::filesystem;
using Zel::DevServer::FrameServer;

TEST(SlowLinkLocalRun, TheLoginDataOfALargeRecordAtThreeKilobytesASecondReachTheHomeScene) {
    ASSERT_TRUE(fs::exists(TestSupport::AppDir() / "zel-client"))
        << "build zel-client and zel-devserver first";
    const fs::path dir = fs::temp_directory_path() / ("zel-slowlink-localrun-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    nlohmann::json data = nlohmann::json::parse(std::ifstream(TestSupport::ShippedDevServerData()));
    data["slowLink"] = {{"bytesPerSecond", 3000}};
    data["charInfoPadding"] = 210000;
    const fs::path devData = dir / "local.json";
    std::ofstream(devData) << data.dump();
    // The record alone takes some 70 s; the start-up's limit leaves room for a loaded machine.
    const TestSupport::ClientRun run =
        TestSupport::RunLocalClient(dir / "data", "state\n", "", devData.string(), 200);
    EXPECT_EQ(run.status, 0) << run.out;
    TestSupport::ExpectInOrder(run.out, {"game server: connected, authenticating", "login data complete",
                                         "state: player Ann (id 1001)", "home scene: home_new", "> state"});
    EXPECT_EQ(run.out.find("The connection was lost"), std::string::npos) << run.out;
    // The wait for the end of the login data lasted far beyond its bound of silence.
    std::ifstream log(dir / "data" / "zel-client.log");
    std::stringstream text;
    text << log.rdbuf();
    std::smatch match;
    const std::string all = text.str();
    ASSERT_TRUE(
        std::regex_search(all, match, std::regex("the end of the login data answered after ([0-9.]+) s")))
        << all;
    EXPECT_GT(std::stod(match[1].str()), 30.0);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The slow peer itself: its writes arrive in many small reads, and where it goes silent it sends nothing more
// but keeps the connection open.
TEST(SlowLinkPeer, WritesAFewBytesAtATimeAndGoesSilentWhereTold) {
    FrameServer server(FrameServer::Framing::Game);
    ASSERT_TRUE(server.Start());
    server.SetPace({3000, 2000});
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(5)));
    std::thread writer([&] { server.SendRaw(std::string(3000, 'a')); });
    size_t received = 0;
    int reads = 0;
    char buffer[4096];
    while (received < 2000) {
        pollfd p{fd, POLLIN, 0};
        ASSERT_GT(::poll(&p, 1, 5000), 0) << "stalled after " << received << " bytes";
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0);
        received += static_cast<size_t>(n);
        ++reads;
    }
    writer.join();
    EXPECT_EQ(received, 2000u);
    EXPECT_GT(reads, 10);
    // Past that point nothing is sent, and the connection is not closed either.
    EXPECT_TRUE(server.SendFrame(210006, ""));
    const ssize_t more = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    EXPECT_EQ(more, -1);
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
    ::close(fd);
    server.Stop();
}

}  // namespace
