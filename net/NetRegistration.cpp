#include "net/NetRegistration.h"

#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/CheckHeader.h"
#include "net/api/InitApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/WebFileRequest.h"

void RegisterNet() {
    CheckHeader::Install();
    dw::CoreHooks& core = dw::CoreHooks::Get();
    core.applicationFocusLost = [] { CheckHeader::p_forceRefresh = true; };
    core.customerServiceBaseUrl = [] { return ApiConstants::pandrelUrl; };
    // OvikAsync: the retry dialog is off while a task batch runs.
    core.setApiRetry = [](bool on) { ApiErrorHandler::IsReTry = on; };

    // --- ZuNetworkManager ---
    // HTTP failures offer the retry dialog; a chosen retry answers again.
    core.serverCheck = [](auto answer) {
        RequestDelegate::request<InitApi::ServerCheckResult>(
            InitApi::ServerCheck(), true,
            [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                         std::optional<InitApi::ServerCheckResult> result) {
                if (error) answer(error->message, std::nullopt);
                else if (!result) answer(std::nullopt, std::nullopt);
                else answer(std::nullopt, dw::ServerCheckFlags{result->beforeServerCheck, result->serverCheck});
            });
    };
    core.checkRunningBattle = [] { LobbyApi::RequestCheckRunningBattle({}); };
    // --- ZuSocialManager: the account link's two requests ---
    // The account check keeps the runner's error handling; the log-in turns
    // it off, so its failures reach only the manager, which retries.
    core.checkServerEmail = [](int provider, UserApi::TokenPtr token, std::int64_t userNum, auto answer) {
        RequestDelegate::request<UserApi::UserLoginInfo>(
            UserApi::checkServerEmail(provider, token, userNum), true,
            [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                         std::optional<UserApi::UserLoginInfo> result) {
                if (error) answer(error->message, std::nullopt);
                else if (!result) answer(std::nullopt, std::nullopt);
                else answer(std::nullopt, dw::SocialUserIdentity{result->userIdentity.userNum,
                                                                  static_cast<int>(result->userIdentity.authProvider)});
            });
    };
    core.socialAuthenticate = [](int provider, UserApi::TokenPtr token, std::int64_t userNum, auto answer) {
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::authenticate(provider, token, userNum), false,
            [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                         std::optional<UserApi::LoginResult> result) {
                if (error) answer(error->message, std::nullopt);
                else if (!result) answer(std::string("empty reply"), std::nullopt);
                else
                    answer(std::nullopt, dw::SocialLoginReply{result->userStatus, result->user.userNum,
                                                              result->user.nickname, result->encryptedUserNum});
            });
    };
    // --- WebTextureCache: image downloads to a file, under the web resource root ---
    core.openWebFileRequest = &Tolvane::Http::OpenWebFileRequest;
    core.webResourceUrl = [] { return ApiConstants::GetWebResourceURL(); };
}
