// The story script parser over arbitrary text. The only failure it may raise
// is its own parse error; otherwise entry i of the lines has LineIndex i,
// every text line holds at least one command, each expanded command carries
// its line's index and its position on the line, and the per-line counts add
// up to the command list a playlist is built from.
#include "story/engine/script/Script.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void ParseAndCheck(std::string_view text, bool ignoreErrors) {
    try {
        const Kestrova::Script script("fuzz", text, nullptr, ignoreErrors);
        const auto& lines = script.Lines();
        Check(!lines.empty());
        std::size_t total = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Kestrova::ScriptLine& line = *lines[i];
            Check(line.LineIndex() == static_cast<int>(i));
            Check(line.ScriptName() == "fuzz");
            (void)line.ContentHash();
            const int count = script.CountCommandsAtLine(static_cast<int>(i));
            Check(count >= 0);
            total += static_cast<std::size_t>(count);
            if (line.Type() != Kestrova::ScriptLineType::GenericText) continue;
            const auto& inlined = static_cast<const Kestrova::GenericTextScriptLine&>(line).InlinedCommandLines();
            Check(!inlined.empty());
            for (std::size_t k = 0; k < inlined.size(); ++k) {
                Check(inlined[k]->LineIndex() == static_cast<int>(i));
                Check(inlined[k]->InlineIndex() == static_cast<int>(k));
            }
            Check(script.IsCommandFinalAtLine(static_cast<int>(i), count - 1));
        }
        Check(total == script.CollectAllCommandLines().size());
    } catch (const Kestrova::ScriptParseException& e) {
        Check(e.ScriptName() == "fuzz");
        Check(e.LineNumber() >= 1);
    } catch (...) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseAndCheck(text, false);
    ParseAndCheck(text, true);
    return 0;
}
