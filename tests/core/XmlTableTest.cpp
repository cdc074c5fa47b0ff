/*
 * Exercises the XML table reader from loading to saving, against text assets held in memory and,
 * for the save test, a temporary file. A load goes through a resource hook that the fixture points
 * at its own map of file names, and every log line of the reader lands in a vector, so a test can
 * check both the answer and what was reported. Lookups hand back node wrappers that may hold no
 * element, and typed reads on a wrapper convert one attribute's text. The hook, the log view and
 * the current culture are process-wide, so the fixture sets them up before each test and puts them
 * back afterwards. Most typed-read tests build a single-row document by a helper that reloads the
 * shared reader.
 */
#include "core/text/ZuXml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace {

// Effect is deliberately the member whose name is not all upper case: "effect" upper-cased gives
// "EFFECT", which matches nothing, while "bgm" gives BGM. NONE holds zero, the value a missing
// attribute yields.
PF_ENUM(TestSoundType, int, (NONE, 0), (BGM, 1), (Effect, 2), (VOICE, 3));

// The number in each element name matters, because the keyed lookup fills Code into
// "LeagueData_{0}". Rows 1 and 2 find themselves, row 3 has no key, row 4 points at an absent
// LeagueData_9, and row 5 points back at row 2. Changing a row changes the counts and log lines
// expected further down.
const char* const kLeagues = R"xml(<?xml version="1.0" encoding="utf-8"?>
<LeagueTypeData>
  <!-- the first league -->
  <LeagueData_1 Code="1" Name="Mouse" Point="100" Open="True" Tint="RGBA(1, 0.5, 0, 1)"/>
  <LeagueData_2 Code="2" Name="Wolf" Point="250" Open="false">
    <Reward Item="7" Count="3" Bonus="TRUE"/>
  </LeagueData_2>
  <LeagueData_3 Name="no key"/>
  <LeagueData_4 Code="9" Name="names a league that is not there"/>
  <LeagueData_5 Code="2" Name="names the second league again"/>
</LeagueTypeData>)xml";

// GoogleTest builds a new fixture for each test, so the assets, the collected lines and the reader
// start fresh, whereas the hooks it installs outlive it unless TearDown removes them.
class XmlTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The map is searched when a load happens, not here, so a test can add or replace assets
        // after SetUp has run.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(name);
            // An empty optional is how the hook reports an asset that does not exist, which is
            // different from an asset with zero bytes such as Empty.xml.
            if (it == assets.end()) return std::nullopt;
            // Copying by iterator range keeps embedded zero bytes, which the UTF-16 asset has
            // after each character.
            return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
        };
        // The view captures this fixture and copies the text, since a string_view does not own the
        // characters it points at.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        assets["LeagueTypeData.xml"] = kLeagues;
    }
    void TearDown() override {
        // The installed callback writes into the lines member, so it has to go before the fixture
        // is destroyed, or a later log line would reach a dead object.
        ZuFirebase::SetLineView({});
        dwtest::CoreRoles().Reset(); // no engine here to reset them
        // Several tests switch to a German or French culture; without this line their number
        // format would carry over into the tests that follow.
        pf::Culture::SetCurrent("en-US");
    }

    // One element with the given attribute text.
    ZuXmlNode Element(const std::string& value) {
        // Loading here replaces whatever document the xml member held, so a test that needs a
        // loaded table must not call this helper in between.
        xml.LoadXml("<Row/>");
        ZuXmlNode row = *xml.GetRootChild("Row");
        // Setting the value through the node, not inside the markup, lets a test pass any text
        // without escaping it and keeps leading and trailing spaces as given.
        row.AddAttribute("Value", value);
        return row;
    }

    std::map<std::string, std::string> assets;
    std::vector<std::string> lines;
    ZuXml xml;
};

// The names Row and Value come from the helper above: Code is the element's name and Key the
// attribute's. A failing read is expected to log this prefix followed by the raw attribute text.
const std::string kErrorLine = "[Xml] Error!!! xml load failed - Code : Row, Key : Value, Value : ";

// ---- loading --------------------------------------------------------------------

