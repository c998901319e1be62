/*
 * Tests RSA signing, verifying, decrypting and key reading with freshly generated keys, and Base64
 * in both directions. Key() and OtherKey() each build a TestKey on first use and share it between
 * tests, since generating one is slow. TestKey encrypts and verifies through OpenSSL directly, so
 * RSAUtil is measured against a second implementation and not only against itself.
 */
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "framework/crypto/RSAUtil.h"

namespace {

using GameBase::Core::Base64;
using GameBase::Core::Bytes;
using GameBase::Core::RSAUtil;

// A 1024-bit key made for the test, in the text forms the utility takes.
struct TestKey {
    std::shared_ptr<EVP_PKEY> pkey;
    Bytes pkcs8;
    std::string privateText;  // Base64 of PKCS#8 PrivateKeyInfo
    std::string publicText;   // Base64 of SubjectPublicKeyInfo

    TestKey() {
        // The shared_ptr takes EVP_PKEY_free as its deleter; a plain delete would be wrong for an
        // OpenSSL object.
        pkey.reset(EVP_RSA_gen(1024), EVP_PKEY_free);
        PKCS8_PRIV_KEY_INFO* p8 = EVP_PKEY2PKCS8(pkey.get());
        // With a null pointer the i2d function allocates the buffer itself, and the caller must
        // release it with OPENSSL_free.
        unsigned char* der = nullptr;
        int n = i2d_PKCS8_PRIV_KEY_INFO(p8, &der);
        pkcs8.assign(der, der + n);
        OPENSSL_free(der);
        PKCS8_PRIV_KEY_INFO_free(p8);
        privateText = Base64::Encode(pkcs8);
        // Must be null again: otherwise i2d_PUBKEY would write into the buffer that was just
        // freed.
        der = nullptr;
        n = i2d_PUBKEY(pkey.get(), &der);
        publicText = Base64::Encode(Bytes(der, der + n));
        OPENSSL_free(der);
    }

    // Makes one block of 128 bytes. PKCS#1 v1.5 padding takes at least 11 of them, so `plain` may
    // have at most 117 bytes.
    Bytes Encrypt(std::string_view plain) const {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(pkey.get(), nullptr);
        EVP_PKEY_encrypt_init(ctx);
        EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
        size_t len = 0;
        auto in = reinterpret_cast<const unsigned char*>(plain.data());
        // The call without an output buffer only asks for the size. The second call encrypts and
        // sets len to the bytes written.
        EVP_PKEY_encrypt(ctx, nullptr, &len, in, plain.size());
        Bytes out(len);
        EVP_PKEY_encrypt(ctx, out.data(), &len, in, plain.size());
        EVP_PKEY_CTX_free(ctx);
        out.resize(len);
        return out;
    }

    // The signature checked by OpenSSL directly against the generated key.
    bool OpenSslVerifies(std::string_view content, const Bytes& signature) const {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_PKEY_CTX* pctx = nullptr;
        EVP_DigestVerifyInit(ctx, &pctx, EVP_sha1(), nullptr, pkey.get());
        // pctx belongs to ctx and is released with it, so it must not be freed separately.
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING);
        int ok = EVP_DigestVerify(ctx, signature.data(), signature.size(),
                                  reinterpret_cast<const unsigned char*>(content.data()), content.size());
        EVP_MD_CTX_free(ctx);
        // OpenSSL returns 1 for a match and 0 or a negative number otherwise, so testing for
        // non-zero would accept errors.
        return ok == 1;
    }
};

const TestKey& Key() {
    static const TestKey key;
    return key;
}
const TestKey& OtherKey() {
    static const TestKey key;
    return key;
}

TEST(RSAUtil, SignIsDeterministicAndVerifies) {
    const std::string content = "orderId=20261231&amount=6&goods=钻石";
    std::string a = RSAUtil::sign(content, Key().privateText);
    std::string b = RSAUtil::sign(content, Key().privateText);
    // PKCS#1 v1.5 signatures contain no random part, so the same text and key give the same bytes.
    EXPECT_EQ(a, b);
    EXPECT_EQ(Base64::Decode(a).size(), 128u);
    EXPECT_TRUE(Key().OpenSslVerifies(content, Base64::Decode(a)));
    EXPECT_TRUE(RSAUtil::verify(content, a, Key().publicText));
    EXPECT_FALSE(RSAUtil::verify(content + "x", a, Key().publicText));
    EXPECT_FALSE(RSAUtil::verify(content, a, OtherKey().publicText));
}

