/*
 * Builds complete outgoing frames. Each constructor picks the ParseItem overload for its kind of
 * message, which checks the mode, looks up the id, encodes the body and puts length and id in
 * front. The mode and the header size come from the shared NetContext; the tables may be null,
 * which acts like an empty registry.
 */
#include "framework/net/ProtocolItem.h"

#include <stdexcept>

#include "framework/net/IProtocol.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/NetContext.h"
#include "framework/net/ProtocolTables.h"
#include "protocol/Codec.h"

namespace Zel::Net {

// ParseItem also sets ProtocolId while the bytes are being initialised. That works because
// ProtocolId is declared before ProtocolItemBytes; declared after it, its default of 0 would
// overwrite the id.
ProtocolItem::ProtocolItem(const google::protobuf::Message& message, const NetContext& net,
                           const ProtocolTables* tables)
    : ProtocolItemBytes(ParseItem(message, net, tables)) {}

ProtocolItem::ProtocolItem(const IProtocol& message, const NetContext& net, const ProtocolTables* tables)
    : ProtocolItemBytes(ParseItem(message, net, tables)) {}

std::string ProtocolItem::ParseItem(const google::protobuf::Message& message, const NetContext& net,
                                    const ProtocolTables* tables) {
    if (net._isLoginServer.load())
        throw std::runtime_error("login mode: " + message.GetTypeName() + " has no login byte layout");
    static const ProtocolTables empty;
    ProtocolId = (tables ? *tables : empty).GetIdByMessage(message);
    std::string body;
    std::string error;
    if (!Protocol::Encode(message, &body, &error))
        throw std::runtime_error("can't encode " + message.GetTypeName() + ": " + error);
    int32_t head = net.PROTOCOL_HEAD_LENGTH.load();
    // Subtracting on the right keeps the test itself from overflowing, and it makes the signed sum
    // for the length field fit.
    if (body.size() > static_cast<size_t>(INT32_MAX - head))
        throw std::runtime_error("message " + message.GetTypeName() + " too large for a frame");
    MBinaryWriter writer;
    // The length counts the header too: a 10-byte body with a header of 8 writes 18.
    writer.WriteInt32(static_cast<int32_t>(body.size()) + head);
    writer.WriteUInt32(ProtocolId);
    writer.WriteBytes(body);
    std::string bytes = writer.ToArray();
    writer.Close();
    return bytes;
}

std::string ProtocolItem::ParseItem(const IProtocol& message, const NetContext& net,
                                    const ProtocolTables* tables) {
    if (!net._isLoginServer.load())
        throw std::runtime_error("game mode: a login message can't be sent to the game server");
    static const ProtocolTables empty;
    ProtocolId = (tables ? *tables : empty).GetLoginServerIdByType(message);
    std::string body = message.ToBytes();
    // With a header of 4, the largest body that passes is 65531 bytes.
    size_t total = body.size() + static_cast<size_t>(net.PROTOCOL_HEAD_LENGTH.load());
    // The length field has 16 bits; a longer frame would be cut and mis-framed at the server.
    if (total > UINT16_MAX)
        throw std::runtime_error("login message body too large: " + std::to_string(body.size()));
    MBinaryWriter writer;
    writer.WriteUInt16(static_cast<uint16_t>(total));
    writer.WriteUInt16(static_cast<uint16_t>(ProtocolId));
    writer.WriteBytes(body);
    std::string bytes = writer.ToArray();
    writer.Close();
    return bytes;
}

// The constructors that build frames leave Protocol empty, so an outgoing item with id 7713 prints
// "ProtocolId:7713, _protocol:[nullProtocol]".
std::string ProtocolItem::ToString() const {
    return "ProtocolId:" + std::to_string(ProtocolId) + ", _protocol:[" +
           (Protocol.HasValue() ? Protocol.ToString() : std::string("nullProtocol")) + "]";
}

}  // namespace Zel::Net
