/*
 * Checks EncryptUtil::Encrypt against OpenSSL itself. Each test makes an RSA key pair and passes
 * the public half to Encrypt as Base64 text; the private half then opens the Base64 result. Input
 * that cannot be encrypted must give an empty string.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

#include "framework/crypto/Base64.h"
#include "ui/util/EncryptUtil.h"

namespace {

using GameBase::Core::Base64;
using GameBase::Core::Bytes;
using Zel::UI::EncryptUtil;

// Lets unique_ptr release keys through OpenSSL, since an EVP_PKEY must not be freed with delete.
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

Key NewKey(unsigned bits) {
    return Key(EVP_RSA_gen(bits));
}

// Base64 of the X.509 SubjectPublicKeyInfo, as the edition's settings carry it.
std::string PublicKeyText(EVP_PKEY* key) {
    // A null pointer makes i2d_PUBKEY allocate the buffer itself. The bytes are copied into Bytes
    // before OPENSSL_free, so the returned text does not depend on that buffer.
    unsigned char* der = nullptr;
    const int n = i2d_PUBKEY(key, &der);
    std::string text = Base64::Encode(Bytes(der, der + n));
    OPENSSL_free(der);
    return text;
}

std::string Decrypt(EVP_PKEY* key, const std::string& base64) {
    const Bytes data = Base64::Decode(base64);
    std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> ctx(EVP_PKEY_CTX_new(key, nullptr),
                                                               EVP_PKEY_CTX_free);
    EXPECT_GT(EVP_PKEY_decrypt_init(ctx.get()), 0);
    EXPECT_GT(EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING), 0);
    // Decryption takes two calls: with a null output the first reports an upper bound for the
    // buffer, and the second writes the text and sets length to its real size. Without the resize
    // the result would keep trailing zero bytes.
    size_t length = 0;
    EXPECT_GT(EVP_PKEY_decrypt(ctx.get(), nullptr, &length, data.data(), data.size()), 0);
    std::string plain(length, '\0');
    // A failed decrypt returns a marker that equals none of the test texts, so the comparison in
    // the caller fails.
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, data.data(),
                         data.size()) <= 0)
        return "<no decrypt>";
    plain.resize(length);
    return plain;
}

TEST(EncryptUtil, TheKeysOwnerReadsTheTextBack) {
    Key key = NewKey(1024);
    const std::string publicKey = PublicKeyText(key.get());
    // 162 DER bytes encode to 162 / 3 * 4 = 216 characters, with no padding.
    EXPECT_EQ(publicKey.size(), 216u);  // a 1024-bit key's SubjectPublicKeyInfo
    // 117 bytes is the longest text for this key: its block is 128 bytes and PKCS#1 v1.5 padding
    // takes at least 11. The second text checks that bytes outside ASCII survive.
    const std::string texts[] = {"18446744073709551615", "角色 42", std::string(117, 'x')};
    for (const std::string& text : texts) {
        const std::string sealed = EncryptUtil::Encrypt(text, publicKey);
        EXPECT_EQ(Base64::Decode(sealed).size(), 128u);
        EXPECT_EQ(Decrypt(key.get(), sealed), text);
        // PKCS#1 v1.5 pads with random bytes: the same text never seals the same way twice.
        EXPECT_NE(EncryptUtil::Encrypt(text, publicKey), sealed);
    }
}

TEST(EncryptUtil, RefusesWhatItCannotEncrypt) {
    Key key = NewKey(1024);
    const std::string publicKey = PublicKeyText(key.get());
    struct Case {
        const char* name;
        std::string text;
        std::string key;
    };
    // Gives a well-formed public key of the wrong type, so nothing but the type can be the reason
    // for refusal.
    Key ec(EVP_EC_gen("P-256"));
    const Case cases[] = {
        {"not an RSA key", "42", PublicKeyText(ec.get())},
        {"one byte too long for a block", std::string(118, 'x'), publicKey},
        {"not Base64", "42", "not a key!"},
        {"empty key", "42", ""},
        {"truncated key", "42", Base64::Encode(std::string_view("\x30\x81\x9f\x30\x0d", 5))},
        {"trailing bytes after the key", "42",
         [&] {
             // The key in front of the extra byte is intact. A DER parser stops at the end of the
             // structure, so this is refused only if the leftover length is checked.
             Bytes der = Base64::Decode(publicKey);
             der.push_back(0);
             return Base64::Encode(der);
         }()},
    };
    for (const Case& c : cases) EXPECT_EQ(EncryptUtil::Encrypt(c.text, c.key), "") << c.name;
}

}  // namespace
