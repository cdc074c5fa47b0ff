#pragma once
// The social-network links by platform and language: the game-data table
// "sns" (GameDB::sns), built once per load and read-only afterwards.
// Platform and language match exactly (case-sensitive): "en" is not "En".
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Json.h"

struct SnsLink {
    std::string platform; // the network
    std::string language; // the language code of the link, "En", "Ko", ...
    std::string link;     // the address
};
PF_JSON_FIELDS(SnsLink, PF_JSON_KEY(platform, "plf"), PF_JSON_KEY(language, "lan"), PF_JSON_KEY(link, "lnk"));

class SnsDB {
public:
    struct Model {
        std::vector<SnsLink> snsLinks;
    };

    SnsDB() = default;
    explicit SnsDB(Model model) : snsLinks(std::move(model.snsLinks)) {}

    // The platform's first link in that language, else its "En" link. A
    // platform without links logs "[SnsDB.FindLink] platform is not exist"
    // and answers the empty text.
    std::string FindLink(std::string_view platform, std::string_view language) const;
    // The platform's first "En" link, or the empty text (without a log) when
    // it has none. A platform without links logs
    // "[SnsDB.GetDefualtLink] platform is not exist" and answers the empty
    // text.
    std::string GetDefualtLink(std::string_view platform) const;

    // Table order.
    std::vector<SnsLink> snsLinks;
};
PF_JSON_FIELDS(SnsDB::Model, snsLinks);
