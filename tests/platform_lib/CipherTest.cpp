#include "platform/lib/Aes.h"
#include "platform/lib/Base64.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/KeyDerivation.h"
#include "platform/lib/TripleDes.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
Bytes H(std::string_view hex) { return pf::Digest::FromHex(hex); }
std::string Hex(const Bytes& b) { return pf::Digest::LowerHex(b); }

// ---- Triple DES ----------------------------------------------------------

// Single blocks without padding: the first 8 bytes of the PKCS#7 output.
struct BlockCase {
    const char* key;
    const char* plain;
    const char* cipher;
};

TEST(TripleDes, NistKnownAnswers) {
    const BlockCase cases[] = {
        // SP 800-20 variable-plaintext known-answer test (all keys 0101...01).
        {"01010101010101010101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
        {"01010101010101010101010101010101", "4000000000000000", "dd7f121ca5015619"},
        {"01010101010101010101010101010101", "2000000000000000", "2e8653104f3834ea"},
        // The classic DES worked example as two-key EDE with K1 = K2.
        {"133457799bbcdff1133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
        // SP 800-67 three-key example, "The qufck brown fox jump".
        {"0123456789abcdef23456789abcdef01456789abcdef0123", "54686520717566636b2062726f776e20666f78206a756d70",
         "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900"},
    };
    for (const auto& c : cases) {
        const Bytes plain = H(c.plain);
        const Bytes out = pf::TripleDes::EncryptEcb(H(c.key), plain);
        ASSERT_EQ(out.size(), plain.size() + 8) << c.plain; // a whole padding block follows
        EXPECT_EQ(Hex(Bytes(out.begin(), out.begin() + static_cast<long>(plain.size()))), c.cipher) << c.plain;
        EXPECT_EQ(pf::TripleDes::DecryptEcb(H(c.key), out), plain) << c.plain;
    }
}

// Answers of the Mono 6.8 runtime: TripleDESCryptoServiceProvider, ECB, PKCS7,
// key = MD5(UTF-8 passphrase), Convert.ToBase64String of the ciphertext.
TEST(TripleDes, PassphraseFormMatchesTheOriginalRuntime) {
    struct Case {
        const char* pass;
        const char* text;
        const char* b64;
    };
    const Case cases[] = {
        {"abcdefghijkl", "", "R/qxXusLRso="},
        {"abcdefghijkl", "True", "0oa6AzIxUik="},
        {"abcdefghijkl", "12345678", "SrdWCZ9P1jdH+rFe6wtGyg=="},
        {"abcdefghijkl", "0.8", "uuoGRmNGLvk="},
        {"abcdefghijkl", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 \xed\x85\x8d\xec\x8a\xa4\xed\x8a\xb8",
         "nwCc08E615oruBxBZyecilBr31yaIADf"},
        {"abcdefghijkl", "a longer value spanning several blocks of eight",
         "BZL/Dxq1w8VrFFAmwdj3AE41HqdXrcAWlcFNnvkDuGE/NTmbuUTft3iUjzIOuZpf"},
        {"passphrase", "", "g4Eerq3J2DY="},
        {"passphrase", "True", "fhzAj7t+uq4="},
        {"passphrase", "12345678", "HxVLDdZf4g6DgR6urcnYNg=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::TripleDes::EncryptTextToBase64(c.pass, c.text), c.b64) << c.text;
        EXPECT_EQ(pf::TripleDes::DecryptBase64ToText(c.pass, c.b64), c.text) << c.b64;
    }
    EXPECT_EQ(pf::TripleDes::CreateSecret("abc"), H("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(TripleDes, BadInputIsAnErrorNeverGarbage) {
    const std::string stored = pf::TripleDes::EncryptTextToBase64("abcdefghijkl", "True");
    EXPECT_EQ(pf::TripleDes::DecryptBase64ToText("abcdefghijkl", ""), "");
    // Wrong passphrase: bad padding (.NET says "Bad PKCS7 padding").
    EXPECT_THROW(pf::TripleDes::DecryptBase64ToText("wrongkey", stored), pf::CryptographicException);
    EXPECT_THROW(pf::TripleDes::DecryptBase64ToText("abcdefghijkl", "!!!!"), pf::FormatException);
    EXPECT_THROW(pf::TripleDes::DecryptBase64ToText("abcdefghijkl", "AAAA"), pf::CryptographicException); // 3 bytes
    EXPECT_THROW(pf::TripleDes::DecryptBase64ToText("abcdefghijkl", "AAAAAAAAAAA="), pf::CryptographicException);
    // Valid padding around bytes that are not UTF-8 (what a wrong key leaves 1 time in 256).
    const Bytes notText{0xFF, 0xFE, 0x41};
    const std::string odd = pf::Base64::Encode(pf::TripleDes::EncryptEcb(pf::TripleDes::CreateSecret("k"), notText));
    EXPECT_THROW(pf::TripleDes::DecryptBase64ToText("k", odd), pf::CryptographicException);
    EXPECT_THROW(pf::TripleDes::EncryptTextToBase64("k", "\xFF\xFE"), pf::ArgumentException);
    // Raw form: key sizes and ciphertext lengths.
    EXPECT_THROW(pf::TripleDes::EncryptEcb(Bytes(8), Bytes{1}), pf::ArgumentException);
    EXPECT_THROW(pf::TripleDes::DecryptEcb(Bytes(16), Bytes{}), pf::CryptographicException);
    EXPECT_THROW(pf::TripleDes::DecryptEcb(Bytes(16), Bytes(12)), pf::CryptographicException);
}

// ---- AES-256-CBC ---------------------------------------------------------

// SP 800-38A F.2.5 (encrypt) and F.2.6 (decrypt), CBC-AES256. The vectors are
// unpadded: with PKCS#7 one padding block follows the four vector blocks.
TEST(Aes, Sp80038aCbcAes256) {
    const Bytes key = H("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = H("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = H("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                          "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string cipherHex = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                  "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
    const Bytes out = pf::Aes::EncryptCbc(key, iv, plain);
    ASSERT_EQ(out.size(), 80u);
    EXPECT_EQ(Hex(out).substr(0, 128), cipherHex);
    EXPECT_EQ(pf::Aes::DecryptCbc(key, iv, out), plain);

    Bytes flipped = out;
    flipped[70] ^= 0x01; // damages the last block, hence the padding
    EXPECT_THROW(pf::Aes::DecryptCbc(key, iv, flipped), pf::CryptographicException);
    EXPECT_THROW(pf::Aes::DecryptCbc(key, iv, Bytes(out.begin(), out.begin() + 79)), pf::CryptographicException);
    EXPECT_THROW(pf::Aes::DecryptCbc(key, iv, Bytes{}), pf::CryptographicException);
    EXPECT_THROW(pf::Aes::EncryptCbc(Bytes(16), iv, plain), pf::ArgumentException);
    EXPECT_THROW(pf::Aes::EncryptCbc(key, Bytes(8), plain), pf::ArgumentException);
}

// ---- key derivations -----------------------------------------------------

// Answers of the Mono 6.8 runtime: new PasswordDeriveBytes(pwd,
// ASCII(pwd.Length.ToString()), "SHA1", 100), GetBytes(32) then GetBytes(16)
// for key and IV; a fresh instance's GetBytes(80) for the block stream.
struct DeriveCase {
    const char* password;
    const char* key;
    const char* iv;
    const char* first80;
};
const DeriveCase kDeriveCases[] = {
    {"password", "455bc729b1c2ad43934a42e22db85554d9734c822236cb9c064304f9c9e7490a", "934a42e22db8555468e46ce1722bad0a",
     "455bc729b1c2ad43934a42e22db85554d9734c822236cb9c064304f9c9e7490a2a5a841fa5fec1cf68e46ce1722bad0a84a3c63f0f387ae1"
     "5d87938f654a2ddeb4b6736bb2395515a703cb30af6e96dd"},
    {"abcdefghi!@#", "8d4f05580edd4c29ecffa84901c8beb18955145a2b7aa6ce433c20ea649e24de",
     "ecffa84901c8beb1ec3eab63fba4b477",
     "8d4f05580edd4c29ecffa84901c8beb18955145a2b7aa6ce433c20ea649e24de95140734f82f8b7dec3eab63fba4b477e319c041419fce31"
     "39e06e42f3716b9c7e0d27d8e939715581435deb15b4fe37"},
    {"", "d5ee47edba90e6d15e03b9f94335cbd16c11eeb818ace1d2381224d64bb9f384", "5e03b9f94335cbd1cd0937900ed64999",
     "d5ee47edba90e6d15e03b9f94335cbd16c11eeb818ace1d2381224d64bb9f384e671fab3570de86fcd0937900ed64999aecfd2296b8d3fdc"
     "ded87afb9dc42ddadbd965a242956fdc2868cf843202111a"},
    // Six Hangul syllables: salt "6" (UTF-16 length), password bytes UTF-8.
    {"\xed\x95\x9c\xea\xb8\x80\xeb\xb9\x84\xeb\xb0\x80\xeb\xb2\x88\xed\x98\xb8",
     "78b20f4fbd70c655a2d1ecc232c4136ab4830c5dbb9a60ab5a9d92bccfe8f8a5", "a2d1ecc232c4136a3aa4760ca7323974",
     "78b20f4fbd70c655a2d1ecc232c4136ab4830c5dbb9a60ab5a9d92bccfe8f8a5edefac6d73836bf43aa4760ca7323974b18d2bd8f6c00b00"
     "1dcb1fdf8138fd8c7b7b46a1a98ad6c4a9e7a144228ff4cb"},
};

TEST(PasswordDeriveBytes, MatchesTheOriginalRuntime) {
    for (const auto& c : kDeriveCases) {
        const auto k = pf::PasswordDeriveBytes::FileKey(c.password);
        EXPECT_EQ(Hex(k.key), c.key) << c.password;
        EXPECT_EQ(Hex(k.iv), c.iv) << c.password;
    }
    const std::string saltFor8 = "8";
    pf::PasswordDeriveBytes d("password", {reinterpret_cast<const std::uint8_t*>(saltFor8.data()), 1}, 100);
    EXPECT_EQ(Hex(d.Blocks(80)), kDeriveCases[0].first80);
    EXPECT_EQ(Hex(d.Blocks(7)), std::string(kDeriveCases[0].first80).substr(0, 14));
    const std::string saltFor12 = "12";
    pf::PasswordDeriveBytes d12("abcdefghi!@#", {reinterpret_cast<const std::uint8_t*>(saltFor12.data()), 2}, 100);
    EXPECT_EQ(Hex(d12.Blocks(80)), kDeriveCases[1].first80);
}

TEST(PasswordDeriveBytes, LimitsAndIterationCounts) {
    const std::string s = "8";
    const std::span<const std::uint8_t> salt(reinterpret_cast<const std::uint8_t*>(s.data()), 1);
    pf::PasswordDeriveBytes d("password", salt, 100);
    // Mono: GetBytes(20000) succeeds, GetBytes(20001) "exceeds the maximum".
    EXPECT_EQ(Hex(d.Blocks(20000)).substr(40000 - 40), "5656abc9c1d6cdd3befa02dcfdec3745f9766a82");
    EXPECT_THROW(d.Blocks(20001), pf::CryptographicException);
    // Mono: 1 and 2 iterations give the same bytes (the base is hashed count - 1 times, at least once).
    pf::PasswordDeriveBytes one("password", salt, 1), two("password", salt, 2), three("password", salt, 3);
    EXPECT_EQ(Hex(one.Blocks(40)), "54dfc5e151fa45166a2350ae664b31a5ad7e8d586d80171308a47016c7e2fe1a0569e6162268be22");
    EXPECT_EQ(one.Blocks(40), two.Blocks(40));
    EXPECT_EQ(Hex(three.Blocks(20)), "348ab6e3c97114f8f0f12de7cd0bc4a48070a769");
    EXPECT_THROW(pf::PasswordDeriveBytes("p", salt, 0), pf::ArgumentOutOfRangeException);
}

// RFC 6070 (the 16777216-iteration case is left out for time).
TEST(Pbkdf2HmacSha1, Rfc6070) {
    struct Case {
        std::string password, salt;
        int iterations;
        std::size_t length;
        const char* hex;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(pf::Pbkdf2HmacSha1(c.password, c.salt, c.iterations, c.length)), c.hex) << c.iterations;
    EXPECT_THROW(pf::Pbkdf2HmacSha1("p", "s", 0, 20), pf::ArgumentOutOfRangeException);
    EXPECT_TRUE(pf::Pbkdf2HmacSha1("p", "s", 1, 0).empty());
}

// ---- encrypted files -----------------------------------------------------

// Answers of the Mono 6.8 runtime: RijndaelManaged 256/128 CBC PKCS7 with the
// key and IV above, a StreamWriter (UTF-8 with BOM) over a CryptoStream.
TEST(AesFile, MatchesTheOriginalRuntimeFiles) {
    struct Case {
        const char* password;
        const char* text;
        const char* hex;
    };
    const char* json = "{\"a\":1,\"k\":\"\xea\xb0\x92\"}";
    const Case cases[] = {
        {"password", "", "9a493b685a43bd13f8b71360feb19643"}, // the BOM alone still makes a block
        {"password", "hello", "5b4c37a615a10885451d39ac2048138b"},
        {"password", json, "45d937d1729b0d89ca19ba82efae1d13b14e93aa62df6761e61843d641051af1"},
        {"abcdefghi!@#", "", "541aa7f623c7129c27d62ddcd0f6de75"},
        {"abcdefghi!@#", "hello", "39cd4e9b5e0e76afd4673ad3a60d9735"},
        {"abcdefghi!@#", json, "e9d4b258e0c030e702e80ecc8837cfdcbb62adcae5d9024ad3efce5faf6746cd"},
        {"", "hello", "0fecb5f34d4988dc1459d606df28dd88"},
        {kDeriveCases[3].password, json, "99cd89217f8a98d3b7dc760964e8ff95a1f8db4b28a97e02acaaef4c3a489763"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(pf::Aes::EncryptFileText(c.password, c.text)), c.hex) << c.text;
        EXPECT_EQ(pf::Aes::DecryptFileText(c.password, H(c.hex)), c.text) << c.hex;
        // The same text given in two parts, split where a character begins.
        const std::string_view text = c.text;
        std::size_t half = text.size() / 2;
        while (half < text.size() && (static_cast<unsigned char>(text[half]) & 0xC0) == 0x80) ++half;
        const std::array<std::string_view, 2> parts{text.substr(0, half), text.substr(half)};
        EXPECT_EQ(Hex(pf::Aes::EncryptFileText(c.password, parts)), c.hex) << c.text;
    }
}

TEST(AesFile, DecryptFailuresAreErrors) {
    const Bytes file = pf::Aes::EncryptFileText("abcdefghi!@#", "{\"version\":3}");
    const std::string asText(file.begin(), file.end());
    EXPECT_EQ(pf::Aes::DecryptFileText("abcdefghi!@#", asText), "{\"version\":3}");
    EXPECT_THROW(pf::Aes::DecryptFileText("abcdefghi!@$", file), pf::CryptographicException);
    EXPECT_THROW(pf::Aes::DecryptFileText("abcdefghi!@#", Bytes(file.begin(), file.end() - 1)), pf::CryptographicException);
    EXPECT_THROW(pf::Aes::DecryptFileText("abcdefghi!@#", Bytes{}), pf::CryptographicException);
    EXPECT_THROW(pf::Aes::EncryptFileText("abcdefghi!@#", "\xC3"), pf::ArgumentException);
    const std::array<std::string_view, 2> torn{"{\"a\":\"\xC3", "\xA9\"}"}; // each part must be whole
    EXPECT_THROW(pf::Aes::EncryptFileText("abcdefghi!@#", torn), pf::ArgumentException);
    // A file without the BOM (not what the writer makes) still reads.
    const auto k = pf::PasswordDeriveBytes::FileKey("abcdefghi!@#");
    const std::string plain = "no mark";
    const Bytes bare = pf::Aes::EncryptCbc(k.key, k.iv, Bytes(plain.begin(), plain.end()));
    EXPECT_EQ(pf::Aes::DecryptFileText("abcdefghi!@#", bare), plain);
}

// Whatever mark a file's plain text begins with picks its decoding and is
// dropped; the text comes back as UTF-8.
TEST(AesFile, EveryByteOrderMarkIsReadAndDropped) {
    struct Case {
        const char* what;
        std::string plain;
    };
    using namespace std::string_literals;
    // "h\xC3\xA9\xF0\x9F\x98\x80" is "hé" and one character outside the BMP.
    const Case cases[] = {
        {"UTF-8", "\xEF\xBB\xBFh\xC3\xA9\xF0\x9F\x98\x80"s},
        {"UTF-16 LE", "\xFF\xFEh\0\xE9\0\x3D\xD8\x00\xDE"s},
        {"UTF-16 BE", "\xFE\xFF\0h\0\xE9\xD8\x3D\xDE\x00"s},
        {"UTF-32 LE", "\xFF\xFE\0\0h\0\0\0\xE9\0\0\0\x00\xF6\x01\0"s},
        {"UTF-32 BE", "\0\0\xFE\xFF\0\0\0h\0\0\0\xE9\0\x01\xF6\x00"s},
    };
    const auto k = pf::PasswordDeriveBytes::FileKey("abcdefghi!@#");
    for (const Case& c : cases) {
        const Bytes file = pf::Aes::EncryptCbc(k.key, k.iv, Bytes(c.plain.begin(), c.plain.end()));
        EXPECT_EQ(pf::Aes::DecryptFileText("abcdefghi!@#", file), "h\xC3\xA9\xF0\x9F\x98\x80") << c.what;
    }
}

} // namespace
