/*
 * Checks the encrypted settings store behind ZuGameConfig, from typed values down to the file on
 * disk. A value becomes text, is encrypted and goes into PlayerPrefs under a digest of its name; a
 * read takes the same path backwards, and several tests step in halfway by calling the digest, the
 * cipher or PlayerPrefs directly. Passphrase, culture and prefs are shared by the whole process,
 * so the fixture resets them around each test. Tests of persistence call Save and then Restart, in
 * that order, so that what they read comes from the file.
 */
#include "core/config/ZuGameConfig.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuMD5.h"
#include "core/config/ZuTripleDES.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Culture.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "tests/support/TempDir.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        ZuFirebase::ResetForTests();
        // The callback captures this, so it must not be called once the fixture is gone. The
        // viewed text is copied, since it need not outlive the call.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // Hook, passphrase and culture are process-wide. A comma culture left behind, for example,
        // would make the next test store "0,8" where it expects "0.8".
        pf::Files::SetBeforeRenameHookForTests(nullptr);
        ZuGameConfig::SetEncodeKey(ZuGameConfig::kDefaultEncodeKey);
        pf::Culture::SetCurrent("en-US");
        ZuFirebase::ResetForTests();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    void SignIn(std::int64_t userNum) {
        dwtest::CoreRoles().Player().signedInPlayer = [userNum] {
            return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{userNum, "Ari"});
        };
    }
    // The text stored under a name's key, decrypted independently of ZuGameConfig.
    static std::string PlainText(const std::string& effectiveName) {
        // Takes the name as it is hashed, with any user suffix already added, such as
        // Slot_987654321012. Values written under a passphrase other than the default cannot be
        // read this way.
        return ZuTripleDES::DecodeTripleDES(ZuGameConfig::kDefaultEncodeKey,
                                            pf::PlayerPrefs::GetString(ZuMD5::EncodeMD5(effectiveName)));
    }
    // What a new run of the application sees.
    static void Restart() { pf::PlayerPrefs::Reset(); }

    dwtest::TempDir dir;
    pf::Engine engine;
    std::vector<std::string> lines;
};

// Expected keys and values computed outside this code base, with the default
// passphrase "ZuDuskwarden":
//   key:   python3 -c "import hashlib; print(''.join(str(b) for b in hashlib.md5(NAME.encode()).digest()))"
//   value: printf '%s' VALUE | openssl enc -des-ede-ecb -K $(printf ZuDuskwarden | openssl md5 -binary | xxd -p)
//   -base64 -A
TEST_F(GameConfigTest, KeysAndValuesMatchIndependentlyComputedVectors) {
    struct Vector {
        const char* effectiveName;
        const char* key;
        const char* plain;
        const char* stored;
    };
    // Must come before the per-user Set below, because the number becomes part of the name, as in
    // the row ending in _12345.
    SignIn(12345);
    pf::Culture::SetCurrent("de-DE");
    ZuGameConfig::Set("VolumeFX", 0.8f); // decimal comma device
    pf::Culture::SetCurrent("en-US");
    ZuGameConfig::Set("VolumeBGM", 0.8f);
    ZuGameConfig::Set("Live2D", true);
    ZuGameConfig::Set("StartingItemSet_Weapon_Zividu", 101001, true);
    ZuGameConfig::Set("MobtecSMSToken", "");
    dwtest::CoreRoles().Player().signedInPlayer = nullptr;                                      // nobody signed in: user 0
    ZuGameConfig::Set("CodexRedDotInfo", "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4", true); // 가나다

    const Vector vectors[] = {
        {"VolumeBGM", "62180225133111811225234502401926134163205", "0.8", "Vq2KjVo4x0Q="},
        {"VolumeFX", "2315919442831572024456232114519298235147", "0,8", "1ZHLbR4Lumg="},
        {"Live2D", "1511531451271211021599717123314111624223207128", "True", "iHnQyt3k1Mk="},
        {"StartingItemSet_Weapon_Zividu_12345", "1641339944187208202361202292011071952222322", "101001",
         "ii5zDhhzsvs="},
        // One block of PKCS#7 padding: 12 Base64 characters, the last a pad.
        {"MobtecSMSToken", "291567423213137216941612122051608018712656", "", "aHQSFDH6QLs="},
        {"CodexRedDotInfo_0", "915210022825223218496873225661406521221", "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4",
         "58EcWsw2azBAm3aIcSIKnw=="},
    };
    // Digest, stored text and cipher are checked separately, so a failure shows which stage
    // changed. The nine-byte Korean text needs two eight-byte blocks and therefore 24 Base64
    // characters instead of 12.
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.effectiveName);
        // The key is the digest's bytes in decimal, joined without separators or leading zeros, so
        // its length varies: bytes 07 82 51 5B give 7, 130, 81, 91 and so 71308191.
        EXPECT_EQ(ZuMD5::EncodeMD5(v.effectiveName), v.key);
        ASSERT_TRUE(pf::PlayerPrefs::HasKey(v.key));
        EXPECT_EQ(pf::PlayerPrefs::GetString(v.key), v.stored);
        EXPECT_EQ(ZuTripleDES::EncodeTripleDES("ZuDuskwarden", v.plain), v.stored);
        EXPECT_EQ(ZuTripleDES::DecodeTripleDES("ZuDuskwarden", v.stored), v.plain);
    }
    // The digest of "Tutotial_18248" is 07 82 51 5B 3E 1C 2B 72 00 18 ...: a
    // leading 0x07 gives the digit 7, the 0x00 a single 0.
    EXPECT_EQ(ZuMD5::EncodeMD5("Tutotial_18248"), "71308191622843114024213233141813096");
}

