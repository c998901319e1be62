/*
 * Turns protobuf messages into bytes and back, holding them to stricter rules than libprotobuf
 * does. Encode and Decode look up generated code by the message's C++ class and fall back to
 * reflection when there is none. The reflection path walks a MessagePlan, built once per
 * descriptor and shared by all threads through PlanCache. Decoding lets libprotobuf parse first
 * and then searches the unknown fields for values that belong to a declared field. Failures come
 * back as false with an optional text, and a failed encode leaves the output empty.
 */
#include "protocol/Codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "protocol/CodecSink.h"
#include "protocol/WireType.h"

namespace Zel::Protocol {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownFieldSet;

// The trailing dot matters to NewMessage's prefix test: a name in a package such as
// "Zel.ProtocolX" must not pass.
constexpr std::string_view kPackagePrefix = "Zel.Protocol.";

// Decides what the encoder leaves out: a required number is written even at its default, an
// optional one only when it differs, and a repeated field writes each element.
enum class Rule : uint8_t { Required, Optional, Repeated };

struct MessagePlan;

// What the encoder needs of one field, worked out once per type.
struct FieldPlan {
    // Borrowed from the descriptor, which has to outlive the plan.
    const FieldDescriptor* field = nullptr;
    FieldDescriptor::Type type = FieldDescriptor::TYPE_UINT32;
    Rule rule = Rule::Optional;
    // The field's tag, ready to append. Field numbers stop at 2^29 - 1, so with the three wire
    // type bits a tag fits in 32 bits, which is at most five varint bytes.
    char key[5] = {};
    uint8_t keySize = 0;
    char endKey[5] = {};  // groups only
    uint8_t endKeySize = 0;
    const EnumDescriptor* enumType = nullptr;
    int enumDefault = 0;
    // Whether 0 is a member of the enumeration; Singular needs it to judge a required field that
    // was never set.
    bool enumHasZero = false;
    // The plan of a message or group field, null for other types. PlanCache owns it, and for a
    // type that contains itself it points back to the enclosing plan.
    const MessagePlan* sub = nullptr;
};

// Other plans point at this object and records points into fields, so a finished plan must not be
// copied, moved or resized.
struct MessagePlan {
    const Descriptor* type = nullptr;
    std::vector<FieldPlan> fields;          // ascending field number
    std::vector<const FieldPlan*> records;  // the record-typed ones, for the decode check
};

// Writes seven bits per byte, lowest first, with the top bit set on all but the last byte, and
// returns the byte count. 300 becomes AC 02: the low seven bits 2C with the top bit added, then
// 300 >> 7 = 2. The buffer needs ten bytes for a full 64-bit value.
uint8_t PutVarint(uint64_t value, char* buf) {
    uint8_t n = 0;
    while (value >= 0x80) {
        // The cast keeps the low eight bits, so the higher bits of value need no masking.
        buf[n++] = static_cast<char>(value | 0x80);
        value >>= 7;
    }
    buf[n++] = static_cast<char>(value);
    return n;
}

class PlanCache {
public:
    // Returns the plan for a type, building it on first use. The reference stays good for the
    // cache's lifetime, because plans are held by pointer and none is removed.
    const MessagePlan& Get(const Descriptor* type) {
        // Remembers this thread's previous answer, so a run of messages of one type skips the
        // lock. The remembered plan is already complete, since it is stored only after Build
        // returns.
        thread_local const MessagePlan* last = nullptr;
        if (last && last->type == type)
            return *last;
        std::lock_guard lock(m_mutex);
        last = &Build(type);
        return *last;
    }

private:
    // Called with m_mutex held; record types refer to each other, so a plan is entered before its fields are.
    const MessagePlan& Build(const Descriptor* type) {
        // For a type that refers back to itself this finds a plan still being filled. That is
        // enough, as the caller only takes its address, and the lock keeps other threads out until
        // the outermost Build is done.
        auto found = m_plans.find(type);
        if (found != m_plans.end())
            return *found->second;
        auto owned = std::make_unique<MessagePlan>();
        MessagePlan& plan = *owned;
        // Entering the plan before its fields stops the recursion below. The reference taken above
        // survives both this move and later rehashing, because the plan itself lives on the heap.
        m_plans.emplace(type, std::move(owned));
        plan.type = type;
        std::vector<const FieldDescriptor*> fields;
        for (int i = 0; i < type->field_count(); ++i) fields.push_back(type->field(i));
        // The descriptor lists fields in declaration order; sorting makes the output run by
        // ascending number however the type was written.
        std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
        // Sized once, before anything takes the address of an element.
        plan.fields.resize(fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldDescriptor* field = fields[i];
            FieldPlan& fp = plan.fields[i];
            fp.field = field;
            fp.type = field->type();
            fp.rule = field->is_repeated()   ? Rule::Repeated
                      : field->is_required() ? Rule::Required
                                             : Rule::Optional;
            const uint64_t number = static_cast<uint64_t>(field->number());
            // A tag is the field number shifted left by three plus the wire type. Field 16 with
            // wire type 0 gives 128, which takes two bytes, 80 01.
            fp.keySize = PutVarint(number << 3 | static_cast<uint64_t>(WireTypeOf(fp.type)), fp.key);
            // Wire type 4 closes a group; it stands where other records would have a length.
            if (fp.type == FieldDescriptor::TYPE_GROUP)
                fp.endKeySize = PutVarint(number << 3 | 4, fp.endKey);
            if (fp.type == FieldDescriptor::TYPE_ENUM) {
                fp.enumType = field->enum_type();
                fp.enumDefault = field->default_value_enum()->number();
                fp.enumHasZero = fp.enumType->FindValueByNumber(0) != nullptr;
            }
            // This C++ type covers both messages and groups. The call goes straight to Build and
            // not to Get, which would lock m_mutex a second time.
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
                fp.sub = &Build(field->message_type());
        }
        for (const FieldPlan& fp : plan.fields) {
            if (fp.sub)
                plan.records.push_back(&fp);
        }
        return plan;
    }

