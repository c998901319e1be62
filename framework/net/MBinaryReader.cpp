#include "framework/net/MBinaryReader.h"

#include <cstring>
#include <type_traits>

namespace Zel::Net {

template <class T>
T MBinaryReader::ReadLittle() {
    using U = std::make_unsigned_t<T>;
    Need(sizeof(T));
    U bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<U>(bits | (static_cast<U>(m_data[m_position + i]) << (8 * i)));
    m_position += sizeof(T);
    return static_cast<T>(bits);
}

uint8_t MBinaryReader::ReadByte() {
    Need(1);
    return m_data[m_position++];
}

bool MBinaryReader::ReadBoolean() {
    return ReadByte() != 0;
}
uint16_t MBinaryReader::ReadUInt16() {
    return ReadLittle<uint16_t>();
}
int16_t MBinaryReader::ReadInt16() {
    return ReadLittle<int16_t>();
}
int32_t MBinaryReader::ReadInt32() {
    return ReadLittle<int32_t>();
}
uint32_t MBinaryReader::ReadUInt32() {
    return ReadLittle<uint32_t>();
}
int64_t MBinaryReader::ReadInt64() {
    return ReadLittle<int64_t>();
}
uint64_t MBinaryReader::ReadUInt64() {
    return ReadLittle<uint64_t>();
}

std::string MBinaryReader::ReadBytes(size_t count) {
    Need(count);
    std::string out(reinterpret_cast<const char*>(m_data + m_position), count);
    m_position += count;
    return out;
}

std::string MBinaryReader::ReadString() {
    uint64_t count = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28)
            throw std::runtime_error(
                "Too many bytes in what should have been a 7-bit encoded string length.");
        uint8_t group = ReadByte();
        count |= static_cast<uint64_t>(group & 0x7F) << shift;
        if ((group & 0x80) == 0)
            break;
    }
    if (count > 0x7FFFFFFF)
        throw std::runtime_error("Invalid string length.");
    return SanitizeUtf8(ReadBytes(static_cast<size_t>(count)));
}

std::string MBinaryReader::ReadStringC() {
    size_t start = m_position;
    const void* zero = m_data ? std::memchr(m_data + start, 0, m_size - start) : nullptr;
    if (!zero)
        throw EndOfStreamError();
    size_t count = static_cast<const uint8_t*>(zero) - (m_data + start) + 1;
    std::string bytes = ReadBytes(count);
    bytes.pop_back();
    return SanitizeUtf8(bytes);
}

std::string MBinaryReader::SanitizeUtf8(std::string_view bytes) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    const size_t n = bytes.size();
    auto byteAt = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    while (i < n) {
        uint8_t b = byteAt(i);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        size_t length = 0;
        uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            if (b == 0xF4)
                high = 0x8F;
        }
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Take the longest valid prefix; a broken sequence becomes one replacement character.
        size_t k = 1;
        for (; k < length && i + k < n; ++k) {
            uint8_t c = byteAt(i + k);
            uint8_t lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
            if (c < lo || c > hi)
                break;
        }
        if (k == length) {
            out.append(bytes.substr(i, length));
        } else {
            out += kReplacement;
        }
        i += k;
    }
    return out;
}

}  // namespace Zel::Net
