#pragma once
// The player's account endpoints, in the least form the network session
// manager uses: the change of the active potential skill.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class UserApi {
public:
    UserApi() = delete;

    struct ChangePotentialSkillResult {
        std::int32_t activatedPotentialSkillId = 0;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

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