    // Guards m_plans and the filling of the plans in it; a finished plan is read without it.
    std::mutex m_mutex;
    std::unordered_map<const Descriptor*, std::unique_ptr<MessagePlan>> m_plans;
};

PlanCache& Plans() {
    static PlanCache cache;
    return cache;
}

// Writes a message by reflection, appending to the caller's string. It neither clears that string
// at the start nor removes partial output after a failure; EncodeByReflection does both.
class Encoder {
public:
    explicit Encoder(std::string* out) : m_out(*out) {}

    // Writes the known fields in plan order, then the unknown ones, and stops at the first
    // failure. Record calls it again for nested messages, so all levels share one output and one
    // error text.
    bool Message(const google::protobuf::Message& msg, const MessagePlan& plan) {
        const Reflection* refl = msg.GetReflection();
        for (const FieldPlan& fp : plan.fields) {
            if (fp.rule == Rule::Repeated) {
                const int count = refl->FieldSize(msg, fp.field);
                for (int i = 0; i < count; ++i) {
                    if (!Element(msg, refl, fp, i))
                        return false;
                }
            } else if (!Singular(msg, refl, fp)) {
                return false;
            }
        }
        const UnknownFieldSet& unknown = refl->GetUnknownFields(msg);
        if (!unknown.empty()) {
            // Reflection parks a closed enumeration's foreign value among the unknown fields under the
            // field's own number; writing it back would smuggle the value out.
            for (int i = 0; i < unknown.field_count(); ++i) {
                const int number = unknown.field(i).number();
                if (plan.type->FindFieldByNumber(number))
                    return Fail(plan.type->full_name() + ": field " + std::to_string(number) +
                                " holds a value that can't be encoded");
            }
            // What is left has numbers this type doesn't declare; those fields are passed on after
            // the known ones, so data from a peer with a larger definition survives a round trip.
            std::string bytes;
            unknown.SerializeToString(&bytes);
            m_out.append(bytes);
        }
        return true;
    }

