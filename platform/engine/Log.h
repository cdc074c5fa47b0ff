#pragma once
// The engine log: typed messages with a stack text, fanned out to handlers.
//
// - Any thread may log. Handlers run on the logging thread, in the order
//   added, outside the lock that guards the handler list, so a handler may
//   add or remove handlers; a handler removed while a message is being
//   delivered may still receive that one message.
// - A handler that logs is not re-entered: nested messages from inside a
//   handler go to the console echo only, so a sink that reports through the
//   log cannot loop forever.
// - A handler that throws is skipped for that message; the others still
//   receive it.
// - The console echo (stderr, "[Warning] text") is on by default; tests
//   that check output turn it off.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace pf {

// Numbered as game code expects.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* LogTypeName(LogType type);

using LogHandler = std::function<void(const std::string& text, const std::string& stack, LogType type)>;
using LogHandlerId = std::uint64_t;

LogHandlerId AddLogHandler(LogHandler handler);
// Unknown ids are ignored.
void RemoveLogHandler(LogHandlerId id);
void SetLogEcho(bool echo);

void Log(LogType type, std::string_view text, std::string_view stack = {});
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// The text is the exception's full text ("Type: message"); the stack text
// is the caller's (the engine passes where the call was made).
void LogException(const std::exception& error, std::string_view stack = {});
void LogException(std::exception_ptr error, std::string_view stack = {});

// The text LogException writes: "Type: message" for engine exceptions,
// "System.Exception: ..." for anything else.
std::string ExceptionText(const std::exception& error);
std::string ExceptionText(std::exception_ptr error);

// Engine parts that report their own faults take a sink so tests can
// capture what they say; a missing or throwing sink falls back to pf::Log
// (Exception when isException, else Error), so nothing is lost.
using FaultSink = std::function<void(bool isException, const std::string& text)>;
void ReportFault(const FaultSink& sink, bool isException, const std::string& text);

} // namespace pf
