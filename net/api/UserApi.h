#pragma once
// The player's account endpoints, in the least form their users need: the
// change of the active potential skill (the network session manager), and
// the provider-token check and log-in of the account link.
#include <cstdint>
#include <functional>
#include <memory>

#include <string>

#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}
namespace pf::kits {
class LoginToken;
}

class UserApi {
public:
    UserApi() = delete;

    struct ChangePotentialSkillResult {
        std::int32_t activatedPotentialSkillId = 0;
    };

    // The game account behind a provider account (userNum 0: none).
    struct UserIdentity {
        std::int64_t userNum = 0;
        std::int32_t authProvider = 0;
    };
    struct UserLoginInfo {
        UserIdentity userIdentity;
    };
    struct LoginUser {
        std::int64_t userNum = 0;
        std::string nickname;
    };
    // The part of the log-in reply the account link reads.
    struct LoginResult {
        LoginUser user;
        std::string encryptedUserNum;
        std::string userStatus; // "BLOCK" for a suspended account
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using TokenPtr = std::shared_ptr<const pf::kits::LoginToken>;

    // POST "/authenticate": LoginResult. The body is "authProvider" (the
    // provider's number), "userNum", "machineNum" (the device's identifier),
    // then every entry of the token's attribute map in its order; a null
    // token adds none.
    static RequestPtr authenticate(std::int32_t authProvider, const TokenPtr& authToken, std::int64_t userNum);
    // POST "/users/authProvider/token" with the same body: UserLoginInfo.
    static RequestPtr checkServerEmail(std::int32_t authProvider, const TokenPtr& authToken, std::int64_t userNum);

    // GET "/users/{userNum}/changePotentialSkill/{skillId}": ChangePotentialSkillResult.
    static RequestPtr changePotentialSkill(std::int64_t userNum, std::int32_t skillId);

    // Under the loading overlay, for the signed-in user. On success the user
    // record's activatedPotentialSkillId becomes the reply's, then the
    // callback runs. On an error the message is logged and the box
    // "사용할 수 없는 잠재력" (one OK button) shows; the callback does not run.
    static void RequestChangePotentialSkill(std::int32_t skillId,
                                            std::function<void(const ChangePotentialSkillResult&)> callback);
};
PF_JSON_FIELDS(UserApi::ChangePotentialSkillResult, activatedPotentialSkillId);
PF_JSON_FIELDS(UserApi::UserIdentity, userNum, authProvider);
PF_JSON_FIELDS(UserApi::UserLoginInfo, userIdentity);
PF_JSON_FIELDS(UserApi::LoginUser, userNum, nickname);
PF_JSON_FIELDS(UserApi::LoginResult, user, encryptedUserNum, userStatus);
