#pragma once
// Keyboard, mouse, touch, pad axes and cursor state as game code reads them
// from the engine's Input and Cursor classes, fed by a scripted
// driver (tests, the headless app) instead of a device.
//
// The engine calls Input::BeginFrame() first in every frame: it applies the
// events queued on Input::Driver() since the previous frame, in order, and
// fixes the state every reader sees for the rest of the frame.
//
// Decided:
// - "Down" and "Up" (keys, mouse buttons, buttons) are true only in the frame
//   the change was applied. A release queued in the same frame as its press
//   is carried to the next frame, so the press is always seen; likewise a
//   touch that ends in the frame it began ends in the next one.
// - Touch phases: Began in the first frame, then Moved in a frame where its
//   position changed and Stationary otherwise, Ended/Canceled in the frame it
//   was lifted; the frame after that it is gone. Touches are listed in the
//   order they began. Without MultiTouchEnabled() only the first finger down
//   is reported; others are ignored until every finger is up.
// - The first touch drives mouse button 0 and the mouse position, as on
//   phones (SimulateMouseWithTouches, on by default).
// - The primary pointer is mouse button 0 (and so the first touch).
// - Axes: asking for a name not defined raises ArgumentException naming the
//   axis (HasAxis tells first). Values set by the driver are clamped to
//   -1..1 and held until set again. Key axes ("Horizontal", "Vertical") read
//   the arrows and WASD when not set. Delta axes ("Mouse X", "Mouse Y",
//   "Mouse ScrollWheel") give this frame's pointer motion or scroll times 0.1
//   when not set; they last one frame and are not clamped, as pointer deltas
//   are not bounded. GetAxis is not smoothed: it equals GetAxisRaw. Every
//   named button is an axis too (1 while held).
// - Buttons by name: "Fire1" (left control, mouse 0), "Fire2" (left alt,
//   mouse 1), "Fire3" (left shift, mouse 2), "Jump" (space), "Submit"
//   (return, keypad enter), "Cancel" (escape); more via DefineButton. An
//   undefined button raises ArgumentException.
// - InputString() holds the text typed this frame (UTF-8); "\b" is a
//   backspace and "\n" a return, as game code reads them.
#include "platform/engine/KeyCode.h"
#include "platform/engine/Vector.h"

#include <string>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the previous frame; zero in Began
    float deltaTime = 0;   // unscaled seconds since the previous change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

namespace input_detail {
enum class Kind {
    KeyDown, KeyUp, KeyTap, MouseDown, MouseUp, Move, Scroll,
    TouchBegin, TouchMove, TouchEnd, TouchCancel, Tap, Axis, ClearAxis, Text
};
struct Event {
    Event(Kind k, int c = 0, int n = 1, Vector2 p = {}, float v = 0, std::string t = {})
        : kind(k), code(c), count(n), position(p), value(v), text(std::move(t)) {}
    Kind kind;
    int code;  // key code, mouse button or finger id
    int count; // tap count
    Vector2 position;
    float value;
    std::string text; // axis name or typed text
};
} // namespace input_detail

// Events for the next Input::BeginFrame. Positions are in screen pixels,
// origin bottom-left, the convention game code uses.
class InputDriver {
public:
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Press now and release in the following frame.
    void TapKey(KeyCode key);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MovePointer(Vector2 position);
    void Scroll(Vector2 delta);
    void TouchBegin(int fingerId, Vector2 position, int tapCount = 1);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId);
    void TouchCancel(int fingerId);
    // A one-finger touch at a point: Began in the next frame, Ended in the
    // one after (mouse 0 down then up with it).
    void Tap(Vector2 position);
    // Held at the clamped value until set again. NaN and an undefined axis
    // are refused at once (ArgumentException).
    void SetAxis(std::string_view name, float value);
    void ClearAxis(std::string_view name);
    // Invalid UTF-8 is refused at once.
    void TypeText(std::string_view utf8);
    // Everything still queued is dropped (held keys stay held).
    void Clear();

private:
    friend class Input;
    using Kind = input_detail::Kind;
    using Event = input_detail::Event;
    std::vector<Event> queue_;
};

class Input {
public:
    Input() = delete;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    static const std::string& InputString();

    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool HasButton(std::string_view name);
    static void DefineButton(std::string_view name, std::vector<KeyCode> keys);

    // Mouse buttons 0..6 are the keys Mouse0..Mouse6; others are never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    static bool MousePresent();
    static void SetMousePresent(bool present);

    static bool GetPrimaryPointerDown();
    static bool GetPrimaryPointerUp();
    static bool GetPrimaryPointer();
    static Vector2 PrimaryPointerPosition();

    static int TouchCount();
    // An index outside 0..TouchCount()-1 raises ArgumentOutOfRangeException.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);
    static bool TouchSupported();
    static void SetTouchSupported(bool supported);

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool HasAxis(std::string_view name);
    // GetAxisRaw's value, or none for an axis that is not set up: one look-up
    // for callers that read many axes every frame.
    static std::optional<float> TryGetAxisRaw(std::string_view name);
    // Adds an axis read only from the driver's SetAxis (pad axes and the like).
    static void DefineAxis(std::string_view name);

    static std::vector<std::string> GetJoystickNames();
    static void SetJoystickNames(std::vector<std::string> names);

    // --- driven by the engine ---
    static void BeginFrame();

    // --- set-up and tests ---
    static InputDriver& Driver();
    // Nothing held, nothing queued, default axes and buttons.
    static void Reset();
};

// The engine's Cursor class: lock state and visibility, recorded.
class Cursor {
public:
    Cursor() = delete;
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
    static bool Visible();
    static void SetVisible(bool visible);
    static void Reset();
};

} // namespace pf