    const std::string& Error() const { return m_error; }

private:
    // Writes one non-repeated field, or nothing when the rules let it be left out. True means no
    // error, not that bytes were written.
    bool Singular(const google::protobuf::Message& msg, const Reflection* refl, const FieldPlan& fp) {
        const FieldDescriptor* f = fp.field;
        const bool required = fp.rule == Rule::Required;
        switch (fp.type) {
            case FieldDescriptor::TYPE_STRING: {
                if (!refl->HasField(msg, f))
                    return true;
                // Reflection may place the value here if it isn't stored as a std::string, so
                // scratch has to live as long as the reference.
                std::string scratch;
                const std::string& value = refl->GetStringReference(msg, f, &scratch);
                // An optional empty string is dropped even if it was set, while a required one
                // that is present goes out as its key and length 0.
                if (!required && value.empty())
                    return true;
                Key(fp);
                Bytes(value);
                return true;
            }
            case FieldDescriptor::TYPE_BYTES: {
                // Bytes have no default but absence, so a present empty value is written.
                if (!refl->HasField(msg, f))
                    return true;
                std::string scratch;
                Key(fp);
                Bytes(refl->GetStringReference(msg, f, &scratch));
                return true;
            }
            case FieldDescriptor::TYPE_MESSAGE:
            case FieldDescriptor::TYPE_GROUP:
                // Records go by presence alone: a present but empty one is still written, with
                // length 0 or as a bare pair of group keys.
                if (!refl->HasField(msg, f))
                    return true;
                return Record(refl->GetMessage(msg, f), fp);
            case FieldDescriptor::TYPE_ENUM: {
                const int value = refl->GetEnumValue(msg, f);
                // A required enumeration that was never set goes out as its default if the type
                // has a member 0, and fails otherwise: with members 1 and 2 only, the caller has
                // to choose one. An optional value equal to the default is left out.
                if (required) {
                    if (!fp.enumHasZero && !refl->HasField(msg, f))
                        return Fail(f->full_name() + ": 0 is not a member of " + fp.enumType->full_name());
                } else if (value == fp.enumDefault) {
                    return true;
                }
                // An open enumeration can hold any int, so membership is checked before a byte of
                // the field is written.
                if (!fp.enumType->FindValueByNumber(value))
                    return Fail(f->full_name() + ": " + std::to_string(value) + " is not a member of " +
                                fp.enumType->full_name());
                Key(fp);
                Varint(static_cast<uint64_t>(static_cast<int64_t>(value)));
                return true;
            }
            default:
                return Scalar(msg, refl, fp, required);
        }
    }

