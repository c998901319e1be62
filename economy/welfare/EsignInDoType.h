#pragma once

#include <cstdint>

namespace Zel::Welfare::Model {

// The kind of a sign-in request.
enum class EsignInDoType : uint32_t {
    Null = 0,
    SignIn = 1,      // today's sign-in
    Supplement = 2,  // make-up of a missed day
};

}  // namespace Zel::Welfare::Model
