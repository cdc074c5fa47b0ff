// The scenario catalogue: its four files, what a file must hold, the XML it
// refuses, lookups by number and text, and the clear marks kept in the
// player's task summaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextAsset.h"
#include "platform/lib/Exceptions.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// Builds a well-formed scenario file around an id, a name and a contents element. The goal and
// desc keys are made from the id, so 10101 gives "goal_10101" and "desc_10101" and a looked-up
// text shows which file it came from. The arguments are pasted in unescaped and must already be
// valid XML.
std::string ScenarioFile(const std::string& id, const std::string& name, const std::string& contents = "<contents/>") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<scenario>\n  <scene id=\"" + id + "\" name=\"" + name +
           "\"/>\n  <summary goal=\"goal_" + id + "\" desc=\"desc_" + id + "\"/>\n  " + contents + "\n</scenario>";
}

// Stands in for the asset bundle with the map in files, which a test may change before it builds a
// catalogue. The loader set here reads that map at the moment of each request, so later edits take
// effect without setting it again.
class ScenarioDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        files = {{"Intro.xml", ScenarioFile("10001", "intro_title")},
                 {"Intro_Skip.xml", ScenarioFile("10002", "skip_title")},
                 {"Tutorial_1.xml", ScenarioFile("10101", "tutorial_title", "<contents><wait ms=\"200\"/></contents>")},
                 {"Education.xml", ScenarioFile("00101", "education_title")}};
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // The name is noted before the lookup, so a request for a missing file is recorded
            // too, and asked gives the full order of requests.
            asked.push_back(name);
            const auto found = files.find(name);
            // No value means the bundle lacks the file, which is a different case from a file that
            // is there but empty.
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
    }
    // The localized texts, the player info and the echo setting are global, so they are put back
    // here; otherwise a title or a task list set by one test would still be there for the next.
    void TearDown() override {
        LocalizationDB::localData.clear();
        ZuPlayerInfo::Clear();
        pf::SetLogEcho(true);
    }

    // Makes task summaries in the order given and keeps repeated numbers, which the clear mark
    // test relies on.
    static std::vector<Duskwarden::Model::TaskSummary> TaskList(std::initializer_list<std::pair<int, bool>> list) {
        std::vector<Duskwarden::Model::TaskSummary> tasks;
        for (const auto& [number, cleared] : list) {
            Duskwarden::Model::TaskSummary task;
            task.taskNum = number;
            task.cleared = cleared;
            tasks.push_back(task);
        }
        return tasks;
    }

    dw::test::CapturedLog log;
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

TEST_F(ScenarioDBTest, TheCatalogueReadsTheFourFilesInOrderAndLooksTheirTextsUp) {
    // Two keys are set before the catalogue is built, and desc_10101 is left out on purpose, so
    // one entry shows both a translated text and the fallback to the key.
    LocalizationDB::localData.Set("tutorial_title", "First battle");
    LocalizationDB::localData.Set("goal_10101", "Win the battle");
    const ScenarioDB catalogue;

    EXPECT_EQ(asked, (std::vector<std::string>{"Intro.xml", "Intro_Skip.xml", "Tutorial_1.xml", "Education.xml"}));
    std::vector<std::string> ids;
    for (const auto& info : catalogue.p_scenarioList()) ids.push_back(info->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"10001", "10002", "10101", "00101"}));

    const std::shared_ptr<ScenarioInfo> tutorial = catalogue.GetScenario("10101");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->sceneName, "First battle");
    EXPECT_EQ(tutorial->goal, "Win the battle");
    EXPECT_EQ(tutorial->desc, "desc_10101") << "a key missing from the text database reads as itself";
    // The file has no space before the closing slash of wait, but the expected text does: data is
    // written out again from the parsed element, not cut from the file as it stood.
    EXPECT_EQ(tutorial->data, "<contents><wait ms=\"200\" /></contents>");
}

TEST_F(ScenarioDBTest, ANumberIsLookedUpAsFiveDigitsAndAnUnknownOneFindsNothing) {
    const ScenarioDB catalogue;
    // Shared pointers compare by address, so both forms must hand back the same entry and not two
    // equal copies.
    EXPECT_EQ(catalogue.GetScenario(10101), catalogue.GetScenario("10101"));
    ASSERT_NE(catalogue.GetScenario(101), nullptr) << "101 is looked up as 00101";
    EXPECT_EQ(catalogue.GetScenario(101)->id, "00101");
    EXPECT_EQ(catalogue.GetScenario("101"), nullptr) << "text is compared exactly";
    EXPECT_EQ(catalogue.GetScenario(99999), nullptr);
    EXPECT_EQ(catalogue.GetScenario(""), nullptr);
}

