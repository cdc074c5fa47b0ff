#pragma once
// The Korean particle fix-up: a text written with a marker such as "(이)가"
// after a placeholder gets the form that fits the last syllable in front of it.
//
// - The form after a syllable with a final consonant is josa1, otherwise (also
//   after digits, Latin letters and anything that is not a Hangul syllable)
//   josa2; "(으)로" after a final ㄹ takes "로".
// - Colour and style tags closing right before a marker ("[FCF967]name[-]")
//   are skipped; a "]" whose "[" never opens (or opens at the first unit)
//   leaves the whole text unchanged.
// - A marker at the very start takes josa1.
// - Text is handled in UTF-16 units; invalid UTF-8 reads as U+FFFD, which is
//   not a syllable.
#include <map>
#include <string>
#include <string_view>

#include "platform/lib/Regex.h"

class Korean {
public:
    Korean() = delete;

    class Josa {
    public:
        struct JosaPair {
            std::u16string josa1; // after a final consonant
            std::u16string josa2; // after none, or after a non-syllable
        };

        Josa();
        std::string Replace(std::string_view text) const;

        static bool HasJong(char16_t c);
        static bool HasJongExceptRieul(char16_t c);

    private:
        pf::Regex _josaRegex;
        std::map<std::string, JosaPair, std::less<>> _josaPatternPaird;
    };

    // Never fails outward: a failure is logged and the text comes back unchanged.
    static std::string ReplaceJosa(std::string_view text);

private:
    static const Josa& Instance();
};
