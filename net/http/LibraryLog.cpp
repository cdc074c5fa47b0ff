#include "net/http/LibraryLog.h"

#include <cstdio>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Tolvane::Log {

Logger::LogFunc Logger::Log = &Logger::LogNone;
Logger::LogFunc Logger::Warning = &Logger::LogNone;
Logger::LogFunc Logger::Error = &Logger::LogError;
Logger::ExceptionFunc Logger::Exception = &Logger::LogException;
LogLevel Logger::logLevel = LogLevel::Error | LogLevel::Exception;
bool Logger::initialised = false;

namespace {
// The function fields are read before anyone asks for the level, so the first
// read of the level must also happen when the program starts.
struct InitialLevel {
    InitialLevel() { Logger::GetLogLevel(); }
} initialLevel;
} // namespace

void Logger::EnsureInitialised() {
    if (initialised) return;
    initialised = true;
    SetLogLevel(pf::Application::IsDevelopmentBuild() ? LogLevel::All : (LogLevel::Error | LogLevel::Exception));
}

LogLevel Logger::GetLogLevel() {
    EnsureInitialised();
    return logLevel;
}

void Logger::SetLogLevel(LogLevel mask) {
    initialised = true;
    logLevel = mask;
    Log = IsEnabled(LogLevel::Log) ? &LogLog : &LogNone;
    Warning = IsEnabled(LogLevel::Warning) ? &LogWarning : &LogNone;
    Error = IsEnabled(LogLevel::Error) ? &LogError : &LogNone;
    Exception = IsEnabled(LogLevel::Exception) ? &LogException : &LogNoneEx;
}

bool Logger::IsEnabled(LogLevel level) {
    return (logLevel & level) == level;
}

std::string Logger::Message(std::string_view message, std::span<const pf::FormatArg> args) {
    if (args.empty()) return std::string(message);
    return pf::FormatList(pf::Culture::EnUS(), message, args);
}

void Logger::LogLog(std::string_view message, std::span<const pf::FormatArg> args) {
    pf::Log(Message(message, args));
}

void Logger::LogWarning(std::string_view message, std::span<const pf::FormatArg> args) {
    ZuLogger::LogWarning(Message(message, args));
}

void Logger::LogError(std::string_view message, std::span<const pf::FormatArg> args) {
    ZuLogger::LogError(Message(message, args));
}

void Logger::LogException(const std::exception& error) {
    pf::LogException(error);
}

void Logger::LogNone(std::string_view, std::span<const pf::FormatArg>) {}
void Logger::LogNoneEx(const std::exception&) {}

std::string Logger::GetLogTextColor(std::string_view text, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", red, green, blue);
    std::string out = "<color=#";
    out += hex;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

std::string Logger::GetLogTextColor(std::string_view text, const std::uint8_t (&rgba)[4]) {
    return GetLogTextColor(text, rgba[0], rgba[1], rgba[2]);
}

void Logger::ResetForTests() {
    initialised = false;
    EnsureInitialised();
}

} // namespace Tolvane::Log