TEST_F(XmlTableTest, LoadsATableFromTheBundlesAndAnswersTypedLookups) {
    // With true the name goes to the bundle hook; with false, as in the save test, it is a path on
    // disk.
    ASSERT_TRUE(xml.Load("LeagueTypeData.xml", true));
    EXPECT_TRUE(lines.empty());
    std::optional<ZuXmlNode> second = xml.GetRootChild("LeagueTypeData/LeagueData_2");
    // Two separate questions: the optional says whether there was a document to search, and
    // HasElement says whether the search found an element.
    ASSERT_TRUE(second && second->HasElement());
    std::string name;
    std::int32_t point = 0;
    // Starting from true makes the later "false" visible as a real write.
    bool open = true;
    EXPECT_TRUE(second->GetAttr("Name", name));
    EXPECT_EQ(name, "Wolf");
    EXPECT_TRUE(second->GetAttr("Point", point));
    EXPECT_EQ(point, 250);
    // The returned true means that the attribute was found. The value itself arrives in the
    // argument and is false here.
    EXPECT_TRUE(second->GetAttr("Open", open));
    EXPECT_FALSE(open);

    std::uint32_t item = 0;
    std::uint64_t count = 0;
    bool bonus = false;
    // The child is looked up first and its attribute second. The three reads also cover the 32-bit
    // and 64-bit unsigned types and an upper-case "TRUE".
    EXPECT_TRUE(second->GetChildAttr("Reward", "Item", item));
    EXPECT_TRUE(second->GetChildAttr("Reward", "Count", count));
    EXPECT_TRUE(second->GetChildAttr("Reward", "Bonus", bonus));
    EXPECT_EQ(item, 7u);
    EXPECT_EQ(count, 3u);
    EXPECT_TRUE(bonus);
    // A miss at either level, the child or its attribute, returns false and leaves the 7 read
    // earlier in place.
    EXPECT_FALSE(second->GetChildAttr("Missing", "Item", item));
    EXPECT_FALSE(second->GetChildAttr("Reward", "Missing", item));
    EXPECT_EQ(item, 7u);

    // An XPath predicate selects by attribute.
    std::optional<ZuXmlNode> mouse = xml.GetRootChild("//*[@Name='Mouse']");
    ASSERT_TRUE(mouse && mouse->HasElement());
    EXPECT_EQ(mouse->p_xmlElement().Name(), "LeagueData_1");
    // The parent of a row is the root element, but one step further up is the document node, which
    // comes back as a wrapper without element and not as an error.
    EXPECT_EQ(mouse->GetParentNode().p_xmlElement().Name(), "LeagueTypeData");
    EXPECT_FALSE(xml.GetRootChild("LeagueTypeData")->GetParentNode().HasElement()) << "the document is no element";
}

