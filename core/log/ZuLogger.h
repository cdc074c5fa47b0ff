#pragma once
// The game's logging facade. Every variant that keeps its line hands it to
// the one sink, ZuFirebase.Log, which keeps nothing; the others return at
// once without formatting their arguments.
//
// Keep the line: Log, LogWarning, LogError, LogTrace, Debug, DebugHighlight,
// DebugGreen and SimpleTraceError with a plain text; LogException; the
// formatted DebugBlue, DebugGreen, DebugColor and DebugDeepBlue (a format
// that does not fit its arguments raises pf::FormatException to the caller).
// Do nothing: the formatted Log, LogWarning, LogError, LogTrace, Debug,
// DebugHighlight and DebugRed; SimpleTrace and SimpleWarning.
//
// Messages begin, as a rule, with the class (and method) name in square
// brackets: "[RequestDelegate] result empty".
#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lib/Color.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

// How a kept line is marked when our own debugging view shows it.
namespace dw {
enum class LogLevel { Log, Warning, Error };
}

class ZuLogger {
public:
    ZuLogger() = delete;

    static void Log(std::string_view text) { Sink(text, dw::LogLevel::Log); }
    template <class A0, class... A>
    static void Log(std::string_view /*format*/, const A0&, const A&...) {}

    static void LogWarning(std::string_view text) { Sink(text, dw::LogLevel::Warning); }
    template <class A0, class... A>
    static void LogWarning(std::string_view /*format*/, const A0&, const A&...) {}

    static void LogError(std::string_view text) { Sink(text, dw::LogLevel::Error); }
    template <class A0, class... A>
    static void LogError(std::string_view /*format*/, const A0&, const A&...) {}

    // LogError with the exception's full text ("Type: message"), then the
    // crash-report bridge's exception record.
    static void LogException(const std::exception& error);

    // The two names are dropped.
    static void LogTrace(std::string_view /*objectName*/, std::string_view /*functionName*/, std::string_view text) {
        Sink(text, dw::LogLevel::Log);
    }
    template <class A0, class... A>
    static void LogTrace(std::string_view, std::string_view, std::string_view /*format*/, const A0&, const A&...) {}

    static void Debug(std::string_view text) { Sink(text, dw::LogLevel::Log); }
    template <class A0, class... A>
    static void Debug(std::string_view /*format*/, const A0&, const A&...) {}

    static void DebugHighlight(std::string_view text) { Sink(text, dw::LogLevel::Log); }
    template <class A0, class... A>
    static void DebugHighlight(std::string_view /*format*/, const A0&, const A&...) {}

    template <class... A>
    static void DebugRed(std::string_view /*format*/, const A&...) {}

    template <class... A>
    static void DebugBlue(std::string_view format, const A&... args) {
        Sink(pf::Format(format, args...), dw::LogLevel::Log);
    }

    static void DebugGreen(std::string_view text) { Sink(text, dw::LogLevel::Log); }
    template <class A0, class... A>
    static void DebugGreen(std::string_view format, const A0& first, const A&... args) {
        Sink(pf::Format(format, first, args...), dw::LogLevel::Log);
    }

    // The colour is not used.
    template <class... A>
    static void DebugColor(std::string_view format, const pf::Color& /*color*/, const A&... args) {
        Sink(pf::Format(format, args...), dw::LogLevel::Log);
    }

    template <class... A>
    static void DebugDeepBlue(std::string_view format, const A&... args) {
        Sink(pf::Format(format, args...), dw::LogLevel::Log);
    }

    static void SimpleTrace(std::string_view /*text*/) {}
    static void SimpleTrace(std::string_view /*text*/, const pf::Color& /*color*/) {}
    // Any other object: its text form is taken and dropped; a null pointer
    // is the missing-object error (pf::NullReferenceException).
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void SimpleTrace(const T& value) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            if (value == nullptr) throw pf::NullReferenceException("[ZuLogger.SimpleTrace] the object is missing");
        }
    }
    static void SimpleWarning(std::string_view /*text*/) {}

    static void SimpleTraceError(std::string_view text) { Sink(text, dw::LogLevel::Error); }

    // Whether a kept line of that level reaches anyone: the sink keeps
    // nothing, so only a view of the lines (ZuFirebase::SetLineView) does. A
    // caller whose line costs work to build (a message's redacted text) asks
    // first and builds none when no one would read it.
    static bool Wants(dw::LogLevel level);

private:
    static void Sink(std::string_view text, dw::LogLevel level);
};
