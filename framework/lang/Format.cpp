/*
 * Expands composite format strings such as "{0,5:F2}" into text. Format scans the string and picks
 * the argument for each item, FormatArg::Write turns that argument into text, and Format pads the
 * result to the item's width. Write sends numeric patterns made of 0, #, comma and point to
 * CustomDouble and reads other number formats as a letter with an optional precision.
 * Floating-point output with a requested digit count is rounded on the exact decimal expansion,
 * held as digit strings, while the shortest forms come from std::to_chars. Malformed input ends in
 * a FormatError.
 */
#include "framework/lang/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Zel {

namespace {

constexpr int MaxPrecision = 99;

// Being noreturn, it can end the default branches of the switches below without a return value.
[[noreturn]] void BadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

struct ItemFormat {
    char letter = 0;     // 0 when the format is empty
    int precision = -1;  // -1 when none is given
};

// Accepts one ASCII letter and at most two digits: "F2" gives letter F with precision 2, "D"
// leaves the precision at -1, and "F123" throws. Whether the letter suits the argument is decided
// later, by the switch that uses it.
ItemFormat ParseStandard(std::string_view format) {
    ItemFormat item;
    if (format.empty())
        return item;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        BadFormat();
    item.letter = c;
    if (format.size() > 1) {
        std::string_view digits = format.substr(1);
        if (digits.size() > 2)
            BadFormat();
        int value = 0;
        for (char d : digits) {
            if (d < '0' || d > '9')
                BadFormat();
            value = value * 10 + (d - '0');
        }
        item.precision = value;
    }
    return item;
}

bool IsCustomNumeric(std::string_view format) {
    if (format.empty())
        return false;
    for (char c : format)
        if (c != '0' && c != '#' && c != '.' && c != ',')
            return false;
    // At least one digit placeholder is required. A lone "," or "." is therefore no pattern and is
    // rejected by ParseStandard, which wants a letter first.
    return format.find_first_of("0#") != std::string_view::npos;
}

// Expects bare digits, because a sign would be counted as one. A comma goes in wherever the count
// of digits left is a multiple of three: "1234567" gets one before indexes 1 and 4 and becomes
// "1,234,567".
std::string GroupThousands(std::string_view digits) {
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// The exact decimal expansion of a finite double: integer digits and fraction digits.
void ExactDecimal(double value, std::string& intPart, std::string& fracPart) {
    // The largest double has 309 integer digits, so with the point and 1100 fraction digits the
    // text takes at most 1410 characters and fits. No double needs more than 1074 fraction digits,
    // so nothing is cut off. The sign is dropped by fabs and put back by the callers.
    static thread_local std::string buffer(1500, '\0');
    auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                             std::chars_format::fixed, 1100);
    std::string_view text(buffer.data(), static_cast<size_t>(res.ptr - buffer.data()));
    size_t dot = text.find('.');
    intPart = std::string(text.substr(0, dot));
    fracPart = dot == std::string_view::npos ? std::string() : std::string(text.substr(dot + 1));
}

// Rounds a decimal at `decimals` fraction digits, halves away from zero (how the number formatter of the
// original runtime rounds).
void RoundDecimal(std::string& intPart, std::string& fracPart, size_t decimals) {
    // The first dropped digit decides alone, which is enough for halves away from zero: 0.125 at
    // two decimals sees the 5 and becomes 0.13. It has to be read before the resize below removes
    // it; that resize also pads a short fraction with zeros.
    bool up = fracPart.size() > decimals && fracPart[decimals] >= '5';
    fracPart.resize(decimals, '0');
    if (!up)
        return;
    // The carry runs left through the nines. For 9.96 at one decimal the fraction "9" turns to
    // "0", the integer "9" turns to "0" as well, and the final insert gives "10" and "0".
    for (size_t i = fracPart.size(); i-- > 0;) {
        if (fracPart[i] != '9') {
            ++fracPart[i];
            return;
        }
        fracPart[i] = '0';
    }
    for (size_t i = intPart.size(); i-- > 0;) {
        if (intPart[i] != '9') {
            ++intPart[i];
            return;
        }
        intPart[i] = '0';
    }
    intPart.insert(intPart.begin(), '1');
}

bool AllZero(std::string_view a, std::string_view b) {
    return a.find_first_not_of('0') == std::string_view::npos &&
           b.find_first_not_of('0') == std::string_view::npos;
}

std::string FixedDouble(double value, int decimals, bool grouped) {
    std::string intPart, fracPart;
    ExactDecimal(value, intPart, fracPart);
    RoundDecimal(intPart, fracPart, static_cast<size_t>(decimals));
    // The sign is judged after rounding, so -0.001 with two decimals gives "0.00" without a minus.
    std::string out = (value < 0 && !AllZero(intPart, fracPart)) ? "-" : "";
    out += grouped ? GroupThousands(intPart) : intPart;
    if (decimals > 0)
        out += "." + fracPart;
    return out;
}

std::string CustomDouble(double value, std::string_view format) {
    size_t dot = format.find('.');
    std::string_view intFmt = format.substr(0, dot);
    std::string_view fracFmt = dot == std::string_view::npos ? std::string_view() : format.substr(dot + 1);
    // A comma anywhere before the point switches on grouping by thousands, wherever it stands.
    // Commas after the point have no effect.
    bool grouped = intFmt.find(',') != std::string_view::npos;
    size_t minInt = 0, minFrac = 0, maxFrac = 0;
    for (char c : intFmt)
        if (c == '0')
            ++minInt;
    // Zeros count from the first '0' on, so "#0" needs one integer digit and "0#" two.
    size_t firstZero = intFmt.find('0');
    if (firstZero != std::string_view::npos) {
        minInt = 0;
        for (size_t i = firstZero; i < intFmt.size(); ++i)
            if (intFmt[i] == '0' || intFmt[i] == '#')
                ++minInt;
    }
    // The last '0' sets the minimum and the last placeholder of either kind the maximum. "0.0#"
    // shows one or two fraction digits, while "0.#0" shows two, because its '0' stands in second
    // place.
    for (size_t i = 0; i < fracFmt.size(); ++i) {
        if (fracFmt[i] == '0' || fracFmt[i] == '#') {
            ++maxFrac;
            if (fracFmt[i] == '0')
                minFrac = maxFrac;
        }
    }
    std::string intPart, fracPart;
    ExactDecimal(value, intPart, fracPart);
    RoundDecimal(intPart, fracPart, maxFrac);
    while (fracPart.size() > minFrac && fracPart.back() == '0') fracPart.pop_back();
    // Leading zeros are stripped and then restored up to minInt, so 5 with "000" gives "005", and
    // 0.5 with "#.0" gives ".5" with no integer digit.
    size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    if (intPart.size() < minInt)
        intPart.insert(0, minInt - intPart.size(), '0');
    std::string out = (value < 0 && !AllZero(intPart, fracPart)) ? "-" : "";
    // Grouping follows the padding, so filled-in zeros are grouped too: 5 with "0,000" gives
    // "0,005".
    out += grouped ? GroupThousands(intPart) : intPart;
    if (!fracPart.empty())
        out += "." + fracPart;
    return out;
}

// The minimum pads but does not cut: with two digits, 5 gives "E+05" and -120 gives "E-120".
std::string ExponentText(int exponent, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return std::string("E") + (exponent < 0 ? "-" : "+") + digits;
}

// Lays out significant digits d1 d2 ... with the value d1.d2... * 10^exponent, in fixed form or, when the
// exponent is at least `scientificFrom` or below -5, in scientific form with a two-digit exponent.
std::string LayOut(bool negative, std::string digits, int exponent, int scientificFrom) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent >= scientificFrom || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        return out + ExponentText(exponent, 2);
    }
    // Digits "12" with exponent -3 get two zeros after the point and become "0.0012".
    if (exponent < 0)
        return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    // Exponent 3 means four integer digits, so "12" is filled up to "1200" and "123456" is split
    // into "1234.56".
    size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits)
        return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

