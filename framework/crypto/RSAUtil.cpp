/*
 * Reads RSA keys from Base64 DER and signs, verifies and decrypts with them through OpenSSL's EVP
 * calls. A private key passes from DecodePemPrivateKey to DecodePrivateKeyInfo, which unwraps the
 * PKCS#8 shell, and on to DecodeRSAPrivateKey, which collects the eight numbers. A public key is
 * cut out at fixed offsets by ConvertFromPublicKey. Both routes end in ImportParameters, which
 * builds the OpenSSL key. A key that cannot be built comes back as null, which sign and decrypt
 * turn into an exception and verify into false.
 */
#include "framework/crypto/RSAUtil.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <stdexcept>

namespace GameBase::Core {

namespace {

// rsaEncryption (1.2.840.113549.1.1.1) with a NULL parameter, as a DER SEQUENCE.
const Bytes RsaAlgorithmId = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                              0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};

struct ReadPastEnd : std::exception {};

// Reads DER bytes; running past the end throws ReadPastEnd, which the decoders turn into "no key".
class ByteReader {
public:
    explicit ByteReader(const Bytes& data) : m_data(data) {}
    uint8_t ReadByte() {
        if (m_pos >= m_data.size())
            throw ReadPastEnd();
        return m_data[m_pos++];
    }
    // Two bytes as a little-endian number, so the DER header 30 81 reads 0x8130.
    uint16_t ReadUInt16() {
        uint8_t lo = ReadByte();
        uint8_t hi = ReadByte();
        return static_cast<uint16_t>(lo | (hi << 8));
    }
    Bytes ReadBytes(size_t n) {
        // Comparing with what is left, rather than adding n to m_pos, cannot overflow, as m_pos
        // never passes the size.
        if (n > m_data.size() - m_pos)
            throw ReadPastEnd();
        Bytes out(m_data.begin() + static_cast<ptrdiff_t>(m_pos),
                  m_data.begin() + static_cast<ptrdiff_t>(m_pos + n));
        m_pos += n;
        return out;
    }
    void Skip(size_t n) { ReadBytes(n); }
    // Only valid after a successful read, since it does not check for position 0.
    void Back() { --m_pos; }
    Bytes Rest() { return ReadBytes(m_data.size() - m_pos); }

private:
    // Held by reference, so the bytes must outlive the reader.
    const Bytes& m_data;
    size_t m_pos = 0;
};

// Accepts a SEQUENCE whose length takes one (30 81) or two (30 82) further bytes. The length
// itself is skipped without being compared with the data.
bool SkipSequenceHeader(ByteReader& r) {
    uint16_t head = r.ReadUInt16();
    if (head == 0x8130)
        r.Skip(1);
    else if (head == 0x8230)
        r.Skip(2);
    else
        return false;
    return true;
}

// The length of the INTEGER the reader stands on, with its leading zero bytes read off; 0 when it is no
// INTEGER.
size_t GetIntegerSize(ByteReader& r) {
    if (r.ReadByte() != 0x02)
        return 0;
    uint8_t b = r.ReadByte();
    size_t count;
    if (b == 0x81) {
        count = r.ReadByte();
    } else if (b == 0x82) {
        uint8_t high = r.ReadByte();
        uint8_t low = r.ReadByte();
        count = (static_cast<size_t>(high) << 8) | low;
    } else {
        count = b;
    }
    // DER puts a zero byte before a number whose top bit is set. A 1024-bit modulus stored as 02
    // 81 81 00 starts with count 129 and ends with 128.
    while (r.ReadByte() == 0x00) {
        if (count > 0)
            --count;
    }
    // The loop has also consumed the first non-zero byte; stepping back leaves the reader on it
    // for the ReadBytes that follows.
    r.Back();
    return count;
}

// Does no range check: callers must make sure that from + n stays within the data.
Bytes Slice(const Bytes& data, size_t from, size_t n) {
    return Bytes(data.begin() + static_cast<ptrdiff_t>(from),
                 data.begin() + static_cast<ptrdiff_t>(from + n));
}

struct BnDeleter {
    // Overwrites the number before freeing it, as private key parts pass through here.
    void operator()(BIGNUM* b) const { BN_clear_free(b); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnDeleter>;

// Turns the decoder's null into an exception for sign and decrypt. The std::invalid_argument for
// bad Base64 passes through unchanged.
RSAKey RequirePrivateKey(std::string_view privateKey) {
    RSAKey key = RSAUtil::DecodePemPrivateKey(privateKey);
    if (!key)
        throw std::runtime_error("the RSA private key could not be read");
    return key;
}

// Makes a deleter type out of a C free function, so that OpenSSL objects are released on every
// return and throw.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;

}  // namespace

RSAKey RSAUtil::ImportParameters(const RSAParameters& p) {
    struct Field {
        const char* name;
        const Bytes* bytes;
    };
    const bool isPrivate = !p.D.empty();
    std::vector<Field> fields = {{OSSL_PKEY_PARAM_RSA_N, &p.Modulus}, {OSSL_PKEY_PARAM_RSA_E, &p.Exponent}};
    if (isPrivate) {
        fields.insert(fields.end(), {{OSSL_PKEY_PARAM_RSA_D, &p.D},
                                     {OSSL_PKEY_PARAM_RSA_FACTOR1, &p.P},
                                     {OSSL_PKEY_PARAM_RSA_FACTOR2, &p.Q},
                                     {OSSL_PKEY_PARAM_RSA_EXPONENT1, &p.DP},
                                     {OSSL_PKEY_PARAM_RSA_EXPONENT2, &p.DQ},
                                     {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &p.InverseQ}});
    }
    // The builder keeps only pointers to these numbers until OSSL_PARAM_BLD_to_param copies them,
    // so they have to stay alive up to that call.
    std::vector<BnPtr> numbers;
    std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>> build(OSSL_PARAM_BLD_new());
    if (!build)
        return nullptr;
    for (const Field& f : fields) {
        numbers.emplace_back(BN_bin2bn(f.bytes->data(), static_cast<int>(f.bytes->size()), nullptr));
        if (!numbers.back() || !OSSL_PARAM_BLD_push_BN(build.get(), f.name, numbers.back().get()))
            return nullptr;
    }
    std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>> params(
        OSSL_PARAM_BLD_to_param(build.get()));
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0)
        return nullptr;
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata(ctx.get(), &key, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                          params.get()) <= 0)
        return nullptr;
    // The shared pointer takes over the key, and its last copy frees it.
    return RSAKey(key, EVP_PKEY_free);
}

