#include "core/text/StringExtension.h"

#include "core/Hooks.h"

bool StringExtension::IsMine(std::string_view name) {
    const dw::CoreHooks& h = dw::CoreHooks::Get();
    if (h.battleNickname) {
        if (std::optional<std::string> mine = h.battleNickname()) return *mine == name;
    }
    if (h.signedInNickname) {
        if (std::optional<std::string> mine = h.signedInNickname()) return *mine == name;
    }
    return false;
}
