/*
 * Maps protocol ids to message types and back, with separate tables for the game server and the
 * login server. The Add methods fill them; the const lookups serve decoding (id to prototype or
 * factory) and sending (message to id). A game id's descriptor and prototype may stay null on
 * entry; they are then found by name through protobuf's generated pool and factory and cached in
 * atomics. Id, name and class of a game type all meet at one shared name entry.
 */
#include "framework/net/ProtocolTables.h"

#include <cxxabi.h>

#include <cstdlib>

#include "framework/log/MDebug.h"

namespace Zel::Net {

using GameBase::MDebug;

namespace {
// "Zel.Net.PServerChooseReq" for Zel::Net::PServerChooseReq.
std::string FullName(const std::type_info& type) {
    // The demangler returns a malloc'd buffer, so it is copied into text and released with free,
    // which also accepts null. If demangling fails, the raw type name is used instead.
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
    // unordered_map nodes keep their address when the table grows, so the pointer to the name
    // entry stays good while more types are added. If one name is entered under id 5 and then 9,
    // both ids still resolve to the type, but sending uses 9, because the shared entry now holds
    // 9.
    GameType& entry = _protocolDic[protocolId];
    entry.name = &*_protocolDicReverse.insert_or_assign(type->full_name(), protocolId).first;
    entry.type.store(type, std::memory_order_release);
    entry.prototype.store(nullptr, std::memory_order_release);
}

void ProtocolTables::AddProtocol(uint32_t protocolId, std::string typeName) {
    if (typeName.empty())
        return;
    GameType& entry = _protocolDic[protocolId];
    entry.name = &*_protocolDicReverse.insert_or_assign(std::move(typeName), protocolId).first;
    entry.type.store(nullptr, std::memory_order_release);
    // Clearing both caches matters when an id is entered again: a pointer kept from the earlier
    // type would win over the new name.
    entry.prototype.store(nullptr, std::memory_order_release);
}

void ProtocolTables::AddProtocol(uint32_t protocolId, std::string typeName,
                                 const google::protobuf::Message& prototype) {
    if (typeName.empty())
        return;
    AddProtocol(protocolId, std::move(typeName));
    GameType& entry = _protocolDic[protocolId];
    // Stored after the nested AddProtocol, which resets it to null. Only the address is kept, so
    // the prototype has to outlive these tables.
    entry.prototype.store(&prototype, std::memory_order_release);
    _protocolDicByClass[std::type_index(typeid(prototype))] = entry.name;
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
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(entry.name->first);
    // A miss isn't cached, so each further lookup of this id searches the pool and logs again.
    if (!found) {
        MDebug::LogError("ProtocolConf has no message type " + entry.name->first);
        return nullptr;
    }
    entry.type.store(found, std::memory_order_release);
    return found;
}

const google::protobuf::Message* ProtocolTables::GetPrototypeByID(uint32_t protocolId) const {
    auto it = _protocolDic.find(protocolId);
    if (it != _protocolDic.end()) {
        if (const google::protobuf::Message* known = it->second.prototype.load(std::memory_order_acquire))
            return known;
    }
    // Entered by name or by descriptor: the generated factory knows the class.
    const google::protobuf::Descriptor* type = GetTypeByID(protocolId);
    if (!type)
        return nullptr;
    const google::protobuf::Message* found =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    // The iterator can't be end() here: a non-null type means GetTypeByID found the same id in the
    // same map.
    if (found)
        it->second.prototype.store(found, std::memory_order_release);
    return found;
}

// Logs nothing, so once GetPrototypeByID has returned null, the receive loop can use it to tell a
// type without a class from an id with no known type.
const google::protobuf::Descriptor* ProtocolTables::FoundTypeByID(uint32_t protocolId) const {
    auto it = _protocolDic.find(protocolId);
    return it != _protocolDic.end() ? it->second.type.load(std::memory_order_acquire) : nullptr;
}

// The view points at the map's own key, so it must not outlive the tables.
std::string_view ProtocolTables::GetNameByID(uint32_t protocolId) const {
    auto it = _protocolDic.find(protocolId);
    return it != _protocolDic.end() ? std::string_view(it->second.name->first) : std::string_view();
}

uint32_t ProtocolTables::GetIdByMessage(const google::protobuf::Message& message) const {
    // The class gives the full name without the descriptor; the id is the name's, as by descriptor.
    auto byClass = _protocolDicByClass.find(std::type_index(typeid(message)));
    if (byClass != _protocolDicByClass.end())
        return byClass->second->second;
    return GetIdByType(message.GetDescriptor());
}

uint32_t ProtocolTables::GetIdByType(const google::protobuf::Descriptor* type) const {
    if (type) {
        auto it = _protocolDicReverse.find(type->full_name());
        if (it != _protocolDicReverse.end())
            return it->second;
    }
    // A null type ends up here too and is logged as "null".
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
