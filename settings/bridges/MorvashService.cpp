/*
 * Builds the address of a support web page in two steps. GetWebViewContentUrl requests a token
 * over HTTP and WatchToken polls that request once a frame. TokenOutcome then turns the result
 * into either an error text or a login address whose password is a digest of the token and the
 * secret key. The caller gets one callback with a success flag and that text. The small JSON types
 * at the end describe the player's role.
 */
#include "settings/bridges/MorvashService.h"

#include <memory>
#include <utility>

#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Digest.h"
#include "platform/lib/UrlEncoding.h"

#ifndef DW_CS_BASE_URL
#define DW_CS_BASE_URL "https://cs.duskwarden.net"
#endif

namespace {

// A function-local static is built on first use, so it is ready even for calls made during
// start-up.
std::string& ServiceBaseUrlSetting() {
    static std::string url = DW_CS_BASE_URL;
    return url;
}

// Only the value is escaped; the key is written as given. A value "a b" under key "k" gives
// "k=a%20b", and an "&" in a nickname cannot split the query.
std::string ServiceQuery(const char* key, const std::string& value) {
    return std::string(key) + "=" + pf::EscapeQueryValue(value, pf::SpaceEncoding::Percent20);
}

std::string TrimmedToken(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    // For " ab\n" first is 1 and the last kept place is 2, so 2 - 1 + 1 = 2 characters remain:
    // "ab". The second search cannot fail, since the first found a character.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

using Tolvane::Http::HttpRequest;
using Tolvane::Http::HttpRequestStates;

// What the token request's end gives the caller.
std::pair<bool, std::string> TokenOutcome(HttpRequest& request, const MorvashServiceData& data) {
    const HttpRequestStates state = request.State();
    // A request that is not final here means that WatchToken reached its time limit.
    if (!Tolvane::Http::HttpRequestStatesExtensions::IsFinal(state)) {
        ZuLogger::LogWarning("[MorvashService] the token request took too long and was stopped");
        try {
            request.Abort();
        } catch (const std::exception&) {
            // It ended meanwhile; it is given up all the same.
        }
        return {false, MorvashService::REQUEST_ERROR};
    }
    // A completed exchange is not enough: Done with status 500 also counts as a request error.
    if (state != HttpRequestStates::Done || request.StatusCode() != 200) {
        ZuLogger::LogWarning("[MorvashService] the token request failed: " + Tolvane::Http::ToString(state) +
                             ", status " + std::to_string(request.StatusCode()) + " " + request.ExceptionText());
        return {false, MorvashService::REQUEST_ERROR};
    }
    // A missing body and one of only whitespace both become an empty token and give TOKEN_ERROR.
    const std::string token = TrimmedToken(request.ResponseText().value_or(""));
    if (token.empty()) return {false, MorvashService::TOKEN_ERROR};
    // Checked after the token, so a missing key is reported only once a token has arrived.
    if (data.SecretKey.empty()) return {false, MorvashService::SECRET_KEY_ERROR};
    return {true, MorvashService::LoginUrl(data, MorvashService::CreatePassword(token, data.SecretKey))};
}

// Watches the token request once a frame, up to the time limit.
pf::Routine WatchToken(std::shared_ptr<HttpRequest> request, MorvashServiceData data,
                       MorvashService::Callback callback) {
    // Request, data and callback are taken by value because this routine outlives the call that
    // started it. Unscaled time keeps the limit running while the game is paused.
    float waited = 0.f;
    while (!Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()) &&
           waited < MorvashService::TOKEN_TIME_LIMIT) {
        co_await pf::NextFrame{};
        waited += pf::Time::UnscaledDeltaTime();
    }
    auto [success, text] = TokenOutcome(*request, data);
    // The outcome is read before Dispose, and the callback runs last with its own copy of the
    // text.
    request->Dispose();
    callback(success, text);
}

} // namespace

const std::string& MorvashService::BaseUrl() { return ServiceBaseUrlSetting(); }

// The paths are appended directly to the base, so all trailing slashes are removed; a base of only
// slashes becomes empty.
void MorvashService::SetBaseUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    ServiceBaseUrlSetting() = std::move(url);
}

std::string MorvashService::TokenUrl(const MorvashServiceData& data) {
    return BaseUrl() + TOKEN_PATH + "?" + ServiceQuery("userId", data.UserID) + "&" +
           ServiceQuery("gameId", std::to_string(data.GameID));
}

std::string MorvashService::LoginUrl(const MorvashServiceData& data, const std::string& password) {
    return BaseUrl() + LOGIN_PATH + "?" + ServiceQuery("userId", data.UserID) + "&" +
           ServiceQuery("gameId", std::to_string(data.GameID)) + "&" + ServiceQuery("areaId", data.AreaID) + "&" +
           ServiceQuery("nickName", data.NickName) + "&" + ServiceQuery("level", std::to_string(data.Level)) + "&" +
           ServiceQuery("password", password);
}

// Token "T" and key "K" give the upper-case hex MD5 of "T-K". The order and the dash are part of
// the result.
std::string MorvashService::CreatePassword(const std::string& token, const std::string& secretKey) {
    return pf::Digest::Md5UpperHex(token + "-" + secretKey);
}

std::optional<std::string> MorvashService::MD5Hash(const std::string& input) {
    if (input.empty()) return std::nullopt;
    return pf::Digest::Md5Hex(input);
}

// A request or routine that cannot start reports through the callback before this returns;
// otherwise WatchToken calls it.
void MorvashService::GetWebViewContentUrl(const MorvashServiceData& data, Callback callback) {
    // An empty std::function would throw when called, so it is replaced by one that does nothing.
    if (!callback) callback = [](bool, const std::string&) {};
    std::shared_ptr<HttpRequest> request;
    try {
        request = Tolvane::Http::HttpRequestFactory::Open("GET", TokenUrl(data));
        // One attempt only, so a failure reaches the caller without repeats.
        request->SetMaxRetry(0);
        request->Send();
    } catch (const std::exception& error) {
        ZuLogger::LogWarning(std::string("[MorvashService] the token request could not start: ") + error.what());
        callback(false, REQUEST_ERROR);
        return;
    }
    ZuGlobalObject* host = ZuGlobalObject::EnsureHost();
    // Without a routine nobody would watch the request, so it is disposed of here.
    if (!host || !host->StartRoutine(WatchToken(request, data, callback))) {
        request->Dispose();
        callback(false, REQUEST_ERROR);
    }
}

// The time is taken at construction, in whole UTC seconds, and does not change with later
// GetJsonData calls.
MorvashGameInfo::MorvashGameInfo(std::int64_t id)
    : roleId(std::to_string(id)), roleCTTime(std::to_string(pf::DateTime::UtcNow().ToUnixTimeSeconds())) {}

pf::JsonValue MorvashGameInfo::GetJsonData() const {
    pf::JsonValue json = pf::JsonValue::Object();
    json.Set("areaId", areaId);
    json.Set("roleId", roleId);
    json.Set("roleCTTime", roleCTTime);
    return json;
}

MorvashLoginInfo::MorvashLoginInfo(std::int64_t id, std::string name)
    : MorvashGameInfo(id), roleName(std::move(name)) {}

pf::JsonValue MorvashLoginInfo::GetJsonData() const {
    // The qualified call extends the base object; an unqualified one would call this method again
    // without end.
    pf::JsonValue json = MorvashGameInfo::GetJsonData();
    json.Set("roleName", roleName);
    return json;
}