    // Handles the number types, all by one pattern: fetch, compare with the declared default,
    // write. Presence isn't asked, so an optional field explicitly set to its default is left out
    // too, and the reader fills the default in.
    bool Scalar(const google::protobuf::Message& msg, const Reflection* refl, const FieldPlan& fp,
                bool required) {
        const FieldDescriptor* f = fp.field;
        switch (fp.type) {
            case FieldDescriptor::TYPE_UINT32: {
                const uint32_t v = refl->GetUInt32(msg, f);
                if (required || v != f->default_value_uint32()) {
                    Key(fp);
                    Varint(v);
                }
                return true;
            }
            case FieldDescriptor::TYPE_UINT64: {
                const uint64_t v = refl->GetUInt64(msg, f);
                if (required || v != f->default_value_uint64()) {
                    Key(fp);
                    Varint(v);
                }
                return true;
            }
            case FieldDescriptor::TYPE_INT32: {
                const int32_t v = refl->GetInt32(msg, f);
                if (required || v != f->default_value_int32()) {
                    Key(fp);
                    // Widening with the sign is what the wire format asks of int32: -1 becomes 64
                    // one-bits and takes ten bytes, and a reader may take the field as int64 and
                    // still get -1.
                    Varint(static_cast<uint64_t>(static_cast<int64_t>(v)));
                }
                return true;
            }
            case FieldDescriptor::TYPE_INT64: {
                const int64_t v = refl->GetInt64(msg, f);
                if (required || v != f->default_value_int64()) {
                    Key(fp);
                    Varint(static_cast<uint64_t>(v));
                }
                return true;
            }
            case FieldDescriptor::TYPE_SINT32: {
                const int32_t v = refl->GetInt32(msg, f);
                if (required || v != f->default_value_int32()) {
                    Key(fp);
                    // ZigZag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3.
                    // For -2, FFFFFFFE shifted left is FFFFFFFC, and the XOR with all ones leaves
                    // 3. The left shift is done unsigned so that it can't overflow a signed value.
                    Varint((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31));
                }
                return true;
            }
            case FieldDescriptor::TYPE_SINT64: {
                const int64_t v = refl->GetInt64(msg, f);
                if (required || v != f->default_value_int64()) {
                    Key(fp);
                    // The same mapping over 64 bits: v >> 63 is all ones for a negative number and
                    // zero otherwise, so -3 becomes 5.
                    Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
                }
                return true;
            }
            case FieldDescriptor::TYPE_BOOL: {
                const bool v = refl->GetBool(msg, f);
                if (required || v != f->default_value_bool()) {
                    Key(fp);
                    Varint(v ? 1 : 0);
                }
                return true;
            }
            case FieldDescriptor::TYPE_FLOAT: {
                const float v = refl->GetFloat(msg, f);
                // Compared as numbers and not as bits: NaN differs from every default and is
                // written, while -0.0 equals a default of 0 and counts as it.
                if (required || v != f->default_value_float()) {
                    Key(fp);
                    // The bit pattern goes out, not a converted number: 1.0 is 3F800000 and is
                    // written as 00 00 80 3F.
                    Fixed32(std::bit_cast<uint32_t>(v));
                }
                return true;
            }
            case FieldDescriptor::TYPE_DOUBLE: {
                const double v = refl->GetDouble(msg, f);
                if (required || v != f->default_value_double()) {
                    Key(fp);
                    Fixed64(std::bit_cast<uint64_t>(v));
                }
                return true;
            }
            case FieldDescriptor::TYPE_FIXED32: {
                const uint32_t v = refl->GetUInt32(msg, f);
                if (required || v != f->default_value_uint32()) {
                    Key(fp);
                    Fixed32(v);
                }
                return true;
            }
            case FieldDescriptor::TYPE_SFIXED32: {
                const int32_t v = refl->GetInt32(msg, f);
                if (required || v != f->default_value_int32()) {
                    Key(fp);
                    // Two's complement as it stands, with no ZigZag: -2 is written as FE FF FF FF.
                    Fixed32(static_cast<uint32_t>(v));
                }
                return true;
            }
            case FieldDescriptor::TYPE_FIXED64: {
                const uint64_t v = refl->GetUInt64(msg, f);
                if (required || v != f->default_value_uint64()) {
                    Key(fp);
                    Fixed64(v);
                }
                return true;
            }
            case FieldDescriptor::TYPE_SFIXED64: {
                const int64_t v = refl->GetInt64(msg, f);
                if (required || v != f->default_value_int64()) {
                    Key(fp);
                    Fixed64(static_cast<uint64_t>(v));
                }
                return true;
            }
            default:
                return Fail(f->full_name() + ": unsupported field type");
        }
    }

