// Voice messages: the recording's trimmed samples, the file names, the upload before the line, the download
// and playback by another client, the cache and the transfers' retry cap.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "devserver/features/ChatFeature.h"
#include "engine/device/AudioSink.h"
#include "engine/device/Microphone.h"
#include "framework/archive/ZipUtil.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/MicroPhoneInput.h"
#include "tests/social/chat/ChatWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/sound/SoundMgr.h"

namespace {

using namespace ChatTest;
namespace fs = std::filesystem;
using Zel::Chat::ChatMgr;
using Zel::Chat::ChatObj;
using Zel::Chat::View::microphone::MicroPhoneInput;

struct Voice : ChatWorld {
    fs::path folder;
    Voice() {
        folder = fs::temp_directory_path() / ("zel_chat_" + std::to_string(::getpid()) + "_" +
                                              std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(folder);
        runtime.dataFolder(folder.string());
        Engine::Microphone::Get().devices = {"test microphone"};
        game->SetServerTime(1700000000);
    }
    ~Voice() {
        Engine::Microphone::Get().devices.clear();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    ChatMgr* mgr() const { return ChatMgr::Instance(); }
    // Steps frames until the condition holds; false after the watchdog. Transfers run on real sockets while
    // their time-outs count client time, so the client's clock runs at most five times faster than the real
    // one: a loaded machine's delay must not pass for a dead transfer.
    template <class F>
    bool StepUntil(F done, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Step(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    // Holds the button for `seconds` of game time while the microphone hears a tone, then lets go;
    // beforeRelease runs just before letting go, with no frame in between.
    void Record(double seconds, uint32_t channel = 1, const std::string& name = "",
                const std::function<void()>& beforeRelease = {}) {
        ASSERT_TRUE(chat->CanStartSaveSound());
        std::vector<float> tone;
        for (int i = 0; i < static_cast<int>(5025 * seconds); ++i) tone.push_back(i % 2 ? 0.5f : -0.25f);
        Engine::Microphone::Get().Feed(tone);
        for (int i = 0; i < static_cast<int>(seconds * 20); ++i) Step(0.05);
        if (beforeRelease)
            beforeRelease();
        chat->CanSendSound(channel, name);
    }
};

TEST(MicroPhoneInput, TheUnchangingTailIsCutAndAConstantRecordingSendsNothing) {
    Voice v;
    MicroPhoneInput* mic = MicroPhoneInput::getInstance();
    mic->StartRecord();
    Engine::Microphone::Get().Feed({0.5f, 0.5f, -1.0f, 0.25f});
    v.Step(1.0);
    v.Step(0.1);
    mic->StopRecord();
    EXPECT_EQ(mic->Time(), 1);
    auto bytes = mic->GetClipData();
    ASSERT_TRUE(bytes);
    // The last change of value is into the silent rest at index 4, so samples 0 to 3 are kept.
    ASSERT_EQ(bytes->size(), 8u);
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[0]), 0xFF);  // 16383 = 0x3FFF
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[1]), 0x3F);
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[4]), 0x01);  // -32767 = 0x8001
    EXPECT_EQ(static_cast<uint8_t>((*bytes)[5]), 0x80);

    mic->StartRecord();
    v.Step(1.0);
    v.Step(0.1);
    mic->StopRecord();
    EXPECT_FALSE(mic->GetClipData());  // silence throughout
    EXPECT_TRUE(v.FlyTexts().empty());
}

TEST(MicroPhoneInput, ARecordingShorterThanASecondIsTooShort) {
    Voice v;
    MicroPhoneInput* mic = MicroPhoneInput::getInstance();
    mic->StartRecord();
    Engine::Microphone::Get().Feed({0.5f});
    v.Step(0.5);
    mic->StopRecord();
    EXPECT_FALSE(mic->GetClipData());
    EXPECT_EQ(v.FlyTexts(), (std::vector<std::string>{v.Word(MicroPhoneInput::WordTooShort)}));
}

TEST(MicroPhoneInput, StartingARecordingEndsTheVoiceLineStillPlaying) {
    Voice v;
    MicroPhoneInput* mic = MicroPhoneInput::getInstance();
    mic->PlayClipData(std::vector<int16_t>(5025 * 3, 1000));
    v.Step(0.5);
    ASSERT_TRUE(Engine::AudioSink::Get().IsPlaying(mic->gameObject()));
    mic->StartRecord();
    EXPECT_FALSE(Engine::AudioSink::Get().IsPlaying(mic->gameObject()));
    mic->StopRecord();
}

