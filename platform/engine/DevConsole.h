#pragma once
// The developer console's state (no drawing), and the frame statistics the
// developer overlays print.
//
// - Off until enabled. While enabled, the toggle key (back-quote by
//   default) pressed in a frame flips Visible(); the check runs in the
//   frame's input phase once the console was configured with an engine
//   running (or on Poll() when a test drives it).
// - Submit(line): the line is echoed into the history as "> line", then
//   each pre-processor runs in the order added; one that returns no value
//   consumes the line. What is left is "name rest": the first word (up to a
//   space) picks the command, ignoring ASCII case; the rest, trimmed, is
//   the argument text. An unknown name adds "Unknown command: name" to the
//   history. A handler or pre-processor that throws is logged and its
//   message added to the history; Submit does not throw.
// - The history keeps the last MaxHistory() lines (default 500).
// - Submit works whether or not the console is enabled or visible: typing
//   needs the overlay, code does not.
// - While visible the console takes the frame's typed text
//   (Input::InputString) into its input line: a line break (or a carriage
//   return) submits the line, a backspace drops its last character, other
//   control characters are dropped. The line is capped at MaxInputLength
//   bytes; what goes past it is dropped. Hiding the console keeps the line.
// - The overlay is drawn in the headless view (HeadlessView): the last
//   DrawnHistoryLines() history lines and the input line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/KeyCode.h"

namespace pf {

class DevConsole {
public:
    DevConsole() = delete;

    using Handler = std::function<void(const std::string& arguments)>;
    using Preprocessor = std::function<std::optional<std::string>(const std::string& line)>;

    static bool Enabled();
    // Disabling also hides the overlay.
    static void SetEnabled(bool enabled);
    static KeyCode ToggleKey();
    static void SetToggleKey(KeyCode key);
    static bool Visible();
    static void SetVisible(bool visible);

    // Replaces a command of the same name (ignoring ASCII case). An empty
    // name or one with a space is ArgumentException.
    static void RegisterCommand(std::string name, Handler handler, std::string help = {});
    static bool UnregisterCommand(std::string_view name);
    static bool HasCommand(std::string_view name);
    // Names in registration order.
    static std::vector<std::string> CommandNames();

    static void AddPreprocessor(Preprocessor preprocessor);
    static void ClearPreprocessors();

    static void Submit(const std::string& line);
    static constexpr std::size_t MaxInputLength = 1000;
    // What has been typed and not yet submitted.
    static const std::string& InputLine();
    static constexpr std::size_t DrawnHistoryLines() { return 12; }
    // Adds output lines (split at line breaks).
    static void Print(std::string_view text);
    static const std::vector<std::string>& History();
    static void ClearHistory();
    static std::size_t MaxHistory();
    // At least 1 (ArgumentOutOfRangeException otherwise).
    static void SetMaxHistory(std::size_t lines);

    // The toggle-key check and the typing of one frame.
    static void Poll();
    // Everything back to defaults (tests).
    static void Reset();
};

// Figures the developer overlays print; settable, as nothing is rendered
// or measured here.
class RenderStats {
public:
    RenderStats() = delete;
    static int DrawCalls();
    static void SetDrawCalls(int count);
};

class Profiler {
public:
    Profiler() = delete;
    static std::int64_t GetTotalAllocatedMemoryLong();
    static void SetTotalAllocatedMemory(std::int64_t bytes);
};

} // namespace pf
