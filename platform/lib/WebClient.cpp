/*
 * Sends one GET through HttpTransportPool after the virtual GetWebRequest has adjusted it.
 */
#include "platform/lib/WebClient.h"

#include "platform/lib/HttpTransport.h"

namespace pf {

void WebClient::GetWebRequest(HttpRequest& request) { request.totalTimeoutMs = kDefaultTimeoutMs; }

std::string WebClient::DownloadString(const std::string& url) {
    HttpRequest request = HttpTransport::Get(url);
    request.keepAlive = false;
    GetWebRequest(request);
    HttpResult result = HttpTransportPool::Perform(request);
    // Tested before the status, so a transport failure is reported by its kind and text and not as
    // a status number.
    if (!result.error.empty())
        throw WebException(std::string(HttpErrorKindName(result.errorKind)) + ": " + result.error);
    if (result.status < 200 || result.status >= 300)
        throw WebException("The remote server returned an error: (" + std::to_string(result.status) + ").");
    return std::move(result.body);
}

} // namespace pf