TEST_F(ScenarioDBTest, AFileIsReadFromItsFirstElementsWhereverTheyStand) {
    // Two kinds of line break are mixed here. In the goal, the doubled backslash puts a literal
    // backslash and n into the XML, while the desc holds a real newline character. The scene with
    // id 20001 sits one level deeper than the other, so the first in document order wins whatever
    // its depth.
    const std::shared_ptr<ScenarioInfo> info = ScenarioDB::Parse(
        "<root><meta><scene id=\"20001\" name=\"first\"/></meta>"
        "<scene id=\"20002\" name=\"second\"/>"
        "<summary goal=\"A\\nB\" desc=\"line\none\"/>"
        "<contents><img id=\"1\" block=\"true\"/><!-- note --></contents><contents><other/></contents></root>");
    EXPECT_EQ(info->id, "20001") << "the first scene counts";
    EXPECT_EQ(info->sceneName, "first");
    EXPECT_EQ(info->goal, "AB") << "a backslash and n are removed before parsing";
    EXPECT_EQ(info->desc, "line one") << "a real line break is the reader's: a space in a parameter";
    // Only the first contents element is kept, with the comment inside it; the second one, holding
    // other, is ignored.
    EXPECT_EQ(info->data, "<contents><img id=\"1\" block=\"true\" /><!-- note --></contents>");

    // The three bytes EF BB BF are the UTF-8 byte order mark. This goes through the text asset
    // form of Parse, where the mark has to be gone before the XML is read.
    const std::string bom = std::string("\xEF\xBB\xBF") + ScenarioFile("30001", "bom");
    const pf::TextAsset asset("Intro", std::vector<std::uint8_t>(bom.begin(), bom.end()));
    EXPECT_EQ(ScenarioDB::Parse(asset)->id, "30001") << "a text asset's byte order mark is not text";
}

TEST_F(ScenarioDBTest, AFileWithoutAnElementOrParameterOrWithBadXmlIsRefused) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Complete pieces for the table below, so that a row fails for the one thing its label names
    // and not for a second gap.
    const std::string scene = "<scene id=\"1\" name=\"n\"/>";
    const std::string summary = "<summary goal=\"g\" desc=\"d\"/>";
    const Case cases[] = {
        {"no scene", "<s>" + summary + "<contents/></s>"},
        {"no summary", "<s>" + scene + "<contents/></s>"},
        {"no contents", "<s>" + scene + summary + "</s>"},
        {"no id", "<s><scene name=\"n\"/>" + summary + "<contents/></s>"},
        {"no name", "<s><scene id=\"1\"/>" + summary + "<contents/></s>"},
        {"no goal", "<s>" + scene + "<summary desc=\"d\"/><contents/></s>"},
        {"no desc", "<s>" + scene + "<summary goal=\"g\"/><contents/></s>"},
        {"unclosed element", "<s>" + scene + summary + "<contents>"},
        {"no root", ""},
        {"entity declared in a document type",
         "<!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]><s>" + scene +
             "<summary goal=\"&b;\" desc=\"d\"/><contents/></s>"},
        {"external document type", "<!DOCTYPE s SYSTEM \"file:///etc/passwd\"><s>" + scene + summary + "<contents/></s>"},
        {"declaration after the root's start", "<s>" + scene + summary + "<contents/><!ENTITY x \"y\"></s>"},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(ScenarioDB::Parse(c.text), pf::XmlException) << c.what;
    }
    // A document type's text inside a comment or CDATA is only text.
    EXPECT_NO_THROW(ScenarioDB::Parse("<s><!-- <!DOCTYPE x> -->" + scene + summary +
                                      "<contents><![CDATA[<!ENTITY y>]]></contents></s>"));
    // References are resolved in a single pass: &amp;name; becomes &name; and is not read again as
    // a reference to an entity called name.
    EXPECT_EQ(ScenarioDB::Parse("<s>" + scene + "<summary goal=\"&lt;b&gt; &amp;name;\" desc=\"d\"/><contents/></s>")->goal,
              "<b> &name;")
        << "XML's own references are read";
}

