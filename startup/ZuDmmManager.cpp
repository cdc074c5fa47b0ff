/*
 * Keeps the viewer id and one-time token found in the launch arguments and posts them to the
 * server as a session check. An Init has to run before LoginCheck, which otherwise sends two empty
 * strings.
 */
#include "startup/ZuDmmManager.h"

#include <optional>
#include <utility>

#include "data/records/ModelRecords.h"
#include "net/api/ApiConstants.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/kits/DmmCommandLine.h"
#include "platform/lib/Box.h"
#include "platform/lib/Json.h"

std::shared_ptr<Tolvane::Http::HttpRequest> DmmApi::DmmSessionCheck(const std::string& viewerId,
                                                                    const std::string& onetimeToken) {
    pf::JsonValue body = pf::JsonValue::Object();
    body.Set("viewer_id", pf::JsonValue(viewerId));
    body.Set("onetime_token", pf::JsonValue(onetimeToken));
    return Tolvane::Http::HttpRequestFactory::Post(ApiConstants::Url("/dmm/sessionCheck"), pf::Box(std::move(body)));
}

void ZuDmmManager::Init() {
    const pf::kits::DmmSession session = pf::kits::DmmSession::FromCommandLine();
    _viewerId = session.viewerId;
    _onetimeToken = session.onetimeToken;
}

// Both values are overwritten on each call, so nothing of an earlier Init is mixed in.
void ZuDmmManager::Init(const std::vector<std::string>& arguments) {
    const pf::kits::DmmSession session = pf::kits::DmmSession::FromArguments(arguments);
    _viewerId = session.viewerId;
    _onetimeToken = session.onetimeToken;
}

void ZuDmmManager::LoginCheck(Callback callback) {
    using Reply = Duskwarden::Model::ModelRawRecord;
    // The callback is moved into the lambda because the reply comes after this call's parameters
    // may be gone. It gets no arguments and so cannot tell success from failure; an empty callback
    // is allowed.
    RequestDelegate::request<Reply>(DmmApi::DmmSessionCheck(_viewerId, _onetimeToken),
                                    [callback = std::move(callback)](std::optional<RequestDelegateError>,
                                                                     std::optional<Reply>) {
                                        if (callback) callback();
                                    });
}
