/*
 * Carries Timeout over to each request's total limit, turning negative values into 0.
 */
#include "startup/TimedWebClient.h"

#include "platform/lib/HttpTransport.h"

void TimedWebClient::GetWebRequest(pf::HttpRequest& request) {
    pf::WebClient::GetWebRequest(request);
    request.totalTimeoutMs = Timeout > 0 ? Timeout : 0;
}
