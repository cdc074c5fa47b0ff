// Reading the manifest and the bundle list, and checking a bundle file
// against its manifest entry.
#include "startup/ZuBundleList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Feeds literal texts to the two list parsers and compares the entries they return, or catches
// pf::FormatException and looks for the expected words in its message. The last test writes a real
// file and reads VerifyBundleFile's answer, where an empty string means a match and other text
// gives the reason for a mismatch. The two hashes are shared: kHashA mixes letter cases, while
// kHashB is lower case already and can be compared as it stands. Nothing else is shared, so the
// tests do not depend on their order.
const std::string kHashA = "0123456789abcdef0123456789ABCDEF";
const std::string kHashB = "ffffffffffffffffffffffffffffffff";

TEST(ZuBundleListTest, ManifestLinesEndInAnyOfTheThreeWaysAndTrailingLinesAreIgnored) {
    // The loop variable has to be a std::string: the braces hold plain character pointers, and "2"
    // + end with two pointers would not compile.
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        // The count and two records of name, hash and size make seven lines. "left over" is the
        // eighth, past the announced count. With "\r\n" the pair must end one line only, or the
        // parser would find an empty line after each real one.
        const std::string text = "2" + end + "lobby" + end + kHashA + end + "1024" + end + "ui.assetbundle" + end +
                                 kHashB + end + "9223372036854775807" + end + "left over" + end;
        const auto entries = dw::ParseBundleManifest(text);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].name, "lobby");
        // Upper-case hex digits are accepted, but ToString writes lower case, so kHashA does not
        // come back as it was written.
        EXPECT_EQ(entries[0].hash.ToString(), "0123456789abcdef0123456789abcdef");
        EXPECT_EQ(entries[0].size, 1024);
        EXPECT_EQ(entries[1].name, "ui.assetbundle");
        EXPECT_EQ(entries[1].hash.ToString(), kHashB);
        // This is the largest signed 64-bit value. One more is refused as too large in the
        // malformed cases below.
        EXPECT_EQ(entries[1].size, 9223372036854775807LL) << "64-bit sizes";
    }
    // The last line needs no line end; no bundle at all is a manifest too.
    EXPECT_EQ(dw::ParseBundleManifest("1\nx\n" + kHashA + "\n7").at(0).size, 7);
    // A count of zero asks for no further lines, so the text is complete with or without a line
    // end.
    EXPECT_TRUE(dw::ParseBundleManifest("0\n").empty());
    EXPECT_TRUE(dw::ParseBundleManifest("0").empty());
}

TEST(ZuBundleListTest, AMalformedManifestIsRefusedNamingTheLine) {
    const std::string one = "x\n" + kHashA + "\n10\n";
    struct Case {
        std::string text;
        std::string why; // part of the message
    };
    const std::vector<Case> cases = {
        {"", "line 1: the bundle count is missing"},
        {"\n", "line 1: the bundle count is empty"},
        {"+1\n" + one, "line 1: the bundle count \"+1\" is not a decimal number"},
        {" 1\n" + one, "is not a decimal number"},
        {"-1\n", "is not a decimal number"},
        {"1.0\n" + one, "is not a decimal number"},
        {"2147483648\n", "is too large"},
        // Fewer lines than announced, by a whole bundle and by its last line.
        {"2\n" + one, "2 bundles announced, the lines end after 1"},
        {"1\nx\n" + kHashA + "\n", "1 bundles announced, the lines end after 0"},
        {"1\nx\n" + kHashA.substr(1) + "\n10\n", "line 3: \"" + kHashA.substr(1) + "\" is no content hash"},
        {"1\nx\n" + kHashA + "0\n10\n", "is no content hash"},
        {"1\nx\n0123456789abcdef0123456789abcdeg\n10\n", "is no content hash"},
        {"1\nx\n00000000000000000000000000000000\n10\n", "is no content hash"},
        {"1\nx\n" + kHashA + "\n-10\n", "line 4: the bundle size \"-10\" is not a decimal number"},
        {"1\nx\n" + kHashA + "\n9223372036854775808\n", "is too large"},
        {"1\nx\n" + kHashA + "\n\n", "line 4: the bundle size is empty"},
        {"1\n\n" + kHashA + "\n10\n", "line 2: \"\" is not a plain bundle file name"},
        {"1\nui/x\n" + kHashA + "\n10\n", "is not a plain bundle file name"},
        {"1\n..\n" + kHashA + "\n10\n", "is not a plain bundle file name"},
        {"1\na\\b\n" + kHashA + "\n10\n", "is not a plain bundle file name"},
        {"1\nhttp:x\n" + kHashA + "\n10\n", "is not a plain bundle file name"},
        // With and without the extension it is one cached bundle.
        {"2\nx\n" + kHashA + "\n10\nx.assetbundle\n" + kHashB + "\n10\n", "line 5: the bundle \"x.assetbundle\" is listed twice"},
    };
    // An accepted text is recorded with ADD_FAILURE, which does not leave the test, so the
    // remaining cases still run.
    for (const Case& c : cases) {
        try {
            dw::ParseBundleManifest(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const pf::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what() << "\n for: " << c.text;
            // The parser receives only the text, so the file name in the message is one it adds
            // itself.
            EXPECT_NE(std::string(e.what()).find("Android.txt"), std::string::npos);
        }
    }
}

TEST(ZuBundleListTest, BundleListKeepsFileNamesOfAssetPathsOnly) {
    // A record is a bundle name, a count and that many paths; empty lines before and between
    // records are skipped. The text also changes from "\r\n" to "\n" halfway and has no line end
    // at its end. Four records give two entries, because the second loses its only path and the
    // third announces none.
    const std::string text =
        "\r\n\r\n"
        "lobby.assetbundle\r\n"
        "5\r\n"
        "Assets/Bundles/lobby/textures/LobbyBG_01.png\r\n"
        "Assets/Models/Hero_FBX.asset\r\n"   // "FBX" anywhere in the name: dropped
        "Packages/other/NotAnAsset.png\r\n"  // no "Assets/": nothing
        "Assets\\Win\\Assets/Deep\\Icon.png\r\n" // the last separator of either kind
        "Assets/Bundles/lobby/fbx_lower.prefab\r\n" // lower case "fbx" stays
        "empty.assetbundle\n"
        "1\n"
        "Assets/Models/Only.FBX\n"           // a record that gives nothing is no entry
        "none.assetbundle\n"
        "0\n"
        "\n"
        "ui.assetbundle\n"
        "1\n"
        "Assets/UI/UIS_Start.prefab";
    const auto entries = dw::ParseBundleAssetList(text);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].bundleName, "lobby.assetbundle");
    // Of five paths, the one with "FBX" and the one without "Assets/" drop out, and the other
    // three keep the list's order.
    EXPECT_EQ(entries[0].assetNames, (std::vector<std::string>{"LobbyBG_01.png", "Icon.png", "fbx_lower.prefab"}));
    EXPECT_EQ(entries[1].bundleName, "ui.assetbundle");
    EXPECT_EQ(entries[1].assetNames, (std::vector<std::string>{"UIS_Start.prefab"}));
    EXPECT_TRUE(dw::ParseBundleAssetList("").empty());
    EXPECT_TRUE(dw::ParseBundleAssetList("\n\n\r").empty());
}

