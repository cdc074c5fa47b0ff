#include "net/api/UserApi.h"

#include <optional>
#include <utility>

#include "net/Hooks.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/SystemInfo.h"
#include "platform/kits/LoginToken.h"
#include "platform/lib/Box.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

pf::JsonValue ToJson(const pf::kits::AttributeValue& value);

pf::JsonValue ToJson(const pf::kits::AttributeMap& map) {
    pf::JsonValue object = pf::JsonValue::Object();
    for (const auto& [key, value] : map.Entries()) object.Set(key, ToJson(value));
    return object;
}

pf::JsonValue ToJson(const pf::kits::AttributeValue& value) {
    using Kind = pf::kits::AttributeValue::Kind;
    switch (value.GetKind()) {
    case Kind::Text: return pf::JsonValue(value.Text());
    case Kind::Number: return pf::JsonValue(value.Number());
    case Kind::Map: return ToJson(value.Map());
    case Kind::Null: break;
    }
    return pf::JsonValue(nullptr);
}

// The sign-in body of "/authenticate" and "/users/authProvider/token". A
// token entry under one of the three leading keys replaces its value in
// place: the server reads one value per key.
pf::Box SignInBody(std::int32_t authProvider, const UserApi::TokenPtr& authToken, std::int64_t userNum) {
    pf::JsonValue body = pf::JsonValue::Object();
    body.Set("authProvider", pf::JsonValue(authProvider));
    body.Set("userNum", pf::JsonValue(userNum));
    body.Set("machineNum", pf::JsonValue(pf::SystemInfo::DeviceUniqueIdentifier()));
    if (authToken) {
        // The map is returned by value: keep it alive for the loop.
        const pf::kits::AttributeMap attributes = authToken->GetAttributesMap();
        for (const auto& [key, value] : attributes.Entries()) body.Set(key, ToJson(value));
    }
    return pf::Box(std::move(body));
}

} // namespace

UserApi::RequestPtr UserApi::authenticate(std::int32_t authProvider, const TokenPtr& authToken, std::int64_t userNum) {
    return HttpRequestFactory::Post(ApiConstants::Url("/authenticate"), SignInBody(authProvider, authToken, userNum));
}

UserApi::RequestPtr UserApi::checkServerEmail(std::int32_t authProvider, const TokenPtr& authToken,
                                              std::int64_t userNum) {
    return HttpRequestFactory::Post(ApiConstants::Url("/users/authProvider/token"),
                                    SignInBody(authProvider, authToken, userNum));
}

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
