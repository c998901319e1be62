#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/net/PServerChooseReq.h"
#include "framework/net/ProtocolConf.h"
#include "protocol/proto/login.pb.h"
#include "tests/framework/net/NetTestWorld.h"

namespace {

using Zel::Net::ProtocolConf;
namespace P = Zel::Protocol;

class Registry : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("Main");
    ProtocolConf* conf = root->AddComponent<ProtocolConf>();
    void SetUp() override { runtime.Step(0.0); }
};

TEST_F(Registry, IsFilledWhenStarted) {
    EXPECT_EQ(conf->Tables()->LoginCount(), 8u);
    EXPECT_EQ(conf->Tables()->GameCount(), 642u);
}

TEST_F(Registry, GameLookups) {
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
    EXPECT_TRUE(logs.Contains("_loginServerProtocolDic ProtocolConf can not find protocol id:210006"));
    EXPECT_EQ(ProtocolConf::GetTypeByID(7714), nullptr);
}

TEST(RegistryStart, BuildsAFilesTypesOnlyWhenOneOfItsCommandsIsFirstMet) {
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    if (pool->InternalIsFileLoaded("territory.proto"))
        GTEST_SKIP() << "an earlier test of this process already needed the territory messages";
    Engine::Runtime runtime;
    ProtocolConf* conf = Engine::SceneObject::Create("Main")->AddComponent<ProtocolConf>();
    runtime.Step(0.0);
    // The registry is filled without building the territory file's descriptors.
    ASSERT_EQ(conf->Tables()->GameCount(), 642u);
    EXPECT_FALSE(pool->InternalIsFileLoaded("territory.proto"));

    const auto* type = ProtocolConf::GetTypeByID(210756);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->full_name(), "Zel.Protocol.CLIENT2LOBBY_AddWater_Req");
    EXPECT_TRUE(pool->InternalIsFileLoaded("territory.proto"));
    EXPECT_EQ(ProtocolConf::GetTypeByID(210756), type);
    EXPECT_EQ(ProtocolConf::GetIdByType(type), 210756u);
}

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
    EXPECT_EQ(ProtocolConf::GetLoginServerIdByType(Zel::Net::PServerChooseReq(12, "1.0")), 7715u);
    const auto* type = ProtocolConf::GetLoginServerTypeByID(7714);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "Zel.Net.PServerChooseRet");
    EXPECT_EQ(type->create()->GetProtocolId(), Zel::Net::EProtocolId::SERVER_CHOOSE_RET);
}

TEST_F(Registry, SecondRegistryIsRefused) {
    auto* other = Engine::SceneObject::Create("other");
    try {
        other->AddComponent<ProtocolConf>();
        FAIL() << "a second registry was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), " more than one ProtocolConf?");
    }
    EXPECT_EQ(ProtocolConf::Instance(), conf);
}

}  // namespace
