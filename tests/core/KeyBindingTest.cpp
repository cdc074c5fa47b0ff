// The desktop key-binding table: the binding text's rules, the per-frame
// refresh driven by the engine's input driver, and the load of the base file
// and the player's copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/OvikInput.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"

namespace dwtest {
namespace {

using Duskwarden::Input::OvikInput;
using Duskwarden::Input::OvikInputManager;
using Code = OvikActionCode;
using Names = std::vector<std::string>;

// The manager, the input driver and the log view are reached through static calls, so their state
// outlives a test. This fixture resets the input and hooks the log in SetUp, and undoes both in
// TearDown. A test sets driver state first and then calls Frame(), whose engine step makes the
// bindings pick it up.
class KeyBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Input::Reset();
        StartInEmptyScene();
        // Keeps error lines and drops the other levels, so a test can compare the whole list with
        // what it expects. The lambda holds `this`, which is why TearDown must take the view away
        // before the fixture is destroyed.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // Must come before the members are destroyed: `errors` goes before `engine`, being
        // declared after it, so a line logged while the engine shuts down would otherwise be
        // written into a dead vector.
        ZuFirebase::SetLineView({});
        pf::Input::Reset();
    }

    // Hands back a list of its own, in the order the keys were bound. A code with no binding gives
    // an empty list, the same as a code bound to nothing, so tests that must tell the two apart
    // bind a key first.
    static Names KeysOf(Code code) { return OvikInputManager::GetInput(code).GetKeyCodes(); }
    // One frame of a quarter second (exact in binary, below the engine's
    // longest frame).
    void Frame() { engine.Step(0.25f); }

    pf::Engine engine;
    std::vector<std::string> errors;
};

// ---- the binding text ----

TEST_F(KeyBindingTest, EachTokenRuleReplacesTheNamedBinding) {
    struct Row {
        std::string_view text;
        Code code;
        Names keys;
    };
    // The byte order mark stands in a literal of its own because a hex escape takes in as many hex
    // digits as follow: written in one piece, the B and A of BASIC would join \xBF. The two
    // numeric rows with 7 and the one with 107 pin the numbers of their codes, so renumbering the
    // enum breaks them. The "200=K" row shows that an undeclared number does not refuse the lines
    // after it.
    const std::vector<Row> rows{
        {"BASIC_SEARCH=S // the search key", Code::BASIC_SEARCH, {"S"}},
        {"BASIC_SEARCH=S // a=b", Code::BASIC_SEARCH, {"S"}}, // the comment goes before the split
        {"  BASIC_SEARCH\t=  S ,Space , ,", Code::BASIC_SEARCH, {"S", "Space"}},
        {"\xEF\xBB\xBF"
         "BASIC_SEARCH=S",
         Code::BASIC_SEARCH,
         {"S"}},
        {"7=S", Code::BASIC_SEARCH, {"S"}},
        {" +7 =S", Code::BASIC_SEARCH, {"S"}},
        {"0=S", Code::NONE, {"S"}},
        {"107=Return", Code::PVE_PREPARATION_START, {"Return"}},
        // A number no code is declared with is still taken as a code's value.
        {"108=S", static_cast<Code>(108), {"S"}},
        {"-1=S", static_cast<Code>(-1), {"S"}},
        {"2147483647=S", static_cast<Code>(2147483647), {"S"}},
        {"200=K\nBASIC_SEARCH=S", Code::BASIC_SEARCH, {"S"}},
        {"REST_CLOSE=", Code::REST_CLOSE, {}},
        {"REST_CLOSE= , ,", Code::REST_CLOSE, {}},
        {"BASIC_SEARCH=s", Code::BASIC_SEARCH, {}},  // not a key in the wrong case, nor an axis
        {"BASIC_SEARCH=32", Code::BASIC_SEARCH, {}}, // a key's number is not its name
        {"BASIC_SEARCH=+", Code::BASIC_SEARCH, {}},  // a sign alone
        {"BASIC_SEARCH=NoSuchAxis,S", Code::BASIC_SEARCH, {"S"}},
        {"MINI_MAP_HORIZONTAL=+D,-A", Code::MINI_MAP_HORIZONTAL, {"D", "A"}},
        {"SMARTCOMMAND_HORIZONTAL=Horizontal,-Mouse ScrollWheel",
         Code::SMARTCOMMAND_HORIZONTAL,
         {"Horizontal", "Mouse ScrollWheel"}},
        {"ALIVELIST_CLOSE=JoystickButton0,Joystick8Button19,Mouse6",
         Code::ALIVELIST_CLOSE,
         {"JoystickButton0", "Joystick8Button19", "Mouse6"}},
        {"CURSOR_UP=W\r\nBASIC_SEARCH=Q\rBASIC_SEARCH=S", Code::BASIC_SEARCH, {"S"}}, // the last line wins
    };
    for (const Row& row : rows) {
        OvikInputManager::Clear();
        // The earlier key makes the outcome visible. A row that expects no keys passes because "P"
        // was taken away, not because nothing was ever there, and a row that expects {"S"} would
        // fail with {"P", "S"} if the line added to the binding.
        OvikInputManager::SetInput(row.code, {"P"});
        EXPECT_TRUE(OvikInputManager::ParseSettingFile(row.text)) << row.text;
        EXPECT_EQ(KeysOf(row.code), row.keys) << row.text;
    }
}

