#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zel::Net {

// Raised by a read past the end of the data.
class EndOfStreamError : public std::runtime_error {
public:
    EndOfStreamError() : std::runtime_error("Unable to read beyond the end of the stream.") {}
};

// Little-endian reader over bytes it does not own (they must outlive it). Every read is bounded by the data's
// end and raises EndOfStreamError rather than reading beyond it.
class MBinaryReader {
public:
    MBinaryReader(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}
    explicit MBinaryReader(std::string_view bytes) : MBinaryReader(bytes.data(), bytes.size()) {}

    uint8_t ReadByte();
    // One byte; any non-zero value is true.
    bool ReadBoolean();
    uint16_t ReadUInt16();
    int16_t ReadInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    std::string ReadBytes(size_t count);
    // The plain string form written by MBinaryWriter::WriteString.
    std::string ReadString();
    // The bytes up to the next 0 byte, as UTF-8 (malformed sequences become U+FFFD); the 0 byte is consumed.
    std::string ReadStringC();

    size_t Position() const { return m_position; }
    void Position(size_t position) { m_position = position > m_size ? m_size : position; }
    size_t Length() const { return m_size; }
    size_t Remaining() const { return m_size - m_position; }
    void Close() {
        m_data = nullptr;
        m_size = 0;
        m_position = 0;
    }

    // Replaces every malformed UTF-8 sequence with U+FFFD.
    static std::string SanitizeUtf8(std::string_view bytes);

private:
    template <class T>
    T ReadLittle();
    void Need(size_t count) const {
        if (count > m_size - m_position)
            throw EndOfStreamError();
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

}  // namespace Zel::Net
