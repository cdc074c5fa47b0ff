/*
 * Turns the untyped record into JSON text and back, stopping blank or null text before it reaches
 * the parser.
 */
#include "story/actors/model/ActorState.h"

namespace Kestrova {

bool ActorState<>::IsBlankJson(std::string_view json) {
    const auto first = json.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return true;
    const auto last = json.find_last_not_of(" \t\r\n");
    // For " null " first is 1 and last is 4, so four characters are compared.
    return json.substr(first, last - first + 1) == "null";
}

void ActorState<>::OverwriteFromJson(std::string_view json) {
    if (IsBlankJson(json)) return;
    pf::FromJsonInto(json, *this);
}

std::string ActorState<>::ToJson() const { return pf::ToJson(*this); }

} // namespace Kestrova