TEST_F(KeyBindingTest, LinesWithoutExactlyOneEqualsAreSkippedAndTheTextStaysValid) {
    // Two of these turn on the comment being cut before the equals signs are counted:
    // "BASIC_SEARCH//=S" is left with none. "==" has two and is skipped, whereas "=S" has exactly
    // one and so refuses the text in the next test.
    for (std::string_view line :
         {"BASIC_SEARCH=S=T", "BASIC_SEARCH S", "", "   ", "// BASIC_SEARCH=S", "==", "BASIC_SEARCH//=S"}) {
        OvikInputManager::Clear();
        OvikInputManager::SetInput(Code::BASIC_SEARCH, {"P"});
        // The good line after the odd one proves that parsing goes on past it: REST_CLOSE must
        // become "Z" while BASIC_SEARCH keeps its "P".
        EXPECT_TRUE(OvikInputManager::ParseSettingFile(std::string(line) + "\nREST_CLOSE=Z\n")) << line;
        EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"P"}) << line;
        EXPECT_EQ(KeysOf(Code::REST_CLOSE), Names{"Z"}) << line;
    }
    EXPECT_TRUE(OvikInputManager::ParseSettingFile(""));
}

// Refused whole: the lines before the bad one bind nothing either.
TEST_F(KeyBindingTest, ALeftPartThatNamesNoCodeRefusesTheWholeText) {
    // The two long numbers lie one step outside the range of a signed 32-bit integer; 2147483647
    // is accepted in the table test above. Names must match in case, and neither a list of names
    // nor a blank inside a name is taken.
    for (std::string_view bad : {"BASIC_SERACH=S", "basic_search=S", "2147483648=S", "-2147483649=S", "+-1=S", "=S",
                                 "7.0=S", "0x7=S", "BASIC_SEARCH,REST_CLOSE=S", "BASIC SEARCH=S"}) {
        OvikInputManager::Clear();
        OvikInputManager::SetInput(Code::REST_CLOSE, {"P"});
        OvikInputManager::SetInput(Code::CURSOR_UP, {"P"});
        // The bad line has good lines on both sides. If bindings were applied while reading,
        // REST_CLOSE would turn to "Z" and BASIC_SEARCH would gain "S" before the fault was met,
        // so the parser has to check the whole text before it changes the table.
        const std::string text = "REST_CLOSE=Z\nBASIC_SEARCH=S\n" + std::string(bad) + "\nCURSOR_UP=W\n";
        EXPECT_FALSE(OvikInputManager::ParseSettingFile(text)) << bad;
        EXPECT_EQ(KeysOf(Code::REST_CLOSE), Names{"P"}) << bad;
        EXPECT_TRUE(KeysOf(Code::BASIC_SEARCH).empty()) << bad;
        EXPECT_EQ(KeysOf(Code::CURSOR_UP), Names{"P"}) << bad;
    }
}

// "REST_CLOSE=" and the first `count` of A, B, C, ... each followed by ",".
std::string KeyBindingLineOf(std::size_t count) {
    std::string line = "REST_CLOSE=";
    // A count of 3 gives "REST_CLOSE=A,B,C,". The letters run out at 26; beyond that the
    // characters are no longer letter keys, so the key limit plus one, the largest count used
    // here, has to stay within 26.
    for (std::size_t i = 0; i < count; ++i) line += std::string(1, char('A' + i)) + ",";
    return line;
}

// `line` with a comment that brings it to exactly `bytes` bytes.
std::string KeyBindingPadded(std::string line, std::size_t bytes) {
    // `bytes` must be at least the line's length plus 3, or the resize cuts into the comment mark
    // or the binding itself. With an empty line and 5 bytes the result is " //xx".
    line += " //";
    line.resize(bytes, 'x');
    return line;
}

// Whole lines of comment, each at most a line's limit, that bring `text`
// (ending in a line end) to exactly `bytes` bytes.
std::string KeyBindingFilled(std::string text, std::size_t bytes) {
    while (text.size() < bytes) {
        // Each pass adds min(left, limit + 1) bytes, line end included, so the loop moves forward
        // by at least one byte and lands exactly on `bytes`. A text that is already long enough
        // comes back unchanged.
        const std::size_t left = bytes - text.size();
        const std::size_t line = std::min(left, OvikInputManager::kMaxLineBytes + 1) - 1;
        // A comment needs two bytes for its slashes, so a shorter rest is filled with blanks. With
        // 5 bytes left, `line` is 4: the padded text " //xx" loses its leading blank, and "//xx"
        // plus the line end makes 5.
        text += line < 2 ? std::string(line, ' ') + "\n" : KeyBindingPadded("", line + 1).substr(1) + "\n";
    }
    return text;
}

