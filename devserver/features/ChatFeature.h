#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace httplib {
class Server;
}

namespace Zel::DevServer {

// The chat: answers the history request with the lines of the data file's "chat" key ("history": [{"type",
// "from", "name", "text", "system"}], "worldChatTimes": n), passes every sent line on to every connected
// client as a new line, and names its own voice file server in the global notice. The voice server stores an
// uploaded file under its name (digits only) and returns it on download.
class ChatFeature final : public DevFeature {
public:
    struct HistoryLine {
        uint32_t type = 1;
        uint64_t from = 0;
        std::string name;
        std::string text;
        bool system = false;
    };

    ChatFeature();
    ~ChatFeature() override;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

    // "http://127.0.0.1:<port>/chat/"
    std::string VoiceBaseUrl() const;
    size_t StoredVoiceFiles() const;

private:
    std::vector<HistoryLine> m_history;
    uint32_t m_worldChatTimes = 0;
    std::unique_ptr<httplib::Server> m_voice;
    std::thread m_voiceThread;
    int m_voicePort = 0;
    mutable std::mutex m_filesLock;  // the voice server's own thread touches the files
    std::map<std::string, std::string> m_files;
};

}  // namespace Zel::DevServer
