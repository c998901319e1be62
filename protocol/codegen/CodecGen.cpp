// Writes the codec's per-type encoders and decode checks from the compiled .proto files (a descriptor set
// from protoc), so that encoding follows the game's wire rules through the generated accessors instead of
// walking every field by reflection. Usage: zel_codec_gen DESCRIPTOR_SET OUT.cc
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/WireType.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

constexpr std::string_view kPackage = "Zel.Protocol.";

// libprotobuf's own naming of generated C++: the type's path below the package joined by '_'.
std::string CppName(const std::string& fullName) {
    // "Zel.Protocol.A.B" becomes "::Zel::Protocol::A_B". The leading "::" makes the name absolute,
    // since it is used inside the nested namespace Detail.
    std::string name =
        fullName.substr(0, kPackage.size()) == kPackage ? fullName.substr(kPackage.size()) : fullName;
    for (char& c : name) {
        if (c == '.')
            c = '_';
    }
    return "::Zel::Protocol::" + name;
}

// libprotobuf appends '_' to an accessor whose name is a C++ keyword. A keyword absent from this
// set would make the generated code call an accessor that doesn't exist.
const std::set<std::string>& Keywords() {
    static const std::set<std::string> words = {
        "alignas",      "alignof",  "and",       "and_eq",    "asm",       "auto",
        "bitand",       "bitor",    "bool",      "break",     "case",      "catch",
        "char",         "class",    "compl",     "const",     "constexpr", "const_cast",
        "continue",     "decltype", "default",   "delete",    "do",        "double",
        "dynamic_cast", "else",     "enum",      "explicit",  "export",    "extern",
        "false",        "float",    "for",       "friend",    "goto",      "if",
        "inline",       "int",      "long",      "mutable",   "namespace", "new",
        "noexcept",     "not",      "not_eq",    "nullptr",   "operator",  "or",
        "or_eq",        "private",  "protected", "public",    "register",  "reinterpret_cast",
        "return",       "short",    "signed",    "sizeof",    "static",    "static_assert",
        "static_cast",  "struct",   "switch",    "template",  "this",      "thread_local",
        "throw",        "true",     "try",       "typedef",   "typeid",    "typename",
        "union",        "unsigned", "using",     "virtual",   "void",      "volatile",
        "wchar_t",      "while",    "xor",       "xor_eq",    "char8_t",   "char16_t",
        "char32_t",     "concept",  "consteval", "constinit", "co_await",  "co_return",
        "co_yield",     "requires"};
    return words;
}

// libprotobuf lowercases the whole field name for its accessors: cmdId is read with cmdid(). The
// keyword test has to follow the lowercasing, so that a field named Class gives class_.
std::string Accessor(const FieldDescriptor* f) {
    std::string name = f->name();
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (Keywords().count(name))
        name += '_';
    return name;
}

// Makes the flat name of a generated function: "E_" gives a type's encoder and "C_" its decode
// check, so the nested type A.B is encoded by E_A_B.
std::string Fn(const char* prefix, const Descriptor* type) {
    std::string name = CppName(type->full_name()).substr(std::string_view("::Zel::Protocol::").size());
    return prefix + name;
}

// The key's bytes as a C string literal, and its length.
std::pair<std::string, int> Key(const FieldDescriptor* f) {
    // The key is the field number shifted left by 3 with the wire type in the low bits, written as
    // a varint. Field 1 as a varint gives 8, "\x08", one byte; field 16 as a string gives 130,
    // "\x82\x01", two bytes.
    uint64_t v =
        static_cast<uint64_t>(f->number()) << 3 | static_cast<uint64_t>(Zel::Protocol::WireTypeOf(f->type()));
    std::string literal = "\"";
    int n = 0;
    while (true) {
        // The low seven bits go first, with the high bit set while more follow. A hex escape in
        // C++ swallows every hex digit after it; here the next backslash or the closing quote ends
        // it.
        const unsigned byte = v >= 0x80 ? static_cast<unsigned>((v & 0x7f) | 0x80) : static_cast<unsigned>(v);
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", byte);
        literal += buf;
        ++n;
        if (v < 0x80)
            break;
        v >>= 7;
    }
    literal += "\"";
    return {literal, n};
}