TEST(ZuBundleListTest, AMalformedBundleListIsRefusedNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a.assetbundle\n", "line 2: the asset count is missing"},
        {"a.assetbundle\nx\nAssets/a.png\n", "line 2: the asset count \"x\" is not a decimal number"},
        {"a.assetbundle\n3\nAssets/a.png\nAssets/b.png\n", "3 asset paths announced for \"a.assetbundle\", 2 lines follow"},
        // The count is checked against the lines left, so a following record
        // cannot be swallowed as paths and then come up short.
        {"a.assetbundle\n1\nAssets/a.png\nb.assetbundle\n2\nAssets/b.png\n", "2 asset paths announced for \"b.assetbundle\""},
        {"../a.assetbundle\n0\n", "line 1: \"../a.assetbundle\" is not a plain bundle file name"},
    };
    for (const auto& [text, why] : cases) {
        try {
            dw::ParseBundleAssetList(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const pf::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("BundleList.txt"), std::string::npos);
        }
    }
}

TEST(ZuBundleListTest, TheBundleExtensionIsAppendedOnlyWhenMissing) {
    // Applying the function twice gives the same as once: "lobby" gains the extension, and the
    // result then passes through unchanged.
    EXPECT_EQ(dw::WithBundleExtension("lobby"), "lobby.assetbundle");
    EXPECT_EQ(dw::WithBundleExtension("lobby.assetbundle"), "lobby.assetbundle");
    EXPECT_EQ(dw::WithBundleExtension("lobby.assetbundle.old"), "lobby.assetbundle.old") << "contained anywhere";
}

TEST(ZuBundleListTest, ABundleFileMatchesOnlyWithTheListedSizeAndMd5) {
    dwtest::TempDir dir;
    const std::string bytes(300000, 'b'); // more than one read of the check
    const std::string path = dir / "lobby.assetbundle";
    pf::Files::WriteAllBytes(path, bytes);
    // The expected hash is taken over the bytes in memory, while the check has to reach the same
    // value from the file.
    const pf::Hash128 hash = pf::Hash128::Parse(pf::Digest::Md5Hex(bytes));
    const auto size = static_cast<std::int64_t>(bytes.size());

    EXPECT_EQ(dw::VerifyBundleFile(path, size, hash), "");
    // The hash is right in this call and the next, so the size alone decides. A short file is
    // reported with its real length, a long one only as larger than the listed size.
    EXPECT_EQ(dw::VerifyBundleFile(path, size + 1, hash), "the bundle has 300000 bytes, the manifest lists 300001");
    EXPECT_EQ(dw::VerifyBundleFile(path, size - 1, hash), "the bundle is larger than the 299999 bytes the manifest lists");
    const pf::Hash128 other = pf::Hash128::Parse(kHashB);
    // With the size right the hash is compared, and the message gives the computed value first and
    // the listed one second.
    EXPECT_EQ(dw::VerifyBundleFile(path, size, other),
              "the bundle's MD5 " + hash.ToString() + " is not the manifest's hash " + kHashB);
    EXPECT_EQ(dw::VerifyBundleFile(dir / "absent", size, hash), "the bundle file " + (dir / "absent") + " cannot be read");

    // Overwrites the same file with nothing: size 0 and the MD5 of no bytes must count as a match,
    // not as an unreadable file.
    pf::Files::WriteAllBytes(path, std::string());
    EXPECT_EQ(dw::VerifyBundleFile(path, 0, pf::Hash128::Parse(pf::Digest::Md5Hex(""))), "") << "an empty bundle file";
}

} // namespace
