#pragma once
// What the player sees and what the client does next when a REST exchange
// fails. Three entries:
// - OnServerError: a reply whose envelope code is not 200. The per-code
//   table (HandleErrorType) comes first; a code it does not take falls back
//   to the reply's error action (log in again, update, rejoin a running
//   battle, the server-error box, the maintenance and update boxes).
// - OnHttpError: an exchange that failed below the envelope. The retry
//   dialog shows only while the server's retry switch is on (the start-up
//   reply sets it, ZuPlayerInfo.IsRetryRequestPopup) and no parallel request
//   group runs (IsReTry); otherwise a one-button box leads back to the start
//   scene.
// - RejoinBattle: the error action BATTLE_RESUME.
//
// Every box is the global message box (ZuUIManager.p_messageBox); a box
// asked for while one is open waits in its queue. A box whose one button
// closes it runs its follow-up on any answer, so a box closed by the back
// key still leads where its button would. Of two buttons, the first (answer
// OK or ERROR_OK) confirms. The follow-ups in modules above the network
// layer (the shop, the avatar room, the lobby, the SMS login, the battle
// socket) are roles (dw::NetLobbyScreens, dw::NetShopState, dw::NetStartScene,
// dw::NetBattleSocket); a role without a player skips that step.
//
// Decided:
// - The retry dialog re-sends only requests that are safe to send twice
//   (IsResendSafe: the idempotent methods of RFC 9110). A POST that timed
//   out may already have been carried out by the server (a purchase, an
//   inventory change); sent again it would be carried out twice. Its
//   failure gets the one-button box, whose start scene reloads the state
//   from the server. The runner passes no re-send action for such requests.
// - A retry runs at most once per failure, however often its box answers.
// - Code 9209 shows its box and returns false, as the table says: the caller
//   learns that the request failed (the vote screens resynchronise their
//   phase), and the wrappers only log an error they get, so the player sees
//   the one box.
// - INVALID_LABTYPE is 9033, as the server numbers it; 9303 has no name and
//   no row.
// - The server's "dmmPay" link (code 50050) is opened only when it is an
//   http or https address: the link table comes from the server's reply, and
//   another scheme would hand the device's URL handlers whatever it names.
// - Of the two names that share 10000, the one declared first
//   (NO_SUCH_ADMIN) is printed.
//
// Every box shown is also noted (LastBox, BoxCount), the view of a headless
// run (the command-line server check reports the code) and of tests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/ZuUITypes.h"
#include "net/api/ErrorAction.h"
#include "net/http/HttpRequestStates.h"

class ApiErrorHandler {
public:
    ApiErrorHandler() = delete;

    // The potential skill an expired one is replaced with (code 9161).
    static constexpr std::int32_t DefaultPotentialSkillId = 6001;

    enum class BoxKind {
        SessionExpired, // LOGIN: confirming returns to the start scene
        ForceUpdate,    // FORCEUPDATE
        ServerError,    // SERVER_ERROR: titled with the code's ErrorType name
        ServerCheck,    // CHECK: the server's message
        UpdateRequired, // UPDATE_REQUIRED: the server's message
        HttpError,      // a failed exchange: retry and cancel, or OK only
        Code,           // a row of the per-code table
        Rejoin,         // the answer of the running-battle request
    };
    // A note of one box as it was asked for: texts as handed to the message
    // box (a key where the box looks it up).
    struct Box {
        BoxKind kind = BoxKind::HttpError;
        std::string title;
        std::string message;
        std::string okText;
        std::string cancelText;
        ZuE_MESSAGE_BOX_TYPE type = ZuE_MESSAGE_BOX_TYPE::ERROR_OK;
        std::int32_t code = 0;
        ErrorAction action = ErrorAction::NONE;
        Tolvane::Http::HttpResultStates state = Tolvane::Http::HttpResultStates::NotFinished;
        bool offersRetry = false;
        // What the confirm button runs (the re-send of the retry box, once);
        // empty for a box without follow-up.
        std::function<void()> onConfirm;
    };

    // False while a parallel request group runs (OvikAsync): no retry dialog.
    static inline bool IsReTry = true;

    // True when the error was taken here (a box shown or an action started);
    // false leaves the report to the caller.
    static bool OnServerError(std::int32_t errorType, ErrorAction errorAction, const std::string& message);
    // The same for a failed exchange; reTryRequet re-sends the request (may
    // be empty: no retry offered). False for a state that is no failure.
    static bool OnHttpError(Tolvane::Http::HttpResultStates state, const std::string& msg,
                            std::function<void()> reTryRequet);
    static bool OnHttpError(Tolvane::Http::HttpResultStates state, const std::string& msg);
    // The per-code table; false without any effect for a code it lacks.
    static bool HandleErrorType(std::int32_t errorType, const std::string& message);
    // Reconnects to a battle that is still running.
    static void RejoinBattle();

    // Whether a request of this HTTP method may be sent again after a
    // failure whose effect on the server is unknown.
    static bool IsResendSafe(std::string_view method);

    // ErrorType's name of a code, else the code's decimal digits.
    static std::string ErrorTypeName(std::int32_t code);

    // The box asked for last, and how many were asked for.
    static const std::optional<Box>& LastBox() { return lastBox; }
    static int BoxCount() { return boxCount; }
    static void ResetForTests();

private:
    // The table, noting the reply's action beside each box it shows.
    static bool HandleErrorType(std::int32_t errorType, const std::string& message, ErrorAction noted);
    static void Note(Box box);
    static inline std::optional<Box> lastBox;
    static inline int boxCount = 0;
};