    // Writes element i with a key of its own, so repeated numbers go out unpacked whatever the
    // field declares. Nothing is skipped for being zero or empty, since a dropped element would
    // change the count and shift those after it.
    bool Element(const google::protobuf::Message& msg, const Reflection* refl, const FieldPlan& fp, int i) {
        const FieldDescriptor* f = fp.field;
        switch (fp.type) {
            case FieldDescriptor::TYPE_UINT32:
                Key(fp);
                Varint(refl->GetRepeatedUInt32(msg, f, i));
                return true;
            case FieldDescriptor::TYPE_UINT64:
                Key(fp);
                Varint(refl->GetRepeatedUInt64(msg, f, i));
                return true;
            case FieldDescriptor::TYPE_INT32:
                Key(fp);
                Varint(static_cast<uint64_t>(static_cast<int64_t>(refl->GetRepeatedInt32(msg, f, i))));
                return true;
            case FieldDescriptor::TYPE_INT64:
                Key(fp);
                Varint(static_cast<uint64_t>(refl->GetRepeatedInt64(msg, f, i)));
                return true;
            case FieldDescriptor::TYPE_SINT32: {
                const int32_t v = refl->GetRepeatedInt32(msg, f, i);
                Key(fp);
                Varint((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31));
                return true;
            }
            case FieldDescriptor::TYPE_SINT64: {
                const int64_t v = refl->GetRepeatedInt64(msg, f, i);
                Key(fp);
                Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
                return true;
            }
            case FieldDescriptor::TYPE_BOOL:
                Key(fp);
                Varint(refl->GetRepeatedBool(msg, f, i) ? 1 : 0);
                return true;
            case FieldDescriptor::TYPE_FLOAT:
                Key(fp);
                Fixed32(std::bit_cast<uint32_t>(refl->GetRepeatedFloat(msg, f, i)));
                return true;
            case FieldDescriptor::TYPE_DOUBLE:
                Key(fp);
                Fixed64(std::bit_cast<uint64_t>(refl->GetRepeatedDouble(msg, f, i)));
                return true;
            case FieldDescriptor::TYPE_FIXED32:
                Key(fp);
                Fixed32(refl->GetRepeatedUInt32(msg, f, i));
                return true;
            case FieldDescriptor::TYPE_SFIXED32:
                Key(fp);
                Fixed32(static_cast<uint32_t>(refl->GetRepeatedInt32(msg, f, i)));
                return true;
            case FieldDescriptor::TYPE_FIXED64:
                Key(fp);
                Fixed64(refl->GetRepeatedUInt64(msg, f, i));
                return true;
            case FieldDescriptor::TYPE_SFIXED64:
                Key(fp);
                Fixed64(static_cast<uint64_t>(refl->GetRepeatedInt64(msg, f, i)));
                return true;
            case FieldDescriptor::TYPE_ENUM: {
                const int value = refl->GetRepeatedEnumValue(msg, f, i);
                // A single foreign value fails the whole message, just as in a non-repeated field.
                if (!fp.enumType->FindValueByNumber(value))
                    return Fail(f->full_name() + ": " + std::to_string(value) + " is not a member of " +
                                fp.enumType->full_name());
                Key(fp);
                Varint(static_cast<uint64_t>(static_cast<int64_t>(value)));
                return true;
            }
            case FieldDescriptor::TYPE_STRING:
            case FieldDescriptor::TYPE_BYTES: {
                std::string scratch;
                Key(fp);
                Bytes(refl->GetRepeatedStringReference(msg, f, i, &scratch));
                return true;
            }
            case FieldDescriptor::TYPE_MESSAGE:
            case FieldDescriptor::TYPE_GROUP:
                return Record(refl->GetRepeatedMessage(msg, f, i), fp);
        }
        return Fail(f->full_name() + ": unsupported field type");
    }

    // Writes a nested message between group keys or behind a length, depending on the field's
    // type. Singular and Element both end here for records.
    bool Record(const google::protobuf::Message& sub, const FieldPlan& fp) {
        Key(fp);
        // A group needs no length, because its end key marks where the body stops.
        if (fp.type == FieldDescriptor::TYPE_GROUP) {
            if (!Message(sub, *fp.sub))
                return false;
            m_out.append(fp.endKey, fp.endKeySize);
            return true;
        }
        // The length goes in front of the body: reserve one byte, which fits bodies below 128 bytes, and
        // widen it afterwards for longer ones. Cheaper than sizing every record twice.
        const size_t at = m_out.size();
        m_out.push_back('\0');
        if (!Message(sub, *fp.sub))
            return false;
        // The start is kept as an offset and not as a pointer, since appending the body may have
        // moved the string's buffer. The reserved length byte isn't part of the body, hence the 1.
        const size_t length = m_out.size() - at - 1;
        if (length < 0x80) {
            m_out[at] = static_cast<char>(length);
        } else {
            char buf[10];
            const uint8_t n = PutVarint(length, buf);
            // One byte is already reserved, so only n - 1 are inserted. A body of 300 bytes needs
            // AC 02: it moves up by one, and the copy then fills both length bytes.
            m_out.insert(at + 1, n - 1, '\0');
            std::memcpy(&m_out[at], buf, n);
        }
        return true;
    }

    void Key(const FieldPlan& fp) { m_out.append(fp.key, fp.keySize); }

    void Varint(uint64_t value) {
        char buf[10];
        m_out.append(buf, PutVarint(value, buf));
    }

    // Shifting puts the low byte first whatever the host's byte order: 01020304 goes out as 04 03
    // 02 01.
    void Fixed32(uint32_t value) {
        char buf[4];
        for (int i = 0; i < 4; ++i) buf[i] = static_cast<char>(value >> (8 * i));
        m_out.append(buf, 4);
    }

