/*
 * Looks up a social-network link by scanning the loaded rows, so the first match in table order
 * wins. FindLink hands over to GetDefualtLink only when the platform has rows but none in the
 * wanted language. Both pass the row they pick through the same web-address check.
 */
#include "data/tables/SnsDB.h"

#include "core/log/ZuLogger.h"
#include "data/tables/UrlDB.h"

namespace {

// The link as an address to open: only a web address, as UrlDB answers.
std::string Openable(const SnsLink& row) {
    if (dw::IsWebAddress(row.link)) return row.link;
    ZuLogger::LogError("[SnsDB] The link is not an http(s) address. platform : " + row.platform +
                       ", language : " + row.language);
    return {};
}

} // namespace

std::string SnsDB::FindLink(std::string_view platform, std::string_view language) const {
    bool platformFound = false;
    for (const SnsLink& row : snsLinks) {
        if (row.platform != platform) continue;
        platformFound = true;
        // The first match ends the search: when Openable refuses its link, the answer is the empty
        // text, without a fallback to the "En" row.
        if (row.language == language) return Openable(row);
    }
    if (!platformFound) {
        ZuLogger::Log("[SnsDB.FindLink] platform is not exist");
        return {};
    }
    return GetDefualtLink(platform);
}

std::string SnsDB::GetDefualtLink(std::string_view platform) const {
    bool platformFound = false;
    for (const SnsLink& row : snsLinks) {
        if (row.platform != platform) continue;
        platformFound = true;
        if (row.language == "En") return Openable(row);
    }
    if (!platformFound) ZuLogger::Log("[SnsDB.GetDefualtLink] platform is not exist");
    return {};
}
