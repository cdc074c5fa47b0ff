#include "net/api/ApiConstants.h"

#include "platform/lib/Culture.h"

LocationType ApiConstants::locatioType = LocationType::GO;
std::string ApiConstants::pandrelUrl;
std::string ApiConstants::AppClientVersion;
std::string ApiConstants::apiRoot;
std::string ApiConstants::webResourceUrl;

std::string ApiConstants::Url(std::string_view path, std::span<const pf::FormatArg> args) {
    std::string formatted = args.empty() ? std::string(path) : pf::FormatList(pf::Culture::EnUS(), path, args);
    std::string_view tail = formatted;
    if (!apiRoot.empty() && apiRoot.back() == '/' && !tail.empty() && tail.front() == '/') tail.remove_prefix(1);
    return apiRoot + std::string(tail);
}

std::string ApiConstants::GetWebResourceURL() {
    return webResourceUrl.empty() ? std::string(DefaultWebResourceUrl) : webResourceUrl;
}
