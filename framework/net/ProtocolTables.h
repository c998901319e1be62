#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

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
// A game type entered with its generated class is decoded into and found for sending through that class, so
// its file's descriptors are built only when something asks for them (a descriptor lookup, reflection, a
// message's text). One entered by name alone is looked up in the generated pool when its id is first met.
class ProtocolTables {
public:
    void AddProtocol(uint32_t protocolId, const google::protobuf::Descriptor* type);
    void AddProtocol(uint32_t protocolId, std::string typeName);  // "Zel.Protocol.X"
    // typeName is the full name of the prototype's type, which is a generated class's default instance.
    void AddProtocol(uint32_t protocolId, std::string typeName, const google::protobuf::Message& prototype);
    void AddLoginServerProtocol(uint32_t protocolId, LoginProtocolType type);

    const google::protobuf::Descriptor* GetTypeByID(uint32_t protocolId) const;
    uint32_t GetIdByType(const google::protobuf::Descriptor* type) const;
    // An empty message of the id's type to decode a frame into (New() on it); null for an id that isn't
    // registered or whose name the generated types lack (both logged), and for a type without a generated
    // class (FoundTypeByID then answers that type).
    const google::protobuf::Message* GetPrototypeByID(uint32_t protocolId) const;
    // The id's descriptor if it is known already; never looks it up.
    const google::protobuf::Descriptor* FoundTypeByID(uint32_t protocolId) const;
    // The full name the id was entered with; empty for an id that isn't registered.
    std::string_view GetNameByID(uint32_t protocolId) const;
    // The id of a message to send: by its class, else by its type's full name; 0, logged, when neither is
    // registered.
    uint32_t GetIdByMessage(const google::protobuf::Message& message) const;
    const LoginProtocolType* GetLoginServerTypeByID(uint32_t protocolId) const;
    uint32_t GetLoginServerIdByType(const IProtocol& message) const;

    size_t GameCount() const { return _protocolDic.size(); }
    size_t LoginCount() const { return _loginServerProtocolDic.size(); }

private:
    // The registry names the four maps as its own.
    friend class ProtocolConf;

    using NameEntry = std::pair<const std::string, uint32_t>;
    struct GameType {
        // The name's entry in _protocolDicReverse, which owns every name once; entries are never removed.
        const NameEntry* name = nullptr;
        // Found on first use; any thread may store it, and every store is the same pointer.
        mutable std::atomic<const google::protobuf::Descriptor*> type{nullptr};
        mutable std::atomic<const google::protobuf::Message*> prototype{nullptr};
    };

    std::unordered_map<uint32_t, GameType> _protocolDic;
    std::unordered_map<std::string, uint32_t> _protocolDicReverse;  // by full name
    // The name entries of the types entered with a class: the id is the one the name maps to now.
    std::unordered_map<std::type_index, const NameEntry*> _protocolDicByClass;
    std::unordered_map<uint32_t, LoginProtocolType> _loginServerProtocolDic;
    std::unordered_map<std::type_index, uint32_t> _loginServerProtocolDicReverse;
};

}  // namespace Zel::Net