    void Fixed64(uint64_t value) {
        char buf[8];
        for (int i = 0; i < 8; ++i) buf[i] = static_cast<char>(value >> (8 * i));
        m_out.append(buf, 8);
    }

    // The length counts bytes, not characters. The content is copied unchecked, for text and raw
    // bytes alike.
    void Bytes(const std::string& value) {
        Varint(value.size());
        m_out.append(value);
    }

    // Returns false so that callers can record the text and leave in one statement.
    bool Fail(std::string error) {
        m_error = std::move(error);
        return false;
    }

    // The caller's string, which has to outlive the encoder.
    std::string& m_out;
    std::string m_error;
};

// libprotobuf keeps what it can't place (a closed enumeration's foreign value, a known field number with the
// wrong wire type) among the unknown fields; under the game's rules both fail the decoding.
bool CheckDecoded(const Message& msg, const MessagePlan& plan, std::string* error) {
    const Reflection* refl = msg.GetReflection();
    // Each level checks its own unknown fields before going down into its records, and the first
    // offence ends the walk with its text in error.
    if (!Detail::CheckUnknown(refl->GetUnknownFields(msg), plan.type, error))
        return false;
    for (const FieldPlan* fp : plan.records) {
        if (fp->rule == Rule::Repeated) {
            const int count = refl->FieldSize(msg, fp->field);
            for (int i = 0; i < count; ++i) {
                if (!CheckDecoded(refl->GetRepeatedMessage(msg, fp->field, i), *fp->sub, error))
                    return false;
            }
        } else if (refl->HasField(msg, fp->field)) {
            // Only present records are entered. This also ends the recursion for a type that
            // contains itself, since the message's own nesting is finite.
            if (!CheckDecoded(refl->GetMessage(msg, fp->field), *fp->sub, error))
                return false;
        }
    }
    return true;
}

}  // namespace

namespace Detail {

// Makes room for n more bytes at p and returns p's place in the new buffer; pointers from before
// the call are void. Doubling keeps the number of copies low: with 250 bytes used of 256 and 10
// wanted, the size becomes max(260, 512, 256) = 512.
char* Sink::Grow(char* p, size_t n) {
    const size_t used = static_cast<size_t>(p - m_begin);
    m_out.resize(std::max({used + n, 2 * m_out.size(), size_t{256}}));
    m_begin = m_out.data();
    m_end = m_begin + m_out.size();
    return m_begin + used;
}

// Turns the one length byte reserved at offset at into a longer varint, and returns the write
// position moved along with the body. For a length of 300, n is 2: the body moves up one byte and
// AC 02 lands in front of it.
char* Sink::Widen(char* p, size_t at, size_t length) {
    char buf[10];
    const size_t n = static_cast<size_t>(Varint(buf, length) - buf);
    // Has to come before body is computed, because making room may move the buffer.
    p = Need(p, n - 1);
    char* body = m_begin + at + 1;
    // Source and target overlap, which memcpy doesn't allow.
    std::memmove(body + n - 1, body, length);
    std::memcpy(m_begin + at, buf, n);
    return p + n - 1;
}

// Applies the same rule as Encoder::Message: an unknown field under a declared number fails, and
// the others are appended as they are. All are checked before any is written.
char* Sink::Unknown(char* p, const UnknownFieldSet& unknown, const Descriptor* type) {
    for (int i = 0; i < unknown.field_count(); ++i) {
        const int number = unknown.field(i).number();
        if (type->FindFieldByNumber(number))
            return Fail(type->full_name() + ": field " + std::to_string(number) +
                        " holds a value that can't be encoded");
    }
    std::string bytes;
    unknown.SerializeToString(&bytes);
    p = Need(p, bytes.size());
    return Raw(p, bytes.data(), bytes.size());
}

// Worded like the Encoder's error, so both ways of encoding report a foreign value alike.
char* Sink::BadEnum(const char* field, int value, const char* enumType) {
    return Fail(std::string(field) + ": " + std::to_string(value) + " is not a member of " + enumType);
}

// The result of the check is dropped: text that isn't UTF-8 makes libprotobuf log a complaint
// naming the field, but the value is kept and decoding goes on.
void CheckText(const std::string& value, const char* field) {
    google::protobuf::internal::WireFormatLite::VerifyUtf8String(
        value.data(), static_cast<int>(value.size()), google::protobuf::internal::WireFormatLite::PARSE,
        field);
}

// Passes numbers the type doesn't declare and fails on the first one it does. Looks at this level
// only; going into nested records is left to the caller.
bool CheckUnknown(const UnknownFieldSet& unknown, const Descriptor* type, std::string* error) {
    for (int i = 0; i < unknown.field_count(); ++i) {
        const google::protobuf::UnknownField& u = unknown.field(i);
        const FieldDescriptor* field = type->FindFieldByNumber(u.number());
        if (!field)
            continue;
        if (error) {
            // An enumeration field that arrived as a varint had the right wire type, so its value
            // must be the trouble. The value is printed as signed, so that -1 doesn't show up as
            // 18446744073709551615.
            if (field->type() == FieldDescriptor::TYPE_ENUM &&
                u.type() == google::protobuf::UnknownField::TYPE_VARINT)
                *error = field->full_name() + ": " + std::to_string(static_cast<int64_t>(u.varint())) +
                         " is not a member of " + field->enum_type()->full_name();
            else
                *error = field->full_name() + ": wrong wire type";
        }
        return false;
    }
    return true;
}

// Encodes by plan, for classes without generated code. Whatever out held before is lost, even on
// failure.
bool EncodeByReflection(const google::protobuf::Message& msg, std::string* out, std::string* error) {
    out->clear();
    Encoder encoder(out);
    if (encoder.Message(msg, Plans().Get(msg.GetDescriptor())))
        return true;
    // The encoder may have stopped in the middle of a field, so the partial bytes are dropped.
    out->clear();
    if (error)
        *error = encoder.Error();
    return false;
}

bool DecodeByReflection(google::protobuf::Message* msg, const void* data, size_t size, std::string* error) {
    msg->Clear();
    // The parser takes its size as an int, so a larger body has to be refused before the cast
    // below.
    if (size > static_cast<size_t>(INT_MAX)) {
        if (error)
            *error = msg->GetDescriptor()->full_name() + ": body too large";
        return false;
    }
    // The partial form accepts a body that lacks required fields, so their absence isn't reported
    // as malformed.
    if (!msg->ParsePartialFromArray(data, static_cast<int>(size))) {
        if (error)
            *error = msg->GetDescriptor()->full_name() + ": malformed body";
        return false;
    }
    return CheckDecoded(*msg, Plans().Get(msg->GetDescriptor()), error);
}

}  // namespace Detail

