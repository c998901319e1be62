#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zel::Net {

// Little-endian writer over a growing buffer it owns. Integers are written at their natural width.
class MBinaryWriter {
public:
    void WriteByte(uint8_t value);
    void WriteBoolean(bool value);
    void WriteUInt16(uint16_t value);
    void WriteInt16(int16_t value);
    void WriteInt32(int32_t value);
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteUInt64(uint64_t value);
    void WriteBytes(std::string_view bytes);
    // The plain string form: the UTF-8 byte count in 7-bit groups, lowest first, high bit set while more
    // follow; then the bytes.
    void WriteString(std::string_view value);
    // The UTF-8 bytes followed by one 0 byte.
    void WriteStringC(std::string_view value);

    // A copy of everything written so far.
    std::string ToArray() const { return m_buffer; }
    size_t Length() const { return m_buffer.size(); }
    void Clear() { m_buffer.clear(); }
    void Close() {
        m_buffer.clear();
        m_buffer.shrink_to_fit();
    }

private:
    template <class T>
    void WriteLittle(T value);
    std::string m_buffer;
};

}  // namespace Zel::Net
