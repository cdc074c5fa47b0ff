/*
 * Builds the notice request for a type, language and platform, and runs it behind the loading
 * overlay. RequestNotice reads the current language and build platform at the moment of the call,
 * hands the request from notice to RequestDelegate, and passes the outcome to one of the two
 * callbacks.
 */
#include "net/api/NoticeApi.h"

#include "core/text/LocalizationDB.h"
#include "data/records/ClientPlatform.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Duskwarden::Model::NoticeType;
using Result = NoticeApi::NoticeResult;

NoticeApi::RequestPtr NoticeApi::notice(NoticeType noticeType, SupportLanguage supportLanguage, int buildPlatform) {
    return Tolvane::Http::HttpRequestFactory::Get(
        ApiConstants::Url("/notices/{0}/locale/{1}/{2}", noticeType, supportLanguage, buildPlatform));
}

void NoticeApi::RequestNotice(NoticeType noticeType, ResultCallback<NoticeResult> resCallback, Callback errCallback) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<Result>(notice(noticeType, LocalizationDB::language,
                                            static_cast<int>(ZuBuildPlatformExtension::GetBuildPlatform())), false,
                                     [resCallback = std::move(resCallback), errCallback = std::move(errCallback)](
                                         std::optional<RequestDelegateError> error, std::optional<Result> result) {
                                         // The overlay closes before the outcome is looked at, so
                                         // the error path with its early return can't leave it
                                         // open, and a callback may open its own.
                                         dw::endpoint::HideLoading();
                                         if (error) {
                                             ZuLogger::LogError(error->message);
                                             if (errCallback) errCallback();
                                             return;
                                         }
                                         // A reply without a result runs neither callback.
                                         if (result && resCallback) resCallback(*result);
                                     });
}