RSAKey RSAUtil::DecodePemPrivateKey(std::string_view pemstr) {
    return DecodePrivateKeyInfo(Base64::Decode(pemstr));
}

RSAKey RSAUtil::DecodePrivateKeyInfo(const Bytes& pkcs8) {
    try {
        ByteReader r(pkcs8);
        if (!SkipSequenceHeader(r))
            return nullptr;
        if (r.ReadByte() != 0x02)
            return nullptr;
        if (r.ReadUInt16() != 0x0001)
            return nullptr;  // 01 00: length 1, version 0
        // The whole identifier is compared, NULL parameter included, so a key of another algorithm
        // ends here.
        if (r.ReadBytes(RsaAlgorithmId.size()) != RsaAlgorithmId)
            return nullptr;
        if (r.ReadByte() != 0x04)
            return nullptr;
        // The OCTET STRING's length is stepped over, not used: a short one is the byte just read,
        // 81 and 82 announce one or two more. Everything after it is taken as the inner key.
        uint8_t b = r.ReadByte();
        if (b == 0x81)
            r.Skip(1);
        else if (b == 0x82)
            r.Skip(2);
        return DecodeRSAPrivateKey(r.Rest());
    } catch (const ReadPastEnd&) {
        return nullptr;
    }
}

RSAKey RSAUtil::DecodeRSAPrivateKey(const Bytes& privkey) {
    try {
        ByteReader r(privkey);
        if (!SkipSequenceHeader(r))
            return nullptr;
        if (r.ReadUInt16() != 0x0102)
            return nullptr;  // 02 01
        if (r.ReadByte() != 0x00)
            return nullptr;
        RSAParameters p;
        // The list follows the order of the INTEGERs in a PKCS#1 key and must not be rearranged.
        // GetIntegerSize runs first and leaves the reader on the first significant byte.
        for (Bytes* field : {&p.Modulus, &p.Exponent, &p.D, &p.P, &p.Q, &p.DP, &p.DQ, &p.InverseQ})
            *field = r.ReadBytes(GetIntegerSize(r));
        return ImportParameters(p);
    } catch (const ReadPastEnd&) {
        return nullptr;
    }
}

