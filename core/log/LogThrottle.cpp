/*
 * Shortens long text for log lines and limits how often each kind of line is written. Write keeps
 * one window per kind, holding the time of its last written line and the count folded in since;
 * Folded reads that count without clearing it. Write does not clip, so callers pass long names
 * through ClipForLog first.
 */
#include "core/log/LogThrottle.h"

#include "core/app/EngineReset.h"
#include "platform/engine/Time.h"

namespace dw {

namespace {

constexpr double kLogThrottleSeconds = 1.0;

bool LogClipIsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string ClipForLog(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // With limit 64 and a three-byte character starting at byte 63, text[64] is a continuation
    // byte, so cut steps back to 63 and the whole character is dropped. The marker comes on top of
    // the limit.
    std::size_t cut = limit;
    while (cut > 0 && LogClipIsContinuation(text[cut])) --cut;
    std::string clipped(text.substr(0, cut));
    clipped += "...(" + std::to_string(text.size()) + " bytes)";
    return clipped;
}

LogThrottle& LogThrottle::Shared() { return ResetWithEngineInstance<LogThrottle>(); }

bool LogThrottle::Write(std::string_view kind, dw::LogLevel level, std::string_view text) {
    const double now = pf::Time::RealtimeSinceStartupAsDouble();
    auto found = windows_.find(kind);
    if (found != windows_.end()) {
        Window& window = found->second;
        // Lines at 0.0, 0.4, 0.9 and 1.0 seconds give a write, two folds, then a write reporting 2
        // more.
        if (now >= window.start && now - window.start < kLogThrottleSeconds) {
            ++window.folded;
            return false;
        }
    } else {
        found = windows_.emplace(std::string(kind), Window{}).first;
    }
    Window& window = found->second;
    std::string line(text);
    if (window.folded > 0) line += " (" + std::to_string(window.folded) + " more folded in since the last line)";
    // Reset before logging, so a nested Write of this kind is folded instead of recursing.
    window = Window{now, 0};
    switch (level) {
    case dw::LogLevel::Error: ZuLogger::LogError(line); break;
    case dw::LogLevel::Warning: ZuLogger::LogWarning(line); break;
    case dw::LogLevel::Log: ZuLogger::Log(line); break;
    }
    return true;
}

std::size_t LogThrottle::Folded(std::string_view kind) const {
    const auto found = windows_.find(kind);
    return found == windows_.end() ? 0 : found->second.folded;
}

} // namespace dw
