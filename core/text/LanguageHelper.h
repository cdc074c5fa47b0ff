#pragma once
// The device language as a two-letter code for the session record.
// Hungarian gives "en" and Belarusian "by", as the shipped client sent them.
#include <string>

#include "platform/engine/Application.h"

class LanguageHelper {
public:
    LanguageHelper() = delete;

    // Logs "[Get2LetterISOCodeFromSystemLanguage] <code>".
    static std::string Get2LetterISOCodeFromSystemLanguage();
    static std::string Get2LetterISOCode(pf::SystemLanguage language);
};
