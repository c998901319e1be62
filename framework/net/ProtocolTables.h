#pragma once

#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/net/IProtocol.h"

namespace Zel::Net {

// A login message class: its identity, its full name for log lines and a factory of empty objects.
struct LoginProtocolType {
    std::type_index type = std::type_index(typeid(void));
    std::string name;
    std::function<std::unique_ptr<IProtocol>()> create;

    template <class T>
    static LoginProtocolType Of(std::string fullName) {
        return {std::type_index(typeid(T)), std::move(fullName),
                [] { return std::unique_ptr<IProtocol>(new T()); }};
    }
};

// The two id-to-type mappings of the game server and of the login server. Filled on the main thread before
// the first connection and only read afterwards, by the main thread and by the receive threads, without a
// lock. Each lookup that misses logs its error line and answers empty.
class ProtocolTables {
public:
    void AddProtocol(uint32_t protocolId, const google::protobuf::Descriptor* type);
    void AddLoginServerProtocol(uint32_t protocolId, LoginProtocolType type);

    const google::protobuf::Descriptor* GetTypeByID(uint32_t protocolId) const;
    uint32_t GetIdByType(const google::protobuf::Descriptor* type) const;
    const LoginProtocolType* GetLoginServerTypeByID(uint32_t protocolId) const;
    uint32_t GetLoginServerIdByType(const IProtocol& message) const;

    size_t GameCount() const { return _protocolDic.size(); }
    size_t LoginCount() const { return _loginServerProtocolDic.size(); }

private:
    std::unordered_map<uint32_t, const google::protobuf::Descriptor*> _protocolDic;
    std::unordered_map<const google::protobuf::Descriptor*, uint32_t> _protocolDicReverse;
    std::unordered_map<uint32_t, LoginProtocolType> _loginServerProtocolDic;
    std::unordered_map<std::type_index, uint32_t> _loginServerProtocolDicReverse;
};

}  // namespace Zel::Net
