// The broadcast directory's records decoded as the server sends them, the
// copy of a room, the address a screen may open, and the conversions between
// text languages, directory languages, codes and display texts.
#include <gtest/gtest.h>

#include <string>

#include "core/text/LocalizationDB.h"
#include "core/text/SupportLanguage.h"
#include "data/records/BroadcastRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;
using Ext = BroadcastTypeExtension;
using BL = ZuE_BROADCAST_LANGUAGE;

constexpr std::int64_t kMay1Ms = 1714521600000; // 2024-05-01 00:00:00 UTC

// Decoded dates are held in local time, so expected values take the same conversion and the tests
// hold in whatever zone the device has.
pf::DateTime LocalFromMs(std::int64_t ms) { return pf::DateTime::FromUnixTimeMilliseconds(ms).ToLocalTime(); }

class BroadcastRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One key is the Korean source text itself and the other a symbolic name; both are looked
        // up in the same table.
        LocalizationDB::localData.Set("전체", "All");
        LocalizationDB::localData.Set("VOZU_YVLive_List_Language_etc", "Other");
    }
    // The string table is static, and a text such as the tag set in ConceptTags would otherwise
    // stay for the tests that follow.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    dw::test::CapturedLog log; // holds the engine
};

TEST_F(BroadcastRecordsTest, RoomsOfTheDirectoryReply) {
    // The first room carries a full set of keys. The second has only two, one of them null, and
    // shows what a sparse entry decodes to.
    const auto rooms = pf::FromJson<std::vector<BroadcastRoom>>(R"([
        {"isBanner":true,"unm":70012,"nnm":"Aerin","lrp":1480,"leg":3,"ttl":"ranked grind","lanc":"ko",
         "pft":"tv","wbad":"https://tv.test/aerin","conc":"Rank,Team","stdtm":1714521600000,"eddtm":1714528800000,
         "viewers":12},
        {"unm":70013,"ttl":null}
    ])");
    // This has to stop the test on failure, because the lines below index both rooms.
    ASSERT_EQ(rooms.size(), 2u);
    const BroadcastRoom& r = rooms[0];
    EXPECT_TRUE(r.isBanner);
    EXPECT_EQ(r.userNum, 70012);
    EXPECT_EQ(r.nickname, "Aerin");
    // In this record lrp fills the rank points and leg the league points. BroadcastReadyRoom reads
    // the same lrp key into its league points, so the two mappings can't be shared.
    EXPECT_EQ(r.rankPoint, 1480);
    EXPECT_EQ(r.leaguePoint, 3);
    EXPECT_EQ(r.title, "ranked grind");
    EXPECT_EQ(r.langCode, "ko");
    EXPECT_EQ(r.platformType, "tv");
    EXPECT_EQ(r.webAddress, "https://tv.test/aerin");
    EXPECT_EQ(r.concept_, "Rank,Team");
    EXPECT_EQ(r.startDtm, LocalFromMs(kMay1Ms));
    // The reply's end is 1714528800000, which is 7,200,000 ms or two hours after the start.
    EXPECT_EQ(r.endDtm, LocalFromMs(kMay1Ms + 7200000));
    EXPECT_FALSE(rooms[1].isBanner);
    EXPECT_EQ(rooms[1].title, "");

    // Unlike the rooms, this record is keyed by its full member names. Its dates still arrive as
    // epoch milliseconds: 1717200000000 is 31 days after the start, 2024-06-01 00:00 UTC.
    const auto info = pf::FromJson<BroadcastInfo>(
        R"({"userNum":70012,"registDtm":1714521600000,"expireDtm":1717200000000,"grade":2})");
    EXPECT_EQ(info.userNum, 70012);
    EXPECT_EQ(info.registDtm, LocalFromMs(kMay1Ms));
    EXPECT_EQ(info.expireDtm, LocalFromMs(1717200000000));
    EXPECT_EQ(info.grade, 2);
}

