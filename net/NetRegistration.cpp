/*
 * Connects the network layer to the core at start-up: RegisterNet installs the reply-header check,
 * names the roles the REST layer expects from the modules above, and registers the object through
 * which the core reaches REST calls and downloads. The server check and the two account calls
 * follow one path: build a request, send it through RequestDelegate, then translate its error or
 * result into the core's own optional pair. The other methods pass straight through to functions
 * and static settings of the network layer.
 */
#include "net/NetRegistration.h"

#include <optional>
#include <utility>

#include "core/app/CoreServer.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/CheckHeader.h"
#include "net/api/InitApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/NetBattleSocket.h"
#include "net/api/NetGameTables.h"
#include "net/api/NetLobbyScreens.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"
#include "net/api/NetShopState.h"
#include "net/api/NetStartScene.h"
#include "net/api/NetTournament.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/WebFileRequest.h"

namespace {

// The REST layer and the HTTP library as the core reaches them.
class NetCoreServer : public dw::CoreServer {
public:
    // HTTP failures offer the retry dialog; a chosen retry answers again.
    void ServerCheck(std::function<void(const std::optional<std::string>&, const std::optional<dw::ServerCheckFlags>&)>
                         answer) override {
        // The flag true keeps the runner's own error handling on, as in CheckServerEmail;
        // SocialAuthenticate passes false.
        RequestDelegate::request<InitApi::ServerCheckResult>(
            InitApi::ServerCheck(), true,
            [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                         std::optional<InitApi::ServerCheckResult> result) {
                // Three outcomes share one callback: an error gives text and no flags, an empty
                // reply gives neither, and success gives only the flags. A caller must test the
                // second argument even when there is no error.
                if (error) answer(error->message, std::nullopt);
                else if (!result) answer(std::nullopt, std::nullopt);
                else answer(std::nullopt, dw::ServerCheckFlags{result->beforeServerCheck, result->serverCheck});
            });
    }
    // The core gets no answer from this call, since the method takes no callback; the outcome
    // stays on the REST side.
    void CheckRunningBattle() override { LobbyApi::RequestCheckRunningBattle({}); }
    // The account check keeps the runner's error handling; the log-in turns
    // it off, so its failures reach only the manager, which retries.
    void CheckServerEmail(int provider, UserApi::TokenPtr token, std::int64_t userNum,
                          std::function<void(const std::optional<std::string>&,
                                             const std::optional<dw::SocialUserIdentity>&)>
                              answer) override {
        RequestDelegate::request<UserApi::UserLoginInfo>(
            UserApi::checkServerEmail(provider, token, userNum), true,
            [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                         std::optional<UserApi::UserLoginInfo> result) {
                // An empty reply is again two nullopts, not an error. The provider goes back as a
                // plain int, the same form in which the core passed it in.
                if (error) answer(error->message, std::nullopt);
                else if (!result) answer(std::nullopt, std::nullopt);
                else answer(std::nullopt, dw::SocialUserIdentity{result->userIdentity.userNum,
                                                                  static_cast<int>(result->userIdentity.authProvider)});
            });
    }
    void SocialAuthenticate(int provider, UserApi::TokenPtr token, std::int64_t userNum,
                            std::function<void(const std::optional<std::string>&,
                                               const std::optional<dw::SocialLoginReply>&)>
                                answer) override {
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::authenticate(provider, token, userNum), false,
            [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                         std::optional<UserApi::LoginResult> result) {
                // Unlike the two checks above, an empty reply becomes an error here, so the
                // callback always gets exactly one of the two values and a missing error means
                // that a reply is present.
                if (error) answer(error->message, std::nullopt);
                else if (!result) answer(std::string("empty reply"), std::nullopt);
                else
                    answer(std::nullopt, dw::SocialLoginReply{result->userStatus, result->user.userNum,
                                                              result->user.nickname, result->encryptedUserNum});
            });
    }
    // Image downloads to a file, under the web resource root.
    std::shared_ptr<dw::IWebFileRequest> OpenWebFileRequest(const std::string& url, const std::string& filePath,
                                                            int timeoutMs) override {
        return Tolvane::Http::OpenWebFileRequest(url, filePath, timeoutMs);
    }
    // Uses the getter, so an unset root becomes the built-in default. The next two methods read
    // static fields directly and may return an empty string.
    std::string WebResourceUrl() override { return ApiConstants::GetWebResourceURL(); }
    std::string CustomerServiceBaseUrl() override { return ApiConstants::pandrelUrl; }
    std::string AppClientVersion() override { return ApiConstants::AppClientVersion; }
    // Raises a flag and sends nothing itself.
    void ApplicationFocusLost() override { CheckHeader::p_forceRefresh = true; }
    // OvikAsync: the retry dialog is off while a task batch runs.
    void SetApiRetry(bool on) override { ApiErrorHandler::IsReTry = on; }
};

} // namespace

void RegisterNet() {
    CheckHeader::Install();
    // The modules above that the REST layer calls up into.
    dw::ExpectRole<dw::NetGameTables>("dw::NetGameTables");
    dw::ExpectRole<dw::NetSessionData>("dw::NetSessionData");
    dw::ExpectRole<dw::NetPlayerRecords>("dw::NetPlayerRecords");
    dw::ExpectRole<dw::NetLobbyScreens>("dw::NetLobbyScreens");
    dw::ExpectRole<dw::NetShopState>("dw::NetShopState");
    dw::ExpectRole<dw::NetStartScene>("dw::NetStartScene");
    dw::ExpectRole<dw::NetBattleSocket>("dw::NetBattleSocket");
    dw::ExpectRole<dw::NetTournament>("dw::NetTournament");
    // Ownership goes along with the unique_ptr. The object has no fields of its own; its methods
    // work on static network state.
    dw::SetRole<dw::CoreServer>(std::make_unique<NetCoreServer>());
}
