/*
 * Turns hex dumps into byte strings and back, so that tests can compare wire bytes as text; what
 * ToHex writes, FromHex reads back to the same bytes.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace Zel::Protocol::Testing {

// "10 00 A0 06" <-> bytes, so that expected wire forms read like a dump.
inline std::string FromHex(std::string_view hex) {
    std::string out;
    int high = -1;
    for (char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        // Every other character is skipped, even between the two digits of a byte, and a last
        // digit without a partner adds nothing: "1 0 A" gives the single byte 10.
        if (v < 0)
            continue;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high << 4 | v));
            high = -1;
        }
    }
    return out;
}

inline std::string ToHex(std::string_view bytes) {
    std::string out;
    char buf[4];
    for (char c : bytes) {
        // Without the cast a negative char would be widened with its sign and print as FFFFFFA0
        // instead of A0.
        std::snprintf(buf, sizeof buf, "%02X", static_cast<uint8_t>(c));
        if (!out.empty())
            out.push_back(' ');
        out.append(buf);
    }
    return out;
}

}  // namespace Zel::Protocol::Testing
