#pragma once
// The mailbox: the mail list, deleting a mail, marking it read and receiving
// its attachment. Builders only: the mailbox screen hands each request to
// RequestDelegate with the reply record named beside it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/MailRecords.h"
#include "data/records/ProvideResult.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class MailApi {
public:
    MailApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    struct MailsResult {
        // None when the reply lost its list.
        std::optional<std::vector<Duskwarden::Model::Mail>> mails;
    };
    struct RecvAttachmentResult {
        Duskwarden::Model::ProvideResult provideResult;
    };

    // GET "/mails": MailsResult.
    static RequestPtr mails();
    // DELETE "/mails/{mail}": MailsResult. (delete is a keyword of C++.)
    static RequestPtr delete_(std::int64_t mailNum);
    // PUT "/mails/{mail}/read" without a body: MailsResult.
    static RequestPtr read(std::int64_t mailNum);
    // PUT "/mails/{mail}/received" without a body: RecvAttachmentResult.
    static RequestPtr recvAttachment(std::int64_t mailNum);
};
PF_JSON_FIELDS(MailApi::MailsResult, PF_JSON_WITH(mails, "mails", Duskwarden::Model::JsonMailList));
PF_JSON_FIELDS(MailApi::RecvAttachmentResult, provideResult);
