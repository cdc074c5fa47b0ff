/*
 * Translates between key codes and their text names, and computes the codes of pad buttons. One
 * static table holds the (name, code) pairs; the first lookup turns it into two hash maps, one per
 * direction, which later lookups share. KeyCodeName reads the number map and falls back to digits,
 * while ParseKeyCode reads the name map and falls back to parsing a number, so a code without a
 * name still survives a round trip through text. KeyCodeFromName wraps ParseKeyCode and turns its
 * empty result into an exception. JoystickButton works by arithmetic alone and relies on the
 * spacing of the enum's numbers, not on the table.
 */
#include "platform/engine/KeyCode.h"

#include "platform/lib/Exceptions.h"

#include <charconv>
#include <unordered_map>

namespace pf {

// The enum itself carries no text at run time, so a member is known by name only if it has a row
// here. A new enum member without a row would print as its digits and its name would not parse.
// Callers get a reference to the one shared vector, which stays valid until static destruction at
// program exit.
const std::vector<KeyCodeEntry>& KeyCodeTable() {
    // Row order matters for members that share a number: RightApple stands before RightCommand
    // (both 309) and LeftApple before LeftCommand (both 310), and the earlier row supplies the
    // name that is read back. Swapping such a pair would change what KeyCodeName returns for that
    // number. For rows with distinct numbers the order affects only those who walk the table.
    static const std::vector<KeyCodeEntry> table = {
    {"None", KeyCode::None}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
    {"Clear", KeyCode::Clear}, {"Return", KeyCode::Return}, {"Pause", KeyCode::Pause},
    {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Exclaim", KeyCode::Exclaim},
    {"DoubleQuote", KeyCode::DoubleQuote}, {"Hash", KeyCode::Hash}, {"Dollar", KeyCode::Dollar},
    {"Percent", KeyCode::Percent}, {"Ampersand", KeyCode::Ampersand}, {"Quote", KeyCode::Quote},
    {"LeftParen", KeyCode::LeftParen}, {"RightParen", KeyCode::RightParen}, {"Asterisk", KeyCode::Asterisk},
    {"Plus", KeyCode::Plus}, {"Comma", KeyCode::Comma}, {"Minus", KeyCode::Minus},
    {"Period", KeyCode::Period}, {"Slash", KeyCode::Slash}, {"Alpha0", KeyCode::Alpha0},
    {"Alpha1", KeyCode::Alpha1}, {"Alpha2", KeyCode::Alpha2}, {"Alpha3", KeyCode::Alpha3},
    {"Alpha4", KeyCode::Alpha4}, {"Alpha5", KeyCode::Alpha5}, {"Alpha6", KeyCode::Alpha6},
    {"Alpha7", KeyCode::Alpha7}, {"Alpha8", KeyCode::Alpha8}, {"Alpha9", KeyCode::Alpha9},
    {"Colon", KeyCode::Colon}, {"Semicolon", KeyCode::Semicolon}, {"Less", KeyCode::Less},
    {"Equals", KeyCode::Equals}, {"Greater", KeyCode::Greater}, {"Question", KeyCode::Question},
    {"At", KeyCode::At}, {"LeftBracket", KeyCode::LeftBracket}, {"Backslash", KeyCode::Backslash},
    {"RightBracket", KeyCode::RightBracket}, {"Caret", KeyCode::Caret}, {"Underscore", KeyCode::Underscore},
    {"BackQuote", KeyCode::BackQuote}, {"A", KeyCode::A}, {"B", KeyCode::B}, {"C", KeyCode::C},
    {"D", KeyCode::D}, {"E", KeyCode::E}, {"F", KeyCode::F}, {"G", KeyCode::G}, {"H", KeyCode::H},
    {"I", KeyCode::I}, {"J", KeyCode::J}, {"K", KeyCode::K}, {"L", KeyCode::L}, {"M", KeyCode::M},
    {"N", KeyCode::N}, {"O", KeyCode::O}, {"P", KeyCode::P}, {"Q", KeyCode::Q}, {"R", KeyCode::R},
    {"S", KeyCode::S}, {"T", KeyCode::T}, {"U", KeyCode::U}, {"V", KeyCode::V}, {"W", KeyCode::W},
    {"X", KeyCode::X}, {"Y", KeyCode::Y}, {"Z", KeyCode::Z}, {"LeftCurlyBracket", KeyCode::LeftCurlyBracket},
    {"Pipe", KeyCode::Pipe}, {"RightCurlyBracket", KeyCode::RightCurlyBracket}, {"Tilde", KeyCode::Tilde},
    {"Delete", KeyCode::Delete}, {"Keypad0", KeyCode::Keypad0}, {"Keypad1", KeyCode::Keypad1},
    {"Keypad2", KeyCode::Keypad2}, {"Keypad3", KeyCode::Keypad3}, {"Keypad4", KeyCode::Keypad4},
    {"Keypad5", KeyCode::Keypad5}, {"Keypad6", KeyCode::Keypad6}, {"Keypad7", KeyCode::Keypad7},
    {"Keypad8", KeyCode::Keypad8}, {"Keypad9", KeyCode::Keypad9}, {"KeypadPeriod", KeyCode::KeypadPeriod},
    {"KeypadDivide", KeyCode::KeypadDivide}, {"KeypadMultiply", KeyCode::KeypadMultiply},
    {"KeypadMinus", KeyCode::KeypadMinus}, {"KeypadPlus", KeyCode::KeypadPlus},
    {"KeypadEnter", KeyCode::KeypadEnter}, {"KeypadEquals", KeyCode::KeypadEquals},
    {"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow}, {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow}, {"Insert", KeyCode::Insert}, {"Home", KeyCode::Home},
    {"End", KeyCode::End}, {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown}, {"F1", KeyCode::F1},
    {"F2", KeyCode::F2}, {"F3", KeyCode::F3}, {"F4", KeyCode::F4}, {"F5", KeyCode::F5}, {"F6", KeyCode::F6},
    {"F7", KeyCode::F7}, {"F8", KeyCode::F8}, {"F9", KeyCode::F9}, {"F10", KeyCode::F10},
    {"F11", KeyCode::F11}, {"F12", KeyCode::F12}, {"F13", KeyCode::F13}, {"F14", KeyCode::F14},
    {"F15", KeyCode::F15}, {"Numlock", KeyCode::Numlock}, {"CapsLock", KeyCode::CapsLock},
    {"ScrollLock", KeyCode::ScrollLock}, {"RightShift", KeyCode::RightShift},
    {"LeftShift", KeyCode::LeftShift}, {"RightControl", KeyCode::RightControl},
    {"LeftControl", KeyCode::LeftControl}, {"RightAlt", KeyCode::RightAlt}, {"LeftAlt", KeyCode::LeftAlt},
    {"RightApple", KeyCode::RightApple}, {"RightCommand", KeyCode::RightCommand},
    {"LeftApple", KeyCode::LeftApple}, {"LeftCommand", KeyCode::LeftCommand},
    {"LeftWindows", KeyCode::LeftWindows}, {"RightWindows", KeyCode::RightWindows},
    {"AltGr", KeyCode::AltGr}, {"Help", KeyCode::Help}, {"Print", KeyCode::Print},
    {"SysReq", KeyCode::SysReq}, {"Break", KeyCode::Break}, {"Menu", KeyCode::Menu},
    {"Mouse0", KeyCode::Mouse0}, {"Mouse1", KeyCode::Mouse1}, {"Mouse2", KeyCode::Mouse2},
    {"Mouse3", KeyCode::Mouse3}, {"Mouse4", KeyCode::Mouse4}, {"Mouse5", KeyCode::Mouse5},
    {"Mouse6", KeyCode::Mouse6}, {"JoystickButton0", KeyCode::JoystickButton0},
    {"JoystickButton1", KeyCode::JoystickButton1}, {"JoystickButton2", KeyCode::JoystickButton2},
    {"JoystickButton3", KeyCode::JoystickButton3}, {"JoystickButton4", KeyCode::JoystickButton4},
    {"JoystickButton5", KeyCode::JoystickButton5}, {"JoystickButton6", KeyCode::JoystickButton6},
    {"JoystickButton7", KeyCode::JoystickButton7}, {"JoystickButton8", KeyCode::JoystickButton8},
    {"JoystickButton9", KeyCode::JoystickButton9}, {"JoystickButton10", KeyCode::JoystickButton10},
    {"JoystickButton11", KeyCode::JoystickButton11}, {"JoystickButton12", KeyCode::JoystickButton12},
    {"JoystickButton13", KeyCode::JoystickButton13}, {"JoystickButton14", KeyCode::JoystickButton14},
    {"JoystickButton15", KeyCode::JoystickButton15}, {"JoystickButton16", KeyCode::JoystickButton16},
    {"JoystickButton17", KeyCode::JoystickButton17}, {"JoystickButton18", KeyCode::JoystickButton18},
    {"JoystickButton19", KeyCode::JoystickButton19}, {"Joystick1Button0", KeyCode::Joystick1Button0},
    {"Joystick1Button1", KeyCode::Joystick1Button1}, {"Joystick1Button2", KeyCode::Joystick1Button2},
    {"Joystick1Button3", KeyCode::Joystick1Button3}, {"Joystick1Button4", KeyCode::Joystick1Button4},
    {"Joystick1Button5", KeyCode::Joystick1Button5}, {"Joystick1Button6", KeyCode::Joystick1Button6},
    {"Joystick1Button7", KeyCode::Joystick1Button7}, {"Joystick1Button8", KeyCode::Joystick1Button8},
    {"Joystick1Button9", KeyCode::Joystick1Button9}, {"Joystick1Button10", KeyCode::Joystick1Button10},
    {"Joystick1Button11", KeyCode::Joystick1Button11}, {"Joystick1Button12", KeyCode::Joystick1Button12},
    {"Joystick1Button13", KeyCode::Joystick1Button13}, {"Joystick1Button14", KeyCode::Joystick1Button14},
    {"Joystick1Button15", KeyCode::Joystick1Button15}, {"Joystick1Button16", KeyCode::Joystick1Button16},
    {"Joystick1Button17", KeyCode::Joystick1Button17}, {"Joystick1Button18", KeyCode::Joystick1Button18},
    {"Joystick1Button19", KeyCode::Joystick1Button19}, {"Joystick2Button0", KeyCode::Joystick2Button0},
    {"Joystick2Button1", KeyCode::Joystick2Button1}, {"Joystick2Button2", KeyCode::Joystick2Button2},
    {"Joystick2Button3", KeyCode::Joystick2Button3}, {"Joystick2Button4", KeyCode::Joystick2Button4},
    {"Joystick2Button5", KeyCode::Joystick2Button5}, {"Joystick2Button6", KeyCode::Joystick2Button6},
    {"Joystick2Button7", KeyCode::Joystick2Button7}, {"Joystick2Button8", KeyCode::Joystick2Button8},
    {"Joystick2Button9", KeyCode::Joystick2Button9}, {"Joystick2Button10", KeyCode::Joystick2Button10},
    {"Joystick2Button11", KeyCode::Joystick2Button11}, {"Joystick2Button12", KeyCode::Joystick2Button12},
    {"Joystick2Button13", KeyCode::Joystick2Button13}, {"Joystick2Button14", KeyCode::Joystick2Button14},
    {"Joystick2Button15", KeyCode::Joystick2Button15}, {"Joystick2Button16", KeyCode::Joystick2Button16},
    {"Joystick2Button17", KeyCode::Joystick2Button17}, {"Joystick2Button18", KeyCode::Joystick2Button18},
    {"Joystick2Button19", KeyCode::Joystick2Button19}, {"Joystick3Button0", KeyCode::Joystick3Button0},
    {"Joystick3Button1", KeyCode::Joystick3Button1}, {"Joystick3Button2", KeyCode::Joystick3Button2},
    {"Joystick3Button3", KeyCode::Joystick3Button3}, {"Joystick3Button4", KeyCode::Joystick3Button4},
    {"Joystick3Button5", KeyCode::Joystick3Button5}, {"Joystick3Button6", KeyCode::Joystick3Button6},
    {"Joystick3Button7", KeyCode::Joystick3Button7}, {"Joystick3Button8", KeyCode::Joystick3Button8},
    {"Joystick3Button9", KeyCode::Joystick3Button9}, {"Joystick3Button10", KeyCode::Joystick3Button10},
    {"Joystick3Button11", KeyCode::Joystick3Button11}, {"Joystick3Button12", KeyCode::Joystick3Button12},
    {"Joystick3Button13", KeyCode::Joystick3Button13}, {"Joystick3Button14", KeyCode::Joystick3Button14},
    {"Joystick3Button15", KeyCode::Joystick3Button15}, {"Joystick3Button16", KeyCode::Joystick3Button16},
    {"Joystick3Button17", KeyCode::Joystick3Button17}, {"Joystick3Button18", KeyCode::Joystick3Button18},
    {"Joystick3Button19", KeyCode::Joystick3Button19}, {"Joystick4Button0", KeyCode::Joystick4Button0},
    {"Joystick4Button1", KeyCode::Joystick4Button1}, {"Joystick4Button2", KeyCode::Joystick4Button2},
    {"Joystick4Button3", KeyCode::Joystick4Button3}, {"Joystick4Button4", KeyCode::Joystick4Button4},
    {"Joystick4Button5", KeyCode::Joystick4Button5}, {"Joystick4Button6", KeyCode::Joystick4Button6},
    {"Joystick4Button7", KeyCode::Joystick4Button7}, {"Joystick4Button8", KeyCode::Joystick4Button8},
    {"Joystick4Button9", KeyCode::Joystick4Button9}, {"Joystick4Button10", KeyCode::Joystick4Button10},
    {"Joystick4Button11", KeyCode::Joystick4Button11}, {"Joystick4Button12", KeyCode::Joystick4Button12},
    {"Joystick4Button13", KeyCode::Joystick4Button13}, {"Joystick4Button14", KeyCode::Joystick4Button14},
    {"Joystick4Button15", KeyCode::Joystick4Button15}, {"Joystick4Button16", KeyCode::Joystick4Button16},
    {"Joystick4Button17", KeyCode::Joystick4Button17}, {"Joystick4Button18", KeyCode::Joystick4Button18},
    {"Joystick4Button19", KeyCode::Joystick4Button19}, {"Joystick5Button0", KeyCode::Joystick5Button0},
    {"Joystick5Button1", KeyCode::Joystick5Button1}, {"Joystick5Button2", KeyCode::Joystick5Button2},
    {"Joystick5Button3", KeyCode::Joystick5Button3}, {"Joystick5Button4", KeyCode::Joystick5Button4},
    {"Joystick5Button5", KeyCode::Joystick5Button5}, {"Joystick5Button6", KeyCode::Joystick5Button6},
    {"Joystick5Button7", KeyCode::Joystick5Button7}, {"Joystick5Button8", KeyCode::Joystick5Button8},
    {"Joystick5Button9", KeyCode::Joystick5Button9}, {"Joystick5Button10", KeyCode::Joystick5Button10},
    {"Joystick5Button11", KeyCode::Joystick5Button11}, {"Joystick5Button12", KeyCode::Joystick5Button12},
    {"Joystick5Button13", KeyCode::Joystick5Button13}, {"Joystick5Button14", KeyCode::Joystick5Button14},
    {"Joystick5Button15", KeyCode::Joystick5Button15}, {"Joystick5Button16", KeyCode::Joystick5Button16},
    {"Joystick5Button17", KeyCode::Joystick5Button17}, {"Joystick5Button18", KeyCode::Joystick5Button18},
    {"Joystick5Button19", KeyCode::Joystick5Button19}, {"Joystick6Button0", KeyCode::Joystick6Button0},
    {"Joystick6Button1", KeyCode::Joystick6Button1}, {"Joystick6Button2", KeyCode::Joystick6Button2},
    {"Joystick6Button3", KeyCode::Joystick6Button3}, {"Joystick6Button4", KeyCode::Joystick6Button4},
    {"Joystick6Button5", KeyCode::Joystick6Button5}, {"Joystick6Button6", KeyCode::Joystick6Button6},
    {"Joystick6Button7", KeyCode::Joystick6Button7}, {"Joystick6Button8", KeyCode::Joystick6Button8},
    {"Joystick6Button9", KeyCode::Joystick6Button9}, {"Joystick6Button10", KeyCode::Joystick6Button10},
    {"Joystick6Button11", KeyCode::Joystick6Button11}, {"Joystick6Button12", KeyCode::Joystick6Button12},
    {"Joystick6Button13", KeyCode::Joystick6Button13}, {"Joystick6Button14", KeyCode::Joystick6Button14},
    {"Joystick6Button15", KeyCode::Joystick6Button15}, {"Joystick6Button16", KeyCode::Joystick6Button16},
    {"Joystick6Button17", KeyCode::Joystick6Button17}, {"Joystick6Button18", KeyCode::Joystick6Button18},
    {"Joystick6Button19", KeyCode::Joystick6Button19}, {"Joystick7Button0", KeyCode::Joystick7Button0},
    {"Joystick7Button1", KeyCode::Joystick7Button1}, {"Joystick7Button2", KeyCode::Joystick7Button2},
    {"Joystick7Button3", KeyCode::Joystick7Button3}, {"Joystick7Button4", KeyCode::Joystick7Button4},
    {"Joystick7Button5", KeyCode::Joystick7Button5}, {"Joystick7Button6", KeyCode::Joystick7Button6},
    {"Joystick7Button7", KeyCode::Joystick7Button7}, {"Joystick7Button8", KeyCode::Joystick7Button8},
    {"Joystick7Button9", KeyCode::Joystick7Button9}, {"Joystick7Button10", KeyCode::Joystick7Button10},
    {"Joystick7Button11", KeyCode::Joystick7Button11}, {"Joystick7Button12", KeyCode::Joystick7Button12},
    {"Joystick7Button13", KeyCode::Joystick7Button13}, {"Joystick7Button14", KeyCode::Joystick7Button14},
    {"Joystick7Button15", KeyCode::Joystick7Button15}, {"Joystick7Button16", KeyCode::Joystick7Button16},
    {"Joystick7Button17", KeyCode::Joystick7Button17}, {"Joystick7Button18", KeyCode::Joystick7Button18},
    {"Joystick7Button19", KeyCode::Joystick7Button19}, {"Joystick8Button0", KeyCode::Joystick8Button0},
    {"Joystick8Button1", KeyCode::Joystick8Button1}, {"Joystick8Button2", KeyCode::Joystick8Button2},
    {"Joystick8Button3", KeyCode::Joystick8Button3}, {"Joystick8Button4", KeyCode::Joystick8Button4},
    {"Joystick8Button5", KeyCode::Joystick8Button5}, {"Joystick8Button6", KeyCode::Joystick8Button6},
    {"Joystick8Button7", KeyCode::Joystick8Button7}, {"Joystick8Button8", KeyCode::Joystick8Button8},
    {"Joystick8Button9", KeyCode::Joystick8Button9}, {"Joystick8Button10", KeyCode::Joystick8Button10},
    {"Joystick8Button11", KeyCode::Joystick8Button11}, {"Joystick8Button12", KeyCode::Joystick8Button12},
    {"Joystick8Button13", KeyCode::Joystick8Button13}, {"Joystick8Button14", KeyCode::Joystick8Button14},
    {"Joystick8Button15", KeyCode::Joystick8Button15}, {"Joystick8Button16", KeyCode::Joystick8Button16},
    {"Joystick8Button17", KeyCode::Joystick8Button17}, {"Joystick8Button18", KeyCode::Joystick8Button18},
    {"Joystick8Button19", KeyCode::Joystick8Button19},
    };
    return table;
}

namespace {

// Both lookup directions, built together from the table and read-only afterwards. The maps store
// string_views, not strings, so they own no text: the views point at the string literals in the
// table, which live as long as the program.
struct Index {
    // Aliases each have their own entry here, so "RightApple" and "RightCommand" are both found
    // and both give 309.
    std::unordered_map<std::string_view, KeyCode> byName;
    // Keyed by int so that a number with no enum member can be looked up the same way and simply
    // not be found.
    std::unordered_map<int, std::string_view> byCode; // first name of each number
};

// Builds the maps on the first call and returns the same object from then on. Initialising a
// function-local static is thread-safe in C++, so concurrent first callers wait for one build.
// Because KeyCodeTable is called from inside the initialiser, the table is complete before the
// maps are filled, even if a lookup happens during the start-up of another translation unit.
const Index& GetIndex() {
    static const Index index = [] {
        Index built;
        for (const KeyCodeEntry& entry : KeyCodeTable()) {
            built.byName.emplace(entry.name, entry.code);
            // emplace leaves an existing key alone, and that is what makes the first name win. For
            // 309 the "RightApple" row is inserted, then the "RightCommand" row finds the key
            // taken and changes nothing. Writing byCode[...] = entry.name instead would let the
            // last alias win.
            built.byCode.emplace(static_cast<int>(entry.code), entry.name);
        }
        return built;
    }();
    return index;
}

} // namespace

// Returns an owned string in both cases, so the result does not depend on the table's views.
// KeyCode(13) gives "Return", 309 gives "RightApple" whichever alias the caller wrote, and 1000,
// which has no row, gives "1000". ParseKeyCode accepts that last form and returns the same number.
std::string KeyCodeName(KeyCode code) {
    const auto& byCode = GetIndex().byCode;
    auto found = byCode.find(static_cast<int>(code));
    if (found != byCode.end()) return std::string(found->second);
    return std::to_string(static_cast<int>(code));
}

// Tries the name map first, then reads the text as a decimal int. The two forms cannot be
// confused, since no name in the table starts with a digit or a sign. Note that "Alpha1" is the
// name of code 49, while the text "1" means the number 1, not the key for that digit. An empty
// optional means the text is neither a name nor a number that fits in an int.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    const auto& byName = GetIndex().byName;
    auto found = byName.find(name);
    if (found != byName.end()) return found->second;
    // Enum parsing also takes a number, optionally signed, as its value.
    std::string_view digits = name;
    // The view named digits is used only for checking. The original name keeps its sign, because a
    // minus is still needed when the value is converted below.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    // Covers both an empty name and a lone "+" or "-". Past this point name has at least one
    // character, which the call to name.front() below depends on.
    if (digits.empty()) return std::nullopt;
    // Whatever follows the one optional sign must be plain digits, so "13a", "0x0D", "1.5" and
    // "+-5" all stop here. The "+-5" case matters because the plus is skipped below and from_chars
    // would then accept the remaining "-5".
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    // std::from_chars understands a leading minus but rejects a leading plus, so only the plus is
    // stepped over. "+97" is converted from "97" and gives KeyCode::A; "-5" is passed whole and
    // gives -5.
    const char* begin = name.data() + (name.front() == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(begin, name.data() + name.size(), value);
    // The characters were checked above, so what can still fail is the range: "2147483648" is one
    // more than a 32-bit int holds and yields an empty result rather than a wrapped value.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    // The number need not belong to a member. KeyCode has int as its fixed underlying type, so
    // every int is a valid value of the enum and the cast is well defined; "1000" becomes a
    // KeyCode without a name.
    return static_cast<KeyCode>(value);
}

KeyCode KeyCodeFromName(std::string_view name) {
    // The condition tests whether the optional holds a value, not whether the code is nonzero.
    // "None" therefore returns KeyCode::None (0) and does not reach the throw.
    if (auto code = ParseKeyCode(name)) return *code;
    throw ArgumentException("unknown key code name \"" + std::string(name) + "\"");
}

// Relies on the enum giving each pad a block of twenty consecutive numbers, with the any-pad block
// first. Pad 2, button 5 is 330 + 20 * 2 + 5 = 375, which is Joystick2Button5; pad 0, button 3 is
// 333, JoystickButton3. Renumbering those members means changing this formula too.
KeyCode JoystickButton(int pad, int button) {
    if (pad < 0 || pad > 8)
        throw ArgumentOutOfRangeException("pad must be 0 (any) to 8: " + std::to_string(pad));
    // Without this limit a button number would spill into the next pad's block: pad 1, button 20
    // would give 330 + 20 + 20 = 370, which is Joystick2Button0. On pad 8 it would run past 509,
    // the last code.
    if (button < 0 || button > 19)
        throw ArgumentOutOfRangeException("pad button must be 0 to 19: " + std::to_string(button));
    return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + 20 * pad + button);
}

} // namespace pf
