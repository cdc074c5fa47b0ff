/*
 * Records immediate-mode GUI calls as a list instead of drawing them, and answers buttons and
 * toggles from injected clicks. Each control works out an absolute rect, either from the open
 * groups and windows or from the layout stack, may take a pending click, and appends a GuiCall to
 * the current pass. A hook in the engine's Gui phase then calls EndPass, which publishes the list
 * as the last pass and drops unused clicks and open groups. All of this shares one process-wide
 * state, so settings such as colour and skin outlive a pass and an engine.
 */
#include "platform/engine/Gui.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

constexpr float kRowHeight = 20.f;
constexpr float kRowWidthInRow = 100.f;
constexpr float kSpacing = 2.f;
constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};

// One level of the layout stack: the screen, an area, a window or a horizontal or vertical group.
// Positions are absolute, so layout slots never go through Absolute().
struct LayoutFrame {
    Rect area;
    Vector2 cursor; // next free position, absolute
    bool horizontal = false;
    // Set for areas and windows, which PopGroup refuses to close.
    bool isArea = false;
    float extent = 0.f; // tallest row item (horizontal) so far
};

// The cursor stacks, the clicks and the changed flag last one pass; colours, enabled, depth and
// skin stay until they are set again or Reset runs.
struct GuiState {
    std::vector<GuiCall> current;
    std::vector<GuiCall> last;
    int passes = 0;
    std::vector<Vector2> pointClicks;
    std::vector<std::string> labelClicks;
    Color color = kWhite;
    Color background = kWhite;
    Color content = kWhite;
    bool enabled = true;
    bool changed = false;
    int depth = 0;
    GUISkin skin;
    std::vector<Vector2> origins; // groups and windows
    std::vector<LayoutFrame> layout;
    // Expires when the hook holding the shared token is destroyed, which is how a new engine is
    // seen to need its own hook.
    std::weak_ptr<int> hookToken;
};

GuiState& G() {
    static GuiState state;
    return state;
}

// Adds the EndPass hook once per engine. Without an engine it does nothing: calls are still
// recorded, but they pile up in the current pass until someone calls EndPass.
void EnsureHook() {
    Engine* engine = Engine::Current();
    if (!engine || !G().hookToken.expired()) return;
    auto token = std::make_shared<int>(0);
    G().hookToken = token;
    // The lambda's copy is what keeps the token alive after this function returns; without the
    // capture every call would add another hook.
    engine->AddPhaseHook(FramePhase::Gui, [token] { GuiRecorder::EndPass(); });
}

Vector2 Origin() { return G().origins.empty() ? Vector2::zero : G().origins.back(); }

// Origins are stored already absolute, so adding the innermost one is enough. A group at (10,10)
// holding a group at (5,5) has origin (15,15), and a rect at (1,1) inside it lands at (16,16).
Rect Absolute(const Rect& r) {
    Vector2 o = Origin();
    return Rect(r.x + o.x, r.y + o.y, r.width, r.height);
}

// Appends a call stamped with the colour and enabled flag of this moment. The returned reference
// points into the vector and holds only until the next Record, so callers fill in extra fields at
// once. A null style leaves the style fields at their defaults.
GuiCall& Record(GuiCallKind kind, const Rect& absolute, std::string_view text, const GUIStyle* style, bool layout) {
    EnsureHook();
    GuiState& s = G();
    GuiCall call;
    call.kind = kind;
    call.rect = absolute;
    call.text = std::string(text);
    if (style) {
        call.styleName = style->name;
        call.fontSize = style->fontSize;
        call.alignment = style->alignment;
    }
    call.color = s.color;
    call.enabled = s.enabled;
    call.layout = layout;
    s.current.push_back(std::move(call));
    return s.current.back();
}

// Takes a pending click for a control, if one is meant for it.
bool TakeClick(const Rect& absolute, std::string_view text) {
    GuiState& s = G();
    // A disabled control leaves the click pending, so a later enabled control can still take it.
    if (!s.enabled) return false;
    // Point clicks are tried before label clicks, and one click serves one control. Where rects
    // overlap, the control called first gets it.
    for (auto it = s.pointClicks.begin(); it != s.pointClicks.end(); ++it)
        if (absolute.Contains(*it)) {
            s.pointClicks.erase(it);
            return true;
        }
    // The label must match the whole text exactly. Two pending clicks on the same label press two
    // controls with that text, one each.
    for (auto it = s.labelClicks.begin(); it != s.labelClicks.end(); ++it)
        if (*it == text) {
            s.labelClicks.erase(it);
            return true;
        }
    return false;
}

