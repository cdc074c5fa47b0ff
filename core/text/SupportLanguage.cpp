/*
 * Translates between a text language and its other forms. App codes and shown names share one row
 * table, read by index from a language and searched from a code, while member names come from the
 * enumeration's own table. Device and store languages have separate mappings, and the store path
 * hands over to the device path when the store client is not ready. The functions keep no state of
 * their own, so they can be called in any order.
 */
#include "core/text/SupportLanguage.h"

#include <array>

#include "platform/kits/DesktopStore.h"
#include "platform/kits/Kits.h"

namespace {

// Both views refer to string literals, so a row owns no text and the whole table can be a
// compile-time constant.
struct LanguageRow {
    SupportLanguage language;
    std::string_view appCode;
    std::string_view shownName;
};

// Indexed by value - 1.
constexpr std::array<LanguageRow, 15> kRows{{
    {SupportLanguage::Korean, "ko", "한국어"},
    {SupportLanguage::English, "en", "English"},
    {SupportLanguage::Japanese, "ja", "日本語"},
    {SupportLanguage::Thai, "th", "ภาษาไทย"},
    {SupportLanguage::Spanish, "es", "Español(BETA)"},
    {SupportLanguage::Vietnamese, "vi", "tiếng Việt"},
    {SupportLanguage::Russian, "ru", "Pусский(BETA)"},
    {SupportLanguage::Indonesian, "in", "Indonesian"},
    {SupportLanguage::ChineseTraditional, "zh_TW", "繁體中文"},
    {SupportLanguage::ChineseSimplified, "zh_CN", "简体中文"},
    {SupportLanguage::French, "fr", "Français(BETA)"},
    {SupportLanguage::Italian, "it", "Italiano(BETA)"},
    {SupportLanguage::Portuguese, "pt", "Português(BETA)"},
    {SupportLanguage::German, "de", "Deutsch(BETA)"},
    {SupportLanguage::Polish, "pl", "Polski(BETA)"},
}};

// Value 1 reads index 0 and value 15 reads index 14, so the rows must keep the order of the
// enumeration; a row out of place would give a language another one's code and name. Value 0 and
// anything above 15 give null, which the callers turn into the English text.
const LanguageRow* RowOf(SupportLanguage language) {
    int v = static_cast<int>(language);
    if (v < 1 || v > static_cast<int>(kRows.size())) return nullptr;
    return &kRows[static_cast<std::size_t>(v - 1)];
}

} // namespace

// Codes are compared whole, so "zh" matches neither Chinese row and gives English.
SupportLanguage SupportLanguageExtension::FromAppLanguageCode(std::string_view code) {
    for (const auto& row : kRows)
        if (row.appCode == code) return row.language;
    return SupportLanguage::English;
}

std::string SupportLanguageExtension::FromAppLanguage(SupportLanguage language) {
    const LanguageRow* row = RowOf(language);
    return std::string(row ? row->appCode : "en");
}

SupportLanguage SupportLanguageExtension::FromStringCode(std::string_view name) {
    // Member names only: the enumeration parser would also take digits and
    // comma lists, which a stored preference never holds.
    for (const auto& entry : PfEnumTable(SupportLanguage{}).Entries())
        if (entry.name == name) return entry.value;
    return SupportLanguage::English;
}

std::string SupportLanguageExtension::FromDesc(SupportLanguage language) {
    const LanguageRow* row = RowOf(language);
    return std::string(row ? row->shownName : "English");
}

SupportLanguage SupportLanguageExtension::FromSystemLanguage() {
    return FromSystemLanguage(pf::Application::GetSystemLanguage());
}

