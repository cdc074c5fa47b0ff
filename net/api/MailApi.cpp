/*
 * Starts one request per mailbox action and returns it undecoded, so the caller must pick the
 * reply record that fits the action. The mail's number travels in the path.
 */
#include "net/api/MailApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Box.h"

using Tolvane::Http::HttpRequestFactory;

MailApi::RequestPtr MailApi::mails() { return HttpRequestFactory::Get(ApiConstants::Url("/mails")); }

MailApi::RequestPtr MailApi::delete_(std::int64_t mailNum) {
    return HttpRequestFactory::Delete(ApiConstants::Url("/mails/{0}", mailNum));
}

MailApi::RequestPtr MailApi::read(std::int64_t mailNum) {
    // Put takes a body argument; the empty Box stands for none, as the path says everything: mail
    // 12 gives "/mails/12/read".
    return HttpRequestFactory::Put(ApiConstants::Url("/mails/{0}/read", mailNum), pf::Box());
}

MailApi::RequestPtr MailApi::recvAttachment(std::int64_t mailNum) {
    return HttpRequestFactory::Put(ApiConstants::Url("/mails/{0}/received", mailNum), pf::Box());
}