TEST_F(KeyBindingTest, EachLimitHoldsAtItAndOnePastItMakesTheTextInvalidThere) {
    constexpr std::size_t kText = OvikInputManager::kMaxTextBytes;
    constexpr std::size_t kLine = OvikInputManager::kMaxLineBytes;
    constexpr std::size_t kKeys = OvikInputManager::kMaxKeysPerBinding;
    // Follows the line under test in each row. It must be bound when the text is valid and must
    // stay unbound when it is not, which shows that a limit passed on one line refuses the others
    // too.
    const std::string later = "BASIC_SEARCH=S\n";
    struct Row {
        std::string what;
        std::string text;
        bool valid;
        std::size_t restCloseKeys; // REST_CLOSE starts with the one key "P"
    };
    // The line rows end in "\r\n" to show that neither byte counts towards the line limit, while
    // the bytes of a comment do. In the last row the extra token names neither a key nor an axis,
    // so it is dropped and does not count towards the key limit.
    const std::vector<Row> rows{
        {"a text at the limit", KeyBindingFilled(KeyBindingLineOf(2) + "\n" + later, kText), true, 2},
        {"a text one past it, refused whole", KeyBindingFilled(KeyBindingLineOf(2) + "\n" + later, kText + 1),
         false, 1},
        {"a line at the limit", KeyBindingPadded(KeyBindingLineOf(2), kLine) + "\r\n" + later, true, 2},
        {"a line one past it", KeyBindingPadded(KeyBindingLineOf(2), kLine + 1) + "\r\n" + later, false, 1},
        {"a comment line one past it", KeyBindingPadded("", kLine + 1) + "\n" + later, false, 1},
        {"a binding of the most keys", KeyBindingLineOf(kKeys) + "\n" + later, true, kKeys},
        {"one key more", KeyBindingLineOf(kKeys + 1) + "\n" + later, false, 1},
        {"one token more that names nothing", KeyBindingLineOf(kKeys) + "NoSuchAxis,\n" + later, true, kKeys},
    };
    for (const Row& row : rows) {
        OvikInputManager::Clear();
        OvikInputManager::SetInput(Code::REST_CLOSE, {"P"});
        EXPECT_EQ(OvikInputManager::ParseSettingFile(row.text), row.valid) << row.what;
        // A refused text leaves the single "P" in place, hence the count of 1 in the invalid rows;
        // a valid one replaces it with the keys of its own line.
        EXPECT_EQ(KeysOf(Code::REST_CLOSE).size(), row.restCloseKeys) << row.what;
        EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), row.valid ? Names{"S"} : Names{}) << row.what;
    }
}

TEST_F(KeyBindingTest, ACodeNoTextNamedReadsTheSharedEmptyBinding) {
    const OvikInput& none = OvikInputManager::GetInput(Code::PVE_CRAFT);
    // Compares addresses, not contents: two unbound codes must yield the very same object. Callers
    // therefore get a reference that can be read without a check for a missing binding, and it
    // reads as released with an axis of 0.
    EXPECT_EQ(&none, &OvikInputManager::GetInput(Code::CHAT_CLOSE));
    EXPECT_TRUE(none.GetKeyCodes().empty());
    EXPECT_FALSE(none.isPressed());
    EXPECT_FLOAT_EQ(none.GetAxi(), 0.0f);

    OvikInputManager::SetInput(Code::PVE_CRAFT, {"F"});
    // After this call a code that had a key must read as unbound again, just like one that was
    // never set.
    OvikInputManager::ClearKeySetting();
    EXPECT_TRUE(KeysOf(Code::PVE_CRAFT).empty());
}

TEST(KeyBindingHelpersTest, PadButtonsMapToTheLayoutAndSignsToTheirNumbers) {
    struct Row {
        std::string_view name;
        std::string_view mapped;
    };
    // The last three rows come back unchanged: a name with no digit after it, a name that carries
    // a joystick number, and an ordinary key.
    for (const Row& row :
         {Row{"JoystickButton0", "JoystickButton16"}, Row{"JoystickButton3", "JoystickButton19"},
          Row{"JoystickButton4", "JoystickButton13"}, Row{"JoystickButton7", "JoystickButton9"},
          Row{"JoystickButton9", "JoystickButton12"},
          Row{"JoystickButton12", "JoystickButton17"}, // only the digit after the name counts
          Row{"JoystickButton", "JoystickButton"}, Row{"Joystick1Button0", "Joystick1Button0"}, Row{"Space", "Space"}})
        EXPECT_EQ(OvikInputManager::ConvertJoystickIndex(row.name), row.mapped) << row.name;
    EXPECT_EQ(OvikInputManager::GetAxiType('+'), 1);
    EXPECT_EQ(OvikInputManager::GetAxiType('-'), -1);
    EXPECT_EQ(OvikInputManager::GetAxiType('S'), 0);
}

// ---- the refresh ----

// Reads the binding in its Update, as game code does.
class KeyBindingReader : public pf::ScriptBehaviour {
public:
    // Samples during the script update, so the test sees what a script sees at that point of the
    // frame and not just the state left once the step is over.
    void Update() override { seen.push_back(OvikInputManager::GetInput(Code::PVE_SEARCH).isKeyDown()); }
    std::vector<bool> seen;
};

