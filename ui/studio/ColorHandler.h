#pragma once
// Fourteen named colours as "#" and six hexadecimal digits, and the parser
// of such texts.
#include <string_view>

#include "platform/lib/Color.h"

struct ColorHandler {
    ColorHandler() = delete;

    static constexpr const char* HEX_dee9f5 = "#dee9f5";
    static constexpr const char* HEX_d2dee9 = "#d2dee9";
    static constexpr const char* HEX_646464 = "#646464";
    static constexpr const char* HEX_8c8c8c = "#8c8c8c";
    static constexpr const char* HEX_03080c = "#03080c";
    static constexpr const char* HEX_81c5fe = "#81c5fe";
    static constexpr const char* HEX_77B4E0 = "#77B4E0";
    static constexpr const char* HEX_3997e0 = "#3997e0";
    static constexpr const char* HEX_4196d8 = "#4196d8";
    static constexpr const char* HEX_3580c7 = "#3580c7";
    static constexpr const char* HEX_8bb7c7 = "#8bb7c7";
    static constexpr const char* HEX_2380b1 = "#2380b1";
    static constexpr const char* HEX_b12323 = "#b12323";
    static constexpr const char* HEX_09538C = "#09538C";

    // The engine's HTML colour parser ("#" with 3, 4, 6 or 8 hexadecimal
    // digits, or a colour name); a text that does not parse gives
    // transparent black.
    static pf::Color HexadecimalToColor(std::string_view text);
};
