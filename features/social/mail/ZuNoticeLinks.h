#pragma once
// What a promotion notice's button does with its link text. A link that
// names a web address opens only when it is an https address; one that
// asks for the registration key ("{0}", first button only) gets it only on
// a host of `keyHosts` (the client's own domain and its subdomains unless
// set otherwise), so a server-given address can never carry the key
// elsewhere. Any other link is looked up in a fixed table of lobby jumps;
// a name not in the table does nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ZuUITypes.h"

namespace ZuNoticeLinks {

// Hosts (and their subdomains) that may receive the registration key.
extern std::vector<std::string> keyHosts;

enum class LinkKind { None, OpenWeb, OpenWebWithKey, Jump };

struct Jump {
    ZuE_UI_SCENE scene = ZuE_UI_SCENE::None;
    ZuE_UI_PART part = ZuE_UI_PART::None;
    bool closesFirst = false;   // the popup closes before the screen changes
    bool supportDesk = false;   // the support desk is asked instead; the popup stays
    const char* faqSection = ""; // the support desk's FAQ section ("" for the FAQ list)
};

struct LinkAction {
    LinkKind kind = LinkKind::None;
    std::string url;
    std::optional<Jump> jump;
};

// The host of an https address (lower case), none for anything else.
std::optional<std::string> HttpsHost(std::string_view link);
// The jump a name stands for, none for a name not in the table.
std::optional<Jump> JumpOf(std::string_view name);
// The action of a button's link; firstButton allows the registration key.
LinkAction Classify(std::string_view link, bool firstButton);
// The link with {0} = the key and {1} = the nickname, both URL-escaped;
// empty (logged) for a link that is no valid format.
std::string FillKey(std::string_view link, std::string_view key, std::string_view nickname);

} // namespace ZuNoticeLinks
