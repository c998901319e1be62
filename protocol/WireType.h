#pragma once

#include <google/protobuf/descriptor.h>

namespace Zel::Protocol {

// The wire type a field of this type is written with (0 varint, 1 fixed 64, 2 length-delimited, 3 group,
// 5 fixed 32); shared by the codec and the tool that generates its per-type code.
inline int WireTypeOf(google::protobuf::FieldDescriptor::Type type) {
    using google::protobuf::FieldDescriptor;
    switch (type) {
        case FieldDescriptor::TYPE_DOUBLE:
        case FieldDescriptor::TYPE_FIXED64:
        case FieldDescriptor::TYPE_SFIXED64:
            return 1;
        case FieldDescriptor::TYPE_FLOAT:
        case FieldDescriptor::TYPE_FIXED32:
        case FieldDescriptor::TYPE_SFIXED32:
            return 5;
        case FieldDescriptor::TYPE_STRING:
        case FieldDescriptor::TYPE_BYTES:
        case FieldDescriptor::TYPE_MESSAGE:
            return 2;
        case FieldDescriptor::TYPE_GROUP:
            return 3;
        default:
            return 0;
    }
}

}  // namespace Zel::Protocol