TEST_F(KeyBindingTest, ABoundKeyReadsDownInTheFrameItWentDownOnly) {
    ASSERT_TRUE(OvikInputManager::ParseSettingFile("PVE_SEARCH=Space,JoystickButton0,"));
    // The reader has to exist before the first Frame(), because its list is compared entry by
    // entry with the four frames that follow.
    auto* reader = pf::SceneObject::CreateWith<KeyBindingReader>("Reader")->GetComponent<KeyBindingReader>();
    Frame();
    // A tap is down for the next frame and released in the one after. It is queued before Frame()
    // because the refresh reads the driver during the step.
    pf::Input::Driver().TapKey(pf::KeyCode::Space);
    Frame();
    // The reference is taken once and read after several frames, so the refresh has to update this
    // binding in place.
    const OvikInput& search = OvikInputManager::GetInput(Code::PVE_SEARCH);
    EXPECT_TRUE(search.isKeyDown());
    EXPECT_TRUE(search.isPressed());
    Frame(); // released
    EXPECT_FALSE(search.isKeyDown());
    EXPECT_TRUE(search.isKeyUp());
    Frame();
    EXPECT_FALSE(search.isKeyUp());
    // The entries stand for the idle frame, the tap, the release and the idle frame after it. If
    // the refresh ran after the scripts, the press would show one frame late and the list would be
    // false, false, true, false.
    EXPECT_EQ(reader->seen, (std::vector<bool>{false, true, false, false}));

    // Held across frames, a second key of the binding going down is no new press.
    pf::Input::Driver().PressKey(pf::KeyCode::Space);
    Frame();
    EXPECT_TRUE(search.isKeyDown());
    pf::Input::Driver().PressKey(pf::KeyCode::JoystickButton0);
    Frame();
    // The down edge belongs to the binding as a whole, not to each key: it was already pressed
    // through Space, so the pad button changes nothing but the number of keys held.
    EXPECT_FALSE(search.isKeyDown());
    EXPECT_TRUE(search.isPressed());
}

TEST_F(KeyBindingTest, AnEngineResetLeavesOneRefreshSoAPressStillReadsDown) {
    OvikInputManager::SetInput(Code::PVE_SEARCH, {"Space"});
    // The reset must not leave a second refresh behind. Two in one frame would let the second find
    // Space already held from the first, and the down edge checked at the end would be lost.
    engine.ResetForTests();
    EXPECT_TRUE(KeysOf(Code::PVE_SEARCH).empty()) << "the table returns to its start";
    // The scene and the binding are both set up again, since the reset has emptied the table and
    // the following frame needs something to read.
    StartInEmptyScene();
    OvikInputManager::SetInput(Code::PVE_SEARCH, {"Space"});
    pf::Input::Driver().TapKey(pf::KeyCode::Space);
    Frame();
    EXPECT_TRUE(OvikInputManager::GetInput(Code::PVE_SEARCH).isKeyDown());
}

TEST_F(KeyBindingTest, SignedKeysSumToTheAxisAndAnyHeldKeyPresses) {
    ASSERT_TRUE(OvikInputManager::ParseSettingFile("MINI_MAP_HORIZONTAL=+D,-A,LeftShift"));
    const OvikInput& axis = OvikInputManager::GetInput(Code::MINI_MAP_HORIZONTAL);
    struct Row {
        std::vector<pf::KeyCode> held;
        float axi;
        bool pressed;
    };
    // The rows form one sequence, with keys carried over from row to row. In the second, D gives 1
    // and A gives -1, so the axis reads 0 while the binding is still pressed: a zero axis does not
    // mean that nothing is held.
    const std::vector<Row> rows{
        {{pf::KeyCode::D}, 1.0f, true},
        {{pf::KeyCode::D, pf::KeyCode::A}, 0.0f, true},
        {{pf::KeyCode::A}, -1.0f, true},
        {{pf::KeyCode::LeftShift}, 0.0f, true}, // a key without sign presses but adds nothing
        {{}, 0.0f, false},
    };
    // Mirrors what the driver holds, so that a row sends just the changes: D stays down from the
    // first row to the second without another press.
    std::set<pf::KeyCode> down;
    for (const Row& row : rows) {
        // Walks over a copy, because the body erases from `down`, and erasing the current element
        // would invalidate the loop's iterator.
        for (pf::KeyCode key : std::set<pf::KeyCode>(down))
            if (std::find(row.held.begin(), row.held.end(), key) == row.held.end()) {
                pf::Input::Driver().ReleaseKey(key);
                down.erase(key);
            }
        for (pf::KeyCode key : row.held)
            if (down.insert(key).second) pf::Input::Driver().PressKey(key);
        Frame();
        EXPECT_FLOAT_EQ(axis.GetAxi(), row.axi) << row.held.size();
        EXPECT_EQ(axis.isPressed(), row.pressed) << row.held.size();
    }
}

TEST_F(KeyBindingTest, AnAxisPressesOnlyBeyondATenthOnItsSignsSide) {
    // Parsing drops a token that names no axis, as the NoSuchAxis row above shows, so the axis is
    // defined before a binding refers to it.
    pf::Input::DefineAxis("Pad X");
    struct Row {
        std::string_view token;
        float value;
        bool pressed;
        float axi;
    };
    // Pressed and axis value are judged apart: at exactly 0.1 the binding is not pressed, yet the
    // axis still reads 0.1. A sign selects a side and does not flip the value, so "-Pad X" at
    // -0.11 reads -0.11, while "+Pad X" at -0.5 is ignored and reads 0.
    const std::vector<Row> rows{
        {"Pad X", 0.1f, false, 0.1f},    {"Pad X", 0.11f, true, 0.11f},   {"Pad X", -0.1f, false, -0.1f},
        {"Pad X", -0.11f, true, -0.11f}, {"+Pad X", 0.1f, false, 0.1f},   {"+Pad X", 0.11f, true, 0.11f},
        {"+Pad X", -0.5f, false, 0.0f},  {"-Pad X", -0.1f, false, -0.1f}, {"-Pad X", -0.11f, true, -0.11f},
        {"-Pad X", 0.5f, false, 0.0f},
    };
    for (const Row& row : rows) {
        OvikInputManager::SetInput(Code::SMARTCOMMAND_HORIZONTAL, {std::string(row.token)});
        pf::Input::Driver().SetAxis("Pad X", row.value);
        Frame();
        const OvikInput& axis = OvikInputManager::GetInput(Code::SMARTCOMMAND_HORIZONTAL);
        EXPECT_EQ(axis.isPressed(), row.pressed) << row.token << " at " << row.value;
        EXPECT_FLOAT_EQ(axis.GetAxi(), row.axi) << row.token << " at " << row.value;
    }

    // Key and axis units add up, and the sum stays within -1..1.
    OvikInputManager::SetInput(Code::SMARTCOMMAND_HORIZONTAL, {"+D", "Pad X"});
    // D counts as 1 and the pad as 0.5, so the raw sum of 1.5 has to be cut back to 1.
    pf::Input::Driver().SetAxis("Pad X", 0.5f);
    pf::Input::Driver().PressKey(pf::KeyCode::D);
    Frame();
    EXPECT_FLOAT_EQ(OvikInputManager::GetInput(Code::SMARTCOMMAND_HORIZONTAL).GetAxi(), 1.0f);
}

