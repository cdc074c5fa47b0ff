/*
 * Maps the device language to a two-letter code through a table indexed by the enum's value, and
 * logs the code it found.
 */
#include "core/text/LanguageHelper.h"

#include <array>

#include "core/log/ZuLogger.h"

std::string LanguageHelper::Get2LetterISOCode(pf::SystemLanguage language) {
    // Indexed by the device-language list's order (Afrikaans 0 ... Vietnamese 39).
    static constexpr std::array<std::string_view, 40> kCodes{
        "af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
        "fr", "de", "el", "iw", "en", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl",
        "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    int index = static_cast<int>(language);
    // Values outside the table fall back to "en": 39 still gives "vi", while 40 or a negative
    // value gives "en".
    if (index < 0 || index >= static_cast<int>(kCodes.size())) return "en";
    return std::string(kCodes[static_cast<std::size_t>(index)]);
}

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    std::string code = Get2LetterISOCode(pf::Application::GetSystemLanguage());
    ZuLogger::Log(pf::Format("[Get2LetterISOCodeFromSystemLanguage] {0}", code));
    return code;
}