// Creates the screen frame on first use in a pass, because EndPass empties the stack. The screen
// size is therefore read once, and a resize shows in the next pass. The reference is invalid after
// the next push onto the stack.
LayoutFrame& CurrentFrame() {
    GuiState& s = G();
    if (s.layout.empty()) {
        LayoutFrame screen;
        screen.area = Rect(0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        screen.cursor = Vector2::zero;
        s.layout.push_back(screen);
    }
    return s.layout.back();
}

// Reserves the next layout slot and returns its absolute rect.
Rect NextSlot(GUILayout::Options options, float defaultHeight = kRowHeight) {
    LayoutFrame& f = CurrentFrame();
    std::optional<float> width, height;
    for (const auto& o : options) {
        // When an option is given twice, the last one wins.
        if (o.kind == GUILayoutOption::Kind::Width) width = o.value;
        if (o.kind == GUILayoutOption::Kind::Height) height = o.value;
    }
    // Without a width option, a row item is 100 wide and a column item takes what is left up to
    // the area's right edge, never less than 0.
    float w = width.value_or(f.horizontal ? kRowWidthInRow : std::max(0.f, f.area.XMax() - f.cursor.x));
    float h = height.value_or(defaultHeight);
    Rect slot(f.cursor.x, f.cursor.y, w, h);
    // In a column 800 wide at (0,0), the first default slot is 800x20 and the next starts at y =
    // 22. In a row, the second slot starts at x = 102.
    if (f.horizontal) {
        f.cursor.x += w + kSpacing;
        f.extent = std::max(f.extent, h);
    } else {
        f.cursor.y += h + kSpacing;
    }
    return slot;
}

// Moves the parent past a finished group, as NextSlot does for a single item.
void Advance(LayoutFrame& parent, const Rect& used) {
    if (parent.horizontal) {
        parent.cursor.x = used.XMax() + kSpacing;
        parent.extent = std::max(parent.extent, used.height);
    } else {
        parent.cursor.y = used.YMax() + kSpacing;
    }
}

// Opens a group over the space the parent has left. The parent's cursor stays put until PopGroup,
// since the group's size is not known yet.
void PushGroup(bool horizontal) {
    LayoutFrame& parent = CurrentFrame();
    LayoutFrame f;
    f.area = Rect(parent.cursor.x, parent.cursor.y, std::max(0.f, parent.area.XMax() - parent.cursor.x),
                  std::max(0.f, parent.area.YMax() - parent.cursor.y));
    f.cursor = parent.cursor;
    f.horizontal = horizontal;
    // The push may reallocate the stack, so parent must not be used after it.
    G().layout.push_back(f);
}

void PopGroup(bool horizontal, const char* what) {
    GuiState& s = G();
    // The bottom frame cannot be popped, an area or window must be closed by its own call, and a
    // row cannot be closed as a column. The check comes before any change, so a throw leaves the
    // stack as it was.
    if (s.layout.size() < 2 || s.layout.back().isArea || s.layout.back().horizontal != horizontal)
        throw InvalidOperationException(std::string("GUILayout.") + what + " without its Begin call");
    LayoutFrame done = s.layout.back();
    s.layout.pop_back();
    // The measured length includes the spacing after the last item. A row of two default items is
    // 204 wide and 20 high, and a column parent then moves down 22. A column of two default items
    // is 44 high and keeps its full given width.
    float w = done.horizontal ? done.cursor.x - done.area.x : done.area.width;
    float h = done.horizontal ? done.extent : done.cursor.y - done.area.y;
    // A negative Space can pull the cursor back before the group's start, hence the clamp to 0.
    Advance(s.layout.back(), Rect(done.area.x, done.area.y, std::max(0.f, w), std::max(0.f, h)));
}

// Returns the value after the click, and records that same value. The changed flag set here lasts
// until the end of the pass or SetChanged.
bool ToggleCall(const Rect& abs, bool value, std::string_view text, const GUIStyle& style, bool layout) {
    bool pressed = TakeClick(abs, text);
    bool result = pressed ? !value : value;
    if (pressed) G().changed = true;
    GuiCall& c = Record(GuiCallKind::Toggle, abs, text, &style, layout);
    c.pressed = pressed;
    c.value = result;
    return result;
}

bool ButtonCall(const Rect& abs, std::string_view text, const GUIStyle& style, bool layout) {
    bool pressed = TakeClick(abs, text);
    Record(GuiCallKind::Button, abs, text, &style, layout).pressed = pressed;
    return pressed;
}

Rect WindowCall(int id, const Rect& rect, const std::function<void(int)>& contents, std::string_view text,
                bool layout) {
    GuiState& s = G();
    Rect abs = Absolute(rect);
    // The id is set before the contents run, because their own calls append to the same vector and
    // could move this entry.
    Record(GuiCallKind::Window, abs, text, &s.skin.window, layout).windowId = id;
    // Explicit rects inside the contents are relative to the window from here on.
    s.origins.push_back(abs.Position());
    // The contents lay out inside the window, whatever layout was open outside.
    std::vector<LayoutFrame> outer;
    outer.swap(s.layout);
    LayoutFrame inside;
    inside.area = abs;
    inside.cursor = abs.Position();
    inside.isArea = true;
    s.layout.push_back(inside);
    // Puts the outer layout and origin back even when the contents throw. Groups left open in the
    // window's layout are discarded with its stack.
    struct Restore {
        std::vector<LayoutFrame>& layout;
        std::vector<LayoutFrame>& outer;
        std::vector<Vector2>& origins;
        ~Restore() {
            layout.swap(outer);
            if (!origins.empty()) origins.pop_back();
        }
    } restore{s.layout, outer, s.origins};
    if (contents) contents(id);
    // The caller's rect comes back unchanged, since no dragging is simulated.
    return rect;
}

} // namespace

