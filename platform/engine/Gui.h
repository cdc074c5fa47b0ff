#pragma once
// The immediate-mode GUI as a recorder: every call made during a GUI pass
// is kept as a GuiCall, for the headless view and tests; nothing is drawn.
//
// - One GUI pass per frame, where a drawing GUI runs several (a layout
//   pass, a repaint pass and one per input event). The engine calls OnGUI,
//   then the recorder's Gui-phase hook closes the pass: its calls become
//   LastPass() and a new pass begins. Calls outside OnGUI join the pass
//   being recorded.
// - Coordinates are GUI pixels: origin top-left, y down. Rects recorded are
//   absolute (areas, groups and windows offset their contents).
// - Clicks: a test injects a click at a point or on a label before the
//   frame; in that frame's pass the first Button or Toggle (in call order)
//   whose rect contains the point, or whose text equals the label, takes it
//   and reports the press (a Toggle flips). A click nobody takes is dropped
//   at the end of the pass. Controls drawn while GUI::Enabled() is false
//   take no clicks.
// - Layout (GUILayout) places controls top to bottom (or left to right in a
//   horizontal group) in the current area, the screen by default: each
//   control is 20 px high unless a Height option says otherwise, as wide as
//   the area in a vertical group and 100 px in a horizontal one unless a
//   Width option says otherwise, 2 px apart. Text is not measured.
// - TextField returns its text unchanged: there is no typing here.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

struct GUIStyleState {
    Color textColor{0.f, 0.f, 0.f, 1.f};
};

struct GUIStyle {
    std::string name;
    int fontSize = 0; // 0: the skin's default
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    float fixedWidth = 0.f;
    float fixedHeight = 0.f;
    GUIStyleState normal;
    GUIStyleState hover;
    GUIStyleState active;

    GUIStyle() = default;
    explicit GUIStyle(std::string styleName) : name(std::move(styleName)) {}
};

struct GUISkin {
    GUIStyle box{"box"};
    GUIStyle label{"label"};
    GUIStyle button{"button"};
    GUIStyle toggle{"toggle"};
    GUIStyle textField{"textfield"};
    GUIStyle window{"window"};

    // By style name, ignoring ASCII case; null when unknown.
    GUIStyle* FindStyle(std::string_view styleName);
    // ArgumentException naming the style when unknown.
    GUIStyle& GetStyle(std::string_view styleName);
};

enum class GuiCallKind {
    Label, Box, Button, Toggle, TextField, Window, DragWindow,
    Space, FlexibleSpace, BeginArea, EndArea, BeginHorizontal, EndHorizontal,
    BeginVertical, EndVertical, BeginGroup, EndGroup,
};
const char* GuiCallKindName(GuiCallKind kind);

struct GuiCall {
    GuiCallKind kind = GuiCallKind::Label;
    Rect rect;
    std::string text;
    std::string styleName;
    Color color{1.f, 1.f, 1.f, 1.f};
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool enabled = true;
    bool value = false;   // a Toggle's state after the call
    bool pressed = false; // a Button or Toggle took a click
    int windowId = -1;
    bool layout = false;  // made through GUILayout
};

class GUI {
public:
    GUI() = delete;

    // Tints every control (default white).
    static Color GetColor();
    static void SetColor(Color color);
    static Color BackgroundColor();
    static void SetBackgroundColor(Color color);
    static Color ContentColor();
    static void SetContentColor(Color color);
    static bool Enabled();
    static void SetEnabled(bool enabled);
    // Some control changed its value in this pass.
    static bool Changed();
    static void SetChanged(bool changed);
    static int Depth();
    static void SetDepth(int depth);
    static GUISkin& Skin();

    static void Label(const Rect& position, std::string_view text);
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    static void Box(const Rect& position, std::string_view text);
    static void Box(const Rect& position, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& position, std::string_view text);
    static bool Button(const Rect& position, std::string_view text, const GUIStyle& style);
    static bool Toggle(const Rect& position, bool value, std::string_view text);
    static bool Toggle(const Rect& position, bool value, std::string_view text, const GUIStyle& style);
    static std::string TextField(const Rect& position, std::string_view text, int maxLength = -1);
    // Runs `contents(id)` at once, inside the window's rect; returns the rect.
    static Rect Window(int id, const Rect& clientRect, const std::function<void(int)>& contents,
                       std::string_view text);
    static void DragWindow(const Rect& position);
    static void DragWindow();
    static void BeginGroup(const Rect& position);
    static void EndGroup();
};

struct GUILayoutOption {
    enum class Kind { Width, Height, ExpandWidth, ExpandHeight } kind;
    float value;
};

class GUILayout {
public:
    GUILayout() = delete;
    using Options = std::initializer_list<GUILayoutOption>;

    static GUILayoutOption Width(float width) { return {GUILayoutOption::Kind::Width, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Kind::Height, height}; }
    static GUILayoutOption ExpandWidth(bool expand) { return {GUILayoutOption::Kind::ExpandWidth, expand ? 1.f : 0.f}; }
    static GUILayoutOption ExpandHeight(bool expand) { return {GUILayoutOption::Kind::ExpandHeight, expand ? 1.f : 0.f}; }

    static void BeginArea(const Rect& screenRect, std::string_view text = {});
    // InvalidOperationException when no area is open.
    static void EndArea();
    static void BeginHorizontal(Options options = {});
    static void EndHorizontal();
    static void BeginVertical(Options options = {});
    static void EndVertical();
    static void Space(float pixels);
    static void FlexibleSpace();

    static void Label(std::string_view text, Options options = {});
    static void Label(std::string_view text, const GUIStyle& style, Options options = {});
    static void Box(std::string_view text, Options options = {});
    static bool Button(std::string_view text, Options options = {});
    static bool Button(std::string_view text, const GUIStyle& style, Options options = {});
    static bool Toggle(bool value, std::string_view text, Options options = {});
    static std::string TextField(std::string_view text, Options options = {});
    static Rect Window(int id, const Rect& screenRect, const std::function<void(int)>& contents,
                       std::string_view text, Options options = {});
};

class GuiRecorder {
public:
    GuiRecorder() = delete;

    // The calls of the last finished pass, in call order.
    static const std::vector<GuiCall>& LastPass();
    // The calls of the pass being recorded.
    static const std::vector<GuiCall>& CurrentPass();
    // Finished passes since the last Reset.
    static int PassCount();
    // The passes are closed by a running engine's frames (the GUI was used
    // since that engine started); otherwise LastPass is what an ended one drew.
    static bool Attached();

    static void InjectClick(Vector2 guiPoint);
    static void InjectClick(std::string label);

    // Ends the pass (the engine's Gui hook does it each frame once the GUI
    // was used); open layout groups and areas are dropped.
    static void EndPass();
    // The last pass, one line per call: "Button [10,20 100x20] 'OK'".
    static std::string Describe();
    // One call as Describe writes it, without the line break.
    static std::string DescribeCall(const GuiCall& call);
    // Forgets passes, clicks, colours, the skin and the enabled flag.
    static void Reset();
};

} // namespace pf
