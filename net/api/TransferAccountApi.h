#pragma once
// The account transfer from an older distribution of the game: the answer
// of the old-account check, which the start-up's transfer screens read, and
// the three requests those screens send.
//
// Builders form the path, start the request and return it; the caller hands
// it to RequestDelegate with the reply record its screen declares.
//
// Decided:
// - A transfer code is a one-time secret that travels in the path: it goes
//   in as one escaped segment (ApiConstants::PathSegment), so "/", "?" or
//   ".." in it cannot move the request to another path, and the request log
//   shows it as "***" (ApiConstants::LoggableUrl).
// - IsValidCode is the screens' check before anything is sent: the server
//   issues codes of CodeLength ASCII letters and digits; anything else can
//   only be a typing error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/api/UserApi.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}
namespace pf::kits {
class LoginToken;
}

// The results of "/oldAuthCheck" and "/oldAuthCheck/login": the old
// identity, the accounts of the player in the current distribution and four
// links (help page, the two store pages, customer support).
struct OldAuthCheckResult {
    UserApi::UserIdentity userIdentity;
    std::vector<UserApi::WholeNickname> wholeNicknameList;
    std::string pandrelDetail;
    std::string pandrelDownloadIos;
    std::string pandrelDownloadAndroid;
    std::string pandrelCs;
};
PF_JSON_FIELDS(OldAuthCheckResult, userIdentity, wholeNicknameList, pandrelDetail, pandrelDownloadIos,
               pandrelDownloadAndroid, pandrelCs);

class TransferAccountApi {
public:
    TransferAccountApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    static constexpr std::size_t CodeLength = 8;

    // Exactly CodeLength characters, each an ASCII letter or digit.
    static bool IsValidCode(std::string_view code);

    // POST "/transferAccount/create/{userNum}" with the old identity as JSON
    // (the provider as its number): issues a transfer code.
    static RequestPtr create(const UserApi::UserIdentity& oldIdentity);
    // GET "/transferAccount/enter/{userNum}/{code}": moves the account that
    // issued the code to the old identity's device.
    static RequestPtr enter(std::int64_t oldUserNum, std::string_view code);
    // GET "/transferAccount/confirm/{chosen}/{old}": joins the old identity
    // to the chosen account of the current distribution.
    static RequestPtr confirm(std::int64_t chosenUserNum, std::int64_t oldUserNum);

    // --- the old-account check (the version check sends these) ---
    // POST "/oldAuthCheck/login" {"encryptedUserNum", "machineNum"}:
    // OldAuthCheckResult for the account stored on this device.
    static RequestPtr oldAuthCheckLogin(const std::string& encryptedUserNum);
    // POST "/oldAuthCheck" {"authProvider" (its number), "userNum" 0,
    // "machineNum", then every entry of the token's attribute map}:
    // OldAuthCheckResult for a provider sign-in. A null token adds none.
    static RequestPtr oldAuthCheck(std::int32_t authProvider, const std::shared_ptr<const pf::kits::LoginToken>& token);
};
