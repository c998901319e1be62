#pragma once

// The writer behind the generated per-type encoders, and what they and the codec share. Not for other
// callers: they go through Encode and Decode.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Zel::Protocol::Detail {

// The output string seen as a buffer. The generated encoders keep the write position in a local pointer (so
// that it stays in a register), ask for room once per run of fixed-size fields and write unchecked after.
class Sink {
public:
    explicit Sink(std::string* out) : m_out(*out) {
        m_out.clear();
        m_out.resize(m_out.capacity());
        m_begin = m_out.data();
        m_end = m_begin + m_out.size();
    }

    char* Start() const { return m_begin; }
    char* Need(char* p, size_t n) { return static_cast<size_t>(m_end - p) >= n ? p : Grow(p, n); }

    // A key of up to 5 bytes, then the length and the bytes.
    char* KeyBytes(char* p, const char* key, size_t keySize, const std::string& value);

    // A record's length goes in front of its body: one byte is kept, which fits bodies below 128 bytes, and
    // widened afterwards for longer ones. Cheaper than sizing every record twice. Room for the byte is asked
    // for with the key.
    size_t OpenRecord(char*& p) {
        const size_t at = static_cast<size_t>(p - m_begin);
        *p++ = 0;
        return at;
    }
    char* CloseRecord(char* p, size_t at) {
        const size_t length = static_cast<size_t>(p - m_begin) - at - 1;
        if (length < 0x80) {
            m_begin[at] = static_cast<char>(length);
            return p;
        }
        return Widen(p, at, length);
    }

    // The unknown fields come after the known ones; null when one of them sits under a known field's number
    // (reflection parks a closed enumeration's foreign value there, and writing it would smuggle it out).
    char* Unknown(char* p, const google::protobuf::UnknownFieldSet& unknown,
                  const google::protobuf::Descriptor* type);

    // Null, for the encoder to return.
    char* Fail(std::string error) {
        m_error = std::move(error);
        return nullptr;
    }
    char* BadEnum(const char* field, int value, const char* enumType);

    // Trims the string to what was written.
    void Finish(char* p) { m_out.resize(static_cast<size_t>(p - m_begin)); }
    const std::string& Error() const { return m_error; }

private:
    char* Grow(char* p, size_t n);
    char* Widen(char* p, size_t at, size_t length);

    std::string& m_out;
    char* m_begin = nullptr;
    char* m_end = nullptr;
    std::string m_error;
};

// Unchecked writes at p: Need came first.
inline char* Raw(char* p, const char* data, size_t n) {
    std::memcpy(p, data, n);
    return p + n;
}
inline char* Byte(char* p, uint8_t b) {
    *p = static_cast<char>(b);
    return p + 1;
}
inline char* Varint(char* p, uint64_t v) {
    while (v >= 0x80) {
        *p++ = static_cast<char>(v | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<char>(v);
    return p;
}
inline char* Varint32(char* p, uint32_t v) {
    if (v < 0x80) {
        *p = static_cast<char>(v);
        return p + 1;
    }
    return Varint(p, v);
}
inline char* Fixed32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(v >> (8 * i));
    return p + 4;
}
inline char* Fixed64(char* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<char>(v >> (8 * i));
    return p + 8;
}

inline char* Sink::KeyBytes(char* p, const char* key, size_t keySize, const std::string& value) {
    p = Need(p, keySize + 10 + value.size());
    p = Varint32(Raw(p, key, keySize), static_cast<uint32_t>(value.size()));
    return Raw(p, value.data(), value.size());
}

// What the codec knows of one generated type: its encoder and its decode check.
struct TypeCodec {
    const google::protobuf::Descriptor* (*descriptor)();
    const std::type_info* type;
    char* (*encode)(const google::protobuf::Message&, Sink&, char*);  // null on failure
    bool (*check)(const google::protobuf::Message&, std::string*);
};

// Logs (through libprotobuf's log) a text field holding invalid UTF-8; the value is kept.
void CheckText(const std::string& value, const char* field);

// Every type of the protocol, written by the build from the .proto files.
const TypeCodec* GeneratedCodecs(size_t* count);

// A message type that carries a command id (the default of its field 1 `cmdId`), by full name, with its
// generated class's default instance. Written by the build too, so the registry is filled, and a frame
// decoded or a message's id found, without building the file's descriptors.
struct CommandRow {
    uint32_t cmdId;
    const char* typeName;
    const google::protobuf::Message* (*prototype)();
};

// Every type with a command id, ordered by full name.
const CommandRow* GeneratedCommandRows(size_t* count);

// The decode check of unknown fields: libprotobuf keeps what it can't place (a closed enumeration's foreign
// value, a known field number with the wrong wire type) among them; under the game's rules both fail.
bool CheckUnknown(const google::protobuf::UnknownFieldSet& unknown, const google::protobuf::Descriptor* type,
                  std::string* error);

// The codec walking any message by reflection: the path for types the build did not generate (dynamic
// messages), kept callable so that the benchmark can set the two side by side.
bool EncodeByReflection(const google::protobuf::Message& msg, std::string* out, std::string* error);
bool DecodeByReflection(google::protobuf::Message* msg, const void* data, size_t size, std::string* error);

}  // namespace Zel::Protocol::Detail