std::string NonFiniteText(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-\u221E" : "\u221E";
}

// Shortest text that reads back as the same value.
std::string ShortestText(double value, bool single) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    // Zero is handled apart because signbit is needed to tell -0 from 0. The fixed forms, and G
    // with a positive precision, print it without the sign.
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    // A single is narrowed back to float so that the search for the shortest digits uses float
    // spacing: 0.1f gives "0.1", where the same value taken as a double would need
    // "0.10000000149011612".
    std::to_chars_result res =
        single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                               std::chars_format::scientific)
               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(res.ptr - buffer));
    bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // For 1250 the text is "1.25e+03", which splits into digits "125" and exponent 3, and LayOut
    // joins them to "1250".
    size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // A double stays in fixed form up to exponent 14, so 1e14 is written out in full and 1e15
    // becomes "1E+15". For a float the last fixed exponent is 6.
    return LayOut(negative, digits, exponent, single ? 7 : 15);
}

// "G" with a precision: that many significant digits, halves away from zero.
std::string GeneralText(double value, int precision, bool single) {
    if (precision <= 0)
        return ShortestText(value, single);
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";
    std::string intPart, fracPart;
    ExactDecimal(value, intPart, fracPart);
    // Joining both parts makes the first nonzero digit easy to find. For 0.03125 the joined digits
    // start "003125", so first is 2 and the exponent is 1 - 1 - 2 = -2.
    std::string all = intPart + fracPart;
    size_t first = all.find_first_not_of('0');
    int exponent = static_cast<int>(intPart.size()) - 1 - static_cast<int>(first);
    std::string sig = all.substr(first);
    // The significant digits are rounded as if they were a fraction behind the integer "0", which
    // turns into "1" just when every kept digit was 9. With precision 3, "3125" becomes "313" and
    // the result is "0.0313".
    std::string carry = "0";
    RoundDecimal(carry, sig, static_cast<size_t>(precision));
    if (carry == "1") {  // 9.99 -> 10.0
        sig = "1" + std::string(static_cast<size_t>(precision) - 1, '0');
        ++exponent;
    }
    std::string& head = sig;
    // The precision is also the limit for fixed form: 1234 with "G2" has exponent 3, which is not
    // below 2, and gives "1.2E+03".
    return LayOut(value < 0, head, exponent, precision);
}

