#include "net/api/UserApi.h"

#include <optional>
#include <utility>

#include "net/Hooks.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

UserApi::RequestPtr UserApi::changePotentialSkill(std::int64_t userNum, std::int32_t skillId) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/changePotentialSkill/{1}", userNum, skillId));
}

void UserApi::RequestChangePotentialSkill(std::int32_t skillId,
                                          std::function<void(const ChangePotentialSkillResult&)> callback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("UserApi.RequestChangePotentialSkill");
    if (!own) return;
    dw::endpoint::ShowLoading();
    RequestDelegate::request<ChangePotentialSkillResult>(
        changePotentialSkill(*own, skillId),
        [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                         std::optional<ChangePotentialSkillResult> result) {
            dw::endpoint::HideLoading();
            const dw::NetHooks& hooks = dw::NetHooks::Get();
            if (error) {
                ZuLogger::LogError(error->message);
                if (hooks.showMessageFromGameText)
                    hooks.showMessageFromGameText("사용할 수 없는 잠재력", dw::NetHooks::BoxType::ERROR_OK);
                return;
            }
            if (!result) return;
            if (hooks.setActivatedPotentialSkillId)
                hooks.setActivatedPotentialSkillId(result->activatedPotentialSkillId);
            if (callback) callback(*result);
        });
}
