#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "framework/net/ProtocolTables.h"

namespace Zel::Net {

// The command registry of the client: which message type each command id carries, for the game server and for
// the login server. Filled when the component starts, before the first frame and so before any connection.
class ProtocolConf final : public Engine::Component {
    ZEL_COMPONENT(ProtocolConf)

public:
    // Framing sizes that do not depend on the mode: the login frame's length field and header.
    static constexpr int32_t LOGIN_PACK_LEN = 2;
    static constexpr int32_t LOGIN_HEAD_LEN = 4;

    ProtocolConf();
    ProtocolConf(const ProtocolConf& other);

    static thread_local ProtocolConf* instance;
    static ProtocolConf* Instance() { return instance; }

    void AddProtocol(uint32_t protocolId, const google::protobuf::Descriptor* type);
    void AddLoginServerProtocol(uint32_t protocolId, LoginProtocolType type);

    // Lookups on the maps of the instance; without an instance they log and answer empty as for a missing
    // key.
    static const google::protobuf::Descriptor* GetTypeByID(uint32_t protocolId);
    static uint32_t GetIdByType(const google::protobuf::Descriptor* type);
    static const LoginProtocolType* GetLoginServerTypeByID(uint32_t protocolId);
    static uint32_t GetLoginServerIdByType(const IProtocol& message);

    // The maps themselves, shared with the connections' receive threads (which never look up the instance).
    std::shared_ptr<const ProtocolTables> Tables() const { return m_tables; }
    // Each map of the registry, as the shared tables hold it: game ids to types and back (types by full
    // name), login ids to types and back.
    const auto& _protocolDic() const { return m_tables->_protocolDic; }
    const auto& _protocolDicReverse() const { return m_tables->_protocolDicReverse; }
    const auto& _loginServerProtocolDic() const { return m_tables->_loginServerProtocolDic; }
    const auto& _loginServerProtocolDicReverse() const { return m_tables->_loginServerProtocolDicReverse; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Enters the 8 login rows and then every game row of the protocol's registration table.
    void RegisterAll();

    std::shared_ptr<ProtocolTables> m_tables;
};

}  // namespace Zel::Net
