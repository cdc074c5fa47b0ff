/*
 * Finds a link by name and gives it out only after its scheme passes the check that SnsDB uses
 * too.
 */
#include "data/tables/UrlDB.h"

#include "core/log/ZuLogger.h"

namespace dw {

bool IsWebAddress(std::string_view address) {
    const auto startsWithNoCase = [&](std::string_view prefix) {
        if (address.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = address[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

} // namespace dw

std::string UrlDB::GetUrl(std::string_view name) const {
    // The map's find takes its own key type, so the view is copied into a string.
    auto it = urls_.find(std::string(name));
    if (it == urls_.end()) {
        ZuLogger::Log("[GameDB] Failed to find url path. key : " + std::string(name));
        return {};
    }
    if (!dw::IsWebAddress(it->second)) {
        ZuLogger::LogError("[GameDB] The url path is not an http(s) address. key : " + std::string(name));
        return {};
    }
    return it->second;
}