// True for singular numbers, bools and enumerations: their encoded size has an upper limit known
// now, so neighbours can share one request for room.
bool IsFixedSize(const FieldDescriptor* f) {
    return !f->is_repeated() && f->cpp_type() != FieldDescriptor::CPPTYPE_STRING &&
           f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
}

// The most bytes a value can take after its key. Ten is the longest varint: 64 bits at seven per
// byte. The generated writes are unchecked, so a figure too small here would let them run past the
// buffer.
int ValueMax(const FieldDescriptor* f) {
    switch (Zel::Protocol::WireTypeOf(f->type())) {
        case 1:
            return 8;
        case 5:
            return 4;
        default:
            return 10;
    }
}

// The statement that writes `v` (already read) after its key.
std::string WriteValue(const FieldDescriptor* f, const std::string& v) {
    // The text of v is pasted in, twice for the zigzag types, so it must be an expression without
    // side effects. EncodeField passes the name of a local.
    switch (f->type()) {
        case FieldDescriptor::TYPE_UINT32:
            return "p = Varint32(p, " + v + ");";
        case FieldDescriptor::TYPE_UINT64:
            return "p = Varint(p, " + v + ");";
        case FieldDescriptor::TYPE_INT32:
        case FieldDescriptor::TYPE_ENUM:
            // A negative value is sign-extended to 64 bits, as the wire format requires, so -1
            // takes ten bytes. Varint32 would cut it to five.
            return "p = Varint(p, static_cast<uint64_t>(static_cast<int64_t>(" + v + ")));";
        case FieldDescriptor::TYPE_INT64:
            return "p = Varint(p, static_cast<uint64_t>(" + v + "));";
        case FieldDescriptor::TYPE_SINT32:
            // Zigzag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. The right
            // shift is done on the signed value, giving all ones for a negative number and zero
            // otherwise; the left shift is done unsigned to avoid signed overflow.
            return "p = Varint32(p, (static_cast<uint32_t>(" + v + ") << 1) ^ static_cast<uint32_t>(" + v +
                   " >> 31));";
        case FieldDescriptor::TYPE_SINT64:
            return "p = Varint(p, (static_cast<uint64_t>(" + v + ") << 1) ^ static_cast<uint64_t>(" + v +
                   " >> 63));";
        case FieldDescriptor::TYPE_BOOL:
            return "p = Byte(p, " + v + " ? 1 : 0);";
        case FieldDescriptor::TYPE_FLOAT:
            return "p = Fixed32(p, std::bit_cast<uint32_t>(" + v + "));";
        case FieldDescriptor::TYPE_DOUBLE:
            return "p = Fixed64(p, std::bit_cast<uint64_t>(" + v + "));";
        case FieldDescriptor::TYPE_FIXED32:
            return "p = Fixed32(p, " + v + ");";
        case FieldDescriptor::TYPE_SFIXED32:
            return "p = Fixed32(p, static_cast<uint32_t>(" + v + "));";
        case FieldDescriptor::TYPE_FIXED64:
            return "p = Fixed64(p, " + v + ");";
        case FieldDescriptor::TYPE_SFIXED64:
            return "p = Fixed64(p, static_cast<uint64_t>(" + v + "));";
        default:
            // Strings, records and groups are dealt with in EncodeField before a value is written.
            // Any other type that ended up here would stop the generated file from compiling.
            return "#error unsupported field type";
    }
}

