/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the size
 * arithmetic and the input checks around them.
 */
#include "framework/crypto/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace GameBase::Core {

std::string Base64::Encode(const Bytes& bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Base64::Encode(std::string_view bytes) {
    // Every started group of 3 bytes gives 4 characters, and EVP_EncodeBlock also writes a closing
    // NUL: 5 bytes need 8 + 1. The resize below drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            clean += c;
    if (clean.size() % 4 != 0)
        throw std::invalid_argument("Base64 text of a length that is not a multiple of 4");
    size_t padding = 0;
    while (padding < clean.size() && padding < 2 && clean[clean.size() - 1 - padding] == '=') ++padding;
    // Without any "=" find returns npos, which is never below the limit.
    if (clean.find('=') < clean.size() - padding)
        throw std::invalid_argument("Base64 text with misplaced padding");
    if (clean.empty())
        return {};
    Bytes out(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0)
        throw std::invalid_argument("not a Base64 text");
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives n = 3, and taking off 2 leaves
    // the one real byte.
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace GameBase::Core