// English has no case of its own; it comes out of the default together with device languages that
// have no text here.
SupportLanguage SupportLanguageExtension::FromSystemLanguage(pf::SystemLanguage deviceLanguage) {
    using SL = pf::SystemLanguage;
    switch (deviceLanguage) {
    case SL::French: return SupportLanguage::French;
    case SL::German: return SupportLanguage::German;
    case SL::Indonesian: return SupportLanguage::Indonesian;
    case SL::Italian: return SupportLanguage::Italian;
    case SL::Japanese: return SupportLanguage::Japanese;
    case SL::Korean: return SupportLanguage::Korean;
    case SL::Polish: return SupportLanguage::Polish;
    case SL::Portuguese: return SupportLanguage::Portuguese;
    case SL::Russian: return SupportLanguage::Russian;
    case SL::Spanish: return SupportLanguage::Spanish;
    case SL::Thai: return SupportLanguage::Thai;
    case SL::Vietnamese: return SupportLanguage::Vietnamese;
    case SL::ChineseSimplified: return SupportLanguage::ChineseSimplified;
    case SL::ChineseTraditional: return SupportLanguage::ChineseTraditional;
    default: return SupportLanguage::English;
    }
}

SupportLanguage SupportLanguageExtension::FromSteamCurrentGameLanguage() {
    pf::kits::DesktopStore& store = pf::kits::Kits::Store();
    // This test comes before Language(), so a client that is not initialised is not asked for a
    // language.
    if (!store.Initialised()) return FromSystemLanguage();
    return FromSteamLanguageName(store.Language());
}

SupportLanguage SupportLanguageExtension::FromSteamLanguageName(std::string_view storeLanguage) {
    struct StoreName {
        std::string_view name;
        SupportLanguage language;
    };
    // English and Indonesian have no row and reach the final return, so a store name for either
    // gives English. A new text language needs a row here as well, or store users would get
    // English.
    static constexpr std::array<StoreName, 13> kStoreNames{{
        {"koreana", SupportLanguage::Korean},
        {"japanese", SupportLanguage::Japanese},
        {"thai", SupportLanguage::Thai},
        {"spanish", SupportLanguage::Spanish},
        {"vietnamese", SupportLanguage::Vietnamese},
        {"russian", SupportLanguage::Russian},
        {"tchinese", SupportLanguage::ChineseTraditional},
        {"schinese", SupportLanguage::ChineseSimplified},
        {"french", SupportLanguage::French},
        {"italian", SupportLanguage::Italian},
        {"portuguese", SupportLanguage::Portuguese},
        {"german", SupportLanguage::German},
        {"polish", SupportLanguage::Polish},
    }};
    for (const auto& s : kStoreNames)
        if (s.name == storeLanguage) return s.language;
    return SupportLanguage::English;
}

// Three voice sets are in use. Simplified Chinese shares the Japanese one, while Traditional
// Chinese goes to English with the remaining languages.
SupportLanguage SupportLanguageExtension::GetSupportedVoice(SupportLanguage language) {
    switch (language) {
    case SupportLanguage::Korean: return SupportLanguage::Korean;
    case SupportLanguage::Japanese:
    case SupportLanguage::ChineseSimplified: return SupportLanguage::Japanese;
    default: return SupportLanguage::English;
    }
}

// Differs from the voice choice in one language: Simplified Chinese keeps its own logo here.
// Traditional Chinese gets the English one.
SupportLanguage SupportLanguageExtension::GetSupportedLogo(SupportLanguage language) {
    switch (language) {
    case SupportLanguage::Korean:
    case SupportLanguage::Japanese:
    case SupportLanguage::ChineseSimplified: return language;
    default: return SupportLanguage::English;
    }
}

// True for Korean, Japanese and both Chinese forms only; Thai, Vietnamese and Indonesian give
// false.
bool SupportLanguageExtension::IsAsiaLanguage(SupportLanguage language) {
    return language == SupportLanguage::Korean || language == SupportLanguage::Japanese ||
           language == SupportLanguage::ChineseTraditional || language == SupportLanguage::ChineseSimplified;
}

int SupportLanguageExtension::Count() { return static_cast<int>(PfEnumTable(SupportLanguage{}).Size()); }

std::string SupportLanguageExtension::Name(SupportLanguage language) {
    return PfEnumTable(language).ToString(language);
}
