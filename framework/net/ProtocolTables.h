#pragma once

#include <google/protobuf/descriptor.h>

#include <atomic>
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
// A game type entered by name is looked up in the generated pool when its id is first met, so a file's
// descriptors are built only once one of its messages is used.
class ProtocolTables {
public:
    void AddProtocol(uint32_t protocolId, const google::protobuf::Descriptor* type);
    void AddProtocol(uint32_t protocolId, std::string typeName);  // "Zel.Protocol.X"
    void AddLoginServerProtocol(uint32_t protocolId, LoginProtocolType type);

    const google::protobuf::Descriptor* GetTypeByID(uint32_t protocolId) const;
    uint32_t GetIdByType(const google::protobuf::Descriptor* type) const;
    const LoginProtocolType* GetLoginServerTypeByID(uint32_t protocolId) const;
    uint32_t GetLoginServerIdByType(const IProtocol& message) const;

    size_t GameCount() const { return _protocolDic.size(); }
    size_t LoginCount() const { return _loginServerProtocolDic.size(); }

private:
    struct GameType {
        std::string name;
        // Found on first use; any thread may store it, and every store is the same pointer.
        mutable std::atomic<const google::protobuf::Descriptor*> type{nullptr};
    };

    std::unordered_map<uint32_t, GameType> _protocolDic;
    std::unordered_map<std::string, uint32_t> _protocolDicReverse;  // by full name
    std::unordered_map<uint32_t, LoginProtocolType> _loginServerProtocolDic;
    std::unordered_map<std::type_index, uint32_t> _loginServerProtocolDicReverse;
};

}  // namespace Zel::Net
