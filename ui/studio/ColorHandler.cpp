/*
 * Parses a colour text and converts its 8-bit channels to float.
 */
#include "ui/studio/ColorHandler.h"

pf::Color ColorHandler::HexadecimalToColor(std::string_view text) {
    if (auto parsed = pf::TryParseHtmlColor(text)) return pf::Color::FromColor32(*parsed);
    return pf::Color{0.f, 0.f, 0.f, 0.f};
}