TEST_F(KeyBindingTest, ABindingIsUsedRecentlyUntilThreeSecondsAfterItsLastPress) {
    OvikInputManager::SetInput(Code::PVE_SEARCH, {"Space"});
    const OvikInput& search = OvikInputManager::GetInput(Code::PVE_SEARCH);
    Frame();
    // A last-press time that simply started at 0 would make the binding look recent here, at a
    // quarter of a second.
    EXPECT_FALSE(search.IsUsedRecently()) << "never pressed is never used, also in the first seconds";
    pf::Input::Driver().TapKey(pf::KeyCode::Space);
    Frame();
    // Taken in the frame that saw the press, since the three seconds are counted from there and
    // not from the release one frame later.
    const float pressedAt = pf::Time::TimeSinceStart();
    Frame(); // released
    while (pf::Time::TimeSinceStart() < pressedAt + 2.75f) Frame();
    // Guards the test's own arithmetic. Steps of 0.25 add up without rounding, so eleven frames
    // after the press lie exactly at 2.75, and the next one falls exactly on the boundary of 3.0,
    // which no longer counts as recent.
    ASSERT_FLOAT_EQ(pf::Time::TimeSinceStart(), pressedAt + 2.75f);
    EXPECT_TRUE(search.IsUsedRecently());
    Frame();
    ASSERT_FLOAT_EQ(pf::Time::TimeSinceStart(), pressedAt + 3.0f);
    EXPECT_FALSE(search.IsUsedRecently()) << "three seconds after is no longer recent";
}

// ---- loading the base file and the player's copy ----

class KeyBindingLoadTest : public KeyBindingTest {
protected:
    void SetUp() override {
        KeyBindingTest::SetUp();
        // The old paths are read before they are replaced. They are settings of the whole process,
        // and tests that run later in it would otherwise look into this test's temporary folder.
        savedData = pf::Application::DataPath();
        savedStreaming = pf::Application::StreamingAssetsPath();
        pf::PlayerPrefs::Reset();
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetStreamingAssetsPath(dir.path());
    }
    // Undoes the load fixture's own changes before handing over to the base class. `dir` is a
    // member and is destroyed later still, so the paths no longer point to it when it goes.
    void TearDown() override {
        pf::PlayerPrefs::Reset();
        pf::Application::SetDataFolder(savedData);
        pf::Application::SetStreamingAssetsPath(savedStreaming);
        KeyBindingTest::TearDown();
    }
    // Writes to the path that the manager itself reports, so a load afterwards reads exactly this
    // text. A second call replaces the first text.
    void WriteBase(std::string_view text) { pf::Files::WriteAllText(OvikInputManager::BaseSettingPath(), text); }

    TempDir dir;
    std::string savedData;
    std::string savedStreaming;
};

// Three actions with one key each: a player's text can override some of them while the rest show
// whether the base text was applied.
constexpr std::string_view kKeyBindingBase = "BASIC_SEARCH=S,\nREST_CLOSE=Z,\nCURSOR_UP=W,\n";

TEST_F(KeyBindingLoadTest, WithoutAPlayersCopyTheBaseTextIsTheTable) {
    WriteBase(kKeyBindingBase);
    // The argument names the preference that holds the player's copy. The base file is found
    // through BaseSettingPath() and is not named by the caller.
    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"S"});
    EXPECT_EQ(KeysOf(Code::CURSOR_UP), Names{"W"});
    EXPECT_TRUE(OvikInputManager::inited());
    EXPECT_FALSE(pf::PlayerPrefs::HasKey("keySetting")) << "loading stores nothing of its own";
    EXPECT_TRUE(errors.empty());
}

TEST_F(KeyBindingLoadTest, ThePlayersLinesWinAndALineTheyDropFallsBackToTheBaseOnTheNextLoad) {
    WriteBase(kKeyBindingBase);
    // A line with nothing after the equals sign is a choice and takes the base key away. CURSOR_UP
    // has no line at all, so it keeps the key of the base text.
    pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\nREST_CLOSE=\n");
    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"F"});
    EXPECT_TRUE(KeysOf(Code::REST_CLOSE).empty());
    EXPECT_EQ(KeysOf(Code::CURSOR_UP), Names{"W"});

    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"F"}) << "the same texts give the same table";
    EXPECT_TRUE(KeysOf(Code::REST_CLOSE).empty());

    pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\n");
    OvikInputManager::LoadSettingFile("keySetting");
    // "Z" can come back only if a load applies the base text again before the player's. Laying the
    // player's lines over the table of the previous load would leave REST_CLOSE empty.
    EXPECT_EQ(KeysOf(Code::REST_CLOSE), Names{"Z"});
}