TEST_F(BroadcastRecordsTest, ReadyRoomsDecodeAndTheSelectionStaysOnTheClient) {
    // The reply deliberately claims isSelect is true, so the false expected below can only come
    // from the decoder passing over that key.
    const auto room = pf::FromJson<BroadcastReadyRoom>(
        R"({"rky":"open-81","cat":1714521600000,"bsh":"bs2.test:7700","mc":18,"cc":7,"ttl":"custom",)"
        R"("lrp":2100,"hun":70012,"hunk":"Aerin","bmd":20,"hobs":true,"enpz":true,"pzm":{"1":500,"2":200},)"
        R"("pwd":"1234","isSelect":true})");
    EXPECT_FALSE(room.isSelect) << "not read from a reply";
    EXPECT_EQ(room.roomKey, "open-81");
    // The creation time stays a raw millisecond count here, whereas the dates of BroadcastRoom
    // become local date values.
    EXPECT_EQ(room.createdAT, 1714521600000);
    EXPECT_EQ(room.battleServerHost, "bs2.test:7700");
    EXPECT_EQ(room.maxCapacity, 18);
    EXPECT_EQ(room.curCapacity, 7);
    EXPECT_EQ(room.leaguePoint, 2100);
    EXPECT_EQ(room.hostUserNum, 70012);
    EXPECT_EQ(room.hostUserNick, "Aerin");
    // Mode number 20 in bmd decodes to the enum member.
    EXPECT_EQ(room.playMode, PlayMode::NORMAL);
    EXPECT_TRUE(room.hostObserver);
    EXPECT_TRUE(room.enablePrize);
    // JSON object keys are text, so "1" and "2" have to be parsed into the integer keys of the
    // map.
    EXPECT_EQ(room.prizeMap, (std::map<std::int32_t, std::int32_t>{{1, 500}, {2, 200}}));
    EXPECT_EQ(room.password, "1234");

    // The flag is set before encoding so that the key's absence can't be explained by a default
    // value being left out.
    BroadcastReadyRoom selected = room;
    selected.isSelect = true;
    EXPECT_EQ(pf::ToJson(selected).find("isSelect"), std::string::npos) << "never sent";
}

TEST_F(BroadcastRecordsTest, ACopiedRoomLastsTwoHoursFromTheCopy) {
    const pf::DateTime now = LocalFromMs(kMay1Ms + 12345);
    // The copy takes its start from the current time. Holding the clock still lets the start be
    // compared exactly with a later call to Now; the clock itself wants universal time, hence the
    // conversion.
    const pf::ManualWallClock clock(now.ToUniversalTime());
    // The original starts at the epoch and ends 1 ms later, so a copy that carried the old dates
    // over would miss both the start and the two-hour length.
    const BroadcastRoom room("Aerin", "ja", "tv", "title", "https://tv.test/a", LocalFromMs(0), LocalFromMs(1), true,
                             70012, 1480, "Cam");
    BroadcastRoom withLeague = room;
    // The constructor takes no league points. A non-zero value is put in afterwards, since with
    // the default 0 a dropped field would look the same as a copied one.
    withLeague.leaguePoint = 9;
    const BroadcastRoom copy = withLeague.CopyBroadcastRoom();
    EXPECT_EQ(copy.startDtm, pf::DateTime::Now());
    EXPECT_EQ(copy.endDtm - copy.startDtm, pf::TimeSpan::FromHours(2));
    EXPECT_EQ(copy.leaguePoint, 0) << "not copied";
    EXPECT_EQ(copy.nickname, "Aerin");
    EXPECT_EQ(copy.langCode, "ja");
    EXPECT_EQ(copy.platformType, "tv");
    EXPECT_EQ(copy.title, "title");
    EXPECT_EQ(copy.webAddress, "https://tv.test/a");
    EXPECT_TRUE(copy.isBanner);
    EXPECT_EQ(copy.userNum, 70012);
    EXPECT_EQ(copy.rankPoint, 1480);
    EXPECT_EQ(copy.concept_, "Cam");
}

TEST_F(BroadcastRecordsTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://tv.test/aerin", true},
        {"HTTP://tv.test:8080/a?b=1#c", true},
        {"http://x", true},
        {"", false},
        {"tv.test/aerin", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http://?q", false},
        {"javascript:alert(1)", false},
        {"file:///data/local/tmp", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"mailto:a@b.test", false},
        {" https://tv.test", false},
        {"https://tv.test/a b", false},
        {"https://tv.test/\n", false},
        {"httpx://tv.test", false},
    };
    for (const Case& c : cases) {
        BroadcastRoom room;
        room.webAddress = c.address;
        // An accepted address comes back unchanged, with the capitals of "HTTP" kept, and a
        // refused one gives an empty string, so callers can test for emptiness.
        EXPECT_EQ(room.GetOpenableAddress(), c.opened ? std::string(c.address) : std::string()) << c.address;
    }
}

