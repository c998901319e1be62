#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <string>

namespace Zel::Protocol::Testing {

// Fills every field of a message through reflection with a value that differs from its default (two elements
// per list, records to a bounded depth). Returns false when some field could only be given its default (an
// enumeration whose one member is the default), so that byte comparisons with libprotobuf can be skipped
// there.
inline bool FillMessage(google::protobuf::Message* msg, int depth = 0) {
    using google::protobuf::FieldDescriptor;
    const google::protobuf::Reflection* refl = msg->GetReflection();
    const google::protobuf::Descriptor* type = msg->GetDescriptor();
    bool allDiffer = true;
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        const int n = f->number();
        const int elements = f->is_repeated() ? 2 : 1;
        for (int e = 0; e < elements; ++e) {
            const uint32_t u32 =
                e == 0 ? 0xFFFFFFFFu - static_cast<uint32_t>(n) : static_cast<uint32_t>(n * 131 + e);
            const uint64_t u64 =
                e == 0 ? 0x8000000000000000ull + static_cast<uint64_t>(n) : static_cast<uint64_t>(n) << 33;
            const int32_t i32 = e == 0 ? -n : n * 1000;
            const std::string text =
                std::string(f->type() == FieldDescriptor::TYPE_BYTES ? "bytes " : "text ") + f->name() +
                std::string(static_cast<size_t>(e + 1), '!');
            switch (f->cpp_type()) {
                case FieldDescriptor::CPPTYPE_UINT32:
                    f->is_repeated() ? refl->AddUInt32(msg, f, u32) : refl->SetUInt32(msg, f, u32);
                    break;
                case FieldDescriptor::CPPTYPE_UINT64:
                    f->is_repeated() ? refl->AddUInt64(msg, f, u64) : refl->SetUInt64(msg, f, u64);
                    break;
                case FieldDescriptor::CPPTYPE_INT32:
                    f->is_repeated() ? refl->AddInt32(msg, f, i32) : refl->SetInt32(msg, f, i32);
                    break;
                case FieldDescriptor::CPPTYPE_INT64:
                    f->is_repeated() ? refl->AddInt64(msg, f, i32) : refl->SetInt64(msg, f, i32);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    f->is_repeated() ? refl->AddBool(msg, f, e == 0) : refl->SetBool(msg, f, true);
                    break;
                case FieldDescriptor::CPPTYPE_FLOAT:
                    f->is_repeated() ? refl->AddFloat(msg, f, 0.25f * (n + e))
                                     : refl->SetFloat(msg, f, -1.5f * n);
                    break;
                case FieldDescriptor::CPPTYPE_DOUBLE:
                    f->is_repeated() ? refl->AddDouble(msg, f, 0.5 * (n + e))
                                     : refl->SetDouble(msg, f, -2.5 * n);
                    break;
                case FieldDescriptor::CPPTYPE_STRING:
                    f->is_repeated() ? refl->AddString(msg, f, text) : refl->SetString(msg, f, text);
                    break;
                case FieldDescriptor::CPPTYPE_ENUM: {
                    // The last member that is not the default (for cmdId another command, so it is written).
                    const google::protobuf::EnumDescriptor* en = f->enum_type();
                    const google::protobuf::EnumValueDescriptor* pick =
                        en->value(en->value_count() - 1 - e % en->value_count());
                    if (pick == f->default_value_enum() && en->value_count() > 1)
                        pick = en->value(en->value_count() - 2);
                    if (pick == f->default_value_enum() && !f->is_required())
                        allDiffer = false;
                    f->is_repeated() ? refl->AddEnum(msg, f, pick) : refl->SetEnum(msg, f, pick);
                    break;
                }
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    if (depth < 3) {
                        google::protobuf::Message* sub =
                            f->is_repeated() ? refl->AddMessage(msg, f) : refl->MutableMessage(msg, f);
                        allDiffer = FillMessage(sub, depth + 1) && allDiffer;
                    }
                    break;
            }
        }
    }
    return allDiffer;
}

}  // namespace Zel::Protocol::Testing