TEST(Voice, RecordingWaitsForTheCooldownAndTheOnlineTime) {
    Voice v;
    v.chat->UiVoiceRecoverTime(4);
    EXPECT_FALSE(v.chat->CanStartSaveSound());
    EXPECT_EQ(v.FlyTexts(), (std::vector<std::string>{"Voice is possible in 4 s"}));
}

TEST(Voice, TwoRecordingsInOneServerSecondGetDistinctDigitNames) {
    Voice v;
    const std::string a = v.chat->NewVoiceFileName();
    const std::string b = v.chat->NewVoiceFileName();
    EXPECT_NE(a, b);
    EXPECT_EQ(a, "90011700000000");
    EXPECT_TRUE(Zel::Chat::Model::ChatProxy::IsVoiceFileName(b));
}

TEST(Voice, ALineIsSentOnlyAfterItsUploadAndAnotherClientDownloadsAndPlaysIt) {
    Voice v;
    Zel::DevServer::ChatFeature server;
    v.game->ChatAddUrl(server.VoiceBaseUrl());
    v.Record(2.5, 2, "Bea");
    EXPECT_TRUE(v.Sent<P::CLIENT2LOBBY_ChatInfo>().empty());
    ASSERT_TRUE(v.StepUntil([&] { return !v.Sent<P::CLIENT2LOBBY_ChatInfo>().empty(); }));
    auto line = v.Sent<P::CLIENT2LOBBY_ChatInfo>()[0];
    // The name is the player's id and the server second at release (the clock ran 2.5 s while recording).
    const std::string name = "90011700000002";
    EXPECT_EQ(line->chattxt(), "<type:Sound|" + name + "|2>");
    EXPECT_EQ(line->kind(), 1u);
    EXPECT_TRUE(line->issystem());
    EXPECT_EQ(line->name(), "Bea");
    EXPECT_EQ(line->dstcharid(), 0u);
    EXPECT_EQ(server.StoredVoiceFiles(), 1u);
    EXPECT_EQ(v.chat->UiVoiceRecoverTime(), 15u);
    // Its own copy waits in the cache.
    EXPECT_TRUE(fs::exists(v.folder / "chat" / name));

    // Another client: nothing cached, so the file comes from the server and plays.
    fs::remove_all(v.folder / "chat");
    Engine::AudioSink::Get().ClearRecord();
    int stopped = 0;
    v.chat->soundCarttonStopHandler.Add(&stopped, [&] { ++stopped; });
    v.chat->LoadAndPlay(name, 2);
    ASSERT_TRUE(v.StepUntil([&] { return fs::exists(v.folder / "chat" / name); }));
    v.Step(0.05);
    bool played = false;
    for (const auto& e : Engine::AudioSink::Get().record()) played |= e.name == MicroPhoneInput::PlayClipName;
    EXPECT_TRUE(played);
    auto* mic = MicroPhoneInput::getInstance();
    ASSERT_TRUE(mic->Clip());
    // Every sample heard is played; the silent rest of the 30-second clip is not.
    EXPECT_EQ(mic->Clip()->samples.size(), static_cast<size_t>(5025 * 2.5));
    v.Step(3.1);
    EXPECT_EQ(stopped, 1);
}

TEST(Voice, ACachedFilePlaysWithoutAnyRequestAndABadOneStopsTheIndicator) {
    Voice v;
    std::string raw = {0x10, 0x00, 0x20, 0x00};
    ChatObj cached("4242", GameBase::Util::ZipUtil::Compress(raw), 0, 1, "");
    ASSERT_TRUE(v.mgr()->SetChatToDisk(cached));
    v.chat->LoadAndPlay("4242", 1);
    EXPECT_EQ(v.mgr()->Running(false), 0u);
    ASSERT_TRUE(MicroPhoneInput::getInstance()->Clip());
    EXPECT_EQ(MicroPhoneInput::getInstance()->Clip()->samples.size(), 2u);

    ChatObj broken("4343", std::string("not a zlib stream"), 0, 1, "");
    ASSERT_TRUE(v.mgr()->SetChatToDisk(broken));
    int stopped = 0;
    v.chat->soundCarttonStopHandler.Add(&stopped, [&] { ++stopped; });
    v.chat->LoadAndPlay("4343", 1);
    EXPECT_EQ(stopped, 1);
    v.chat->LoadAndPlay("../../etc/passwd", 1);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(v.mgr()->Waiting(false) + v.mgr()->Running(false), 0u);
}

