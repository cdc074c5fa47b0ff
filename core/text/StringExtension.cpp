#include "core/text/StringExtension.h"

StringExtension::Hooks& StringExtension::hooks() {
    static Hooks h;
    return h;
}

bool StringExtension::IsMine(std::string_view name) {
    const Hooks& h = hooks();
    if (h.battleNickname) {
        if (std::optional<std::string> mine = h.battleNickname()) return *mine == name;
    }
    if (h.signedInNickname) {
        if (std::optional<std::string> mine = h.signedInNickname()) return *mine == name;
    }
    return false;
}
