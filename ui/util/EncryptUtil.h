#pragma once

#include <string>
#include <string_view>

namespace Zel::UI {

// Encrypts short texts for web addresses under a public key that the edition's settings carry (no key is
// built in).
class EncryptUtil {
public:
    // RSA with PKCS#1 v1.5 padding over the UTF-8 bytes of `text`, under `publicKey` (Base64 text of an X.509
    // SubjectPublicKeyInfo), written as Base64. A key that cannot be read, or a text too long for one block
    // of the key, is logged and gives the empty text.
    static std::string Encrypt(std::string_view text, std::string_view publicKey);
};

}  // namespace Zel::UI
