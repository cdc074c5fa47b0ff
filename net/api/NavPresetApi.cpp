/*
 * Sends the preset and group requests and decodes their replies. Each wrapper calls the builder of
 * the same action, which starts the request, then gives it to dw::endpoint::Request with the
 * record to decode and the callback. No preset is kept here, so callers take the new state from
 * the reply.
 */
#include "net/api/NavPresetApi.h"

#include <string>

#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Duskwarden::Model::NavPreset;
using Duskwarden::Model::NavPresetGroup;
using Tolvane::Http::HttpRequestFactory;
using RequestPtr = NavPresetApi::RequestPtr;

RequestPtr NavPresetApi::list() { return HttpRequestFactory::Get(ApiConstants::Url("/navpreset")); }

RequestPtr NavPresetApi::changePresetItem(const NavPreset& navPreset) {
    return HttpRequestFactory::Post(ApiConstants::Url("/navpreset/preset"), dw::endpoint::Body(navPreset));
}

RequestPtr NavPresetApi::addGroup(std::string_view groupName) {
    // The name is player text: PathSegment escapes it so that a slash in it cannot split the path.
    // It is copied into the path here, so the view need only last for this call.
    return HttpRequestFactory::Get(ApiConstants::Url("/navpreset/group/add/" + ApiConstants::PathSegment(groupName)));
}

RequestPtr NavPresetApi::resetGroup(const NavPresetGroup& navPresetGroup) {
    // Only groupId is sent; the group's other fields have no effect. Group 4 gives
    // "/navpreset/group/reset/4".
    return HttpRequestFactory::Get(
        ApiConstants::Url("/navpreset/group/reset/" + std::to_string(navPresetGroup.groupId)));
}

RequestPtr NavPresetApi::changeGroupName(const NavPresetGroup& navPresetGroup) {
    // The path names no group, so the record in the body must carry the group's identity as well
    // as its new name.
    return HttpRequestFactory::Post(ApiConstants::Url("/navpreset/group"), dw::endpoint::Body(navPresetGroup));
}

void NavPresetApi::RequestList(ResultCallback<listResult> resCallback) {
    dw::endpoint::Request<listResult>(list(), std::move(resCallback));
}

void NavPresetApi::RequestChangePresetItem(const NavPreset& preset, ResultCallback<listResult> resCallback) {
    // A changed preset is answered with the whole list of groups, not with the one preset.
    dw::endpoint::Request<listResult>(changePresetItem(preset), std::move(resCallback));
}

void NavPresetApi::RequestAddGroup(std::string_view groupName, ResultCallback<AddGroupResult> resCallback) {
    dw::endpoint::Request<AddGroupResult>(addGroup(groupName), std::move(resCallback));
}

void NavPresetApi::RequestResetGroup(const NavPresetGroup& navPresetGroup,
                                     ResultCallback<ResetGroupResult> resCallback) {
    dw::endpoint::Request<ResetGroupResult>(resetGroup(navPresetGroup), std::move(resCallback));
}

void NavPresetApi::RequestChangeGroupName(const NavPresetGroup& navPresetGroup,
                                          ResultCallback<ResetGroupResult> resCallback) {
    // Shares ResetGroupResult with the reset, since both replies hold one group.
    dw::endpoint::Request<ResetGroupResult>(changeGroupName(navPresetGroup), std::move(resCallback));
}