namespace {

// Kept out of line: the error text is built only on the rare failure, and the common path saves less.
[[gnu::cold, gnu::noinline]] bool Refuse(const Message& msg, const char* why, std::string* error) {
    if (error)
        *error = msg.GetDescriptor()->full_name() + why;
    return false;
}

// The generated code of every class the build generated, found by the address of the class's type_info:
// one hash and, mostly, one probe, whatever order the types come in. Filled once; read by every thread.
class CodecTable {
public:
    CodecTable() {
        size_t count = 0;
        const Detail::TypeCodec* codecs = Detail::GeneratedCodecs(&count);
        // Kept a power of two and at least twice the count, so half the slots or more stay empty.
        // Find relies on that, as its loop ends only at a match or an empty slot. With 100 classes
        // the size is 256, the mask 255 and the shift 56.
        size_t size = 16;
        while (size < 2 * count) size <<= 1;
        m_slots.resize(size);
        m_mask = size - 1;
        m_shift = static_cast<unsigned>(64 - std::countr_zero(size));
        for (size_t i = 0; i < count; ++i) {
            // If the home slot is taken, the next free one is used, wrapping round at the end;
            // Find has to probe in the same order.
            size_t at = Home(codecs[i].type);
            while (m_slots[at].type) at = (at + 1) & m_mask;
            m_slots[at] = {codecs[i].type, &codecs[i]};
            m_byName.emplace(std::type_index(*codecs[i].type), &codecs[i]);
        }
    }

    // Compares addresses only, which is cheap. Reaching an empty slot proves the address isn't in
    // the table, and only then is the slower search by name made.
    const Detail::TypeCodec* Find(const std::type_info* cls) const {
        for (size_t at = Home(cls);; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (slot.type == cls)
                return slot.codec;
            if (!slot.type)
                return FindByName(cls);
        }
    }