// A file that is missing or does not parse stays so however often the
// game-data loader retries the catalogue: it is left out with a line and the
// others load, so the start-up goes on.
TEST_F(ScenarioDBTest, AMissingOrBrokenFileIsLeftOutWithALine) {
    // One damaged file per case, with the ids that must still load, in catalogue order.
    struct Case {
        const char* file;
        std::optional<std::string> text; // none: the bundle lacks the file
        std::vector<std::string> ids;
        const char* what;
    };
    // The NUL byte is added through the count and character constructor of std::string, because a
    // plain literal would end at it and the file would stay intact.
    const std::vector<Case> cases = {
        {"Tutorial_1.xml", std::nullopt, {"10001", "10002", "00101"}, "missing from the bundle"},
        {"Intro.xml", std::nullopt, {"10002", "10101", "00101"}, "the first file missing"},
        {"Intro.xml", ScenarioFile("10001", "intro_title") + std::string(1, '\0'),
         {"10002", "10101", "00101"}, "a NUL byte in the first file"},
        {"Tutorial_1.xml", "<scenario><scene id=\"10101\"", {"10001", "10002", "00101"}, "cut short"},
        {"Education.xml", "<scenario>\xFF</scenario>", {"10001", "10002", "10101"}, "text that is not UTF-8"},
        {"Intro_Skip.xml", "<s><scene id=\"10002\" name=\"n\"/><contents/></s>", {"10001", "10101", "00101"},
         "no summary"},
    };
    files["Tutorial_1.xml"] = ScenarioFile("10101", "t");
    // A copy of the four good files. Each case starts from it, so damage done by one case does not
    // carry over to the next.
    const std::map<std::string, std::string> sound = files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files = sound;
        if (c.text)
            files[c.file] = *c.text;
        else
            files.erase(c.file);
        // Cleared per case, so a line logged for an earlier file cannot satisfy the checks below.
        log.Clear();
        ASSERT_NO_THROW(GameDB::LoadScenario()) << "the game-data loader's job does not fail over and over";
        ASSERT_NE(GameDB::scenario(), nullptr);
        std::vector<std::string> ids;
        for (const auto& info : GameDB::scenario()->p_scenarioList()) ids.push_back(info->id);
        EXPECT_EQ(ids, c.ids);
        // Log lines name the file without its extension: dropping the last four characters turns
        // "Tutorial_1.xml" into "Tutorial_1".
        const std::string name = std::string(c.file).substr(0, std::string(c.file).size() - 4);
        const std::vector<std::string> lines = log.Errors();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "[ScenarioDB] " + name + " is left out of the catalogue"),
                  lines.end())
            << ::testing::PrintToString(lines);
        // A missing file gets this second line as well as the one above, so the log tells it apart
        // from a file that was found but refused.
        if (!c.text) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), "[ScenarioDB.Load] " + name + " File is not Exist!!"),
                      lines.end());
        }
        EXPECT_EQ(asked.back(), "Education.xml") << "the files after it are read";
        // The catalogue is held globally by GameDB. Dropping it makes the null check of the next
        // case depend on a new load, and leaves none behind after the last one.
        GameDB::set_scenario(nullptr);
    }
}

TEST_F(ScenarioDBTest, TheClearMarkIsTheFirstMatchingTaskSummary) {
    const ScenarioDB catalogue;
    const std::shared_ptr<ScenarioInfo> tutorial = catalogue.GetScenario("10101");
    // 10101 is listed twice, uncleared first and cleared second. The mark reads false because the
    // first match decides; SetClear then changes index 1 and leaves task 5 alone.
    ZuPlayerInfo::Get().p_tasksSummaries = TaskList({{5, false}, {10101, false}, {10101, true}});
    EXPECT_FALSE(tutorial->IsClearedScenario());

    tutorial->SetClear();
    const auto& tasks = *ZuPlayerInfo::Get().p_tasksSummaries;
    EXPECT_TRUE(tasks[1].cleared);
    EXPECT_FALSE(tasks[0].cleared);
    EXPECT_TRUE(tutorial->IsClearedScenario());

    // "00101" is task 101: none in the list, so the list is logged.
    log.Clear();
    EXPECT_FALSE(catalogue.GetScenario(101)->IsClearedScenario());
    // One line per summary in list order, so the repeated number is logged twice.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"리스트 : 5", "리스트 : 10101", "리스트 : 10101"}));
}

} // namespace
