/*
 * Checks digests, HMACs, CRC-32 and a hash over UTF-16 units against known answers. The digest
 * calls yield raw bytes, and form helpers turn these into lower hex, upper hex or run-together
 * decimal numbers; shortcuts such as Md5Hex do both steps. Other tests compare two routes to one
 * result: text against bytes, pieces against a single call, and UTF-8 against UTF-16 input.
 */
#include "platform/lib/Crc32.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/SuperFastHash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HexCase {
    std::string input;
    // The expected text, which is not always hex: the preference-key table stores decimal digits
    // here.
    const char* hex;
};

// RFC 1321 appendix A.5 test suite.
TEST(DigestMd5, Rfc1321Suite) {
    const HexCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The quotes around the input make the empty-string row recognisable in a failure message.
    for (const auto& c : cases) EXPECT_EQ(pf::Digest::Md5Hex(c.input), c.hex) << '"' << c.input << '"';
}

// FIPS 180 examples: "abc", the 448-bit message and one million 'a'.
TEST(DigestSha, Fips180Examples) {
    // At 56 bytes, the padding byte and the 8-byte length no longer fit in the first 64-byte block
    // (56 + 1 + 8 = 65), so a second block is needed.
    const std::string m448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // One million bytes are exactly 15625 blocks of 64, so the padding fills a block of its own.
    const std::string million(1000000, 'a');
    const HexCase sha1[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {m448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {million, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    const HexCase sha256[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {m448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // Only the size is streamed, as the input itself would put a million characters into the
    // message.
    for (const auto& c : sha1) EXPECT_EQ(pf::Digest::Sha1Hex(c.input), c.hex) << c.input.size();
    for (const auto& c : sha256) EXPECT_EQ(pf::Digest::Sha256Hex(c.input), c.hex) << c.input.size();
}

// The preference-key form; answers of the Mono 6.8 runtime (MD5 of the UTF-8
// bytes, each byte's ToString() appended).
TEST(DigestMd5, DecimalPreferenceKeys) {
    // The empty input shows the rule: its MD5 begins d4 1d 8c d9, which is 212, 29, 140, 217, so
    // the key begins 21229140217. With no padding the length varies, and the bytes cannot be split
    // out again without doubt.
    const HexCase cases[] = {
        {"", "2122914021714301784233128915223624866126"},
        {"a", "12193117185192241182168491951532261051193897"},
        {"YvLanguage", "241021291361913689254125153854721412620093"},
        {"SDROOM_GUIDE_0", "17721521113569855140386122144814384114"},
        {"\xec\x84\xa4\xec\xa0\x95", "16156192109225206919720914612021839246140199"}, // a Korean name
        {"Effect", "1664534145750213525413724517121153171250"},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::Digest::Md5Decimal(c.input), c.hex) << c.input;
    // Byte 0x00 is the single digit 0; no padding, no separator.
    const std::vector<std::uint8_t> bytes{0x07, 0x00, 0x0A, 0xFF};
    EXPECT_EQ(pf::Digest::DecimalDigits(bytes), "7010255");
}

TEST(DigestForms, HexCasesAndParsing) {
    const std::vector<std::uint8_t> bytes{0x00, 0x9f, 0xA0, 0xff};
    EXPECT_EQ(pf::Digest::LowerHex(bytes), "009fa0ff");
    EXPECT_EQ(pf::Digest::UpperHex(bytes), "009FA0FF");
    EXPECT_EQ(pf::Digest::Md5UpperHex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Upper and lower case digits may be mixed within one input.
    EXPECT_EQ(pf::Digest::FromHex("009Fa0fF"), bytes);
    EXPECT_TRUE(pf::Digest::HexEquals("A9993E36", "a9993e36"));
    // A shorter text is unequal even when it is a prefix of the longer one.
    EXPECT_FALSE(pf::Digest::HexEquals("a9993e36", "a9993e3"));
    EXPECT_FALSE(pf::Digest::HexEquals("a9993e36", "a9993e37"));
    // Covers an odd number of digits, a non-hex character in either half of a byte, and a leading
    // space, which is not trimmed away.
    for (const char* bad : {"abc", "0g", "zz00", " 00"})
        EXPECT_THROW(pf::Digest::FromHex(bad), pf::FormatException) << bad;
}

TEST(DigestForms, BytesAndTextInputsAgreeAndRawSizes) {
    const std::string text = "bytes";
    // The explicit length of 3 is needed, because construction from the bare literal would stop at
    // the zero byte and hold only "a".
    const std::string withNul("a\0b", 3);
    const std::vector<std::uint8_t> raw{'a', 0, 'b'};
    EXPECT_EQ(pf::Digest::Sha1(withNul), pf::Digest::Sha1(raw));
    // Would fail if the text overload measured its input up to the first zero byte.
    EXPECT_NE(pf::Digest::Sha1(withNul), pf::Digest::Sha1(std::string("a")));
    EXPECT_EQ(pf::Digest::Md5(text).size(), 16u);
    EXPECT_EQ(pf::Digest::Sha1(text).size(), 20u);
    EXPECT_EQ(pf::Digest::Sha256(text).size(), 32u);
}

// RFC 2202 (HMAC-MD5, HMAC-SHA-1) and RFC 4231 (HMAC-SHA-256), test case 2.
TEST(DigestHmac, RfcTestCase2) {
    const char* key = "Jefe";
    const char* data = "what do ya want for nothing?";
    // Hmac returns raw bytes, so they go through LowerHex to match the RFC's text.
    EXPECT_EQ(pf::Digest::LowerHex(pf::Digest::Hmac(pf::DigestKind::Md5, key, data)), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(pf::Digest::LowerHex(pf::Digest::Hmac(pf::DigestKind::Sha1, key, data)),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(pf::Digest::LowerHex(pf::Digest::Hmac(pf::DigestKind::Sha256, key, data)),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // An empty key is a key, not a missing one.
    EXPECT_EQ(pf::Digest::Hmac(pf::DigestKind::Sha1, "", "x").size(), 20u);
}

TEST(DigestStream, PiecesGiveTheOneShotDigestAndRestart) {
    const std::string msg = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    pf::DigestStream s(pf::DigestKind::Sha256);
    // The cut runs 0, 7, ... 56 over a 56-byte message, so the first and last rounds also feed an
    // empty piece. One stream serves all rounds, which works only if Final resets it; otherwise
    // the second round would hash the message twice.
    for (std::size_t cut = 0; cut <= msg.size(); cut += 7) {
        s.Update(std::string_view(msg).substr(0, cut));
        s.Update(std::string_view(msg).substr(cut));
        EXPECT_EQ(pf::Digest::LowerHex(s.Final()), pf::Digest::Sha256Hex(msg)) << cut;
    }
    // With no Update since the last Final, the stream must give the digest of empty input, not
    // repeat the previous one.
    EXPECT_EQ(pf::Digest::LowerHex(s.Final()), pf::Digest::Sha256Hex(""));
}

// The standard CRC-32 check value of "123456789" is 0xCBF43926.
TEST(Crc32, CheckValueChainingAndDecimalText) {
    EXPECT_EQ(pf::Crc32::Compute("123456789"), 0xCBF43926u);
    EXPECT_EQ(pf::Crc32::Compute(""), 0u);
    const std::string a = "1234", b = "56789";
    const std::uint32_t first = pf::Crc32::Compute(a);
    // Update continues from the finished CRC that Compute returned, so a caller can store that
    // value and extend it later without undoing any final step.
    EXPECT_EQ(pf::Crc32::Update(first, {reinterpret_cast<const std::uint8_t*>(b.data()), b.size()}), 0xCBF43926u);
    // Read as a signed 32-bit number, the same bits would print as -873187034.
    EXPECT_EQ(pf::Crc32::DecimalOfText("123456789"), "3421780262"); // unsigned, above 2^31
    EXPECT_EQ(pf::Crc32::DecimalOfText(""), "0");
}

TEST(SuperFastHash, WorkedExamples) {
    EXPECT_EQ(pf::SuperFastHash::Hex(u"abc"), "7aaf7d48"); // one pair and a tail unit
    EXPECT_EQ(pf::SuperFastHash::Hex(u"a"), "cafae02c");   // tail only, negative as signed
    EXPECT_LT(pf::SuperFastHash::Compute(u"a"), 0);
    // The hex form is not padded to eight digits, so a zero hash is one character.
    EXPECT_EQ(pf::SuperFastHash::Hex(u""), "0");
    EXPECT_EQ(pf::SuperFastHash::Compute(u""), 0);
    // Units, not bytes: a unit above 0xFF must count in full.
    EXPECT_NE(pf::SuperFastHash::Compute(u"\u0161"), pf::SuperFastHash::Compute(u"\u0061"));
    // UTF-8 text is hashed as its UTF-16 units: U+1F600 is the pair D83D DE00.
    EXPECT_EQ(pf::SuperFastHash::HexOfText("abc"), "7aaf7d48");
    EXPECT_EQ(pf::SuperFastHash::ComputeText("\xF0\x9F\x98\x80"), pf::SuperFastHash::Compute(u"\xD83D\xDE00"));
    // Three UTF-8 bytes become the single unit C124, so this input takes the path of a lone tail
    // unit.
    EXPECT_EQ(pf::SuperFastHash::ComputeText("\xEC\x84\xA4"), pf::SuperFastHash::Compute(u"\uC124"));
}

} // namespace