// The table then holds what the preference holds: the base text alone.
TEST_F(KeyBindingLoadTest, AnInvalidPlayersTextIsRefusedWholeAndReplacedByTheBase) {
    WriteBase(kKeyBindingBase);
    // The misspelt name sits between two good lines, so the checks cover a binding before the
    // fault and one after it. Neither "F" nor "UpArrow" may reach the table.
    pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\nBASIC_SERACH=G,\nCURSOR_UP=UpArrow,\n");
    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"S"});
    EXPECT_EQ(KeysOf(Code::CURSOR_UP), Names{"W"});
    EXPECT_EQ(pf::PlayerPrefs::GetString("keySetting"), kKeyBindingBase);
    // Lines are counted from 1 in the message, and the name is quoted as the player's text has it.
    EXPECT_EQ(errors, Names{"failed: the key setting \"keySetting\" is refused (line 2 names no action code: "
                            "\"BASIC_SERACH\") and replaced by the base text"});
    EXPECT_TRUE(OvikInputManager::inited());
}

TEST_F(KeyBindingLoadTest, AnInvalidBaseTextIsLoggedAndThePlayersTextStillApplied) {
    // Again the fault is in the middle, so both REST_CLOSE before it and CURSOR_UP after it must
    // remain unbound. The player's text is judged by itself and is still applied.
    WriteBase("REST_CLOSE=Z,\nNOT_A_CODE=Q\nCURSOR_UP=W,\n");
    pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\n");
    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_TRUE(KeysOf(Code::REST_CLOSE).empty()) << "no line of a refused text is bound";
    EXPECT_TRUE(KeysOf(Code::CURSOR_UP).empty());
    EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"F"});
    EXPECT_EQ(errors, Names{"[OvikInputManager.LoadSettingFileFromPlayerPrefs] the base key file \"" +
                            OvikInputManager::BaseSettingPath() +
                            "\" is refused: line 2 names no action code: \"NOT_A_CODE\""});
    EXPECT_TRUE(OvikInputManager::inited());

    // An empty player's copy ends the load before it counts as done.
    OvikInputManager::Clear();
    pf::PlayerPrefs::SetString("keySetting", "");
    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_FALSE(OvikInputManager::inited());
    EXPECT_TRUE(KeysOf(Code::REST_CLOSE).empty());
}

// A refused base text is never stored: not as the player's copy when there
// is none, not over a player's copy that is refused too (that copy goes).
TEST_F(KeyBindingLoadTest, ARefusedBaseTextIsNeverStored) {
    WriteBase("REST_CLOSE=Z,\nNOT_A_CODE=Q\n");
    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_FALSE(pf::PlayerPrefs::HasKey("keySetting"));
    EXPECT_TRUE(KeysOf(Code::REST_CLOSE).empty());
    EXPECT_FALSE(OvikInputManager::inited());
    EXPECT_EQ(errors.size(), 1u) << "the base file's line alone";

    // The list grows over the whole test, so it is emptied to let the indexes below count the
    // second load alone.
    errors.clear();
    pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\nBASIC_SERACH=G,\n");
    OvikInputManager::LoadSettingFile("keySetting");
    EXPECT_FALSE(pf::PlayerPrefs::HasKey("keySetting"));
    EXPECT_TRUE(KeysOf(Code::BASIC_SEARCH).empty());
    // An assertion, not an expectation, because the next line reads errors[1]. The base file's
    // line comes first and the player's second, as the two texts are handled in that order.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("is refused (line 2 names no action code: \"BASIC_SERACH\") and removed"),
              std::string::npos)
        << errors[1];
}

