#include "net/api/ApiRequestHandler.h"

#include "core/log/ZuLogger.h"
#include "net/Hooks.h"
#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/lib/Base64.h"
#include "platform/lib/Uri.h"

using Tolvane::Http::HttpRequestFactory;

std::string ApiRequestHandler::EncodeSession(const std::string& json) { return pf::Base64::Encode(json); }

void ApiRequestHandler::Init() {
    HttpRequestFactory::SetHeader("Accept", std::string("*/*"));
    InitSessionHeader();
}

void ApiRequestHandler::InitSessionHeader() {
    HttpRequestFactory::SetHeader("User-Agent", "Duskwarden/" + pf::Application::Version());

    // The previous session rule goes first: the REST root may have changed.
    if (sessionHost) HttpRequestFactory::SetHeader(sessionHost, sessionPort, "X-Yv-Session", std::nullopt);
    sessionHost.reset();
    sessionPort.reset();

    auto root = pf::Uri::TryParse(ApiConstants::apiRoot);
    if (!root) {
        ZuLogger::LogWarning("[ApiRequestHandler] no session header: the REST root is not an address");
        return;
    }
    const auto& session = dw::NetHooks::Get().sessionJson;
    std::optional<std::string> json = session ? session() : std::nullopt;
    if (!json) return;
    sessionHost = root->host();
    sessionPort = root->port();
    HttpRequestFactory::SetHeader(sessionHost, sessionPort, "X-Yv-Session", EncodeSession(*json));
}

void ApiRequestHandler::InitSessionHeader(int, const std::optional<std::string>&) { InitSessionHeader(); }
