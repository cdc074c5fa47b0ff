/*
 * Starts a GET that needs no user number and leaves decoding to the caller.
 */
#include "net/api/DisplayCutoutApi.h"

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"

DisplayCutoutApi::RequestPtr DisplayCutoutApi::GetDisplayCutout() {
    return Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/displayCutout"));
}