// Each case first loads the good table, so the empty answers afterwards prove that a failed load
// drops the earlier rows instead of keeping them.
TEST_F(XmlTableTest, AFailedLoadNamesTheFileAndLeavesAnEmptyDocument) {
    // Sound is opened but not closed, so the closing tag of the root does not match and the parser
    // gives up.
    assets["Broken.xml"] = "<SoundTypeData><Sound Type=\"1\"></SoundTypeData>";
    assets["Empty.xml"] = "";
    struct Case {
        const char* name;
        const char* failure; // the failure's full text begins so
    };
    // For parser errors just the exception type is compared, because the rest of the text depends
    // on where parsing stopped. The missing asset has a fixed message and is compared in full.
    const Case cases[] = {
        {"Broken.xml", "System.Xml.XmlException: "},
        {"Empty.xml", "System.Xml.XmlException: "},
        {"Missing.xml", "System.IO.FileNotFoundException: The text asset Missing.xml is not in the bundles."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(xml.Load("LeagueTypeData.xml", true));
        // Clearing after the good load makes the single expected line belong to the failing one.
        lines.clear();
        EXPECT_FALSE(xml.Load(c.name, true));
        ASSERT_EQ(lines.size(), 1u);
        // No separator stands between the file name and the failure, so the line reads "xml load
        // error : Empty.xmlSystem.Xml.XmlException: " and so on.
        const std::string head = std::string("xml load error : ") + c.name + c.failure;
        EXPECT_EQ(lines[0].substr(0, head.size()), head) << lines[0];
        // The table stays empty, though a document exists.
        EXPECT_TRUE(xml.IsLoad());
        EXPECT_EQ(xml.p_InnerXml(), "");
        std::optional<ZuXmlNode> root = xml.GetRootChild("LeagueTypeData");
        // After a failed load the optional is filled but its wrapper is empty. Before any load the
        // optional itself is empty, as the next test shows.
        ASSERT_TRUE(root);
        EXPECT_FALSE(root->HasElement());
        EXPECT_TRUE(xml.GetAllChildData("LeagueTypeData").empty());
        EXPECT_TRUE(xml.GetAllChildData("LeagueTypeData", "Code", "LeagueData_{0}").empty());
    }
    // The parser's position is part of the text.
    ASSERT_TRUE(xml.Load("LeagueTypeData.xml", true) && !xml.Load("Broken.xml", true));
    EXPECT_NE(lines.back().find("Line 1, position"), std::string::npos) << lines.back();

    // Without the resource manager every table is missing.
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    // An empty hook stands for the absent manager, and the load then reports failure for an asset
    // that is still in the map.
    EXPECT_FALSE(xml.Load("LeagueTypeData.xml", true));
}

// Queries made before a load must answer with nothing instead of failing: an empty optional, an
// empty text and an empty list.
TEST_F(XmlTableTest, NoDocumentBeforeALoad) {
    EXPECT_FALSE(xml.IsLoad());
    EXPECT_FALSE(xml.GetRootChild("LeagueTypeData"));
    EXPECT_EQ(xml.p_InnerXml(), "");
    EXPECT_TRUE(xml.GetAllChildData("LeagueTypeData").empty());
}

// No XML declaration is present in either asset, so the byte order mark is the reader's clue to
// the encoding.
TEST_F(XmlTableTest, TheEncodingComesFromTheBytes) {
    // UTF-8 with a byte order mark, and UTF-16 little-endian with one.
    assets["Bom.xml"] = "\xEF\xBB\xBF<T Name=\"\xEB\x8A\x91\xEB\x8C\x80\"/>";
    // FF FE is the little-endian mark. Each ASCII character then takes two bytes, low byte first,
    // so "<" becomes 3C 00.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("<T Name=\"wolf\"/>")) utf16 += std::string{c, '\0'};
    assets["Utf16.xml"] = utf16;
    for (const char* file : {"Bom.xml", "Utf16.xml"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(xml.Load(file, true));
        std::string name;
        EXPECT_TRUE(xml.GetRootChild("T")->GetAttr("Name", name));
        // Attribute text comes out as UTF-8 whatever the asset used: the six Korean bytes
        // unchanged from the first, and plain four-byte "wolf" from the second.
        EXPECT_EQ(name, std::string(file) == "Bom.xml" ? "\xEB\x8A\x91\xEB\x8C\x80" : "wolf");
    }
}

// ---- typed attributes ---------------------------------------------------------------

TEST_F(XmlTableTest, IntegerAttributes) {
    // Here -1 is a marker for an expected exception, so no row can use it as an ordinary result.
    struct Case {
        std::string text;
        long long expected; // -1: the failure reaches the caller
    };
    // Surrounding spaces and a leading plus are accepted. 2147483647 is the largest 32-bit value,
    // and one more must throw instead of wrapping to a negative number. Empty text throws as well;
    // it is not read as 0.
    const Case int32Cases[] = {{"12", 12}, {" -12 ", -12}, {"+7", 7}, {"2147483647", 2147483647},
                               {"2147483648", -1}, {"1.5", -1}, {"12abc", -1}, {"", -1}};
    for (const Case& c : int32Cases) {
        SCOPED_TRACE(c.text);
        lines.clear();
        ZuXmlNode row = Element(c.text);
        // No row expects 99, so a read that claimed success without writing would fail the
        // comparison below.
        std::int32_t value = 99;
        if (c.expected == -1) {
            EXPECT_THROW(row.GetAttr("Value", value), pf::SystemException);
            // Logged with the element, the attribute and the value after the failure itself.
            ASSERT_GE(lines.size(), 2u);
            EXPECT_NE(lines.front().find("System."), std::string::npos) << lines.front();
            EXPECT_EQ(lines.back(), kErrorLine + c.text);
        } else {
            EXPECT_TRUE(row.GetAttr("Value", value));
            EXPECT_EQ(value, c.expected);
            EXPECT_TRUE(lines.empty());
        }
    }

    // Each unsigned width at its limit and one past it; a minus sign only on zero.
    struct Width {
        std::string limit, past;
    };
    // The first argument serves to pass a type; its value is not used. Every width then runs the
    // same five checks.
    auto check = [&](auto zero, const Width& w) {
        using T = decltype(zero);
        T value{};
        EXPECT_TRUE(Element(w.limit).GetAttr("Value", value)) << w.limit;
        // std::to_string promotes std::uint8_t to int, so 255 is compared as the text "255" and
        // not as a character.
        EXPECT_EQ(std::to_string(value), w.limit);
        EXPECT_THROW(Element(w.past).GetAttr("Value", value), pf::OverflowException) << w.past;
        // A negative number for an unsigned type counts as out of range, so the exception is the
        // overflow one and not the format one.
        EXPECT_THROW(Element("-1").GetAttr("Value", value), pf::OverflowException);
        EXPECT_TRUE(Element("-0").GetAttr("Value", value));
        EXPECT_EQ(value, T{0});
    };
    check(std::uint8_t{}, {"255", "256"});
    check(std::uint16_t{}, {"65535", "65536"});
    check(std::uint32_t{}, {"4294967295", "4294967296"});
    check(std::uint64_t{}, {"18446744073709551615", "18446744073709551616"});

    // Missing: false and untouched; TryGetAttr resets to 0 first.
    ZuXmlNode row = Element("12");
    // The same variable runs through all three reads: 5 survives the plain miss, becomes 0 on the
    // resetting miss, and ends as 12 once the attribute is found.
    std::int32_t count = 5;
    EXPECT_FALSE(row.GetAttr("Count", count));
    EXPECT_EQ(count, 5);
    EXPECT_FALSE(row.TryGetAttr("Count", count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(row.TryGetAttr("Value", count));
    EXPECT_EQ(count, 12);
}

// Tables are written with a point as decimal mark, so a float attribute has to read alike whatever
// culture the device is set to.
TEST_F(XmlTableTest, FloatsReadTheEnUsWayOnEveryDevice) {
    for (const char* device : {"en-US", "de-DE", "fr-FR"}) {
        SCOPED_TRACE(device);
        // The loop ends on fr-FR and the checks after it run under that culture too, until
        // TearDown restores en-US.
        pf::Culture::SetCurrent(device);
        float value = 0;
        EXPECT_TRUE(Element("1.5").GetAttr("Value", value));
        EXPECT_EQ(value, 1.5f);
        EXPECT_TRUE(Element("-0.25").GetAttr("Value", value));
        EXPECT_EQ(value, -0.25f);
        // Under German rules the comma would be the decimal mark, so reading 1000.5 here shows
        // that the device culture plays no part.
        EXPECT_TRUE(Element("1,000.5").GetAttr("Value", value)) << "en-US groups";
        EXPECT_EQ(value, 1000.5f);
    }
    lines.clear();
    float value = 3;
    // A bad float behaves like a bad integer: the exception text is logged first, then the line
    // with element, key and value, and the exception reaches the caller. The variable keeps its 3.
    EXPECT_THROW(Element("fast").GetAttr("Value", value), pf::FormatException);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "System.FormatException: Input string was not in a correct format.");
    EXPECT_EQ(lines.back(), kErrorLine + "fast");
    EXPECT_EQ(value, 3.0f);
}

TEST_F(XmlTableTest, BoolsAreTrueOnlyForTrueInAnyCase) {
    // Text other than "true" reads as false without an error, even "1" and "yes". The last row
    // shows that spaces are not trimmed, unlike for integers, where " -12 " is accepted.
    const std::pair<const char*, bool> cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"tRuE", true},
                                                  {"1", false},   {"yes", false}, {"", false},    {" true", false}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // The variable starts as the opposite of the expected value, so each row needs an actual
        // write to pass.
        bool value = !expected;
        EXPECT_TRUE(Element(text).GetAttr("Value", value));
        EXPECT_EQ(value, expected);
    }
    bool value = true;
    EXPECT_FALSE(Element("true").GetAttr("Missing", value));
    EXPECT_TRUE(value);
}

// Components are stored from left to right as they are read. The first bad or missing part ends
// the read and logs a line, but unlike integers and floats nothing is thrown.
TEST_F(XmlTableTest, VectorsAndColoursKeepWhatWasReadBeforeABadPart) {
    struct Case {
        std::string text;
        std::vector<float> expected; // the components after the read; 9 = left as it was
        bool logged;
    };
    // In "(1, x, 3)" the 1 is stored, "x" fails, and the third part is not reached although it is
    // a number, hence {1, 9, 9}. "(1, 2)" stores two parts and leaves z at 9.
    const Case vector3[] = {
        {"(1, 2, 3)", {1, 2, 3}, false},
        {"1,2,3", {1, 2, 3}, false},
        {"( 1 , 2 , 3 )", {1, 2, 3}, false},
        {"(1.5, -2, 3, 4)", {1.5f, -2, 3}, false}, // extra parts are ignored
        {"(1, x, 3)", {1, 9, 9}, true},
        {"(1, 2)", {1, 2, 9}, true},
        {"", {9, 9, 9}, true},
    };
    for (const Case& c : vector3) {
        SCOPED_TRACE(c.text);
        lines.clear();
        pf::Vector3 v{9, 9, 9};
        // True is returned even for the bad texts, because the attribute exists. A partial read
        // shows in the log and in the untouched components.
        EXPECT_TRUE(Element(c.text).GetAttr("Value", v));
        EXPECT_EQ((std::vector<float>{v.x, v.y, v.z}), c.expected);
        EXPECT_EQ(!lines.empty(), c.logged);
        if (c.logged) {
            EXPECT_EQ(lines.back(), kErrorLine + c.text);
        }
    }
    // Four parts are now required: the three-part text that is complete for a Vector3 leaves w at
    // 9 and logs.
    const Case vector4[] = {
        {"(1, 2, 3, 4)", {1, 2, 3, 4}, false},
        {" (0.5,0.25,0,1) ", {0.5f, 0.25f, 0, 1}, false},
        {"(1, 2, 3)", {1, 2, 3, 9}, true},
    };
    for (const Case& c : vector4) {
        SCOPED_TRACE(c.text);
        lines.clear();
        pf::Vector4 v{9, 9, 9, 9};
        EXPECT_TRUE(Element(c.text).GetAttr("Value", v));
        EXPECT_EQ((std::vector<float>{v.x, v.y, v.z, v.w}), c.expected);
        EXPECT_EQ(!lines.empty(), c.logged);
    }
    // The RGBA prefix is optional. A missing alpha is not filled with a default, so it keeps the 9
    // it had before.
    const Case colours[] = {
        {"RGBA(1, 0.5, 0, 1)", {1, 0.5f, 0, 1}, false},
        {"(0.2, 0.4, 0.6, 0.8)", {0.2f, 0.4f, 0.6f, 0.8f}, false},
        {"RGBA(1, 0.5, 0)", {1, 0.5f, 0, 9}, true},
        {"RGBA(1, half, 0, 1)", {1, 9, 9, 9}, true},
    };
    for (const Case& c : colours) {
        SCOPED_TRACE(c.text);
        lines.clear();
        pf::Color v{9, 9, 9, 9};
        EXPECT_TRUE(Element(c.text).GetAttr("Value", v));
        EXPECT_EQ((std::vector<float>{v.r, v.g, v.b, v.a}), c.expected);
        EXPECT_EQ(!lines.empty(), c.logged);
    }

    // Their numbers follow the device culture, unlike the float attributes:
    // on a German device "." groups digits, so 0.5 reads 5.
    pf::Culture::SetCurrent("de-DE");
    // The German reading drops the point as a group separator, turning "0.5" into "05", which is
    // 5. The other two parts are whole numbers and are not affected.
    pf::Vector3 v;
    EXPECT_TRUE(Element("(0.5, 1, 2)").GetAttr("Value", v));
    EXPECT_EQ((std::vector<float>{v.x, v.y, v.z}), (std::vector<float>{5, 1, 2}));
    pf::Color c;
    EXPECT_TRUE(Element("RGBA(1, 0.5, 0, 1)").GetAttr("Value", c));
    // The same text gave a green of 0.5 under en-US in the table above.
    EXPECT_EQ(c.g, 5.0f);
}

TEST_F(XmlTableTest, DatesKeepTheirClockAndUnreadableOnesGiveTheZeroDate) {
    struct Case {
        const char* text;
        bool read;
        pf::DateTime expected;
    };
    // "27/12/2026" fails because en-US puts the month first and there is no month 27. PM moves 10
    // to 22 in the row before it.
    const Case cases[] = {
        {"2026-12-27 10:00:00", true, pf::DateTime(2026, 12, 27, 10, 0, 0)},
        {"2026-12-27T10:00:00+09:00", true, pf::DateTime(2026, 12, 27, 10, 0, 0)}, // as written, not converted
        {"12/27/2026 10:00:00 PM", true, pf::DateTime(2026, 12, 27, 22, 0, 0)},    // the en-US order
        {"27/12/2026", false, pf::DateTime::MinValue},
        {"soon", false, pf::DateTime::MinValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lines.clear();
        // A start value in the year 2000 shows that a failed read overwrites the variable with the
        // zero date.
        pf::DateTime value(2000, 1, 1);
        EXPECT_EQ(Element(c.text).GetAttr("Value", value), c.read);
        EXPECT_EQ(value, c.expected);
        // Even the text with a +09:00 offset yields a date with no zone attached.
        EXPECT_EQ(value.Kind(), pf::DateTimeKind::Unspecified);
        EXPECT_TRUE(lines.empty()) << "text that does not parse is no error";
    }
    pf::DateTime value(2000, 1, 1);
    // A missing date attribute also resets the value, whereas the plain read of a missing integer,
    // float or bool leaves it alone.
    EXPECT_FALSE(Element("soon").GetAttr("Missing", value));
    EXPECT_EQ(value, pf::DateTime::MinValue);
}

TEST_F(XmlTableTest, EnumerationsByNameThenUpperCasedNeverByNumber) {
    struct Case {
        const char* text;
        bool read;
        TestSoundType expected;
    };
    // Two attempts are made, first the text as written and then its upper-cased form. "Voice" is
    // no member, but "VOICE" is. " BGM" fails both times because the space is kept.
    const Case cases[] = {
        {"BGM", true, TestSoundType::BGM},
        {"bgm", true, TestSoundType::BGM},       // upper-cased, it names a member
        {"Voice", true, TestSoundType::VOICE},
        {"Effect", true, TestSoundType::Effect}, // exact
        {"effect", false, TestSoundType::Effect}, // "EFFECT" is no member: left as it was
        {"2", false, TestSoundType::Effect},
        {" BGM", false, TestSoundType::Effect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every read starts at Effect, so a failed one must still show Effect. For "2", which is
        // Effect's own number, the false return is what shows that numbers are refused.
        TestSoundType value = TestSoundType::Effect;
        EXPECT_EQ(Element(c.text).GetAttr("Value", value), c.read);
        EXPECT_EQ(value, c.expected);
    }
    TestSoundType value = TestSoundType::Effect;
    // Missing and unreadable differ: a missing attribute sets the zero member, while an unknown
    // name leaves the old one.
    EXPECT_FALSE(Element("BGM").GetAttr("Missing", value));
    EXPECT_EQ(value, TestSoundType::NONE) << "a missing attribute gives the zero member";
    EXPECT_TRUE(lines.empty());
}

// The row has no attribute other than Value, so each read of "Missing" is a miss, and each
// variable starts at something other than its reset value.
TEST_F(XmlTableTest, TryGetAttrResetsEveryType) {
    ZuXmlNode row = Element("x");
    std::string text = "old";
    float f = 1;
    bool b = true;
    pf::Vector3 v{1, 1, 1};
    pf::Color c{1, 1, 1, 1};
    pf::DateTime d(2000, 1, 1);
    TestSoundType e = TestSoundType::BGM;
    EXPECT_FALSE(row.TryGetAttr("Missing", text));
    EXPECT_FALSE(row.TryGetAttr("Missing", f));
    EXPECT_FALSE(row.TryGetAttr("Missing", b));
    EXPECT_FALSE(row.TryGetAttr("Missing", v));
    EXPECT_FALSE(row.TryGetAttr("Missing", c));
    EXPECT_FALSE(row.TryGetAttr("Missing", d));
    EXPECT_FALSE(row.TryGetAttr("Missing", e));
    EXPECT_EQ(text, "");
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(b);
    EXPECT_EQ(v, pf::Vector3(0, 0, 0));
    EXPECT_EQ(c, pf::Color{});
    EXPECT_EQ(d, pf::DateTime::MinValue);
    EXPECT_EQ(e, TestSoundType::NONE);
    // TryGet keeps the text when the attribute is missing.
    text = "old";
    // TryGet and TryGetAttr differ on a miss: the text just reset by TryGetAttr above is kept
    // here.
    EXPECT_FALSE(row.TryGet("Missing", text));
    EXPECT_EQ(text, "old");
    EXPECT_TRUE(row.TryGet("Value", text));
    EXPECT_EQ(text, "x");
}

// ---- children ---------------------------------------------------------------------------

TEST_F(XmlTableTest, AllChildDataSkipsCommentsUnlessAsked) {
    ASSERT_TRUE(xml.Load("LeagueTypeData.xml", true));
    // All five rows count, including those with a missing, dangling or repeated key, because this
    // form does not look at keys.
    std::vector<ZuXmlNode> rows = xml.GetAllChildData("LeagueTypeData");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].p_xmlElement().Name(), "LeagueData_1");

    // The comment stands before the first row in the document, so it takes index 0 and moves the
    // rows up by one.
    rows = xml.GetAllChildData("LeagueTypeData", true);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(rows[0].HasElement()) << "the comment has no element";

    // A text child gives a wrapper without element; a missing root, nothing.
    xml.LoadXml("<Root>text<A/><!-- c --></Root>");
    rows = xml.GetAllChildData("Root");
    // Three child nodes, less the comment, leave the text and the A element.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].HasElement());
    EXPECT_TRUE(rows[1].HasElement());
    EXPECT_TRUE(xml.GetAllChildData("Nothing").empty());
}

// Each child supplies a key, the key is put into the pattern, and the pattern is looked up under
// the root. The result is therefore the element that was named, not the child that named it.
TEST_F(XmlTableTest, KeyedChildDataLogsBothDataLoadErrors) {
    ASSERT_TRUE(xml.Load("LeagueTypeData.xml", true));
    lines.clear();
    // Code 1 selects LeagueData_1, code 2 selects LeagueData_2, and row 5 with code 2 selects
    // LeagueData_2 once more. Rows 3 and 4 add nothing and log one line each.
    std::vector<ZuXmlNode> rows = xml.GetAllChildData("LeagueTypeData", "Code", "LeagueData_{0}");
    std::vector<std::string> names;
    for (const ZuXmlNode& row : rows) {
        std::string name;
        row.GetAttr("Name", name);
        names.push_back(name);
    }
    // LeagueData_5 names the second league again, which is added twice.
    EXPECT_EQ(names, (std::vector<std::string>{"Mouse", "Wolf", "Wolf"}));
    // Error 1 is a child without the key attribute, Error 2 a key whose filled pattern finds no
    // element. The two texts are compared exactly, including their different spacing after the
    // exclamation marks.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[DataLoad] Error 1 !!!  Not found NodeData   rootType - LeagueTypeData, nodeType - Code",
                         "[DataLoad] Error 2 !!! Not found NodeData   nodeType - Code, formatType - LeagueData_9",
                     }));

    // With comments included, the comment is a child without the key.
    lines.clear();
    // The rows found stay at three. The lines are Error 1 for the comment, Error 1 for row 3 and
    // Error 2 for row 4.
    EXPECT_EQ(xml.GetAllChildData("LeagueTypeData", "Code", "LeagueData_{0}", true).size(), 3u);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 21), "[DataLoad] Error 1 !!");
}

