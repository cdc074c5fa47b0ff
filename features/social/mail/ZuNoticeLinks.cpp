/*
 * Decides what a notice button's link text leads to and returns it as a LinkAction; opening and
 * jumping are left to the caller. Classify() is the entry: web-like text goes through HttpsHost()
 * and, if it asks for the key, through the host list, while other text goes to the jump table.
 * FillKey() repeats none of these checks, so it belongs after a result of OpenWebWithKey.
 */
#include "features/social/mail/ZuNoticeLinks.h"

#include <array>
#include <cctype>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"
#include "platform/lib/UrlEncoding.h"

namespace ZuNoticeLinks {

// Entries may be written in any letter case, since they are lowered at each comparison.
std::vector<std::string> keyHosts = {"duskwarden.net"};

namespace {

std::string NoticeLinkLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Expects a host already in lower case, as HttpsHost() returns it.
bool NoticeLinkKeyHost(const std::string& host) {
    for (const std::string& allowed : keyHosts) {
        const std::string domain = NoticeLinkLower(allowed);
        if (host == domain) return true;
        // The dot must stand right before the domain, or a longer name with the same ending would
        // match. For a 14-character domain, "shop." in front makes 19 characters and the dot is
        // checked at index 19 - 14 - 1 = 4.
        if (host.size() > domain.size() + 1 && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
            host[host.size() - domain.size() - 1] == '.')
            return true;
    }
    return false;
}

struct NamedJump {
    std::string_view name;
    Jump jump;
};

using S = ZuE_UI_SCENE;
using P = ZuE_UI_PART;

// The size has to equal the number of rows: a spare slot would have an empty name and match an
// empty link.
const std::array<NamedJump, 14> kNoticeJumps = {{
    {"GoToShop", {S::L_Shop, P::L_Shop_Recommend}},
    {"GoToHomeShop", {S::L_Shop, P::L_Shop_Recommend}},
    {"GoToIAPShop", {S::L_Shop, P::L_Shop_IAP}},
    {"GoToItemShop", {S::L_Shop, P::L_Shop_Item}},
    {"GoToSkinShop", {S::L_Shop, P::L_Shop_Skin}},
    {"GoToPotenShop", {S::L_Shop, P::L_Shop_Potential}},
    {"GoToGacha", {S::L_Technology, P::L_Technology_Season}},
    {"GoToMileageShop", {S::L_Technology, P::L_Technology_Mileage}},
    {"GoToCreditShop", {S::L_Technology, P::L_Technology_Credit}},
    {"GoToInven", {S::L_Collection, P::None}},
    {"GoToStory", {S::L_Collection, P::None}},
    {"GoToZovuzaPass", {S::L_ZovuzaPass_Archive, P::None, true}},
    {"GoToFAQ", {S::None, P::None, false, true, ""}},
    {"GoToNotice", {S::None, P::None, false, true, "17"}},
}};

} // namespace

std::optional<std::string> HttpsHost(std::string_view link) {
    constexpr std::string_view scheme = "https://";
    // The length check refuses a bare scheme with no host behind it.
    if (link.size() <= scheme.size() || NoticeLinkLower(link.substr(0, scheme.size())) != scheme) return std::nullopt;
    std::string_view rest = link.substr(scheme.size());
    // Without a delimiter end is npos and the whole rest is taken. After the scheme,
    // "Shop.Host:8443/a?b" is cut to "Shop.Host:8443", then to "Shop.Host", and returned as
    // "shop.host".
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // No credentials in the address: "https://our.host@elsewhere" is elsewhere.
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos)
        authority = authority.substr(0, colon);
    if (authority.empty()) return std::nullopt;
    return NoticeLinkLower(authority);
}

std::optional<Jump> JumpOf(std::string_view name) {
    // Names match exactly, including letter case.
    for (const NamedJump& entry : kNoticeJumps)
        if (entry.name == name) return entry.jump;
    return std::nullopt;
}

LinkAction Classify(std::string_view link, bool firstButton) {
    LinkAction action;
    // Looks for the scheme anywhere in the text, while HttpsHost() wants it at the start, so text
    // with words before an address is refused instead of being looked up as a jump.
    const bool looksWeb =
        link.find("http://") != std::string_view::npos || link.find("https://") != std::string_view::npos;
    if (looksWeb) {
        const std::optional<std::string> host = HttpsHost(link);
        if (!host) {
            ZuLogger::LogWarning("[NoticePopup] link refused (not an https address): " + std::string(link));
            return action;
        }
        action.url = std::string(link);
        if (firstButton && link.find("{0}") != std::string_view::npos) {
            if (!NoticeLinkKeyHost(*host)) {
                ZuLogger::LogWarning("[NoticePopup] registration key refused for host " + *host);
                // Returns a fresh action because action.url is already filled at this point.
                return {};
            }
            action.kind = LinkKind::OpenWebWithKey;
        } else {
            action.kind = LinkKind::OpenWeb;
        }
        return action;
    }
    action.jump = JumpOf(link);
    if (action.jump) action.kind = LinkKind::Jump;
    return action;
}

std::string FillKey(std::string_view link, std::string_view key, std::string_view nickname) {
    try {
        // Escaping keeps characters such as "&" in the key or nickname from being read as part of
        // the address.
        return pf::Format(link, pf::UrlEscape(key), pf::UrlEscape(nickname));
    } catch (const pf::FormatException&) {
        // Logs the unfilled link, so the key does not get into the log.
        ZuLogger::LogWarning("[NoticePopup] link cannot be formatted: " + std::string(link));
        return {};
    }
}

} // namespace ZuNoticeLinks
