#include "net/api/ApiErrorHandler.h"

#include "data/records/ErrorType.h"
#include "net/Hooks.h"

using Tolvane::Http::HttpResultStates;

std::string ApiErrorHandler::ErrorTypeName(std::int32_t code) {
    const ErrorType type = static_cast<ErrorType>(code);
    return PfEnumTable(type).ToString(type);
}

void ApiErrorHandler::Show(Box box) {
    lastBox = box;
    ++boxCount;
    if (const auto& show = dw::NetHooks::Get().showErrorBox) show(*lastBox);
}

bool ApiErrorHandler::OnServerError(std::int32_t code, ErrorAction action, const std::string& msg) {
    if (const auto& table = dw::NetHooks::Get().handleErrorType; table && table(code, action, msg)) return true;
    Box box;
    box.code = code;
    box.action = action;
    switch (action) {
    case ErrorAction::LOGIN:
        box.kind = BoxKind::SessionExpired;
        box.onConfirm = [] {
            if (const auto& back = dw::NetHooks::Get().returnToLogin) back();
        };
        break;
    case ErrorAction::FORCEUPDATE:
        box.kind = BoxKind::ForceUpdate;
        break;
    case ErrorAction::BATTLE_RESUME:
        if (const auto& resume = dw::NetHooks::Get().resumeBattle) resume();
        return true;
    case ErrorAction::SERVER_ERROR:
        box.kind = BoxKind::ServerError;
        box.title = ErrorTypeName(code);
        break;
    case ErrorAction::CHECK:
        box.kind = BoxKind::ServerCheck;
        box.message = msg;
        break;
    case ErrorAction::UPDATE_REQUIRED:
        box.kind = BoxKind::UpdateRequired;
        box.message = msg;
        break;
    default:
        return false;
    }
    Show(std::move(box));
    return true;
}

bool ApiErrorHandler::OnHttpError(HttpResultStates state, const std::string& detail, std::function<void()> retry) {
    switch (state) {
    case HttpResultStates::Redirected:
    case HttpResultStates::ClientError:
    case HttpResultStates::ServerError:
    case HttpResultStates::Aborted:
    case HttpResultStates::TimedOut:
    case HttpResultStates::Exception:
        break;
    default:
        return false;
    }
    Box box;
    box.kind = BoxKind::HttpError;
    box.state = state;
    box.message = detail;
    box.offersRetry = IsReTry;
    if (IsReTry) box.onConfirm = std::move(retry);
    Show(std::move(box));
    return true;
}

void ApiErrorHandler::ResetForTests() {
    IsReTry = true;
    lastBox.reset();
    boxCount = 0;
}
