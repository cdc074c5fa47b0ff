// A mailbox reply from arbitrary bytes, read as the mailbox screen reads it:
// the REST envelope around the mail list, then the list sorted and every
// mail's arrival and expiry texts and popup content made as its cell and its
// popup make them. Whatever the bytes: decoding either succeeds or fails with
// a JSON error, and nothing after it fails.
#include "features/social/mail/ZuMailBoxTexts.h"
#include "fuzz/FuzzDecode.h"
#include "net/api/ApiResultContainer.h"
#include "net/api/MailApi.h"
#include "platform/lib/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader's own caps bound a real reply; a fuzzed one stays small so
    // the sort and the texts are what is exercised.
    if (size > 65536) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ApiResultContainer<MailApi::MailsResult> reply;
    if (!dwfuzz::Decode(text, reply) || !reply.results || !reply.results->mails) return 0;
    std::vector<Duskwarden::Model::Mail>& mails = *reply.results->mails;
    ZuMailBoxTexts::SortMails(mails);
    // A fixed "now" keeps a finding repeatable.
    const pf::DateTime now = pf::DateTime::FromUnixTimeMilliseconds(1714608000000);
    for (const Duskwarden::Model::Mail& mail : mails) {
        (void)ZuMailBoxTexts::CreateTimeText(mail, now);
        (void)ZuMailBoxTexts::ExpireTimeText(mail, now);
        (void)ZuMailBoxTexts::PopupContentOf(mail);
        (void)mail.GetTitle();
        (void)mail.GetSpriteName();
    }
    return 0;
}
