#pragma once
// Log lines whose text and rate a peer decides: a name it sent is clipped
// before it enters a line, and a kind of line is written at most once a
// second, so a flood of bad input costs one short line a second.
//
// Decided:
// - Clipping counts bytes and never cuts a UTF-8 character in two; the
//   marker says how long the whole name was.
// - The second is the engine's real clock (pf::Time::RealtimeSinceStartup:
//   the manual clock in tests). The first line of a kind is written at once;
//   the others within the second after it are only counted, and the next line
//   of that kind written carries their count. A clock that went back (a new
//   engine) starts a new second.
// - The shared throttle forgets every kind at the engine's static reset.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/log/ZuLogger.h"

namespace dw {

// The most bytes of a peer's name a log line carries.
inline constexpr std::size_t kLogNameLimit = 64;

// `text` when it has at most `limit` bytes; else its first `limit` bytes (less
// the tail of a character cut there) and the marker "...(N bytes)".
std::string ClipForLog(std::string_view text, std::size_t limit = kLogNameLimit);

class LogThrottle {
public:
    // The process's throttle.
    static LogThrottle& Shared();

    // Writes `text` at `level`, with the count of the lines of `kind` folded
    // in since the last one, unless a line of `kind` was written less than a
    // second ago; then only counts it. True when written.
    bool Write(std::string_view kind, dw::LogLevel level, std::string_view text);
    // The lines of `kind` counted and not yet reported.
    std::size_t Folded(std::string_view kind) const;

private:
    struct Window {
        double start = 0.0;
        std::size_t folded = 0;
    };
    std::map<std::string, Window, std::less<>> windows_;
};

} // namespace dw
