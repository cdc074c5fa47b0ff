#include "core/log/ZuLogger.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/NetHttpRequest.h"
#include "platform/lib/Uri.h"

namespace Tolvane::Http {

std::shared_ptr<HttpRequest> HttpRequestFactory::Open(std::string_view method, std::string_view address, pf::Box tag) {
    std::shared_ptr<HttpRequest> request = NetHttpRequest::Create(method, address);
    const pf::Uri uri(address);
    ZuLogger::Log("<color=#86E57F>[API: SEND] {0}</color>", uri.absoluteUri(), true);
    for (const auto& rule : headers)
        if (rule.headerValue && rule.Matches(uri)) request->SetRequestHeader(rule.headerName, *rule.headerValue);
    request->SetKeepAlive(KeepAlive);
    request->SetUseCaches(UseCaches);
    request->SetTimeout(Timeout);
    request->SetMaxRetry(MaxRetry);
    request->SetTag(std::move(tag));
    return request;
}

std::shared_ptr<HttpRequest> HttpRequestFactory::Get(std::string_view address, pf::Box tag) {
    auto request = Open("GET", address, std::move(tag));
    request->Send();
    return request;
}

std::shared_ptr<HttpRequest> HttpRequestFactory::Delete(std::string_view address, pf::Box tag) {
    auto request = Open("DELETE", address, std::move(tag));
    request->Send();
    return request;
}

std::shared_ptr<HttpRequest> HttpRequestFactory::Put(std::string_view address, const pf::Box& data, pf::Box tag) {
    auto request = Open("PUT", address, std::move(tag));
    request->SendObject(data);
    return request;
}

std::shared_ptr<HttpRequest> HttpRequestFactory::Post(std::string_view address, const pf::Box& data, pf::Box tag) {
    auto request = Open("POST", address, std::move(tag));
    request->SendObject(data);
    return request;
}

bool HttpRequestFactory::ValidateServerCertificate(std::string_view policyErrors) {
    if (policyErrors.empty()) return true;
    ZuLogger::Log("Certificate error: " + std::string(policyErrors));
    return false;
}

} // namespace Tolvane::Http
