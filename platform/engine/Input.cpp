/*
 * Queues input events from an InputDriver and turns them, once per frame, into state that the
 * static readers query. Driver calls check arguments where needed and append to a queue;
 * Input::BeginFrame clears the one-frame values, runs carried and then queued events through a
 * FrameApplier, lets SimulateMouse map a finger to mouse button 0, and copies the touches for the
 * readers. A queued event is therefore invisible until a BeginFrame has applied it. The state that
 * lasts between frames sits in the one InputState behind State(), which also holds the cursor
 * settings.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace pf {

namespace {

constexpr int kKeySlots = 512; // every code in the table is below this
constexpr int kMouseButtons = 7;
constexpr float kDeltaAxisScale = 0.1f;

enum class AxisKind { Keys, PointerX, PointerY, Scroll, Driven, Button };

// Button axes use only the positive list. The default kind, Driven, has no keys and reads 0 until
// a value is set through the driver.
struct AxisDef {
    AxisKind kind = AxisKind::Driven;
    std::vector<KeyCode> positive;
    std::vector<KeyCode> negative;
};

struct TouchRecord {
    Touch touch;
    bool begunThisFrame = false;
};

struct InputState {
    // held lasts until the opposite change; down and up are cleared at the start of each frame.
    // Mouse buttons share these arrays, at the codes from Mouse0 up.
    std::array<bool, kKeySlots> held{};
    std::array<bool, kKeySlots> down{};
    std::array<bool, kKeySlots> up{};
    Vector2 pointer;
    Vector2 pointerDelta;
    Vector2 scroll;
    std::vector<TouchRecord> touches;
    // What the touch readers see: rebuilt from touches at the end of BeginFrame, so it stays the
    // same between frames.
    std::vector<Touch> touchView;
    std::optional<int> mouseFinger; // the touch that drives mouse 0
    // std::less<> lets these maps be searched with a string_view without building a string.
    std::map<std::string, AxisDef, std::less<>> axes;
    // Values set by the driver. They override the keys or pointer of the axis of that name and
    // last over frames until cleared.
    std::map<std::string, float, std::less<>> drivenAxes;
    std::map<std::string, std::vector<KeyCode>, std::less<>> buttons;
    std::string inputString;
    std::vector<std::string> joystickNames;
    bool multiTouch = true;
    bool simulateMouse = true;
    bool mousePresent = false;
    bool touchSupported = true;
    InputDriver driver;
    std::vector<input_detail::Event> carried; // events held for the next frame
    CursorLockMode lockState = CursorLockMode::None;
    bool cursorVisible = true;

    InputState() {
        buttons = {
            {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}},
            {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1}},
            {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2}},
            {"Jump", {KeyCode::Space}},
            {"Submit", {KeyCode::Return, KeyCode::KeypadEnter}},
            {"Cancel", {KeyCode::Escape}},
        };
        axes["Horizontal"] = {AxisKind::Keys, {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}};
        axes["Vertical"] = {AxisKind::Keys, {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}};
        axes["Mouse X"] = {AxisKind::PointerX, {}, {}};
        axes["Mouse Y"] = {AxisKind::PointerY, {}, {}};
        axes["Mouse ScrollWheel"] = {AxisKind::Scroll, {}, {}};
        // Runs after buttons is filled, so that each default button can also be read as an axis of
        // 0 or 1.
        for (const auto& [name, keys] : buttons) axes[name] = {AxisKind::Button, keys, {}};
    }
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidSlot(int code) { return code >= 0 && code < kKeySlots; }

int MouseCode(int button) { return static_cast<int>(KeyCode::Mouse0) + button; }

void RequireMouseButton(int button) {
    if (button < 0 || button >= kMouseButtons)
        throw ArgumentOutOfRangeException("mouse button must be 0 to 6: " + std::to_string(button));
}

void RequireKey(KeyCode key) {
    if (!ValidSlot(static_cast<int>(key)) || key == KeyCode::None)
        throw ArgumentOutOfRangeException("not a key code: " + std::to_string(static_cast<int>(key)));
}

void RequireFinite(Vector2 v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
        throw ArgumentException(std::string(what) + " must be finite numbers");
}

// One frame's application of queued events. Each key and each finger changes
// at most once a frame (press or release; begin or end) so every change is
// visible for a whole frame; a further change, and everything queued after
// it for the same key or finger, waits for the next frame in order.
class FrameApplier {
public:
    // Make a new one each frame: its sets of changed and waiting keys and fingers hold for one
    // frame only.
    explicit FrameApplier(InputState& s) : s_(s) {}

    void Apply(const input_detail::Event& e) {
        using K = input_detail::Kind;
        switch (e.kind) {
        case K::KeyDown: KeyChange(e, e.code, true); break;
        case K::KeyUp: KeyChange(e, e.code, false); break;
        case K::KeyTap:
            if (KeyChange(input_detail::Event{K::KeyDown, e.code}, e.code, true))
                Carry(input_detail::Event{K::KeyUp, e.code}, e.code, std::nullopt);
            break;
        // Rewritten as a key event with the button's key code, so a carried one comes back as a
        // plain key event and keeps its order with other events for that code.
        case K::MouseDown: KeyChange(input_detail::Event{K::KeyDown, MouseCode(e.code)}, MouseCode(e.code), true); break;
        case K::MouseUp: KeyChange(input_detail::Event{K::KeyUp, MouseCode(e.code)}, MouseCode(e.code), false); break;
        // Moves never wait: the last one in the frame wins, while scrolls add up.
        case K::Move: s_.pointer = e.position; break;
        case K::Scroll:
            s_.scroll.x += e.position.x;
            s_.scroll.y += e.position.y;
            break;
        case K::TouchBegin: TouchBegin(e, e.code); break;
        case K::TouchMove: TouchMove(e); break;
        case K::TouchEnd:
        case K::TouchCancel: TouchLift(e); break;
        case K::Tap: Tap(e); break;
        // Infinities end up at -1 or 1 here; NaN would pass through clamp, so SetAxis refuses it.
        case K::Axis: s_.drivenAxes[e.text] = std::clamp(e.value, -1.0f, 1.0f); break;
        case K::ClearAxis: {
            auto found = s_.drivenAxes.find(e.text);
            if (found != s_.drivenAxes.end()) s_.drivenAxes.erase(found);
            break;
        }
        case K::Text: s_.inputString += e.text; break;
        }
    }

    std::vector<input_detail::Event> TakeCarried() { return std::move(carried_); }

private:
    // Returns whether the change was applied this frame.
    bool KeyChange(const input_detail::Event& e, int code, bool press) {
        if (!ValidSlot(code)) return false;
        // With a press and a release queued together, the press sets held and down and enters
        // changedKeys_, so the release is carried; the next frame starts with empty sets and
        // applies it. A waiting key holds back later events too, or they would overtake the
        // carried one.
        if (waitingKeys_.count(code) || changedKeys_.count(code)) {
            Carry(e, code, std::nullopt);
            return false;
        }
        // Returns before changedKeys_ is touched, so a repeated press does not delay a release
        // queued after it.
        if (s_.held[code] == press) return false; // already in that state: nothing changes
        s_.held[code] = press;
        (press ? s_.down : s_.up)[code] = true;
        changedKeys_.insert(code);
        return true;
    }

    void Carry(const input_detail::Event& e, std::optional<int> key, std::optional<int> finger) {
        if (key) waitingKeys_.insert(*key);
        if (finger) waitingFingers_.insert(*finger);
        carried_.push_back(e);
    }

    TouchRecord* Find(int fingerId) {
        for (TouchRecord& r : s_.touches)
            if (r.touch.fingerId == fingerId) return &r;
        return nullptr;
    }

    bool Lifted(const TouchRecord& r) const {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    }

    bool MustWait(int fingerId) const { return waitingFingers_.count(fingerId) || changedFingers_.count(fingerId); }

    void TouchBegin(const input_detail::Event& e, int fingerId) {
        // A finger lifted in this frame still has its record, so a new begin waits until
        // BeginFrame has removed it.
        if (waitingFingers_.count(fingerId) || (Find(fingerId) && changedFingers_.count(fingerId))) {
            Carry(e, std::nullopt, fingerId);
            return;
        }
        if (Find(fingerId)) return; // already down: a device never reports that
        // With multi-touch off, a touch is dropped while any record remains, even one lifted in
        // this frame. Later moves and lifts of the dropped finger find no record and do nothing.
        if (!s_.multiTouch && !s_.touches.empty()) return;
        TouchRecord r;
        r.touch.fingerId = fingerId;
        r.touch.position = e.position;
        r.touch.tapCount = e.count;
        r.touch.phase = TouchPhase::Began;
        r.begunThisFrame = true;
        s_.touches.push_back(r);
        changedFingers_.insert(fingerId);
    }

    void TouchMove(const input_detail::Event& e) {
        // A move after this frame's begin or lift shows in the next frame.
        if (MustWait(e.code)) {
            Carry(e, std::nullopt, e.code);
            return;
        }
        TouchRecord* r = Find(e.code);
        if (!r || Lifted(*r)) return;
        // Adds up over the frame: moves from x 0 to 3 and then to 10 give 3 + 7 = 10.
        r->touch.deltaPosition.x += e.position.x - r->touch.position.x;
        r->touch.deltaPosition.y += e.position.y - r->touch.position.y;
        r->touch.position = e.position;
        r->touch.phase = TouchPhase::Moved;
    }

    // A move does not count as a change, so a lift after it applies in the same frame. Begin, move
    // and end queued together take two frames: Began in the first, then Ended with the move's
    // delta in the second.
    void TouchLift(const input_detail::Event& e) {
        if (MustWait(e.code)) {
            Carry(e, std::nullopt, e.code);
            return;
        }
        TouchRecord* r = Find(e.code);
        if (!r || Lifted(*r)) return;
        // The record stays, so that the ended phase can be read during this frame; the next
        // BeginFrame erases it.
        r->touch.phase = e.kind == input_detail::Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        changedFingers_.insert(e.code);
    }

    void Tap(const input_detail::Event& e) {
        using K = input_detail::Kind;
        if (!s_.touchSupported) {
            s_.pointer = e.position;
            if (KeyChange(input_detail::Event{K::KeyDown, MouseCode(0)}, MouseCode(0), true))
                Carry(input_detail::Event{K::KeyUp, MouseCode(0)}, MouseCode(0), std::nullopt);
            return;
        }
        // Passes over ids of touches on record and of fingers with carried events, so two taps in
        // one frame become fingers 0 and 1.
        int id = 0;
        while (Find(id) || waitingFingers_.count(id)) ++id;
        input_detail::Event begin{K::TouchBegin, id, e.count, e.position};
        TouchBegin(begin, id);
        // TouchBegin drops the touch when multi-touch is off and another is on record; then there
        // is nothing to end.
        if (Find(id)) Carry(input_detail::Event{K::TouchEnd, id}, std::nullopt, id);
    }

    InputState& s_;
    std::set<int> changedKeys_, waitingKeys_;
    std::set<int> changedFingers_, waitingFingers_;
    std::vector<input_detail::Event> carried_;
};

// Lets one finger act as mouse button 0. It takes the first touch that has just begun and follows
// it until it lifts; other fingers are ignored meanwhile. Must run after the frame's events, since
// it reads the phases they set.
void SimulateMouse(InputState& s) {
    const int mouse0 = MouseCode(0);
    if (s.mouseFinger) {
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](const TouchRecord& r) { return r.touch.fingerId == *s.mouseFinger; });
        if (it == s.touches.end()) {
            s.mouseFinger.reset();
        } else {
            s.pointer = it->touch.position;
            if (it->touch.phase == TouchPhase::Ended || it->touch.phase == TouchPhase::Canceled) {
                if (s.held[mouse0]) {
                    s.held[mouse0] = false;
                    s.up[mouse0] = true;
                }
                s.mouseFinger.reset();
            }
            // Returns even on the frame of the lift. If finger 1 begins as finger 0 lifts, it
            // causes no press now, and in the next frame its phase is no longer Began, so that
            // touch never takes over the mouse.
            return;
        }
    }
    for (const TouchRecord& r : s.touches) {
        if (r.touch.phase != TouchPhase::Began) continue;
        s.mouseFinger = r.touch.fingerId;
        s.pointer = r.touch.position;
        // When the driver already holds the button, the finger moves the pointer but no second
        // down is reported.
        if (!s.held[mouse0]) {
            s.held[mouse0] = true;
            s.down[mouse0] = true;
        }
        return;
    }
}

const AxisDef& FindAxis(std::string_view name) {
    const auto& axes = State().axes;
    auto found = axes.find(name);
    if (found == axes.end()) throw ArgumentException("Input Axis " + std::string(name) + " is not setup.");
    return found->second;
}

const std::vector<KeyCode>& FindButton(std::string_view name) {
    const auto& buttons = State().buttons;
    auto found = buttons.find(name);
    if (found == buttons.end()) throw ArgumentException("Input Button " + std::string(name) + " is not setup.");
    return found->second;
}

// Readers accept any code: one outside the table reads as not pressed, where the driver's key
// calls throw.
bool Flag(const std::array<bool, kKeySlots>& flags, KeyCode key) {
    int code = static_cast<int>(key);
    return ValidSlot(code) && flags[code];
}

} // namespace

// --- driver ---

void InputDriver::PressKey(KeyCode key) {
    // Checked here and not in BeginFrame, so a bad key throws at the caller and never enters the
    // queue.
    RequireKey(key);
    queue_.emplace_back(Kind::KeyDown, static_cast<int>(key));
}
void InputDriver::ReleaseKey(KeyCode key) {
    RequireKey(key);
    queue_.emplace_back(Kind::KeyUp, static_cast<int>(key));
}
void InputDriver::TapKey(KeyCode key) {
    RequireKey(key);
    queue_.emplace_back(Kind::KeyTap, static_cast<int>(key));
}
void InputDriver::PressMouseButton(int button) {
    RequireMouseButton(button);
    queue_.emplace_back(Kind::MouseDown, button);
}
void InputDriver::ReleaseMouseButton(int button) {
    RequireMouseButton(button);
    queue_.emplace_back(Kind::MouseUp, button);
}
void InputDriver::MovePointer(Vector2 position) {
    // An infinite or NaN position would spread to the pointer delta and the axes read from it.
    RequireFinite(position, "pointer position");
    queue_.emplace_back(Kind::Move, 0, 1, position);
}
void InputDriver::Scroll(Vector2 delta) {
    RequireFinite(delta, "scroll delta");
    queue_.emplace_back(Kind::Scroll, 0, 1, delta);
}
void InputDriver::TouchBegin(int fingerId, Vector2 position, int tapCount) {
    RequireFinite(position, "touch position");
    if (tapCount < 1) throw ArgumentOutOfRangeException("tap count must be at least 1: " + std::to_string(tapCount));
    queue_.emplace_back(Kind::TouchBegin, fingerId, tapCount, position);
}
void InputDriver::TouchMove(int fingerId, Vector2 position) {
    RequireFinite(position, "touch position");
    queue_.emplace_back(Kind::TouchMove, fingerId, 1, position);
}
// A finger that is not down is accepted here; TouchLift ignores it when the event is applied.
void InputDriver::TouchEnd(int fingerId) { queue_.emplace_back(Kind::TouchEnd, fingerId); }
void InputDriver::TouchCancel(int fingerId) { queue_.emplace_back(Kind::TouchCancel, fingerId); }
void InputDriver::Tap(Vector2 position) {
    RequireFinite(position, "tap position");
    queue_.emplace_back(Kind::Tap, 0, 1, position);
}
void InputDriver::SetAxis(std::string_view name, float value) {
    // Called only for its exception when the axis is unknown.
    FindAxis(name);
    if (std::isnan(value)) throw ArgumentException("axis " + std::string(name) + " value must be a number");
    queue_.emplace_back(Kind::Axis, 0, 1, Vector2{}, value, std::string(name));
}
void InputDriver::ClearAxis(std::string_view name) {
    FindAxis(name);
    queue_.emplace_back(Kind::ClearAxis, 0, 1, Vector2{}, 0, std::string(name));
}
void InputDriver::TypeText(std::string_view utf8) {
    ValidateUtf8(utf8);
    queue_.emplace_back(Kind::Text, 0, 1, Vector2{}, 0, std::string(utf8));
}
// Drops only what is still queued. Events carried to the next frame, held keys and driven axes
// stay.
void InputDriver::Clear() { queue_.clear(); }

// --- frame ---

void Input::BeginFrame() {
    InputState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    s.inputString.clear();
    s.scroll = {};
    // Saved before the events and the mouse simulation, since both can move the pointer.
    const Vector2 previousPointer = s.pointer;
    // Must come before the new events: a finger that ended last frame may begin again in this one,
    // and TouchBegin ignores a finger that still has a record.
    std::erase_if(s.touches, [](const TouchRecord& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    });
    for (TouchRecord& r : s.touches) {
        // A touch that gets no event this frame keeps this phase and a zero delta.
        r.touch.phase = TouchPhase::Stationary;
        r.touch.deltaPosition = {};
        r.touch.deltaTime = Time::UnscaledDeltaTime();
        r.begunThisFrame = false;
    }

    // Carried events go first because they are older than anything in the queue; otherwise a new
    // press could overtake a carried release.
    std::vector<input_detail::Event> events = std::move(s.carried);
    s.carried.clear();
    for (auto& e : s.driver.queue_) events.push_back(std::move(e));
    s.driver.queue_.clear();

    FrameApplier applier(s);
    for (const auto& e : events) applier.Apply(e);
    s.carried = applier.TakeCarried();

    if (s.simulateMouse) SimulateMouse(s);
    s.pointerDelta = {s.pointer.x - previousPointer.x, s.pointer.y - previousPointer.y};

    s.touchView.clear();
    for (const TouchRecord& r : s.touches) s.touchView.push_back(r.touch);
}

// --- readers ---

bool Input::GetKey(KeyCode key) { return Flag(State().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Flag(State().down, key); }
bool Input::GetKeyUp(KeyCode key) { return Flag(State().up, key); }
bool Input::AnyKey() {
    // Mouse buttons count as keys here, and so does a finger that simulates one.
    const auto& held = State().held;
    return std::find(held.begin(), held.end(), true) != held.end();
}
bool Input::AnyKeyDown() {
    const auto& down = State().down;
    return std::find(down.begin(), down.end(), true) != down.end();
}
const std::string& Input::InputString() { return State().inputString; }

bool Input::GetButton(std::string_view name) {
    for (KeyCode k : FindButton(name))
        if (GetKey(k)) return true;
    return false;
}
bool Input::GetButtonDown(std::string_view name) {
    for (KeyCode k : FindButton(name))
        if (GetKeyDown(k)) return true;
    return false;
}
// True only when no key of the button is held any more. With Fire1, letting go of LeftControl
// while Mouse0 stays down returns false. GetButtonDown, by contrast, reports a new key even while
// another is held.
bool Input::GetButtonUp(std::string_view name) {
    bool released = false;
    for (KeyCode k : FindButton(name)) {
        if (GetKey(k)) return false; // still held through another key
        released = released || GetKeyUp(k);
    }
    return released;
}
bool Input::HasButton(std::string_view name) { return State().buttons.count(name) != 0; }
void Input::DefineButton(std::string_view name, std::vector<KeyCode> keys) {
    if (name.empty()) throw ArgumentException("a button needs a name");
    // All keys are checked before anything is changed. An empty list is accepted and gives a
    // button that never reads as pressed.
    for (KeyCode k : keys) RequireKey(k);
    InputState& s = State();
    // Copies keys, so it must come before the move in the next line. An axis already under this
    // name is replaced, but a value driven for it still wins in AxisValue.
    s.axes[std::string(name)] = {AxisKind::Button, keys, {}};
    s.buttons[std::string(name)] = std::move(keys);
}

bool Input::GetMouseButton(int button) {
    // Without the range check, a wrong number could read the slot of some other key.
    return button >= 0 && button < kMouseButtons && State().held[MouseCode(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && State().down[MouseCode(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && State().up[MouseCode(button)];
}
Vector3 Input::MousePosition() { return {State().pointer.x, State().pointer.y, 0.f}; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }
bool Input::MousePresent() { return State().mousePresent; }
void Input::SetMousePresent(bool present) { State().mousePresent = present; }

// The primary pointer is mouse button 0, so a touch counts only while mouse simulation is on.
bool Input::GetPrimaryPointerDown() { return GetMouseButtonDown(0); }
bool Input::GetPrimaryPointerUp() { return GetMouseButtonUp(0); }
bool Input::GetPrimaryPointer() { return GetMouseButton(0); }
Vector2 Input::PrimaryPointerPosition() { return State().pointer; }

int Input::TouchCount() { return static_cast<int>(State().touchView.size()); }
Touch Input::GetTouch(int index) {
    const auto& view = State().touchView;
    if (index < 0 || index >= static_cast<int>(view.size()))
        throw ArgumentOutOfRangeException("touch index " + std::to_string(index) + " is out of range (count " +
                                          std::to_string(view.size()) + ")");
    return view[static_cast<std::size_t>(index)];
}
// The reference stays usable over frames, but the next BeginFrame replaces the contents.
const std::vector<Touch>& Input::Touches() { return State().touchView; }
bool Input::MultiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
bool Input::SimulateMouseWithTouches() { return State().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouse = simulate; }
bool Input::TouchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }

// No smoothing is applied: the result equals GetAxisRaw.
float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

namespace {

// A driven value comes first, whatever the kind of axis. Keys on both sides cancel: D and A held
// give 1 - 1 = 0. Pointer and scroll values are scaled but not clamped, so a pointer move of 25
// gives 2.5.
float AxisValue(const AxisDef& axis, std::string_view name) {
    const InputState& s = State();
    auto driven = s.drivenAxes.find(name);
    if (driven != s.drivenAxes.end()) return driven->second;
    auto anyHeld = [](const std::vector<KeyCode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Input::GetKey(k); });
    };
    switch (axis.kind) {
    case AxisKind::Keys: return (anyHeld(axis.positive) ? 1.0f : 0.0f) - (anyHeld(axis.negative) ? 1.0f : 0.0f);
    case AxisKind::Button: return anyHeld(axis.positive) ? 1.0f : 0.0f;
    case AxisKind::PointerX: return s.pointerDelta.x * kDeltaAxisScale;
    case AxisKind::PointerY: return s.pointerDelta.y * kDeltaAxisScale;
    case AxisKind::Scroll: return s.scroll.y * kDeltaAxisScale;
    case AxisKind::Driven: return 0.0f;
    }
    return 0.0f;
}

} // namespace

float Input::GetAxisRaw(std::string_view name) { return AxisValue(FindAxis(name), name); }

// Same value as GetAxisRaw, with an empty optional in place of the exception.
std::optional<float> Input::TryGetAxisRaw(std::string_view name) {
    const auto& axes = State().axes;
    const auto found = axes.find(name);
    if (found == axes.end()) return std::nullopt;
    return AxisValue(found->second, name);
}

bool Input::HasAxis(std::string_view name) { return State().axes.count(name) != 0; }
void Input::DefineAxis(std::string_view name) {
    if (name.empty()) throw ArgumentException("an axis needs a name");
    auto& axes = State().axes;
    // An existing axis keeps its kind and keys, so defining it twice is harmless.
    if (axes.count(name)) return;
    axes.emplace(std::string(name), AxisDef{});
}

std::vector<std::string> Input::GetJoystickNames() { return State().joystickNames; }
void Input::SetJoystickNames(std::vector<std::string> names) { State().joystickNames = std::move(names); }

InputDriver& Input::Driver() { return State().driver; }

void Input::Reset() {
    InputState& s = State();
    // Assigned in place, so a reference from Driver() remains valid. Queued and carried events,
    // defined axes and buttons, and the cursor settings are all lost.
    s = InputState{};
}

CursorLockMode Cursor::LockState() { return State().lockState; }
void Cursor::SetLockState(CursorLockMode mode) { State().lockState = mode; }
bool Cursor::Visible() { return State().cursorVisible; }
void Cursor::SetVisible(bool visible) { State().cursorVisible = visible; }
// Leaves keys, touches and axes alone, unlike Input::Reset, which covers the cursor too.
void Cursor::Reset() {
    State().lockState = CursorLockMode::None;
    State().cursorVisible = true;
}

} // namespace pf
