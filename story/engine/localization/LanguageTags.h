#pragma once
// The language tags the story engine knows: which folder names under
// "Localization" count as languages, and the English name of each. Tags
// compare exactly (case-sensitive).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/OrderedMap.h"

namespace Kestrova {

class LanguageTags {
public:
    // Tag to display name, in table order.
    static const pf::OrderedMap<std::string, std::string>& RFC5646_TAGS();

    static bool ContainsTag(const std::string& tag);
    static bool ContainsLanguage(const std::string& language);
    static std::optional<std::string> GetLanguageByTag(const std::string& tag);
    static std::vector<std::string> GetAllTags();
    static std::vector<std::string> GetAllLanguages();
    static pf::OrderedMap<std::string, std::string> GetAllRecords();
};

} // namespace Kestrova