// The field's default as an exact C++ expression of its own type.
std::string Default(const FieldDescriptor* f) {
    // The text is compared with the field's value in the generated encoder, so it must reproduce
    // the default exactly.
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_UINT32:
            return std::to_string(f->default_value_uint32()) + "u";
        case FieldDescriptor::CPPTYPE_UINT64:
            return std::to_string(f->default_value_uint64()) + "ull";
        case FieldDescriptor::CPPTYPE_INT32:
            return "static_cast<int32_t>(" + std::to_string(f->default_value_int32()) + "ll)";
        case FieldDescriptor::CPPTYPE_INT64:
            // The lowest int64 can't be written as a signed literal, because the digits after the
            // minus sign don't fit the type. Going through the unsigned value avoids that: -1 is
            // written as 18446744073709551615ull and cast back.
            return "static_cast<int64_t>(" + std::to_string(static_cast<uint64_t>(f->default_value_int64())) +
                   "ull)";
        case FieldDescriptor::CPPTYPE_BOOL:
            return f->default_value_bool() ? "true" : "false";
        case FieldDescriptor::CPPTYPE_FLOAT:
            // The bit pattern avoids rounding through decimal text and also covers infinities: 1.0
            // is written as 1065353216u.
            return "std::bit_cast<float>(" +
                   std::to_string(std::bit_cast<uint32_t>(f->default_value_float())) + "u)";
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return "std::bit_cast<double>(" +
                   std::to_string(std::bit_cast<uint64_t>(f->default_value_double())) + "ull)";
        case FieldDescriptor::CPPTYPE_ENUM:
            // A plain number is enough, since the encoder reads enumerations into an int.
            return std::to_string(f->default_value_enum()->number());
        default:
            return "#error no default";
    }
}

// libprotobuf generates this function for each enumeration; it takes an int and tells whether that
// is a declared member.
std::string IsValid(const EnumDescriptor* e) {
    return CppName(e->full_name()) + "_IsValid";
}

// Nothing is escaped, so the text must hold no quote or backslash. The callers pass full names and
// fixed words.
std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// Writes the encoder's statement for one field. Records, strings and repeated fields ask for their
// own room; a singular number relies on the request that Emit placed before its run.
void EncodeField(std::ostream& out, const FieldDescriptor* f) {
    const auto [key, keySize] = Key(f);
    const std::string name = Accessor(f);
    const std::string ks = std::to_string(keySize);
    const bool required = f->is_required();
    if (f->type() == FieldDescriptor::TYPE_GROUP) {
        // The generated text is still only in memory here, so stopping leaves an earlier output
        // file as it was.
        std::cerr << "zel_codec_gen: " << f->full_name() << ": groups are not supported\n";
        std::exit(1);
    }
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        const std::string sub = Fn("E_", f->message_type());
        // The extra byte is the one OpenRecord keeps for the length. The position is held in "at"
        // as an offset, not a pointer, because the buffer may move when the nested encoder makes
        // it grow. A null from that encoder is passed up at once, so a failure deep inside ends
        // the whole encoding.
        const std::string body = "p = Raw(s.Need(p, " + std::to_string(keySize + 1) + "), " + key + ", " +
                                 ks + "); const size_t at = s.OpenRecord(p); p = " + sub +
                                 "(x, s, p); if (!p) return nullptr; p = s.CloseRecord(p, at);";
        if (f->is_repeated())
            out << "    for (const auto& x : m." << name << "()) { " << body << " }\n";
        else
            out << "    if (m.has_" << name << "()) { const auto& x = m." << name << "(); " << body << " }\n";
        return;
    }
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
        // KeyBytes asks for room itself, as the size is known only at run time. A required string
        // that is present but empty goes out as its key and a zero length, while an empty optional
        // string is left out.
        const std::string write = "p = s.KeyBytes(p, " + key + ", " + ks + ", ";
        if (f->is_repeated())
            out << "    for (const auto& x : m." << name << "()) " << write << "x);\n";
        else if (f->type() == FieldDescriptor::TYPE_BYTES || required)
            // Bytes have no default but absence, so a present empty value is written.
            out << "    if (m.has_" << name << "()) " << write << "m." << name << "());\n";
        else
            out << "    if (m.has_" << name << "() && !m." << name << "().empty()) " << write << "m." << name
                << "());\n";
        return;
    }
    const bool isEnum = f->type() == FieldDescriptor::TYPE_ENUM;
    // The test stands before the key is written. For an optional field it runs only when the value
    // differs from the default, which is itself a declared member.
    std::string check;
    if (isEnum)
        check = "if (!" + IsValid(f->enum_type()) + "(v)) return s.BadEnum(" + Quote(f->full_name()) +
                ", v, " + Quote(f->enum_type()->full_name()) + "); ";
    if (f->is_repeated()) {
        const std::string read =
            isEnum ? "const int v = m." + name + "(i);" : "const auto v = m." + name + "(i);";
        // Each element gets its own key, whatever packing the .proto file asks for. Room is
        // requested once for all of them: three int32 values with a one-byte key ask for 3 * (1 +
        // 10) = 33 bytes. The count is widened to size_t before the multiplication.
        out << "    if (const int n = m." << name << "_size()) { p = s.Need(p, static_cast<size_t>(n) * "
            << keySize + ValueMax(f) << "); for (int i = 0; i < n; ++i) { " << read << " " << check
            << "p = Raw(p, " << key << ", " << ks << "); " << WriteValue(f, "v") << " } }\n";
        return;
    }
    // Singular numbers: room was asked for by the run they belong to.
    const std::string read = isEnum ? "const int v = m." + name + "();" : "const auto v = m." + name + "();";
    // The accessor returns the default for an unset field, so no presence test is needed to read
    // it.
    out << "    { " << read << " ";
    if (required) {
        // Whether 0 is a member is known while generating, so the presence test is emitted only
        // for enumerations without it. There an unset field fails the encoding.
        if (isEnum && !f->enum_type()->FindValueByNumber(0))
            out << "if (!m.has_" << name << "()) return s.Fail("
                << Quote(f->full_name() + ": 0 is not a member of " + f->enum_type()->full_name()) << "); ";
        out << check << "p = Raw(p, " << key << ", " << ks << "); " << WriteValue(f, "v") << " }\n";
    } else {
        // The value decides, not whether the field was set: with a default of 5, a set 5 writes
        // nothing and a set 0 is written.
        out << "if (v != " << Default(f) << ") { " << check << "p = Raw(p, " << key << ", " << ks << "); "
            << WriteValue(f, "v") << " } }\n";
    }
}