// A named pipe in the base file's place is refused at once, as a file that
// cannot be read: the table and the preference stay as they were.
TEST_F(KeyBindingLoadTest, ANamedPipeForTheBaseFileIsRefusedWithoutWaiting) {
    // Opening a pipe for reading normally blocks until a writer appears. The load must therefore
    // notice the kind of file instead of opening it like an ordinary one.
    ASSERT_EQ(::mkfifo(OvikInputManager::BaseSettingPath().c_str(), 0600), 0);
    OvikInputManager::SetInput(Code::BASIC_SEARCH, {"P"});
    pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\n");
    // The launch policy forces a separate thread. A deferred task would not start until get(), and
    // the timed wait below could not catch a load that hangs. The exception is turned into its
    // text so that one string covers both outcomes.
    auto load = std::async(std::launch::async, [] {
        try {
            OvikInputManager::LoadSettingFile("keySetting");
        } catch (const pf::IOException& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    });
    if (load.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits for a writer";
        // Frees a load that is stuck: opening the write end lets the reader proceed, and closing
        // it gives the reader an end of file. Without this, get() would block for good. The open
        // itself must not block either, and it fails if nobody is reading, hence the check before
        // close.
        const int writer = ::open(OvikInputManager::BaseSettingPath().c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    // get() also waits for the loading thread to finish, so the table and the preference are read
    // below without a race.
    EXPECT_NE(load.get().find("not a regular file"), std::string::npos);
    EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"P"});
    EXPECT_EQ(pf::PlayerPrefs::GetString("keySetting"), "BASIC_SEARCH=F,\n");
}

TEST_F(KeyBindingLoadTest, ABaseFileThatBindsNothingOrIsRefusedSaysSoAndThePlayersTextStillApplies) {
    const std::string tag = "[OvikInputManager.LoadSettingFileFromPlayerPrefs] the base key file \"" +
                            OvikInputManager::BaseSettingPath() + "\" ";
    // Ends in a line end and fills the limit exactly, so the second row goes past it by adding a
    // single blank.
    const std::string atLimit = KeyBindingFilled("CURSOR_UP=W,\n", OvikInputManager::kMaxTextBytes);
    struct Row {
        std::string what;
        std::string base;
        std::string error; // empty: none
        Names cursorUp;
    };
    // Each row expects either no error or one complete message. The last two texts are valid but
    // contain no binding, which is reported in words of its own and not as a refusal.
    const std::vector<Row> rows{
        {"at the limit", atLimit, "", {"W"}},
        {"one byte past it", atLimit + " ",
         tag + "is refused: the file is over the limit of " + std::to_string(OvikInputManager::kMaxTextBytes) +
             " bytes",
         {}},
        {"a line past its limit", KeyBindingPadded("CURSOR_UP=W,", OvikInputManager::kMaxLineBytes + 1),
         tag + "is refused: line 1 is " + std::to_string(OvikInputManager::kMaxLineBytes + 1) +
             " bytes, over the limit of " + std::to_string(OvikInputManager::kMaxLineBytes),
         {}},
        {"too many keys", KeyBindingLineOf(OvikInputManager::kMaxKeysPerBinding + 1),
         tag + "is refused: line 1 binds more than " + std::to_string(OvikInputManager::kMaxKeysPerBinding) +
             " keys to one action",
         {}},
        {"only comments", "// nothing here\n\n", tag + "binds nothing", {}},
        {"empty", "", tag + "binds nothing", {}},
    };
    for (const Row& row : rows) {
        OvikInputManager::Clear();
        errors.clear();
        WriteBase(row.base);
        pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\n");
        OvikInputManager::LoadSettingFile("keySetting");
        EXPECT_EQ(errors, row.error.empty() ? Names{} : Names{row.error}) << row.what;
        EXPECT_EQ(KeysOf(Code::CURSOR_UP), row.cursorUp) << row.what;
        EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"F"}) << row.what;
        // Faults of the base file must not touch the player's copy, whichever row is running.
        EXPECT_EQ(pf::PlayerPrefs::GetString("keySetting"), "BASIC_SEARCH=F,\n") << row.what;
    }
}

