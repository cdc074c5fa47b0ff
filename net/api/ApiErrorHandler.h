#pragma once
// Where the REST runner leaves server error codes and HTTP failures. The
// message boxes belong to the UI: it fills the network hooks' showErrorBox
// (net/Hooks.h), and every box asked for is also recorded (LastBox) so a
// headless run can see it. The per-code table, the return to the log-in and
// the battle rejoin are network hooks too.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/api/ErrorAction.h"
#include "net/http/HttpRequestStates.h"

class ApiErrorHandler {
public:
    ApiErrorHandler() = delete;

    enum class BoxKind {
        SessionExpired,   // LOGIN: confirming returns to the log-in
        ForceUpdate,      // FORCEUPDATE
        ServerError,      // SERVER_ERROR: titled with the code's ErrorType name
        ServerCheck,      // CHECK: the server's message
        UpdateRequired,   // UPDATE_REQUIRED: the server's message
        HttpError,        // a failed exchange: retry and cancel, or OK only
    };
    struct Box {
        BoxKind kind = BoxKind::HttpError;
        std::string title;
        std::string message;
        std::int32_t code = 0;
        ErrorAction action = ErrorAction::NONE;
        Tolvane::Http::HttpResultStates state = Tolvane::Http::HttpResultStates::NotFinished;
        bool offersRetry = false;
        // What the box's confirming button runs (retry, back to the log-in); may be empty.
        std::function<void()> onConfirm;
    };

    // While false, a failed request gets the OK-only box and no retry.
    static inline bool IsReTry = true;

    // True when it took the error (showed a box or started an action).
    static bool OnServerError(std::int32_t code, ErrorAction action, const std::string& msg);
    // True for the failure states, after showing the box.
    static bool OnHttpError(Tolvane::Http::HttpResultStates state, const std::string& detail,
                            std::function<void()> retry);

    // The box asked for last, and how many were asked for (tests, headless view).
    static const std::optional<Box>& LastBox() { return lastBox; }
    static int BoxCount() { return boxCount; }
    static void ResetForTests();

    // ErrorType's name of a code, else the code's decimal digits.
    static std::string ErrorTypeName(std::int32_t code);

private:
    static void Show(Box box);
    static inline std::optional<Box> lastBox;
    static inline int boxCount = 0;
};
