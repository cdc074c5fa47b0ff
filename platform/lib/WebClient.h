#pragma once
// A blocking web client in the shape of .NET's System.Net.WebClient, in the
// least form its callers use: a GET whose body comes back as text.
//
// DownloadString blocks the calling thread until the reply or the time-out.
// A transport failure, a time-out or a reply whose status is not 2xx is a
// WebException carrying the reason, as .NET's client raises it. Every
// request passes through GetWebRequest first, so a derived client adjusts
// all the requests it makes in one place (.NET's WebClient.GetWebRequest).
//
// Decided: the default time limit is .NET's 100 s (HttpWebRequest.Timeout);
// redirects are not followed, so an address that answers with a redirect is
// a failure rather than a silent move to another host.
#include <string>

#include "platform/lib/Exceptions.h"

namespace pf {

struct HttpRequest;

PF_DECLARE_EXCEPTION(WebException, InvalidOperationException, "System.Net.WebException");

class WebClient {
public:
    static constexpr int kDefaultTimeoutMs = 100000;

    virtual ~WebClient() = default;

    // The body of a 2xx reply to GET `url`; WebException otherwise.
    std::string DownloadString(const std::string& url);

protected:
    // Called with every request before it goes out.
    virtual void GetWebRequest(HttpRequest& request);
};

} // namespace pf
