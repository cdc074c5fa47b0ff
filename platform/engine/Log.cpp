/*
 * Echoes each message to stderr when the echo is on, then delivers it to a snapshot of the
 * registered handlers. The handler list is shared process-wide behind a mutex, while the nesting
 * depth is kept per thread. The shorthand, exception and fault functions end in the same Log call,
 * except that ReportFault stops once its sink has succeeded.
 */
#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

struct HandlerEntry {
    LogHandlerId id;
    std::shared_ptr<LogHandler> handler;
};

struct LogState {
    std::mutex mutex;
    // Kept in the order of registration; guarded, like nextId, by the mutex.
    std::vector<HandlerEntry> handlers;
    LogHandlerId nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

std::atomic<bool> echo{true};
// Per thread, so a handler running on one thread does not suppress delivery of messages logged by
// another.
thread_local int deliveringDepth = 0;

void Echo(LogType type, std::string_view text) {
    if (!echo.load()) return;
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
}

} // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

LogHandlerId AddLogHandler(LogHandler handler) {
    if (!handler) throw ArgumentNullException("AddLogHandler: the handler is empty");
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    LogHandlerId id = s.nextId++;
    // Shared ownership keeps the callable alive while a snapshot still holds it, even if its entry
    // is removed meanwhile.
    s.handlers.push_back({id, std::make_shared<LogHandler>(std::move(handler))});
    return id;
}

void RemoveLogHandler(LogHandlerId id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.handlers, [id](const HandlerEntry& e) { return e.id == id; });
}

void SetLogEcho(bool on) { echo.store(on); }

void Log(LogType type, std::string_view text, std::string_view stack) {
    Echo(type, text);
    if (deliveringDepth > 0) return;
    std::vector<std::shared_ptr<LogHandler>> snapshot;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        snapshot.reserve(s.handlers.size());
        for (const auto& e : s.handlers) snapshot.push_back(e.handler);
    }
    if (snapshot.empty()) return;
    // Handlers take std::string references, so one owned copy of each text serves them all.
    const std::string textCopy(text), stackCopy(stack);
    ++deliveringDepth;
    for (const auto& h : snapshot) {
        try {
            (*h)(textCopy, stackCopy, type);
        } catch (...) {
            // One broken sink must not starve the others.
        }
    }
    --deliveringDepth;
}

void Log(std::string_view text) { Log(LogType::Log, text); }
void LogWarning(std::string_view text) { Log(LogType::Warning, text); }
void LogError(std::string_view text) { Log(LogType::Error, text); }

std::string ExceptionText(const std::exception& error) {
    if (const auto* pe = dynamic_cast<const Exception*>(&error)) return pe->FullText();
    return std::string("System.Exception: ") + error.what();
}

std::string ExceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return ExceptionText(e);
    } catch (...) {
        return "System.Exception: unknown exception";
    }
}

void LogException(const std::exception& error, std::string_view stack) {
    Log(LogType::Exception, ExceptionText(error), stack);
}

void LogException(std::exception_ptr error, std::string_view stack) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it must not reach ExceptionText.
    if (!error) return;
    Log(LogType::Exception, ExceptionText(error), stack);
}

void ReportFault(const FaultSink& sink, bool isException, const std::string& text) {
    if (sink) {
        try {
            sink(isException, text);
            return;
        } catch (...) {
            // A broken sink must not swallow the report.
        }
    }
    Log(isException ? LogType::Exception : LogType::Error, text);
}

} // namespace pf