// A voice line turns the background music off while it plays and gives it back afterwards: also after a
// line played over another (which must not take the off it found for the player's setting), and when the
// chat goes while a line plays; music the player had off stays off.
TEST(Voice, TheMusicComesBackAfterLinesPlayedOverEachOtherAndWhenTheChatGoesMidLine) {
    struct Case {
        const char* what;
        bool musicOn, twice, chatGoes;
    };
    // The last case leaves the music on, as every test expects it.
    for (const Case& c :
         {Case{"music was off", false, true, false}, Case{"one line", true, false, false},
          Case{"a line over a line", true, true, false}, Case{"the chat goes mid-line", true, false, true}}) {
        {
            Voice v;
            Zel::UI::SoundMgr::BgEnable(c.musicOn);
            std::string raw = {0x10, 0x00, 0x20, 0x00};
            ASSERT_TRUE(
                v.mgr()->SetChatToDisk(ChatObj("4242", GameBase::Util::ZipUtil::Compress(raw), 0, 1, "")));
            v.chat->LoadAndPlay("4242", 1);
            EXPECT_FALSE(Zel::UI::SoundMgr::BgEnable()) << c.what << ": off while the line plays";
            if (c.twice) {
                v.Step(0.5);
                v.chat->LoadAndPlay("4242", 1);
                EXPECT_FALSE(Zel::UI::SoundMgr::BgEnable()) << c.what;
            }
            if (c.chatGoes) {
                Engine::SceneObject::DestroyImmediate(v.chat);
            } else {
                for (int i = 0; i < 30; ++i) v.Step(0.1);
            }
            EXPECT_EQ(Zel::UI::SoundMgr::BgEnable(), c.musicOn) << c.what;
        }
        EXPECT_EQ(Zel::UI::SoundMgr::BgEnable(), c.musicOn) << c.what << ": after the chat";
    }
}

// A recording turns the music off from its start to its stop and then gives back the player's setting: a
// second start must not take the off it found for that setting, a stop without a start must not give back
// a stale one, a recorder that goes mid-recording gives it back, and a voice line ending during a recording
// leaves the music off until the recording stops.
TEST(MicroPhoneInput, TheMusicComesBackOnceAfterRepeatedStartsStrayStopsAGoneRecorderAndAnOverlappingLine) {
    struct Case {
        const char* what;
        bool musicOn;
        const char*
            steps;  // s start, x stop, d the recorder goes, p a one-second line plays, w three seconds pass
        const char* musicAfterEach;  // '1' music on, '0' off, after each step
    };
    for (const Case& c :
         {Case{"music was off", false, "sx", "00"}, Case{"one recording", true, "sx", "01"},
          Case{"started twice", true, "ssx", "001"}, Case{"a stop without a start", true, "x", "1"},
          Case{"a stop without a start, music off", false, "x", "0"},
          Case{"a stray stop after a recording", true, "sxx", "011"},
          Case{"the recorder goes mid-recording", true, "sd", "01"},
          Case{"a line ends during the recording", true, "pswx", "0001"},
          Case{"a recording ends during a line", true, "pwpsxw", "010001"}}) {
        {
            Voice v;
            Zel::UI::SoundMgr::BgEnable(c.musicOn);
            std::string raw = {0x10, 0x00, 0x20, 0x00};
            ASSERT_TRUE(
                v.mgr()->SetChatToDisk(ChatObj("4243", GameBase::Util::ZipUtil::Compress(raw), 0, 1, "")));
            for (size_t i = 0; c.steps[i]; ++i) {
                switch (c.steps[i]) {
                    case 's':
                        MicroPhoneInput::getInstance()->StartRecord();
                        break;
                    case 'x':
                        MicroPhoneInput::getInstance()->StopRecord();
                        break;
                    case 'd':
                        Engine::SceneObject::DestroyImmediate(MicroPhoneInput::getInstance());
                        break;
                    case 'p':
                        v.chat->LoadAndPlay("4243", 1);
                        break;
                    default:
                        for (int k = 0; k < 30; ++k) v.Step(0.1);
                }
                EXPECT_EQ(Zel::UI::SoundMgr::BgEnable(), c.musicAfterEach[i] == '1')
                    << c.what << " step " << i;
            }
        }
        EXPECT_EQ(Zel::UI::SoundMgr::BgEnable(), c.musicOn) << c.what << ": after the chat";
    }
    Zel::UI::SoundMgr::BgEnable(true);
}