TEST(RSAUtil, DecryptDataTakesWholeBlocksOnly) {
    Bytes data = Key().Encrypt("first block ");
    Bytes second = Key().Encrypt("second block");
    data.insert(data.end(), second.begin(), second.end());
    // Two blocks of 128 bytes and a tail of 44 make 300. The tail is less than a block and must be
    // ignored, just like the 100 bytes tried alone below.
    data.insert(data.end(), 44, 0x5A);
    ASSERT_EQ(data.size(), 300u);
    EXPECT_EQ(RSAUtil::decryptData(Base64::Encode(data), Key().privateText), "first block second block");
    EXPECT_EQ(RSAUtil::decryptData(Base64::Encode(Bytes(100, 1)), Key().privateText), "");
}

TEST(RSAUtil, BlockThatDoesNotDecryptIsAnError) {
    Bytes block = Key().Encrypt("text");
    EXPECT_EQ(RSAUtil::decrypt(block, Key().privateText), "text");
    EXPECT_THROW(RSAUtil::decrypt(block, OtherKey().privateText), std::runtime_error);
}

TEST(RSAUtil, PrivateKeyReaderRejectsOtherForms) {
    ASSERT_NE(RSAUtil::DecodePrivateKeyInfo(Key().pkcs8), nullptr);
    struct Damage {
        const char* name;
        size_t offset;  // from the start of the PKCS#8 bytes (30 81 xx or 30 82 xx xx header)
    };
    // The outer DER length takes two bytes after 0x82 and one after 0x81, which puts the contents
    // at offset 4 or 3.
    const size_t header = Key().pkcs8[1] == 0x82 ? 4 : 3;
    // The version fills the first three bytes of the contents and the algorithm identifier the
    // next 15, followed by the octet string. With a header of 4, the damaged offsets are 6, 12, 21
    // and 22.
    const Damage damages[] = {
        {"version", header + 2},  // 02 01 [00]
        {"algorithm identifier", header + 3 + 5},
        {"algorithm identifier last byte", header + 3 + 14},
        {"octet string tag", header + 3 + 15},
    };
    for (const Damage& d : damages) {
        // A new copy for each case, so only one bit is wrong at a time.
        Bytes bad = Key().pkcs8;
        bad[d.offset] ^= 0x01;
        EXPECT_EQ(RSAUtil::DecodePrivateKeyInfo(bad), nullptr) << d.name;
    }
    Bytes truncated(Key().pkcs8.begin(), Key().pkcs8.begin() + 200);
    EXPECT_EQ(RSAUtil::DecodePrivateKeyInfo(truncated), nullptr);
    EXPECT_EQ(RSAUtil::DecodePrivateKeyInfo(Bytes{}), nullptr);

    // Sound Base64 around a broken key gives a runtime_error, while text that is not Base64 fails
    // earlier with invalid_argument.
    EXPECT_THROW(RSAUtil::sign("x", Base64::Encode(truncated)), std::runtime_error);
    EXPECT_THROW(RSAUtil::sign("x", "not base64!"), std::invalid_argument);
}

TEST(RSAUtil, FixedLayoutReaders) {
    auto pub = RSAUtil::ConvertFromPublicKey(Key().publicText);
    BIGNUM* n = nullptr;
    // OpenSSL allocates the number because n is null, and the test has to free it.
    EVP_PKEY_get_bn_param(Key().pkey.get(), OSSL_PKEY_PARAM_RSA_N, &n);
    // BN_bn2bin writes no leading zero, so the reader must leave out the sign byte that DER puts
    // before the modulus.
    Bytes modulus(static_cast<size_t>(BN_num_bytes(n)));
    BN_bn2bin(n, modulus.data());
    BN_free(n);
    EXPECT_EQ(pub.Modulus, modulus);
    // The exponent 65537, which EVP_RSA_gen uses, in big-endian bytes.
    EXPECT_EQ(pub.Exponent, (Bytes{0x01, 0x00, 0x01}));

    // One byte less than the 162 of a 1024-bit SubjectPublicKeyInfo with that exponent.
    const std::string shortText = Base64::Encode(Bytes(161, 0));
    for (auto reader : {&RSAUtil::ConvertFromPublicKey, &RSAUtil::ConvertFromPrivateKey}) {
        try {
            reader(shortText);
            ADD_FAILURE() << "a short key text was read";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "pem file content is incorrect.");
        }
    }
}

TEST(Base64, RoundTripAndRejects) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    // Lengths 1, 2 and 3 need two, one and no padding characters, and 256 brings in every byte
    // value.
    for (size_t len : {0u, 1u, 2u, 3u, 4u, 256u}) {
        Bytes part(all.begin(), all.begin() + static_cast<ptrdiff_t>(len));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << len;
    }
    EXPECT_EQ(Base64::Encode(std::string_view("Ma")), "TWE=");
    EXPECT_EQ(Base64::Decode("TW\r\nE="), (Bytes{'M', 'a'}));
    // In turn: padding missing, padding in the middle, a foreign character, padding alone, and too
    // much padding.
    for (const char* bad : {"TWE", "T=WE", "TW!=", "====", "TWE==="})
        EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
}

}  // namespace
