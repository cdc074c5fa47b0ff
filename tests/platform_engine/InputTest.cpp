/*
 * Tests input as a queue of changes and a state that moves on once per frame. Drive() queues keys,
 * pointer moves, touches, axis values and text, and the getters on Input see them after Frame()
 * has applied them. Down and up flags, deltas and typed text last one frame, while held keys and
 * set axis values stay. Input is global state, so the fixture resets it around each test.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace pf {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Cursor::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Time::Reset();
    }
    // Moves the clock on by 0.02 s and then applies the queued changes. A test that drives input
    // without calling this still reads the old state.
    static void Frame() {
        Time::BeginFrame(0.02);
        Input::BeginFrame();
    }
    static InputDriver& Drive() { return Input::Driver(); }

    // Holds the three answers about a key together, so that one comparison also catches a flag
    // that is set when it should not be. The stream operator lets gtest print both sides when they
    // differ.
    struct KeyState {
        bool held, down, up;
        friend bool operator==(const KeyState&, const KeyState&) = default;
        friend std::ostream& operator<<(std::ostream& os, const KeyState& s) {
            return os << "held " << s.held << " down " << s.down << " up " << s.up;
        }
    };
    static KeyState Key(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }
};

TEST_F(InputTest, KeyDownAndUpLastExactlyTheirFrame) {
    Drive().PressKey(KeyCode::Escape);
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{false, false, false})); // nothing before the frame applies it
    Frame();
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{true, true, false}));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_TRUE(Input::AnyKeyDown());
    Frame();
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{true, false, false}));
    EXPECT_FALSE(Input::AnyKeyDown());
    // The frame's down flag marks a change from released to held, so pressing a held key gives
    // none.
    Drive().PressKey(KeyCode::Escape); // already held: no second "down"
    Frame();
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{true, false, false}));
    Drive().ReleaseKey(KeyCode::Escape);
    Frame();
    // In the frame of the release the key already counts as not held, and only the up flag is set.
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{false, false, true}));
    EXPECT_FALSE(Input::AnyKey());
    Frame();
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{false, false, false}));
}

TEST_F(InputTest, ChangesQueuedInOneFrameAreSpreadOverFrames) {
    // Press, release, press, release before one frame: each change still gets its own frame.
    Drive().PressKey(KeyCode::Space);
    Drive().ReleaseKey(KeyCode::Space);
    Drive().PressKey(KeyCode::Space);
    Drive().ReleaseKey(KeyCode::Space);
    Drive().PressKey(KeyCode::A); // other keys are not held back
    // One change of a key is applied per frame and the rest wait, so the four changes of Space
    // fill the first four frames and the fifth shows the key at rest.
    std::vector<KeyState> seen;
    for (int i = 0; i < 5; ++i) {
        Frame();
        seen.push_back(Key(KeyCode::Space));
        // A was queued behind four changes of Space, yet it arrives in the first frame because
        // waiting is decided for each key on its own.
        if (i == 0) {
            EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
        }
    }
    EXPECT_EQ(seen, (std::vector<KeyState>{
                        {true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}, {false, false, false}}));

    // Queues a press and a release together, which the same rule spreads over two frames.
    Drive().TapKey(KeyCode::Return);
    Frame();
    EXPECT_EQ(Key(KeyCode::Return), (KeyState{true, true, false}));
    Frame();
    EXPECT_EQ(Key(KeyCode::Return), (KeyState{false, false, true}));
}

TEST_F(InputTest, MouseButtonsAreTheMouseKeys) {
    Drive().MovePointer({100, 50});
    // Button 1 is the key Mouse1 under another name. The primary pointer follows button 0, so it
    // must not react here.
    Drive().PressMouseButton(1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_FALSE(Input::GetPrimaryPointerDown());
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 100);
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 50);
    EXPECT_FALSE(Input::GetMouseButton(7)); // no such button: never pressed
    EXPECT_FALSE(Input::GetMouseButton(-1));
    // Reading a button that does not exist gives false, but driving one raises, so a mistake in a
    // script of inputs is not swallowed.
    EXPECT_THROW(Drive().PressMouseButton(7), ArgumentOutOfRangeException);
    Drive().PressMouseButton(0);
    Frame();
    EXPECT_TRUE(Input::GetPrimaryPointerDown());
}

TEST_F(InputTest, KeyCodeNumbersAndNames) {
    struct Case {
        const char* name;
        int code;
    };
    const std::vector<Case> cases = {
        {"Backspace", 8},        {"Return", 13},           {"Escape", 27},         {"Space", 32},
        {"Alpha0", 48},          {"Alpha9", 57},           {"BackQuote", 96},      {"A", 97},
        {"Z", 122},              {"Delete", 127},          {"Keypad0", 256},       {"KeypadEnter", 271},
        {"UpArrow", 273},        {"LeftArrow", 276},       {"F1", 282},            {"F15", 296},
        {"RightShift", 303},     {"LeftShift", 304},       {"RightControl", 305},  {"LeftControl", 306},
        {"LeftAlt", 308},        {"Menu", 319},            {"Mouse0", 323},        {"Mouse6", 329},
        {"JoystickButton0", 330}, {"JoystickButton19", 349}, {"Joystick1Button0", 350}, {"Joystick8Button19", 509},
    };
    // Checks both directions, name to number and number to name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = ParseKeyCode(c.name);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(static_cast<int>(*parsed), c.code);
        EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(c.code)), c.name);
    }
    // Every name in the table reads back to its own number, and names are unique.
    std::set<std::string_view> names;
    // Names are unique but numbers are not, so this loop checks only the way from name to number.
    for (const KeyCodeEntry& e : KeyCodeTable()) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_EQ(ParseKeyCode(e.name), e.code) << e.name;
    }
    EXPECT_EQ(ParseKeyCode("RightCommand"), KeyCode::RightApple);
    EXPECT_EQ(KeyCodeName(KeyCode::RightCommand), "RightApple"); // first name of the number
    // A number without a name is printed as its digits, and digits are accepted when parsing, as
    // the next check shows.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(600)), "600");
    EXPECT_EQ(ParseKeyCode("13"), KeyCode::Return);
    // Names are case-sensitive, mouse buttons end at Mouse6, and a number must fill the whole
    // text, which rules out "1x" and a lone minus sign.
    for (const char* bad : {"a", "return", "", "Mouse7", "1x", "-"}) EXPECT_FALSE(ParseKeyCode(bad).has_value()) << bad;
    EXPECT_THROW(KeyCodeFromName("space"), ArgumentException);
    EXPECT_EQ(JoystickButton(0, 3), KeyCode::JoystickButton3);
    // Joysticks from 1 on have 20 codes each starting at 350, so joystick 2, button 5 is 350 + 20
    // + 5 = 375. Joystick 0 stands for the separate block that starts at 330.
    EXPECT_EQ(JoystickButton(2, 5), static_cast<KeyCode>(375));
    // Joysticks end at 8 and buttons at 19, the last pair being 509; anything above would run past
    // the table or into the next joystick's codes.
    EXPECT_THROW(JoystickButton(9, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(JoystickButton(1, 20), ArgumentOutOfRangeException);
}

// Lists the phases in the order of the touch list, so a comparison checks the number of touches as
// well.
std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const Touch& t : Input::Touches()) phases.push_back(t.phase);
    return phases;
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    using P = TouchPhase;
    Drive().TouchBegin(3, {10, 10});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // GetTouch takes a position in the list, not a finger id: finger 3 is at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Phases(), std::vector<P>{P::Began});
    Drive().TouchBegin(7, {200, 20});
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Stationary, P::Began}));
    Drive().TouchMove(3, {15, 12});
    Drive().TouchMove(3, {18, 16}); // moves within a frame add up
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Moved, P::Stationary}));
    // Measured from the last frame's position and not from the last move: 10 to 18 in x is 8, and
    // 10 to 16 in y is 6.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 8);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, 6);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 18);
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Stationary, P::Stationary}));
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 0);
    // A finger that is lifted or cancelled stays in the list for one more frame, so its last phase
    // can be read, and is gone in the next.
    Drive().TouchEnd(3);
    Drive().TouchCancel(7);
    Frame();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Ended, P::Canceled}));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // With the list empty even index 0 is out of range and raises, so callers have to check
    // TouchCount first.
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
    EXPECT_THROW(Input::GetTouch(-1), ArgumentOutOfRangeException);
}

TEST_F(InputTest, ATouchThatEndsAtOnceIsStillSeenBeginning) {
    using P = TouchPhase;
    // All three changes are queued before a single frame. Began needs a frame of its own, or code
    // that waits for it would miss the touch.
    Drive().TouchBegin(0, {5, 5});
    Drive().TouchMove(0, {9, 5});
    Drive().TouchEnd(0);
    Frame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Began});
    // Still the place where the finger went down, since the move to 9 is held back.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 5);
    Frame(); // the held-back move and lift arrive together: it ends where it moved to
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 9);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 4);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Moves and lifts of a finger that is not down change nothing.
    Drive().TouchMove(4, {1, 1});
    Drive().TouchEnd(4);
    Frame();
    // A second frame, in case a change was held back instead of dropped.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FirstTouchDrivesThePrimaryPointer) {
    Drive().TouchBegin(1, {30, 40});
    Drive().TouchBegin(2, {300, 400});
    Frame();
    EXPECT_TRUE(Input::GetPrimaryPointerDown());
    EXPECT_FLOAT_EQ(Input::PrimaryPointerPosition().x, 30);
    Drive().TouchMove(2, {310, 410}); // the second finger does not move the pointer
    Drive().TouchMove(1, {35, 45});
    Frame();
    EXPECT_TRUE(Input::GetPrimaryPointer());
    EXPECT_FALSE(Input::GetPrimaryPointerDown());
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 35);
    // The axis gives a tenth of the pointer's move: 35 - 30 = 5 becomes 0.5.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 0.5f, 1e-5);
    Drive().TouchEnd(1);
    Frame();
    EXPECT_TRUE(Input::GetPrimaryPointerUp());
    EXPECT_FALSE(Input::GetPrimaryPointer());
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1); // the second finger is still down, not the pointer
    // The pointer stays with the finger that began first and does not pass to another when that
    // one lifts.
    EXPECT_FALSE(Input::GetPrimaryPointer());
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    // Has to be set before the touches arrive, as it decides whether the second finger is taken
    // in.
    Input::SetMultiTouchEnabled(false);
    Drive().TouchBegin(0, {1, 1});
    Drive().TouchBegin(1, {2, 2});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Drive().TouchEnd(1); // the ignored finger lifting does not end the first
    Frame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Stationary});
}

TEST_F(InputTest, SyntheticTapLastsOneFrame) {
    Drive().TouchBegin(0, {1, 1});
    Frame();
    // Queues a touch and its lift for a finger that is not in use. Finger 0 is held down, so the
    // tap must neither take its id nor end it.
    Drive().Tap({640, 360});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // A copy, so the checks below do not depend on the list that the next frame changes.
    const Touch tap = Input::GetTouch(1);
    EXPECT_EQ(tap.fingerId, 1); // the first free finger id
    EXPECT_EQ(tap.phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(tap.position.x, 640);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Frame();
    // The tap is gone, and the finger held since the start is still there.
    EXPECT_EQ(Input::TouchCount(), 1);

    // On a device without touch, a tap is a click at the point.
    Input::Reset();
    // Comes after the reset, which has dropped the held finger, so the count of 0 below shows that
    // the tap made no touch.
    Input::SetTouchSupported(false);
    Drive().Tap({20, 30});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetPrimaryPointerDown());
    EXPECT_FLOAT_EQ(Input::PrimaryPointerPosition().y, 30);
    Frame();
    EXPECT_TRUE(Input::GetPrimaryPointerUp());
}

TEST_F(InputTest, AxesExistOrRaise) {
    for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Fire1", "Cancel"})
        EXPECT_TRUE(Input::HasAxis(name)) << name;
    EXPECT_FALSE(Input::HasAxis("Pad Axis 3"));
    EXPECT_FALSE(Input::HasAxis("horizontal")); // names are exact
    // Written out instead of using EXPECT_THROW because the message is checked too: it must name
    // the missing axis.
    try {
        Input::GetAxis("Pad Axis 3");
        FAIL() << "an undefined axis must raise";
    } catch (const ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("Pad Axis 3"), std::string::npos);
    }
    EXPECT_THROW(Input::GetAxisRaw("Pad Axis 3"), ArgumentException);
    // Driving an undefined axis raises like reading one, so a misspelt name does not go unnoticed.
    EXPECT_THROW(Drive().SetAxis("Pad Axis 3", 0.5f), ArgumentException);
    // Once defined, the axis can be read at once, without a frame, and rests at 0.
    Input::DefineAxis("Pad Axis 3");
    EXPECT_FLOAT_EQ(Input::GetAxis("Pad Axis 3"), 0.0f);
}

TEST_F(InputTest, AxisValues) {
    Input::DefineAxis("Pad Axis 3");
    Drive().SetAxis("Pad Axis 3", 2.5f);
    Drive().PressKey(KeyCode::LeftArrow);
    Drive().Scroll({0, 1});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Pad Axis 3"), 1.0f); // clamped
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    // One notch reads as 0.1 on the axis, while MouseScrollDelta gives the unscaled 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 1.0f);
    // LeftArrow is still held from above and gives -1, D gives +1, and the sum is 0.
    Drive().PressKey(KeyCode::D); // both directions held cancel out
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f); // a delta lasts one frame
    EXPECT_FLOAT_EQ(Input::GetAxis("Pad Axis 3"), 1.0f);        // a set value is held
    Drive().SetAxis("Pad Axis 3", -7.0f);
    Drive().SetAxis("Horizontal", 0.25f); // a set value wins over keys
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Pad Axis 3"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    // Hands the axis back to the keys. LeftArrow and D are both still held, so it reads 0 and not
    // 0.25.
    Drive().ClearAxis("Horizontal");
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // NaN is refused when it is set, because comparisons with it are false and it could slip
    // through the clamp to -1 and 1.
    EXPECT_THROW(Drive().SetAxis("Horizontal", std::nanf("")), ArgumentException);
}

TEST_F(InputTest, ButtonsByName) {
    Drive().PressKey(KeyCode::Escape);
    Frame();
    // "Cancel" is bound to Escape without any set-up by the test, and the same name can be read as
    // an axis that gives 1 while held.
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButton("Cancel"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Cancel"), 1.0f);
    EXPECT_THROW(Input::GetButton("Dash"), ArgumentException);
    // A button may have several keys and counts as held while at least one of them is down.
    Input::DefineButton("Dash", {KeyCode::LeftShift, KeyCode::JoystickButton1});
    Drive().PressKey(KeyCode::LeftShift);
    Drive().PressKey(KeyCode::JoystickButton1);
    Frame();
    Drive().ReleaseKey(KeyCode::LeftShift);
    Frame();
    EXPECT_FALSE(Input::GetButtonUp("Dash")); // still held through the pad
    // This was the last key held, so only now does the button report its release.
    Drive().ReleaseKey(KeyCode::JoystickButton1);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Dash"));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    Drive().TypeText("가나");
    // Text from several calls in one frame is joined in order, and a backspace is passed on as a
    // character instead of removing the one before it.
    Drive().TypeText("\b");
    Frame();
    EXPECT_EQ(Input::InputString(), "가나\b");
    Frame();
    EXPECT_EQ(Input::InputString(), "");
    // These bytes are not valid UTF-8. They are refused by the call itself, so they do not reach
    // InputString.
    EXPECT_THROW(Drive().TypeText("\xff\xfe"), Exception);
}

TEST_F(InputTest, CursorAndPadsAreRecorded) {
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None);
    // Nothing here touches a real cursor: the settings are stored and read back.
    Cursor::SetLockState(CursorLockMode::Confined);
    Cursor::SetVisible(false);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Confined);
    EXPECT_FALSE(Cursor::Visible());
    EXPECT_TRUE(Input::GetJoystickNames().empty());
    // The list holds what was set last and is empty after the reset in SetUp.
    Input::SetJoystickNames({"Pad One"});
    EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Pad One"});
}

} // namespace
} // namespace pf