TEST(ChatMgr, TheCacheKeepsTheNewestFilesAndRefusesNamesThatAreNotDigits) {
    Voice v;  // MaxStorageNumber is 20
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(v.mgr()->SetChatToDisk(ChatObj(std::to_string(100 + i), "x", 0, 1, "")));
    const fs::path chat = v.folder / "chat";
    auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 20; ++i)
        fs::last_write_time(chat / std::to_string(100 + i), now - std::chrono::hours(30 - i));
    ASSERT_TRUE(v.mgr()->SetChatToDisk(ChatObj("999", "y", 0, 1, "")));
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(chat)) files += e.is_regular_file();
    EXPECT_EQ(files, 20u);
    EXPECT_FALSE(fs::exists(chat / "100"));
    EXPECT_TRUE(fs::exists(chat / "101"));
    EXPECT_FALSE(v.mgr()->SetChatToDisk(ChatObj("../escape", "z", 0, 1, "")));
    EXPECT_FALSE(fs::exists(v.folder / "escape"));
}

TEST(ChatMgr, ADeadTransferGivesUpAfterItsAttemptsAndTheNextOneRuns) {
    Voice v;
    ZelTest::LogCapture log;
    v.game->ChatAddUrl("http://127.0.0.1:1/chat/");
    std::vector<std::string> failed;
    v.mgr()->uploaderErrorAction.Add(
        &failed, [&](const std::string& name, const std::shared_ptr<ChatObj>&) { failed.push_back(name); });
    v.mgr()->PushUploaderChatRes(std::make_shared<ChatObj>("11", std::string("a"), 3, 1, 1, ""));
    v.mgr()->PushUploaderChatRes(std::make_shared<ChatObj>("12", std::string("b"), 3, 1, 1, ""));
    EXPECT_EQ(v.mgr()->Running(true), 1u);
    EXPECT_EQ(v.mgr()->Waiting(true), 1u);
    ASSERT_TRUE(v.StepUntil([&] { return failed.size() == 2; }, 20));
    EXPECT_EQ(failed, (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(v.mgr()->Running(true) + v.mgr()->Waiting(true), 0u);
    // Three attempts each: two retries logged per file, naming the attempt.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "11加载失败…第2次尝试加载"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "12加载失败…第3次尝试加载"));
    EXPECT_EQ(log.Count("加载失败"), 4u);
}

// A server that takes connections into its backlog and never answers a byte.
struct SilentServer {
    int fd = -1;
    int port = 0;
    SilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 8) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (fd >= 0)
            ::close(fd);
    }
};

TEST(ChatMgr, ATransferToAServerThatNeverAnswersFailsAfterFifteenSeconds) {
    SilentServer server;
    ASSERT_NE(server.port, 0);
    Voice v;
    v.game->ChatAddUrl("http://127.0.0.1:" + std::to_string(server.port) + "/chat/");
    std::vector<std::string> failed;
    v.mgr()->uploaderErrorAction.Add(
        &failed, [&](const std::string& name, const std::shared_ptr<ChatObj>&) { failed.push_back(name); });
    const auto start = std::chrono::steady_clock::now();
    // One attempt, so that the time measured is one time-out.
    v.mgr()->PushUploaderChatRes(std::make_shared<ChatObj>("21", std::string("a"), 1, 1, 1, ""));
    ASSERT_TRUE(v.StepUntil([&] { return !failed.empty(); }, 40));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, 14.5);
    EXPECT_LT(took, 25.0);
    EXPECT_EQ(failed, (std::vector<std::string>{"21"}));
    EXPECT_EQ(v.mgr()->Running(true) + v.mgr()->Waiting(true), 0u);
}

TEST(Voice, TwoMessagesRecordedWhileTheFirstUploadRunsEachSendOneLineForItsOwnFile) {
    Voice v;
    Zel::DevServer::ChatFeature server;
    v.game->ChatAddUrl(server.VoiceBaseUrl());
    v.Record(1.2);
    v.chat->UiVoiceRecoverTime(0);
    // The first upload may end while the second message is recorded: its line starts the voice cooldown,
    // which would refuse the second message; the cooldown is not what this test is about.
    v.Record(1.2, 1, "", [&] { v.chat->UiVoiceRecoverTime(0); });
    ASSERT_TRUE(v.StepUntil([&] { return v.Sent<P::CLIENT2LOBBY_ChatInfo>().size() == 2; }));
    v.Step(0.5, 4);
    auto lines = v.Sent<P::CLIENT2LOBBY_ChatInfo>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0]->chattxt(), lines[1]->chattxt());
    EXPECT_EQ(server.StoredVoiceFiles(), 2u);
}

}  // namespace
