#include "net/api/ApiErrorHandler.h"

#include "net/api/ApiModelServices.h"

using Tolvane::Http::HttpResultStates;

std::string ApiErrorHandler::ErrorTypeName(std::int32_t code) {
    const auto& hook = ApiModelServices::Get().errorTypeName;
    if (!hook) return std::to_string(code);
    try {
        if (auto name = hook(code)) return *name;
        return std::to_string(code);
    } catch (const std::exception&) {
        return "Unknown";
    }
}

void ApiErrorHandler::Show(Box box) {
    lastBox = box;
    ++boxCount;
    if (ShowBox) ShowBox(*lastBox);
}

bool ApiErrorHandler::OnServerError(std::int32_t code, ErrorAction action, const std::string& msg) {
    if (HandleErrorType && HandleErrorType(code, action, msg)) return true;
    Box box;
    box.code = code;
    box.action = action;
    switch (action) {
    case ErrorAction::LOGIN:
        box.kind = BoxKind::SessionExpired;
        box.onConfirm = [] {
            if (ReturnToLogin) ReturnToLogin();
        };
        break;
    case ErrorAction::FORCEUPDATE:
        box.kind = BoxKind::ForceUpdate;
        break;
    case ErrorAction::BATTLE_RESUME:
        if (ResumeBattle) ResumeBattle();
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
    HandleErrorType = {};
    ShowBox = {};
    ReturnToLogin = {};
    ResumeBattle = {};
    lastBox.reset();
    boxCount = 0;
}
