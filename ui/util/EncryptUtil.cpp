/*
 * Turns a short text into one Base64 block of RSA output. Control runs straight down: decode and
 * parse the key, check its type, set up the padding, test the length, encrypt. Each refused step
 * logs its reason and returns the empty text. The padding is random, so the same text gives a
 * different result each time.
 */
#include "ui/util/EncryptUtil.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

#include "framework/crypto/Base64.h"
#include "framework/log/MDebug.h"

namespace Zel::UI {

using GameBase::MDebug;
using GameBase::Core::Base64;
using GameBase::Core::Bytes;

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

std::string Refuse(const char* why) {
    MDebug::LogError(std::string("EncryptUtil.Encrypt: ") + why);
    return {};
}

}  // namespace

std::string EncryptUtil::Encrypt(std::string_view text, std::string_view publicKey) {
    Bytes der;
    try {
        der = Base64::Decode(publicKey);
    } catch (const std::invalid_argument&) {
        return Refuse("the public key is not Base64");
    }
    const unsigned char* cursor = der.data();
    std::unique_ptr<EVP_PKEY, KeyFree> key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())));
    // d2i_PUBKEY moves the cursor past what it parsed, so a cursor short of the end means extra
    // bytes after the key, which are refused too.
    if (!key || cursor != der.data() + der.size())
        return Refuse("the public key is no X.509 key");
    if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return Refuse("the public key is no RSA key");

    std::unique_ptr<EVP_PKEY_CTX, ContextFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return Refuse("the key cannot encrypt");
    // PKCS#1 v1.5 takes at most the key size less 11 bytes in one block.
    const int keyBytes = EVP_PKEY_get_size(key.get());
    // Testing for 11 first keeps a negative difference from becoming a huge size_t. A 2048-bit key
    // has 256 bytes and takes 245.
    if (keyBytes < 11 || text.size() > static_cast<size_t>(keyBytes - 11))
        return Refuse("the text is too long for one block of the key");

    const auto* plain = reinterpret_cast<const unsigned char*>(text.data());
    size_t outLength = 0;
    // Without an output buffer this call only reports the largest size; the second call writes the
    // block and sets the true length.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLength, plain, text.size()) <= 0)
        return Refuse("the encryption failed");
    Bytes out(outLength);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &outLength, plain, text.size()) <= 0)
        return Refuse("the encryption failed");
    out.resize(outLength);
    return Base64::Encode(out);
}

}  // namespace Zel::UI
