/*
 * Registers the kit's types part by part and formats floats for the describers, so 0.50 prints as
 * "0.5".
 */
#include "platform/ui/UiTypes.h"

#include <cstdio>

namespace pf::ui {

void RegisterUiTypes() {
    RegisterUiCoreTypes();
    RegisterUiTextTypes();
    RegisterUiInputTypes();
    RegisterUiScrollTypes();
    RegisterUiVisualTypes();
}

std::string ViewNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

} // namespace pf::ui
