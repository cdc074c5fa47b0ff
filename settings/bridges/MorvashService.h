#pragma once
// The publisher's customer-service web login: a one-time token for the
// player from the service's "/mobile1/identity/get_token", a password made
// of the token and the service key, and the address of the signed-in page
// ("/mobile1/identity/login"), which the browser opens.
//
// Decided:
// - The token request runs on a worker thread like every request of the
//   game, watched once a frame by a routine on the persistent host; it is
//   given TOKEN_TIME_LIMIT seconds of unscaled time, past which it is
//   stopped. A failed, refused or late request calls back (false,
//   "token request error"), so the caller is always answered and the frame
//   never waits on the network.
// - The service's address and key are settings (DW_CS_BASE_URL,
//   DW_CS_SECRET_KEY at build time, or SetBaseUrl / the support's
//   SetSecret at run time); the key is never logged.
// - Query values are percent-encoded, a space as "%20", so a nickname with
//   spaces, "&" or "=" arrives as typed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/lib/Json.h"

struct MorvashServiceData {
    int GameID = 0;
    std::string UserID;
    std::string AreaID;
    std::string NickName;
    int Level = 0;
    std::string SecretKey;
};

class MorvashService {
public:
    MorvashService() = delete;

    static constexpr const char* TOKEN_PATH = "/mobile1/identity/get_token";
    static constexpr const char* LOGIN_PATH = "/mobile1/identity/login";
    static constexpr const char* TOKEN_ERROR = "token error";
    static constexpr const char* SECRET_KEY_ERROR = "secretkey error";
    static constexpr const char* REQUEST_ERROR = "token request error";
    static constexpr float TOKEN_TIME_LIMIT = 10.0f;

    using Callback = std::function<void(bool success, const std::string& text)>;

    // Calls back once, on the main thread: (true, the login address) or
    // (false, one of the error texts above).
    static void GetWebViewContentUrl(const MorvashServiceData& data, Callback callback);
    // The MD5 of token + "-" + key as 32 upper-case hex digits.
    static std::string CreatePassword(const std::string& token, const std::string& secretKey);
    // Lower-case hex MD5 of the UTF-8 bytes; none for an empty input.
    static std::optional<std::string> MD5Hash(const std::string& input);

    // The service's root, without a trailing "/".
    static const std::string& BaseUrl();
    static void SetBaseUrl(std::string url);
    static std::string TokenUrl(const MorvashServiceData& data);
    static std::string LoginUrl(const MorvashServiceData& data, const std::string& password);
};

// The player's role as the publisher's reports name it.
class MorvashGameInfo {
public:
    enum class EventType { CREATE_ROLE = 0, LOGIN_GAME = 1, EXIT_GAME = 2 };

    // roleCTTime is the construction time in whole Unix seconds (UTC).
    explicit MorvashGameInfo(std::int64_t roleId);
    virtual ~MorvashGameInfo() = default;

    // The fields under their names, as strings.
    virtual pf::JsonValue GetJsonData() const;

    std::string areaId = "1";
    std::string roleId;
    std::string roleCTTime;
};

class MorvashLoginInfo : public MorvashGameInfo {
public:
    MorvashLoginInfo(std::int64_t roleId, std::string roleName);
    pf::JsonValue GetJsonData() const override;

    std::string roleName;
};
