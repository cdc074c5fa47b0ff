#include "platform/lib/Base64.h"
#include "platform/lib/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// RFC 4648 section 10.
TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, b64] : cases) {
        EXPECT_EQ(pf::Base64::Encode(std::string_view(plain)), b64) << plain;
        EXPECT_EQ(pf::Base64::DecodeToString(b64), plain) << b64;
    }
}

TEST(Base64, EveryByteValueRoundTripsWithoutLineBreaks) {
    std::vector<std::uint8_t> all(256 * 3);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    const std::string text = pf::Base64::Encode(all);
    EXPECT_EQ(text.size(), all.size() / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(pf::Base64::Decode(text), all);
    // Both alphabet ends, the URL-safe variant of the same bytes.
    const std::vector<std::uint8_t> ends{0xFB, 0xFF, 0xBF};
    EXPECT_EQ(pf::Base64::Encode(ends), "+/+/");
    EXPECT_EQ(pf::Base64::EncodeUrlNoPadding(ends), "-_-_");
    EXPECT_EQ(pf::Base64::EncodeUrlNoPadding(std::vector<std::uint8_t>{0xFB}), "-w");
}

TEST(Base64, InvalidTextIsAFormatException) {
    const char* bad[] = {
        "Zg",       // length not a multiple of 4
        "Zg=",      // idem
        "Z===",     // three padding characters
        "====",     // padding only
        "Zg=a",     // data after padding
        "Z=g=",     // padding inside
        "Zm9v!A==", // character outside the alphabet
        "Zm9-",     // URL-safe alphabet is not standard Base64
        "Zm9v Yg==", // white space (the encoder never writes it)
        "Zm9v\nYg==",
    };
    for (const char* b : bad) EXPECT_THROW(pf::Base64::Decode(b), pf::FormatException) << b;
    try {
        pf::Base64::Decode("Zm9v!A==");
        FAIL();
    } catch (const pf::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("offset 4"), std::string::npos) << e.what();
    }
}

// Answers of the Mono 6.8 runtime: leftover bits before the padding are ignored.
TEST(Base64, LeftoverBitsAreIgnoredAsTheRuntimeDid) {
    EXPECT_EQ(pf::Base64::Decode("QR=="), (std::vector<std::uint8_t>{0x41}));
    EXPECT_EQ(pf::Base64::Decode("QUJ="), (std::vector<std::uint8_t>{0x41, 0x42}));
}

} // namespace