const char* GuiCallKindName(GuiCallKind kind) {
    switch (kind) {
    case GuiCallKind::Label: return "Label";
    case GuiCallKind::Box: return "Box";
    case GuiCallKind::Button: return "Button";
    case GuiCallKind::Toggle: return "Toggle";
    case GuiCallKind::TextField: return "TextField";
    case GuiCallKind::Window: return "Window";
    case GuiCallKind::DragWindow: return "DragWindow";
    case GuiCallKind::Space: return "Space";
    case GuiCallKind::FlexibleSpace: return "FlexibleSpace";
    case GuiCallKind::BeginArea: return "BeginArea";
    case GuiCallKind::EndArea: return "EndArea";
    case GuiCallKind::BeginHorizontal: return "BeginHorizontal";
    case GuiCallKind::EndHorizontal: return "EndHorizontal";
    case GuiCallKind::BeginVertical: return "BeginVertical";
    case GuiCallKind::EndVertical: return "EndVertical";
    case GuiCallKind::BeginGroup: return "BeginGroup";
    case GuiCallKind::EndGroup: return "EndGroup";
    }
    return "?";
}

// --- skin ---

GUIStyle* GUISkin::FindStyle(std::string_view styleName) {
    // Compares the styles' current names, ignoring case. If two share a name, the first in this
    // list wins.
    for (GUIStyle* s : {&box, &label, &button, &toggle, &textField, &window})
        if (ascii::EqualsIgnoreCase(s->name, styleName)) return s;
    return nullptr;
}

// The reference is to the skin's own style, so edits through it affect later controls.
GUIStyle& GUISkin::GetStyle(std::string_view styleName) {
    if (GUIStyle* s = FindStyle(styleName)) return *s;
    throw ArgumentException("GUISkin: no style named '" + std::string(styleName) + "'");
}

// --- GUI ---

Color GUI::GetColor() { return G().color; }
void GUI::SetColor(Color color) { G().color = color; }
Color GUI::BackgroundColor() { return G().background; }
void GUI::SetBackgroundColor(Color color) { G().background = color; }
Color GUI::ContentColor() { return G().content; }
void GUI::SetContentColor(Color color) { G().content = color; }
bool GUI::Enabled() { return G().enabled; }
void GUI::SetEnabled(bool enabled) { G().enabled = enabled; }
bool GUI::Changed() { return G().changed; }
void GUI::SetChanged(bool changed) { G().changed = changed; }
int GUI::Depth() { return G().depth; }
void GUI::SetDepth(int depth) { G().depth = depth; }
GUISkin& GUI::Skin() { return G().skin; }

