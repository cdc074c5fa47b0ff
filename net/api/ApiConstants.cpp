#include "net/api/ApiConstants.h"

#include "platform/lib/Culture.h"
#include "platform/lib/UrlEncoding.h"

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

std::string ApiConstants::PathSegment(std::string_view text) {
    if (!text.empty() && text.find_first_not_of('.') == std::string_view::npos) {
        std::string dots;
        for (std::size_t i = 0; i < text.size(); ++i) dots += "%2E";
        return dots;
    }
    return pf::EscapePathSegment(text);
}

std::string ApiConstants::LoggableUrl(std::string_view url) {
    static constexpr std::string_view joinOpen = "/ingame/joinOpen/";
    const std::size_t at = url.find(joinOpen);
    if (at == std::string_view::npos) return std::string(url);
    // After the play mode and the room key comes the password: the rest of
    // the address, since every segment is escaped and holds no "/".
    // An address cut short is hidden from the prefix on.
    const std::size_t prefix = at + joinOpen.size();
    std::size_t cut = prefix;
    for (int segment = 0; segment < 2; ++segment) {
        cut = url.find('/', cut);
        if (cut == std::string_view::npos) return std::string(url.substr(0, prefix)) + "***";
        ++cut;
    }
    return std::string(url.substr(0, cut)) + "***";
}
