/*
 * Fills the tables that link command ids with message types and answers lookups on them. Start
 * enters the login messages by hand and the game messages from the generated command entries. The
 * static lookups go through the current instance, while other threads use the shared tables
 * directly. Registration therefore has to be finished before those threads read the maps, as
 * nothing here locks them.
 */
#include "framework/net/ProtocolConf.h"

#include <google/protobuf/descriptor.h>

#include "framework/log/MDebug.h"
#include "framework/net/PAccountLoginReq.h"
#include "framework/net/PLastLoginServerListRet.h"
#include "framework/net/PLoginRet.h"
#include "framework/net/PPlateformLoginReq.h"
#include "framework/net/PServerChooseReq.h"
#include "framework/net/PServerChooseRet.h"
#include "framework/net/PServerListReq.h"
#include "framework/net/PServerListRet.h"
#include "protocol/CommandTable.h"

namespace Zel::Net {

using GameBase::MDebug;

// One pointer per thread: a thread that has not claimed an instance sees null here, even while
// another thread has one.
thread_local ProtocolConf* ProtocolConf::instance = nullptr;

ProtocolConf::ProtocolConf() : m_tables(std::make_shared<ProtocolTables>()) {}

// A copy gets empty tables of its own instead of sharing those of the source, so its own Start
// fills them without touching maps that are already in use.
ProtocolConf::ProtocolConf(const ProtocolConf& other)
    : Engine::Component(other), m_tables(std::make_shared<ProtocolTables>()) {}

void ProtocolConf::Awake() {
    Engine::ClaimSingleton(instance, this, " more than one ProtocolConf?");
}

void ProtocolConf::Start() {
    RegisterAll();
}

void ProtocolConf::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void ProtocolConf::AddProtocol(uint32_t protocolId, const google::protobuf::Descriptor* type) {
    m_tables->AddProtocol(protocolId, type);
}

void ProtocolConf::AddLoginServerProtocol(uint32_t protocolId, LoginProtocolType type) {
    m_tables->AddLoginServerProtocol(protocolId, std::move(type));
}

// Login ids must fit in 16 bits, because ProtocolItem narrows them to that width when it writes a
// login frame.
void ProtocolConf::RegisterAll() {
    AddLoginServerProtocol(7681, LoginProtocolType::Of<PAccountLoginReq>("Zel.Net.PAccountLoginReq"));
    AddLoginServerProtocol(7683, LoginProtocolType::Of<PPlateformLoginReq>("Zel.Net.PPlateformLoginReq"));
    AddLoginServerProtocol(7680, LoginProtocolType::Of<PLoginRet>("Zel.Net.PLoginRet"));
    AddLoginServerProtocol(7713, LoginProtocolType::Of<PServerListReq>("Zel.Net.PServerListReq"));
    AddLoginServerProtocol(7712, LoginProtocolType::Of<PServerListRet>("Zel.Net.PServerListRet"));
    AddLoginServerProtocol(7718,
                           LoginProtocolType::Of<PLastLoginServerListRet>("Zel.Net.PLastLoginServerListRet"));
    AddLoginServerProtocol(7715, LoginProtocolType::Of<PServerChooseReq>("Zel.Net.PServerChooseReq"));
    AddLoginServerProtocol(7714, LoginProtocolType::Of<PServerChooseRet>("Zel.Net.PServerChooseRet"));

    // By name and class: frames are decoded, and messages sent, without building their file's descriptors.
    for (const Protocol::CommandEntry& entry : Protocol::RegisteredCommands()) {
        // An entry with a prototype hands over the message object as well as the name; without
        // one, only the name is registered.
        if (entry.prototype)
            m_tables->AddProtocol(entry.cmdId, std::string(entry.typeName), *entry.prototype);
        else
            m_tables->AddProtocol(entry.cmdId, std::string(entry.typeName));
    }
}

// Without an instance the lookup runs on an empty table, so callers get the ordinary result for a
// missing key and need no null check. The table is static, so it is built once, on first use. The
// three lookups below work the same way.
const google::protobuf::Descriptor* ProtocolConf::GetTypeByID(uint32_t protocolId) {
    static const ProtocolTables empty;
    return (instance ? *instance->m_tables : empty).GetTypeByID(protocolId);
}

uint32_t ProtocolConf::GetIdByType(const google::protobuf::Descriptor* type) {
    static const ProtocolTables empty;
    return (instance ? *instance->m_tables : empty).GetIdByType(type);
}

const LoginProtocolType* ProtocolConf::GetLoginServerTypeByID(uint32_t protocolId) {
    static const ProtocolTables empty;
    return (instance ? *instance->m_tables : empty).GetLoginServerTypeByID(protocolId);
}

uint32_t ProtocolConf::GetLoginServerIdByType(const IProtocol& message) {
    static const ProtocolTables empty;
    return (instance ? *instance->m_tables : empty).GetLoginServerIdByType(message);
}

}  // namespace Zel::Net