TEST_F(GameConfigTest, TypedValuesAreWrittenAsTextAndReadBack) {
    ZuGameConfig::Set("f1", 1.0f);
    ZuGameConfig::Set("f3", 1.0f / 3.0f);
    ZuGameConfig::Set("i", std::int32_t{-42});
    ZuGameConfig::Set("u", std::numeric_limits<std::uint32_t>::max());
    ZuGameConfig::Set("l", std::numeric_limits<std::int64_t>::min());
    ZuGameConfig::Set("ul", std::numeric_limits<std::uint64_t>::max());
    ZuGameConfig::Set("no", false);
    EXPECT_EQ(PlainText("f1"), "1");
    EXPECT_EQ(PlainText("f3"), "0.3333333"); // seven significant digits
    EXPECT_EQ(PlainText("i"), "-42");
    EXPECT_EQ(PlainText("u"), "4294967295");
    EXPECT_EQ(PlainText("l"), "-9223372036854775808");
    EXPECT_EQ(PlainText("ul"), "18446744073709551615");
    EXPECT_EQ(PlainText("no"), "False");

    float f = 0;
    std::int32_t i = 0;
    std::uint32_t u = 0;
    std::int64_t l = 0;
    std::uint64_t ul = 0;
    bool b = true;
    EXPECT_TRUE(ZuGameConfig::Get("f1", f));
    EXPECT_EQ(f, 1.0f);
    EXPECT_TRUE(ZuGameConfig::Get("f3", f));
    // Seven digits do not pin down every float: 0.3333333 reads back as the float just below 1.0f
    // / 3.0f, so an exact comparison would fail. This one allows four units in the last place.
    EXPECT_FLOAT_EQ(f, 1.0f / 3.0f);
    EXPECT_TRUE(ZuGameConfig::Get("i", i));
    EXPECT_EQ(i, -42);
    EXPECT_TRUE(ZuGameConfig::Get("u", u));
    EXPECT_EQ(u, std::numeric_limits<std::uint32_t>::max());
    EXPECT_TRUE(ZuGameConfig::Get("l", l));
    EXPECT_EQ(l, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(ZuGameConfig::Get("ul", ul));
    EXPECT_EQ(ul, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(ZuGameConfig::Get("no", b));
    EXPECT_FALSE(b);
}

// Get returns true for any entry that exists and decrypts, even if its text does not parse. The
// output is then zero, false or the minimum date, not the caller's earlier value.
TEST_F(GameConfigTest, TextThatIsNotTheAskedTypeReadsAsZeroAndTrue) {
    struct Case {
        const char* stored;
        std::int32_t asInt;
        std::uint32_t asUInt;
        std::uint64_t asULong;
        bool asBool;
    };
    // Numbers out of range read as 0 and are neither wrapped nor clamped. 2147483648 is one past
    // the int32 maximum, 4294967296 one past uint32 and 18446744073709551616 one past uint64.
    const Case cases[] = {
        {"abc", 0, 0, 0, false},
        {"true", 0, 0, 0, false}, // only exactly "True" is true
        {"True", 0, 0, 0, true},
        {" 7 ", 7, 7, 7, false}, // .NET's integer parse allows surrounding blanks
        {"-1", -1, 0, 0, false}, // negative does not fit the unsigned types
        {"-0", 0, 0, 0, false},
        {"2147483648", 0, 2147483648u, 2147483648u, false},
        {"4294967296", 0, 0, 4294967296u, false},
        {"18446744073709551616", 0, 0, 0, false},
        {"1.5", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ZuGameConfig::Set("n", c.stored);
        // 99 is not among the expected numbers and b starts as the opposite of its expected value,
        // so an output left untouched is noticed.
        std::int32_t i = 99;
        std::uint32_t u = 99;
        std::uint64_t ul = 99;
        bool b = !c.asBool;
        EXPECT_TRUE(ZuGameConfig::Get("n", i));
        EXPECT_TRUE(ZuGameConfig::Get("n", u));
        EXPECT_TRUE(ZuGameConfig::Get("n", ul));
        EXPECT_TRUE(ZuGameConfig::Get("n", b));
        EXPECT_EQ(i, c.asInt);
        EXPECT_EQ(u, c.asUInt);
        EXPECT_EQ(ul, c.asULong);
        EXPECT_EQ(b, c.asBool);
    }
    ZuGameConfig::Set("n", "abc");
    pf::DateTime date(2000, 1, 1);
    EXPECT_TRUE(ZuGameConfig::Get("n", date));
    EXPECT_EQ(date, pf::DateTime::MinValue);
    ZuGameConfig::Set("d", "2024-05-06 07:08:09");
    EXPECT_TRUE(ZuGameConfig::Get("d", date));
    EXPECT_EQ(date, pf::DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_FALSE(ZuGameConfig::Get("absent", date));
}

// Both calls return false for an absent entry but treat the output differently: Get keeps the
// caller's value, which can thus serve as a default, while TryGet resets it to empty or zero.
TEST_F(GameConfigTest, AbsentEntriesLeaveGetsValueAndTryGetClears) {
    std::string text = "default";
    float volume = 0.5f;
    EXPECT_FALSE(ZuGameConfig::HasKey("missing"));
    EXPECT_FALSE(ZuGameConfig::Get("missing", text));
    EXPECT_FALSE(ZuGameConfig::Get("missing", volume));
    EXPECT_EQ(text, "default");
    EXPECT_EQ(volume, 0.5f);
    EXPECT_FALSE(ZuGameConfig::TryGet("missing", text));
    EXPECT_FALSE(ZuGameConfig::TryGet("missing", volume));
    EXPECT_EQ(text, "");
    EXPECT_EQ(volume, 0.f);

    ZuGameConfig::Set("present", "");
    text = "default";
    EXPECT_TRUE(ZuGameConfig::Get("present", text)); // the empty text is a value
    EXPECT_EQ(text, "");
    ZuGameConfig::Delete("present");
    ZuGameConfig::Delete("present"); // absent: nothing happens
    EXPECT_FALSE(ZuGameConfig::HasKey("present"));
}

// The per-user flag adds an underscore and the user number to the name, so a global entry and
// those of several users can exist side by side. The second number needs more than 32 bits.
TEST_F(GameConfigTest, PerUserEntriesFollowTheSignedInUser) {
    ZuGameConfig::Set("Slot", 5, true); // nobody signed in: user 0
    EXPECT_TRUE(ZuGameConfig::HasKey("Slot_0"));
    SignIn(987654321012LL);
    EXPECT_FALSE(ZuGameConfig::HasKey("Slot", true));
    ZuGameConfig::Set("Slot", 6, true);
    EXPECT_EQ(PlainText("Slot_987654321012"), "6");
    EXPECT_FALSE(ZuGameConfig::HasKey("Slot")); // the global entry is another one

    // A player-info object without a user record answers none: user 0 again.
    dwtest::CoreRoles().Player().signedInPlayer = [] { return std::optional<dw::SignedInPlayer>(); };
    std::int32_t slot = 0;
    EXPECT_TRUE(ZuGameConfig::Get("Slot", slot, true));
    EXPECT_EQ(slot, 5);
    std::string key = "Slot";
    ZuGameConfig::ConvertKey(key, false);
    EXPECT_EQ(key, "Slot");
}

TEST_F(GameConfigTest, FloatsFollowTheDeviceCulture) {
    pf::Culture::SetCurrent("fr-FR");
    ZuGameConfig::Set("blur", 0.8f);
    EXPECT_EQ(PlainText("blur"), "0,8");
    float blur = 0;
    EXPECT_TRUE(ZuGameConfig::Get("blur", blur));
    EXPECT_EQ(blur, 0.8f);
}

// Text that cannot be decrypted counts as missing, unlike text that decrypts but does not parse.
// Get then keeps its output, TryGet clears it, and both write to the log.
TEST_F(GameConfigTest, AnUnreadableValueReadsAsMissingWithALogLine) {
    ZuGameConfig::Set("VolumeBGM", 0.3f);
    const std::string key = ZuMD5::EncodeMD5("VolumeBGM");
    struct Case {
        const char* what;
        std::string stored;
    };
    const Case cases[] = {
        {"not Base64", "not base64!"},
        {"not whole blocks", "AAAA"}, // three bytes of ciphertext
        {"another passphrase", ZuTripleDES::EncodeTripleDES("SomeOtherKey", "0.3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf::PlayerPrefs::SetString(key, c.stored);
        // Cleared on each pass, so the two lines counted below are one from Get and one from
        // TryGet.
        lines.clear();
        float volume = 1.0f;
        EXPECT_FALSE(ZuGameConfig::Get("VolumeBGM", volume));
        EXPECT_EQ(volume, 1.0f);
        std::string text = "x";
        EXPECT_FALSE(ZuGameConfig::TryGet("VolumeBGM", text));
        EXPECT_EQ(text, "");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("[ZuGameConfig.Get]"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("VolumeBGM"), std::string::npos) << lines[0];
        EXPECT_TRUE(ZuGameConfig::HasKey("VolumeBGM")); // left in place
        EXPECT_EQ(pf::PlayerPrefs::GetString(key), c.stored);
    }

    // Values written under a passphrase read back only under it.
    ZuGameConfig::SetEncodeKey("SomeOtherKey");
    // The loop's last case is still in the store and was encrypted under the passphrase just set,
    // so the entry that could not be read a moment ago now can.
    std::string text;
    EXPECT_TRUE(ZuGameConfig::Get("VolumeBGM", text));
    EXPECT_EQ(text, "0.3");
    EXPECT_THROW(ZuGameConfig::SetEncodeKey(""), pf::ArgumentException);
    EXPECT_EQ(ZuGameConfig::EncodeKey(), "SomeOtherKey");
}

TEST_F(GameConfigTest, ValuesSurviveARestartOfTheStore) {
    SignIn(77);
    ZuGameConfig::Set("VolumeVoice", 0.25f);
    ZuGameConfig::Set("EncryptedUserNum", "c2VjcmV0");
    ZuGameConfig::Set("StartingItemSet_Armor_Rurad", 203004, true);
    ZuGameConfig::Save();
    Restart();

    float voice = 1.0f;
    std::string userNum;
    std::int32_t armor = 0;
    EXPECT_TRUE(ZuGameConfig::Get("VolumeVoice", voice));
    EXPECT_TRUE(ZuGameConfig::Get("EncryptedUserNum", userNum));
    EXPECT_TRUE(ZuGameConfig::Get("StartingItemSet_Armor_Rurad", armor, true));
    EXPECT_EQ(voice, 0.25f);
    EXPECT_EQ(userNum, "c2VjcmV0");
    EXPECT_EQ(armor, 203004);
    // Neither names nor values are readable in the file.
    const std::string file = pf::Files::ReadAllText(pf::PlayerPrefs::FilePath());
    for (const char* clear : {"VolumeVoice", "0.25", "EncryptedUserNum", "c2VjcmV0", "Armor", "203004"})
        EXPECT_EQ(file.find(clear), std::string::npos) << clear;
}

// SIGKILL cannot be caught, so the process ends with no destructors, buffer flushes or exit
// handlers. The parameter is there to match the hook's signature.
void KillSelf(const std::string&) { ::raise(SIGKILL); }

// Save writes a new file and then renames it into place, so a process that dies between the two
// steps must leave the old file complete. The kill happens in a child because the parent has to
// live on and inspect the file.
TEST_F(GameConfigTest, ASaveKilledMidWayLeavesTheOldValueWhole) {
    ZuGameConfig::Set("TransferAccountSaveDay", 3);
    ZuGameConfig::Set("MobtecSMSToken", std::string(4000, 'o'));
    ZuGameConfig::Save();

    // The child works on its own copy of memory, so its Set calls do not reach the parent. What
    // the two share is the directory on disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ZuGameConfig::Set("TransferAccountSaveDay", 4);
        ZuGameConfig::Set("MobtecSMSToken", std::string(4000, 'n'));
        pf::Files::SetBeforeRenameHookForTests(&KillSelf); // the new file is written, not yet in place
        // The hook kills the process inside this call. If the call did return, _exit would end the
        // child without running the rest of the test, and the parent would fail on the normal
        // exit.
        ZuGameConfig::Save();
        ::_exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that died earlier for some other reason would also leave the old values, so the
    // cause of death is checked first.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    // The parent still has the old values in memory and must drop them for the checks to read the
    // file.
    Restart();
    std::int32_t day = 0;
    std::string token;
    EXPECT_TRUE(ZuGameConfig::Get("TransferAccountSaveDay", day));
    EXPECT_TRUE(ZuGameConfig::Get("MobtecSMSToken", token));
    EXPECT_EQ(day, 3);
    // The token is one letter repeated, so a file cut short or mixed from both saves could not
    // match it.
    EXPECT_EQ(token, std::string(4000, 'o'));

    // A save that completes gives the new values, whole.
    ZuGameConfig::Set("TransferAccountSaveDay", 4);
    ZuGameConfig::Set("MobtecSMSToken", std::string(4000, 'n'));
    ZuGameConfig::Save();
    Restart();
    EXPECT_TRUE(ZuGameConfig::Get("TransferAccountSaveDay", day));
    EXPECT_TRUE(ZuGameConfig::Get("MobtecSMSToken", token));
    EXPECT_EQ(day, 4);
    EXPECT_EQ(token, std::string(4000, 'n'));
    // Counts everything in the directory, including whatever the killed child wrote and did not
    // rename.
    EXPECT_EQ(pf::Files::GetFiles(dir / "persistent").size(), 1u); // no stray temporary file
}

} // namespace
