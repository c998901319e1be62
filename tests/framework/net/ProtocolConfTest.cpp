/*
 * Checks the lookup between protocol ids and message types in both directions, through the static
 * calls of the single registry component and on bare tables filled by hand. The registry fixtures
 * add the component to a scene object and step the runtime once, since the tables are filled when
 * the component starts, and the static lookups then answer from it. Game messages are known by
 * protobuf descriptors and login messages by entries of their own, in separate maps. Some tests
 * also check that descriptors are built only when needed. That state belongs to the whole process,
 * so those tests depend on what ran before them.
 */
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/NetContext.h"
#include "framework/net/PServerChooseReq.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolItem.h"
#include "framework/net/RecvStream.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/territory.pb.h"
#include "tests/framework/net/NetTestWorld.h"

namespace {

using Zel::Net::ProtocolConf;
namespace P = Zel::Protocol;

class Registry : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the runtime exists before the scene object,
    // and the object before the component added to it.
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Main");
    ProtocolConf* conf = root->AddComponent<ProtocolConf>();
    // A step of zero seconds lets no game time pass but gives the component its start, which fills
    // the tables.
    void SetUp() override { runtime.Step(0.0); }
};

TEST_F(Registry, IsFilledWhenStarted) {
    EXPECT_EQ(conf->Tables()->LoginCount(), 8u);
    EXPECT_EQ(conf->Tables()->GameCount(), 642u);
    // The four maps, each way.
    EXPECT_EQ(conf->_protocolDic().size(), 642u);
    EXPECT_EQ(conf->_protocolDicReverse().at("Zel.Protocol.LOBBY2CLIENTHeartNtf"), 210006u);
    EXPECT_EQ(conf->_loginServerProtocolDic().at(7712).name, "Zel.Net.PServerListRet");
    EXPECT_EQ(conf->_loginServerProtocolDicReverse().size(), 8u);
}

TEST_F(Registry, GameLookups) {
    // A generated type has one descriptor per process, so comparing pointers is enough here.
    EXPECT_EQ(ProtocolConf::GetTypeByID(210006), P::LOBBY2CLIENTHeartNtf::descriptor());
    EXPECT_EQ(ProtocolConf::GetIdByType(P::CLIENT2LOBBYHeartRep::descriptor()), 210007u);
    EXPECT_EQ(ProtocolConf::GetIdByType(P::LOBBY2CLIENT_LoginFailed::descriptor()),
              200000u);  // entered twice
}

TEST_F(Registry, MissesLogAndAnswerEmpty) {
    ZelNetTest::LogCapture logs;
    EXPECT_EQ(ProtocolConf::GetTypeByID(200112), nullptr);
    EXPECT_TRUE(logs.Contains("ProtocolConf can not find protocol id:200112"));
    // The game and login maps are separate.
    EXPECT_EQ(ProtocolConf::GetLoginServerTypeByID(210006), nullptr);
    // The map's name in front tells this message from the one a game lookup logs. 210006 is a
    // valid id, but only on the game side.
    EXPECT_TRUE(logs.Contains("_loginServerProtocolDic ProtocolConf can not find protocol id:210006"));
    // The reverse case: 7714 is a login id, so the game lookup misses it.
    EXPECT_EQ(ProtocolConf::GetTypeByID(7714), nullptr);
}

// A registry started in a process that hasn't needed the territory messages yet.
class RegistryStart : public ::testing::Test {
protected:
    // The generated pool is shared by the whole process, and a file built in it stays built, so no
    // fixture can reset this.
    const google::protobuf::DescriptorPool* pool = google::protobuf::DescriptorPool::generated_pool();
    Engine::Runtime runtime;
    ProtocolConf* conf = nullptr;

    void SetUp() override {
        // The query reports whether the file is built without building it. The skip returns from
        // SetUp at once, so conf stays null and the test body doesn't run.
        if (pool->InternalIsFileLoaded("territory.proto"))
            GTEST_SKIP() << "an earlier test of this process already needed the territory messages";
        conf = Engine::SceneObject::Create("Main")->AddComponent<ProtocolConf>();
        runtime.Step(0.0);
    }
};

