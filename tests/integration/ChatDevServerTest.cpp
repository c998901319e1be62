// The dev server's chat: the history from the data file, every sent line passed on to every client, the voice
// server's address in the global notice and its store of voice files.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/DevServer.h"
#include "devserver/features/ChatFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::ChatFeature;

// Drives the chat feature directly, with no game socket: a request is encoded, handed to the
// feature, and whatever it sends back is caught in memory as id and body pairs. Replies to the
// asking client land in one list and lines meant for all clients in another, so a test can tell
// the two routes apart. Only the voice store is reached over real HTTP. GoogleTest builds a new
// fixture for each test, so both lists start empty and the exact frame counts hold.
struct ChatDevServer : ::testing::Test {
    ChatFeature feature;
    Zel::DevServer::DevAccount account;
    std::vector<std::pair<uint32_t, std::string>> frames;
    std::vector<std::pair<uint32_t, std::string>> broadcasts;

    // Skips the first four bytes, copies the next four as the id in host byte order, and keeps the
    // rest as the body. A frame shorter than eight bytes breaks the precondition.
    static std::pair<uint32_t, std::string> Split(const std::string& bytes) {
        uint32_t id = 0;
        std::memcpy(&id, bytes.data() + 4, 4);
        return {id, bytes.substr(8)};
    }
    void SetUp() override {
        feature.Configure(nlohmann::json::parse(R"({"chat": {"worldChatTimes": 2, "history": [
            {"type": 1, "from": 2001, "name": "Bea", "text": "hi"},
            {"type": 1, "text": "<type:5>war", "system": true}]}})"));
        feature.broadcast = [this](std::string bytes) { broadcasts.push_back(Split(bytes)); };
        account.accountId = 1001;
        account.character.name = "Ann";
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        std::string body;
        P::Encode(req, &body);
        // A fatal assertion here leaves only this helper, not the calling test, which is why
        // callers check the list sizes themselves.
        ASSERT_TRUE(feature.OnRequest(account, {cmd, body},
                                      [this](std::string bytes) { frames.push_back(Split(bytes)); }));
    }
    template <class T>
    static std::optional<T> Decode(const std::pair<uint32_t, std::string>& frame) {
        T msg;
        if (P::Decode(&msg, frame.second.data(), frame.second.size()))
            return msg;
        return std::nullopt;
    }
};

TEST_F(ChatDevServer, TheHistoryComesFromTheDataFile) {
    Ask(P::CLIENT2LOBBY_GETCHATRECORD_REQ, P::CLIENT2LOBBY_GetChatRecord_Req());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].first, static_cast<uint32_t>(P::LOBBY2CLIENT_CHAT_RECORD_NTF));
    auto record = Decode<P::LOBBY2CLIENT_ChatRecord>(frames[0]);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->chatlist_size(), 2);
    EXPECT_EQ(record->chatlist(0).srcname(), "Bea");
    EXPECT_EQ(record->chatlist(1).issystem(), 1u);
    EXPECT_EQ(record->worldchattimes(), 2u);
}

TEST_F(ChatDevServer, ASentLineGoesToEveryClientAsTheSendersLine) {
    P::CLIENT2LOBBY_ChatInfo req;
    req.set_chattype(2);
    req.set_dstcharid(0);
    req.set_chattxt("psst");
    req.set_kind(0);
    req.set_name("Bea");
    Ask(P::CLIENT2LOBBY_CHAT_INFO_NTF, req);
    // The sender gets no direct reply; its own line reaches it through the broadcast like everyone
    // else's.
    EXPECT_TRUE(frames.empty());
    ASSERT_EQ(broadcasts.size(), 1u);
    auto ntf = Decode<P::LOBBY2CLIENT_ChatInfo>(broadcasts[0]);
    ASSERT_TRUE(ntf);
    // The request names no sender, so 1001 and Ann can only come from the account; the request's
    // name field, Bea, comes back as the addressee.
    EXPECT_EQ(ntf->chatinfo().srccharid(), 1001u);
    EXPECT_EQ(ntf->chatinfo().srcname(), "Ann");
    EXPECT_EQ(ntf->chatinfo().chattxt(), "psst");
    EXPECT_EQ(ntf->chatinfo().dstname(), "Bea");
}

TEST_F(ChatDevServer, TheVoiceServerStoresByDigitNamesAndServesTheSameBytes) {
    feature.AddToLoginBundle(account, [this](std::string bytes) { frames.push_back(Split(bytes)); });
    auto global = Decode<P::LOBBY2CLIENTGlobalNtf>(frames.at(0));
    ASSERT_TRUE(global);
    EXPECT_EQ(global->chataddr(), feature.VoiceBaseUrl());

    // The client takes scheme, host and port without a path, so the last six characters, the
    // length of "/chat/", are cut and each post gives the full path.
    httplib::Client client(feature.VoiceBaseUrl().substr(0, feature.VoiceBaseUrl().size() - 6));
    // The explicit length 7 keeps the zero byte and what follows; without it the string would end
    // after four bytes.
    const std::string bytes("\x78\xda\x01\x02\x00\xfd\xff", 7);
    httplib::MultipartFormDataItems upload = {
        {"name", "10011700000000", "", ""},
        {"userfile", bytes, "10011700000000", "application/octet-stream"}};
    auto up = client.Post("/chat/upload", upload);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->status, 200);
    httplib::MultipartFormDataItems bad = {{"name", "../etc", "", ""}, {"userfile", bytes, "../etc", ""}};
    auto refused = client.Post("/chat/upload", bad);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    // Still one file: the refused name left nothing in the store.
    EXPECT_EQ(feature.StoredVoiceFiles(), 1u);

    auto down = client.Post("/chat/download", httplib::Params{{"userfile", "10011700000000"}});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 200);
    EXPECT_EQ(down->body, bytes);
    auto missing = client.Post("/chat/download", httplib::Params{{"userfile", "42"}});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

}  // namespace