    // Built at the first call, so that a program that never encodes builds nothing.
    static const CodecTable& Get() {
        // The language runs this initialisation once even if several threads arrive together. The
        // table isn't changed afterwards, so readers need no lock.
        static const CodecTable table;
        return table;
    }

private:
    // A null type marks an empty slot.
    struct Slot {
        const std::type_info* type = nullptr;
        const Detail::TypeCodec* codec = nullptr;
    };

    size_t Home(const std::type_info* cls) const {
        // Fibonacci hashing: the high bits of the product spread addresses that differ in their low bits.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(cls) * 0x9E3779B97F4A7C15ull) >> m_shift) &
               m_mask;
    }

    // A class whose type_info sits at another address (a second copy in a shared library, or a dynamic
    // message): type_info equality decides, by name. Kept out of line, off the common path.
    [[gnu::noinline]] const Detail::TypeCodec* FindByName(const std::type_info* cls) const {
        auto found = m_byName.find(std::type_index(*cls));
        return found != m_byName.end() ? found->second : nullptr;
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    unsigned m_shift = 0;
    std::unordered_map<std::type_index, const Detail::TypeCodec*> m_byName;
};

// The generated code of the message's own class; null for a type the build did not generate (a dynamic
// message, even of a protocol type, has its own class). Keyed by class, not by descriptor: asking every type
// for its descriptor would build every file's.
inline const Detail::TypeCodec* GeneratedFor(const Message& msg) {
    return CodecTable::Get().Find(&typeid(msg));
}

}  // namespace

// Encodes with the class's generated code if there is some. That code returns the end of what it
// wrote, or null on failure.
bool Encode(const google::protobuf::Message& msg, std::string* out, std::string* error) {
    const Detail::TypeCodec* codec = GeneratedFor(msg);
    if (!codec)
        return Detail::EncodeByReflection(msg, out, error);
    Detail::Sink sink(out);
    if (char* end = codec->encode(msg, sink, sink.Start())) {
        // Grow makes the string longer than what has been written, so the end pointer is what
        // tells where the message stops.
        sink.Finish(end);
        return true;
    }
    out->clear();
    if (error)
        *error = sink.Error();
    return false;
}

// Replaces the content of msg. After a failure msg may still hold whatever was parsed, so callers
// must go by the result.
bool Decode(google::protobuf::Message* msg, const void* data, size_t size, std::string* error) {
    const Detail::TypeCodec* codec = GeneratedFor(*msg);
    if (!codec)
        return Detail::DecodeByReflection(msg, data, size, error);
    if (size > static_cast<size_t>(INT_MAX)) {
        // No parse runs on this path, so the old content is cleared by hand.
        msg->Clear();
        return Refuse(*msg, ": body too large", error);
    }
    // Parsing clears the message first.
    if (!msg->ParsePartialFromArray(data, static_cast<int>(size)))
        return Refuse(*msg, ": malformed body", error);
    // Parsing alone isn't enough: libprotobuf accepts foreign enumeration values and wrong wire
    // types, and this check is what refuses them.
    return codec->check(*msg, error);
}

// Creates an empty message from a type name, owned by the caller, or returns null if the name
// isn't one of this package's types in the build.
std::unique_ptr<google::protobuf::Message> NewMessage(std::string_view typeName) {
    // The generated pool builds a file's descriptors when one of its types is first asked for by name.
    std::string fullName;
    // A name without a dot gets the package put in front: "Foo" becomes "Zel.Protocol.Foo". A
    // dotted name must already start with the package, so a nested type given as "Outer.Inner" is
    // refused.
    if (typeName.find('.') == std::string_view::npos) {
        fullName.assign(kPackagePrefix);
        fullName.append(typeName);
    } else if (typeName.substr(0, kPackagePrefix.size()) == kPackagePrefix) {
        fullName.assign(typeName);
    } else {
        return nullptr;
    }
    const Descriptor* type =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
    if (!type)
        return nullptr;
    const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    if (!prototype)
        return nullptr;
    // The prototype belongs to the factory and is shared; New makes a separate object that the
    // caller may change and delete.
    return std::unique_ptr<Message>(prototype->New());
}

}  // namespace Zel::Protocol
