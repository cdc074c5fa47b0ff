#pragma once
// The 15 text languages and their other forms: the member name kept in the
// preferences, the app code sent to servers, the shown name, the device
// language, the desktop store's language, the voice set and the logo variant.
// Every unknown code, name or value falls back to English; nothing fails.
//
// The values are also the columns of the text lines (LocalizationDB): column k
// holds the language whose value is k. There is no value 0; code that marks
// "no language" uses 0 as a plain number (static_cast<SupportLanguage>(0)).
#include <string>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(SupportLanguage, int, (Korean, 1), English, Japanese, Thai, Spanish, Vietnamese, Russian, Indonesian,
        ChineseTraditional, ChineseSimplified, French, Italian, Portuguese, German, Polish);

class SupportLanguageExtension {
public:
    SupportLanguageExtension() = delete;

    // Exact, case-sensitive match of the app code ("ko", "zh_TW"); English otherwise.
    static SupportLanguage FromAppLanguageCode(std::string_view code);
    // The app code; "en" for a value outside 1..15.
    static std::string FromAppLanguage(SupportLanguage language);
    // Exact member name ("ChineseSimplified"); English otherwise. Reads the
    // stored preference values.
    static SupportLanguage FromStringCode(std::string_view name);
    // The shown name ("Pусский(BETA)" starts with a Latin P, as shipped);
    // "English" for a value outside 1..15.
    static std::string FromDesc(SupportLanguage language);
    // The device language as the platform reports it.
    static SupportLanguage FromSystemLanguage();
    static SupportLanguage FromSystemLanguage(pf::SystemLanguage deviceLanguage);
    // The desktop store client's game language; the device language when the
    // client is not initialised.
    static SupportLanguage FromSteamCurrentGameLanguage();
    static SupportLanguage FromSteamLanguageName(std::string_view storeLanguage);
    static SupportLanguage GetSupportedVoice(SupportLanguage language);
    static SupportLanguage GetSupportedLogo(SupportLanguage language);
    static bool IsAsiaLanguage(SupportLanguage language);

    // Number of languages, counted from the enumeration's table.
    static int Count();
    // The member name, or the digits for a value outside the table.
    static std::string Name(SupportLanguage language);
};
