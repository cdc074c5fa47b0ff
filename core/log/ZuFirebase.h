#pragma once
// The bridge to the crash-report service and the sink of all log text.
//
// No crash-report service is wired to it: the sink keeps nothing, and log
// text is written to no console, file or server.
//
// Decided:
// - Our own debugging view may show the lines: with SetEngineLogMirror(true)
//   (the app turns it on only for its --log-stderr option) each kept line is
//   also handed to the engine log at its level (Log, Warning, Error). Off by
//   default, so no text leaves the process. Lines logged from inside an
//   engine log handler (the exception capture) reach only the engine's own
//   console echo, as the engine log rules. The session value given to
//   SetCustomKey("Session", ...) never enters a line, mirrored or not.
// - The exception capture subscribed by Init may run on any thread. Off the
//   main thread it never makes the component or reads the engine's scenes:
//   the line goes through the same stateless sink, and the active scene's
//   name comes from a copy the main thread keeps (guarded by a mutex).
// - A log call made while no engine exists (start-up, shutdown) goes through
//   the sink without making the component.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/app/SingletonComponent.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Log.h"

class ZuFirebase : public SingletonComponent<ZuFirebase> {
public:
    // Calls onInitDone at once (when given), then subscribes
    // CatchUnhandledException to the engine log (once per run).
    void Init(const std::function<void()>& onInitDone);
    void SetCustomKey(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);
    // The sink: keeps nothing.
    void Log(std::string_view message);
    // SetCustomKey("CurrentActiveScene", <active scene's name>).
    void LogException(const std::exception& error);

    // Engine log messages of type Exception become ZuLogger.LogException of
    // an exception whose message is the text, a line feed and the stack.
    static void CatchUnhandledException(const std::string& log, const std::string& stackTrace, pf::LogType type);

    // The facade's way in: the component's Log on the main thread (made when
    // missing), the stateless sink elsewhere.
    static void Forward(std::string_view text, dw::LogLevel level);
    static void ForwardException(const std::exception& error);

    // Where kept lines are shown: none by default (nothing leaves the
    // process). SetEngineLogMirror(true) shows them in the engine log at
    // their level; a view of one's own receives them on the logging thread.
    using LineView = std::function<void(std::string_view text, dw::LogLevel level)>;
    static void SetLineView(LineView view);
    static void SetEngineLogMirror(bool on);
    // Whether a kept line of that level is shown anywhere: a view is set
    // (every view receives every level). Cheap enough to ask before each line.
    static bool ShowsLines(dw::LogLevel level);
    // Unsubscribes the capture, forgets the kept scene name and the view; runs
    // at the engine's static reset, and tests may call it.
    static void ResetForTests();

protected:
    void OnCreateSingleton() override;

private:
    static void Keep(std::string_view text, dw::LogLevel level);
    static std::string CustomKeyLine(const std::string& key, const std::string& value);
    static std::string ActiveSceneName();
};