TEST_F(BroadcastRecordsTest, ConceptTags) {
    // The display text of a tag is found under a key ending in the tag's number, so FromDesc(6)
    // below reads this entry.
    LocalizationDB::localData.Set("VOZU_YVLive_BCSetting_Tag_6", "Draws");
    EXPECT_TRUE(Ext::IsConceptType("Gacha"));
    EXPECT_TRUE(Ext::IsConceptType("Cam"));
    EXPECT_FALSE(Ext::IsConceptType("gacha")) << "exact case";
    EXPECT_FALSE(Ext::IsConceptType("6")) << "a number is no member name";
    EXPECT_FALSE(Ext::IsConceptType(""));
    EXPECT_EQ(Ext::FromDesc(6), "Draws");
}

TEST_F(BroadcastRecordsTest, DisplayTextOfEachDirectoryLanguage) {
    struct Case {
        BL language;
        std::string text;
    };
    // The seven named languages must show the same text as their counterparts among the text
    // languages, while All and Etc have entries of their own. A number outside the enum, such as 9
    // or -1, is shown as its decimal digits rather than as an empty text.
    const Case cases[] = {
        {BL::All, "All"},
        {BL::Korean, SupportLanguageExtension::FromDesc(SupportLanguage::Korean)},
        {BL::Japanese, SupportLanguageExtension::FromDesc(SupportLanguage::Japanese)},
        {BL::ChineseSimplified, SupportLanguageExtension::FromDesc(SupportLanguage::ChineseSimplified)},
        {BL::ChineseTraditional, SupportLanguageExtension::FromDesc(SupportLanguage::ChineseTraditional)},
        {BL::English, SupportLanguageExtension::FromDesc(SupportLanguage::English)},
        {BL::Thai, SupportLanguageExtension::FromDesc(SupportLanguage::Thai)},
        {BL::Vietnamese, SupportLanguageExtension::FromDesc(SupportLanguage::Vietnamese)},
        {BL::Etc, "Other"},
        {static_cast<BL>(9), "9"},
        {static_cast<BL>(-1), "-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ext::FromDesc(c.language), c.text) << static_cast<int>(c.language);
    // The table compares one conversion with another, so a literal text is checked as well: an
    // error shared by both would pass the loop but not this line.
    EXPECT_EQ(Ext::FromDesc(BL::Korean), "한국어");
}

TEST_F(BroadcastRecordsTest, AppCodesAndTextLanguageNumbers) {
    // "etc" is no text language and has to be recognised apart from the language codes; otherwise
    // it would fall to English as "xx" does.
    EXPECT_EQ(Ext::ConvertAppLanguageCode("etc"), 99);
    EXPECT_EQ(Ext::ConvertAppLanguageCode("ja"), static_cast<int>(SupportLanguage::Japanese));
    EXPECT_EQ(Ext::ConvertAppLanguageCode("xx"), static_cast<int>(SupportLanguage::English)) << "unknown: English";
    EXPECT_EQ(Ext::ConvertAppLanguageCode("ETC"), static_cast<int>(SupportLanguage::English)) << "exact case";

    // The number overload expects text-language numbers, not directory ones. It gives All for 0
    // and Other for a number outside the text languages, so 16 and 99 end alike.
    EXPECT_EQ(Ext::ConvertLanguageDesc(static_cast<int>(SupportLanguage::Thai)), "ภาษาไทย");
    EXPECT_EQ(Ext::ConvertLanguageDesc(0), "All");
    EXPECT_EQ(Ext::ConvertLanguageDesc(99), "Other");
    EXPECT_EQ(Ext::ConvertLanguageDesc(16), "Other") << "one past the last text language";
    // The explicit string_view picks the overload that takes a code instead of a number.
    EXPECT_EQ(Ext::ConvertLanguageDesc(std::string_view("etc")), "Other");
    EXPECT_EQ(Ext::ConvertLanguageDesc(std::string_view("vi")), "tiếng Việt");

    // Going back from number to code, both 0 and 16 give "etc". Since 15 is still "pl", the upper
    // bound lies between 15 and 16.
    EXPECT_EQ(Ext::ConvertAppLanguage(static_cast<int>(SupportLanguage::ChineseTraditional)), "zh_TW");
    EXPECT_EQ(Ext::ConvertAppLanguage(15), "pl");
    EXPECT_EQ(Ext::ConvertAppLanguage(0), "etc");
    EXPECT_EQ(Ext::ConvertAppLanguage(16), "etc");

    // Two kinds of name pass: codes the directory lists and member names of text languages.
    // Spanish therefore passes by its member name, although its code "es" does not, and digits
    // match neither kind.
    EXPECT_TRUE(Ext::IsBroadcastLanguage("zh_CN"));
    EXPECT_TRUE(Ext::IsBroadcastLanguage("etc"));
    EXPECT_TRUE(Ext::IsBroadcastLanguage("Spanish")) << "a text language's member name";
    EXPECT_FALSE(Ext::IsBroadcastLanguage("es"));
    EXPECT_FALSE(Ext::IsBroadcastLanguage("5"));
}

TEST_F(BroadcastRecordsTest, TextLanguagesToDirectoryLanguages) {
    struct Case {
        int textLanguage;
        int broadcast;
    };
    // There are three outcomes. A language the directory lists gets the directory's number, a
    // valid text language it lacks becomes 99, and a number that is no text language passes
    // through untouched. The last rule is why 16 stays 16 while Polish turns into 99.
    const Case cases[] = {
        {static_cast<int>(SupportLanguage::Korean), static_cast<int>(BroadcastLanguage::ko)},
        {static_cast<int>(SupportLanguage::English), static_cast<int>(BroadcastLanguage::en)},
        {static_cast<int>(SupportLanguage::Japanese), static_cast<int>(BroadcastLanguage::ja)},
        {static_cast<int>(SupportLanguage::Thai), static_cast<int>(BroadcastLanguage::th)},
        {static_cast<int>(SupportLanguage::Vietnamese), static_cast<int>(BroadcastLanguage::vi)},
        {static_cast<int>(SupportLanguage::ChineseTraditional), static_cast<int>(BroadcastLanguage::zh_TW)},
        {static_cast<int>(SupportLanguage::ChineseSimplified), static_cast<int>(BroadcastLanguage::zh_CN)},
        {static_cast<int>(SupportLanguage::Spanish), 99}, // not listed by the directory
        {static_cast<int>(SupportLanguage::Polish), 99},
        {0, 0},   // no text language: unchanged
        {16, 16}, // one past the last: unchanged
        {99, 99},
    };
    for (const Case& c : cases) EXPECT_EQ(Ext::ConvertBroadcastLanguage(c.textLanguage), c.broadcast) << c.textLanguage;
    // A code is first turned into a text language and then into a directory number. "es" is known
    // as Spanish and only the second step gives 99, whereas "xx" has already become English in the
    // first.
    EXPECT_EQ(Ext::ConvertBroadcastLanguage(std::string_view("th")), static_cast<int>(BroadcastLanguage::th));
    EXPECT_EQ(Ext::ConvertBroadcastLanguage(std::string_view("es")), 99);
    EXPECT_EQ(Ext::ConvertBroadcastLanguage(std::string_view("xx")), static_cast<int>(BroadcastLanguage::en))
        << "an unknown code reads as English first";
}

TEST_F(BroadcastRecordsTest, MemberNameConversions) {
    // Languages match by member name here, so one missing from the directory enum becomes Etc. A
    // zero also gives Etc, unlike in ConvertBroadcastLanguage, where it stays 0.
    EXPECT_EQ(Ext::ToBroadCastLanguage(SupportLanguage::Korean), BL::Korean);
    EXPECT_EQ(Ext::ToBroadCastLanguage(SupportLanguage::ChineseSimplified), BL::ChineseSimplified);
    EXPECT_EQ(Ext::ToBroadCastLanguage(SupportLanguage::Russian), BL::Etc);
    EXPECT_EQ(Ext::ToBroadCastLanguage(static_cast<SupportLanguage>(0)), BL::Etc);

    EXPECT_EQ(Ext::ToAppLanguage(BL::Japanese), "ja");
    EXPECT_EQ(Ext::ToAppLanguage(BL::ChineseTraditional), "zh_TW");
    // All stands for no single language and has no code of its own, so it shares "etc" with Etc
    // and with undefined numbers. Converting to a code and back therefore can't restore All.
    EXPECT_EQ(Ext::ToAppLanguage(BL::All), "etc");
    EXPECT_EQ(Ext::ToAppLanguage(BL::Etc), "etc");
    EXPECT_EQ(Ext::ToAppLanguage(static_cast<BL>(42)), "etc");

    // Only the directory's own member names count. "Spanish" names a text language but still ends
    // as Etc, and "All" is accepted as a member like the rest.
    EXPECT_EQ(Ext::ConvertBroadCastLanguage("Vietnamese"), BL::Vietnamese);
    EXPECT_EQ(Ext::ConvertBroadCastLanguage("All"), BL::All);
    EXPECT_EQ(Ext::ConvertBroadCastLanguage("Spanish"), BL::Etc);
    EXPECT_EQ(Ext::ConvertBroadCastLanguage("korean"), BL::Etc) << "exact case";
    EXPECT_EQ(Ext::ConvertBroadCastLanguage("3"), BL::Etc) << "a number is no member name";
    EXPECT_TRUE(log.Errors().empty()) << "none of these is a failure worth a log line";
}

} // namespace