void GUI::Label(const Rect& position, std::string_view text) { Label(position, text, G().skin.label); }
void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    Record(GuiCallKind::Label, Absolute(position), text, &style, false);
}
void GUI::Box(const Rect& position, std::string_view text) { Box(position, text, G().skin.box); }
void GUI::Box(const Rect& position, std::string_view text, const GUIStyle& style) {
    Record(GuiCallKind::Box, Absolute(position), text, &style, false);
}
bool GUI::Button(const Rect& position, std::string_view text) { return Button(position, text, G().skin.button); }
bool GUI::Button(const Rect& position, std::string_view text, const GUIStyle& style) {
    return ButtonCall(Absolute(position), text, style, false);
}
bool GUI::Toggle(const Rect& position, bool value, std::string_view text) {
    return Toggle(position, value, text, G().skin.toggle);
}
bool GUI::Toggle(const Rect& position, bool value, std::string_view text, const GUIStyle& style) {
    return ToggleCall(Absolute(position), value, text, style, false);
}
std::string GUI::TextField(const Rect& position, std::string_view text, int maxLength) {
    std::string out(text);
    // The limit counts UTF-8 bytes, and a negative one means no limit. For two 2-byte characters
    // and a limit of 3, byte 3 is a continuation byte, so the cut moves back to 2 and one whole
    // character stays.
    if (maxLength >= 0 && out.size() > static_cast<std::size_t>(maxLength)) {
        // Cut at a character boundary so the text stays valid UTF-8.
        std::size_t cut = static_cast<std::size_t>(maxLength);
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    Record(GuiCallKind::TextField, Absolute(position), out, &G().skin.textField, false);
    return out;
}
Rect GUI::Window(int id, const Rect& clientRect, const std::function<void(int)>& contents, std::string_view text) {
    return WindowCall(id, clientRect, contents, text, false);
}
void GUI::DragWindow(const Rect& position) { Record(GuiCallKind::DragWindow, Absolute(position), {}, nullptr, false); }
// The rect is recorded as given, not clipped to the window: in a window at (50,40) it is
// 10000x10000 at (50,40).
void GUI::DragWindow() { DragWindow(Rect(0.f, 0.f, 10000.f, 10000.f)); }
void GUI::BeginGroup(const Rect& position) {
    // Taken before the push, so the group's own rect is relative to the group around it.
    Rect abs = Absolute(position);
    Record(GuiCallKind::BeginGroup, abs, {}, nullptr, false);
    G().origins.push_back(abs.Position());
}
void GUI::EndGroup() {
    if (G().origins.empty()) throw InvalidOperationException("GUI.EndGroup without BeginGroup");
    G().origins.pop_back();
    Record(GuiCallKind::EndGroup, Rect(), {}, nullptr, false);
}

// --- GUILayout ---

void GUILayout::BeginArea(const Rect& screenRect, std::string_view text) {
    Rect abs = Absolute(screenRect);
    Record(GuiCallKind::BeginArea, abs, text, nullptr, true);
    CurrentFrame(); // the screen frame sits under every area
    LayoutFrame f;
    f.area = abs;
    f.cursor = abs.Position();
    f.isArea = true;
    G().layout.push_back(f);
}

void GUILayout::EndArea() {
    GuiState& s = G();
    // An open row or column on top has isArea false, so it must be closed first. A window's frame
    // is alone on its stack, so this call cannot close it.
    if (s.layout.size() < 2 || !s.layout.back().isArea)
        throw InvalidOperationException("GUILayout.EndArea without BeginArea (or with a group still open)");
    s.layout.pop_back();
    Record(GuiCallKind::EndArea, Rect(), {}, nullptr, true);
}

void GUILayout::BeginHorizontal(Options) {
    // Pushed first, so the recorded rect is the new group's available area, not its final size.
    PushGroup(true);
    Record(GuiCallKind::BeginHorizontal, G().layout.back().area, {}, nullptr, true);
}
void GUILayout::EndHorizontal() {
    // Popped first, so an unmatched call throws before anything is recorded.
    PopGroup(true, "EndHorizontal");
    Record(GuiCallKind::EndHorizontal, Rect(), {}, nullptr, true);
}
void GUILayout::BeginVertical(Options) {
    PushGroup(false);
    Record(GuiCallKind::BeginVertical, G().layout.back().area, {}, nullptr, true);
}
void GUILayout::EndVertical() {
    PopGroup(false, "EndVertical");
    Record(GuiCallKind::EndVertical, Rect(), {}, nullptr, true);
}

void GUILayout::Space(float pixels) {
    // Moves the cursor by exactly the pixels asked for, with no extra spacing. The recorded rect
    // has length only along the layout direction.
    LayoutFrame& f = CurrentFrame();
    Rect slot(f.cursor.x, f.cursor.y, f.horizontal ? pixels : 0.f, f.horizontal ? 0.f : pixels);
    if (f.horizontal)
        f.cursor.x += pixels;
    else
        f.cursor.y += pixels;
    Record(GuiCallKind::Space, slot, {}, nullptr, true);
}

void GUILayout::FlexibleSpace() {
    // Leaves the cursor where it is; only the position is recorded.
    LayoutFrame& f = CurrentFrame();
    Record(GuiCallKind::FlexibleSpace, Rect(f.cursor.x, f.cursor.y, 0.f, 0.f), {}, nullptr, true);
}

void GUILayout::Label(std::string_view text, Options options) { Label(text, G().skin.label, options); }
void GUILayout::Label(std::string_view text, const GUIStyle& style, Options options) {
    Record(GuiCallKind::Label, NextSlot(options), text, &style, true);
}
void GUILayout::Box(std::string_view text, Options options) {
    Record(GuiCallKind::Box, NextSlot(options), text, &G().skin.box, true);
}
bool GUILayout::Button(std::string_view text, Options options) { return Button(text, G().skin.button, options); }
bool GUILayout::Button(std::string_view text, const GUIStyle& style, Options options) {
    return ButtonCall(NextSlot(options), text, style, true);
}
bool GUILayout::Toggle(bool value, std::string_view text, Options options) {
    return ToggleCall(NextSlot(options), value, text, G().skin.toggle, true);
}
std::string GUILayout::TextField(std::string_view text, Options options) {
    // NextSlot moves the layout cursor, so it must run exactly once per control.
    Record(GuiCallKind::TextField, NextSlot(options), text, &G().skin.textField, true);
    return std::string(text);
}
Rect GUILayout::Window(int id, const Rect& screenRect, const std::function<void(int)>& contents,
                       std::string_view text, Options) {
    return WindowCall(id, screenRect, contents, text, true);
}

// --- recorder ---

const std::vector<GuiCall>& GuiRecorder::LastPass() { return G().last; }
const std::vector<GuiCall>& GuiRecorder::CurrentPass() { return G().current; }
int GuiRecorder::PassCount() { return G().passes; }

// The point is absolute, as it is tested against absolute rects. It is dropped at the end of the
// pass if no control takes it.
void GuiRecorder::InjectClick(Vector2 guiPoint) {
    // Hooks in now, so that the click expires at the end of the pass even if no GUI call is made.
    EnsureHook();
    G().pointClicks.push_back(guiPoint);
}

void GuiRecorder::InjectClick(std::string label) {
    EnsureHook();
    G().labelClicks.push_back(std::move(label));
}

bool GuiRecorder::Attached() { return !G().hookToken.expired(); }

// Runs after the OnGUI calls of a frame. Clearing the origins and layout keeps a group left open
// from shifting the next pass.
void GuiRecorder::EndPass() {
    GuiState& s = G();
    s.last = std::move(s.current);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    s.current.clear();
    s.pointClicks.clear();
    s.labelClicks.clear();
    s.origins.clear();
    s.layout.clear();
    s.changed = false;
    ++s.passes;
}

std::string GuiRecorder::Describe() {
    std::string out;
    for (const GuiCall& c : G().last) out += DescribeCall(c) + '\n';
    return out;
}

// Gives one line per call, such as: Toggle [0,22 800x20] 'Sound' on pressed. The on or off is the
// value after the click.
std::string GuiRecorder::DescribeCall(const GuiCall& c) {
    std::ostringstream out;
    out << GuiCallKindName(c.kind) << " [" << c.rect.x << ',' << c.rect.y << ' ' << c.rect.width << 'x'
        << c.rect.height << ']';
    if (!c.text.empty()) out << " '" << c.text << '\'';
    if (c.kind == GuiCallKind::Toggle) out << (c.value ? " on" : " off");
    if (c.pressed) out << " pressed";
    if (!c.enabled) out << " disabled";
    return out.str();
}

void GuiRecorder::Reset() {
    // The token is carried over because the engine's hook is still in place. With it lost, the
    // next call would add a second hook, and the second EndPass of each frame would replace the
    // last pass with an empty list.
    std::weak_ptr<int> token = G().hookToken;
    G() = GuiState{};
    G().hookToken = token;
}

} // namespace pf
