#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/crypto/Base64.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace GameBase::Core {

// The numbers of an RSA key, each an unsigned big-endian byte string (empty when the form has none).
struct RSAParameters {
    Bytes Modulus, Exponent, D, P, Q, DP, DQ, InverseQ;
};

using RSAKey = std::shared_ptr<EVP_PKEY>;

// RSA on keys given as Base64 text: PKCS#1 v1.5 signatures with SHA-1, their check, and PKCS#1 v1.5
// decryption. Private keys are PKCS#8 PrivateKeyInfo DER in Base64 (no header lines); public keys a 1024-bit
// X.509 SubjectPublicKeyInfo DER in Base64.
class RSAUtil {
public:
    // Base64 of the signature of the UTF-8 bytes of `content`. Throws std::runtime_error when the key cannot
    // be read, std::invalid_argument when it is not Base64.
    static std::string sign(std::string_view content, std::string_view privateKey);
    static bool verify(std::string_view content, std::string_view signedString, std::string_view publicKey);
    // One block; the plain bytes are returned as UTF-8 text. Throws std::runtime_error when it does not
    // decrypt.
    static std::string decrypt(const Bytes& data, std::string_view privateKey);
    // Base64 text of 128-byte blocks, each decrypted; a shorter rest is ignored.
    static std::string decryptData(std::string_view resData, std::string_view privateKey);

    static RSAKey DecodePemPrivateKey(std::string_view pemstr);
    // Null for anything but a PKCS#8 RSA key of version 0.
    static RSAKey DecodePrivateKeyInfo(const Bytes& pkcs8);
    static RSAKey DecodeRSAPrivateKey(const Bytes& privkey);
    static bool CompareBytearrays(const Bytes& a, const Bytes& b) { return a == b; }

    // Fixed-position readers of a 1024-bit key's encodings; std::runtime_error "pem file content is
    // incorrect." when the text is too short.
    static RSAParameters ConvertFromPublicKey(std::string_view pemFileConent);
    static RSAParameters ConvertFromPrivateKey(std::string_view pemFileConent);

    // A key made from its numbers (a public key when D is empty); null when OpenSSL refuses them.
    static RSAKey ImportParameters(const RSAParameters& parameters);
};

}  // namespace GameBase::Core