// Writes a type's encoder and its decode check. Both may call the functions of types emitted
// later, which works because main has declared them all beforehand.
void Emit(std::ostream& out, const Descriptor* type) {
    const std::string cls = CppName(type->full_name());
    std::vector<const FieldDescriptor*> fields;
    for (int i = 0; i < type->field_count(); ++i) fields.push_back(type->field(i));
    // Fields go on the wire by ascending number, whatever their order in the .proto file. The runs
    // below are formed in this order too, so sorting has to come first.
    std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });

    out << "char* " << Fn("E_", type) << "(const " << cls << "& m, Sink& s, char* p)\n{\n";
    for (size_t i = 0; i < fields.size(); ++i) {
        // A run begins at a fixed-size field that is first or follows one of another kind. For
        // int32 1, float 2, string 3 and bool 4, with one-byte keys, the encoder asks for 11 + 5 =
        // 16 bytes, writes the string, then asks for 11 more: the string may have used up what was
        // left.
        if (IsFixedSize(fields[i]) && (i == 0 || !IsFixedSize(fields[i - 1]))) {
            int room = 0;
            for (size_t j = i; j < fields.size() && IsFixedSize(fields[j]); ++j)
                room += Key(fields[j]).second + ValueMax(fields[j]);
            out << "    p = s.Need(p, " << room << ");\n";
        }
        EncodeField(out, fields[i]);
    }
    // Unknown's result is returned as it is, so its null counts as a failed encoding.
    out << "    if (!m.unknown_fields().empty()) return s.Unknown(p, m.unknown_fields(), " << cls
        << "::descriptor());\n";
    out << "    return p;\n}\n\n";

    out << "bool " << Fn("C_", type) << "(const " << cls << "& m, std::string* error)\n{\n";
    out << "    if (!m.unknown_fields().empty() && !CheckUnknown(m.unknown_fields(), " << cls
        << "::descriptor(), error))\n        return false;\n";
    // Besides text, only records need a visit, because each nested message holds unknown fields of
    // its own. The first failure ends the check.
    for (const FieldDescriptor* f : fields) {
        if (f->type() == FieldDescriptor::TYPE_STRING) {
            // Text is checked as the reflection parser checks it: invalid UTF-8 is kept, and logged.
            const std::string name = Accessor(f);
            const std::string check = "CheckText(x, " + Quote(f->full_name()) + ");";
            if (f->is_repeated())
                out << "    for (const auto& x : m." << name << "()) " << check << "\n";
            else
                out << "    if (m.has_" << name << "()) { const auto& x = m." << name << "(); " << check
                    << " }\n";
        }
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
            continue;
        const std::string name = Accessor(f);
        const std::string sub = Fn("C_", f->message_type());
        if (f->is_repeated())
            out << "    for (const auto& x : m." << name << "()) { if (!" << sub
                << "(x, error)) return false; }\n";
        else
            out << "    if (m.has_" << name << "() && !" << sub << "(m." << name
                << "(), error)) return false;\n";
    }
    out << "    return true;\n}\n\n";
}

