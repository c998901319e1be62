/*
 * Answers chat requests on the game connection and runs a small HTTP server of its own for voice
 * files. The constructor starts that server on a free local port, and the login bundle then hands
 * its address to the client, which uploads and downloads by file name. Game requests read the
 * configured history or turn one sent line into a notice for the connected clients. Two sides run
 * at once: the HTTP handlers work off the caller's thread and share only the stored files with it,
 * under one lock.
 */
#include "devserver/features/ChatFeature.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

namespace {
constexpr size_t MaxVoiceFile = 2 * 1024 * 1024;

// Accepts 1 to 40 digits, so "20240101" passes while "", "a1" and "1.amr" fail. Upload and
// download both use it, so a name that could never be stored is never looked up either.
bool IsVoiceName(const std::string& name) {
    if (name.empty() || name.size() > 40)
        return false;
    for (char c : name)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Gives the local time as "hh:mm", for example "08:05". localtime_r writes into the caller's
// struct, not a shared static one, and eight bytes hold the five characters and the terminator.
std::string ClockText() {
    const std::time_t now = static_cast<std::time_t>(NowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    return text;
}

// Looks among the multipart parts first, then among plain parameters, so a client may send the
// name either way. A missing field gives an empty string, which IsVoiceName refuses.
std::string FormValue(const httplib::Request& req, const std::string& name) {
    if (req.has_file(name))
        return req.get_file_value(name).content;
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}
}  // namespace

ChatFeature::ChatFeature() : m_voice(std::make_unique<httplib::Server>()) {
    // The request limit is twice the file limit, which leaves room for the form wrapping around a
    // file of full size. The handler then measures the file itself.
    m_voice->set_payload_max_length(MaxVoiceFile * 2);
    m_voice->Post("/chat/upload", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = FormValue(req, "name");
        if (!IsVoiceName(name) || !req.has_file("userfile")) {
            res.status = 400;
            return;
        }
        const std::string bytes = req.get_file_value("userfile").content;
        if (bytes.size() > MaxVoiceFile) {
            res.status = 413;
            return;
        }
        // Taken only once the checks are over. A second upload under the same name replaces the
        // first.
        std::lock_guard lock(m_filesLock);
        m_files[name] = bytes;
        res.set_content("ok", "text/plain");
    });
    m_voice->Post("/chat/download", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = FormValue(req, "userfile");
        std::lock_guard lock(m_filesLock);
        // A malformed name and an unknown one both end in the same 404. The lock is held until the
        // response has its content, since the iterator points into the shared map.
        auto it = IsVoiceName(name) ? m_files.find(name) : m_files.end();
        if (it == m_files.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "application/octet-stream");
    });
    m_voice->set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is already known when the constructor
    // returns and VoiceBaseUrl can use it.
    m_voicePort = m_voice->bind_to_any_port("127.0.0.1");
    m_voiceThread = std::thread([this] { m_voice->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the listening loop to come up, but for five seconds at the longest. Without a
    // bound port there is nothing to wait for.
    if (m_voicePort > 0)
        while (!m_voice->is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The thread must end before the members go: its handlers use the lock and the files, and
// destroying a joinable std::thread terminates the program.
ChatFeature::~ChatFeature() {
    m_voice->stop();
    if (m_voiceThread.joinable())
        m_voiceThread.join();
}

std::string ChatFeature::VoiceBaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_voicePort) + "/chat/";
}

size_t ChatFeature::StoredVoiceFiles() const {
    std::lock_guard lock(m_filesLock);
    return m_files.size();
}

void ChatFeature::Configure(const nlohmann::json& data) {
    // Cleared before the key is looked up, so data without "chat" leaves an empty history.
    // Uploaded voice files are kept.
    m_history.clear();
    m_worldChatTimes = 0;
    if (!data.contains("chat"))
        return;
    const nlohmann::json& c = data.at("chat");
    if (!c.is_object())
        throw std::runtime_error("chat: wants an object");
    if (c.contains("worldChatTimes"))
        m_worldChatTimes = DataNumber(c.at("worldChatTimes"), "chat", "worldChatTimes");
    for (const nlohmann::json& h : c.value("history", nlohmann::json::array())) {
        if (!h.is_object() || !h.contains("text") || !h.at("text").is_string())
            throw std::runtime_error("chat: a history line wants an object with a text");
        HistoryLine line;
        line.type = h.contains("type") ? DataNumber(h.at("type"), "chat", "type") : 1;
        line.from = h.contains("from") ? DataNumber(h.at("from"), "chat", "from") : 0;
        line.name = h.value("name", std::string());
        line.text = h.at("text").get<std::string>();
        line.system = h.value("system", false);
        // Checked after the default is applied, so a line without a type passes as 1.
        if (line.type < 1 || line.type > 7)
            throw std::runtime_error("chat: a history line's type wants 1 to 7");
        m_history.push_back(std::move(line));
    }
}

bool ChatFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    // The configured lines go out in file order, with fixed values for level and time. A line
    // without a sender id gets photo 0.
    if (frame.id == P::CLIENT2LOBBY_GETCHATRECORD_REQ) {
        P::LOBBY2CLIENT_ChatRecord record;
        for (const HistoryLine& h : m_history) {
            P::ClientChatInfo* line = record.add_chatlist();
            line->set_chattype(h.type);
            line->set_srccharid(h.from);
            line->set_srcname(h.name);
            line->set_srcphoto(h.from ? 102 : 0);
            line->set_srclevel(10);
            line->set_viplevel(0);
            line->set_sendtime("08:00");
            line->set_chattxt(h.text);
            if (h.system)
                line->set_issystem(1);
        }
        record.set_worldchattimes(m_worldChatTimes);
        reply(GameFrame(P::LOBBY2CLIENT_CHAT_RECORD_NTF, record));
        if (event)
            event("game server: chat history of " + std::to_string(m_history.size()) + " lines");
        return true;
    }
    if (frame.id == P::CLIENT2LOBBY_CHAT_INFO_NTF) {
        P::CLIENT2LOBBY_ChatInfo req;
        // An unreadable line still counts as handled, so the frame is not offered further.
        if (!Read(req, frame, "game server: unreadable chat line"))
            return true;
        P::LOBBY2CLIENT_ChatInfo ntf;
        ntf.set_ret(0);
        P::ClientChatInfo* line = ntf.mutable_chatinfo();
        line->set_chattype(req.chattype());
        // The sender's identity comes from the account; the request supplies only the channel,
        // text, kind, system flag and, on channel 2, the recipient's name.
        line->set_srccharid(account.accountId);
        line->set_srcname(account.character.name);
        line->set_srcphoto(account.character.photo);
        line->set_srclevel(account.character.level);
        line->set_viplevel(account.character.vipLevel);
        line->set_sendtime(ClockText());
        line->set_chattxt(req.chattxt());
        line->set_kind(req.kind());
        line->set_issystem(req.issystem() ? 1 : 0);
        if (req.chattype() == 2)
            line->set_dstname(req.name());
        // Encoded once, so each receiver gets the same bytes. Without a broadcast hook only the
        // sender sees the line.
        const std::string bytes = GameFrame(P::LOBBY2CLIENT_CHAT_INFO_NTF, ntf);
        if (broadcast)
            broadcast(bytes);
        else
            reply(bytes);
        if (event)
            event("game server: chat line of " + account.character.name + " on channel " +
                  std::to_string(req.chattype()));
        return true;
    }
    return false;
}

void ChatFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    (void)account;
    P::LOBBY2CLIENTGlobalNtf global;
    global.set_openservertime(0);
    global.set_content("");
    global.set_merge_server_times(0);
    global.set_last_merge_time(0);
    global.set_chataddr(VoiceBaseUrl());
    reply(GameFrame(P::LOBBY2CLIENT_GLOBAL_NTF, global));
}

}  // namespace Zel::DevServer