RSAParameters RSAUtil::ConvertFromPublicKey(std::string_view pemFileConent) {
    Bytes der = Base64::Decode(pemFileConent);
    if (der.size() < 162)
        throw std::runtime_error("pem file content is incorrect.");
    RSAParameters p;
    // In a 1024-bit key with a 3-byte exponent, the headers and the modulus's zero byte fill 0 to
    // 28. The modulus ends at 157, two header bytes follow, and the exponent takes 159 to 161,
    // hence the minimum of 162.
    p.Modulus = Slice(der, 29, 128);
    p.Exponent = Slice(der, 159, 3);
    return p;
}

RSAParameters RSAUtil::ConvertFromPrivateKey(std::string_view pemFileConent) {
    Bytes der = Base64::Decode(pemFileConent);
    if (der.size() < 609)
        throw std::runtime_error("pem file content is incorrect.");
    RSAParameters p;
    // These offsets fit the bare PKCS#1 form, without the PKCS#8 shell that DecodePrivateKeyInfo
    // expects.
    p.Modulus = Slice(der, 11, 128);
    p.Exponent = Slice(der, 141, 3);
    p.D = Slice(der, 148, 128);
    size_t pos = 276;
    for (Bytes* field : {&p.P, &p.Q, &p.DP, &p.DQ, &p.InverseQ}) {
        // A length byte of 64 means a 2-byte header; otherwise a zero byte is assumed as well.
        // From 276, a length of 65 puts P at 279 and the next header at 343.
        pos += der[pos + 1] == 64 ? 2 : 3;
        // Five fields with zero bytes end at 276 + 5 * 67 = 611, beyond the 609 checked above.
        if (pos + 64 > der.size())
            throw std::runtime_error("pem file content is incorrect.");
        *field = Slice(der, pos, 64);
        pos += 64;
    }
    return p;
}

std::string RSAUtil::sign(std::string_view content, std::string_view privateKey) {
    RSAKey key = RequirePrivateKey(privateKey);
    MdCtx ctx(EVP_MD_CTX_new());
    // Set by the init call and owned by ctx, so it is not freed separately.
    EVP_PKEY_CTX* pctx = nullptr;
    size_t length = 0;
    if (!ctx || EVP_DigestSignInit(ctx.get(), &pctx, EVP_sha1(), nullptr, key.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) <= 0 ||
        EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(content.data()),
                       content.size()) <= 0)
        throw std::runtime_error("RSA signing failed");
    Bytes signature(length);
    if (EVP_DigestSign(ctx.get(), signature.data(), &length,
                       reinterpret_cast<const unsigned char*>(content.data()), content.size()) <= 0)
        throw std::runtime_error("RSA signing failed");
    signature.resize(length);
    return Base64::Encode(signature);
}

bool RSAUtil::verify(std::string_view content, std::string_view signedString, std::string_view publicKey) {
    // Bad Base64 in the signature or key, or a key text that is too short, throws here instead of
    // returning false.
    Bytes signature = Base64::Decode(signedString);
    RSAKey key = ImportParameters(ConvertFromPublicKey(publicKey));
    if (!key)
        return false;
    MdCtx ctx(EVP_MD_CTX_new());
    EVP_PKEY_CTX* pctx = nullptr;
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), &pctx, EVP_sha1(), nullptr, key.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) <= 0)
        return false;
    // Only 1 means a match; 0 and negative results both count as false.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(content.data()), content.size()) == 1;
}

std::string RSAUtil::decrypt(const Bytes& data, std::string_view privateKey) {
    RSAKey key = RequirePrivateKey(privateKey);
    PkeyCtx ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    size_t length = 0;
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &length, data.data(), data.size()) <= 0)
        throw std::runtime_error("RSA decryption failed");
    // The first call gives an upper bound for the buffer; the second sets length to the real size,
    // and the resize cuts the rest.
    std::string plain(length, '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, data.data(),
                         data.size()) <= 0)
        throw std::runtime_error("RSA decryption failed");
    plain.resize(length);
    return plain;
}

std::string RSAUtil::decryptData(std::string_view resData, std::string_view privateKey) {
    Bytes all = Base64::Decode(resData);
    constexpr size_t Block = 128;
    std::string out;
    // 300 bytes give two blocks and leave 44 unused; fewer than 128 give an empty string without
    // the key being read. The key is decoded anew for each block.
    for (size_t pos = 0; pos + Block <= all.size(); pos += Block)
        out += decrypt(Slice(all, pos, Block), privateKey);
    return out;
}

}  // namespace GameBase::Core