TEST_F(RegistryStart, BuildsAFilesTypesOnlyWhenOneOfItsCommandsIsFirstMet) {
    // The registry is filled without building the territory file's descriptors.
    ASSERT_EQ(conf->Tables()->GameCount(), 642u);
    EXPECT_FALSE(pool->InternalIsFileLoaded("territory.proto"));

    // The first lookup of an id from this file resolves its name to a descriptor, which builds the
    // file.
    const auto* type = ProtocolConf::GetTypeByID(210756);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->full_name(), "Zel.Protocol.CLIENT2LOBBY_AddWater_Req");
    EXPECT_TRUE(pool->InternalIsFileLoaded("territory.proto"));
    // A repeated lookup gives the same descriptor, and the way back from type to id works once the
    // type is resolved.
    EXPECT_EQ(ProtocolConf::GetTypeByID(210756), type);
    EXPECT_EQ(ProtocolConf::GetIdByType(type), 210756u);
}

// Sending and receiving go by the message class, not its descriptor: the item finds its id from
// the request object, and the stream decodes into the class registered for the id.
TEST_F(RegistryStart, DecodesAReplyAndFindsARequestsIdWithoutBuildingTheirFile) {
    Zel::Net::NetContext game;

    P::CLIENT2LOBBY_AddWater_Req request;
    request.set_charid(77);
    Zel::Net::ProtocolItem sent(request, game, conf->Tables().get());
    EXPECT_EQ(sent.ProtocolId, 210756u);

    P::LOBBY2CLIENT_AddWater_Ret reply;
    reply.set_ret(1);
    // Wider than 32 bits: a cut to 32 would leave 2 and fail the comparison after decoding.
    reply.set_charid(0x100000002ull);
    P::ClientSource* source = reply.add_sources();
    source->set_sourcetype(3);
    source->set_sourceid(20001);
    source->set_sourcenum(5);
    std::string body;
    ASSERT_TRUE(P::Encode(reply, &body));
    Zel::Net::MBinaryWriter frame;
    // The length counts the whole frame: four bytes for itself, four for the id, then the body. An
    // empty body would give 8.
    frame.WriteInt32(static_cast<int32_t>(body.size() + 8));
    frame.WriteUInt32(210757);
    frame.WriteBytes(body);
    const std::string bytes = frame.ToArray();
    std::vector<Zel::Net::ProtocolItem> items;
    Zel::Net::RecvStream stream;
    stream.Parse(bytes.data(), bytes.size(), game, conf->Tables().get(),
                 [&](Zel::Net::ProtocolItem&& item) { items.push_back(std::move(item)); });
    ASSERT_EQ(items.size(), 1u);
    const auto decoded = items[0].Protocol.As<P::LOBBY2CLIENT_AddWater_Ret>();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->ret(), 1u);
    EXPECT_EQ(decoded->charid(), 0x100000002ull);
    ASSERT_EQ(decoded->sources_size(), 1);
    EXPECT_EQ(decoded->sources(0).sourceid(), 20001u);
    EXPECT_EQ(decoded->sources(0).sourcenum(), 5u);
    EXPECT_FALSE(pool->InternalIsFileLoaded("territory.proto"));

    // Its text is shown by reflection, which builds them.
    EXPECT_NE(decoded->ShortDebugString().find("sourceId: 20001"), std::string::npos);
    EXPECT_TRUE(pool->InternalIsFileLoaded("territory.proto"));
}