std::string IntegerText(bool negative, uint64_t magnitude, const ItemFormat& item, int bits,
                        int64_t signedValue, bool isSigned) {
    switch (item.letter) {
        case 0:
        case 'G':
        case 'g':
            return (negative ? "-" : "") + std::to_string(magnitude);
        case 'D':
        case 'd': {
            std::string digits = std::to_string(magnitude);
            // The precision counts digits without the sign, so -5 with "D3" gives "-005".
            if (item.precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<size_t>(item.precision) - digits.size(), '0');
            return (negative ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            // Hexadecimal shows the two's-complement bits, not sign and magnitude. The mask
            // removes the sign extension above the argument's own width, so -1 in 32 bits gives
            // eight f digits. At 64 bits there is nothing to remove, and shifting by 64 would be
            // undefined.
            uint64_t raw = isSigned ? static_cast<uint64_t>(signedValue) : magnitude;
            if (bits < 64)
                raw &= (uint64_t{1} << bits) - 1;
            char buffer[32];
            auto res = std::to_chars(buffer, buffer + sizeof buffer, raw, 16);
            std::string digits(buffer, res.ptr);
            if (item.letter == 'X')
                for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (item.precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<size_t>(item.precision) - digits.size(), '0');
            return digits;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            // An integer has nothing to round, so the fraction is just appended zeros: 1234 with
            // "N" gives "1,234.00".
            int decimals = item.precision < 0 ? 2 : item.precision;
            bool grouped = item.letter == 'N' || item.letter == 'n';
            std::string digits = std::to_string(magnitude);
            std::string out = (negative ? "-" : "") + (grouped ? GroupThousands(digits) : digits);
            if (decimals > 0)
                out += "." + std::string(static_cast<size_t>(decimals), '0');
            return out;
        }
        default:
            BadFormat();
    }
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter
// counts once. A combining mark counts as a character of its own.
size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace

std::string FormatArg::Write(std::string_view format) const {
    switch (m_kind) {
        // Text and bool arguments ignore the item format, so a format that would throw for a
        // number passes here.
        case Kind::Text:
            return m_text;
        case Kind::Bool:
            return m_unsigned ? "True" : "False";
        case Kind::Signed:
        case Kind::Unsigned: {
            bool negative = m_kind == Kind::Signed && m_signed < 0;
            // The magnitude is formed in unsigned arithmetic because the smallest int64_t has no
            // positive counterpart in that type; its magnitude 9223372036854775808 does fit in
            // uint64_t.
            uint64_t magnitude = m_kind == Kind::Unsigned ? m_unsigned
                                 : negative               ? uint64_t{0} - static_cast<uint64_t>(m_signed)
                                                          : static_cast<uint64_t>(m_signed);
            if (IsCustomNumeric(format)) {
                double v = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
                return CustomDouble(v, format);
            }
            return IntegerText(negative, magnitude, ParseStandard(format), m_bits, m_signed,
                               m_kind == Kind::Signed);
        }
        case Kind::Single:
        case Kind::Double: {
            bool single = m_kind == Kind::Single;
            if (IsCustomNumeric(format)) {
                // Infinities and NaN have no decimal expansion, so they must be turned into text
                // before CustomDouble reaches ExactDecimal.
                if (!std::isfinite(m_double))
                    return NonFiniteText(m_double);
                return CustomDouble(m_double, format);
            }
            ItemFormat item = ParseStandard(format);
            switch (item.letter) {
                case 0:
                    return ShortestText(m_double, single);
                case 'G':
                case 'g':
                    return GeneralText(m_double, item.precision, single);
                case 'F':
                case 'f':
                case 'N':
                case 'n':
                    if (!std::isfinite(m_double))
                        return NonFiniteText(m_double);
                    return FixedDouble(m_double, item.precision < 0 ? 2 : item.precision,
                                       item.letter == 'N' || item.letter == 'n');
                default:
                    BadFormat();
            }
        }
    }
    return {};
}

// Each pass consumes a doubled brace, a literal character or a whole item. Arguments may be used
// repeatedly, in any order or not at all.
std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0, n = format.size();
    while (i < n) {
        char c = format[i];
        // Outside an item a closing brace must be doubled; a single one is an error.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // "{" index [ws] ["," [ws] ["-"] width [ws]] [":" format] "}"
        size_t index = 0;
        size_t digits = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // The seventh digit throws, leading zeros included, which keeps the index far from
            // overflow. The width below has the same limit.
            if (++digits > 6)
                BadFormat();
            ++i;
        }
        if (digits == 0)
            BadFormat();
        while (i < n && format[i] == ' ') ++i;
        long width = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            size_t widthDigits = 0;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (++widthDigits > 6)
                    BadFormat();
                ++i;
            }
            if (widthDigits == 0)
                BadFormat();
            if (left)
                width = -width;
            while (i < n && format[i] == ' ') ++i;
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            // Steps over the colon first. The format runs to the next closing brace, so it can
            // contain no brace itself: an opening one throws and a closing one ends the item.
            size_t start = ++i;
            while (i < n && format[i] != '}') {
                if (format[i] == '{')
                    BadFormat();
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        // Catches both an item cut off by the end of the string and stray characters, as in "{0
        // x}".
        if (i >= n || format[i] != '}')
            BadFormat();
        ++i;
        if (index >= args.size())
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        std::string text = args[index].Write(itemFormat);
        // Padding is measured in code points, not bytes, so that non-ASCII text is not padded too
        // little.
        size_t length = CodePoints(text);
        size_t pad = static_cast<size_t>(std::labs(width));
        if (length < pad) {
            // A positive width puts the spaces in front and a negative one behind: 42 gets three
            // leading spaces from "{0,5}" and three trailing ones from "{0,-5}". Text longer than
            // the width is kept whole.
            if (width > 0)
                out.append(pad - length, ' ');
            out += text;
            if (width < 0)
                out.append(pad - length, ' ');
        } else {
            out += text;
        }
    }
    return out;
}

}  // namespace Zel
