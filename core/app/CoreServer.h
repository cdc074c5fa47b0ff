#pragma once
// What the network layer (net) is to the core: the server check and the
// running-battle check of the network manager, the account link's two
// requests, the downloads of the web images, the addresses it knows and the
// switches the core turns. Without a player nothing is sent (an answer never
// comes), every address is empty and the switches do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Hooks.h"

namespace pf::kits {
class LoginToken;
} // namespace pf::kits

namespace dw {

class CoreServer {
public:
    virtual ~CoreServer() = default;
    // InitApi.ServerCheck through RequestDelegate with its HTTP-error
    // handling on. Answers on a later frame with the error's message, or
    // with the reply's flags (none when the reply held no result); a retry
    // chosen in the error dialog answers again.
    virtual void ServerCheck(
        std::function<void(const std::optional<std::string>& error, const std::optional<ServerCheckFlags>& flags)>
            answer) = 0;
    // LobbyApi.RequestCheckRunningBattle without callback.
    virtual void CheckRunningBattle() = 0;
    // UserApi.checkServerEmail through RequestDelegate with its HTTP-error
    // handling on, and UserApi.authenticate with it off. Each answers once,
    // on a later frame, with the error's message or the reply's part (the
    // identity is none when the reply carried none).
    virtual void CheckServerEmail(int authProvider, std::shared_ptr<const pf::kits::LoginToken> token,
                                  std::int64_t userNum,
                                  std::function<void(const std::optional<std::string>& error,
                                                     const std::optional<SocialUserIdentity>& identity)>
                                      answer) = 0;
    virtual void SocialAuthenticate(int authProvider, std::shared_ptr<const pf::kits::LoginToken> token,
                                    std::int64_t userNum,
                                    std::function<void(const std::optional<std::string>& error,
                                                       const std::optional<SocialLoginReply>& reply)>
                                        answer) = 0;
    // Opens and sends one download to a file (IWebFileRequest); none: the
    // download fails at once.
    virtual std::shared_ptr<IWebFileRequest> OpenWebFileRequest(const std::string& url, const std::string& filePath,
                                                                int timeoutMs) = 0;
    // ApiConstants.GetWebResourceURL: the web resource server's root.
    virtual std::string WebResourceUrl() = 0;
    // The publisher's customer-service base address.
    virtual std::string CustomerServiceBaseUrl() = 0;
    // ApiConstants.AppClientVersion, which the shop-notice flag "ReadNewShop"
    // holds.
    virtual std::string AppClientVersion() = 0;
    // The application lost focus: the next reply's "Date" header counts as
    // the server time (CheckHeader.p_forceRefresh).
    virtual void ApplicationFocusLost() = 0;
    // Sets ApiErrorHandler.IsReTry: whether a failed HTTP request offers the
    // retry dialog.
    virtual void SetApiRetry(bool on) = 0;
};

} // namespace dw
