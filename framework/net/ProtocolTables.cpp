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
    _protocolDic[protocolId] = type;
    _protocolDicReverse[type] = protocolId;
}

void ProtocolTables::AddLoginServerProtocol(uint32_t protocolId, LoginProtocolType type) {
    _loginServerProtocolDicReverse[type.type] = protocolId;
    _loginServerProtocolDic[protocolId] = std::move(type);
}

const google::protobuf::Descriptor* ProtocolTables::GetTypeByID(uint32_t protocolId) const {
    auto it = _protocolDic.find(protocolId);
    if (it != _protocolDic.end())
        return it->second;
    MDebug::LogError("ProtocolConf can not find protocol id:" + std::to_string(protocolId));
    return nullptr;
}

uint32_t ProtocolTables::GetIdByType(const google::protobuf::Descriptor* type) const {
    auto it = _protocolDicReverse.find(type);
    if (it != _protocolDicReverse.end())
        return it->second;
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
