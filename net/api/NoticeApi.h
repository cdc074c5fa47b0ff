#pragma once
// Notices.
#include <functional>
#include <memory>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/text/SupportLanguage.h"
#include "data/records/ModelRecords.h"

namespace Tolvane::Http {
class HttpRequest;
}

class NoticeApi {
public:
    NoticeApi() = delete;
    struct NoticeResult {
        std::vector<Duskwarden::Model::Notice> notices;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    template <class T>
    using ResultCallback = std::function<void(const T&)>;

    // GET "/notices/{type}/locale/{language}/{buildPlatform}": the type and the
    // language by name, the build platform as its number: NoticeResult.
    static RequestPtr notice(Duskwarden::Model::NoticeType noticeType, SupportLanguage supportLanguage,
                             int buildPlatform);

    // The notices of a type in the current text language for this build's
    // platform (net/api/EndpointApi.h). No error dialog (HTTP-error flag
    // false); after an error is logged, errCallback runs when given.
    static void RequestNotice(Duskwarden::Model::NoticeType noticeType, ResultCallback<NoticeResult> resCallback,
                              Callback errCallback = {});
};
PF_JSON_FIELDS(NoticeApi::NoticeResult, notices);
