#pragma once
// The network library's own log, with a level mask.
//
// The four log entry points are plain function pointers rebound whenever the
// level changes, so a disabled level costs one call of an empty function and
// never formats its message. Plain messages and exceptions go to the engine's
// console log; warnings and errors go on to the application's log (ZuLogger's
// LogWarning and LogError with the formatted text).
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "platform/lib/Format.h"

namespace Tolvane::Log {

enum class LogLevel : std::int32_t { None = 0, Log = 1, Warning = 2, Error = 4, Exception = 8, All = 15 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LogLevel operator&(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

class Logger {
public:
    using LogFunc = void (*)(std::string_view message, std::span<const pf::FormatArg> args);
    using ExceptionFunc = void (*)(const std::exception& error);

    // Rebound by SetLogLevel; call them as Logger::Error("text {0}", args).
    static LogFunc Log;
    static LogFunc Warning;
    static LogFunc Error;
    static ExceptionFunc Exception;

    // Error | Exception in a release build, All in a development build, decided on first use.
    static LogLevel GetLogLevel();
    static void SetLogLevel(LogLevel mask);
    static bool IsEnabled(LogLevel level);

    // The message formatted with the arguments when there is at least one, else unchanged.
    // A malformed format or a missing argument throws pf::FormatException.
    static std::string Message(std::string_view message, std::span<const pf::FormatArg> args);

    static void LogLog(std::string_view message, std::span<const pf::FormatArg> args);
    static void LogWarning(std::string_view message, std::span<const pf::FormatArg> args);
    static void LogError(std::string_view message, std::span<const pf::FormatArg> args);
    static void LogException(const std::exception& error);
    static void LogNone(std::string_view message, std::span<const pf::FormatArg> args);
    static void LogNoneEx(const std::exception& error);

    // "<color=#rrggbb>text</color>", lower-case hexadecimal.
    static std::string GetLogTextColor(std::string_view text, std::uint8_t red, std::uint8_t green,
                                       std::uint8_t blue);
    static std::string GetLogTextColor(std::string_view text, const std::uint8_t (&rgba)[4]);

    // Forgets the level so the next use decides it again (tests).
    static void ResetForTests();

private:
    static void EnsureInitialised();
    static LogLevel logLevel;
    static bool initialised;
};

} // namespace Tolvane::Log
