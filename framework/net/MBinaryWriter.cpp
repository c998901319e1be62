/*
 * Appends values to one growing byte string, which callers fill in wire order and then copy out
 * with ToArray. Multi-byte integers share one template, and strings come either with a length in
 * front or with a zero byte behind.
 */
#include "framework/net/MBinaryWriter.h"

#include <type_traits>

namespace Zel::Net {

// Going through the unsigned type makes the right shift bring in zeros for negative values too. An
// int16_t of -2 becomes 0xFFFE and is stored as FE FF.
template <class T>
void MBinaryWriter::WriteLittle(T value) {
    using U = std::make_unsigned_t<T>;
    U bits = static_cast<U>(value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        m_buffer.push_back(static_cast<char>(bits & 0xFF));
        bits = static_cast<U>(bits >> 8);
    }
}

void MBinaryWriter::WriteByte(uint8_t value) {
    m_buffer.push_back(static_cast<char>(value));
}
void MBinaryWriter::WriteBoolean(bool value) {
    WriteByte(value ? 1 : 0);
}
void MBinaryWriter::WriteUInt16(uint16_t value) {
    WriteLittle(value);
}
void MBinaryWriter::WriteInt16(int16_t value) {
    WriteLittle(value);
}
void MBinaryWriter::WriteInt32(int32_t value) {
    WriteLittle(value);
}
void MBinaryWriter::WriteUInt32(uint32_t value) {
    WriteLittle(value);
}
void MBinaryWriter::WriteInt64(int64_t value) {
    WriteLittle(value);
}
void MBinaryWriter::WriteUInt64(uint64_t value) {
    WriteLittle(value);
}
void MBinaryWriter::WriteBytes(std::string_view bytes) {
    m_buffer.append(bytes);
}

void MBinaryWriter::WriteString(std::string_view value) {
    uint64_t count = value.size();
    // The body runs at least once, so an empty string still writes its length as a single 0 byte.
    // A length of 300 gives AC 02: 300 & 0x7F is 0x2C, flagged to 0xAC, and 300 >> 7 is 2.
    do {
        uint8_t group = count & 0x7F;
        count >>= 7;
        if (count != 0)
            group |= 0x80;
        WriteByte(group);
    } while (count != 0);
    m_buffer.append(value);
}

void MBinaryWriter::WriteStringC(std::string_view value) {
    m_buffer.append(value);
    m_buffer.push_back('\0');
}

}  // namespace Zel::Net
