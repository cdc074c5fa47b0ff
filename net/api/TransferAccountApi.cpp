/*
 * Builds the requests of an account transfer and checks a typed transfer code on the device. Each
 * builder composes its path through ApiConstants::Url, adds a JSON body where the endpoint takes
 * one, and returns the request from HttpRequestFactory without reading a reply. No state is kept
 * between calls. IsValidCode stands apart from enter, which does not call it, so a caller that
 * wants the check has to make it before building the request.
 */
#include "net/api/TransferAccountApi.h"

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/SystemInfo.h"
#include "platform/kits/LoginToken.h"
#include "platform/lib/Ascii.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// A token attribute as the JSON the sign-in bodies carry.
pf::JsonValue AttributeJson(const pf::kits::AttributeValue& value) {
    using Kind = pf::kits::AttributeValue::Kind;
    // Maps nest, so a Map entry calls this function again for each of its values. Null leaves the
    // switch and shares the final return, which also gives JSON null for a kind the switch does
    // not name.
    switch (value.GetKind()) {
    case Kind::Text: return pf::JsonValue(value.Text());
    case Kind::Number: return pf::JsonValue(value.Number());
    case Kind::Map: {
        pf::JsonValue object = pf::JsonValue::Object();
        for (const auto& [key, entry] : value.Map().Entries()) object.Set(key, AttributeJson(entry));
        return object;
    }
    case Kind::Null: break;
    }
    return pf::JsonValue(nullptr);
}

} // namespace

bool TransferAccountApi::IsValidCode(std::string_view code) {
    // The length is tested first, so an empty text fails here and the loop sees exactly eight
    // characters: "AB12cd34" passes, "AB12-d34" stops at the dash.
    if (code.size() != CodeLength) return false;
    for (char c : code)
        if (!pf::ascii::IsLetterOrDigit(c)) return false;
    return true;
}

TransferAccountApi::RequestPtr TransferAccountApi::create(const UserApi::UserIdentity& oldIdentity) {
    return HttpRequestFactory::Post(ApiConstants::Url("/transferAccount/create/{0}", oldIdentity.userNum),
                                    dw::endpoint::Body(oldIdentity));
}

TransferAccountApi::RequestPtr TransferAccountApi::enter(std::int64_t oldUserNum, std::string_view code) {
    return HttpRequestFactory::Get(ApiConstants::Url("/transferAccount/enter/{0}/", oldUserNum) +
                                   ApiConstants::PathSegment(code));
}

TransferAccountApi::RequestPtr TransferAccountApi::confirm(std::int64_t chosenUserNum, std::int64_t oldUserNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/transferAccount/confirm/{0}/{1}", chosenUserNum, oldUserNum));
}

TransferAccountApi::RequestPtr TransferAccountApi::oldAuthCheckLogin(const std::string& encryptedUserNum) {
    pf::JsonValue body = pf::JsonValue::Object();
    body.Set("encryptedUserNum", pf::JsonValue(encryptedUserNum));
    body.Set("machineNum", pf::JsonValue(pf::SystemInfo::DeviceUniqueIdentifier()));
    return HttpRequestFactory::Post(ApiConstants::Url("/oldAuthCheck/login"), pf::Box(std::move(body)));
}

TransferAccountApi::RequestPtr TransferAccountApi::oldAuthCheck(
    std::int32_t authProvider, const std::shared_ptr<const pf::kits::LoginToken>& token) {
    pf::JsonValue body = pf::JsonValue::Object();
    body.Set("authProvider", pf::JsonValue(authProvider));
    // The function takes no account number, so the key goes out as 0. The token's entries are set
    // later, and one named userNum would replace it.
    body.Set("userNum", pf::JsonValue(std::int64_t{0}));
    body.Set("machineNum", pf::JsonValue(pf::SystemInfo::DeviceUniqueIdentifier()));
    if (token) {
        // The map is returned by value: keep it alive for the loop.
        const pf::kits::AttributeMap attributes = token->GetAttributesMap();
        for (const auto& [key, value] : attributes.Entries()) body.Set(key, AttributeJson(value));
    }
    return HttpRequestFactory::Post(ApiConstants::Url("/oldAuthCheck"), pf::Box(std::move(body)));
}
