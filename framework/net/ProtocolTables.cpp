#include "framework/net/ProtocolTables.h"

#include <cxxabi.h>

#include <cstdlib>

#include "framework/log/MDebug.h"

namespace Zel::Net {

using GameBase::MDebug;

namespace {
// "Zel.Net.PServerChooseReq" for Zel::Net::PServerChooseReq.
std::string FullName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    for (size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at))
        text.replace(at, 2, ".");
    return text;
}
}  // namespace

void ProtocolTables::AddProtocol(uint32_t protocolId, const google::protobuf::Descriptor* type) {
    if (!type)
        return;
    GameType& entry = _protocolDic[protocolId];
    entry.name = type->full_name();
    entry.type.store(type, std::memory_order_release);
    _protocolDicReverse[entry.name] = protocolId;
}

void ProtocolTables::AddProtocol(uint32_t protocolId, std::string typeName) {
    if (typeName.empty())
        return;
    GameType& entry = _protocolDic[protocolId];
    entry.name = std::move(typeName);
    entry.type.store(nullptr, std::memory_order_release);
    _protocolDicReverse[entry.name] = protocolId;
}

void ProtocolTables::AddLoginServerProtocol(uint32_t protocolId, LoginProtocolType type) {
    _loginServerProtocolDicReverse[type.type] = protocolId;
    _loginServerProtocolDic[protocolId] = std::move(type);
}

const google::protobuf::Descriptor* ProtocolTables::GetTypeByID(uint32_t protocolId) const {
    auto it = _protocolDic.find(protocolId);
    if (it == _protocolDic.end()) {
        MDebug::LogError("ProtocolConf can not find protocol id:" + std::to_string(protocolId));
        return nullptr;
    }
    const GameType& entry = it->second;
    if (const google::protobuf::Descriptor* known = entry.type.load(std::memory_order_acquire))
        return known;
    const google::protobuf::Descriptor* found =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(entry.name);
    if (!found) {
        MDebug::LogError("ProtocolConf has no message type " + entry.name);
        return nullptr;
    }
    entry.type.store(found, std::memory_order_release);
    return found;
}

uint32_t ProtocolTables::GetIdByType(const google::protobuf::Descriptor* type) const {
    if (type) {
        auto it = _protocolDicReverse.find(type->full_name());
        if (it != _protocolDicReverse.end())
            return it->second;
    }
    MDebug::LogError("ProtocolConf can not find protocol Type:" +
                     (type ? type->full_name() : std::string("null")));
    return 0;
}

const LoginProtocolType* ProtocolTables::GetLoginServerTypeByID(uint32_t protocolId) const {
    auto it = _loginServerProtocolDic.find(protocolId);
    if (it != _loginServerProtocolDic.end())
        return &it->second;
    MDebug::LogError("_loginServerProtocolDic ProtocolConf can not find protocol id:" +
                     std::to_string(protocolId));
    return nullptr;
}

uint32_t ProtocolTables::GetLoginServerIdByType(const IProtocol& message) const {
    auto it = _loginServerProtocolDicReverse.find(std::type_index(typeid(message)));
    if (it != _loginServerProtocolDicReverse.end())
        return it->second;
    MDebug::LogError("_loginServerProtocolDicReverse ProtocolConf can not find protocol Type:" +
                     FullName(typeid(message)));
    return 0;
}

}  // namespace Zel::Net