// The command id a type carries: the default of its field 1 `cmdId` of the command enumeration; 0 for a
// record.
uint32_t CommandId(const Descriptor* type) {
    // The same conditions as in CommandIdOf of CommandTable.cpp. The two must change together, or
    // the generated rows and that function would disagree on a type's id.
    const FieldDescriptor* field = type->FindFieldByNumber(1);
    if (!field || field->name() != "cmdId" || field->type() != FieldDescriptor::TYPE_ENUM ||
        field->enum_type()->full_name() != "Zel.Protocol.PacketDef" || !field->has_default_value())
        return 0;
    return static_cast<uint32_t>(field->default_value_enum()->number());
}

// Lists a type before those nested in it, at any depth; the generated codec table keeps this
// order.
void Collect(const Descriptor* type, std::vector<const Descriptor*>* out) {
    out->push_back(type);
    for (int i = 0; i < type->nested_type_count(); ++i) Collect(type->nested_type(i), out);
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 when reading, building or writing fails, and 0 on
// success, including when the output was already up to date.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zel_codec_gen DESCRIPTOR_SET OUT.cc\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    google::protobuf::FileDescriptorSet set;
    if (!in || !set.ParseFromIstream(&in)) {
        std::cerr << "zel_codec_gen: can't read " << argv[1] << "\n";
        return 1;
    }
    // The pool owns every descriptor used below, so it has to outlive the lists of files and
    // types.
    google::protobuf::DescriptorPool pool;
    std::vector<const FileDescriptor*> files;
    for (const auto& proto : set.file()) {
        // A file can be built only when those it imports are already in the pool. This relies on
        // the set listing imports first, as protoc writes them.
        const FileDescriptor* file = pool.BuildFile(proto);
        if (!file) {
            std::cerr << "zel_codec_gen: can't build " << proto.name() << "\n";
            return 1;
        }
        files.push_back(file);
    }
    std::vector<const Descriptor*> types;
    for (const FileDescriptor* file : files) {
        for (int i = 0; i < file->message_type_count(); ++i) Collect(file->message_type(i), &types);
    }

    std::ostringstream out;
    out << "// Written by zel_codec_gen from the .proto files; not edited by hand.\n";
    out << "#include <bit>\n#include <cstdint>\n#include <string>\n#include <typeinfo>\n\n";
    out << "#include \"protocol/CodecSink.h\"\n";
    for (const FileDescriptor* file : files) {
        std::string stem = file->name();
        // Cuts the extension: raid.proto leads to protocol/proto/raid.pb.h.
        stem = stem.substr(0, stem.rfind('.'));
        out << "#include \"protocol/proto/" << stem << ".pb.h\"\n";
    }
    out << "\nnamespace Zel::Protocol::Detail {\n\nnamespace {\n\n";
    // All functions are declared before any is defined, so types may refer to one another in any
    // order, or to themselves.
    for (const Descriptor* type : types) {
        const std::string cls = CppName(type->full_name());
        out << "char* " << Fn("E_", type) << "(const " << cls << "& m, Sink& s, char* p);\n";
        out << "bool " << Fn("C_", type) << "(const " << cls << "& m, std::string* error);\n";
    }
    out << "\n";
    for (const Descriptor* type : types) Emit(out, type);
    // These adapt the typed functions to the signatures in TypeCodec. The cast is unchecked, so a
    // row may be used only with a message of its own class.
    out << "template <class T, char* (*F)(const T&, Sink&, char*)>\n"
           "char* EncodeAs(const google::protobuf::Message& m, Sink& s, char* p) { return "
           "F(static_cast<const T&>(m), s, p); }\n"
           "template <class T, bool (*F)(const T&, std::string*)>\n"
           "bool CheckAs(const google::protobuf::Message& m, std::string* e) { return F(static_cast<const "
           "T&>(m), e); "
           "}\n\n";
    out << "const TypeCodec kCodecs[] = {\n";
    for (const Descriptor* type : types) {
        const std::string cls = CppName(type->full_name());
        // The values must stay in the member order of TypeCodec: descriptor, type, encode, check.
        out << "    {&" << cls << "::descriptor, &typeid(" << cls << "), &EncodeAs<" << cls << ", &"
            << Fn("E_", type) << ">, &CheckAs<" << cls << ", &" << Fn("C_", type) << ">},\n";
    }
    out << "};\n\n";
    std::vector<const Descriptor*> commands;
    for (const Descriptor* type : types) {
        if (CommandId(type) != 0)
            commands.push_back(type);
    }
    // GeneratedCommandRows promises rows ordered by full name, while types are still in file
    // order.
    std::sort(commands.begin(), commands.end(),
              [](const Descriptor* a, const Descriptor* b) { return a->full_name() < b->full_name(); });
    // C++ has no empty arrays, so without commands the table is left out and the function below
    // returns null with a count of 0.
    if (!commands.empty()) {
        // The default instance is there before any descriptor is: a reply is decoded through it.
        out << "template <class T>\nconst google::protobuf::Message* DefaultOf() { return "
               "&T::default_instance(); "
               "}\n\n";
        out << "const CommandRow kCommandRows[] = {\n";
        for (const Descriptor* type : commands)
            out << "    {" << CommandId(type) << "u, " << Quote(type->full_name()) << ", &DefaultOf<"
                << CppName(type->full_name()) << ">},\n";
        out << "};\n\n";
    }
    out << "}  // namespace\n\n";
    out << "const TypeCodec* GeneratedCodecs(size_t* count)\n{\n    *count = sizeof kCodecs / sizeof "
           "kCodecs[0];\n"
           "    return kCodecs;\n}\n\n";
    if (commands.empty())
        out << "const CommandRow* GeneratedCommandRows(size_t* count)\n{\n    *count = 0;\n    return "
               "nullptr;\n}\n\n";
    else
        out << "const CommandRow* GeneratedCommandRows(size_t* count)\n{\n    *count = sizeof kCommandRows / "
               "sizeof kCommandRows[0];\n    return kCommandRows;\n}\n\n";
    out << "}  // namespace Zel::Protocol::Detail\n";

    // Written only when changed, so that an unchanged .proto set compiles nothing again.
    const std::string text = out.str();
    // A missing output file leaves this stream in a failed state, and the text is then written
    // without regard to the comparison.
    std::ifstream old(argv[2], std::ios::binary);
    std::stringstream oldText;
    oldText << old.rdbuf();
    if (old && oldText.str() == text)
        return 0;
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << text;
    return file ? 0 : 1;
}