TEST(ProtocolTables, AnEntryWithItsClassAnswersLikeOneByName) {
    ZelNetTest::LogCapture logs;
    Zel::Net::ProtocolTables tables;
    // With an instance of the class given, the prototype lookup answers with that very object, so
    // the test compares addresses.
    tables.AddProtocol(7, "Zel.Protocol.LOBBY2CLIENTHeartNtf", P::LOBBY2CLIENTHeartNtf::default_instance());
    EXPECT_EQ(tables.GetPrototypeByID(7), &P::LOBBY2CLIENTHeartNtf::default_instance());
    EXPECT_EQ(tables.GetNameByID(7), "Zel.Protocol.LOBBY2CLIENTHeartNtf");
    EXPECT_EQ(tables.GetIdByMessage(P::LOBBY2CLIENTHeartNtf()), 7u);
    // FoundTypeByID only reports a type that is already resolved, while GetTypeByID resolves it.
    // The order of these three checks matters, as the middle one changes what the last one sees.
    EXPECT_EQ(tables.FoundTypeByID(7), nullptr);  // not needed so far
    EXPECT_EQ(tables.GetTypeByID(7), P::LOBBY2CLIENTHeartNtf::descriptor());
    EXPECT_EQ(tables.FoundTypeByID(7), P::LOBBY2CLIENTHeartNtf::descriptor());

    // Entered by name or by descriptor only, the class is found through the generated factory.
    tables.AddProtocol(8, std::string("Zel.Protocol.CLIENT2LOBBYHeartRep"));
    tables.AddProtocol(9, P::LOBBY2CLIENT_LoginFailed::descriptor());
    EXPECT_EQ(tables.GetPrototypeByID(8), &P::CLIENT2LOBBYHeartRep::default_instance());
    EXPECT_EQ(tables.GetPrototypeByID(9), &P::LOBBY2CLIENT_LoginFailed::default_instance());
    EXPECT_EQ(tables.GetIdByMessage(P::CLIENT2LOBBYHeartRep()), 8u);
    EXPECT_EQ(tables.GetIdByMessage(P::LOBBY2CLIENT_LoginFailed()), 9u);

    // The type moves to another id: found by class, it goes out under the new one, as by descriptor.
    tables.AddProtocol(10, P::LOBBY2CLIENTHeartNtf::descriptor());
    EXPECT_EQ(tables.GetIdByMessage(P::LOBBY2CLIENTHeartNtf()), 10u);
    EXPECT_EQ(tables.GetIdByType(P::LOBBY2CLIENTHeartNtf::descriptor()), 10u);
    // The id takes another type: a frame of it decodes into that type.
    tables.AddProtocol(7, std::string("Zel.Protocol.CLIENT2LOBBYHeartRep"));
    EXPECT_EQ(tables.GetPrototypeByID(7), &P::CLIENT2LOBBYHeartRep::default_instance());

    // Nothing has been logged up to here, so the null from FoundTypeByID doesn't count as a miss.
    // The failing lookups must come after this line.
    EXPECT_FALSE(logs.Contains("ProtocolConf"));
    EXPECT_EQ(tables.GetPrototypeByID(11), nullptr);
    EXPECT_EQ(tables.GetNameByID(11), "");
    EXPECT_TRUE(logs.Contains("ProtocolConf can not find protocol id:11"));
    // Id 0 is the answer for a message type that was never entered.
    EXPECT_EQ(tables.GetIdByMessage(P::CLIENT2LOBBYDeBugReq()), 0u);
    EXPECT_TRUE(logs.Contains("ProtocolConf can not find protocol Type:Zel.Protocol.CLIENT2LOBBYDeBugReq"));
}

// An unknown name is accepted and counted when it is entered; the fault shows only when its id is
// looked up.
TEST(ProtocolTables, ANameTheGeneratedTypesLackLogsWhenItsIdIsMet) {
    ZelNetTest::LogCapture logs;
    Zel::Net::ProtocolTables tables;
    tables.AddProtocol(7, std::string("Zel.Protocol.NoSuchMessage"));
    EXPECT_EQ(tables.GameCount(), 1u);
    EXPECT_EQ(tables.GetTypeByID(7), nullptr);
    EXPECT_TRUE(logs.Contains("ProtocolConf has no message type Zel.Protocol.NoSuchMessage"));
    // Entered again by its descriptor, the id answers that type.
    tables.AddProtocol(7, P::LOBBY2CLIENTHeartNtf::descriptor());
    EXPECT_EQ(tables.GetTypeByID(7), P::LOBBY2CLIENTHeartNtf::descriptor());
    EXPECT_EQ(tables.GetIdByType(P::LOBBY2CLIENTHeartNtf::descriptor()), 7u);
}

TEST_F(Registry, LoginLookups) {
    // Login messages have no descriptor to pass, so the id is found from a message object.
    EXPECT_EQ(ProtocolConf::GetLoginServerIdByType(Zel::Net::PServerChooseReq(12, "1.0")), 7715u);
    const auto* type = ProtocolConf::GetLoginServerTypeByID(7714);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "Zel.Net.PServerChooseRet");
    // The entry can make a message of its type, and that object reports the same protocol as the
    // id it was found under.
    EXPECT_EQ(type->create()->GetProtocolId(), Zel::Net::EProtocolId::SERVER_CHOOSE_RET);
}

TEST_F(Registry, SecondRegistryIsRefused) {
    auto* other = Engine::SceneObject::Create("other");
    try {
        // The exception must come out of AddComponent itself. FAIL reports and returns without
        // throwing, so the handler below doesn't hide a missing refusal.
        other->AddComponent<ProtocolConf>();
        FAIL() << "a second registry was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), " more than one ProtocolConf?");
    }
    // The refused component must not have replaced the first one as the instance.
    EXPECT_EQ(ProtocolConf::Instance(), conf);
}

}  // namespace