TEST_F(KeyBindingLoadTest, AHugeBaseFileIsRefusedWithoutBeingRead) {
    {
        // The inner block closes the stream, so the binding is on disk before the file is resized.
        std::ofstream out(OvikInputManager::BaseSettingPath(), std::ios::binary);
        out << "CURSOR_UP=W,\n";
    }
    // Sparse: no disk, but read whole it would take its size in memory.
    constexpr std::size_t kHuge = std::size_t{512} << 20;
    std::filesystem::resize_file(OvikInputManager::BaseSettingPath(), kHuge);
    // Measured before the peak is reset, so that the check below limits the growth caused by the
    // load: 16 MiB, far less than the 512 MiB that reading the file whole would need.
    const std::size_t before = ResidentBytes();
    const bool peakKnown = ResetPeakResident();
    OvikInputManager::LoadSettingFile("keySetting");
    // Where the peak cannot be reset, the memory check is left out and the refusal itself is still
    // tested.
    if (peakKnown) {
        EXPECT_LT(PeakResidentBytes(), before + (std::size_t{16} << 20));
    }
    // The file starts with a good binding, so an empty result shows that its size refused it
    // before any line was applied.
    EXPECT_TRUE(KeysOf(Code::CURSOR_UP).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is refused: the file is over the limit"), std::string::npos) << errors[0];
}

TEST_F(KeyBindingLoadTest, APlayersTextPastALimitIsReplacedByTheBase) {
    struct Row {
        std::string what;
        std::string player;
        bool kept;
    };
    // Ends with a line end because KeyBindingFilled adds whole lines after it; without one the
    // first filler would run on from the binding.
    const std::string most = KeyBindingLineOf(OvikInputManager::kMaxKeysPerBinding) + "\n";
    const std::vector<Row> rows{
        {"the most keys", most, true},
        {"one key more", KeyBindingLineOf(OvikInputManager::kMaxKeysPerBinding + 1) + "\n", false},
        {"a text at the limit", KeyBindingFilled(most, OvikInputManager::kMaxTextBytes), true},
        {"a text one past it", KeyBindingFilled(most, OvikInputManager::kMaxTextBytes + 1), false},
    };
    for (const Row& row : rows) {
        OvikInputManager::Clear();
        errors.clear();
        WriteBase(kKeyBindingBase);
        pf::PlayerPrefs::SetString("keySetting", row.player);
        OvikInputManager::LoadSettingFile("keySetting");
        // A kept text shows its full set of keys. A replaced one leaves the base text's single
        // "Z", so the two outcomes cannot be confused.
        EXPECT_EQ(KeysOf(Code::REST_CLOSE).size(), row.kept ? OvikInputManager::kMaxKeysPerBinding : 1u) << row.what;
        EXPECT_EQ(pf::PlayerPrefs::GetString("keySetting"), row.kept ? row.player : std::string(kKeyBindingBase))
            << row.what;
        EXPECT_EQ(errors.size(), row.kept ? 0u : 1u) << row.what;
    }
}

TEST_F(KeyBindingLoadTest, AMissingBaseFileRaisesAndLeavesTheTableAndThePreferenceAlone) {
    OvikInputManager::SetInput(Code::BASIC_SEARCH, {"P"});
    pf::PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=F,\n");
    // No base file was written for this test. A file that cannot be read raises, unlike one that
    // is read and refused, which is logged. The read has to come before any change to the table,
    // or "P" would be lost.
    EXPECT_THROW(OvikInputManager::LoadSettingFile("keySetting"), pf::IOException);
    EXPECT_EQ(KeysOf(Code::BASIC_SEARCH), Names{"P"});
    EXPECT_EQ(pf::PlayerPrefs::GetString("keySetting"), "BASIC_SEARCH=F,\n");
}

// ---- the shipped base file ----

TEST(KeyBindingBaseFileTest, EveryListedActionHasADesktopKeyAndNoCategoryRepeatsOne) {
    // Reads the file from the source tree through a path fixed at build time, so the test checks
    // the content that is kept beside the code.
    const std::string text = pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) +
                                                    "/content/StreamingAssets/BaseKeySetting.dat");
    pf::Engine engine;
    StartInEmptyScene();
    ASSERT_TRUE(OvikInputManager::ParseSettingFile(text));
    // Takes the first name, in binding order, that is a key numbered below 330. Axis names do not
    // parse as keys and are passed over, and an empty string means that no such key is left.
    auto firstDesktopKey = [](Code code) -> std::string {
        for (const std::string& name : OvikInputManager::GetInput(code).GetKeyCodes())
            if (auto key = pf::ParseKeyCode(name); key && static_cast<int>(*key) < 330) return name;
        return {};
    };
    // The settings page's key lists, by category: each entry needs a keyboard
    // or mouse key, distinct within its category, and no "C" on an item action.
    using Category = std::vector<Code>;
    const std::map<std::string, Category> categories{
        {"PVP Basic",
         {Code::BASIC_SEARCH, Code::BASIC_OPEN_MINIMAP, Code::BASIC_OPEN_ALIVELIST, Code::BASIC_OPEN_CHARACTER,
          Code::BASIC_OPEN_MEMORY_BOX, Code::BASIC_OPEN_REST, Code::BASIC_OPEN_STANCE, Code::BASIC_USE_FIELD_SKILL,
          Code::BASIC_USE_POTENTIAL}},
        {"PVP Battle", {Code::BATTLE_ATTACK, Code::BATTLE_COMBAT_ATTACK, Code::BATTLE_RUNAWAY}},
        {"PVP Item",
         {Code::ITEM_POPUP_USE, Code::ITEM_POPUP_MAKE, Code::ITEM_POPUP_ABANDON, Code::ITEM_MAKE_SELECT_1,
          Code::ITEM_MAKE_SELECT_2, Code::ITEM_MAKE_SELECT_3, Code::ITEM_MAKE_SELECT_4, Code::ITEM_MAKE_CONFIRM}},
        {"PVP Rest", {Code::REST_SELECT_SLEEP, Code::REST_SELECT_RECOVERY, Code::REST_SELECT_FIRST_AID}},
        {"PVE Basic",
         {Code::PVE_SELECT_FIRST, Code::PVE_SELECT_SECOND, Code::PVE_SELECT_THIRD, Code::PVE_ITEM_DICTIONARY}},
        {"PVE Expedition", {Code::PVE_EXPEDITION_BAG}},
        {"PVE Preparation", {Code::PVE_PREPARATION_START, Code::PVE_PREPARATION_AREA_DETAIL}},
        {"PVE Search", {Code::PVE_SEARCH, Code::PVE_STANCE, Code::PVE_STANCE_NORMAL, Code::PVE_STANCE_SPEED}},
        {"PVE Battle", {Code::PVE_CHANGE_SLOT, Code::PVE_END_TURN}},
        {"PVE Item",
         {Code::PVE_ITEM_USE, Code::PVE_ITEM_OPEN_CRAFT, Code::PVE_ITEM_DROP, Code::PVE_ITEM_MOVE,
          Code::PVE_ITEM_SELECT_FIRST, Code::PVE_ITEM_SELECT_SECOND, Code::PVE_ITEM_SELECT_THIRD,
          Code::PVE_ITEM_SELECT_FORTH, Code::PVE_CRAFT}},
    };
    for (const auto& [name, codes] : categories) {
        // Starts afresh for each category, so the same key may serve in two categories but not
        // twice within one.
        std::set<std::string> used;
        for (Code code : codes) {
            const std::string key = firstDesktopKey(code);
            const std::string what = name + " " + std::string(PfEnumTable(code).ToString(code));
            EXPECT_FALSE(key.empty()) << what;
            // insert() reports false when the key is already present. Two actions without a key in
            // one category would thus fail here as well, on top of the check for an empty key.
            EXPECT_TRUE(used.insert(key).second) << what << " repeats " << key;
            if (name.ends_with("Item")) {
                EXPECT_NE(key, "C") << what;
            }
        }
    }
    // Every action the expedition's contexts read.
    for (int c = static_cast<int>(Code::PVE_SELECT_FIRST); c <= static_cast<int>(Code::PVE_PREPARATION_START); ++c)
        EXPECT_FALSE(firstDesktopKey(static_cast<Code>(c)).empty()) << c;
    EXPECT_EQ(firstDesktopKey(Code::PVE_SEARCH), "Space");
}

} // namespace
} // namespace dwtest