// Covers the two child lookups: the list form returns whatever nodes the path selects, the single
// form accepts an element and nothing else.
TEST_F(XmlTableTest, ChildSelections) {
    xml.LoadXml("<Root><A n=\"1\"/><!-- c --><A n=\"2\"/>text<B/></Root>");
    ZuXmlNode root = *xml.GetRootChild("Root");
    EXPECT_TRUE(root.HasChild());

    std::optional<std::vector<ZuXmlNode>> as = root.GetChilds("A");
    ASSERT_TRUE(as);
    EXPECT_EQ(as->size(), 2u);
    EXPECT_FALSE(root.GetChilds("C")) << "none, not an empty list";
    // The path is relative to the node and may end on attributes. It collects n from both A
    // elements.
    std::optional<std::vector<ZuXmlNode>> attributes = root.GetChilds("A/@n");
    ASSERT_TRUE(attributes);
    ASSERT_EQ(attributes->size(), 2u);
    EXPECT_FALSE((*attributes)[0].HasElement()) << "an attribute is no element";

    std::optional<std::vector<ZuXmlNode>> all = root.GetChilds();
    ASSERT_TRUE(all);
    // Root has five children: A, the comment, A, the text and B.
    EXPECT_EQ(all->size(), 4u) << "the comment is left out, the text is not";

    std::optional<ZuXmlNode> b = root.GetChild("B");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->HasChild());
    EXPECT_FALSE(b->GetChilds()) << "no children: none";
    EXPECT_FALSE(root.GetChild("C"));
    EXPECT_FALSE(root.GetChild("A/@n")) << "not an element";
    EXPECT_FALSE(root.GetChild("text()"));
    // A path that cannot be parsed throws, in contrast to a valid path that merely finds nothing.
    EXPECT_THROW(root.GetChild("A["), pf::XPathException);

    // A wrapper without element reads as empty.
    ZuXmlNode none;
    std::string text = "kept";
    EXPECT_FALSE(none.GetAttr("n", text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(none.HasChild());
    EXPECT_FALSE(none.GetChild("A"));
    EXPECT_FALSE(none.GetChilds("A"));
    EXPECT_EQ(none.p_InnerXml(), "");
    // Writing inner markup to an empty wrapper is ignored without an exception, while adding a
    // node to one throws, as the next test checks.
    none.p_InnerXml("<A/>");
    EXPECT_EQ(none.p_InnerXml(), "");
}

TEST_F(XmlTableTest, BuildSaveAndLoadAgain) {
    // Creating a root makes a document without any load, so IsLoad turns true at once.
    ZuXmlNode root = xml.CreateRootNode("SoundTypeData");
    EXPECT_TRUE(xml.IsLoad());
    // Adds the child and its first attribute in one step and returns the child, so more attributes
    // can follow on it.
    ZuXmlNode a = root.AddNodeAttribute("Sound", "SoundType", "BGM");
    a.AddAttribute("Min", "1");
    a.AddAttribute("Min", "2"); // replaces
    ZuXmlNode b = root.AddNode("Sound");
    b.p_InnerXml("<Clip Name=\"x\"/>");
    // The inner markup is parsed and written out again, not kept as text, which is why a space
    // appears before the closing slash.
    EXPECT_EQ(b.p_InnerXml(), "<Clip Name=\"x\" />");
    EXPECT_TRUE(b.RemoveNode(*b.GetChild("Clip")));
    // Removal needs the node's actual parent. A sibling is refused with false and stays where it
    // is.
    EXPECT_FALSE(b.RemoveNode(a)) << "not a child of b";
    EXPECT_FALSE(b.HasAttr("SoundType"));
    b.AddAttribute("SoundType", "Effect");
    EXPECT_TRUE(b.RemoveAttribute("SoundType"));
    EXPECT_FALSE(b.RemoveAttribute("SoundType"));
    // The declaration is exactly 55 characters long, so the comparison stops before the root
    // element.
    EXPECT_EQ(xml.p_InnerXml().substr(0, 55), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    EXPECT_THROW(ZuXmlNode().AddNode("X"), pf::InvalidOperationException);

    dwtest::TempDir dir;
    const std::string path = dir.path() + "/Sound.xml";
    xml.Save(path);
    // A second reader ensures that the rows come from the saved file and not from the document
    // still in memory.
    ZuXml again;
    ASSERT_TRUE(again.Load(path, false));
    // The pattern may be any path: "BGM" turns it into Sound[@SoundType='BGM'], which selects the
    // first sound.
    std::vector<ZuXmlNode> rows = again.GetAllChildData("SoundTypeData", "SoundType", "Sound[@SoundType='{0}']");
    ASSERT_EQ(rows.size(), 1u);
    std::int32_t min = 0;
    EXPECT_TRUE(rows[0].GetAttr("Min", min));
    // The value 2 shows that the replaced attribute, not the first one, was saved.
    EXPECT_EQ(min, 2);
    EXPECT_EQ(lines.size(), 1u) << "the second sound has no key";

    EXPECT_FALSE(again.Load(dir.path() + "/Missing.xml", false));
    // For a file on disk the log names the full path, so the text after the prefix begins with a
    // slash.
    EXPECT_EQ(lines.back().substr(0, 18), "xml load error : /");
}

} // namespace
