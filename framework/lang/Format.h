#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zel {

// One argument of a composite format text, kept with the kind and width it had, because the text it gives
// depends on both ("X" of -1 as a 32-bit number is FFFFFFFF, a float prints fewer digits than a double).
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Single, Double, Bool, Text };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArg(T value)
        : m_bits(static_cast<uint8_t>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            m_kind = Kind::Signed;
            m_signed = value;
        } else {
            m_kind = Kind::Unsigned;
            m_unsigned = value;
        }
    }
    template <class E>
    requires std::is_enum_v<E> FormatArg(E value)
        : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}
    FormatArg(bool value) : m_kind(Kind::Bool), m_unsigned(value ? 1 : 0) {}
    FormatArg(float value) : m_kind(Kind::Single), m_double(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArg(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}
    FormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(const char* value) : m_kind(Kind::Text), m_text(value ? value : "") {}

    Kind kind() const { return m_kind; }
    // The argument written with a format ("" for none): D, X, F, N, G with an optional precision.
    std::string Write(std::string_view format) const;

private:
    Kind m_kind = Kind::Text;
    uint8_t m_bits = 64;
    int64_t m_signed = 0;
    uint64_t m_unsigned = 0;
    double m_double = 0;
    std::string m_text;
};

// A composite format text that cannot be applied: a lone brace, a bad placeholder, an index beyond the
// arguments or a format the argument's kind does not have.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Composite formatting: "{index[,alignment][:format]}" is replaced by the argument of that index,
// right-aligned in `alignment` characters (left-aligned when negative); "{{" and "}}" are literal braces.
// Numbers are written in the invariant culture; floating-point numbers without a format in their shortest
// round-trip form. Throws FormatError.
std::string Format(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, A&&... args) {
    const FormatArg list[] = {FormatArg(std::forward<A>(args))..., FormatArg("")};
    return Format(format, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace Zel
